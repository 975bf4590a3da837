#pragma once

#include <QtCore/QObject>

// Tells a waiting host that no image comes: a connection to its port that is closed without any
// data. Called at exit when a host started the program.
class CqvPhotoshopAdapter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void cancel();
};
