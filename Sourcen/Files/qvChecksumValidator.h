#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

// Checks, on a thread of its own, whether the image data of a stored file still matches the
// digest stored with it. A format hands one out for a file (the caller owns it); it validates
// once and ends every run with signalFinished.
class CqvChecksumValidator : public QObject
{
    Q_OBJECT

public:
    explicit CqvChecksumValidator(QObject* parent = nullptr) : QObject(parent) { }

signals:
    void signalFinished();
    // Emitted once per run that could compare; the digests are 32 lower-case hex digits.
    void signalResult(bool match, QString path, QString storedDigest, QString computedDigest);

public slots:
    virtual void slotValidate() = 0;
};
