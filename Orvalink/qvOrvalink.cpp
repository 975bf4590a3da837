#include "Orvalink/qvOrvalink.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Colour/qvLoadedColour.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImportProgress.h"
#include "Filters/qvFilterGamma.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPixelT.h"
#include "Orvalink/qvScannerConnector.h"

#include <QtCore/QFileInfo>
#include <QtCore/QReadLocker>
#include <QtCore/QReadWriteLock>
#include <QtCore/QStringList>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
// The library-wide device table: one pseudo-scanner, then the terminator with an empty name.
constexpr int kTableSize = 2;
const QString gPseudoScannerId = QString::fromLatin1(CqvScannerInfo::kRawImportScannerId);
const CqvScannerInfo gTable[kTableSize] = {
    CqvScannerInfo(CqvScannerInfo::kModelIdRawImport, QStringLiteral("Varnel,Import"), gPseudoScannerId,
        CqvScannerInfo::kConnectionNoHardware, QString(), false),
    CqvScannerInfo(),
};
// Which entries a scanner object holds; touched only under the table lock.
bool gInUse[kTableSize] = {false, false};
bool gInUseInitialised = false;
QReadWriteLock gTableLock;
// Shared by every scanner object: a second scanner's first progress value is compared with
// the last one any of them sent.
std::atomic<int> gLastProgress {0};

const QString kStandardSource = QStringLiteral("file::/standard.jpg");
constexpr uint16_t kMakerNoteGammaTag = 49153;
constexpr int kFileScannerMode = 9;
constexpr int kNegativeImageKind = 3;
constexpr int kProgressDone = 100;

bool isTableEntry(int index)
{
    return index >= 0 && index < kTableSize && !gTable[index].displayName.isEmpty();
}

bool parameterFlag(const CqvBitmapBase& bitmap, const char* key)
{
    bool value = false;
    bitmap.headRef().getParameterSet().getValue(key, value);
    return value;
}

// Storage for the size (the wanted size where the scan source gave one) and colour mode of
// the bitmap's own head; its resolution, scanner mode and parameters stay.
bool allocateFromHead(CqvBitmapBase& bitmap)
{
    const QPair<int, int> wanted = bitmap.getWantedSize();
    const CqvSizeT<int> size = wanted.first > 0 && wanted.second > 0 ? CqvSizeT<int>(wanted.first, wanted.second)
                                                                       : bitmap.getSize();
    if (!bitmap.createBitmap(size, bitmap.getColorMode(), 0)) return false;
    bitmap.setWantedSize(wanted);
    bitmap.setLegalRectBottom(0);
    return true;
}

// The crop of a load: from the offset for the target's size, corners ordered, held in int.
CqvRectT<int> cropRectOf(const CqvBitmapBase& target)
{
    qint64 x = 0;
    qint64 y = 0;
    const CqvParameterSet& parameters = target.headRef().getParameterSet();
    if (parameters.contains("ImageOffset")) {
        CqvQString text;
        parameters.getValue("ImageOffset", text);
        const auto truncated = [](double value) {
            return std::isfinite(value) ? qint64(qBound(double(INT_MIN), std::trunc(value), double(INT_MAX))) : 0;
        };
        x = truncated(valueTokenToDouble(text, 0));
        y = truncated(valueTokenToDouble(text, 1));
    }
    const auto clamp = [](qint64 value) { return int(qBound<qint64>(INT_MIN, value, INT_MAX)); };
    const qint64 right = x + target.getWidth();
    const qint64 bottom = y + target.getHeight();
    return CqvRectT<int>(clamp(qMin(x, right)), clamp(qMin(y, bottom)), clamp(qMax(x, right)), clamp(qMax(y, bottom)));
}

const char* colourModeName(EqvColorMode mode)
{
    switch (mode) {
    case EqvColorMode_CMY: return "CMY";
    case EqvColorMode_Lab: return "Lab";
    case EqvColorMode_CMYK: return "CMYK";
    default: return nullptr;
    }
}

