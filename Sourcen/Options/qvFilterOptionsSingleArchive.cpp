// The setters of the single-archive command: its task, its JPEG and JPEG 2000 copies and the
// password that locks the mode.

#include "Base/qvLogFile.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvSingleArchivePassword.h"

#include <QtCore/QFileInfo>

#include <algorithm>

namespace {
QString generalNumber(double value)
{
    return QString::number(value, 'g', 6);
}

// Validated enumerations of the task all fall back to their first value with one message form.
int resetToOne(int value, int lo, int hi, const char* setter)
{
    // Both ends are inclusive. A value outside is not clamped to the nearer end: with a range of 1
    // to 9, both 0 and 12 come back as 1.
    if (value >= lo && value <= hi) return value;
    qvDebug(
        QStringLiteral("CqvFilterOptions::%1() was called with a non-valid parameter. Class member has been "
                       "reset to 1")
            .arg(QLatin1String(setter)));
    return 1;
}

// The bounds and fallbacks repeat the accepted ranges and first values of QV_OPTIONS_JPEG_ROWS, so
// a change there has to be made here too. Each fallback lies inside its own range, which means a
// replaced value passes unchanged when it is checked again.
struct SqvJpegRule
{
    int lo, hi, fallback;
    const char* message;
};

// Indexed by CqvFilterOptions::EqvJpegRule; the texts are the general setters' own.
const SqvJpegRule kJpegRules[] = {
    {0, 2, 0,
        "CqvFilterOptions::setJPEGFormatWithChecks() has been called with a non-valid parameter; will be "
        "reset "
        "to EqvEqvJpegFormatStandard."},
    {0, 2, 0,
        "CqvFilteroPtions::setPEG2000LossyOptionWithChecks() Warning: Member has been set to default value "
        "EqvJpeg2000LossyQuality."},
    {5, 100, 80,
        "CqvFilterOptions::setJPEG2000LossyQualityWithChecks() has been called with a non-valid parameter; "
        "will "
        "be reset to 80."},
    {1, 1000, 10,
        "CqvFilterOptions::setJPEG2000LossyRatioWithChecks() has been called with a non-valid parameter; "
        "will be "
        "reset to 10."},
    {50, 100000, 3000,
        "CqvFilterOptions::setJPEG2000LossySizeWithChecks() has been called with a non-valid parameter; will "
        "be "
        "reset to 3000."},
};
} // namespace

int CqvFilterOptions::validatedJpegValue(EqvJpegRule rule, int value)
{
    // The rule is used as an index without a bounds check: it must be an enumerator that has a
    // row, and the rows must keep the order of the enumerators.
    const SqvJpegRule& r = kJpegRules[rule];
    // With the row {5, 100, 80} a value of 5 stays, while 4 becomes 80 and not the nearest bound.
    if (value >= r.lo && value <= r.hi) return value;
    qvDebug(QString::fromLatin1(r.message));
    return r.fallback;
}

bool CqvFilterOptions::setSACName(const QString& name)
{
    // An empty name is refused and the earlier one stays in force, so the default name is never
    // replaced by nothing.
    if (name.isEmpty()) {
        qvDebug(
            QStringLiteral("CqvFilterOptions::setSACName(): has been called with a empty parameter. mSACName "
                           "will be set to ")
            + mValues.SACName + QLatin1Char('.'));
        return false;
    }
    if (name != mValues.SACName) mValues.SACName = name;
    return true;
}

bool CqvFilterOptions::setSACPath(const QString& path)
{
    if (path.isEmpty()) {
        qvDebug(
            QStringLiteral("CqvFilterOptions::setSACPath(): has been called with a empty parameter. mSACPath "
                           "will be set to ")
            + mValues.SACPath + QLatin1Char('.'));
        return false;
    }
    // Has to run before the checks below, so that a folder made here counts as existing. QFileInfo
    // caches what it has read from disk, so it is set up afterwards.
    createSACPathIfNeeded(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        qvDebug(
            QStringLiteral("CqvFilterOptions::setSACPath(): has been called with a inconsistent parameter: "
                           "path %1 does not exist! mSACPath will be set to %2.")
                .arg(path, mValues.SACPath));
        return false;
    }
    // A plain file of that name passes the existence test, hence this second one. In each failing
    // case the stored path is left as it was.
    if (!info.isDir()) {
        qvDebug(
            QStringLiteral("CqvFilterOptions::setSACPath(): has been called with a inconsistent parameter: "
                           "path %1 is not a directory! mSACPath will be set to %2.")
                .arg(path, mValues.SACPath));
        return false;
    }
    if (path != mValues.SACPath) mValues.SACPath = path;
    return true;
}

bool CqvFilterOptions::setSACResValue(double resolution)
{
    // A refused value leaves the stored one alone. The first value of this option is 0.0, which
    // this setter does not accept, so once a resolution is set it cannot go back to 0.0 through
    // here.
    if (resolution > 0.0) // also false for NaN
        mValues.SACResValue = resolution;
    else
        qvDebug(
            QStringLiteral("CqvFilterOptions::setSACResValue(): has been called with a invalid parameter %1. "
                           "mSACResDPI will be set to %2")
                .arg(generalNumber(resolution), generalNumber(mValues.SACResValue)));
    return true;
}

