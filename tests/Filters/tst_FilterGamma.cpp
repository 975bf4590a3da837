// The gamma filter, its signal panel, the shared gamma tables and the in-place helpers.
#include "Base/qvParameterSet.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterInterfaceGamma.h"
#include "Options/qvFilterOptions.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QMetaMethod>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

// Lets a test declare a bit depth that differs from the one its sample type would suggest, such as
// 14 bits over RGB16 samples. The unnamed namespace keeps the class private to this test source,
// so an equal name in another one does not collide at link time.
template<class P>
class CqvRelabelledBitmap : public CqvBitmapT<P>
{
public:
    // The explicit this-> is required because m_head comes from a base that depends on P, and a
    // plain name would not be looked up there. The stored samples stay untouched, so they may
    // exceed the depth declared here.
    void setHeaderBits(int bits) { this->m_head.setBitsPerChannel(uint8_t(bits)); }
};

// Sets the three keys together, so a filter that is reused with another set keeps no gamma or
// switch from the call before.
CqvParameterSet gammas(double in, double out, bool useBitmap)
{
    CqvParameterSet set;
    set.setValue("GammaIn", in);
    set.setValue("GammaOut", out);
    set.setValue("UseBmpGamma", useBitmap);
    return set;
}
} // namespace

// The table is built in executePre, so these checks need setupForRun and executePre but no
// executeMain. An entry is max * (i / max)^(in / out), rounded by adding 0.5 and truncating. For 8
// bits and 1.0 to 2.2, entry 1 is 255 * (1/255)^(1/2.2) = 20.54, stored as 21.
TEST(FilterGamma, TableEntriesFollowThePowerCurve)
{
    for (const int bits : {8, 16}) {
        CqvFilterGamma filter(QStringLiteral("qvGamma"), nullptr);
        filter.setParameter(gammas(1.0, 2.2, false));
        std::unique_ptr<CqvBitmapBase> bitmap;
        if (bits == 8)
            bitmap = makeBitmap<RGBA8>(2, 2, EqvColorMode_RGB);
        else
            bitmap = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
        // One list serves as input and output, so the filter works in place.
        Bitmaps io {bitmap.get()};
        ASSERT_TRUE(filter.setupForRun(io));
        ASSERT_TRUE(filter.executePre(io, io));
        // The same qint32 table type serves both depths; only the length tells them apart, 2^8 =
        // 256 or 2^16 = 65536 entries.
        const CqvArrayT<qint32>& table = filter.getTable();
        if (bits == 8) {
            ASSERT_EQ(table.size(), 256u);
            EXPECT_EQ(table[0], 0);
            EXPECT_EQ(table[1], 21);
            EXPECT_EQ(table[64], 136);
            EXPECT_EQ(table[128], 186);
            EXPECT_EQ(table[255], 255);
        } else {
            ASSERT_EQ(table.size(), 65536u);
            // 65535 * (32768/65535)^(1/2.2) is about 47823.85, so rounding gives 47824 where plain
            // truncation would give 47823.
            EXPECT_EQ(table[32768], 47824);
        }
    }

    // The shared routine: gamma 1 is the identity, outSteps scale the output, too many
    // outSteps are refused with a warning.
    std::vector<quint16> table(65536);
    // The routine can store a newly allocated table in the pointer it is given, as the float case
    // below shows, so it needs a named pointer variable and not the temporary that data() returns.
    quint16* entries = table.data();
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 1.0, false, entries, 0);
    // The stride of 251 visits 262 entries and shares no factor with 256, so the low bytes vary
    // from one sample to the next instead of hitting the same one.
    for (int i = 0; i < 65536; i += 251) ASSERT_EQ(table[size_t(i)], i);
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 2.2, false, entries, 0);
    EXPECT_EQ(table[32768], 47824);
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 2.2, false, entries, 256);
    EXPECT_EQ(table[0], 0);
    // With 256 output steps the range becomes 0 to 255 while the table still has 65536 inputs.
    EXPECT_EQ(table[65535], 255);
    CqvLogCapture log;
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 2.2, false, entries, 70000);
    // 70000 steps exceed the 65536 inputs, so the scale falls back to 65536 steps and the last
    // entry is 65535 again. The table is still filled; the call only warns.
    EXPECT_EQ(table[65535], 65535);
    EXPECT_EQ(log.take(),
        QStringList {
            "qvDebug: CqvFilterGamma::fillGammaLutT : Warning: Output- higher than input- step count. "
            "Currently not supported, using input step count."});

    // 2.2 after 2.2002 takes the cached curve of 2.2002.
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 1.0, false, entries, 0);
    // The pass at gamma 1 just before this separates it from the 2.2 fills above. Because 2.2 and
    // 2.2002 count as equal, a curve cached for 2.2 could otherwise be served here, and the exact
    // check below would fail.
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 2.2002, false, entries, 0);
    std::vector<quint16> cached(table);
    CqvFilterGamma::fillGammaLutT<quint16>(65536, 2.2, false, entries, 0);
    EXPECT_EQ(table, cached);
    // This value proves the reuse: at entry 32768 the curve of 2.2002 gives 47825, while a curve
    // computed for 2.2 gives 47824.
    EXPECT_EQ(table[32768], quint16(std::trunc(65535.0 * std::pow(32768.0 / 65535.0, 1.0 / 2.2002) + 0.5)));

    // The other instances: float without rounding, bytes, and an allocated table.
    float* floats = nullptr;
    // The flag true lets the routine allocate the table for a null pointer. The caller then owns
    // the array and must release it with delete[].
    CqvFilterGamma::fillGammaLutT<float>(256, 2.0, true, floats, 0);
    ASSERT_NE(floats, nullptr);
    // 255 * sqrt(64/255) is about 127.75; an integer table would hold 128 here.
    EXPECT_FLOAT_EQ(floats[64], float(255.0 * std::sqrt(64.0 / 255.0)));
    delete[] floats;
    quint8* bytes = nullptr;
    CqvFilterGamma::fillGammaLutT<quint8>(256, 2.0, false, bytes, 0); // null table: nothing
    EXPECT_EQ(bytes, nullptr);
    // The two results put the tolerance between 0.0002 and 0.01. Both the cache above and the copy
    // path of the filter rest on this notion of equal gammas.
    EXPECT_TRUE(isGammaEqual(2.2, 2.2002));
    EXPECT_FALSE(isGammaEqual(2.2, 2.21));
}