// An HDR negative stores the gamma it was written with in its maker note; the delivered image
// is linear, so that gamma is taken out once here.
void linearizeHdrScan(CqvBitmapBase& target)
{
    if (target.headRef().getMakerNoteImageKind() != kNegativeImageKind || !parameterFlag(target, "IsHDR")) return;
    const double gamma = target.headRef().getExif().getQVMakerNotValueByTag(kMakerNoteGammaTag);
    if (gamma == 1.0) return;
    if (!(gamma > 0.0) || !std::isfinite(gamma)) {
        qvDebug("CqvOrvalink::startScanOrvalink: Warning: HDR scan without a valid gamma in its maker note.");
        return;
    }
    std::atomic<bool> neverCancelled {false};
    auto filter = std::make_unique<CqvFilterGamma>(QStringLiteral("mGammaFilter"), &neverCancelled);
    CqvParameterSet parameters;
    parameters.setValue("GammaIn", gamma);
    parameters.setValue("GammaOut", 1.0);
    // The maker note's gamma is the one to apply, not the bitmap's own.
    parameters.setValue("UseBmpGamma", false);
    filter->setParameter(parameters);
    std::vector<CqvBitmapBase*> inputs {&target};
    std::vector<CqvBitmapBase*> outputs {&target};
    const bool done = filter->setupForRun(inputs) && filter->executePre(inputs, outputs)
        && filter->executeMain(inputs, outputs) && filter->executePostFull(inputs, outputs);
    if (!done) {
        qvDebug("CqvOrvalink::startScanOrvalink: Error: The gamma of the HDR scan could not be removed!");
        return;
    }
    target.setGamma(1.0f);
}
} // namespace

CqvOrvalink::CqvOrvalink(const CqvScannerInfo& info) : mSource(kStandardSource)
{
    {
        QWriteLocker locker(&gTableLock);
        if (!gInUseInitialised) {
            for (bool& inUse : gInUse) inUse = false;
            gInUseInitialised = true;
        }
    }
    if (info.internalScannerId == QLatin1String("-1")) {
        mHeldEntry = -2;
        mTableEntry = -2;
    } else {
        mTableEntry = findTableEntry(info.internalScannerId);
        mHeldEntry = connectTo(mTableEntry);
    }
}

CqvOrvalink::~CqvOrvalink()
{
    mImageFile.reset();
    disconnect();
}

int CqvOrvalink::findTableEntry(const QString& internalScannerId)
{
    for (int i = 0; isTableEntry(i); ++i)
        if (gTable[i].internalScannerId == internalScannerId) return i;
    return -1;
}

int CqvOrvalink::connectTo(int index)
{
    QWriteLocker locker(&gTableLock);
    // Another object holds it: the caller waits and tries again.
    if (isTableEntry(index) && gInUse[index]) return -1;
    if (!isTableEntry(index) || gTable[index].internalScannerId == QLatin1String("-1")) {
        qvDebug("CqvOrvalink::connectTo: Error: Unknown scanner ID!");
        return -1;
    }
    if (gTable[index].internalScannerId != gPseudoScannerId) {
        qvDebug("CqvOrvalink::connectTo: Error: Connection establishing not implemented for this scanner!");
        return -1;
    }
    gInUse[index] = true;
    return index;
}

bool CqvOrvalink::connect()
{
    if (isConnected()) return true;
    if (mTableEntry == -2) {
        mHeldEntry = -2;
        return true;
    }
    mHeldEntry = connectTo(mTableEntry);
    return mHeldEntry >= 0;
}

bool CqvOrvalink::isConnected()
{
    return mHeldEntry >= 0;
}

void CqvOrvalink::disconnect()
{
    QWriteLocker locker(&gTableLock);
    if (mHeldEntry < 0) return;
    gInUse[mHeldEntry] = false;
    mHeldEntry = -1;
}

bool CqvOrvalink::isSupported(const CqvScannerInfo& info)
{
    return findTableEntry(info.internalScannerId) >= 0;
}

bool CqvOrvalink::isScannerInUse(const CqvScannerInfo& info)
{
    const int index = findTableEntry(info.internalScannerId);
    if (index < 0) {
        qvDebug("CqvOrvalink::isScannerInUse : Error: Invalid scanner index.");
        return false;
    }
    QReadLocker locker(&gTableLock);
    return gInUse[index];
}

std::vector<CqvScannerInfo> CqvOrvalink::getAllScanners()
{
    std::vector<CqvScannerInfo> all;
    for (int i = 0; isTableEntry(i); ++i) all.push_back(gTable[i]);
    return all;
}

std::vector<CqvScannerInfo> CqvOrvalink::filterSupportedScanners(const std::vector<CqvScannerInfo>& devices)
{
    std::vector<CqvScannerInfo> supported;
    for (const CqvScannerInfo& device : devices)
        for (int i = 0; isTableEntry(i); ++i)
            if (gTable[i].internalScannerId == device.internalScannerId) supported.push_back(device);
    return supported;
}

