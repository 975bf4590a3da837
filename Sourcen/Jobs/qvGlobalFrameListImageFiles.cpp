// The global frame list's image-file sources: header, reduced image and embedded profile of a
// file, its stored preview-area document, and the default frame over the whole image.

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlElement.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvChecksumValidator.h"
#include "Files/qvFile.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvScannerKeyNames.h"
#include "Scan/qvDockWidgetContainer.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvXmlFrameSettings.h"
#include "Scanner/qvScannerHelper.h"

#include <QtCore/QFileInfo>
#include <QtCore/QThread>

#include <cmath>
#include <memory>

namespace {
// Maker-note tags of the film flags.
constexpr uint16_t kTagNegative = 49167;
constexpr uint16_t kTagKodachrome = 49168;

// Two lengths in inches count as equal up to twelve digits of the smaller one.
bool nearlyEqual(double a, double c)
{
    return std::min(std::fabs(a), std::fabs(c)) >= std::fabs(c - a) * 1e12;
}

bool headerFlag(const CqvBitmapHead& head, const char* key)
{
    bool flag = false;
    head.getParameterSet().getValue(key, flag);
    return flag;
}

// The options' no-infrared flag for the time the frames of one new image are made.
struct SqvNoInfraredWhileMaking
{
    explicit SqvNoInfraredWhileMaking(bool on) { CqvSingleton<CqvFilterOptions>::instance().setNoInfraredImage(on); }
    ~SqvNoInfraredWhileMaking() { CqvSingleton<CqvFilterOptions>::instance().setNoInfraredImage(false); }
    SqvNoInfraredWhileMaking(const SqvNoInfraredWhileMaking&) = delete;
    SqvNoInfraredWhileMaking& operator=(const SqvNoInfraredWhileMaking&) = delete;
};

} // namespace

int CqvGlobalFrameList::filmTypeFromMakerNote(const CqvBitmapHead& head)
{
    const CqvExif& exif = head.getExif();
    if (!exif.hasOwnMakerNoteFlag()) return 1;
    if (exif.getQVMakerNotValueByTag(kTagKodachrome) != 0.0f) return 2;
    if (exif.getQVMakerNotValueByTag(kTagNegative) != 0.0f) return 3;
    return 1;
}

CqvBitmapBase* CqvGlobalFrameList::loadSourceBitmap(const QString& url, double farCornerX, double farCornerY)
{
    // The light table has most often loaded the file's thumbnail already.
    CqvLightTableLink* lightTable = CqvLightTableLink::current();
    CqvBitmapBase* bitmap = lightTable ? lightTable->thumbnailBitmap(url, true) : nullptr;
    if (!bitmap) bitmap = CqvSingleton<CqvImageFileList>::instance().loadThumbnailFromDatabase(url, false);
    if (!bitmap || bitmap->getWidth() < 1) return bitmap;
    // A far corner that is not a length leaves the bitmap's own resolution.
    if (!(farCornerX > 0.0) || !(farCornerY > 0.0)) return bitmap;
    const double width = bitmap->getResolutionX() > 0.0 ? bitmap->getWidth() / bitmap->getResolutionX() : 0.0;
    const double height = bitmap->getResolutionY() > 0.0 ? bitmap->getHeight() / bitmap->getResolutionY() : 0.0;
    if (nearlyEqual(width, farCornerX) && nearlyEqual(height, farCornerY)) return bitmap;
    const double resolution = bitmap->getWidth() / farCornerX;
    bitmap->setResolutionUnchecked(qMakePair(resolution, resolution));
    return bitmap;
}

