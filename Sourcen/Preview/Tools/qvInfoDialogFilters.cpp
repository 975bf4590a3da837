/*
 * Builds the filter part of the report by walking the frame's process list, giving each filter
 * that is not left out a title and turning its stored settings into table rows.
 * displayFilterSettings drives this and calls formatFilterSetting once per key, which hides,
 * relabels or rescales the value through the static tables. Values that need a layout of their
 * own, such as base points, colour matrices and luminance values, are appended straight to the
 * text edit and yield no row. The title must therefore be appended before any key is formatted,
 * and the collected rows after the last one. Drawing base points also passes the frame's gradation
 * on to the curve view.
 */
#include "Preview/Tools/qvInfoDialog.h"

#include "Control/qvControl.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvGradationCurve.h"
#include "Preview/Tools/qvInfoDialogForm.h"
#include "Preview/Tools/qvInfoDialogHtml.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

using namespace NqvInfoDialogHtml;

namespace {
// The full control id, for queries to the frame; the name comparisons below use ids without their
// first two characters.
const QString kGradationId = QStringLiteral("qvGradation");
// Suffixes of the per-channel parameter keys, as in "BasePtsXRed". The index order red, green,
// blue is also the column order of the label tables.
const char* const kChannelKeys[3] = {"Red", "Green", "Blue"};

// Names that get no section in the report. The name must come without the two-character prefix of
// the control id, and the comparison is case-sensitive.
bool isSkipped(const QString& name)
{
    static const std::set<QString> skipped = {QStringLiteral("MarkErrorsQLR_1"), QStringLiteral("MarkErrorsQLR_2"),
        QStringLiteral("MarkErrorsQLR_3"), QStringLiteral("MarkErrorsQLR_4"), QStringLiteral("MarkErrorsIQLR_1"),
        QStringLiteral("MarkErrorsIQLR_2"), QStringLiteral("MarkErrorsIQLR_3"), QStringLiteral("MarkErrorsIQLR_4"),
        QStringLiteral("Saturation"), QStringLiteral("Gamma"), QStringLiteral("CMSInToWork"),
        QStringLiteral("CMSWorkToMoni"), QStringLiteral("AlignmentIQLR"), QStringLiteral("GradMZWR")};
    return skipped.count(name) || name.startsWith(QLatin1String("IQLRFilter3_"))
        || name.startsWith(QLatin1String("IQLRFilter4_"));
}

// "Base_1" to "Base_4": the layer number, else 0.
int layerOf(const QString& name, const char* base)
{
    // The whole name must be the base, an underscore and one digit. "Scc_3" gives 3, while "Scc_7"
    // is out of range and "Scc_12" is one character too long, so both give 0.
    const QString prefix = QLatin1String(base) + QLatin1Char('_');
    if (!name.startsWith(prefix) || name.size() != prefix.size() + 1) return 0;
    const int layer = name.at(prefix.size()).unicode() - '0';
    return layer >= 1 && layer <= 4 ? layer : 0;
}

bool startsWithAny(const QString& key, std::initializer_list<const char*> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(), [&](const char* p) { return key.startsWith(QLatin1String(p)); });
}

bool isOneOf(const QString& key, std::initializer_list<const char*> keys)
{
    return std::any_of(keys.begin(), keys.end(), [&](const char* k) { return key == QLatin1String(k); });
}

