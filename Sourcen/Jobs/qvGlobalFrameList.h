#pragma once

#include "Base/qvSingleton.h"
#include "Colour/qvProfileBase.h"
#include "Jobs/qvSourceInfo.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QImage>

#include <atomic>
#include <memory>
#include <vector>

class CqvBitmapBase;
class CqvParameterSet;
class CqvXmlElement;
class CqvGlobalFrameListEntry;
class CqvJobMgrModel;
class CqvJobMgrProxyModel;
class CqvScanFrame;
struct SqvFrameListSource;

// The one list of everything the job manager can process: every image source opened in this
// run (a scanner holder position or an image file) and, as entries, every scan frame on them.
// Source indices: 0 .. count-1 a source, -1 the placeholder (always there), -2 the current
// source, -3 none (only returned). Entries stay grouped by job. Main thread only.
class CqvGlobalFrameList : public QObject, public CqvSingleton<CqvGlobalFrameList>
{
    Q_OBJECT
    friend class CqvSingleton<CqvGlobalFrameList>;

public:
    static constexpr int kPlaceholderIndex = -1;
    static constexpr int kCurrentIndex = -2;
    static constexpr int kNoSource = -3;
    static constexpr int kThumbnailSide = 70;

    ~CqvGlobalFrameList() override;

    // Lifecycle.
    void init();
    void clear(bool reinitialise);
    void resetToPlaceholder();

    // Sources.
    int sourceCount() const { return mSources.size(); }
    SqvSourceInfo* sourceInfo(int index) const;
    SqvFrameListSource* currentSource() const;
    QString currentSourcePath();
    int currentSourceKey() const;
    int currentSourceIndex() const { return mCurrentSourceIndex; }
    const QList<CqvScanFrame*>& currentSourceFrames() const;
    void setCurrentSource(int index, bool silent);
    int indexOfSource(const QString& path) const;
    bool hasSourcePath(const QString& path) const { return indexOfSource(path) >= 0; }
    bool hasSourceKey(int key) const { return indexOfSourceKey(key) >= 0; }
    SqvFrameListSource* sourceByKey(int key) const;
    int indexOfSourceKey(int key) const;
    SqvFrameListSource* sourceAt(int index) const;
    SqvFrameListSource* placeholderSource() const { return mPlaceholder.get(); }
    int frameCountOfSource(int index) const;
    int sourceIndexOfEntry(int entry) const;
    QString sourcePathOfEntry(int entry) const;
    SqvSourceInfo* sourceInfoOfScanFrame(const CqvScanFrame* frame) const;
    // The bits per channel of the source's image header, which the gradation panel's histogram
    // view takes for the finest bins worth showing; 8 when no entry holds the frame or its head
    // gives no bits.
    int histogramTagOfScanFrame(const CqvScanFrame* frame) const;
    QList<int> sourceIndicesCurrentFirst() const;
    bool framesStoredInImageFile(int index) const;
    bool sourceScanModeSupportsIR(int index) const;
    QString inputProfilePath(int filmType, int index) const;
    void setInputProfilePath(int filmType, const QString& path, int index);
    // Takes ownership of `frame` and `bitmap`.
    void addScanPositionSource(int key, CqvScanFrame* frame, CqvBitmapBase* bitmap, int rotation, bool mirrored);
    void removeSource(int index);
    void removeEmptySources();
    void restoreSourceRotations(const QList<SqvSourceInfo>& records);
    // The source (-2 the current one, -1 the placeholder) takes copies of `frames` in their
    // order, detached from their preview area; nothing changes unless the counts agree. The
    // thumbnails, the renderings under way and the entries stay with their positions.
    void replaceSourceFrames(const std::vector<CqvScanFrame*>& frames, int index);
    void renameSourceFile(const QString& oldPath, const QString& newPath, const QString& oldPreviewXmlPath,
        const QString& newPreviewXmlPath);
    void clearPlaceholderFrames();
    // Writes the header's embedded profile into the preferences folder; the path, or empty
    // when the profile has no description.
    static QString bufferEmbeddedProfile(const CqvBitmapHead& head);

