// The setters of the global options: the table-driven ones of qvFilterOptionsSetterTable.h and
// those whose rule is their own.

#include "Base/qvLogFile.h"
#include "Base/qvScannerIdentifier.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Options/qvScannerKeyNames.h"

#include <QtCore/QDir>

#include <cmath>

namespace {
// The accepted range of every option by its name, from the option tables; only the setters that
// check their value read theirs.
namespace NqvRange {
// Only Name and Range of the seven columns are used. The constants carry the bare option names, so
// they sit in a namespace of their own and are always written with the NqvRange prefix. Many
// options have no setter that reads a range, hence maybe_unused. Range has to be a constant
// expression.
#define QV_RANGE_OF(Type, Name, Key, First, Reset, Range, Getter)                                            \
    [[maybe_unused]] constexpr SqvOptionRange Name = Range;
QV_OPTIONS_ALL(QV_RANGE_OF)
#undef QV_RANGE_OF
} // namespace NqvRange

// Stores a checked value or, out of range (a NaN is out of every range), the fallback with the
// message. True when the notification is due: after every store but an unchanged on-change one.
template<class Field, class Arg>
bool storeChecked(
    Field& field, Arg value, const SqvOptionRange& range, Field fallback, bool onChange, const char* message)
{
    // The test is made on the argument, before it is cast to the field's type, so a conversion
    // can't turn a bad value into an acceptable one. A 32-bit int and a float both convert to
    // double exactly; 0.02f is compared as about 0.0199999996.
    if (!range.contains(double(value))) {
        qvDebug(QString::fromLatin1(message));
        field = fallback;
        // Due even when the field already held the fallback, so after a rejected value listeners
        // are told again what is in effect.
        return true;
    }
    // Cast first, so that the comparison below sees exactly what the field would hold.
    const Field stored = static_cast<Field>(value);
    if (onChange && field == stored) return false;
    field = stored;
    return true;
}

// The result tells the generated setters whether to run their notification. setAutoUseAutoContrast
// calls this too and ignores the result, as it has nothing to notify.
template<class Field, class Arg>
bool storePlain(Field& field, const Arg& value, bool onChange)
{
    if (onChange && field == value) return false;
    field = value;
    return true;
}

// Numbers in messages: up to six significant digits.
QString number(double value)
{
    // For log texts only: 0.001 prints as 0.001 and 0.0000123 as 1.23e-05, while the stored option
    // keeps its full precision.
    return QString::number(value, 'g', 6);
}
} // namespace

// Field(Fallback) gives the fallback the exact type of the field. Without it, an enumerator or a
// literal such as 0 could make the template deduce two different types for Field and fail to
// compile. Notify brings its own semicolons and may be empty, which is why the braces stay.
#define QV_DEFINE_CHECKED(Setter, Arg, Name, Fallback, Store, Notify, Message)                               \
    void CqvFilterOptions::Setter(Arg value)                                                                 \
    {                                                                                                        \
        using Field = decltype(mValues.Name);                                                                \
        if (storeChecked(mValues.Name, value, NqvRange::Name, Field(Fallback), Store, Message)) {            \
            Notify                                                                                           \
        }                                                                                                    \
    }
#define QV_DEFINE_PLAIN(Name, Arg, Store, Notify)                                                            \
    void CqvFilterOptions::set##Name(Arg value)                                                              \
    {                                                                                                        \
        if (storePlain(mValues.Name, value, Store)) {                                                        \
            Notify                                                                                           \
        }                                                                                                    \
    }
// The expansion has to come after NqvRange and the two store helpers, which the generated bodies
// use, and before the #undef lines.
QV_CHECKED_SETTERS(QV_DEFINE_CHECKED)
QV_PLAIN_SETTERS(QV_DEFINE_PLAIN)
#undef QV_DEFINE_PLAIN
#undef QV_DEFINE_CHECKED

void CqvFilterOptions::setFilterToolbarGraphicsItemSize(int size)
{
    // An invalid size keeps the tool bar as it is.
    if (!NqvRange::FilterToolbarGraphicsItemSize.contains(size)) {
        qvDebug("CqvFilterOptions::setFilterToolbarGraphicsItemSize: error: input not valid!");
        return;
    }
    mValues.FilterToolbarGraphicsItemSize = size;
}

