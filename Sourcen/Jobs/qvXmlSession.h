#pragma once

#include "Base/qvXml.h"
#include "Jobs/qvSourceInfo.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <atomic>

class CqvParameterSet;
class CqvScanFrame;
class CqvXmlElement;

// The XML document of one job of the job manager (root "Session"): its sources, frames, the
// frames' IPTC sets and thumbnails. Lives for one save, load or rename on the thread that
// made it; the caller's flag stops long work early.
class CqvXmlSession : public CqvXml
{
public:
    // The name of the job saved without a name.
    static constexpr const char* kAutoSavedJob = "AutoSavedJob";
    // A thumbnail is decoded only up to this size and from at most this much Base64 text.
    static constexpr int kMaximumThumbnailSide = 1024;
    static constexpr int kMaximumThumbnailText = 1024 * 1024;

    explicit CqvXmlSession(const std::atomic<bool>* keepGoing = nullptr);
    ~CqvXmlSession() override;

    bool shouldContinue() override;

    void writeSession(const QList<const CqvScanFrame*>& frames, const QList<QImage>& thumbnails,
        const QList<SqvSourceInfo>& sources, const std::atomic<bool>* keepGoing);
    // Empties the lists, then fills them from the loaded tree; the frames are copies of the
    // stored "ScanFrame" elements and with the IPTC sets belong to the caller.
    void readSession(QList<CqvXmlElement*>& frames, QList<QImage>& thumbnails, QList<CqvParameterSet*>& iptcSets,
        QList<SqvSourceInfo>& sources);
    // Parses the job file; an unreadable or foreign file leaves the document empty (logged).
    // A file cut short or damaged part way keeps the part before the damage.
    void loadSession(const QString& jobName);
    // The last loaded file was there but not whole: cut short, damaged or unreadable.
    bool isDamaged() const { return mDamaged; }

    // The job file of that name in the jobs folder; empty (logged) for a name that is not a
    // plain file name.
    static QString sessionFilePath(const QString& jobName);
    // The job files, newest first; without the auto-saved job unless asked for.
    static QStringList listSessionFiles(bool includeAutoSaved);

    bool renameSourcePath(const QString& oldPath, const QString& newPath);
    bool renameInputFile(const QString& oldPath, const QString& newPath);
    void renameFileInSession(const QString& jobName, const QString& oldPath, const QString& newPath);
    // Writes the tree over the job file, whole or not at all; false when it was not written.
    bool saveXMLAfterThumbnailChange(const QString& jobName);

private:
    bool isSession() const;

    const std::atomic<bool>* mKeepGoing = nullptr;
    bool mDamaged = false;
};
