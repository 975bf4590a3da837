#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>
#include <utility>

// Control IDs name one use of a filter in a pipeline: its process item, its entry in a
// control's filter registry, its output bitmaps, its presets and its tool dialogs. IDs that
// end in an underscore are indexed bases; an instance's ID is the base followed by the
// decimal instance number ("qvQLR_" and 1 give "qvQLR_1").
namespace NqvControlId {
constexpr const char qvTORM[] = "qvTORM";
constexpr const char qvAlignmentIQLR[] = "qvAlignmentIQLR";
constexpr const char qvAlignmentDeepstack[] = "qvAlignmentDeepstack";
constexpr const char qvCMSInToWork[] = "qvCMSInToWork";
constexpr const char qvCMSProofToWork[] = "qvCMSProofToWork";
constexpr const char qvCMSWorkToMoni[] = "qvCMSWorkToMoni";
constexpr const char qvCMSWorkToOut[] = "qvCMSWorkToOut";
constexpr const char qvCMSWorkToProof[] = "qvCMSWorkToProof";
constexpr const char qvCloneTool[] = "qvCloneTool";
constexpr const char qvDescreening[] = "qvDescreening";
constexpr const char qvPLIX[] = "qvPLIX";
constexpr const char qvGamma[] = "qvGamma";
constexpr const char qvGradMZWR[] = "qvGradMZWR";
constexpr const char qvGradation[] = "qvGradation";
constexpr const char qvIQLRFilter1_[] = "qvIQLRFilter1_";
constexpr const char qvIQLRFilter2_[] = "qvIQLRFilter2_";
constexpr const char qvIQLRFilter3_[] = "qvIQLRFilter3_";
constexpr const char qvIQLRFilter4_[] = "qvIQLRFilter4_";
constexpr const char qvMarkErrorsIQLR_[] = "qvMarkErrorsIQLR_";
constexpr const char qvMarkErrorsQLR_[] = "qvMarkErrorsQLR_";
constexpr const char qvTonaquist[] = "qvTonaquist";
constexpr const char qvRotation[] = "qvRotation";
constexpr const char qvMzwr[] = "qvMzwr";
constexpr const char qvScc_[] = "qvScc_";
constexpr const char qvQLR_[] = "qvQLR_";
constexpr const char qvSaturation[] = "qvSaturation";
constexpr const char qvScaling[] = "qvScaling";
constexpr const char qvUSM[] = "qvUSM";
// These name tools and dialogs, not filters.
constexpr const char qvDensitometer[] = "qvDensitometer";
constexpr const char qvGradManPip[] = "qvGradManPip";
constexpr const char qvNavigator[] = "qvNavigator";
constexpr const char qvPictureSettings[] = "qvPictureSettings";
constexpr const char qvScanDimensions[] = "qvScanDimensions";
constexpr const char qvScannerStatus[] = "qvScannerStatus";

// The filter type id (EqvFilterTypeId) of a control ID; 0 and an error line for an ID that
// names no filter.
quint32 getFilterClass(const QString& controlId);

// The indexed base that the ID starts with (tested in a fixed order, case-sensitive), or the
// ID itself.
QString getControlIdBase(const QString& controlId);
// The decimal number after the indexed base; 0 when the rest is empty or no number, and for
// IDs without an indexed base.
int getControlIdIndex(const QString& controlId);
// getControlIdBase(controlId) followed by the index in decimal. For a non-indexed ID the index
// is appended to the whole ID.
QString makeControlId(const QString& controlId, int index);

// The settings key under which a dust-removal filter keeps the ID of its mask.
QString getMaskIdParameterKey(const QString& controlId);

// Titles of the tool dialogs by (control ID, dialog number); "Unknown dialog" when there is
// none.
QString getDialogName(const QString& controlId, int dialogNumber);
// The (control ID, dialog number) of a title; an empty ID and 0 when no dialog has it.
std::pair<QString, int> getDialogIdByName(const QString& title);
// The titles of the filter dialogs that take part in dialog presets, in their fixed order.
const QStringList& getFilterDialogTitles();
} // namespace NqvControlId