TEST(FilterGamma, MapsEveryChannelAndCapsNarrowHeaders)
{
    CqvFilterGamma filter(QStringLiteral("qvGamma"), nullptr);
    filter.setParameter(gammas(1.0, 2.2, false));
    auto rgba = makeBitmap<RGBA8>(3, 2, EqvColorMode_RGB);
    pixel(*rgba, 1, 1) = pixelOf<RGBA8>({1, 64, 128, 255});
    Bitmaps io {rgba.get()};
    // The phases are chained with && because each one builds on the one before: executeMain reads
    // the table that executePre made.
    ASSERT_TRUE(filter.setupForRun(io) && filter.executePre(io, io) && filter.executeMain(io, io));
    EXPECT_EQ(pixel(*rgba, 1, 1), pixelOf<RGBA8>({21, 136, 186, 255})); // the fourth channel too
    ASSERT_TRUE(filter.executePostFull(io, io));
    // The target gamma is written to the output bitmap in executePostFull, after the pixels have
    // been mapped, so its header matches the new samples.
    EXPECT_FLOAT_EQ(rgba->getGamma(), 2.2f);
    filter.afterRun();
    EXPECT_FALSE(filter.isChanged());

    CqvRelabelledBitmap<RGB16> narrow;
    ASSERT_TRUE(narrow.createBitmap(CqvSizeT<int>(2, 1), EqvColorMode_RGB, 0));
    narrow.setHeaderBits(14);
    // The declared 14 bits give indexes 0 to 16383, yet two of these samples lie above that. They
    // must be capped to the last entry, or the lookup would run past the table.
    pixel<RGB16>(narrow, 0, 0) = pixelOf<RGB16>({16383, 20000, 65535});
    Bitmaps n {&narrow};
    ASSERT_TRUE(filter.setupForRun(n) && filter.executePre(n, n) && filter.executeMain(n, n));
    // The same filter had a table of 256 entries from the 8-bit run, so a new depth has to replace
    // it although the parameters are unchanged.
    EXPECT_EQ(filter.getTable().size(), 16384u);
    EXPECT_EQ(pixel<RGB16>(narrow, 0, 0), pixelOf<RGB16>({16383, 16383, 16383}));
    filter.afterRun();

    // The control's flag stops the rows.
    std::atomic<bool> cancelled {true};
    // The filter keeps a pointer to the flag, so the flag has to outlive it; declaring it first
    // ensures that, as locals are destroyed in reverse order.
    CqvFilterGamma stopped(QStringLiteral("qvGamma"), &cancelled);
    stopped.setParameter(gammas(1.0, 2.2, false));
    auto other = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    Bitmaps o {other.get()};
    ASSERT_TRUE(stopped.setupForRun(o) && stopped.executePre(o, o));
    // The flag does not affect setup or executePre, which succeed above. It is executeMain that
    // gives up and returns false.
    EXPECT_FALSE(stopped.executeMain(o, o));
}

