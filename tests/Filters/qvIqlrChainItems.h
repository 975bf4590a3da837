/*
 * Describes a three-stage pipeline as process items linked purely by image names. Each stage lists
 * its inputs and outputs as strings, and a later stage gets an earlier result by repeating the
 * name under which it was written. The returned list holds the stages in dependency order,
 * producers ahead of their consumers.
 */
#pragma once

#include "Control/qvControl.h"
#include "Control/qvProcessItem.h"

#include <QtCore/QStringList>

#include <list>

// The infrared parts 1, 3 and 4 as one control runs them on its input and infrared: part 4
// writes the control's output.
namespace NqvIqlrChainItems {
inline std::list<CqvQString> names(const QStringList& list)
{
    std::list<CqvQString> out;
    for (const QString& n : list) out.emplace_back(n);
    return out;
}

inline std::list<CqvProcessItem> partsOneThreeFour()
{
    // The control ids double as prefixes of the image names, so changing one renames a stage's
    // outputs and the matching inputs together.
    const QString p1 = "qvIQLRFilter1_1", p3 = "qvIQLRFilter3_1", p4 = "qvIQLRFilter4_1";
    CqvProcessItem one, three, four;
    one.setControlId(CqvQString(p1));
    one.setInputImages(names({CqvControl::inputName, CqvControl::inputIRName}), false);
    one.setOutputImages(names({p1 + "IrBitmap00", p1 + "_ErrorWeights00"}), false);
    three.setControlId(CqvQString(p3));
    three.setInputImages(names({CqvControl::inputName, p1 + "IrBitmap00", p1 + "_ErrorWeights00"}), false);
    three.setOutputImages(names({p3 + "_ErrorMask00", p3 + "_CorrState00", p3 + "_m8MeanIr00", p3 + "_m8MeanRGB00",
                              p3 + "_m8StdDeviation00", p3 + "_m8IndicesGaussR00", p3 + "_m8FactorBitmap00"}),
        false);
    four.setControlId(CqvQString(p4));
    // Takes all seven images of part 3, but in another order: the factor bitmap is third here and
    // last there.
    four.setInputImages(names({CqvControl::inputName, p3 + "_ErrorMask00", p3 + "_CorrState00",
                            p3 + "_m8FactorBitmap00", p1 + "IrBitmap00", p3 + "_m8MeanIr00", p3 + "_m8MeanRGB00",
                            p3 + "_m8StdDeviation00", p3 + "_m8IndicesGaussR00"}),
        false);
    four.setOutputImages(names({CqvControl::outputName, p4 + "_ErrorMask00", p4 + "_CorrState00",
                             p4 + "_m8FactorBitmap00"}),
        false);
    return {one, three, four};
}
} // namespace NqvIqlrChainItems
