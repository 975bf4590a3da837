/*
 * Checks the least-squares polynomial fit of CqvRegression against laws whose coefficients are
 * known beforehand. The cases follow one path: construct with a capacity, a lowest and highest
 * degree and a variable count, store samples, call fit, then read the coefficients in term order.
 * Reading depends on a fit that succeeded, and changed settings or a singular system take that
 * result away. Two cases compare results bit for bit, so there the order of summation matters as
 * much as the mathematics.
 */
#include "Colour/qvRegression.h"

#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

TEST(Regression, StraightLineThroughTwoPoints)
{
    CqvRegression r(10, 0, 1, 1);
    double noFit[2] = {};
    // Samples alone would not be enough either: coefficients exist only after a successful fit.
    EXPECT_FALSE(r.getCoefficients(noFit, 2));
    ASSERT_TRUE(r.addSample(0.0, 1.0));
    ASSERT_TRUE(r.addSample(1.0, 3.0));
    // Starts outside the range -1 to 1, so the check below passes only if fit wrote the value.
    double correlation = -5.0;
    ASSERT_TRUE(r.fit(&correlation));
    double c[2] = {};
    ASSERT_TRUE(r.getCoefficients(c, 2));
    EXPECT_NEAR(c[0], 1.0, 1e-12);
    EXPECT_NEAR(c[1], 2.0, 1e-12);
    EXPECT_NEAR(correlation, 1.0, 1e-12);
    // The requested count must match the terms: 3 exceeds the two fitted here, and 0 is refused as
    // well.
    EXPECT_FALSE(r.getCoefficients(c, 3));
    EXPECT_FALSE(r.getCoefficients(c, 0));
    const double x = 2.5;
    EXPECT_NEAR(r.evaluate(&x), 6.0, 1e-12);
}

TEST(Regression, TermCountsAndOrder)
{
    struct Case { quint64 low, high, vars, terms; };
    // Counts add up per degree: three variables give 3, 6 and 10 terms of degrees 1, 2 and 3,
    // hence 19 for 1..3. In the last case the lowest degree lies above the highest, so the range
    // is empty and has no terms.
    const Case cases[] = {{1, 3, 3, 19}, {1, 2, 3, 9}, {0, 1, 3, 4}, {0, 1, 1, 2}, {0, 1, 5, 6}, {2, 1, 3, 0}};
    for (const Case& c : cases) {
        CqvRegression r(1, c.low, c.high, c.vars);
        EXPECT_EQ(r.termCount(), c.terms) << c.low << ".." << c.high << " in " << c.vars;
    }
    // Degree 2 in three variables: x0^2, x0 x1, x1^2, x0 x2, x1 x2, x2^2.
    CqvRegression r(1, 2, 2, 3);
    const quint64 expected[6][3] = {{2, 0, 0}, {1, 1, 0}, {0, 2, 0}, {1, 0, 1}, {0, 1, 1}, {0, 0, 2}};
    for (quint64 j = 0; j < 6; ++j) {
        // No expected exponent is 9, so an element that termExponents leaves unwritten shows up.
        quint64 e[3] = {9, 9, 9};
        r.termExponents(j, e);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(e[k], expected[j][k]) << "term " << j << " variable " << k;
    }
}

TEST(Regression, RecoversAPolynomialWithWeights)
{
    // y = 2 - x0 + 0.5 x1 + 3 x0^2 - x0 x1 + 0.25 x1^2; weights change nothing for exact data.
    CqvRegression r(200, 0, 2, 2);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    for (int i = 0; i < 200; ++i) {
        const double x[2] = {u(random), u(random)};
        const double y = 2 - x[0] + 0.5 * x[1] + 3 * x[0] * x[0] - x[0] * x[1] + 0.25 * x[1] * x[1];
        // The weights cycle through 0.5, 1.5 and 2.5.
        ASSERT_TRUE(r.addSample(x, y, 0.5 + (i % 3)));
    }
    ASSERT_TRUE(r.fit(nullptr));
    double c[6] = {};
    ASSERT_TRUE(r.getCoefficients(c, 6));
    const double expected[6] = {2, -1, 0.5, 3, -1, 0.25};
    for (int j = 0; j < 6; ++j) EXPECT_NEAR(c[j], expected[j], 1e-9) << j;
}