TEST(FilterGamma, EqualGammasCopyAndZeroGammasFail)
{
    CqvFilterGamma filter(QStringLiteral("qvGamma"), nullptr);
    // The gammas differ by 0.0002, which is within the tolerance, so the filter counts as
    // inactive. It then builds no table, and executeMain copies the input to the separate output
    // instead of failing on the empty table.
    filter.setParameter(gammas(2.2, 2.2002, false));
    EXPECT_FALSE(filter.isActive());
    auto in = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    pixel(*in, 1, 0) = pixelOf<RGB16>({100, 200, 300});
    auto out = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    Bitmaps ins {in.get()};
    Bitmaps outs {out.get()};
    ASSERT_TRUE(filter.setupForRun(ins) && filter.executePre(ins, outs) && filter.executeMain(ins, outs));
    EXPECT_EQ(pixel(*out, 1, 0), pixelOf<RGB16>({100, 200, 300}));
    EXPECT_TRUE(filter.getTable().isEmpty());
    filter.afterRun();

    // The bitmap's gamma of 0 gives no table.
    CqvFilterGamma fromBitmap(QStringLiteral("qvGamma"), nullptr);
    fromBitmap.setParameter(gammas(1.0, 2.2, true));
    EXPECT_TRUE(fromBitmap.isActive()); // not running: the bitmap's gamma is unknown
    // With UseBmpGamma set, the bitmap's gamma takes the place of GammaIn, so the valid 1.0 in the
    // parameters does not help here. The list ins points at this same bitmap and sees the change.
    in->setGamma(0.0f);
    CqvLogCapture log;
    ASSERT_TRUE(fromBitmap.setupForRun(ins));
    EXPECT_FALSE(fromBitmap.executePre(ins, outs));
    EXPECT_FALSE(fromBitmap.executeMain(ins, outs));
    // The one line comes from executeMain; executePre reports its failure through the return value
    // alone.
    EXPECT_EQ(log.take(), QStringList {"qvDebug: CqvFilterGamma::executeMain : Error: Gamma LUT is empty!"});
    Bitmaps none;
    // The lists are checked before the table, input first. The table is still empty here, yet
    // neither call adds the message about it.
    EXPECT_FALSE(fromBitmap.executeMain(none, outs));
    EXPECT_FALSE(fromBitmap.executeMain(ins, none));
    EXPECT_EQ(log.take(),
        (QStringList {"qvDebug: CqvFilterGamma::executeMain error: no input bitmap",
            "qvDebug: CqvFilterGamma::executeMain error: not output bitmap"}));
}

