#pragma once

class QComboBox;
class QLabel;

// The preset qualities that the JPEG and JPEG 2000 option dialogs offer: "Low" 40, "Med" 60,
// "High" 80 and "Max" 100, each item carrying its percentage as data.
namespace NqvJpegQualityPresets {
void fill(QComboBox* box);
// The last preset whose percentage is not above `percent`; the first for anything below them.
int presetIndexFor(int percent);
// Selects the preset for `percent` with `presetMovesSlider` cleared meanwhile, so that the
// slider keeps its value, and shows the percentage in the label ("85 %").
void showQuality(QComboBox* presets, QLabel* label, bool& presetMovesSlider, int percent);
} // namespace NqvJpegQualityPresets