    // Image-file sources. With `errorText` the new source also gets its frames (restored from
    // its preview-area document, else one over the whole image) and is announced.
    void addImageFileSource(const QString& path, const QString& previewXmlPath, QString* errorText);
    // The reduced image of the file, its resolution set so that its physical size is the
    // image's far corner (a corner <= 0 keeps the bitmap's own); owned by the caller.
    static CqvBitmapBase* loadSourceBitmap(const QString& url, double farCornerX, double farCornerY);
    // Restores the source's rotation and iQLR offset from its preview-area document; true
    // when frames were restored.
    bool loadFramesFromPreviewXml(const CqvBitmapHead& head, int sourceIndex, QString* errorText);
    // A restored frame whose input profile is missing here takes the source's; for an image
    // without its own profile `errorText` (when given) names the profile that was missing.
    static void restoreMissingInputProfile(
        CqvScanFrame& frame, const CqvBitmapHead& head, const SqvSourceInfo& info, QString* errorText);
    // A frame over the whole image of the source, owned by the caller.
    CqvScanFrame* createScanFrameForSource(int sourceIndex) const;
    // One "ScanFrame" element of a loaded job file: its frame, with the stored IPTC record when
    // there is one, becomes an entry of the current job on its image file (the source is added
    // without frames when it is new) and signalFrameAdded follows. Nothing when the element is
    // no frame or its image file is gone; then `missingPicture` (when given) takes the path of
    // the image file that is not here, so that the load can name it.
    void addLoadedSessionFrame(const CqvXmlElement& element, const QImage& thumbnail, const CqvParameterSet& iptc,
        QString* missingPicture = nullptr);
    // Checks a ".dng" file's raw rows against the digest stored with them, on a thread of its
    // own; the result reaches slotImageDataValidationFinished. Other files are not checked.
    void startImageDataValidation(const QString& url);
    // 2 Kodachrome, 3 negative, 1 positive, from the program's own maker note.
    static int filmTypeFromMakerNote(const CqvBitmapHead& head);

    // Thumbnails: each frame's chain, reduced to its in-place filters, runs on its own control
    // over the frame's part of the source's reduced image.
    void updateSourceThumbnails(int sourceIndex);
    void updateEntryThumbnail(int entryIndex);
    // Renders the entry's thumbnail from its source's bitmap.
    void renderEntryThumbnailAt(int entryIndex, CqvScanFrame* frame);
    void renderEntryThumbnail(CqvGlobalFrameListEntry* entry, CqvScanFrame* frame);
    // Starts the control that renders one frame's thumbnail from a copy of `block`; its name
    // becomes the frame's control id.
    void startThumbnailRender(int sourceIndex, int frameIndex, CqvScanFrame* frame, const CqvBitmapBase* block,
        bool skipColourFilters);
    // The rendered bitmap becomes the thumbnail of the frame whose control id matches.
    void applyThumbnailResult(const QByteArray& controlId, const CqvBitmapBase* result, int motiveCode);
    // Takes ownership of `bitmap` when a source of that key exists.
    bool setSourceBitmap(int key, CqvBitmapBase* bitmap);
    QImage entryThumbnail(int entryIndex) const;
    QImage thumbnailOfScanFrame(const CqvScanFrame* frame) const;
    void setEntryThumbnail(int entryIndex, const QImage& image);

    // Entries.
    int entryCount() const { return mEntries.size(); }
    CqvGlobalFrameListEntry* entryAt(int index) const;
    CqvScanFrame* scanFrameOfEntry(int index) const;
    int indexOfEntry(const CqvGlobalFrameListEntry* entry) const;
    int indexOfScanFrame(const CqvScanFrame* frame) const;
    CqvGlobalFrameListEntry* entryOfScanFrame(const CqvScanFrame* frame) const;
    CqvGlobalFrameListEntry* entryOfObject(QObject* object) const;
    // Row indices in list order; null source = the current one.
    QList<int> entryIndicesOfSource(const SqvFrameListSource* source, bool onlyWaiting) const;
    QList<int> entryIndicesOfSourceAt(int index) const;
    QList<CqvGlobalFrameListEntry*> entriesOfSourceAt(int index) const;
    bool entryIsOfCurrentSource(int entry) const;
    // Takes ownership of `frame`.
    void addScanFrame(CqvScanFrame* frame, const QImage& thumbnail, int sourceIndex, bool useCurrentJob);
    void removeEntry(int entry, bool evenIfNotCurrent);
    void removeAllEntries();
    void removeAllEntriesAndFrames();
    void removePlaceholderEntries();
    void addPlaceholderEntries();
    void removeIt8Entries();
    void moveEntry(int from, int to);
    // The next run of waiting entries of one image file; unchanged arguments when none waits.
    void nextSameFileBatch(int& first, int& last) const;
    void copyFrameSettingsToEntry(const CqvScanFrame* frame, int entry);
    bool checkEntryFile(int entry);
    bool checkAllEntryFiles();
    QList<CqvGlobalFrameListEntry*> selectedEntries() const;
    int selectedEntryCount() const { return selectedEntries().size(); }
    CqvGlobalFrameListEntry* copySourceEntry() const;
    QList<CqvGlobalFrameListEntry*> pasteTargetEntries() const;
    QList<CqvGlobalFrameListEntry*> currentJobEntriesExceptCopySource() const;
    CqvGlobalFrameListEntry* processingEntry() const;
    int completeEntryCount() const;
    bool anyEntryWantsAutoFrame() const;
    void resetAllEntries();
    void clearCopyMarks();
    bool isCurrentSourceSet() const;
    bool processOnlySelected() const { return mProcessOnlySelected; }
    // Set while a source is being opened and prescanned. What a prescan's preview replaced
    // meanwhile (see cancelPrescan) is kept until the change is over.
    bool isBusy() const { return mBusy; }
    void setBusy(bool busy);
    // The prescan of the image with that one-based number was cancelled: when its preview
    // already replaced its source's picture, the source gets the picture back, with its row's
    // thumbnail and its frames' requests for automatic framing as they were before.
    void cancelPrescan(int imageNumber);
    void setProcessOnlySelected(bool on) { mProcessOnlySelected = on; }
    bool sourceSwitchInProgress() const { return mSourceSwitchInProgress; }
    void setSourceSwitchInProgress(bool on) { mSourceSwitchInProgress = on; }
    bool previewReloadPending() const { return mPreviewReloadPending; }
    void setPreviewReloadPending(bool on) { mPreviewReloadPending = on; }
    CqvJobMgrModel* jobManagerModel() const { return mModel; }
    CqvJobMgrProxyModel* jobManagerProxyModel() const { return mProxyModel; }
    const QImage& defaultThumbnail() const { return mDefaultThumbnail; }

