// How a frame takes its scan parameters, checks itself against the image source that the
// preview shows, takes settings from another frame and reads its XML element.

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlElement.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessItem.h"
#include "Files/qvFile.h"
#include "Image/qvSampleCast.h"
#include "Options/qvDockWidgetStates.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBinding.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scanner/qvScannerHelper.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cmath>
#include <limits>

namespace {
// An integer key read whole, so that a stored "4294967298" is not taken as 2.
qint64 readInteger(const CqvParameterSet& set, const char* key, qint64 current)
{
    if (!set.contains(key)) return current;
    CqvQString text;
    set.getValue(key, text);
    return valueTokenToInt(text, 0);
}

int toInt(qint64 value)
{
    return int(std::max<qint64>(std::numeric_limits<int>::min(), std::min<qint64>(std::numeric_limits<int>::max(), value)));
}

// Entering a folder is judged from its attributes: the current folder is the process's and
// worker threads rely on it, so it is never changed to find out.
bool canEnterFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return !folder.isEmpty() && info.isDir() && info.isExecutable();
}

bool isFinitePositive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// Whether the frame may keep its image format when started alone or as an automatic scan.
bool formatFitsFrame(int format, bool withIR, bool rir, int bitDepth)
{
    switch (format) {
    case CFH_PSD: return !withIR && !rir;
    case CFH_JPEG2000: return !withIR && bitDepth != 1;
    case CFH_DNG: return rir;
    case CFH_JPEG: return bitDepth == 8;
    case CFH_TIFF: return true;
    case CFH_PDF: return bitDepth == 1 || bitDepth == 8;
    case CFH_DCM: return !withIR;
    default: return false;
    }
}

// The dialogs that a frame in RIR mode closes after a settings copy (each close resets its filter).
const QStringList& rirClosedDialogs()
{
    static const QStringList names {"Gradation", "Histogram", "Global Color Correction", "Neutral Pipette", "Mezwara",
        "Selective Color Correction", "Unsharp Masking", "Descreening", "Tormalux", "QLRx - Dust and Scratch Removal",
        "iQLR - Dust and Scratch Removal", "Plixara"};
    return names;
}

// The parameter keys of the layered filters' activity, by family.
struct SqvLayerActivityKey
{
    const char* key;
    const char* family;
};
const SqvLayerActivityKey kLayerActivityKeys[] = {{"IsLayerActive_QLRX", NqvControlId::qvQLR_},
    {"IsLayerActive_IQLR", NqvControlId::qvIQLRFilter1_}, {"IsLayerActive_SCC", NqvControlId::qvScc_}};

} // namespace

// ---- scan parameters ----

