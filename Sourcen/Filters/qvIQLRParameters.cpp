/*
 * Moves the settings and measured results of the infrared defect removal between plain structs and
 * a parameter set, and decides when two sets count as equal. Loading the settings ends in
 * validate, which replaces out-of-range numbers by defaults and may also change a mask held in the
 * shared mask list. Regression values are loaded as they are, without a range check. Load and save
 * have to use the same key strings, or a value is not found again.
 */
#include "Filters/qvIQLRParameters.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"

namespace {
// The mask-availability of masks made for the infrared defect removal.
constexpr int kIqlrMaskAvailability = 2;

// Resets an out-of-range value; NaN never reaches an int, so the bounds say all.
bool outside(int value, int low, int high)
{
    // Both bounds belong to the range: for detection 1 and 20 pass, 0 and 21 do not.
    return value < low || value > high;
}
} // namespace

void SqvIQLRParameters::loadFromParameterSet(const CqvParameterSet& set)
{
    set.getValue("iQLR_UseIQLR", useIQLR);
    set.getValue("iQLR_AutoIQLR", autoIQLR);
    set.getValue("iQLR_MarkErrors", markErrors);
    set.getValue("iQLR_IsFullScreen", isFullScreen);
    set.getValue("iQLR_Detection", detection);
    set.getValue("iQLR_DefectSize", defectSize);
    set.getValue("iQLR_Extension", extension);
    set.getValue("iQLR_ManualRowOffset", manualRowOffset);
    set.getValue("iQLR_ManualColOffset", manualColOffset);
    set.getValue("iQLR_UseManualOffset", useManualOffset);
    set.getValue("iQLR_MaskID", maskId);
    // This key starts with a capital I, unlike its neighbours; saving spells it the same way, and
    // the two must stay alike.
    set.getValue("IQLR_UseMaskID", useMaskId);
    set.getValue("iQLR_RubberRadius", rubberRadius);
    set.getValue("iQLR_MarkerMaskID", markerMaskId);
    // Runs last, because the numbers and the mask id it checks must have been read by then.
    validate();
}

// Writes the fields as they stand, without calling validate; the ranges are enforced on the next
// load.
void SqvIQLRParameters::saveToParameterSet(CqvParameterSet& set) const
{
    set.setValue("iQLR_UseIQLR", useIQLR);
    set.setValue("iQLR_AutoIQLR", autoIQLR);
    set.setValue("iQLR_MarkErrors", markErrors);
    set.setValue("iQLR_IsFullScreen", isFullScreen);
    set.setValue("iQLR_Detection", detection);
    set.setValue("iQLR_DefectSize", defectSize);
    set.setValue("iQLR_Extension", extension);
    set.setValue("iQLR_ManualRowOffset", manualRowOffset);
    set.setValue("iQLR_ManualColOffset", manualColOffset);
    set.setValue("iQLR_UseManualOffset", useManualOffset);
    set.setValue("iQLR_MaskID", maskId);
    set.setValue("IQLR_UseMaskID", useMaskId);
    set.setValue("iQLR_RubberRadius", rubberRadius);
    set.setValue("iQLR_MarkerMaskID", markerMaskId);
}