bool CqvOrvalink::setSource(const QString& source)
{
    if (source.startsWith(QLatin1String("scnr:")) || source == gPseudoScannerId || source.isEmpty())
        mSource = kStandardSource;
    else
        mSource = source;
    return true;
}

void CqvOrvalink::setBitmap(CqvBitmapBase* bitmap)
{
    CqvScannerBase::setBitmap(bitmap);
}

bool CqvOrvalink::ensureConnection(const std::atomic<bool>* cancelFlag)
{
    CqvScannerConnector connector(cancelFlag);
    return connector.waitForConnection(this, 0.0);
}

CqvBitmapHead CqvOrvalink::getScannerInformation(const std::atomic<bool>* cancelFlag, int)
{
    CqvBitmapHead head;
    if (!ensureConnection(cancelFlag)) {
        qvDebug("CqvOrvalink::getScannerInformation: Error: No scanner connected to object!");
        return head;
    }
    const QString id = mHeldEntry >= 0 ? gTable[mHeldEntry].internalScannerId : QStringLiteral("-1");
    if (id == gPseudoScannerId)
        head = getScannerInformationOrvalink();
    else if (id == QLatin1String("-1"))
        qvDebug("CqvOrvalink::getScannerInformation: Warning: Unknown scanner ID");
    else
        qvDebug("CqvOrvalink::getScannerInformation: Error: Invalid scanner ID");
    disconnect();
    return head;
}

void CqvOrvalink::createImageFile()
{
    mImageFile.reset();
    CqvImageFileList& files = CqvImageFileList::instance();
    const int type = files.getImageFileType(mSource, 0);
    if (type != 0) mImageFile.reset(files.createImageFile(type));
}

bool CqvOrvalink::checkSourceLoad(const CqvBitmapBase& target, const std::atomic<bool>* cancelFlag)
{
    createImageFile();
    // No reader: the load says so itself.
    if (!mImageFile) return true;
    mImageFile->setCancelFlag(const_cast<std::atomic<bool>*>(cancelFlag));
    return mImageFile->checkLoad(mSource, 0, parameterFlag(target, "IsRoDiRU"));
}

CqvBitmapHead CqvOrvalink::getScannerInformationOrvalink()
{
    createImageFile();

    CqvBitmapHead head;
    if (mImageFile) head = mImageFile->loadImageInformation(mSource, 0);

    double resolutionX = head.getResolutionX();
    // A resolution that is no number counts as missing, like none at all.
    const bool missing = (resolutionX == 0.0 && head.getResolutionY() == 0.0) || !std::isfinite(resolutionX)
        || !std::isfinite(head.getResolutionY());
    if (missing) {
        head.setResolutionUnchecked(72.0, 72.0);
        resolutionX = 72.0;
    }
    // The readers give a file without resolution 72 dpi in the head and record the file's own
    // value (0) as its supported resolution.
    std::vector<int> recorded;
    head.getParameterSet().getValue("SupportedResolutions", recorded);
    const bool fileHadNoResolution
        = missing || std::none_of(recorded.begin(), recorded.end(),
                         [](int value) { return value >= CqvBitmapHead::kLowestResolution; });

    const double rounded = std::round(resolutionX);
    const qint64 resolution = std::fabs(rounded) <= double(INT_MAX) ? qint64(rounded) : 0;
    // Checked in 64 bits: doubling a resolution near the top of int must not wrap.
    qint64 maxResolution = 2 * resolution;
    if (maxResolution <= 0 || maxResolution > INT_MAX) {
        qvDebug("CqvOrvalink::getScannerInformationOrvalink: CqvOrvalink has reset maxRes.");
        maxResolution = 72;
    }

    CqvParameterSet& parameters = head.parameterSet();
    parameters.setValue("MaxResAllowed", intToValueString(maxResolution));
    parameters.setValue("InternalScannerID", gPseudoScannerId);
    if (fileHadNoResolution) {
        parameters.setValue("SupportedResolutions", std::vector<int> {int(resolution)});
        parameters.setValue("HighestResolutionMaxPixels", doublePairToValueString(head.getWidth(), head.getHeight()));
    }
    const auto missingOrZero = [&](const char* key) {
        if (!parameters.contains(key)) return true;
        double value = 0.0;
        parameters.getValue(key, value);
        return value == 0.0;
    };
    if (missingOrZero("UnitDivisor")) parameters.setValue("UnitDivisor", intToValueString(resolution));
    if (missingOrZero("VendorAndScannerID"))
        parameters.setValue("VendorAndScannerID", intToValueString(CqvScannerInfo::kModelIdRawImport));

    const QString displayName = mHeldEntry >= 0 ? gTable[mHeldEntry].displayName : QString();
    const QStringList parts = displayName.split(QLatin1Char(','));
    parameters.setValue("InternalScannerNameMake", parts.value(0));
    parameters.setValue("InternalScannerNameModel", parts.value(1));
    return head;
}