    // Jobs.
    const QString& currentJobName() const { return mCurrentJobName; }
    void setCurrentJobName(const QString& name);
    void setCalibrationFilter(bool on);
    // A calibration holds the scanner: the job manager lists only the calibration's frames.
    void setScannerBusy(bool busy);
    const QString& sessionName() const { return mSessionName; }
    void setSessionName(const QString& name) { mSessionName = name; }
    void takeJobNameAsSessionName() { mSessionName = mCurrentJobName; }
    const QStringList& jobNames() const { return mJobNames; }
    void addJobName(const QString& name);
    bool hasJobName(const QString& name) const { return mJobNames.contains(name); }
    bool removeJobName(const QString& name);
    bool hasSeveralJobs() const { return mJobNames.size() > 1; }
    void renameCurrentJob(const QString& newName);
    void applySessionNameToJob();
    void selectNextJob();
    void selectFirstJob();
    QString jobNameForSource(const SqvFrameListSource* source) const;
    int insertPositionForJob(const QString& name) const;

    // The current job as job-file text; empty when the flag stopped it. Runs on the main
    // thread while the saver waits, since only there are the frames' controls handed out.
    QString sessionXml(const std::atomic<bool>* keepGoing) const;

signals:
    void signalCurrentSourceChanged(int index);
    void signalSourceListUpdated();
    void signalFrameAdded();

public slots:
    void slotThumbnailUpdateReady(bool isSuccessful);
    void slotUpdateAllThumbnails();
    void slotCurrentCMSInputFileProfileChanged(CqvProfileBase newProfile);
    void slotCurrentCMSInputKodachromeProfileChanged(CqvProfileBase newProfile);
    // Logs the check's outcome; a mismatch is also shown to the user. The source stays.
    void slotImageDataValidationFinished(bool isValid, QString fileName, QString expectedHash, QString realHash);

private:
    CqvGlobalFrameList();
    // -2 the current source, any index outside the list the placeholder.
    SqvFrameListSource* resolveSource(int index) const;
    void buildPlaceholder();
    void insertEntry(int row, CqvGlobalFrameListEntry* entry);
    void takeEntryAt(int row);
    void detachFrame(CqvScanFrame* frame) const;
    // Renders every frame of the source from its bitmap (the placeholder for -1).
    void renderSourceFrames(int sourceIndex);
    void forgetReplacedPicture();

    QList<SqvFrameListSource*> mSources;
    QList<CqvGlobalFrameListEntry*> mEntries;
    std::unique_ptr<SqvFrameListSource> mPlaceholder;
    int mCurrentSourceIndex = -1;
    QImage mDefaultThumbnail;
    QString mCurrentJobName;
    QString mSessionName;
    QStringList mJobNames;
    CqvJobMgrModel* mModel = nullptr;
    CqvJobMgrProxyModel* mProxyModel = nullptr;
    bool mInitialised = false;
    bool mProcessOnlySelected = false;
    bool mBusy = false;
    // What the latest preview stored while busy replaced: the source's key (kNoSource for
    // nothing held), its picture and its frames' automatic-framing requests in frame order.
    int mReplacedKey = kNoSource;
    std::unique_ptr<CqvBitmapBase> mReplacedBitmap;
    QList<bool> mReplacedAutoFrame;
    bool mSourceSwitchInProgress = false;
    bool mPreviewReloadPending = false;
};
