#pragma once

#include <QtCore/QObject>

// The object through which an image file reports how far an import has come. Every image-file
// object owns one, made without a parent, so that a receiver on another thread can connect to
// it before a load starts.
class CqvImportProgress : public QObject
{
    Q_OBJECT

public:
    CqvImportProgress() = default;

signals:
    // Percentage of the import, 0 to 100.
    void signalNewImageData(int percentage);
};