// The worded presets of the selective colour correction by colour (red, green, blue, cyan,
// magenta, yellow) and value 0 to 12: the word and its suffix.
struct SqvPresetText
{
    // Looked up with tr() when the row is built. A word wrapped once in QT_TRANSLATE_NOOP is
    // enough for the same context, so repeats stand bare.
    const char* word;
    // Appended after translation, so it stays the same in every language and brings its own
    // leading blank.
    const char* suffix;
};
// The first index follows kPresetKeys and the second is the stored preset number, so entries must
// not be reordered. For example, [1][8] is "duller" with " +", shown for SCC_PresetGreen with
// value 8.
const SqvPresetText kPresets[6][13] = {
    {{QT_TRANSLATE_NOOP("CqvInfoDialog", "none"), ""}, {QT_TRANSLATE_NOOP("CqvInfoDialog", "brighter"), ""},
        {"brighter", " +"}, {QT_TRANSLATE_NOOP("CqvInfoDialog", "stronger"), ""}, {"stronger", " +"},
        {"stronger", " ++"}, {QT_TRANSLATE_NOOP("CqvInfoDialog", "weaker"), ""},
        {QT_TRANSLATE_NOOP("CqvInfoDialog", "duller"), ""}, {QT_TRANSLATE_NOOP("CqvInfoDialog", "warmer"), ""},
        {QT_TRANSLATE_NOOP("CqvInfoDialog", "colder"), ""}, {QT_TRANSLATE_NOOP("CqvInfoDialog", "less magenta"), " -"},
        {QT_TRANSLATE_NOOP("CqvInfoDialog", "more magenta"), " +"}, {"more magenta", " ++"}},
    {{"none", ""}, {"brighter", ""}, {"brighter", " +"}, {"stronger", ""}, {"stronger", " +"}, {"stronger", " ++"},
        {"weaker", ""}, {"duller", ""}, {"duller", " +"}, {"warmer", ""}, {"warmer", " +"}, {"colder", ""},
        {"colder", " +"}},
    {{"none", ""}, {"brighter", ""}, {"brighter", " +"}, {"stronger", ""}, {"stronger", " +"}, {"stronger", " ++"},
        {"weaker", ""}, {QT_TRANSLATE_NOOP("CqvInfoDialog", "more red"), ""}, {"more red", " +"},
        {QT_TRANSLATE_NOOP("CqvInfoDialog", "more cyan"), " +"}, {"more cyan", " ++"},
        {QT_TRANSLATE_NOOP("CqvInfoDialog", "more skyblue"), ""}, {"more skyblue", " +"}},
    {{"none", ""}, {"brighter", ""}, {"brighter", " +"}, {"stronger", ""}, {"stronger", " +"}, {"stronger", " ++"},
        {"weaker", ""}, {"weaker", " +"}, {QT_TRANSLATE_NOOP("CqvInfoDialog", "more green"), ""},
        {"more green", " +"}, {"more green", " ++"}, {QT_TRANSLATE_NOOP("CqvInfoDialog", "more blue"), " +"},
        {"more blue", " ++"}},
    {{"none", ""}, {"brighter", ""}, {"brighter", " +"}, {"stronger", ""}, {"stronger", " +"}, {"stronger", " ++"},
        {"weaker", ""}, {"weaker", " +"}, {"duller", ""}, {"duller", " +"}, {"warmer", ""}, {"warmer", " +"},
        {"warmer", " ++"}},
    {{"none", ""}, {"brighter", ""}, {"brighter", " +"}, {"stronger", ""}, {"stronger", " +"}, {"stronger", " ++"},
        {"weaker", ""}, {"weaker", " +"}, {"more red", ""}, {"more red", " +"},
        {QT_TRANSLATE_NOOP("CqvInfoDialog", "more orange"), ""}, {"more green", ""}, {"more green", " +"}}};

// The position of a key selects both its row in kPresets and its label in kPresetLabels; the three
// arrays must keep the same order.
const char* const kPresetKeys[6] = {
    "SCC_PresetRed", "SCC_PresetGreen", "SCC_PresetBlue", "SCC_PresetCyan", "SCC_PresetMagenta", "SCC_PresetYellow"};