TEST(Regression, FullStoreAndChangesDropWhatTheyShould)
{
    CqvRegression r(2, 0, 1, 1);
    ASSERT_TRUE(r.addSample(0.0, 0.0));
    ASSERT_TRUE(r.addSample(1.0, 1.0));
    // Had this sample been stored, the line through (0,0), (1,1) and (2,5) would have slope 2.5
    // instead of 1.
    EXPECT_FALSE(r.addSample(2.0, 5.0));
    ASSERT_TRUE(r.fit(nullptr));
    double c[2] = {};
    ASSERT_TRUE(r.getCoefficients(c, 2));
    EXPECT_NEAR(c[1], 1.0, 1e-12) << "the refused sample stayed out";

    // A degree change keeps the samples but forgets the fit.
    r.setLowestDegree(1);
    // Only the x term remains, so a single coefficient can be read after the new fit; the kept
    // samples give 1 again.
    EXPECT_EQ(r.fittedTermCount(), 0u);
    EXPECT_FALSE(r.getCoefficients(c, 1));
    ASSERT_TRUE(r.fit(nullptr));
    ASSERT_TRUE(r.getCoefficients(c, 1));
    EXPECT_NEAR(c[0], 1.0, 1e-12);

    // A variable-count change drops the samples: nothing left to fit.
    r.setVariableCount(1);
    // The count was 1 already: setting even the same value drops the samples.
    EXPECT_FALSE(r.fit(nullptr));
    EXPECT_FALSE(r.addSample(nullptr, 1.0, 1.0));
    EXPECT_FALSE(CqvRegression(0, 0, 1, 1).addSample(1.0, 1.0));
    CqvRegression two(4, 0, 1, 2);
    EXPECT_FALSE(two.addSample(1.0, 1.0)) << "the one-variable form needs one variable";
}

// Rows filled in place are samples like added ones: the same fit to the bit, in a degree range
// with constant, linear and product terms; rows beyond the capacity are refused whole.
TEST(Regression, AppendedRowsAreSamplesLikeAddedOnesAndAnOverfullAppendAddsNothing)
{
    constexpr quint64 kSamples = 40;
    CqvRegression added(kSamples, 0, 2, 2);
    CqvRegression appended(kSamples, 0, 2, 2);
    ASSERT_EQ(appended.variableCount(), 2u);
    // Fills x and returns y. The 40 samples lie on a grid of seven x0 values by six x1 values,
    // enough to tell all six terms apart; sample 9 gives x0 = 2.25 and x1 = 0.5.
    const auto sample = [](quint64 s, double* x) {
        x[0] = double(s % 7) + 0.25;
        x[1] = double(s / 7) * 0.5;
        return 1.0 + x[0] - 2.0 * x[1] + 0.5 * x[0] * x[1] + 0.125 * x[1] * x[1];
    };
    double x[2];
    const double firstY = sample(0, x);
    ASSERT_TRUE(appended.addSample(x, firstY, 2.0));
    double* rows = appended.appendSamples(kSamples - 1);
    ASSERT_NE(rows, nullptr);
    // The appended rows count as samples at once, before they are filled, so the caller must write
    // each of them before fitting.
    EXPECT_EQ(appended.sampleCount(), kSamples);
    for (quint64 s = 0; s < kSamples; ++s) {
        const double y = sample(s, x);
        const double weight = s == 0 ? 2.0 : 1.0;
        ASSERT_TRUE(added.addSample(x, y, weight));
        // Sample 0 is already in the appended store, added there with weight 2.
        if (s == 0) continue;
        // A row is y, weight, then the variables, so two variables make a stride of 4. The
        // returned pointer starts at the first new row, which holds sample 1.
        double* row = rows + (s - 1) * 4;
        row[0] = y;
        row[1] = weight;
        row[2] = x[0];
        row[3] = x[1];
    }
    EXPECT_EQ(appended.appendSamples(1), nullptr) << "full";
    EXPECT_EQ(appended.sampleCount(), kSamples);
    double addedCorrelation = 0.0, appendedCorrelation = 0.0;
    ASSERT_TRUE(added.fit(&addedCorrelation));
    ASSERT_TRUE(appended.fit(&appendedCorrelation));
    double a[6] = {}, b[6] = {};
    ASSERT_TRUE(added.getCoefficients(a, 6));
    ASSERT_TRUE(appended.getCoefficients(b, 6));
    // Exact equality holds only because both stores have the same samples and weights in the same
    // order; rounding in a floating-point sum depends on order.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(a[k], b[k]) << k;
    EXPECT_EQ(addedCorrelation, appendedCorrelation);
    // Terms: 1, x0, x1, x0^2, x0 x1, x1^2.
    const double law[6] = {1.0, 1.0, -2.0, 0.0, 0.5, 0.125};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(a[k], law[k], 1e-9) << k;

    CqvRegression small(3, 0, 1, 1);
    ASSERT_TRUE(small.addSample(0.0, 1.0));
    EXPECT_EQ(small.appendSamples(3), nullptr) << "three more do not fit beside one";
    EXPECT_EQ(small.sampleCount(), 1u);
    EXPECT_NE(small.appendSamples(2), nullptr);
    EXPECT_EQ(CqvRegression(0, 0, 1, 1).appendSamples(1), nullptr) << "no buffer";
}