void CqvGlobalFrameList::addImageFileSource(const QString& path, const QString& previewXmlPath, QString* errorText)
{
    if (hasSourcePath(path)) return;
    const QString url = QStringLiteral("file:") + path;
    CqvBitmapHead head = CqvSingleton<CqvImageFileList>::instance().loadImageInformation(url);
    if (head.isEmpty()) return;
    startImageDataValidation(url);
    if (head.getColorMode() == EqvColorMode(7)) head.setColorMode(EqvColorMode(3));
    if (mSources.isEmpty()) removeAllEntries();

    auto* record = new SqvSourceInfo;
    record->path = path;
    record->previewXmlPath = previewXmlPath;
    record->head = head;
    const CqvSizeT<int> size = head.getSize();
    const CqvPointD corner = head.pixelToPhysical(CqvPointT<int>(size.width, size.height));
    record->area = SqvSourceInfo::normalisedArea(corner);
    record->bitmap.reset(loadSourceBitmap(url, corner.x, corner.y));
    // An embedded profile is kept in a file of its own; a picture without one has the default
    // input profile, which is a file already. Either becomes the input profile whenever the
    // picture is the current one, so that it never takes over the previous picture's.
    const QString profilePath
        = head.getProfile().isMemoryProfile() ? bufferEmbeddedProfile(head) : head.getProfile().getFilePath();
    if (!profilePath.isEmpty())
        (filmTypeFromMakerNote(head) == 2 ? record->kodachromeProfilePath : record->inputProfilePath) = profilePath;
    mSources.append(new SqvFrameListSource(record));
    if (!errorText) return;

    // An image that can carry no infrared keeps its frames from testing for it while they
    // are made and announced; the flag is down again however this ends.
    const SqvNoInfraredWhileMaking noInfrared(!head.isHDR() && !headerFlag(head, "ScanModeSupportsIR"));
    const int index = mSources.size() - 1;
    if (!loadFramesFromPreviewXml(head, index, errorText)) {
        CqvScanFrame* frame = createScanFrameForSource(index);
        if (NqvSystem::isImageFileMode())
            frame->scanType().setScanModeSupportsIR(headerFlag(head, "ScanModeSupportsIR"));
        addScanFrame(frame, mDefaultThumbnail, index, false);
    }
    updateSourceThumbnails(index);
    emit signalSourceListUpdated();
}

