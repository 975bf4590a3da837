#include "Paginor/RulerValues.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>

#include <algorithm>

namespace paginor {

RulerValues& RulerValues::shared()
{
    static RulerValues values;
    return values;
}

namespace rulerstore {

QString application()
{
    return QStringLiteral("Velmora8_PT");
}

QString group()
{
    return QStringLiteral("RulerSettings");
}

} // namespace rulerstore

RulerValues RulerValues::fromStore()
{
    QSettings store(QCoreApplication::organizationName(), rulerstore::application());
    store.beginGroup(rulerstore::group());
    RulerValues values;
    values.mUnits = store.value(QStringLiteral("RulerUnits"), 1).toInt();
    values.mShowGrid = store.value(QStringLiteral("ShowGrid"), false).toBool();
    values.mGridColor = store.value(QStringLiteral("GridColor"), QColor(Qt::gray)).value<QColor>();
    // The store is outside input: a hand-edited spacing below 1 would make the paper's grid
    // divide by zero, and the dialog could not show it anyway.
    bool ok = false;
    const double lineEvery = store.value(QStringLiteral("LineEvery"), 1.0).toDouble(&ok);
    values.mLineEvery = ok ? std::clamp(lineEvery, rulerstore::kMinLineEvery, rulerstore::kMaxLineEvery) : 1.0;
    values.mSpacingUnit = store.value(QStringLiteral("SpacingUnit"), 2).toInt();
    values.mSubdivisions = std::clamp(store.value(QStringLiteral("Subdivisions"), 0).toInt(), rulerstore::kMinSubdivisions,
        rulerstore::kMaxSubdivisions);
    return values;
}

} // namespace paginor
