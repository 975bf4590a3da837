// The focus record: a reset leaves nothing of an earlier request, the scanner's answer included.
#include "Options/qvFocusInfo.h"

#include <gtest/gtest.h>

TEST(FocusInfo, AResetRecordEqualsANewOne)
{
    SqvFocusInfo focus;
    focus.doAutoFocus = 2;
    focus.autoFocusX = 1.5;
    focus.autoFocusY = -0.25;
    focus.doFixedFocus = 1;
    focus.fixedFocusVal = 420.0;
    focus.focusResult = 17.0;
    focus.userPoint = focus.foundPoint = true;
    focus.resetFocusSettings();

    for (const SqvFocusInfo& f : {focus, SqvFocusInfo()}) {
        EXPECT_EQ(f.doAutoFocus, 0);
        EXPECT_EQ(f.autoFocusX, 0.0);
        EXPECT_EQ(f.autoFocusY, 0.0);
        EXPECT_EQ(f.doFixedFocus, 0);
        EXPECT_EQ(f.fixedFocusVal, 0.0);
        EXPECT_EQ(f.focusResult, 0.0);
        EXPECT_FALSE(f.userPoint);
        EXPECT_FALSE(f.foundPoint);
    }
}
