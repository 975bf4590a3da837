#pragma once

#include "Base/qvXmlElement.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>

// The base of the workers that read a job file or a frame set on a thread of their own and
// hand its "ScanFrame" elements to the main thread one at a time: the receiver builds the
// frame of each delivered element and then asks for the next, so exactly one element is in
// flight and the loading ends with one finishing step. Lives without a parent; the caller
// moves it to a new thread and lets it delete itself on `signalLoadingFinished`.
class CqvXMLLoader : public QObject
{
    Q_OBJECT
public:
    // `continueFlag` may be null (work always goes on); the caller clears it to stop early.
    CqvXMLLoader(const QString& fileName, const std::atomic<bool>* continueFlag);
    ~CqvXMLLoader() override;

signals:
    void signalXMLFileReadingFinished(int nrScanFrames);
    void signalLoadingFinished();

public slots:
    // Reads the file, reports the element count and hands out the first element.
    void slotStartLoading();
    // Hands out the next element, or finishes when none is left or the flag was cleared.
    void slotCreateNextScanFrame();

protected:
    // Fills `mPendingElements` from the file of `mFileName`.
    virtual void readFile() = 0;
    // Emits exactly one pending element and deletes it.
    virtual void emitNextScanFrame() = 0;
    virtual void emitLoadingFinished() = 0;

    bool shouldContinue() const;

    const std::atomic<bool>* mContinueFlag = nullptr;
    // The job name or the frame-set name.
    QString mFileName;
    // The elements not handed out yet, owned by the loader (a copy of each is emitted).
    QList<CqvXmlElement*> mPendingElements;

private:
    bool mFinished = false;
};