// An invalid constraint such as 3 counts as 0 and therefore clears the value as well. A change
// between 1 and 2 keeps the value.
void CqvFilterOptions::setSACSizeConstraint(int constraint)
{
    if (constraint < 0 || constraint > 2) {
        qvDebug(QStringLiteral("CqvFilterOptions::setSACSizeConstraint(): has been called with a invalid "
                               "parameter %1. mSACResDPI will be set to %2")
                    .arg(constraint)
                    .arg(0));
        constraint = 0;
    }
    mValues.SACSizeConstraint = constraint;
    // Without a constraint a stale value would still show in the options dialog.
    if (constraint == 0) mValues.SACSizeConstraintValue = 0.0;
}

void CqvFilterOptions::setSACSizeConstraintValue(double value)
{
    // NaN fails this comparison and ends as 0.0. Unlike in setSACResValue, a bad value replaces
    // the stored one instead of leaving it.
    if (value >= 0.0) {
        mValues.SACSizeConstraintValue = value;
        return;
    }
    qvDebug(QStringLiteral("CqvFilterOptions::setSACSizeConstraintValue(): has been called with a invalid "
                           "parameter %1. mSACResDPI will be set to %2")
                .arg(generalNumber(value), generalNumber(0.0)));
    mValues.SACSizeConstraintValue = 0.0;
}

void CqvFilterOptions::setSACOutputSizeUnitDimension(int unit)
{
    // Checked while still an int, so that the cast below only sees values between the two
    // enumerators. This relies on inch being the lowest and pixel the highest of them.
    if (unit < EqvUnitDimension_Inch || unit > EqvUnitDimension_Pixel) {
        qvDebug("CqvFilterOptions::setSACOutputSizeUnitDimension has been called with a non-valid parameter. "
                "UnitDimension will be reset.");
        unit = EqvUnitDimension_Inch;
    }
    if (unit != mValues.SACOutputSizeUnitDimension)
        mValues.SACOutputSizeUnitDimension = EqvUnitDimension(unit);
}

void CqvFilterOptions::setSACOutputSizeUnitFromLanguage(int language)
{
    // Language 1 is English, the one language whose users measure in inches.
    mValues.SACOutputSizeUnitDimension = language == 1 ? EqvUnitDimension_Inch : EqvUnitDimension_Cm;
}

void CqvFilterOptions::setSACPosNegMode(int mode)
{
    // The general PosNegMode also accepts 0; the task does not, so 0 becomes 1 here.
    mValues.SACPosNegMode = EqvActionPosNeg(resetToOne(mode, 1, 3, "setSACPosNegMode"));
}

void CqvFilterOptions::setSACActionCMode(int mode)
{
    mValues.SACActionCMode = EqvActionCMode(resetToOne(mode, 1, 9, "setSACActionCMode"));
}

void CqvFilterOptions::setSACHighresPrescanFactor(int factor)
{
    // The upper bound is the maximum in force at this moment, so it has to be set before the
    // factor. With a maximum of 8, a factor of 8 stays and 9 becomes 1. A later change of the
    // maximum does not touch the stored factor.
    mValues.SACHighresPrescanFactor
        = resetToOne(factor, 1, mValues.MaximumHiResPrescanFactor, "setSACHighresPrescanFactor");
}

void CqvFilterOptions::setSACJPEGQuality(int quality)
{
    // Zero is a valid quality here, while the JPEG 2000 quality starts at 5.
    if (quality < 0 || quality > 100) {
        qvDebug(
            "CqvFilterOptions::setJPEGQuality() was called with a non-valid parameter. Class member has been "
            "reset to 80");
        quality = 80;
    }
    mValues.SACJPEGQuality = quality;
}

void CqvFilterOptions::setSACJPEGFormatWithChecks(int format)
{
    mValues.SACJPEGFormat = validatedJpegValue(EqvJpegRule_Format, format);
}

void CqvFilterOptions::setSACJPEG2000LossyOptionWithChecks(int option)
{
    mValues.SACJPEG2000LossyOption = validatedJpegValue(EqvJpegRule_J2kLossyOption, option);
}

void CqvFilterOptions::setSACJPEG2000LossyQualityWithChecks(int quality)
{
    mValues.SACJPEG2000LossyQuality = validatedJpegValue(EqvJpegRule_J2kLossyQuality, quality);
}

void CqvFilterOptions::setSACJPEG2000LossyRatioWithChecks(int ratio)
{
    mValues.SACJPEG2000LossyRatio = validatedJpegValue(EqvJpegRule_J2kLossyRatio, ratio);
}

void CqvFilterOptions::setSACJPEG2000LossySizeWithChecks(int size)
{
    mValues.SACJPEG2000LossySize = validatedJpegValue(EqvJpegRule_J2kLossySize, size);
}

