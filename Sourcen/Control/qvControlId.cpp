/*
 * Maps control IDs to filter types, instance numbers, settings keys and dialog titles by means of
 * fixed tables. Splitting an ID and building one both go through findIndexedBase(), while
 * getFilterClass() and getMaskIdParameterKey() compare prefixes on their own. A new indexed base
 * therefore needs an entry in indexedBases as well as a rule in getFilterClass(). The tables stay
 * unchanged once built, and an ID or title that is not found yields a fallback value.
 */
#include "Control/qvControlId.h"

#include "Base/qvLogFile.h"
#include "Control/qvFilterTypeId.h"

#include <map>

namespace {
// The order matters: "qvMarkErrorsIQLR_" must not be taken for a shorter base, and callers
// rely on the first match.
const char* const indexedBases[] = {NqvControlId::qvIQLRFilter1_, NqvControlId::qvIQLRFilter2_,
    NqvControlId::qvIQLRFilter3_, NqvControlId::qvIQLRFilter4_, NqvControlId::qvQLR_, NqvControlId::qvScc_,
    NqvControlId::qvMarkErrorsIQLR_, NqvControlId::qvMarkErrorsQLR_};

// Returns the entry of indexedBases itself, so the pointer stays valid for the whole run and its
// length tells where the number starts. "qvQLR_12" gives "qvQLR_"; "qvUSM" gives null.
const char* findIndexedBase(const QString& controlId)
{
    for (const char* base : indexedBases) {
        if (controlId.startsWith(QLatin1String(base), Qt::CaseSensitive)) return base;
    }
    return nullptr;
}

using DialogKey = std::pair<QString, int>;

// Indexed filters are entered under instance 1 only, so "qvQLR_1" has a title here and "qvQLR_2"
// has none.
const std::map<DialogKey, QString>& dialogTitles()
{
    // Built on the first call, because the keys are themselves computed by makeControlId().
    static const std::map<DialogKey, QString> titles = {
        {{NqvControlId::qvGradation, 0}, QStringLiteral("Gradation")},
        {{NqvControlId::qvGradation, 1}, QStringLiteral("Histogram")},
        {{NqvControlId::qvGradation, 2}, QStringLiteral("Global Color Correction")},
        {{NqvControlId::qvGradation, 3}, QStringLiteral("Neutral Pipette")},
        {{NqvControlId::qvMzwr, 0}, QStringLiteral("Mezwara")},
        {{NqvControlId::makeControlId(NqvControlId::qvScc_, 1), 0},
            QStringLiteral("Selective Color Correction")},
        {{NqvControlId::qvTORM, 0}, QStringLiteral("Tormalux")},
        {{NqvControlId::qvUSM, 0}, QStringLiteral("Unsharp Masking")},
        {{NqvControlId::qvDescreening, 0}, QStringLiteral("Descreening")},
        {{NqvControlId::qvTonaquist, 0}, QStringLiteral("Tonaquist")},
        {{NqvControlId::qvPictureSettings, 0}, QStringLiteral("Picture settings")},
        {{NqvControlId::makeControlId(NqvControlId::qvQLR_, 1), 0},
            QStringLiteral("QLRx - Dust and Scratch Removal")},
        {{NqvControlId::makeControlId(NqvControlId::qvIQLRFilter1_, 1), 0},
            QStringLiteral("iQLR - Dust and Scratch Removal")},
        {{NqvControlId::qvPLIX, 0}, QStringLiteral("Plixara")},
        {{NqvControlId::qvSaturation, 0}, QStringLiteral("Saturation")},
        {{NqvControlId::qvCloneTool, 0}, QStringLiteral("Clone-Tool")},
    };
    return titles;
}
} // namespace