void CqvScanFrame::setParameter(const CqvParameterSet& set)
{
    set.getString("Name", mName);
    set.getString("Directory", mDirectory);
    set.getString("InputFilename", mInputFileName);
    mGeometry->readParameters(set);
    const qint64 rotation = readInteger(set, "RotationState", mGeometry->getRotationState());
    mScanType->readFlags(set);
    mImageFormat = CFH_FileTypes(toInt(readInteger(set, "ImageFormat", mImageFormat)));
    SqvFocusInfo focus = getFocusInfo();
    set.getValue("AutoFocusX", focus.autoFocusX);
    set.getValue("AutoFocusY", focus.autoFocusY);
    const qint64 autoFocusType = readInteger(set, "DoAutoFocus", focus.doAutoFocus);
    set.getValue("FixedFocusVal", focus.fixedFocusVal);
    const qint64 fixedFocusType = readInteger(set, "DoFixedFocus", focus.doFixedFocus);
    setFocusInfo(focus);

    mScanType->loadFromParameterSet(set);

    set.getValue("isRoutewiseFrame", mRoutewiseFrame);
    if (set.contains("CheckForAutoUSMFilterActivation")) {
        bool check = mFilters->getCheckAutoUSM();
        set.getValue("CheckForAutoUSMFilterActivation", check);
        mFilters->setCheckAutoUSM(check);
    }
    for (const SqvLayerActivityKey& layer : kLayerActivityKeys) {
        if (!set.contains(layer.key)) continue;
        std::vector<bool> activity = mFilters->getLayerActivity(QLatin1String(layer.family));
        set.getValue(layer.key, activity);
        mFilters->setLayerActivity(QLatin1String(layer.family), activity);
    }

    // Reset rules: the frame stays usable for the next scan whatever the set held.
    if (!canEnterFolder(mDirectory)) {
        mDirectory = plainFilePath(NqvSystem::getPicturesFolder());
        qvDebug("Warning: CqvScanFrame has reset the output directory.");
    }
    if (!CqvFile::isValidFilename(mName)) {
        mName = QStringLiteral("Untitled");
        qvDebug("Warning: CqvScanFrame has reset the output file name.");
    }
    if (rotation < 0 || rotation > 3) {
        mGeometry->setRotationState(0);
        qvDebug("Warning: CqvScanFrame has reset the output rotation angle.");
    } else {
        mGeometry->setRotationState(int(rotation));
    }
    mGeometry->checkAreaInches();
    // Read again: the receivers of the scan type's announcement above may have changed it.
    focus = getFocusInfo();
    focus.doAutoFocus = int(autoFocusType);
    if (autoFocusType < 0 || autoFocusType > 2) {
        focus.doAutoFocus = 0;
        qvDebug("GqvParam_Warning: CqvScanFrame::setParameter error: mFocusInfo.autoFocusType input not valid!");
    }
    focus.doFixedFocus = int(fixedFocusType);
    if (fixedFocusType < 0 || fixedFocusType > 1) {
        focus.doFixedFocus = 0;
        qvDebug("GqvParam_Warning: CqvScanFrame::setParameter error: mFocusInfo.getSetFocusType input not valid!");
    }
    // A turned area reaches as far as its bounding rectangle.
    const CqvRectD bounds = getAreaInches().boundingRect();
    auto clampInto = [](double& value, double limit) {
        if (value > limit) value = limit;
        if (!(value > 0.0)) value = 0.0; // also NaN
    };
    clampInto(focus.autoFocusX, std::fabs(bounds.width()));
    clampInto(focus.autoFocusY, std::fabs(bounds.height()));
    setFocusInfo(focus);
}