const char* const kPresetLabels[6] = {QT_TRANSLATE_NOOP("CqvInfoDialog", "Red"),
    QT_TRANSLATE_NOOP("CqvInfoDialog", "Green"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Blue"),
    QT_TRANSLATE_NOOP("CqvInfoDialog", "Cyan"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Magenta"),
    QT_TRANSLATE_NOOP("CqvInfoDialog", "Yellow")};

// Relabelled keys of a filter: key, label, factor (0: the value text unchanged).
struct SqvRelabel
{
    const char* key;
    const char* label;
    // A negative factor is a marker and no multiplier: the Tonaquist branch catches it and
    // computes an 8-bit level instead.
    double factor;
};

// Returns the first entry with exactly this key, or null when the table has none. The pointer
// refers into the table, so it stays valid as long as the static table does.
const SqvRelabel* findRelabel(const SqvRelabel* table, size_t count, const QString& key)
{
    for (size_t i = 0; i < count; ++i)
        if (key == QLatin1String(table[i].key)) return &table[i];
    return nullptr;
}

const SqvRelabel kTorm[] = {{"MatrixSize", QT_TRANSLATE_NOOP("CqvInfoDialog", "Radius Level"), 1.0},
    {"Saturation", QT_TRANSLATE_NOOP("CqvInfoDialog", "Saturation"), 1.0},
    {"ShadowWidth", QT_TRANSLATE_NOOP("CqvInfoDialog", "Shadow Width"), 1.0},
    {"Strength", QT_TRANSLATE_NOOP("CqvInfoDialog", "Strength"), 1.0}};
// With a factor of 100 a stored 0.25 is shown as 25.
const SqvRelabel kPlix[] = {{"ShadowLimit", QT_TRANSLATE_NOOP("CqvInfoDialog", "Dark Limit"), 100.0},
    {"SharpFilterPower", QT_TRANSLATE_NOOP("CqvInfoDialog", "Power"), 100.0},
    {"Threshold", QT_TRANSLATE_NOOP("CqvInfoDialog", "Threshold"), 100.0}};
const SqvRelabel kUsm[] = {{"FilterSize", QT_TRANSLATE_NOOP("CqvInfoDialog", "Radius"), 1.0},
    {"OverSharpLimit", QT_TRANSLATE_NOOP("CqvInfoDialog", "Oversharp"), 100.0},
    {"ShadowLimit", "Dark Limit", 100.0}, {"SharpFilterPower", "Power", 100.0},
    {"SharpLimitBlack", QT_TRANSLATE_NOOP("CqvInfoDialog", "Sharp Dark"), 100.0},
    {"SharpLimitWhite", QT_TRANSLATE_NOOP("CqvInfoDialog", "Sharp Bright"), 100.0},
    {"Threshold", "Threshold", 100.0}};
const SqvRelabel kQlr[] = {{"Descratch_CorrectionMethod", QT_TRANSLATE_NOOP("CqvInfoDialog", "Correction Mode"), 1.0},
    {"QLR_DefectSize", QT_TRANSLATE_NOOP("CqvInfoDialog", "Defect Size"), 1.0},
    {"QLR_Detection", QT_TRANSLATE_NOOP("CqvInfoDialog", "Detection"), 1.0},
    {"QLR_Extension", QT_TRANSLATE_NOOP("CqvInfoDialog", "Extension"), 1.0}};
const SqvRelabel kDescreening[] = {{"DescreeningFrequency", QT_TRANSLATE_NOOP("CqvInfoDialog", "Raster (lpi)"), 1.0},
    {"DescreeningMulti", QT_TRANSLATE_NOOP("CqvInfoDialog", "Softness"), 1.0},
    {"DescreeningThreshold", QT_TRANSLATE_NOOP("CqvInfoDialog", "Retain Text"), 1.0},
    {"DescreeningSaturation", "Saturation", 1.0}};
const SqvRelabel kIqlr[] = {{"iQLR_Detection", "Detection", 1.0}, {"iQLR_DefectSize", "Defect Size", 1.0}};
// Mixes the three kinds of factor: 0 for values printed as text, 1 for a plain number and -1 for
// the mask values that need the output gamma.
const SqvRelabel kTonaquist[] = {{"FilmVendor", QT_TRANSLATE_NOOP("CqvInfoDialog", "Vendor"), 0.0},
    {"FilmBrand", QT_TRANSLATE_NOOP("CqvInfoDialog", "Type"), 0.0},
    {"IsNeutralizeMode", QT_TRANSLATE_NOOP("CqvInfoDialog", "CCR"), 0.0},
    {"IsAutoMode", QT_TRANSLATE_NOOP("CqvInfoDialog", "Auto"), 0.0},
    {"GammaOut", QT_TRANSLATE_NOOP("CqvInfoDialog", "Gamma Out"), 1.0},
    {"OrangeMaskBlackRed", "Max Red", -1.0}, {"OrangeMaskBlackGreen", "Max Green", -1.0},
    {"OrangeMaskBlackBlue", "Max Blue", -1.0}, {"OrangeMaskWhiteRed", "Min Red", -1.0},
    {"OrangeMaskWhiteGreen", "Min Green", -1.0}, {"OrangeMaskWhiteBlue", "Min Blue", -1.0}};

// Gradation sliders: family, colour label stem, factor.
struct SqvSlider
{
    // The key without its channel: "Contrast" and "Green" form the key "ContrastGreen".
    const char* family;
    double factor;
};
// The order must match the rows of kSliderLabels. The factor turns the stored value into the
// displayed one: a contrast of 0.5 becomes 25, and a midtone of 0.5 becomes -10 because its sign
// is reversed.
const SqvSlider kSliders[] = {{"Brightness", 100.0}, {"Contrast", 50.0}, {"Highlight", 50.0}, {"Midtone", -20.0},
    {"Shadow", 50.0}};
// Column 0 is the label without a colour for grey frames; columns 1 to 3 are red, green and blue,
// hence the c + 1 where it is read.
const char* const kSliderLabels[5][4] = {
    {QT_TRANSLATE_NOOP("CqvInfoDialog", "Brightness"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Brightness Red"),
        QT_TRANSLATE_NOOP("CqvInfoDialog", "Brightness Green"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Brightness Blue")},
    {QT_TRANSLATE_NOOP("CqvInfoDialog", "Contrast"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Contrast Red"),
        QT_TRANSLATE_NOOP("CqvInfoDialog", "Contrast Green"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Contrast Blue")},
    {QT_TRANSLATE_NOOP("CqvInfoDialog", "Highlight"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Highlight Red"),
        QT_TRANSLATE_NOOP("CqvInfoDialog", "Highlight Green"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Highlight Blue")},
    {QT_TRANSLATE_NOOP("CqvInfoDialog", "Midtone"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Midtone Red"),
        QT_TRANSLATE_NOOP("CqvInfoDialog", "Midtone Green"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Midtone Blue")},
    {QT_TRANSLATE_NOOP("CqvInfoDialog", "Shadow"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Shadow Red"),
        QT_TRANSLATE_NOOP("CqvInfoDialog", "Shadow Green"), QT_TRANSLATE_NOOP("CqvInfoDialog", "Shadow Blue")}};

// Parses the text as a float and scales it as a double, so 0.25 with a factor of 100 gives 25.
QString numberValue(const QString& value, double factor)
{
    return number(double(CqvQString(value).toFloat()) * factor);
}

// Blank-separated tokens of a value.
QStringList tokens(const QString& value)
{
    // Skipping empty parts drops leading, trailing and doubled blanks, so positions in the list do
    // not depend on spacing.
    return value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A count followed by at most that many tokens; the count is cut to the tokens present.
QStringList countedTokens(const QString& value)
{
    // "2 a b c" gives a and b, and "3 a b" gives a and b as well. An empty value, a negative count
    // or a count that is no number gives an empty list.
    QStringList list = tokens(value);
    if (list.isEmpty()) return {};
    const int count = qMax(0, list.takeFirst().toInt());
    return list.mid(0, count);
}
} // namespace

// Appends one section per listed process, in the order of the process list. Without a control the
// whole text is replaced by a message and nothing is added.
void CqvInfoDialog::displayFilterSettings()
{
    CqvControl* control = mFrontFrame->getControl();
    if (!control) {
        mForm->textEdit->setPlainText(tr("Can't get process- and filterlist"));
        return;
    }
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    control->getProcessListAndFilters(processes, filters, true, false, false);
    for (const CqvProcessItem& item : processes) {
        const QString controlId = item.getControlId().toQString();
        // Cuts off the two-character prefix, so "qvGradation" becomes "Gradation". The full
        // controlId is still needed below to fetch the parameters.
        const QString name = controlId.mid(2);
        if (isSkipped(name)) continue;
        // The gradation is left out only when it is active at neither level 0 nor level 2; one of
        // them is enough to show it.
        if (name == QLatin1String("Gradation") && !isFrontFilterActiveForLevel(kGradationId, 0)
            && !isFrontFilterActiveForLevel(kGradationId, 2))
            continue;
        // The bare name stays the title unless a case below replaces it. layerOf gives 0 for a
        // name that does not fit, which lets the chain go on to the next test.
        QString title = name;
        if (name == QLatin1String("Mzwr"))
            title = tr("Mezwara");
        else if (const int layer = layerOf(name, "Scc"))
            title = tr("SCC (Layer %1)").arg(layer);
        else if (const int layer = layerOf(name, "QLR"))
            title = tr("QLR (Layer %1)").arg(layer);
        else if (const int layer = layerOf(name, "IQLRFilter1"))
            title = tr("iQLR (Layer %1)").arg(layer);
        // Has to come before the loop over the settings, because some keys append to the text edit
        // while they are formatted and would otherwise land above their own title.
        appendSectionTitle(title);

        const CqvParameterSet set = mFrontFrame->getFilterParameter(controlId, -1);
        QString rows;
        // Hidden keys and keys that append their own content return an empty string and so add
        // nothing to the table.
        for (const auto& entry : set) rows += formatFilterSetting(name, entry.first.toQString(), entry.second.toQString());
        appendSectionTable(rows);
    }
}

// Chooses the branch by filter name. Within a branch the hidden and special keys are tested before
// the relabel table, since a key that reaches relabelled() always produces a row.
QString CqvInfoDialog::formatFilterSetting(const QString& filterName, const QString& key, const QString& value)
{
    // A key found in the table gets its translated label and factor; one that is not found still
    // appears under its raw name, scaled by otherFactor. Tables with negative factors must filter
    // those entries out before calling this.
    const auto relabelled = [&](const SqvRelabel* table, size_t count, double otherFactor) {
        if (const SqvRelabel* r = findRelabel(table, count, key))
            return row(tr(r->label), r->factor == 0.0 ? value.toHtmlEscaped() : numberValue(value, r->factor));
        return row(key.toHtmlEscaped(), numberValue(value, otherFactor));
    };
// Expands to two arguments, the table and its length. It needs a real array, since sizeof on a
// pointer would give a wrong length.
#define QV_TABLE(t) t, sizeof(t) / sizeof(t[0])

    if (filterName == QLatin1String("USM")) {
        if (isOneOf(key, {"PostProcessingMode", "ScaleFactor"})) return {};
        // The stored text of a flag ends in a blank, which is part of the comparison. Every value
        // other than "FALSE " shows the check mark.
        if (key == QLatin1String("UseSoftShadow"))
            return row(tr("Soft Shadows"), value == QLatin1String("FALSE ") ? QStringLiteral(" ") : kCheck);
        return relabelled(QV_TABLE(kUsm), 100.0);
    }
    if (filterName == QLatin1String("TORM")) {
        if (isOneOf(key, {"FilterCopyOnly", "PostProcessingMode"})) return {};
        return relabelled(QV_TABLE(kTorm), 1.0);
    }
    if (filterName == QLatin1String("PLIX")) {
        // Several of these keys are shown for USM but hidden here, so the two lists cannot be
        // merged.
        if (isOneOf(key, {"FilterSize", "OverSharpLimit", "PostProcessingMode", "ScaleFactor", "SharpLimitBlack",
                "SharpLimitWhite", "UseSoftShadow"}))
            return {};
        return relabelled(QV_TABLE(kPlix), 100.0);
    }
    if (layerOf(filterName, "QLR")) {
        if (isOneOf(key, {"Descratch_MaskID", "Descratch_UseQLR"})) return {};
        if (key == QLatin1String("QLR_DefectTypeQLR")) {
            // 0 means all defects and 1 black defects; every other number is reported as white
            // defects.
            const int type = CqvQString(value).toInt();
            return row(tr("Defect Type"),
                type == 0       ? tr("'Process all defects'")
                    : type == 1 ? tr("'Process black defects'")
                                : tr("'Process white defects'"));
        }
        return relabelled(QV_TABLE(kQlr), 1.0);
    }
    if (layerOf(filterName, "Scc")) {
        // The match is case-sensitive: the prefix "Scc" does not catch the "SCC_Preset..." keys,
        // which are worded further down.
        if (isOneOf(key, {"ActiveColorMatrix", "SCC_MaskID"}) || startsWithAny(key, {"HslMatrix", "Scc"})) return {};
        if (key == QLatin1String("KvlValue")) return row(tr("KVL"), numberValue(value, 1.0));
        // A matrix is a table of its own and cannot sit in a row, so its heading and table go
        // straight into the text edit and no row is returned.
        if (key == QLatin1String("ColorMatrix12") || key == QLatin1String("ColorMatrix6")) {
            mForm->textEdit->append(
                (key == QLatin1String("ColorMatrix12") ? tr("Color Matrix 12") : tr("Color Matrix 6")) + QStringLiteral(": "));
            displayColorMatrix(value);
            return {};
        }
        for (int c = 0; c < 6; ++c)
            if (key == QLatin1String(kPresetKeys[c])) {
                const int preset = CqvQString(value).toInt();
                // The index must be checked before kPresets is read, as each colour has just 13
                // entries. A blank value counts as unknown too; unknown values are shown as their
                // escaped text.
                const bool known = preset >= 0 && preset <= 12 && !tokens(value).isEmpty();
                const QString text = known
                    ? tr(kPresets[c][preset].word) + QLatin1String(kPresets[c][preset].suffix)
                    : value.toHtmlEscaped();
                return row(tr(kPresetLabels[c]), text);
            }
        return row(key.toHtmlEscaped(), numberValue(value, 1.0));
    }
    if (filterName == QLatin1String("Gradation")) {
        // This one key stands for the whole base point table. The X and Y lists are fetched from
        // the parameters there, which is why their own keys are hidden below.
        if (key == QLatin1String("BasePtsActive")) {
            if (mIsGray)
                displayBasePointsGray(value);
            else
                displayBasePoints(value);
            return {};
        }
        // Tries the 15 combinations of slider and channel. "ContrastGreen" matches at s = 1 and c
        // = 1, takes label column 2, and a value of 0.5 is shown as 25.
        for (int s = 0; s < 5; ++s)
            for (int c = 0; c < 3; ++c) {
                if (key != QLatin1String(kSliders[s].family) + QLatin1String(kChannelKeys[c])) continue;
                // Grey frames have one channel: the red value stands for it.
                if (mIsGray && c > 0) return {};
                return row(tr(kSliderLabels[s][mIsGray ? 0 : c + 1]),
                    integer(double(CqvQString(value).toFloat()) * kSliders[s].factor));
            }
        // The prefix "Is" does not match a lower-case "is", so keys such as "isLogMidtone" have to
        // be listed by name. A gradation key that is not covered here shows up as a raw row.
        if (startsWithAny(key, {"BasePtsX", "BasePtsY", "Global", "Is", "Limit", "MidPip", "Range", "Target"})
            || isOneOf(key, {"BrightnessAlpha", "ColorCastRemoval", "ContrastAlpha", "FilterAlwaysUpdateInterface",
                "HighlightAlpha", "MidtoneAlpha", "Motive", "ShadowAlpha", "isLogMidtone", "isLogMidtoneBack",
                "BasePtsActiveBack", "AutoColorCastRemoval"}))
            return {};
        return row(key.toHtmlEscaped(), numberValue(value, 1.0));
    }
    if (filterName == QLatin1String("Mzwr")) {
        // All content of this filter is written as paragraphs, so no key returns a row; keys not
        // handled here are dropped. A weight of 0.25 is written as "25 %".
        if (key == QLatin1String("LuminanceValues")) {
            mForm->textEdit->append(tr("Luminance Values") + QStringLiteral(": "));
            displayLuminanceValues(value);
        } else if (isOneOf(key, {"WeightBlue", "WeightGreen", "WeightRed"})) {
            const QString label = key == QLatin1String("WeightBlue") ? tr("Weight Blue")
                : key == QLatin1String("WeightGreen")                ? tr("Weight Green")
                                                                     : tr("Weight Red");
            mForm->textEdit->append(
                label + QStringLiteral(": ") + integer(double(CqvQString(value).toFloat()) * 100.0) + QStringLiteral(" %"));
        }
        return {};
    }
    if (filterName == QLatin1String("Tonaquist")) {
        // Maps the stored range 0 to 1 onto -3 to 3: 0 gives -3, 0.5 gives 0 and 1 gives 3.
        if (key == QLatin1String("CurveValue"))
            return row(tr("Exposure"), number(double(CqvQString(value).toFloat()) * 6.0 - 3.0));
        const SqvRelabel* r = findRelabel(QV_TABLE(kTonaquist), key);
        // Only keys missing from the table are hidden. Without the !r test the prefix "Orange"
        // would also remove the mask rows that the table labels.
        if (!r && (startsWithAny(key, {"Orange", "Filter", "Neutralize"}) || isOneOf(key, {"Source", "FilmType"})))
            return {};
        if (r && r->factor < 0.0) {
            // Mask values are shown as 8-bit levels behind the negative filter's output gamma.
            const CqvParameterSet negative = mFrontFrame->getFilterParameter(QStringLiteral("qvTonaquist"), -1);
            // The gamma is a different key of the same filter, and this method sees one key at a
            // time, so it is read from the frame again for each mask row.
            const double gamma = double(floatOf(negative, "GammaOut"));
            const double v = double(CqvQString(value).toFloat());
            // The level runs against the stored value: with a gamma of 2, a value of 0.25 has the
            // root 0.5 and gives (1 - 0.5) * 255 = 127.5 before formatting. A gamma of zero gives
            // level 0 and avoids the division.
            const double level = gamma != 0.0 ? (1.0 - std::pow(v, 1.0 / gamma)) * 255.0 : 0.0;
            return row(tr(r->label), integer(level));
        }
        return relabelled(QV_TABLE(kTonaquist), 1.0);
    }
    if (filterName == QLatin1String("Descreening")) {
        if (isOneOf(key, {"DescreeningPresets", "DescreeningRaster", "PostProcessingMode", "ScaleFactor"})) return {};
        return relabelled(QV_TABLE(kDescreening), 1.0);
    }
    if (layerOf(filterName, "IQLRFilter1")) {
        // Unlike the branches that use relabelled(), this one hides each key that is not in its
        // table.
        const SqvRelabel* r = findRelabel(QV_TABLE(kIqlr), key);
        return r ? row(tr(r->label), numberValue(value, 1.0)) : QString();
    }
#undef QV_TABLE
    // Filters without a branch of their own show each setting unscaled. Key and value are escaped
    // because the row becomes part of the report's HTML.
    return row(key.toHtmlEscaped(), value.toHtmlEscaped());
}

namespace {
// The inputs of one channel's base points and their adjusted outputs.
struct SqvChannelPoints
{
    // May hold fewer entries than there are points, so it is read through tokenAt.
    QStringList xs;
    QStringList ys;
    // Holds exactly the requested count of entries, each from 0 to 1, so it can be indexed
    // directly up to that count.
    std::vector<double> outputs;
};

// Reads the point lists of one channel from the set and runs each point through the channel's
// slider and global values. The count comes from the caller, so all channels yield equally many
// outputs even when their lists differ in length.
SqvChannelPoints channelPoints(const CqvParameterSet& set, int channel, int count)
{
    const std::string c = kChannelKeys[channel];
    SqvChannelPoints points;
    points.xs = countedTokens(textOf(set, "BasePtsX" + c));
    points.ys = countedTokens(textOf(set, "BasePtsY" + c));
    const bool logMidtone = textOf(set, "isLogMidtone") == QLatin1String("TRUE ");
    for (int i = 0; i < count; ++i) {
        // A coordinate missing from a short list counts as 0 and still produces an output.
        const float x = i < points.xs.size() ? points.xs.at(i).toFloat() : 0.0f;
        const float y = i < points.ys.size() ? points.ys.at(i).toFloat() : 0.0f;
        const float out = adjustCurvePoint(quint64(i), x, y, floatOf(set, "Brightness" + c), floatOf(set, "Contrast" + c),
            logMidtone, floatOf(set, "Midtone" + c), floatOf(set, "Highlight" + c), floatOf(set, "Shadow" + c),
            floatOf(set, "GlobalShad" + c), floatOf(set, "GlobalMid" + c), floatOf(set, "GlobalHigh" + c));
        // Keeps an adjusted value that leaves the range within 0 to 1, so that the displayed level
        // stays within 0 to 255.
        points.outputs.push_back(std::clamp(double(out), 0.0, 1.0));
    }
    return points;
}

// Gives 0 past the end of the list, the same substitute channelPoints uses for a missing
// coordinate.
double tokenAt(const QStringList& list, int i)
{
    return i < list.size() ? double(list.at(i).toFloat()) : 0.0;
}
} // namespace

// Does nothing while the curve checkbox is off. The parameters go into the private filter before
// the view is updated, so the view does not redraw from the previous ones.
void CqvInfoDialog::updateCurvesFromFrame()
{
    if (!mForm->show_PBN->isChecked()) return;
    mGradFilter->setParameter(gradationParameters());
    mForm->gradCurves->update();
}

// Builds a grid with one column per point: the active flags, a row for each channel and a row with
// the mean of the channels. The number of flags sets the width of every row, so extra coordinates
// are not shown.
void CqvInfoDialog::displayBasePoints(const QString& activeValue)
{
    const QStringList active = countedTokens(activeValue);
    const int count = active.size();
    const CqvParameterSet set = gradationParameters();
    // The CMY mode exchanges the labels only; the numbers below them are those of the red, green
    // and blue channels in both modes.
    static const char* const labels[2][3] = {{QT_TR_NOOP("Base Points Red (X/Y)"), QT_TR_NOOP("Base Points Green (X/Y)"),
                                                 QT_TR_NOOP("Base Points Blue (X/Y)")},
        {QT_TR_NOOP("Base Points Cyan (X/Y)"), QT_TR_NOOP("Base Points Magenta (X/Y)"),
            QT_TR_NOOP("Base Points Yellow (X/Y)")}};
    QString html = kGridStart + QStringLiteral(R"(<tr><td align="center" width=120>)") + tr("Active") + QStringLiteral("</td>");
    // Splitting has removed the trailing blank, so the comparison here is with "TRUE" and not with
    // "TRUE " as for an unsplit value.
    for (const QString& token : active)
        html += QStringLiteral(R"(<td align="center" width = 45>)")
            + (token == QLatin1String("TRUE") ? kCheck : QStringLiteral(" ")) + QStringLiteral("</td>");
    // Kept beyond the loop because the neutral row needs all three channels at once.
    SqvChannelPoints channels[3];
    for (int c = 0; c < 3; ++c) {
        channels[c] = channelPoints(set, c, count);
        // Each row first closes the one before it; the last is closed together with the table.
        html += QStringLiteral(R"(</tr><tr><td align="center">)") + tr(labels[mIsCMY ? 1 : 0][c]) + QStringLiteral("</td>");
        for (int i = 0; i < count; ++i)
            html += QStringLiteral(R"(<td align="center">)") + integer(tokenAt(channels[c].xs, i) * 255.0)
                + QLatin1Char('/') + integer(channels[c].outputs[size_t(i)] * 255.0) + QStringLiteral("</td>");
    }
    html += QStringLiteral(R"(</tr><tr><td align="center">)") + tr("Base Points neutral (X/Y)") + QStringLiteral("</td>");
    for (int i = 0; i < count; ++i) {
        double x = 0.0;
        double out = 0.0;
        // Inputs and adjusted outputs are averaged separately. Inputs of 1, 1 and 0.25 average to
        // 0.75, which gives 0.75 * 255 = 191.25 before formatting.
        for (const SqvChannelPoints& p : channels) {
            x += tokenAt(p.xs, i);
            out += p.outputs[size_t(i)];
        }
        html += QStringLiteral(R"(<td align="center">)") + integer(x / 3.0 * 255.0) + QLatin1Char('/')
            + integer(out / 3.0 * 255.0) + QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>") + kTableEnd;
    mForm->textEdit->append(html);
    mForm->textEdit->append(QStringLiteral(" "));
    updateCurvesFromFrame();
}

// The grey counterpart of displayBasePoints: the red channel stands for the single grey one, so
// there is one X/Y row and no neutral row. The flags are printed as their escaped text instead of
// a check mark.
void CqvInfoDialog::displayBasePointsGray(const QString& activeValue)
{
    const QStringList active = countedTokens(activeValue);
    const int count = active.size();
    const SqvChannelPoints red = channelPoints(gradationParameters(), 0, count);
    QString html = kGridStart + QStringLiteral(R"(<tr><td align="center" width=110>)") + tr("Active") + QStringLiteral("</td>");
    for (const QString& token : active)
        html += QStringLiteral(R"(<td align="center" width = 45>)") + token.toHtmlEscaped() + QStringLiteral("</td>");
    html += QStringLiteral(R"(</tr><tr><td align="center">)") + tr("Base Points (X/Y)") + QStringLiteral("</td>");
    for (int i = 0; i < count; ++i)
        html += QStringLiteral(R"(<td align="center">)") + integer(tokenAt(red.xs, i) * 255.0) + QLatin1Char('/')
            + integer(red.outputs[size_t(i)] * 255.0) + QStringLiteral("</td>");
    html += QStringLiteral("</tr>") + kTableEnd;
    mForm->textEdit->append(html);
    mForm->textEdit->append(QStringLiteral(" "));
    updateCurvesFromFrame();
}

// Expects the column count, the row count and then the cells row by row, all separated by blanks.
// Missing or negative counts are taken as 0.
void CqvInfoDialog::displayColorMatrix(const QString& matrixValue)
{
    const QStringList list = tokens(matrixValue);
    const int columns = list.isEmpty() ? 0 : qMax(0, list.at(0).toInt());
    const int rows = list.size() < 2 ? 0 : qMax(0, list.at(1).toInt());
    static const char* const rowLabels[6] = {"R", "G", "B", "C", "M", "Y"};
    // The columns run around the colour circle, while the row labels list R, G, B before C, M, Y;
    // the two orders are not interchangeable.
    static const char* const heads6[6] = {"R", "Y", "G", "C", "B", "M"};
    static const char* const heads12[12] = {"R", "RY", "Y", "YG", "G", "GC", "C", "CB", "B", "BM", "M", "MR"};
    QString html = kMatrixStart;
    // The colour headings fit only these two shapes. Other shapes are printed without them, which
    // also keeps the index inside the heading arrays.
    if (rows == 6 && (columns == 6 || columns == 12)) {
        html += QStringLiteral("<tr><td></td>");
        for (int c = 0; c < columns; ++c)
            html += QStringLiteral(R"(<td align="center"><b>)") + QLatin1String(columns == 6 ? heads6[c] : heads12[c])
                + QStringLiteral("</b></td>");
        html += QStringLiteral("</tr>");
    }
    // A damaged value cannot ask for more cells than it holds.
    for (int r = 0; r < rows && 2 + r * columns < list.size(); ++r) {
        html += QStringLiteral("<tr>");
        // rowLabels has six entries, so rows are labelled only when there are exactly six.
        if (rows == 6)
            html += QStringLiteral(R"(<td align="center" width=25><b>)") + QLatin1String(rowLabels[r])
                + QStringLiteral("</b></td>");
        for (int c = 0; c < columns; ++c) {
            // The 2 skips the two counts at the front. With 12 columns, the first cell of the
            // second row is token 2 + 12 + 0 = 14. A cell beyond the end of the list is left
            // empty.
            const int index = 2 + r * columns + c;
            html += QStringLiteral(R"(<td align="center" width=25>)")
                + (index < list.size() ? number(double(list.at(index).toFloat())) : QString()) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += kTableEnd;
    mForm->textEdit->append(html);
    mForm->textEdit->append(QStringLiteral(" "));
}

// Puts the counted values side by side in a single table row, as the stored text without scaling.
// The caller has already written the heading.
void CqvInfoDialog::displayLuminanceValues(const QString& value)
{
    QString html = kGridStart + QStringLiteral("<tr>");
    for (const QString& token : countedTokens(value))
        html += QStringLiteral(R"(<td align="center" width = 23>)") + token.toHtmlEscaped() + QStringLiteral("</td>");
    html += QStringLiteral("</tr></table>");
    mForm->textEdit->append(html);
}