void CqvGlobalFrameList::startImageDataValidation(const QString& url)
{
    if (!url.endsWith(QLatin1String(".dng"), Qt::CaseInsensitive)) return;
    CqvChecksumValidator* validator = CqvSingleton<CqvImageFileList>::instance().createChecksumValidator(url);
    if (!validator) return;
    // The validator and its thread delete themselves once the check has ended.
    auto* thread = new QThread;
    validator->moveToThread(thread);
    connect(thread, &QThread::started, validator, &CqvChecksumValidator::slotValidate);
    connect(validator, &CqvChecksumValidator::signalResult, this, &CqvGlobalFrameList::slotImageDataValidationFinished);
    connect(validator, &CqvChecksumValidator::signalFinished, thread, &QThread::quit);
    connect(validator, &CqvChecksumValidator::signalFinished, validator, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start(QThread::InheritPriority);
}

void CqvGlobalFrameList::slotImageDataValidationFinished(
    bool isValid, QString fileName, QString expectedHash, QString realHash)
{
    const QString expected = tr("Expected checksum");
    const QString real = tr("Real checksum");
    qvDebug(QStringLiteral("Raw data validation %1 for: %2\n%3:\t%4\n%5:\t\t%6")
                .arg(isValid ? QStringLiteral("success") : QStringLiteral("failed"), fileName, expected, expectedHash,
                    real, realHash));
    if (isValid) return;
    showMessageBox(nullptr, tr("Warning"), tr("Attention! Raw image data has been modified since its creation."),
        QStringLiteral("%1\n\n%2:\t%3\n\n%4:\t%5").arg(fileName, expected, expectedHash, real, realHash),
        QString::fromLatin1(kWarningIconPath));
}

bool CqvGlobalFrameList::loadFramesFromPreviewXml(const CqvBitmapHead& head, int sourceIndex, QString* errorText)
{
    if (sourceIndex == kCurrentIndex) sourceIndex = mCurrentSourceIndex;
    SqvFrameListSource* source = sourceAt(sourceIndex);
    if (!source) return false;
    SqvSourceInfo& info = *source->info;
    QString text;
    if (head.isHDR()
        && CqvSingleton<CqvImageFileList>::instance().loadSingleXMPTag(
            QStringLiteral("file:") + info.path, QStringLiteral("Xmp.Velmora.ScanFrames"), text)
        && !text.isEmpty())
        info.previewXmlPath = info.path;
    else
        text = CqvFile::readTextFile(info.previewXmlPath, CqvXmlPreviewArea::kMaximumTextBytes);
    if (text.isEmpty()) return false;

    CqvXmlPreviewArea document;
    if (!document.parseText(text, info.previewXmlPath)) return false;
    SqvPreviewRotation rotation;
    SqvRoutewiseData routewise;
    CqvDockWidgetContainer docks;
    bool drawMask = false;
    int offset = -1;
    document.readPreviewArea(rotation, routewise, docks, drawMask, offset);
    info.maximumIQLROffset = offset;
    rotation.foldVerticalFlip();
    info.rotation = rotation.quarterTurns;
    info.mirrored = rotation.flipH;
    const CqvXmlElement* frameList = nullptr;
    for (const CqvXmlElement* child : document.getRoot().getChildren())
        if (child->getName().toQString() == QLatin1String("FrameList")) frameList = child;
    // The stored frames are the frames of this image wherever it lies now (it may have been moved
    // or renamed with its frames), and of what it can give: a frame reaching past the image
    // covers the whole image.
    const CqvSizeT<int> pixels = head.getSize();
    const double resolutionX = head.getResolutionX();
    const double resolutionY = head.getResolutionY();
    const bool supportsIR = headerFlag(head, "ScanModeSupportsIR");
    const QString inputFileName = QStringLiteral("file:") + info.path;
    const auto belongToImage = [&](CqvScanFrame& frame) {
        frame.scanType().setScanModeSupportsIR(supportsIR);
        const CqvRectD bounds = frame.getAreaInches().boundingRect();
        // Written as "inside" so that a coordinate that is not a number counts as outside.
        const bool inside = bounds.left * resolutionX >= 0.0 && bounds.top * resolutionY >= 0.0
            && bounds.right * resolutionX <= pixels.width && bounds.bottom * resolutionY <= pixels.height;
        if (!inside && resolutionX > 0.0 && resolutionY > 0.0) {
            CqvRotatedRectD whole(0.0, 0.0, pixels.width / resolutionX, pixels.height / resolutionY, 0.0);
            whole.normalize();
            frame.setAreaInches(whole);
        }
        frame.setInputFileName(inputFileName);
    };
    const std::vector<CqvScanFrame*> frames
        = CqvXmlPreviewArea::readFrameList(frameList, CqvScannerHelper(head), belongToImage);
    for (CqvScanFrame* frame : frames) {
        restoreMissingInputProfile(*frame, head, info, errorText);
        addScanFrame(frame, mDefaultThumbnail, sourceIndex, false);
    }
    // Without a frame the source gets its default one.
    return !frames.empty();
}

void CqvGlobalFrameList::restoreMissingInputProfile(
    CqvScanFrame& frame, const CqvBitmapHead& head, const SqvSourceInfo& info, QString* errorText)
{
    const QString inToWork = QLatin1String(NqvControlId::qvCMSInToWork);
    const CqvControl* control = frame.getControl();
    if (!control || !control->hasFilter(inToWork)) return;
    QString stored;
    frame.getFilterParameter(inToWork, -1).getString("InProfile", stored);
    const QString file = stored.startsWith(QLatin1String("file:")) ? stored.mid(5) : stored;
    if (!file.isEmpty() && QFileInfo::exists(file)) return;
    // The profile the frame was made with is not on this system: the image's own takes its place,
    // else the input profile the options give its kind of original.
    const bool kodachrome = frame.getFilmType() == 2;
    const QString own = kodachrome ? info.kodachromeProfilePath : info.inputProfilePath;
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    CqvParameterSet set;
    if (!own.isEmpty())
        set.setValue("InProfile", own);
    else
        set.setValue("InProfile",
            kodachrome ? options.getCMSInputKodachromeProfile() : options.getCMSInputProfileForScanMode());
    frame.sendParamsToFilter(CqvQString(inToWork), set);
    // An image with its own profile is shown as it was; only one without (its header has the
    // default input profile, no embedded one) is told about.
    if (errorText && !head.getProfile().isMemoryProfile())
        *errorText = info.path + QStringLiteral(": ")
            + tr("input CMS profile could not be found and was reset to default. Expected profile:")
            + QLatin1Char(' ') + stored;
}

CqvScanFrame* CqvGlobalFrameList::createScanFrameForSource(int sourceIndex) const
{
    const SqvSourceInfo& info = *resolveSource(sourceIndex)->info;
    const CqvBitmapHead& head = info.head;
    int scannerId = 0;
    head.getParameterSet().getValue("VendorAndScannerID", scannerId);
    QString creatorVersion;
    head.getParameterSet().getString("General_CreatorVersion", creatorVersion);
    const CqvScanFrameInfo frameInfo(scannerId, 3, 8, head.getMakerNoteImageKind(), false, creatorVersion);
    CqvRotatedRectD area(info.area, 0.0);
    area.normalize();
    CqvScanFrame* frame = CqvScanFrame::createFromSettingsFile(
        head.getResolutionX(), area, QFileInfo(info.path).completeBaseName(), frameInfo, true);
    frame->setAutoFrameADF(CqvSingleton<CqvFilterOptions>::instance().getAutoFrameADF());
    if (const CqvControl* control = frame->getControl()) {
        if (control->hasFilter(QLatin1String(NqvControlId::qvCMSInToWork))) {
            CqvParameterSet set;
            set.setValue("InProfile", head.getMakerNoteImageKind() == 2 ? info.kodachromeProfilePath : info.inputProfilePath);
            frame->sendParamsToFilter(CqvQString(NqvControlId::qvCMSInToWork), set);
        }
        if (control->hasFilter(QLatin1String(NqvControlId::qvTonaquist))) {
            CqvParameterSet set = head.getParameterSet();
            set.setValue("Source", scannerKeyName(quint32(scannerId)));
            set.setValue("ForceExpansionDetection", CqvQString("TRUE "));
            frame->sendParamsToFilter(CqvQString(NqvControlId::qvTonaquist), set);
        }
    }
    frame->setIptc(head.getIptc());
    frame->setInputFileName(QStringLiteral("file:") + info.path);
    frame->setDirectory(QFileInfo(info.path).path());
    if (head.getFileResolutionX() >= 1.0) frame->geometry().setPrintResDPI(head.getFileResolutionX());
    frame->applyImageAutomaticsFromOptions();
    frame->filters().applyAutoSharpeningToDocks();
    return frame;
}

void CqvGlobalFrameList::addLoadedSessionFrame(
    const CqvXmlElement& element, const QImage& thumbnail, const CqvParameterSet& iptc, QString* missingPicture)
{
    std::unique_ptr<CqvScanFrame> frame(createScanFrameFromXml(&element));
    if (!frame) return;
    if (!iptc.isEmpty()) {
        CqvIptc record;
        record.setFromParameterSet(iptc);
        frame->setIptc(record);
    }
    const QString path = stripFilePrefix(frame->getInputFileName());
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        qvDebug(QStringLiteral("CqvGlobalFrameList::addLoadedSessionFrame : the image file %1 of a job frame is gone").arg(path));
        if (missingPicture) *missingPicture = path.isEmpty() ? frame->getInputFileName() : path;
        return;
    }
    addImageFileSource(path, QString(), nullptr);
    const int index = indexOfSource(path);
    if (index == kNoSource) return;
    frame->scanType().setScanModeSupportsIR(sourceScanModeSupportsIR(index));
    addScanFrame(frame.release(), thumbnail.copy(), index, true);
    emit signalFrameAdded();
}