void CqvFilterOptions::setMMFRamLimit(int mebibytes)
{
    // Both 0 and the maximum itself are accepted. The maximum is asked for at each call, so it is
    // not a fixed table range.
    if (mebibytes < 0 || mebibytes > getMaximumMMFRamLimit()) {
        mebibytes = computeRamLimit(0.8);
        qvDebug(
            QStringLiteral("CqvFilterOptions::setMMFRamLimit: has been called with a non-valid parameter. "
                           "MMF-RAM-limit will be reset to OS-based limit of ")
            + QString::number(mebibytes) + QStringLiteral("MebiBytes."));
    }
    {
        // The lock covers just the assignment. The block ends before the push because std::mutex
        // is not recursive: if the push were called with the lock held, taking the same mutex
        // inside it would deadlock. MMFRamLimit and SelectedTempPath are the two fields written
        // under this mutex here.
        std::lock_guard<std::mutex> lock(mSharedMutex);
        mValues.MMFRamLimit = mebibytes;
    }
    // The push takes no argument, so the new limit must already be in mValues.
    pushBitmapMemorySettings();
}

void CqvFilterOptions::resetMMFRamLimit()
{
    // Computed before the lock is taken, to keep the locked part down to one assignment. This is
    // the same limit that setMMFRamLimit falls back to, but set without a log message.
    const int limit = computeRamLimit(0.8);
    {
        std::lock_guard<std::mutex> lock(mSharedMutex);
        mValues.MMFRamLimit = limit;
    }
    pushBitmapMemorySettings();
}

void CqvFilterOptions::setZRXScrollSpeed(int speed)
{
    if (!NqvRange::ZRXScrollSpeed.contains(speed)) {
        // A bad speed moves to the nearer end instead of a fixed fallback: 250 becomes 100 and -5
        // becomes 0.
        speed = speed > 100 ? 100 : 0;
        qvDebug(QStringLiteral(
                    "CqvFilterOptions::setZRXScrollSpeed(): has been called with a non-valid parameter. "
                    "ZRXScrollSpeed will be reset to ")
            + QString::number(speed) + QLatin1Char('.'));
    }
    mValues.ZRXScrollSpeed = speed;
    // Emitted on each call, also for an unchanged speed, and with the corrected value rather than
    // the one passed in.
    emit signalZRXScrollSpeedChanged(speed);
}

void CqvFilterOptions::setAutoToleranceHighlight(double tolerance)
{
    double stored = tolerance;
    // Clamps to 0 to 0.001: 0.01 becomes 0.001 and -1 becomes 0. A NaN fails both comparisons with
    // >, so the negated second test catches it and yields 0; writing it as stored <= 0.0 would let
    // the NaN through.
    if (stored > 0.001)
        stored = 0.001;
    else if (!(stored > 0.0))
        stored = 0.0;
    mValues.AutoToleranceHighlight = stored;
    // True when the clamp changed something. A NaN equals nothing, so it is logged as well.
    if (!(stored == tolerance))
        qvDebug(
            QStringLiteral("CqvFilterOptions::setAutoToleranceHighlight() has been called with a non-valid "
                           "parameter. AutoToleranceHighlight is clamped to ")
            + number(stored) + QLatin1Char('.'));
}

void CqvFilterOptions::setFilmStripImageWidth(double width)
{
    // 0 means "not set"; a set width is that of a real film frame.
    if (!(width == 0.0
            || (width >= getMinimumFilmStripImageWidth() && width <= getMaximumFilmStripImageWidth()))) {
        // A NaN lands here too, since the condition above is a negated acceptance test and a NaN
        // fails each comparison in it.
        qvDebug("CqvFilterOptions::setFilmStripImageWidth() has been called with a non-valid parameter. "
                "mFilmStripImageWidth will be reset to 0.");
        width = 0.0;
    }
    mValues.FilmStripImageWidth = width;
}

void CqvFilterOptions::setFilmStripGapWidth(double width)
{
    // The lower bound is exclusive here, while the image width accepts its minimum. A gap equal to
    // the minimum is therefore replaced by 0.
    if (!(width == 0.0
            || (width > getMinimumFilmStripGapWidth() && width <= getMaximumFilmStripGapWidth()))) {
        qvDebug("CqvFilterOptions::setFilmStripGapWidth() has been called with a non-valid parameter. "
                "mFilmStripGapWidth will be reset to 0.");
        width = 0.0;
    }
    mValues.FilmStripGapWidth = width;
}

