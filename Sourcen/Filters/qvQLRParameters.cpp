/*
 * Loads, saves, repairs and compares the settings of the dust and scratch removal. A load ends in
 * validate(), while a save writes the fields as they stand. Validation reaches beyond the record:
 * it takes the default defect type from the global filter options and looks up both mask IDs in
 * the global mask list, where it may also change a mask.
 */
#include "Filters/qvQLRParameters.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"

namespace {
// The mask availability of masks made for the dust and scratch removal.
constexpr int kQlrMaskAvailability = 1;
} // namespace

// The film mode is read at construction; a later change of the option does not alter an existing
// record.
SqvQLRParameters::SqvQLRParameters() : defectType(defaultDefectType()) { }

int SqvQLRParameters::defaultDefectType()
{
    return CqvSingleton<CqvFilterOptions>::instance().isNegativeMode() ? EqvQlrDefectType_Bright
                                                                       : EqvQlrDefectType_Dark;
}

void SqvQLRParameters::loadFromParameterSet(const CqvParameterSet& set)
{
    set.getValue("Descratch_UseQLR", useQLR);
    set.getValue("Descratch_IsFullScreen", isFullScreen);
    set.getValue("Descratch_CorrectionMethod", correctionMethod);
    set.getValue("Descratch_MaskID", maskId);
    set.getValue("QLR_UseMaskID", useMaskId);
    set.getValue("Descratch_MarkerMaskID", markerMaskId);
    set.getValue("QLR_DefectTypeQLR", defectType);
    set.getValue("QLR_Detection", detection);
    set.getValue("QLR_DefectSize", defectSize);
    set.getValue("QLR_Extension", extension);
    // The key's spelling belongs to the stored format, so load and save must agree on it letter by
    // letter.
    set.getValue("QLR_AdapativeDefectDetection", adaptiveDefectDetection);
    set.getValue("QLR_MarkerRadius", markerRadius);
    set.getValue("QLR_MarkerIntensity", markerIntensity);
    set.getValue("QLR_RubberRadius", rubberRadius);
    // Read through a copy, so that a negative stored value leaves the field as it was. No upper
    // bound is applied.
    if (set.contains("QLR_DefectManipulation")) {
        int manipulation = defectManipulation;
        set.getValue("QLR_DefectManipulation", manipulation);
        if (manipulation >= 0) defectManipulation = manipulation;
    }
    validate();
}

void SqvQLRParameters::saveToParameterSet(CqvParameterSet& set) const
{
    set.setValue("Descratch_UseQLR", useQLR);
    set.setValue("Descratch_IsFullScreen", isFullScreen);
    set.setValue("Descratch_CorrectionMethod", correctionMethod);
    set.setValue("Descratch_MaskID", maskId);
    set.setValue("QLR_UseMaskID", useMaskId);
    set.setValue("Descratch_MarkerMaskID", markerMaskId);
    set.setValue("QLR_DefectTypeQLR", defectType);
    set.setValue("QLR_Detection", detection);
    set.setValue("QLR_DefectSize", defectSize);
    set.setValue("QLR_Extension", extension);
    set.setValue("QLR_AdapativeDefectDetection", adaptiveDefectDetection);
    set.setValue("QLR_MarkerRadius", markerRadius);
    set.setValue("QLR_MarkerIntensity", markerIntensity);
    set.setValue("QLR_RubberRadius", rubberRadius);
    set.setValue("QLR_DefectManipulation", defectManipulation);
}

void SqvQLRParameters::validate()
{
    // Compared unsigned, so negative values are out of range too.
    if (unsigned(defectType) > 2u) defectType = defaultDefectType();
    // Taking 1 off maps 1 to 50 onto 0 to 49: 50 passes as 49, while 0 becomes -1, which is huge
    // as unsigned, and is replaced by 3.
    if (unsigned(defectSize - 1) > 49u) defectSize = 3;
    // Falls back to 0, not to the field's initial 1, and without a log entry.
    if (unsigned(detection) > 20u) detection = 0;
    if (unsigned(extension) > 4u) {
        qvDebug(QString("Warning: CqvFilterQLR has clipped the value extension from %1 to the interval of [0, 4].")
                    .arg(extension));
        // Values that are too large go to 0 as well: 7 becomes 0, not 4.
        extension = 0;
    }
    if (unsigned(correctionMethod) > 2u) {
        qvDebug("Warning: CqvFilterQLR has reset correction method to mark mode.");
        correctionMethod = 0;
    }
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    if (!maskId.toQString().isEmpty()) {
        const std::shared_ptr<CqvMaskBase> mask = masks.getMask(maskId.toQString());
        // An ID for which the list returns no mask is kept as it is, unlike the marker ID below,
        // which is cleared.
        if (mask && mask->getMaskAvailability() != kQlrMaskAvailability) {
            mask->setMaskAvailability(kQlrMaskAvailability);
            qvDebug(QString("Warning: CqvFilterQLR has reset the mask-availability for mask %1, which has possibly "
                            "been loaded from deprecated prefs.")
                        .arg(maskId.toQString()));
        }
    }
    const QString marker = markerMaskId.toQString();
    // The marker ID stays as long as some mask ID in the list contains it, with case respected.
    if (!marker.isEmpty() && masks.maskIDs().filter(marker, Qt::CaseSensitive).isEmpty()) {
        qvDebug(QString("Warning: CqvFilterQLR has reset its marker mask-ID.") + marker);
        markerMaskId = CqvQString();
    }
}

bool SqvQLRParameters::isEqual(const SqvQLRParameters& o) const
{
    // Compares all the fields of the record, the two mask IDs by their text. A new field has to be
    // added here as well as to the load and the save.
    return defectType == o.defectType && detection == o.detection && defectSize == o.defectSize
        && extension == o.extension && adaptiveDefectDetection == o.adaptiveDefectDetection && useQLR == o.useQLR
        && isFullScreen == o.isFullScreen && correctionMethod == o.correctionMethod
        && maskId.toQString() == o.maskId.toQString() && useMaskId == o.useMaskId
        && markerMaskId.toQString() == o.markerMaskId.toQString() && markerRadius == o.markerRadius
        && markerIntensity == o.markerIntensity && rubberRadius == o.rubberRadius
        && defectManipulation == o.defectManipulation;
}