void CqvScanFrame::validateImageSourceRelatedParameters(const CqvScannerHelper& source)
{
    if (NqvSystem::isImageFileMode() && !mInputFileName.isEmpty()) {
        QString path = mInputFileName;
        if (path.startsWith(QLatin1String("file:"))) path.remove(0, 5);
        if (!QFileInfo(path).isFile()) {
            mInputFileName = QStringLiteral("file:") + QStringLiteral(":/%1").arg(QStringLiteral("standard.jpg"));
            qvDebug("Critical error: An image CqvScanFrame refers to does not exist!");
        } else {
            mInputFileName = QStringLiteral("file:") + path;
        }
    }

    const CqvSizeT<double> size = source.getPhysicalSize();
    CqvRectD allowed(0.0, 0.0, size.width, size.height);
    allowed.translate(0.0, 0.0);
    const CqvRectD bounds = getAreaInches().boundingRect();
    const CqvRectD r = getAreaInches().rect();
    const bool allZero = r.left == 0.0 && r.top == 0.0 && r.right == 0.0 && r.bottom == 0.0;
    // Written as "inside" so that a coordinate that is not a number counts as outside.
    const bool inside = bounds.left >= allowed.left && bounds.top >= allowed.top && bounds.right <= allowed.right
        && bounds.bottom <= allowed.bottom;
    if (allZero || !inside) {
        // Each coordinate collapses onto the allowed range; what keeps no area there (wholly
        // outside, or not a number) becomes the whole source.
        auto clamp = [](double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); };
        CqvRectD clipped(clamp(bounds.left, allowed.left, allowed.right), clamp(bounds.top, allowed.top, allowed.bottom),
            clamp(bounds.right, allowed.left, allowed.right), clamp(bounds.bottom, allowed.top, allowed.bottom));
        const bool finite = std::isfinite(clipped.left) && std::isfinite(clipped.top) && std::isfinite(clipped.right)
            && std::isfinite(clipped.bottom);
        if (!finite || !clipped.hasArea()) clipped = allowed;
        CqvRotatedRectD area(clipped, 0.0);
        area.normalize();
        mGeometry->setAreaInchesSilently(area);
        qvDebug("Warning: CqvScanFrame has reset the scan area.");
    }

    // Not a number and infinity are no resolution either.
    if (!isFinitePositive(getOutResDPI())) {
        mGeometry->setOutResDPISilently(source.getLowestResolution());
        if (!isBackFrame()) qvDebug("Warning: CqvScanFrame has reset the output dpi value.");
    }
    if (!isFinitePositive(getScale().width) || !isFinitePositive(getScale().height)) {
        qvDebug("Warning: CqvScanFrame has to reset its scale.");
        mGeometry->setScaleSilently(CqvSizeD(1.0, 1.0));
    }

    const CqvParameterSet caps = source.getScannerHead().getParameterSet();
    // While the frames of an image without infrared are made, the source described here may
    // still be the image before it: its infrared says nothing about these frames.
    if (!CqvSingleton<CqvFilterOptions>::instance().getNoInfraredImage()) {
        bool supportsIR = false;
        caps.getValue("ScanModeSupportsIR", supportsIR);
        mScanType->setScanModeSupportsIR(supportsIR);
        if (isWithIR() && !supportsIR) {
            mScanType->setWithIRFlag(false);
            qvDebug("Warning: CqvScanFrame has disabled the iQLR scan because it is no supported by the source.");
        }
    }
    auto exposure = [&caps](const char* key, const char* warning) {
        double value = 0.0;
        if (caps.contains(key)) {
            CqvQString text;
            caps.getValue(key, text);
            value = valueTokenToDouble(text, 0);
        }
        if (!(value >= 0.0 && value <= 4.0)) {
            qvDebug("%s", warning);
            value = 0.0;
        }
        return value;
    };
    const double expMin = exposure(
        "MinExposure", "GqvParam_Warning: CqvScanFrame::validateImageSourceRelatedParameters error: expMin input not valid!");
    const double expMax = exposure(
        "MaxExposure", "GqvParam_Warning: CqvScanFrame::validateImageSourceRelatedParameters error: expMax input not valid!");
    const bool supportsDeepstack = expMin != expMax && expMax > 1.0;
    if (isDeepstack() && !supportsDeepstack) {
        mScanType->setDeepstackFlag(false);
        qvDebug("Warning: CqvScanFrame has disabled the Deepstack scan because it is no supported by the source.");
    }

    const int launcher = CqvSingleton<CqvFilterOptions>::instance().getLauncherKind();
    const bool standalone = launcher == 0 || launcher == 5;
    const bool keep = standalone ? formatFitsFrame(mImageFormat, isWithIR(), getHdrMode(), getBitDepth())
                                 : mImageFormat == CFH_HostExport;
    if (!keep) {
        mImageFormat = standalone ? CFH_TIFF : CFH_HostExport;
        qvDebug("Warning: CqvScanFrame has reset the output file format");
    }
    mGeometry->checkAreaInches();
}

// ---- settings from another frame ----

