/*
 * Keeps one ascending table of preset names and percentages and uses it both to fill the boxes and
 * to find the entry for a given quality.
 */
#include "OptionsDialog/qvJpegQualityPresets.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include <iterator>

namespace {
struct SqvPreset
{
    const char* name;
    int percent;
};
const SqvPreset kPresets[] = {
    {QT_TRANSLATE_NOOP("JpegQualityPresets", "Low"), 40},
    {QT_TRANSLATE_NOOP("JpegQualityPresets", "Med"), 60},
    {QT_TRANSLATE_NOOP("JpegQualityPresets", "High"), 80},
    {QT_TRANSLATE_NOOP("JpegQualityPresets", "Max"), 100},
};
} // namespace

void NqvJpegQualityPresets::fill(QComboBox* box)
{
    for (const SqvPreset& preset : kPresets)
        box->addItem(QCoreApplication::translate("JpegQualityPresets", preset.name), preset.percent);
}

int NqvJpegQualityPresets::presetIndexFor(int percent)
{
    int index = 0;
    // No early exit: later matches overwrite earlier ones, which needs ascending percentages. 85
    // matches 40, 60 and 80, giving index 2; 39 matches none and keeps 0.
    for (int i = 0; i < int(std::size(kPresets)); ++i)
        if (kPresets[i].percent <= percent) index = i;
    return index;
}

void NqvJpegQualityPresets::showQuality(QComboBox* presets, QLabel* label, bool& presetMovesSlider, int percent)
{
    // Directly connected slots run inside setCurrentIndex, so the flag has to be down beforehand.
    presetMovesSlider = false;
    presets->setCurrentIndex(presetIndexFor(percent));
    presetMovesSlider = true;
    label->setText(QString::number(percent) + QStringLiteral(" %"));
}