bool CqvOrvalink::failScan(const std::atomic<bool>* cancelFlag, const QString& reason)
{
    if (isConnected()) disconnect();
    // The reader's reason travels with the report: the user learns why the file did not open.
    if (cancelFlag && !cancelFlag->load())
        emit signalNewImageData(kCodeScanFailed,
            reason.isEmpty() ? QStringLiteral("Error from image loader")
                             : QStringLiteral("Error from image loader: ") + reason);
    return false;
}

bool CqvOrvalink::startScan(
    CqvBitmapBase* target, const std::atomic<bool>* cancelFlag, CqvBitmapBase* multiExposure, CqvBitmapBase* infrared)
{
    const auto cancelled = [cancelFlag] { return cancelFlag && cancelFlag->load(); };
    if (multiExposure) qvDebug("CqvOrvalink::startScan : Warning: Deepstack not supported.");
    if (!ensureConnection(cancelFlag)) {
        if (cancelled()) return true;
        qvDebug("CqvOrvalink::startScan: Error: Connection attempt failed!");
        return failScan(cancelFlag);
    }
    if (cancelled()) {
        disconnect();
        return true;
    }
    if (!target || target->isLegal()) {
        qvDebug("CqvOrvalink::startScan: Error: Given bitmap is already initialized!");
        return failScan(cancelFlag);
    }
    const bool infraredScan = parameterFlag(*target, "InfraredScan");
    // The reader's verdict on the file comes before the target's storage: a head that claims
    // far more pixels than the file holds would take the claimed size in memory or on disk
    // first, and where that could not be had the user would learn nothing of the file.
    if (!getSuppliedBitmap() && !checkSourceLoad(*target, cancelFlag)) {
        qvDebug("CqvOrvalink::startScan: Error: The reader refuses the file!");
        return failScan(cancelFlag, mImageFile->getLoadFailure());
    }
    if (!allocateFromHead(*target)) {
        qvDebug("CqvOrvalink::startScan: Error: Could not create bitmap!");
        return failScan(cancelFlag, QStringLiteral("no memory for the bitmap"));
    }
    if (!startScanOrvalink(target, cancelFlag, false)) {
        qvDebug("CqvOrvalink::startScan: Error: Exposure One Scan failed!");
        return failScan(cancelFlag, mImageFile ? mImageFile->getLoadFailure() : QString());
    }
    if (infraredScan && !cancelled()) {
        if (!infrared) {
            qvDebug("CqvOrvalink::startScan : Warning: Infrared scan asked without an infrared bitmap; "
                    "only the image is delivered.");
        } else {
            emit signalNewImageData(kCodeInfraredPass, QString());
            if (infrared->getPixelTypeId() != qvPixelTypeIdGray16) {
                qvDebug("CqvOrvalink::startScan: Error: IR Scan Bitmap is not of Type CqvPixelGrey16Type!");
                return failScan(cancelFlag);
            }
            if (infrared->isLegal()) {
                qvDebug("CqvOrvalink::startScan: Error: inOutBmpIrPtr already initialized!");
                return failScan(cancelFlag);
            }
            if (!allocateFromHead(*infrared)) {
                qvDebug("CqvOrvalink::startScan: Error: Could not create bitmap!");
                return failScan(cancelFlag);
            }
            if (!startScanOrvalink(infrared, cancelFlag, true)) {
                qvDebug("CqvOrvalink::startScan: Error: IR Scan failed!");
                return failScan(cancelFlag, mImageFile ? mImageFile->getLoadFailure() : QString());
            }
        }
    }
    disconnect();
    return true;
}