TEST(FilterGamma, ParametersChecksAndClones)
{
    CqvFilterGamma filter(QStringLiteral("qvGamma"), nullptr);
    EXPECT_EQ(filter.getTypeId(), NqvFilterTypeId::fromText("gam0"));
    CqvLogCapture log;
    // Both values lie just outside the accepted range of 0.2 to 5.0. The input gamma falls back to
    // the fixed 1.0, the target gamma to the value held in the filter options, so the latter must
    // not be compared with a constant.
    filter.setParameter(gammas(0.1, 6.0, false));
    EXPECT_EQ(filter.getGammaIn(), 1.0);
    EXPECT_EQ(filter.getGammaOut(), double(CqvFilterOptions::instance().getGamma()));
    EXPECT_EQ(log.take(),
        (QStringList {"qvDebug: Warning: CqvFilterGamma has reset input gamma value to default.",
            "qvDebug: Warning: CqvFilterGamma has reset target gamma value to default."}));
    filter.setParameter(gammas(0.2, 5.0, false));
    EXPECT_EQ(filter.getGammaIn(), 0.2);
    EXPECT_EQ(filter.getGammaOut(), 5.0);
    // Comparisons with NaN are false, so a check written as "below minimum or above maximum" would
    // let it through. The single log line also shows that the limits 0.2 and 5.0 set before were
    // accepted silently.
    filter.setParameter(gammas(std::nan(""), 2.0, false));
    EXPECT_EQ(filter.getGammaIn(), 1.0);
    EXPECT_EQ(log.take().size(), 1);

    // Stored in single precision.
    filter.setParameter(gammas(2.2, 1.8, false));
    CqvParameterSet out;
    filter.getParameter(out);
    double stored = 0.0;
    out.getValue("GammaIn", stored);
    // 2.2 comes back as about 2.2000000477. The getter returned the exact double 0.2 above, so the
    // narrowing belongs to getParameter and not to the filter's own value.
    EXPECT_EQ(stored, double(2.2f));

    // A clone made during a run carries the run's gammas and table.
    auto bitmap = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    Bitmaps io {bitmap.get()};
    ASSERT_TRUE(filter.setupForRun(io) && filter.executePre(io, io));
    std::unique_ptr<CqvFilterBase> copy(filter.clone());
    auto* gamma = dynamic_cast<CqvFilterGamma*>(copy.get());
    ASSERT_NE(gamma, nullptr);
    EXPECT_TRUE(gamma->getTable() == filter.getTable());
    // The pixels may be set after executePre because the table depends on the gammas and the
    // depth, not on the samples.
    pixel(*bitmap, 0, 0) = pixelOf<RGB16>({1000, 30000, 65535});
    auto twin = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    pixel(*twin, 0, 0) = pixel(*bitmap, 0, 0);
    Bitmaps t {twin.get()};
    // The clone runs executeMain without its own setupForRun or executePre, which works only
    // because it received the run state. It gets a separate bitmap, since a second pass over the
    // first one would apply the curve twice.
    ASSERT_TRUE(filter.executeMain(io, io) && gamma->executeMain(t, t));
    EXPECT_EQ(pixel(*twin, 0, 0), pixel(*bitmap, 0, 0));
    filter.afterRun();

    std::unique_ptr<CqvFilterBase> made(CqvSingleton<CqvFilterList>::instance().createFilter(
        EqvFilterTypeId_Gamma, QStringLiteral("qvGamma"), nullptr));
    EXPECT_NE(dynamic_cast<CqvFilterGamma*>(made.get()), nullptr);
}

TEST(FilterGamma, PanelSignalsAndEdits)
{
    CqvFilterGamma filter(QStringLiteral("qvGamma"), nullptr);
    auto* panel = dynamic_cast<CqvFilterInterfaceGamma*>(filter.getInterface());
    ASSERT_NE(panel, nullptr);
    // The panel is created once and then handed out again, so connections made to it stay valid.
    EXPECT_EQ(filter.getInterface(), panel);
    EXPECT_EQ(panel->getWidget(0), nullptr);

    QSignalSpy update(panel, &CqvFilterInterfaceBase::signalUpdate);
    QSignalSpy shown(panel, &CqvFilterInterfaceGamma::signalShowSettings);
    QSignalSpy hidden(panel, &CqvFilterInterfaceGamma::signalHideSettings);
    // The slots are private, so they are called by name. Panel and test share a thread, which
    // makes the call direct, and the counts can be read right after it. A misspelt slot name
    // returns false.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotShowSettings", Q_ARG(bool, true)));
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotShowSettings", Q_ARG(bool, false)));
    EXPECT_EQ(shown.count(), 1);
    EXPECT_EQ(hidden.count(), 1);

    // Clears the mark first, so that a later true can come only from the edits below.
    filter.setChanged(false);
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotGammaInChanged", Q_ARG(double, 1.0))); // equal: ignored
    EXPECT_EQ(update.count(), 0);
    EXPECT_FALSE(filter.isChanged());
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotGammaOutChanged", Q_ARG(double, 2.2)));
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotChooseBmpGamma", Q_ARG(bool, false)));
    EXPECT_EQ(update.count(), 2);
    EXPECT_TRUE(filter.isChanged());
    EXPECT_EQ(filter.getGammaOut(), 2.2);
    EXPECT_FALSE(filter.getUseBitmapGamma());

    QSignalSpy gammaOut(panel, &CqvFilterInterfaceGamma::signalSetGammaOut);
    QSignalSpy useBitmap(panel, &CqvFilterInterfaceGamma::signalUseInBmpGamma);
    // Pushes the filter's values out to the views, one emission per signal; in the spies the first
    // index is the emission and the second the argument.
    panel->updateFromFilter();
    ASSERT_EQ(gammaOut.count(), 1);
    EXPECT_EQ(gammaOut.at(0).at(0).toDouble(), 2.2);
    EXPECT_FALSE(useBitmap.at(0).at(0).toBool());
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "slotSetDefaultValues"));
    EXPECT_TRUE(useBitmap.at(1).at(0).toBool());
    EXPECT_EQ(filter.getGammaOut(), 2.2); // the defaults go to the views, not the filter

    // executePre reports the bitmap's gamma.
    QSignalSpy bitmapGamma(panel, &CqvFilterInterfaceGamma::signalInBmpGammaToGUI);
    auto bitmap = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    bitmap->setGamma(1.8f);
    Bitmaps io {bitmap.get()};
    ASSERT_TRUE(filter.setupForRun(io) && filter.executePre(io, io));
    ASSERT_EQ(bitmapGamma.count(), 1);
    // The gamma goes out as text with two decimals. It is reported although the switch for using
    // the bitmap's gamma was turned off above, so the display does not depend on that switch.
    EXPECT_EQ(bitmapGamma.at(0).at(0).toString(), QStringLiteral("1.80"));
    filter.afterRun();
}