TEST(Regression, SingularSystemsFailInsteadOfGivingNonFiniteValues)
{
    // The same x everywhere: the normal matrix is singular in its last pivot only.
    CqvRegression line(3, 0, 1, 1);
    // Unscaled, the normal matrix is {3, 6; 6, 12}: eliminating with either row leaves exactly 0
    // as the second pivot.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(line.addSample(2.0, double(i)));
    double correlation = 42.0;
    EXPECT_FALSE(line.fit(&correlation));
    EXPECT_EQ(correlation, 42.0) << "a failed fit writes no correlation";
    EXPECT_EQ(line.fittedTermCount(), 0u);

    // A zero column in the middle is caught by the ordinary pivot test.
    double m[9] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    double b[3] = {1, 1, 1};
    double out[3] = {};
    EXPECT_FALSE(CqvRegression::solveLinearSystem(out, m, b, 3, 1e-10));
    double m1[1] = {0.0};
    double b1[1] = {1.0};
    EXPECT_FALSE(CqvRegression::solveLinearSystem(out, m1, b1, 1, 1e-10));
    EXPECT_FALSE(CqvRegression::solveLinearSystem(out, m1, b1, 0, 1e-10));
    EXPECT_FALSE(CqvRegression::solveLinearSystem(out, m1, b1, 1, -1.0));

    // Pivoting: a zero in the first diagonal place is fine.
    double m2[4] = {0, 1, 1, 0};
    // The equations read x1 = 3 and x0 = 4, solvable only after the rows are exchanged.
    double b2[2] = {3, 4};
    ASSERT_TRUE(CqvRegression::solveLinearSystem(out, m2, b2, 2, 1e-10));
    EXPECT_DOUBLE_EQ(out[0], 4.0);
    EXPECT_DOUBLE_EQ(out[1], 3.0);
}

TEST(Regression, CorrelationIsZeroWhenNothingVaries)
{
    // Only the constant term is fitted and y never changes, so a correlation would be 0 divided by
    // 0; fit still succeeds and reports 0.
    CqvRegression flat(3, 0, 0, 1);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(flat.addSample(double(i), 5.0));
    double correlation = -1.0;
    ASSERT_TRUE(flat.fit(&correlation));
    EXPECT_EQ(correlation, 0.0);
}

// A fit of many samples sums them on the pool: the coefficients and the correlation must be the
// same bits however many threads there are and however the strips fall, and still the law.
TEST(Regression, LargeFitsGiveTheSameBitsOnOneThreadAndOnMany)
{
    // A prime count, so strips of equal length greater than one cannot cover the samples exactly.
    constexpr quint64 kSamples = 100003;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> value(0.0, 40.0);
    std::normal_distribution<double> noise(0.0, 0.5);
    // The data are drawn once, before the fits, so that the runs differ in thread count alone.
    std::vector<double> xs(size_t(kSamples) * 3);
    std::vector<double> ys(static_cast<size_t>(kSamples));
    for (quint64 s = 0; s < kSamples; ++s) {
        double* x = xs.data() + 3 * s;
        for (int k = 0; k < 3; ++k) x[k] = value(random);
        ys[size_t(s)] = 2.0 + 0.5 * x[0] - 0.25 * x[1] + 0.125 * x[2] + noise(random);
    }
    struct SqvFit
    {
        double c[4] = {};
        double correlation = 0.0;
    };
    const auto fitOn = [&](int threads) {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
        CqvRegression r(kSamples, 0, 1, 3);
        // EXPECT is needed in this lambda: ASSERT returns without a value, which does not compile
        // where a result is returned.
        for (quint64 s = 0; s < kSamples; ++s) EXPECT_TRUE(r.addSample(xs.data() + 3 * s, ys[size_t(s)], 1.0));
        SqvFit f;
        EXPECT_TRUE(r.fit(&f.correlation));
        EXPECT_TRUE(r.getCoefficients(f.c, 4));
        return f;
    };
    const int ideal = QThread::idealThreadCount();
    // At least 4 threads are requested even on a machine with fewer cores.
    const SqvFit one = fitOn(1), many = fitOn(std::max(ideal, 4)), again = fitOn(3);
    // The global pool is shared by the whole process, so the limit must not stay at 3 for later
    // tests.
    QThreadPool::globalInstance()->setMaxThreadCount(ideal);
    const double law[4] = {2.0, 0.5, -0.25, 0.125};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(one.c[k], many.c[k]) << k;
        EXPECT_EQ(one.c[k], again.c[k]) << k;
        // The noise leaves the constant a standard error of about 0.005, the slopes far less, so
        // 0.02 is a wide margin.
        EXPECT_NEAR(one.c[k], law[k], 0.02) << k;
    }
    EXPECT_EQ(one.correlation, many.correlation);
    EXPECT_EQ(one.correlation, again.correlation);
    // The law's variance is about 43.75 against 0.25 of noise, which puts the correlation near
    // 0.997.
    EXPECT_GT(one.correlation, 0.99);
}
