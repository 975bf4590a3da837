/*
 * Pins down the analysis settings that the frame finders read: their defaults, the form they take
 * in a parameter set, and the slots that change them. Values go in through the slots, out through
 * writeTo, and back through readFrom into a second object, so both directions are checked against
 * each other. The last test walks the meta-object instead of calling slots by name, which makes
 * the declaration order of the slots part of what is checked.
 */
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"

#include "Base/qvParameterSet.h"

#include <QtCore/QMetaMethod>

#include <gtest/gtest.h>

TEST(HolderBasedFFAlgorithmSettings, DefaultsAndStoredForm)
{
    CqvHolderBasedFFAlgorithmSettings s;
    EXPECT_TRUE(s.isRefPointSearchActive && s.isRefPointSearchVisible && s.isSlideOrientationSearchVisible
        && s.isFilmStripBordersVisible && s.isFilmStripGapsVisible && s.isVerticalEdgeDetectionVisible
        && s.isHorizontalEdgeDetectionVisible && s.isGammaActive && s.isGammaVisible && s.isBlurringActive
        && s.isBlurringVisible && s.isResultFrameVisible);
    EXPECT_EQ(s.blurringNoOfBoxFilters, 3);
    EXPECT_DOUBLE_EQ(s.gammaValue, 5.0);
    // The one opacity that does not start at 1.0, hence its absence from the loop below.
    EXPECT_DOUBLE_EQ(s.slideOrientationSearchOpacity, 0.3);
    for (double v : {s.refPointSearchOpacity, s.refPointToleranceValue, s.filmStripBordersOpacity,
             s.filmStripGapsOpacity, s.verticalEdgeDetectionOpacity, s.horizontalEdgeDetectionOpacity, s.gammaOpacity,
             s.blurringOpacity, s.resultFrameOpacity})
        EXPECT_DOUBLE_EQ(v, 1.0);
    EXPECT_FALSE(s.isSilent());

    CqvParameterSet stored;
    s.writeTo(stored);
    // 24 values less the four for gamma (active, visible, value, opacity) leave 20 entries.
    EXPECT_EQ(stored.size(), 20);
    // The key lacks its final "e", and stored sets are looked up by this exact spelling, so
    // correcting it would lose the value in sets already written.
    EXPECT_TRUE(stored.contains("FFAnalyseIsBlurringActiv"));
    EXPECT_FALSE(stored.contains("FFAnalyseIsBlurringActive"));
    for (const auto& entry : stored) EXPECT_FALSE(entry.first.toQString().contains("Gamma")) << entry.first.toQString().toStdString();

    // a set without the keys leaves every value
    CqvHolderBasedFFAlgorithmSettings fresh;
    fresh.readFrom(CqvParameterSet());
    CqvParameterSet again;
    fresh.writeTo(again);
    // Equality is judged on the written form, so the gamma members are not covered by this
    // comparison.
    EXPECT_EQ(again, stored);
}

TEST(HolderBasedFFAlgorithmSettings, ValuesTravelThroughTheParameterSet)
{
    CqvHolderBasedFFAlgorithmSettings s;
    // Each value set here differs from its default, so a value that readFrom missed would show up
    // in the loaded object.
    s.slotSetBlurringActive(false);
    s.slotSetBlurringNoOfBoxFilters(5);
    s.slotSetRefPointToleranceValue(0.25);
    // Opacity slots take a percentage: 30 is held as 0.3, while the tolerance above goes in
    // unscaled.
    s.slotSetResultFrameOpacity(30);
    s.slotSetGammaValue(2.2);
    CqvParameterSet stored;
    s.writeTo(stored);
    EXPECT_EQ(stored["FFAnalyseIsBlurringActiv"], boolToValueString(false));

    CqvHolderBasedFFAlgorithmSettings loaded;
    loaded.readFrom(stored);
    EXPECT_FALSE(loaded.isBlurringActive);
    EXPECT_EQ(loaded.blurringNoOfBoxFilters, 5);
    EXPECT_DOUBLE_EQ(loaded.refPointToleranceValue, 0.25);
    EXPECT_DOUBLE_EQ(loaded.resultFrameOpacity, 0.3);
    EXPECT_DOUBLE_EQ(loaded.gammaValue, 5.0); // not stored
}

TEST(HolderBasedFFAlgorithmSettings, TwentyFourSlotsInOrderAndSliderScale)
{
    const char* expected[] = {"slotSetRefPointSearchActive(bool)", "slotSetRefPointSearchVisible(bool)",
        "slotSetRefPointSearchOpacity(int)", "slotSetRefPointToleranceValue(double)",
        "slotSetSlideOrientationSearchVisible(bool)", "slotSetSlideOrientationSearchOpacity(int)",
        "slotSetFilmStripBordersVisible(bool)", "slotSetFilmStripBordersOpacity(int)",
        "slotSetFilmStripGapsVisible(bool)", "slotSetFilmStripGapsOpacity(int)",
        "slotSetVerticalEdgeDetectionVisible(bool)", "slotSetVerticalEdgeDetectionOpacity(int)",
        "slotSetHorizontalEdgeDetectionVisible(bool)", "slotSetHorizontalEdgeDetectionOpacity(int)",
        "slotSetGammaActive(bool)", "slotSetGammaVisible(bool)", "slotSetGammaValue(double)",
        "slotSetGammaOpacity(int)", "slotSetBlurringActive(bool)", "slotSetBlurringVisible(bool)",
        "slotSetBlurringNoOfBoxFilters(int)", "slotSetBlurringOpacity(int)", "slotSetResultFrameVisible(bool)",
        "slotSetResultFrameOpacity(int)"};
    const QMetaObject& mo = CqvHolderBasedFFAlgorithmSettings::staticMetaObject;
    // methodOffset() skips the methods inherited from QObject. Signals and invokable methods count
    // as well, so adding one to the class changes this number.
    ASSERT_EQ(mo.methodCount() - mo.methodOffset(), 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(mo.method(mo.methodOffset() + i).methodSignature(), QByteArray(expected[i])) << i;

    // every opacity slot scales 0 ... 100 to 0 ... 1, while silent too
    CqvHolderBasedFFAlgorithmSettings s;
    s.setSilent(true);
    for (int i = 0; i < 24; ++i) {
        const QMetaMethod m = mo.method(mo.methodOffset() + i);
        // The name test keeps out slotSetBlurringNoOfBoxFilters, which also takes an int but holds
        // it unscaled. The direct connection runs each slot before invoke returns, so the values
        // can be read right after the loop.
        if (m.parameterType(0) == QMetaType::Int && m.name().endsWith("Opacity"))
            EXPECT_TRUE(m.invoke(&s, Qt::DirectConnection, Q_ARG(int, 30))) << i;
    }
    for (double v : {s.refPointSearchOpacity, s.slideOrientationSearchOpacity, s.filmStripBordersOpacity,
             s.filmStripGapsOpacity, s.verticalEdgeDetectionOpacity, s.horizontalEdgeDetectionOpacity, s.gammaOpacity,
             s.blurringOpacity, s.resultFrameOpacity})
        EXPECT_DOUBLE_EQ(v, 0.3);
}