void CqvScanFrame::copySettingsFrom(
    CqvScanFrame* source, SqvCopySettingsOptions options, bool copyFilters, bool keepScale)
{
    using namespace NqvControlId;
    if (!source || source == this) return;
    const bool colourModeDiffers = source->getColorMode() != getColorMode();
    const bool scanTypeDiffers
        = colourModeDiffers || source->getBitDepth() != getBitDepth() || source->getHdrMode() != getHdrMode();
    if (colourModeDiffers && options.copyScanType) copyFilters = true;

    if (copyFilters) {
        mDocks->closeAllDocks();
        mDocks->setStates({});
        mDocks->setDialogStatesChanged();
    }

    CqvParameterSet info;
    CqvScanFrameInfo(source->getScanFrameInfo()).saveToParameterSet(info);
    info.remove("General_NegativeMode");
    info.remove("General_KodachromeMode");
    if (!options.copyScanType) {
        info.remove("General_Bitdepth");
        info.remove("General_ColorMode");
    }
    mScanType->copySettingsFrom(*source->mScanType, info);
    if (options.copyScanType) {
        // The loaded depth and mode must reach the filters too: line art and raw scans take no
        // curves, grey frames no saturation.
        setColorMode(source->getColorMode(), source->getBitDepth());
        if (scanTypeDiffers)
            emit signalScanTypeChanged(EqvColorMode(getColorMode()), getBitDepth(), getHdrMode(), isWithIR());
    }

    if (options.copyOutputSettings) {
        mIptc = source->mIptc;
        slotSetLockScaleXY(source->mGeometry->getLockScaleXY());
        slotSetLockOutSizeX(source->mGeometry->getLockOutSizeX());
        slotSetLockOutSizeY(source->mGeometry->getLockOutSizeY());
        slotSetImageFormat(source->mImageFormat);
        mGeometry->copyOrientationFrom(*source->mGeometry);
        if (options.copyResolution) {
            if (!NqvSystem::isImageFileMode()) {
                setOutResDPI(source->getOutResDPI(), false);
                slotSetScale(source->getScale());
            } else {
                setOutResDPI(source->mGeometry->getPrintResDPI(), false);
                if (!keepScale) slotSetScale(CqvSizeD(1.0, 1.0));
                const double ownSourceRes = globalFrameListSourceResolution(mInputFileName.mid(5));
                const double otherSourceRes = globalFrameListSourceResolution(source->mInputFileName.mid(5));
                // Both images must be sources of the list, so that each resolution is known.
                if (ownSourceRes >= 1.0 && otherSourceRes > 0.0 && getOutResDPI() > 0.0) {
                    const double factor = ownSourceRes / getOutResDPI();
                    const double rx = source->getScale().width * source->getOutResDPI() / otherSourceRes;
                    const double ry = source->getScale().height * source->getOutResDPI() / otherSourceRes;
                    slotSetScale(CqvSizeD(factor * rx, factor * ry));
                }
            }
            mRoutewiseFrame = source->mRoutewiseFrame;
        }
        if (options.copyDirectory) {
            mDirectory = source->mDirectory;
            mDefaultDirectory = QFileInfo(source->mDefaultDirectory).isDir() ? source->mDefaultDirectory
                                                                              : plainFilePath(NqvSystem::getPicturesFolder());
            emit signalDirectoryChanged(mDirectory);
        }
        if (options.copyName) setName(mPreview->uniqueNameInPreviewArea(source->mName));
    }

    // A new film type brings its filters along: a negative takes the negative conversion in
    // place of the gamma step, and leaving it gives the gamma step back.
    if (options.filmType != 0) {
        setFilmType(options.filmType);
        mDocks->setDialogStatesChanged();
    }

    if (copyFilters) {
        if (source->getFilmType() != getFilmType()) setFilmType(source->getFilmType());
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        source->getProcessListAndFilters(processes, filters);
        for (auto& entry : filters) {
            QString id;
            entry.second.getString(NqvProcessList::filterNameKey, id);
            if (id.isEmpty()) continue;
            const std::string maskKey = getMaskIdParameterKey(id).toStdString();
            if (!maskKey.empty() && entry.second.contains(maskKey))
                entry.second = mFilters->withOwnMaskId(id, entry.second);
            else
                entry.second.remove("Alignment_OffsetsIQLR");
        }
        if (const CqvControl* sourceControl = source->getControl())
            mBinding->installLists(processes, filters, sourceControl->getBlackList());
        else
            mBinding->installLists(processes, filters, QStringList());
        for (const char* family : {qvQLR_, qvIQLRFilter1_, qvScc_})
            mFilters->setLayerActivity(QLatin1String(family), source->mFilters->getLayerActivity(QLatin1String(family)));
        if (hasFilter(QLatin1String(qvTonaquist))) forceTonaquistExpansionDetection();
        mDocks->setStates(source->mDocks->getStates());
        mDocks->setDialogStatesChanged();
    } else if (!options.filterSelection.empty()) {
        QList<int> keys;
        for (int key : options.filterSelection) keys << key;
        mFilters->copyFilterSettingsByKeys(*source, keys);
        mDocks->setDialogStatesChanged();
    }

    if (options.copyAutoPipette) {
        copyAutoPipetteFrom(*source);
        resetFilterToDefaults(QLatin1String(qvGradation), 0);
        resetFilterToDefaults(QLatin1String(qvGradation), 1);
        mRefreshAfterNextImage = true;
        if (getPreviewArea()) slotRequestUpdateOutBitmap();
    }
    if (options.autoFrameADF) mAutoFrameADF = true;
    emit signalDimensionsChanged();
    // Another scan type changes what every view of the front frame shows: they all load it anew.
    if (scanTypeDiffers && isFrontFrame()) mPreview->reselectInPreviewArea();

    if (getHdrMode()) {
        if (CqvControl* control = getControl()) {
            static const QStringList kept {qvGamma, qvCMSInToWork, qvCMSWorkToMoni, qvTonaquist};
            CqvProcessList processes;
            CqvFilterSettingsList filters;
            control->getProcessListAndFilters(processes, filters, false, false, true);
            for (const auto& entry : filters) {
                QString id;
                entry.second.getString(NqvProcessList::filterNameKey, id);
                if (!id.isEmpty() && !kept.contains(id)) resetFilterToDefaults(id, -1);
            }
        }
        for (const QString& name : rirClosedDialogs())
            if (QObject* dock = mDocks->getDockWidget(name)) QMetaObject::invokeMethod(dock, "close");
    }
}

