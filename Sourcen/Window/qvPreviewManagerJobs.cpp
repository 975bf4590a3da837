/*
 * Carries the manager's work around jobs, stored previews and printing: it trims old preference
 * and preview files, offers the last saved job, queues the scans a print layout needs, and takes a
 * file rename through the places that remember the name. Settings come from the options singleton
 * and sources from the global frame list singleton. Film conversion has one route,
 * convertBitmapPosNeg, which both the pixmap variant and the source thumbnails use. mSourcePath is
 * shared state: the rename borrows it to compute file names and must then leave it on the right
 * source.
 */
#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Control/qvProcessManager.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Preview/Tools/qvPrintLayoutAdapter.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIJobs.h"
#include "Image/qvBitmapBase.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterTonaquist.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvSourceInfo.h"
#include "Render/qvRenderHistogram.h"
#include "Render/qvScaleBitmapWithKernel.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>

#include <algorithm>
#include <cmath>

namespace {
// The interpolation id of the Lanczos kernel with three lobes.
constexpr int kPreviewScaleKernel = 4;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Removes all but the `keep` newest regular files of `folder` that match `pattern`. Links are
// left alone, so that nothing outside the folder is removed through them; equal times go by name.
void keepNewestFiles(const QString& folder, const QString& pattern, int keep)
{
    // Hidden and system files are listed too, so they count towards `keep` and can be removed like
    // the others.
    QFileInfoList files = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System);
    files.erase(std::remove_if(files.begin(), files.end(), [](const QFileInfo& f) { return f.isSymLink(); }),
        files.end());
    // Newest first, so that everything from position `keep` on is the surplus: with 23 files and
    // `keep` at 20, the files at positions 20, 21 and 22 go.
    std::sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() < b.fileName();
    });
    // With `keep` files or fewer the loop does not run. A file that cannot be removed is logged
    // and the remaining ones are still tried.
    for (int i = keep; i < files.size(); ++i)
        if (!QFile::remove(files.at(i).absoluteFilePath()))
            qvDebug(QStringLiteral("CqvPreviewManager::pruneOldPreferenceFiles: could not remove ")
                + files.at(i).absoluteFilePath());
}
} // namespace

// Each folder is trimmed on its own, so up to 20 files stay in both. In the previews folder the
// pattern takes files of any name.
void CqvPreviewManager::pruneOldPreferenceFiles()
{
    keepNewestFiles(stripFilePrefix(NqvSystem::getPrefsFolder()), QStringLiteral("Prefs*xml*"), 20);
    keepNewestFiles(stripFilePrefix(NqvSystem::getPreviewsFolder()), QStringLiteral("*"), 20);
}

// Does nothing outside image file mode. The question needs the auto-load option and at least one
// stored job; the check for a single source at the end runs without them too, and also after a job
// was loaded.
void CqvPreviewManager::offerLastSavedJob()
{
    if (!NqvSystem::isImageFileMode()) return;
    if (options().getAutoLoadLastJob()) {
        // QDir::Time sorts the newest file to the front, which is why first() below is the job
        // saved last.
        const QFileInfoList jobs = QDir(stripFilePrefix(NqvSystem::getJobsFolder()))
                                       .entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Time);
        if (!jobs.isEmpty()) {
            // Cuts the four characters of the extension: "summer.xml" is offered and requested as
            // "summer".
            const QString name = jobs.first().fileName().chopped(4);
            // The name comes from a file: it is shown as text, never as markup.
            const bool load = showQuestionBox(messageParent(), tr("Load last saved Job?"),
                tr("Do you want to load last saved Job?") + QStringLiteral(" (<b>") + name.toHtmlEscaped()
                    + QStringLiteral("</b>)"),
                QString(), tr("Yes"), tr("No"), QString());
            if (load && mPreviewUI) {
                mPreviewUI->slotShowJobs(true);
                // The window loads the job an action names, as its job menu's entries do.
                QAction request(name);
                request.setData(name);
                // The action lives on the stack. That is enough because trigger() runs the slot
                // directly, before the action goes out of scope; a queued connection would not get
                // that far.
                connect(&request, &QAction::triggered, &mPreviewUI->jobs(), &CqvPreviewUIJobs::slotLoadSessionHDRAction);
                request.trigger();
            }
        }
    }
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    if (list.sourceCount() == 1) slotCurrentSourceChangedGFL(0);
}

// Returns the first index at which the running sum reaches the given share of the total. For the
// bins 10, 20, 50, 20 and a threshold of 0.75 the sums are 10, 30, 80, so the result is 2. An
// empty array, or one that holds only zeros, gives 0.
int CqvPreviewManager::findRightAreaborder(const CqvArray& array, double threshold)
{
    double total = 0.0;
    for (uint64_t i = 0; i < array.size(); ++i) total += array[i];
    double sum = 0.0;
    for (uint64_t i = 0; i < array.size(); ++i) {
        sum += array[i];
        if (sum >= threshold * total) return int(i);
    }
    return 0;
}