bool CqvOrvalink::startScanOrvalink(CqvBitmapBase* target, const std::atomic<bool>* cancelFlag, bool infraredPass)
{
    if (!target) return false;
    const QString path = mSource.mid(5);
    if (!QFileInfo::exists(path)) {
        qvDebug("L%i Error: Filename does not exist", 659);
        return false;
    }
    if (target->getHeadCode() != kFileScannerMode) {
        qvDebug("CqvOrvalink::startScanOrvalink : Error: Unsupported scanner mode!");
        return false;
    }
    const bool reducedImage = parameterFlag(*target, "IsRoDiRU");

    getScannerInformationOrvalink();
    if (!mImageFile) {
        qvDebug("CqvOrvalink::startScanOrvalink: Error: Could not load image!");
        return false;
    }
    mImageFile->setCropRect(cropRectOf(*target));
    // A stop abandons a long load; the reader only reads the flag.
    mImageFile->setCancelFlag(const_cast<std::atomic<bool>*>(cancelFlag));
    // The load runs on the scan thread, and so does the progress it reports.
    if (CqvImportProgress* progress = mImageFile->getImportProgress())
        QObject::connect(progress, &CqvImportProgress::signalNewImageData, this, &CqvOrvalink::slotEmitProgress,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));

    // The readers take the path with its "file:" scheme.
    std::unique_ptr<CqvBitmapBase> loaded;
    bool normalLoad = false;
    bool offered = false;
    if (infraredPass) {
        loaded.reset(mImageFile->loadBitmapIR(mSource, 0));
    } else if (reducedImage) {
        loaded.reset(mImageFile->loadPreviewBitmap(mSource, 0));
    } else {
        normalLoad = true;
        loaded.reset(takeSuppliedBitmap());
        if (!loaded) {
            // The reader may decode straight into the target's rows, so that the whole image is
            // neither held twice nor copied. Not a target of a mode the load converts to RGB
            // afterwards: the conversion would rewrite its rows under a head that has the old mode.
            offered = !colourModeName(target->getColorMode());
            if (offered) mImageFile->offerDecodeTarget(target);
            loaded.reset(mImageFile->loadBitmap(mSource, 0));
            offered = offered && !mImageFile->isDecodeTargetOffered();
            mImageFile->offerDecodeTarget(nullptr);
        }
    }
    if (!loaded) {
        // What a reader decoded into the target before it failed or was stopped is no image. The
        // rows are cleared where they are: the prescan's threads may still hold them.
        if (offered) target->fill(0.0f);
        qvDebug("CqvOrvalink::startScanOrvalink: Error: Could not load image!");
        return false;
    }
    if (normalLoad) {
        if (const char* name = colourModeName(loaded->getColorMode())) {
            qvDebug(QStringLiteral("CqvOrvalink::startScanOrvalink converting loaded image from %1 to RGB.")
                        .arg(QLatin1String(name)));
            // Inks with a profile of their own go through it: the profile the target then
            // carries is an RGB one.
            NqvLoadedColour::toRgb(*loaded);
        }
    }

    target->setProfile(loaded->getProfile());
    target->setExif(loaded->getExif());
    target->setIptc(loaded->getIptc());
    if (loaded->getGamma() != 0.0f) target->setGamma(loaded->getGamma());
    // A file without resolution keeps the 72 dpi its head was given.
    const double x = loaded->getResolutionX();
    const double y = loaded->getResolutionY();
    if (x > 0.0 && y > 0.0 && std::isfinite(x) && std::isfinite(y)) target->setResolution(qMakePair(x, y));
    target->setParameterSet(loaded->getParameterSet());
    // Rows decoded into the target are in place; a copy that fails would deliver an empty image
    // as a scan.
    const bool inPlace = loaded->sharesDataWith(target) && loaded->getSize() == target->getSize()
        && loaded->getColorMode() == target->getColorMode();
    if (!inPlace && !target->setBlock(CqvPointT<int>(0, 0), loaded.get())) {
        qvDebug("CqvOrvalink::startScanOrvalink: Error: Could not copy the loaded image into the target!");
        return false;
    }
    loaded.reset();
    target->setLegalRectBottom(-1);

    linearizeHdrScan(*target);
    return true;
}

void CqvOrvalink::slotEmitProgress(int percent)
{
    if (percent >= kProgressDone) return;
    if (gLastProgress.exchange(percent) == percent) return;
    emit signalNewImageData(percent, tr("Loading"));
}
