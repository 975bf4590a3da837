#pragma once

#include <QtCore/QStringList>

// The check every item model of the colour server makes after filling its header texts: a
// list that does not hold exactly the model's column count is shown in an error box
// ("<model>::init not enough columns defined in mDisplayHeaderData", "... tooltips defined in
// mTooltipHeaderData"). True when both lists fit.
bool checkModelHeaderTexts(
    const QString& modelName, int columnCount, const QStringList& headers, const QStringList& tooltips);