void CqvFilterOptions::setHiResPrescanFactor(int factor)
{
    // The upper bound is an option itself, so setMaximumHiResPrescanFactor has to run first. With
    // a maximum of 4, a factor of 4 is kept and 5 becomes 1, not 4.
    if (factor < 1 || factor > mValues.MaximumHiResPrescanFactor) {
        qvDebug("CqvFilterOptions::setHiResPrescanFactor(): has been called with a non-valid parameter. "
                "HiResPrescanFactor will be reset to 1.");
        factor = 1;
    }
    mValues.HiResPrescanFactor = factor;
}

void CqvFilterOptions::setMaximumIQlrOffsetGlobal(int offset)
{
    // The field goes in by reference, so the shared helper checks, stores and notifies for both
    // offsets in the same way.
    storeIQlrOffset(mValues.MaximumIQlrOffsetGlobal, offset,
        "CqvFilterOptions::setMaximumIQlrOffsetGlobal() has been called with a non-valid parameter. "
        "MaximumIQlrOffset will be reset to ");
}

void CqvFilterOptions::setMaximumIQlrOffsetCurrentSource(int offset)
{
    storeIQlrOffset(mValues.MaximumIQlrOffsetCurrentSource, offset,
        "CqvFilterOptions::setMaximumIQlrOffsetCurrentSource() has been called with a non-valid parameter. "
        "mMaximumIQlrOffsetCurrentSource will be reset to ");
}

// The message has to end just before the number, because the replacement offset and a full stop
// are appended to it. The field must be written before the signal, whose argument is read back
// through getMaximumIQlrOffset(). With a global offset of 50, raising the source's from 30 to 40
// stores 40 but reports 50 again. There is no test for an unchanged value, so the signal goes out
// on each call.
void CqvFilterOptions::storeIQlrOffset(int& field, int offset, const char* message)
{
    if (offset < 1 || offset > getMaximumIQlrOffsetLimit()) {
        offset = effectiveIQlrOffset(0);
        qvDebug(QString::fromLatin1(message) + QString::number(offset) + QLatin1Char('.'));
    }
    field = offset;
    // Listeners want the offset in effect, the larger of the global and the source's.
    emit signalMaximumIQLROffsetChanged(getMaximumIQlrOffset());
}

void CqvFilterOptions::setMaximumDeepstackOffset(int offset)
{
    if (!NqvRange::MaximumDeepstackOffset.contains(offset)) {
        // An invalid stored value reads as the scanner's default.
        mValues.MaximumDeepstackOffset = 0;
        // Works only after the field has been set to 0 above; otherwise the getter would see the
        // old stored value. The resolved number, not 0, is then stored below.
        offset = getMaximumDeepstackOffset();
        qvDebug(
            QStringLiteral("CqvFilterOptions::setMaximumDeepstackOffset() has been called with a non-valid "
                           "parameter. MaximumDeepstackOffset will be reset to ")
            + QString::number(offset) + QLatin1Char('.'));
    }
    mValues.MaximumDeepstackOffset = offset;
}

void CqvFilterOptions::setIT8MinimumCalibrationZoomScanResolution(double resolution)
{
    // Logged on each call, whatever the value; the resolution is stored without a range test.
    qvDebug(
        QStringLiteral("CqvFilterOptions::setIT8MinimumCalibrationZoomScanResolution %1").arg(resolution));
    mValues.IT8MinimumCalibrationZoomScanResolution = resolution;
}

// ---- analog gain: the range and the fallback are the scanner vendor's ---------------------