void CqvScanFrame::copyAutoPipetteFrom(const CqvScanFrame& source)
{
    const CqvParameterSet gradation = source.getFilterParameter(QLatin1String(NqvControlId::qvGradation), -1);
    int motive = 1;
    gradation.getValue("Motive", motive);
    if (!gradation.contains("PerformedAutoPip")) return;
    int performed = 0;
    gradation.getValue("PerformedAutoPip", performed);
    if (performed != 0) applyImageAutomatics(performed, motive);
}


// ---- XML element ----

void CqvScanFrame::loadFromXML(const CqvXmlElement* frameElement)
{
    using namespace NqvControlId;
    if (!frameElement) return;
    CqvParameterSet parameters;
    CqvFilterSettingsList filters;
    QStringList blackList;
    CqvProcessList processes;
    QList<SqvDialogItemState> dialogs;
    int scrollPosition = 0;
    CqvParameterSet iptc;
    for (const CqvXmlElement* child : frameElement->getChildren()) {
        const QString name = child->getName().toQString();
        if (name == QLatin1String("ScanParameter")) {
            child->readParameterChildren(parameters);
        } else if (name == QLatin1String("FilterList")) {
            CqvProcessItem::readFilterList(*child, filters);
        } else if (name == QLatin1String("FilterBlackList")) {
            blackList << CqvProcessItem::readNameList(*child);
        } else if (name == QLatin1String("ProcessList")) {
            CqvProcessItem::readProcessList(*child, processes);
        } else if (name == QLatin1String("FilterDialogList")) {
            CqvDockWidgetStates::readDialogItems(*child, dialogs);
        } else if (name == QLatin1String("VerticalScrollbarPosition")) {
            if (child->hasText()) scrollPosition = NqvSample::truncateSaturated<int>(child->getNumber(),
                double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
        } else if (name == QLatin1String("IPTC")) {
            child->readParameterChildren(iptc);
        }
    }

    setParameter(parameters);
    CqvScanFrameFilters::synchronizeProcessAndFilterList(processes, filters);

    auto appendOnce = [&blackList](const QString& id) {
        if (!blackList.contains(id)) blackList << id;
    };
    for (const CqvProcessItem& item : processes) {
        const QString id = item.getControlId().toQString();
        if (id.startsWith(QLatin1String(qvCMSWorkToMoni))) appendOnce(QLatin1String(qvCMSWorkToMoni));
        // The mark-errors steps join under their own numbered IDs, the ones the control holds.
        if (id.startsWith(QLatin1String(qvMarkErrorsIQLR_)) || id.startsWith(QLatin1String(qvMarkErrorsQLR_)))
            appendOnce(id);
    }

    // Also empty lists: an element written by an unbound frame must not leave the old ones.
    mBinding->installLists(processes, filters, blackList);
    mFilters->finishLoadedFilters();
    mFilters->applyAutoSharpening(dialogs);
    mFilters->sendFrameInfoToFilters();

    // The dust-and-scratch docks follow whether their first layer changes the image.
    mFilters->syncDockEntry(dialogs, makeControlId(QLatin1String(qvQLR_), 1), QStringLiteral("QLRx - Dust and Scratch Removal"));
    mFilters->syncDockEntry(
        dialogs, makeControlId(QLatin1String(qvIQLRFilter1_), 1), QStringLiteral("iQLR - Dust and Scratch Removal"));
    applyColourOptions(CqvSingleton<CqvFilterOptions>::instance().getEffectiveScanMode());

    mDocks->setStates(dialogs);
    mDockScrollPosition = scrollPosition;
    mIptc = CqvIptc();
    mIptc.setFromParameterSet(iptc);
    if (!mDocks->hasState(QStringLiteral("Picture settings"))) {
        QList<SqvDialogItemState> states = mDocks->getStates();
        states.append(SqvDialogItemState(QStringLiteral("Picture settings"), false, true, false, true, false, QRect()));
        mDocks->setStates(states);
    }
}
