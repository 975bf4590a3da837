// The text form of the colour-correction matrices in parameter sets.
#include "Base/qvParameterSet.h"
#include "Filters/qvMatrixValue.h"
#include "qvTestLog.h"

#include <QtCore/QPoint>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

TEST(MatrixValue, ReadsTokensTruncatedAndMissingAsZero)
{
    CqvParameterSet set;
    set.setValue("M", "2 2 1.9 -1.9 3 ");
    CqvGridT<short> m;
    getMatrixValue(set, "M", m);
    ASSERT_EQ(m.getWidth(), 2u);
    ASSERT_EQ(m.getHeight(), 2u);
    EXPECT_EQ(m(0, 0), 1);
    EXPECT_EQ(m(1, 0), -1);
    EXPECT_EQ(m(0, 1), 3);
    EXPECT_EQ(m(1, 1), 0);
    set.setValue("M", "0 0 ");
    getMatrixValue(set, "M", m);
    EXPECT_TRUE(m.isEmpty());
    EXPECT_EQ(m.getWidth(), 0u);
    // A missing key leaves the matrix; a huge cell saturates instead of wrapping.
    m.create(1, 1, 5);
    getMatrixValue(set, "absent", m);
    EXPECT_EQ(m(0, 0), 5);
    set.setValue("M", "1 1 1e9 ");
    getMatrixValue(set, "M", m);
    EXPECT_EQ(m(0, 0), 32767);
}

TEST(MatrixValue, RoundTripShortAndInt)
{
    CqvGridT<short> s;
    s.create(12, 6, 0);
    for (unsigned i = 0; i < 72; ++i) s.cells()[i] = short(int(i) * 911 - 32000);
    CqvGridT<int> w;
    w.create(6, 9, 2147483647);
    w(3, 2) = -2147483647 - 1;
    CqvParameterSet set;
    setMatrixValue(set, "S", s);
    setMatrixValue(set, "W", w);
    CqvGridT<short> s2;
    CqvGridT<int> w2;
    getMatrixValue(set, "S", s2);
    getMatrixValue(set, "W", w2);
    EXPECT_TRUE(isGridEqual(s, s2));
    EXPECT_TRUE(isGridEqual(w, w2));
    CqvQString text;
    set.getValue("S", text);
    EXPECT_TRUE(text.toQString().startsWith("12 6 ")) << text.toQString().left(40).toStdString();
}

// The stored text of whole-number cells is the one the double conversion gives each cell: every
// short, and ints at the ends of their range and beside each power of ten.
TEST(MatrixValue, WholeNumberCellsAreStoredAsTheirDoubleText)
{
    const auto expectedText = [](unsigned width, unsigned height, const auto& cells) {
        QString text = QStringLiteral("%1 %2 ").arg(width).arg(height);
        for (const auto cell : cells) text += QString::number(double(cell), 'e', 16) + QLatin1Char(' ');
        return text;
    };
    const auto storedText = [](const auto& grid) {
        CqvParameterSet set;
        setMatrixValue(set, "M", grid);
        CqvQString text;
        set.getValue("M", text);
        return text.toQString();
    };
    CqvGridT<short> shorts;
    shorts.create(256, 256, 0);
    std::vector<short> everyShort;
    for (int v = -32768; v <= 32767; ++v) everyShort.push_back(short(v));
    std::copy(everyShort.begin(), everyShort.end(), shorts.cells());
    EXPECT_EQ(storedText(shorts), expectedText(256, 256, everyShort));

    std::vector<int> ints {0, 1, -1, 2147483647, -2147483647 - 1, -2147483647};
    for (long long p = 1; p <= 1000000000; p *= 10)
        for (long long v : {p - 1, p, p + 1, -p + 1, -p, -p - 1}) ints.push_back(int(v));
    CqvGridT<int> grid;
    grid.create(unsigned(ints.size()), 1, 0);
    std::copy(ints.begin(), ints.end(), grid.cells());
    EXPECT_EQ(storedText(grid), expectedText(unsigned(ints.size()), 1, ints));
    // An empty matrix stores its size alone.
    EXPECT_EQ(storedText(CqvGridT<short>()), QStringLiteral("0 0 "));
}

TEST(MatrixValue, RefusesAStoredSizeBeyondTheLimit)
{
    CqvParameterSet set;
    CqvGridT<short> m;
    m.create(2, 1, 7);
    CqvLogCapture log;
    for (const char* text : {"65535 65535 1 ", "4097 1 ", "-3 2 "}) {
        set.setValue("M", text);
        getMatrixValue(set, "M", m);
        EXPECT_EQ(m.getWidth(), 2u) << text;
        EXPECT_EQ(m(1, 0), 7) << text;
    }
    EXPECT_EQ(log.lines().size(), 3);
    set.setValue("M", "64 64 ");
    getMatrixValue(set, "M", m);
    EXPECT_EQ(m.getWidth(), 64u) << "exactly the limit";
}

TEST(MatrixValue, NearestHandleKeepsTheFirstOfEqualDistances)
{
    const SqvCircleHandle handles[] = {{1, 10, 0}, {2, 0, 10}, {3, -10, 0}, {4, 3, 4}};
    struct Case
    {
        QPoint point;
        int id;
    };
    // (0, 0): 1, 2 and 3 at 100, 4 at 25; (0, 5): 4 at 10, 2 at 25; (5, 5): 1 and 2 tie at 50,
    // 4 at 5; (-5, 5): 2 and 3 tie at 50, 4 at 65.
    const Case cases[] = {{{0, 0}, 4}, {{0, 5}, 4}, {{-5, 5}, 2}, {{100, 0}, 1}, {{-100, 0}, 3}};
    for (const Case& c : cases) {
        const SqvCircleHandle* found = findNearestHandle(std::begin(handles), std::end(handles), c.point);
        ASSERT_NE(found, std::end(handles));
        EXPECT_EQ(found->id, c.id) << c.point.x() << ", " << c.point.y();
    }
    // Ties keep the first: 1 and 2 equally far from (5, 5) once 4 is left out.
    EXPECT_EQ(findNearestHandle(handles, handles + 2, QPoint(5, 5))->id, 1);
    EXPECT_EQ(findNearestHandle(handles + 1, handles + 3, QPoint(-5, 5))->id, 2);
    // One handle is the answer wherever the point; an empty range gives its end.
    EXPECT_EQ(findNearestHandle(handles + 2, handles + 3, QPoint(1000, 1000))->id, 3);
    EXPECT_EQ(findNearestHandle(handles, handles, QPoint(0, 0)), handles);
    // Squared distances beyond 32 bits still compare right.
    const SqvCircleHandle far[] = {{1, 2000000000, 0}, {2, -2000000000, 0}};
    EXPECT_EQ(findNearestHandle(std::begin(far), std::end(far), QPoint(-1, 0))->id, 2);
}

TEST(MatrixValue, FloatCellsAreNotTruncated)
{
    CqvParameterSet set;
    set.setValue("M", "2 1 0.25 -1.5 ");
    CqvGridT<float> m;
    getMatrixValue(set, "M", m);
    ASSERT_EQ(m.getWidth(), 2u);
    EXPECT_FLOAT_EQ(m(0, 0), 0.25f);
    EXPECT_FLOAT_EQ(m(1, 0), -1.5f);
    CqvParameterSet back;
    setMatrixValue(back, "M", m);
    CqvGridT<float> again;
    getMatrixValue(back, "M", again);
    EXPECT_TRUE(isGridEqual(m, again));
}
