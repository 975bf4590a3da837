#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"

#include <QtCore/QString>

namespace NqvTestGradation {
inline const QString kGradation = QStringLiteral("qvGradation");

// Gives the control's gradation a full automatic adjustment (portrait motive 3, motive code 6)
// that changes the curve, histogram and global-correction levels.
inline void adjustAutomatically(CqvControl& control)
{
    CqvParameterSet set;
    set.setValue("PerformedAutoPip", 2);
    set.setValue("Motive", 3);
    set.setValue("IsImageAutomaticsUsed", true);
    set.setValue("IsGradActive", true);
    set.setValue("IsHistActive", true);
    set.setValue("IsGlobActive", true);
    set.setValue("BrightnessRed", 0.3);
    set.setValue("LimitBlackRed", 0.1);
    set.setValue("GlobalShadRed", 0.2);
    control.setFilterParameter(kGradation, set);
}
} // namespace NqvTestGradation