// Bad values go back to the default rather than to the nearest bound: a detection of 25 becomes
// 12, not 20.
void SqvIQLRParameters::validate()
{
    if (outside(detection, 1, 20)) {
        // Logged before the assignment, so the line shows the rejected value.
        qvDebug("Warning: CqvFilterIQLR has reset the detection value of %d to default.", detection);
        detection = 12;
    }
    if (outside(defectSize, 1, 10)) {
        qvDebug("Warning: CqvFilterIQLR has reset the defect size of %d to default.", defectSize);
        defectSize = 5;
    }
    if (outside(extension, 0, 4)) {
        qvDebug("Warning: CqvFilterIQLR has reset the extension value of %d to default.", extension);
        extension = 0;
    }
    if (!maskId.isEmpty()) {
        const std::shared_ptr<CqvMaskBase> mask = CqvSingleton<CqvMaskList>::instance().getMask(maskId.toQString());
        // The mask is shared with the list, so this changes it for its other users too. When the
        // list gives no mask, the id is kept as it is.
        if (mask && mask->getMaskAvailability() != kIqlrMaskAvailability) {
            mask->setMaskAvailability(kIqlrMaskAvailability);
            qvDebug("Warning: CqvFilterIQLR has reset the mask-availability for mask %s, which has possibly been "
                    "loaded from deprecated prefs.",
                qPrintable(maskId.toQString()));
        }
    }
    // With a limit of 10, offsets from -10 to 10 stay and 11 becomes 0. The check applies even
    // when useManualOffset is off.
    const int limit = CqvSingleton<CqvFilterOptions>::instance().getMaximumIQlrOffset();
    if (outside(manualColOffset, -limit, limit)) {
        qvDebug("Warning: CqvFilterIQLR has reset the manual column offset from %d to 0", manualColOffset);
        manualColOffset = 0;
    }
    if (outside(manualRowOffset, -limit, limit)) {
        qvDebug("Warning: CqvFilterIQLR has reset the manual row offset from %d to 0", manualRowOffset);
        manualRowOffset = 0;
    }
}

// computeAutomatic takes part although it is not stored, so a pending request makes two otherwise
// equal sets differ.
bool SqvIQLRParameters::operator==(const SqvIQLRParameters& o) const
{
    return useIQLR == o.useIQLR && autoIQLR == o.autoIQLR && computeAutomatic == o.computeAutomatic
        && markErrors == o.markErrors && isFullScreen == o.isFullScreen && detection == o.detection
        && defectSize == o.defectSize && extension == o.extension && manualRowOffset == o.manualRowOffset
        && manualColOffset == o.manualColOffset && useManualOffset == o.useManualOffset
        && maskId.toQString() == o.maskId.toQString() && useMaskId == o.useMaskId
        && rubberRadius == o.rubberRadius && markerMaskId.toQString() == o.markerMaskId.toQString();
}

void SqvIQLRRegression::loadFromParameterSet(const CqvParameterSet& set)
{
    set.getValue("iQLR_PerformRegression", performRegression);
    set.getValue("iQLR_PerformSharpnessRating", performSharpnessRating);
    set.getValue("iQLR_PerformDecorrelation", performDecorrelation);
    set.getValue("iQLR_RegressionCoefficients", regressionCoefficients);
    set.getValue("iQLR_SharpnessRating", sharpnessRating);
}

void SqvIQLRRegression::saveToParameterSet(CqvParameterSet& set) const
{
    set.setValue("iQLR_PerformRegression", performRegression);
    set.setValue("iQLR_PerformSharpnessRating", performSharpnessRating);
    set.setValue("iQLR_PerformDecorrelation", performDecorrelation);
    set.setValue("iQLR_RegressionCoefficients", regressionCoefficients);
    set.setValue("iQLR_SharpnessRating", sharpnessRating);
}

bool SqvIQLRRegression::operator==(const SqvIQLRRegression& o) const
{
    // Bit-equal doubles: a stored NaN compares equal to itself, so it does not force a new run
    // every time the same set comes back.
    auto same = [](double a, double b) { return a == b || (a != a && b != b); };
    // The sizes are compared before the loop, which may then index both vectors with the same i.
    if (performRegression != o.performRegression || performSharpnessRating != o.performSharpnessRating
        || performDecorrelation != o.performDecorrelation || !same(sharpnessRating, o.sharpnessRating)
        || regressionCoefficients.size() != o.regressionCoefficients.size())
        return false;
    for (size_t i = 0; i < regressionCoefficients.size(); ++i)
        if (!same(regressionCoefficients[i], o.regressionCoefficients[i])) return false;
    return true;
}
