#pragma once

#include "Base/qvSaveFile.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <functional>

class QByteArray;
class QSaveFile;

// The base of the workers that write a job file or a frame-settings file on a thread of their
// own. The file is written beside its final name and replaces it only when it is complete:
// a failed or stopped save leaves the old file as it was and no temporary file.
class CqvXMLSaver : public QObject
{
    Q_OBJECT
public:
    // `continueFlag` may be null (work always goes on); the caller clears it to stop early.
    CqvXMLSaver(const QString& fileName, const std::atomic<bool>* continueFlag);
    ~CqvXMLSaver() override;

    bool isSuccess() const { return mSuccess; }

signals:
    void signalSavingSuccess(bool success);
    void signalSavingFinished();

public slots:
    void slotStartSaving();

protected:
    virtual void saveToFile() = 0;
    // Emits the result signal, then `signalSavingFinished`.
    virtual void emitSavingFinished();

    bool shouldContinue() const;
    // Runs `work` on the main thread and returns when it is done. Frames are written there:
    // their filter settings are reachable only from the thread that made the task control,
    // and the main thread goes on changing the job list and its frames.
    static void runOnMainThread(const std::function<void()>& work);
    // Writes `bytes` to the file of `finalPath` and makes it the final file, unless the flag
    // was cleared; false (logged) when the file was not replaced.
    bool writeFileAtomically(const QString& finalPath, const QByteArray& bytes);

    const std::atomic<bool>* mContinueFlag = nullptr;
    // The job name or the setting name.
    QString mFileName;
    bool mSuccess = true;
    // Whether a failed write is also handed to the user's report (the job file's saver shows
    // a message of its own).
    NqvSaveFile::EqvReport mReport = NqvSaveFile::EqvReport_user;

private:
    bool renameTempFileTo(QSaveFile& file, const QString& finalPath);
};