#define QV_DEFINE_ANALOG_GAIN(Name)                                                                          \
    void CqvFilterOptions::set##Name(double gain)                                                            \
    {                                                                                                        \
        if (!(gain >= getAGVendorMinimum() && gain <= getAGVendorMaximum())) {                               \
            gain = getAGVendorDefault();                                                                     \
            qvDebug(QStringLiteral("CqvFilterOptions::set" #Name "() has been called with a non-valid "      \
                                   "parameter. " #Name " will be reset to ")                                 \
                + number(gain) + QLatin1Char('.'));                                                          \
        }                                                                                                    \
        mValues.Name = gain;                                                                                 \
    }
// Each line generates one setter; the name is pasted into the function and the field and turned
// into text for the message. The vendor limits are read at the time of the call, and both ends are
// accepted. The negated test also sends a NaN to the vendor's default. A gain already stored is
// not checked again by these setters when the limits change.
QV_DEFINE_ANALOG_GAIN(AGBrightnessAmp)
QV_DEFINE_ANALOG_GAIN(AGRedAmp)
QV_DEFINE_ANALOG_GAIN(AGGreenAmp)
QV_DEFINE_ANALOG_GAIN(AGBlueAmp)
#undef QV_DEFINE_ANALOG_GAIN

// ---- JPEG and JPEG 2000: the rules that the single-archive copies share ---------------------

void CqvFilterOptions::setJPEGFormatWithChecks(int format)
{
    // The rule code selects the check, and whatever validatedJpegValue returns is stored as it is.
    // The four JPEG 2000 setters below work the same way, each with its own code, so code and
    // field have to be kept in step.
    mValues.JPEGFormat = validatedJpegValue(EqvJpegRule_Format, format);
}

void CqvFilterOptions::setJPEG2000LossyOptionWithChecks(int option)
{
    mValues.JPEG2000LossyOption = validatedJpegValue(EqvJpegRule_J2kLossyOption, option);
}

void CqvFilterOptions::setJPEG2000LossyQualityWithChecks(int quality)
{
    mValues.JPEG2000LossyQuality = validatedJpegValue(EqvJpegRule_J2kLossyQuality, quality);
}

void CqvFilterOptions::setJPEG2000LossyRatioWithChecks(int ratio)
{
    mValues.JPEG2000LossyRatio = validatedJpegValue(EqvJpegRule_J2kLossyRatio, ratio);
}

void CqvFilterOptions::setJPEG2000LossySizeWithChecks(int size)
{
    mValues.JPEG2000LossySize = validatedJpegValue(EqvJpegRule_J2kLossySize, size);
}

// ---- paths and names ------------------------------------------------------------------------

void CqvFilterOptions::setSelectedTempPath(const QString& path)
{
    QString stored = path;
    // The path must exist at the time of the call; otherwise the system's temporary folder takes
    // its place. The choice is made on a local copy before locking, so the mutex is not held
    // during the file access or the logging.
    if (!fileExists(path)) {
        stored = QDir::tempPath();
        qvDebug(QStringLiteral("CqvFilterOptions::setSelectedTempPath() has been called with a non-valid "
                               "parameter. AppDirectory will be reset to ")
            + stored + QLatin1Char('.'));
    }
    {
        std::lock_guard<std::mutex> lock(mSharedMutex);
        mValues.SelectedTempPath = stored;
    }
    // As with the RAM limit, the push follows the store and runs after the lock has been released.
    pushBitmapMemorySettings();
}

void CqvFilterOptions::setImageViewerAppDirectory(const QString& path)
{
    if (fileExists(path)) {
        mValues.AppDirectory = path;
        return;
    }
    qvDebug(QStringLiteral("CqvFilterOptions::setImageViewerAppDirectory() has been called with a non-valid "
                           "parameter")
        + path + QStringLiteral(". AppDirectory will be cleared"));
    // Cleared after the message is built: path is a reference, and if a caller passed this very
    // field, clearing it first would empty the logged path too.
    mValues.AppDirectory.clear();
}

void CqvFilterOptions::setInputFilename(const QString& name)
{
    // An empty name leaves the previous one in place, so this setter can't clear the field.
    // setInputPath treats an empty folder likewise.
    if (!name.isEmpty()) mValues.InputFilename = name;
}

void CqvFilterOptions::setInputPath(const QString& folder)
{
    if (!folder.isEmpty()) mInputPath = folder;
}

void CqvFilterOptions::setOrderedSessions(const QString& joined)
{
    // Empty parts are dropped: "a::b:" gives a and b, and an empty string gives an empty list. A
    // session name can't contain a colon, as it would be split in two. The table's overload of
    // this name takes a finished list instead.
    mValues.OrderedSessions = joined.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

void CqvFilterOptions::setScannerNames(const QString& vendor, const QString& model)
{
    mValues.ScannerVendorName = vendor;
    mValues.ScannerModelName = model;
}

void CqvFilterOptions::setCurrentDialogPreset(const QString& presetName)
{
    // The name is stored first and the signal comes last, so listeners find both the name and the
    // dock widget states already switched. An empty name means no preset, and the states are
    // cleared instead of loaded.
    mValues.CurrentPersistentDialogPreset = presetName;
    if (presetName.isEmpty())
        mDockWidgetStates.clear();
    else
        loadPersistentDialogPreset(presetName);
    emit signalCurrentDialogPresetChanged();
}

void CqvFilterOptions::setDockWidgetStates(const CqvDockWidgetStates& states)
{
    mDockWidgetStates.setStates(states.getStates());
    mDockWidgetStates.setOpenDialogNames(states.getOpenDialogNames());
}

// ---- scanning ---------------------------------------------------------------------------------

void CqvFilterOptions::setAutoUseAutoContrast(bool use)
{
    // The current scan mode picks the flag, so setScanMode has to come first. A mode that is
    // neither reflective nor a transparency mode writes the file flag. The reference makes the
    // store below reach the chosen field in mValues.
    bool& flag = mValues.ScanMode == EqvActionOriginal_reflective ? mValues.AutoUseAutoContrastRefl
        : isTransparencyScanMode()                                ? mValues.AutoUseAutoContrastTran
                                                                  : mValues.AutoUseAutoContrastFile;
    storePlain(flag, use, true);
}

void CqvFilterOptions::setUnitDimensionFromLanguage(int language)
{
    // Language 1 is English, whose users measure in inches.
    mValues.UnitDimension = language == 1 ? EqvUnitDimension_Inch : EqvUnitDimension_Cm;
}

void CqvFilterOptions::setIT8CalibrationMode(int mode)
{
    // Mode 4 is ignored and the previous mode stays in force.
    if (mode != 4) mValues.IT8CalibrationMode = mode;
}

void CqvFilterOptions::saveIT8UseFindFrame()
{
    // There is a single slot, so a second save overwrites the first.
    mValues.IT8UseFindFrameSaved = mValues.IT8UseFindFrame;
}

void CqvFilterOptions::restoreIT8UseFindFrame()
{
    // The slot is not emptied, so restoring twice gives the same value. Without an earlier save,
    // the flag takes whatever the slot already holds.
    mValues.IT8UseFindFrame = mValues.IT8UseFindFrameSaved;
}

void CqvFilterOptions::setAvailableScanModes(const QList<int>& scanModes)
{
    // The list replaces the previous one without a check. An empty list contains neither of the
    // two modes below, so it selects index 5 as well.
    mAvailableScanModes = scanModes;
    // A scanner without a flatbed or file mode starts the workflow wizard at its film source.
    if (!scanModes.contains(EqvActionOriginal_reflective) && !scanModes.contains(EqvActionOriginal_file))
        CqvSingleton<CqvRWSOptions>::instance().setSourceWorkflowIndex(5);
}

bool CqvFilterOptions::useHiResHistograms() const
{
    // Both conditions are needed: with a prescan factor of 1 the answer is false even when the
    // option is on.
    return mValues.HiResDataForHistograms && getHiResPrescanFactor() > 1;
}

bool CqvFilterOptions::hasDefaultAutomatics() const
{
    return mValues.DefaultAutomaticsType != EqvActionGradAuto_none;
}

bool CqvFilterOptions::isAutoCCRDefault() const
{
    return mValues.DefaultAutomaticsType == 2;
}

bool CqvFilterOptions::isKodachromeCapableScanner() const
{
    // Scanners that are not film scanners pass without a look at the list.
    if (!isFilmScanner()) return true;
    // Built once, at the first call. The entries are compared case-sensitively with the result of
    // scannerKeyName, so they must match its spelling exactly.
    static const QStringList capable
        = {QStringLiteral("NikonLS8000"), QStringLiteral("NikonLS9000"), QStringLiteral("PlustekOF120"),
            QStringLiteral("MinoltaE5400"), QStringLiteral("MinoltaE5400II"), QStringLiteral("ReflMF5000")};
    return capable.contains(scannerKeyName(quint32(mValues.VendorAndScannerID)));
}

int imageAutomaticsTypeFromMotive(int performedAutoPip, int motive)
{
    // With 1, motive 1 is the single one that gives a type, namely 2. With 2, the switch below
    // decides, and any other value gives 0. Note that 0 is the result for no match, while motive 0
    // under 2 gives type 1.
    if (performedAutoPip == 1) return motive == 1 ? 2 : 0;
    if (performedAutoPip != 2) return 0;
    switch (motive) {
    case 0:
        return 1;
    // Motives 13 and 14 map crosswise, to 16 and 15, so they can't join the shifted range in the
    // default branch.
    case 13:
        return 16;
    case 14:
        return 15;
    case 15:
        return 18;
    // For example, 2 gives 5 and 11 gives 14, while 1, 12, 16 and negative motives give 0.
    default:
        // Motives 2 to 11 follow the types 5 to 14 in step.
        return motive >= 2 && motive <= 11 ? motive + 3 : 0;
    }
}

void CqvFilterOptions::setDefaultSettingName(const QString& name)
{
    // Goes through the generated setter, so an equal name is not stored again.
    setDefaultSetting(name);
}