TEST(FilterGamma, InPlaceHelpersKeepTheStoredGamma)
{
    auto bitmap = makeBitmap<RGBA8>(1, 1, EqvColorMode_RGB);
    // The stored gamma is the source for convertBitmapGamma below. Had applyGammaToBitmap changed
    // it to 2.2, the second call would convert back towards 1.0 and alter the pixels.
    bitmap->setGamma(1.0f);
    pixel(*bitmap, 0, 0) = pixelOf<RGBA8>({64, 128, 1, 0});
    applyGammaToBitmap(bitmap.get(), 2.2, 0.0);
    EXPECT_EQ(pixel(*bitmap, 0, 0), pixelOf<RGBA8>({136, 186, 21, 0}));
    EXPECT_FLOAT_EQ(bitmap->getGamma(), 1.0f);
    convertBitmapGamma(bitmap.get(), 1.0 / 2.2 * 2.2); // from 1.0 to 1.0: unchanged
    EXPECT_EQ(pixel(*bitmap, 0, 0), pixelOf<RGBA8>({136, 186, 21, 0}));
}

TEST(FilterGamma, PanelMethodsInTheirOrderAndAccess)
{
    // methodCount includes the inherited methods, so methodOffset is subtracted to reach those the
    // panel declares itself. Their indexes follow the declaration order, signals before slots, so
    // adding, moving or retyping one breaks this table.
    const QMetaObject& meta = CqvFilterInterfaceGamma::staticMetaObject;
    struct Case { const char* signature; QMetaMethod::MethodType type; QMetaMethod::Access access; };
    const Case cases[] = {{"signalShowSettings()", QMetaMethod::Signal, QMetaMethod::Public},
        {"signalHideSettings()", QMetaMethod::Signal, QMetaMethod::Public},
        {"signalSetGammaIn(double)", QMetaMethod::Signal, QMetaMethod::Public},
        {"signalSetGammaOut(double)", QMetaMethod::Signal, QMetaMethod::Public},
        {"signalUseInBmpGamma(bool)", QMetaMethod::Signal, QMetaMethod::Public},
        {"signalInBmpGammaToGUI(QString)", QMetaMethod::Signal, QMetaMethod::Public},
        {"slotSetDefaultValues()", QMetaMethod::Slot, QMetaMethod::Private},
        {"slotShowSettings(bool)", QMetaMethod::Slot, QMetaMethod::Private},
        {"slotChooseBmpGamma(bool)", QMetaMethod::Slot, QMetaMethod::Private},
        {"slotGammaInChanged(double)", QMetaMethod::Slot, QMetaMethod::Private},
        {"slotGammaOutChanged(double)", QMetaMethod::Slot, QMetaMethod::Private}};
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QMetaMethod m = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(m.methodSignature(), QByteArray(cases[i].signature)) << i;
        EXPECT_EQ(m.methodType(), cases[i].type) << i;
        EXPECT_EQ(m.access(), cases[i].access) << i;
    }
}