quint32 NqvControlId::getFilterClass(const QString& controlId)
{
    struct Rule
    {
        const char* id;
        // True accepts whatever follows the id, so "qvQLR_" and "qvQLR_3" both match; false
        // demands the whole ID, so "qvGamma2" matches no rule.
        bool prefix;
        EqvFilterTypeId typeId;
    };
    // Tested in this order; the first rule that matches decides.
    static const Rule rules[] = {
        {qvScaling, false, EqvFilterTypeId_Scale},
        {qvGamma, false, EqvFilterTypeId_Gamma},
        {qvCMSInToWork, false, EqvFilterTypeId_CMS},
        {qvCMSWorkToMoni, false, EqvFilterTypeId_CMS},
        {qvCMSWorkToOut, false, EqvFilterTypeId_CMS},
        {qvCMSWorkToProof, false, EqvFilterTypeId_CMS},
        {qvCMSProofToWork, false, EqvFilterTypeId_CMS},
        {qvIQLRFilter1_, true, EqvFilterTypeId_IQLR1},
        {qvIQLRFilter2_, true, EqvFilterTypeId_IQLR2},
        {qvIQLRFilter3_, true, EqvFilterTypeId_IQLR3},
        {qvIQLRFilter4_, true, EqvFilterTypeId_IQLR4},
        {qvQLR_, true, EqvFilterTypeId_QLR},
        {qvGradation, false, EqvFilterTypeId_Gradation},
        {qvGradMZWR, false, EqvFilterTypeId_Gradation},
        {qvSaturation, false, EqvFilterTypeId_Saturation},
        {qvDescreening, false, EqvFilterTypeId_Descreening},
        {qvUSM, false, EqvFilterTypeId_USM},
        {qvTORM, false, EqvFilterTypeId_TORM},
        {qvRotation, false, EqvFilterTypeId_Rotation},
        {qvScc_, true, EqvFilterTypeId_SCC},
        {qvMzwr, false, EqvFilterTypeId_MZWR},
        {qvTonaquist, false, EqvFilterTypeId_Tonaquist},
        {qvMarkErrorsIQLR_, true, EqvFilterTypeId_MarkErrors},
        {qvMarkErrorsQLR_, true, EqvFilterTypeId_MarkErrors},
        {qvAlignmentIQLR, false, EqvFilterTypeId_Alignment},
        {qvAlignmentDeepstack, false, EqvFilterTypeId_Alignment},
        {qvPLIX, false, EqvFilterTypeId_PLIX},
        {qvCloneTool, false, EqvFilterTypeId_CloneTool},
    };
    for (const Rule& rule : rules) {
        const QLatin1String id(rule.id);
        if (rule.prefix ? controlId.startsWith(id, Qt::CaseSensitive) : controlId == id) return rule.typeId;
    }
    // IDs of tools and dialogs, such as qvNavigator, end up here too.
    qvDebug("getFilterClass : Error: Filter name is unknown!");
    return EqvFilterTypeId_None;
}

QString NqvControlId::getControlIdBase(const QString& controlId)
{
    const char* base = findIndexedBase(controlId);
    return base ? QString::fromLatin1(base) : controlId;
}

int NqvControlId::getControlIdIndex(const QString& controlId)
{
    const char* base = findIndexedBase(controlId);
    if (!base) return 0;
    bool ok = false;
    // For "qvQLR_12" the six characters of the base are cut off and "12" is read. With "qvQLR_1a"
    // the conversion fails as a whole, it does not stop at the 1. A result of 0 does not tell
    // "qvQLR_0" from an ID without a number.
    const int index = controlId.mid(int(qstrlen(base))).toInt(&ok, 10);
    return ok ? index : 0;
}

QString NqvControlId::makeControlId(const QString& controlId, int index)
{
    // Going through the base replaces a number that is already there: "qvQLR_3" with index 2
    // becomes "qvQLR_2", not "qvQLR_32". "qvUSM" with 1 becomes "qvUSM1", from which
    // getControlIdIndex() does not get the 1 back.
    return getControlIdBase(controlId) + QString::number(index);
}

QString NqvControlId::getMaskIdParameterKey(const QString& controlId)
{
    if (controlId.startsWith(QLatin1String(qvQLR_), Qt::CaseSensitive))
        return QStringLiteral("Descratch_MaskID");
    if (controlId.startsWith(QLatin1String(qvIQLRFilter1_), Qt::CaseSensitive))
        return QStringLiteral("iQLR_MaskID");
    // The fallback is not an empty string, so a caller cannot detect it with isEmpty().
    return QStringLiteral("parameter unknown");
}

QString NqvControlId::getDialogName(const QString& controlId, int dialogNumber)
{
    const auto& titles = dialogTitles();
    const auto it = titles.find(DialogKey(controlId, dialogNumber));
    return it == titles.end() ? QStringLiteral("Unknown dialog") : it->second;
}

std::pair<QString, int> NqvControlId::getDialogIdByName(const QString& title)
{
    // The map is sorted by ID and number, not by title, hence the linear search. The titles are
    // all different now; if two entries shared one, the entry with the smaller key would be found.
    // The comparison is exact, including case.
    for (const auto& entry : dialogTitles()) {
        if (entry.second == title) return entry.first;
    }
    return {QString(), 0};
}

const QStringList& NqvControlId::getFilterDialogTitles()
{
    // Each string has to equal its title in dialogTitles() to the letter, or getDialogIdByName()
    // no longer finds the dialog.
    static const QStringList titles = {QStringLiteral("Gradation"), QStringLiteral("Histogram"),
        QStringLiteral("Global Color Correction"), QStringLiteral("Neutral Pipette"),
        QStringLiteral("Mezwara"), QStringLiteral("Selective Color Correction"),
        QStringLiteral("Unsharp Masking"), QStringLiteral("Descreening"), QStringLiteral("Tormalux"),
        QStringLiteral("QLRx - Dust and Scratch Removal"), QStringLiteral("iQLR - Dust and Scratch Removal"),
        QStringLiteral("Plixara")};
    return titles;
}
