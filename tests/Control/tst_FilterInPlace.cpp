#include "Control/qvFilterInPlace.h"

#include <gtest/gtest.h>

TEST(FilterInPlace, filterTypesAnswerWhetherTheyWorkOnOneBitmap)
{
    struct Case { const char* controlId; bool inPlace; };
    const Case cases[] = {{"qvGradation", true}, {"qvTonaquist", true}, {"qvRotation", false}, {"qvUSM", false},
        {"qvNavigator", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(canFilterWorkInPlace(QString::fromLatin1(c.controlId)), c.inPlace) << c.controlId;
}
