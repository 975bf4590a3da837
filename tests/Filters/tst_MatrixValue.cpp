// The text form of the colour-correction matrices in parameter sets.
#include "Base/qvParameterSet.h"
#include "Filters/qvMatrixValue.h"
#include "qvTestLog.h"

#include <gtest/gtest.h>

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