// Derives the value from the bright end of the histograms of the image's middle part. Without an
// image, or when the inner block cannot be cut out, the result is 0.
double CqvPreviewManager::computeColorBalance(CqvBitmapBase* imagePtr)
{
    if (!imagePtr) return 0.0;
    const CqvSizeT<int> size = imagePtr->getSize();
    // Leaves out a tenth at each edge: an image of 1000 by 800 gives 100, 80, 900 and 720.
    const CqvRectT<int> inner(int(size.width * 0.1), int(size.height * 0.1), int(size.width * 0.9),
        int(size.height * 0.9));
    std::unique_ptr<CqvBitmapBase> copy(imagePtr->getBlock(inner, 0));
    if (!copy) return 0.0;
    if (copy->getBitsPerChannel() != 8) qvDebug("CqvPreviewManager::computeCB_Median: attention, non-8 bit-bitmap used!");
    CqvRenderHistogram histogram;
    histogram.calculateHistogram({copy.get()}, nullptr, 3);
    CqvArray channels[3];
    histogram.getHistograms(&channels[0], &channels[1], &channels[2], nullptr);
    int border = 0;
    // The channel that reaches furthest to the right decides, at the point where 93.75 percent of
    // its pixels are covered.
    for (const CqvArray& channel : channels) border = std::max(border, findRightAreaborder(channel, 0.9375));
    // A border of 240 gives 100 before the limit. A border of 0 divides in floating point to
    // infinity, which the clamp below turns into the limit.
    const double value = 240.0 / border * 100.0;
    double bound = -20.0;
    // The upper 16 bits select the bound: an id of 0x1A0028 gives 0x1A and so -50.
    switch ((options().getVendorAndScannerID() >> 16) & 0xFFFF) {
    case 0x1A: bound = -50.0; break;
    case 0x2D: bound = 100.0; break;
    case 0x40: bound = -100.0; break;
    default: break;
    }
    // The vendor's bound limits the value on both sides.
    const double limit = std::fabs(bound);
    // std::clamp needs its lower bound first, so the sign of `bound` must be gone by now: -50
    // becomes the range from -50 to 50.
    return std::clamp(value, -limit, limit);
}

// Queues one scan for each frame the layout still needs, and tells the layout through the process
// manager's signals when the scans are done or cancelled.
void CqvPreviewManager::slotPaginor()
{
    if (!mPrintLayoutAdapter) {
        qvDebug("CqvPreviewManager::slotPaginor: no print layout");
        return;
    }
    const CqvPrintLayoutAdapter::Frames frames = mPrintLayoutAdapter->framesToPrint();
    // Nothing to scan: the layout prints from the previews.
    if (frames.empty()) {
        mPrintLayoutAdapter->framesReady();
        return;
    }
    options().setRunImageCount(int(frames.size()));
    // Earlier processes go before the loop queues new ones; the other way round the print scans
    // would be removed again.
    if (mProcessManager) mProcessManager->slotRemoveAllProcesses();
    for (const auto& placed : frames) processScanFrame(placed.second.get(), false, true);
    // Until the layout has its scans, a second print request would queue them again.
    if (mPreviewUI) mPreviewUI->services().disablePaginorAction();
    if (mProcessManager) {
        // The connections outlive this call. Qt::UniqueConnection keeps a second print request
        // from making the layout hear of one finish twice.
        connect(mProcessManager, &CqvProcessManager::signalPaginorFinished, this,
            &CqvPreviewManager::slotPrintLayoutScansReady, Qt::UniqueConnection);
        // Without this the layout would wait for scans that never come, its print button off.
        connect(mProcessManager, &CqvProcessManager::signalPaginorCancelled, this,
            &CqvPreviewManager::slotPrintLayoutScansCancelled, Qt::UniqueConnection);
    }
}

void CqvPreviewManager::slotPrintLayoutScansReady()
{
    if (mPrintLayoutAdapter) mPrintLayoutAdapter->framesReady();
}

void CqvPreviewManager::slotPrintLayoutScansCancelled()
{
    if (mPrintLayoutAdapter) mPrintLayoutAdapter->scanCancelled();
}

// Changes the bitmap in place. A negative goes through the Tonaquist filter, other film through
// the gamma from the options.
void CqvPreviewManager::convertBitmapPosNeg(CqvBitmapBase* bitmap)
{
    if (!bitmap) return;
    if (options().isNegativeMode()) {
        // The parameter set is a local object here, so the changed value reaches the filter only
        // after setParameterSet has put it back on the bitmap.
        CqvParameterSet settings = bitmap->getParameterSet();
        settings.setValue("IsNeutralizeMode", true);
        bitmap->setParameterSet(settings);
        applyTonaquistToBitmap(bitmap);
        return;
    }
    applyGammaToBitmap(bitmap, options().getGamma(), 1.0);
}