// The choice of no settings is stored as an empty string, so the saved value does not depend on
// the language. The comparison does: it matches only the text as translated at the time of the
// call.
void CqvFilterOptions::setSACFrameSetting(const QString& frameSetting)
{
    // The options dialog offers "No frame settings" as the first entry of its list.
    if (frameSetting == tr("No frame settings"))
        mValues.SACFrameSetting.clear();
    else
        mValues.SACFrameSetting = frameSetting;
}

void CqvFilterOptions::setSACDataBaseDeleteDuration(int days)
{
    // Negative durations are stored as 0 without a log entry: -5 gives 0, 30 stays 30.
    mValues.SACDataBaseDeleteDuration = std::max(days, 0);
}

// The steps are independent: a refused name, path or resolution keeps its earlier value while the
// rest of the task is still stored. Image format, scale and deepstack are taken unchecked.
void CqvFilterOptions::setSACTask(const QString& name, const QString& path, int imageFormat, int posNegMode,
    int cMode, double resolution, double scale, bool deepstack)
{
    setSACName(name);
    setSACPath(path);
    mValues.SACImageFormat = imageFormat;
    setSACPosNegMode(posNegMode);
    setSACActionCMode(cMode);
    setSACResValue(resolution);
    mValues.SACScale = scale;
    mValues.SACDeepstack = deepstack;
    // Goes through the setter because the maximum may have changed since the general factor was
    // stored.
    setSACHighresPrescanFactor(mValues.HiResPrescanFactor);
    // The task takes the general save options as they are; they were checked when set.
    mValues.SACJPEG2000IsLossless = mValues.JPEG2000IsLossless;
    // These lines read the fields and not the general getters. While the single-archive mode is
    // active those getters answer the SAC copies, and the task would be copied onto itself.
    mValues.SACJPEG2000LossyOption = mValues.JPEG2000LossyOption;
    mValues.SACJPEG2000LossyQuality = mValues.JPEG2000LossyQuality;
    mValues.SACJPEG2000LossyRatio = mValues.JPEG2000LossyRatio;
    mValues.SACJPEG2000LossySize = mValues.JPEG2000LossySize;
    mValues.SACJPEGQuality = mValues.JPEGQuality;
    mValues.SACJPEGFormat = mValues.JPEGFormat;
}

void CqvFilterOptions::setSACImageFormat(int format)
{
    mValues.SACImageFormat = format;
}

void CqvFilterOptions::setSACUnitResolution(int unit)
{
    mValues.SACUnitResolution = unit;
}

void CqvFilterOptions::setSACScale(double scale)
{
    mValues.SACScale = scale;
}

void CqvFilterOptions::setSACJPEG2000IsLossless(bool lossless)
{
    mValues.SACJPEG2000IsLossless = lossless;
}

void CqvFilterOptions::setSACDeepstack(bool deepstack)
{
    mValues.SACDeepstack = deepstack;
}

void CqvFilterOptions::setSACFFMode(int mode)
{
    mValues.SACFFMode = mode;
}

// ---- password -----------------------------------------------------------------------------

void CqvFilterOptions::setSACPassword(const QString& password)
{
    // Hashed once and stored twice. Each hash has its own salt, so hashing separately would give
    // two different texts, and the comparison of both fields in verifySACPassword would fail.
    const QString stored = NqvSingleArchivePassword::hashSACPassword(password);
    mValues.SACPassWord = stored;
    mValues.SACPassWordConfirmed = stored;
}

// Not a pure query: a match against an outdated stored text also renews that text.
bool CqvFilterOptions::verifySACPassword(const QString& password)
{
    using namespace NqvSingleArchivePassword;
    const EqvPasswordCheck check = verify(password, mValues.SACPassWord);
    if (check == EqvPasswordCheck_Mismatch) return false;
    if (check == EqvPasswordCheck_MatchOutdated) {
        // The confirmed copy follows only when it confirmed the replaced value.
        const bool confirmed = mValues.SACPassWordConfirmed == mValues.SACPassWord;
        // The plain password is at hand only during this call, so the stored text is renewed now.
        // The comparison above must come first, because this line changes one of its sides.
        mValues.SACPassWord = hashSACPassword(password);
        if (confirmed) mValues.SACPassWordConfirmed = mValues.SACPassWord;
    }
    return true;
}

// Checks the confirmation first, then the old password, and stores last, so a failed check leaves
// the password as it was. Error texts are appended to errorText, which keeps what the caller
// already collected.
bool CqvFilterOptions::changeSACPassword(
    const QString& newPassword, const QString& confirmation, const QString& oldPassword, QString& errorText)
{
    // Qt looks up a translation by this text together with the message, so a change here loses the
    // existing translations.
    const char* context = "Error description before starting SingleArchiveMode";
    if (newPassword != confirmation) {
        errorText += tr("Passwords do not match!", context);
        return false;
    }
    // Without a stored password the old one is not looked at, which lets a first password be set.
    if (!mValues.SACPassWord.isEmpty() && !verifySACPassword(oldPassword)) {
        errorText += tr("Old password is not correct!", context);
        return false;
    }
    // An empty new password keeps the stored one. The same password again gets a fresh salt:
    // its stored text changes, the password it stands for does not.
    if (!newPassword.isEmpty()) setSACPassword(newPassword);
    return true;
}