// Takes the detour over a bitmap, because the filters work on bitmaps, and then replaces the
// caller's pixmap. A null pixmap or a failed conversion leaves it as it was.
void CqvPreviewManager::convertPixmapPosNeg(QPixmap* pixmap)
{
    if (!pixmap || pixmap->isNull()) {
        qvDebug("CqvPreviewManager::convertPixmapPosNeg: pix == NULL; report this to Dev!");
        return;
    }
    std::unique_ptr<CqvBitmapBase> bitmap(createBitmapFromQPixmap(*pixmap));
    if (!bitmap) {
        qvDebug("CqvPreviewManager::convertPixmapPosNeg: bmpForProcessing == NULL; report this to Dev!");
        return;
    }
    convertBitmapPosNeg(bitmap.get());
    *pixmap = bitmap->toQPixmap();
}

// Stores a thumbnail of the current preview with the current source. Without a preview, a current
// source or its info, the source keeps what it had.
void CqvPreviewManager::storeSourcePreview()
{
    const CqvSizeT<int> size = mPreviewArea.getInBitmapSize();
    if (size.width <= 0 || size.height <= 0) return;
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    const SqvFrameListSource* source = list.currentSource();
    if (!source || !source->info) return;
    std::unique_ptr<CqvBitmapBase> preview(mPreviewArea.bitmaps().getInBitmapBlock(CqvRect(0, 0, size.width, size.height), 0));
    if (!preview) return;
    CqvSizeT<int> target(225, 225);
    // An existing thumbnail sets the size of the new one. If it is 150 by 200 and the preview is
    // 300 by 200, the sides are swapped below to 200 by 150.
    if (source->info->bitmap) target = source->info->bitmap->getSize();
    // A turned preview gets a turned thumbnail.
    if ((size.width > size.height) != (target.width > target.height)) std::swap(target.width, target.height);
    const bool negative = options().isNegativeMode();
    std::unique_ptr<CqvBitmapBase> thumbnail(
        negative ? preview->clone() : scaleBitmapWithKernel(preview.get(), target, true, false, kPreviewScaleKernel));
    if (!thumbnail) return;
    convertBitmapPosNeg(thumbnail.get());
    if (!negative) {
        std::unique_ptr<CqvBitmapBase> scaled(
            scaleBitmapWithKernel(thumbnail.get(), target, true, false, kPreviewScaleKernel));
        if (scaled) thumbnail = std::move(scaled);
    }
    // release() gives up ownership: from here on the list is responsible for the thumbnail.
    list.setSourceBitmap(list.currentSourceKey(), thumbnail.release());
}

// Computes the preference names for the old and the new path, then passes the rename to the
// preview area, the frame list and the stored jobs. The current source follows only if it is the
// renamed file.
void CqvPreviewManager::slotFileRenamedInZRX(QString oldFileName, QString newFileName, bool withHDRRawInformation)
{
    const QString remembered = mSourcePath;
    const QString oldSource = QStringLiteral("file:") + oldFileName;
    const bool withScanMode = !NqvSystem::isImageFileMode();
    // The preference names of both files; the second computation leaves the new source set.
    mSourcePath = oldSource;
    const QString oldPrefsName = getFileNameXML(true, withScanMode);
    mSourcePath = QStringLiteral("file:") + newFileName;
    const QString newPrefsName = getFileNameXML(true, withScanMode);
    const bool currentRenamed = remembered == oldSource;
    if (currentRenamed) {
        // The options must not go on naming a file that is no longer there.
        setInputFileFromSource();
        slotAdjustWindowTitleGFL();
    } else {
        // Another file was renamed, so the current source gets its own path back after mSourcePath
        // served for the name computation.
        mSourcePath = remembered;
    }
    const QString folder = stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/');
    // The area first: it rewrites the stored state that names the old file before the list
    // moves that file to the new name.
    mPreviewArea.globalList().fileRenamedInZRX(oldFileName, newFileName, folder + oldPrefsName, folder + newPrefsName,
        withHDRRawInformation, currentRenamed);
    CqvSingleton<CqvGlobalFrameList>::instance().renameSourceFile(
        oldFileName, newFileName, folder + oldPrefsName, folder + newPrefsName);
    // Stored jobs that name the old file are rewritten on the window's worker.
    if (mPreviewUI) mPreviewUI->queueSessionRenames(oldFileName, newFileName);
    // The settings are written out only for a renamed current source without raw information; in
    // the other cases the rename ends here.
    if (!currentRenamed || withHDRRawInformation) return;
    slotSavePreviewAreaPrefs();
    if (mPreviewUI) mPreviewUI->saveWindowPreferences();
    options().saveOptions();
    CqvSingleton<CqvRWSOptions>::instance().saveToXML();
}
