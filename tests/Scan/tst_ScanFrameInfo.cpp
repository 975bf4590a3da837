#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Scan/qvProcessAndFilterListFactory.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameScanType.h"
#include "qvScanTestSupport.h"
#include "qvTestLog.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvScanTest;

namespace {
QString value(const CqvParameterSet& set, const char* key)
{
    QString text;
    set.getString(key, text);
    return text;
}

QStringList defaultIDs(int colorMode, int filmType)
{
    const CqvProcessAndFilterListFactory factory(CqvScanFrameInfo(0, colorMode, 16, filmType, false, "x"), nullptr);
    return factory.getDefaultFilterIDs();
}

// An identifier with sharpening presets of its own model class is not needed: every scanner
// has presets, so vendor 8's first model serves.
constexpr int kScannerWithPresets = 0x00080064;
} // namespace

TEST(ScanFrameInfo, ParameterSetRoundTripAndFilmFlags)
{
    CqvScanFrameInfo info(0x00080064, 1, 8, CqvScanFrameInfo::kFilmNegative, true, "7.1");
    CqvParameterSet set;
    info.saveToParameterSet(set);
    EXPECT_EQ(value(set, "General_ScannerID"), QStringLiteral("524388 "));
    EXPECT_EQ(value(set, "General_NegativeMode"), QStringLiteral("TRUE "));
    EXPECT_EQ(value(set, "General_KodachromeMode"), QStringLiteral("FALSE "));

    CqvScanFrameInfo fresh(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, "other");
    fresh.loadFromParameterSet(set);
    EXPECT_EQ(fresh.getScannerID(), 0x00080064);
    EXPECT_EQ(fresh.getColorMode(), 1);
    EXPECT_EQ(fresh.getBitDepth(), 8);
    EXPECT_EQ(fresh.mFilmType, CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(fresh.getHdrMode());
    EXPECT_EQ(fresh.getCreatorVersion(), QStringLiteral("7.1"));

    // Without film flags the film type stays; both flags: Kodachrome, with one log line.
    CqvParameterSet noFlags;
    noFlags.setValue("General_ScannerID", -5);
    fresh.loadFromParameterSet(noFlags);
    EXPECT_EQ(fresh.mFilmType, CqvScanFrameInfo::kFilmNegative);
    EXPECT_EQ(fresh.getScannerID(), 0);
    CqvParameterSet both;
    both.setValue("General_NegativeMode", true);
    both.setValue("General_KodachromeMode", true);
    CqvLogCapture log;
    fresh.loadFromParameterSet(both);
    EXPECT_EQ(fresh.mFilmType, CqvScanFrameInfo::kFilmKodachrome);
    EXPECT_EQ(log.take(), QStringList {"qvDebug: CqvScanFrameInfo::loadFromParameterSet() Both negative- and "
                                       "kodachrome-flags are set to true."});
}

TEST(ScanFrameInfo, DefaultFilterIDsFollowTheScanType)
{
    options().setCMSInputMatch(0);
    const QStringList greyPositive = defaultIDs(1, CqvScanFrameInfo::kFilmPositive);
    for (const char* id : {"qvGamma", "qvGradMZWR", "qvMzwr", "qvUSM"}) EXPECT_TRUE(greyPositive.contains(id)) << id;
    EXPECT_FALSE(greyPositive.contains("qvTonaquist"));

    const QStringList colourNegative = defaultIDs(3, CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(colourNegative.contains("qvTonaquist"));
    for (const char* id : {"qvGamma", "qvGradMZWR", "qvMzwr", "qvCMSInToWork", "qvCMSWorkToProof",
             "qvCMSProofToWork", "qvCMSWorkToMoni"})
        EXPECT_FALSE(colourNegative.contains(id)) << id;
    // The rest keeps the standard order.
    EXPECT_LT(colourNegative.indexOf("qvTonaquist"), colourNegative.indexOf("qvGradation"));
    EXPECT_LT(colourNegative.indexOf("qvGradation"), colourNegative.indexOf("qvUSM"));
}

TEST(ScanFrameInfo, DefaultParametersWithInputMatchingOffAndFloatConstants)
{
    options().setCMSInputMatch(0);
    const CqvProcessAndFilterListFactory factory(colourInfo(), nullptr);
    const CqvParameterSet inToWork = factory.getDefaultParameters("qvCMSInToWork", -1);
    EXPECT_EQ(value(inToWork, "FilterName"), QStringLiteral("qvCMSInToWork"));
    EXPECT_EQ(value(inToWork, "InProfile"), QString());
    EXPECT_EQ(value(inToWork, "OutProfile"), QString());
    EXPECT_EQ(value(inToWork, "RenderingIntent"), QStringLiteral("0 "));

    // Single-precision constants widened to double keep their float digits.
    const CqvParameterSet usm = factory.getDefaultParameters("qvUSM", -1);
    EXPECT_EQ(value(usm, "OverSharpLimit"), QStringLiteral("2.0000000298023224e-01 "));
    EXPECT_EQ(value(usm, "SharpFilterPower"), QStringLiteral("1.0000000000000000e+00 "));
    EXPECT_EQ(value(usm, "Preset"), QStringLiteral("2 "));
    const CqvParameterSet plix = factory.getDefaultParameters("qvPLIX", -1);
    EXPECT_EQ(value(plix, "SharpFilterPower"), QStringLiteral("4.0000000596046448e-01 "));
    EXPECT_EQ(value(plix, "Threshold"), QStringLiteral("3.9999999105930328e-02 "));

    // An ID without filter class keeps only its name, after the log line.
    CqvLogCapture log;
    const CqvParameterSet unknown = factory.getDefaultParameters("qvNoSuchFilter", 0);
    EXPECT_EQ(unknown.size(), 1);
    EXPECT_TRUE(log.text().contains("getDefaultParameterFromFilter : Error: filter class is zero for filter "
                                    "\"qvNoSuchFilter\"."));
}

TEST(ScanFrameInfo, TheNegativeConversionStartsWithTheUsersHighlightTolerance)
{
    const double saved = options().getAutoToleranceHighlight();
    options().setAutoToleranceHighlight(0.0005);
    const CqvProcessAndFilterListFactory factory(colourInfo(CqvScanFrameInfo::kFilmNegative), nullptr);
    const CqvParameterSet set = factory.getDefaultParameters("qvTonaquist", -1);
    options().setAutoToleranceHighlight(saved);
    ASSERT_TRUE(set.contains("ToleranceValue"));
    double tolerance = 0.0;
    set.getValue("ToleranceValue", tolerance);
    EXPECT_DOUBLE_EQ(tolerance, 0.0005);
    EXPECT_EQ(value(set, "OrangeMaskWhiteBlue"), QStringLiteral("5.0000000000000003e-02 "));
}

TEST(ScanFrameInfo, ProcessItemsNameTheirBitmaps)
{
    const CqvProcessAndFilterListFactory negative(colourInfo(CqvScanFrameInfo::kFilmNegative), nullptr);
    auto names = [](const std::list<CqvQString>& list) {
        QStringList out;
        for (const CqvQString& name : list) out << name.toQString();
        return out;
    };
    const CqvProcessItem tonaquist = negative.getProcessItem("qvTonaquist");
    EXPECT_EQ(names(tonaquist.getInputImages()), QStringList {"DummyInputBitmap00"});
    EXPECT_EQ(names(tonaquist.getOutputImages()), (QStringList {"qvTonaquist_OutputBitmap00", "qvTonaquist_Lut00"}));
    const CqvProcessItem third = negative.getProcessItem("qvIQLRFilter3_2");
    EXPECT_EQ(names(third.getInputImages()), (QStringList {"DummyInputBitmap00", "qvIQLRFilter1_2IrBitmap00",
                                                  "qvTonaquist_Lut00", "qvIQLRFilter1_2_ErrorWeights00"}));
    const CqvProcessAndFilterListFactory positive(colourInfo(), nullptr);
    EXPECT_FALSE(names(positive.getProcessItem("qvIQLRFilter3_2").getInputImages()).contains("qvTonaquist_Lut00"));
    EXPECT_EQ(names(positive.getProcessItem("qvMarkErrorsQLR_1").getInputImages()),
        (QStringList {"DummyInputBitmap00", "qvQLR_1_ErrorMask00"}));

    // The default list is one chain: every item reads what the one before it wrote, except the
    // infrared parts 3 and 4, which read the colour image that part 1 reads, not part 1's
    // infrared copy or part 3's defect mask.
    const CqvProcessList list = negative.createDefaultProcessList();
    ASSERT_EQ(list.size(), size_t(negative.getDefaultFilterIDs().size()));
    // The chain starts at the control's input and ends in its output.
    EXPECT_EQ(list.front().getInputImages().front().toQString(), QStringLiteral("InputBitmap00"));
    EXPECT_EQ(list.back().getOutputImages().front().toQString(), QStringLiteral("OutputBitmap00"));
    CqvQString imageOfParts;
    for (auto it = std::next(list.begin()); it != list.end(); ++it) {
        const QString id = it->getControlId().toQString();
        const CqvQString& read = it->getInputImages().front();
        if (id == QLatin1String("qvIQLRFilter1_1")) imageOfParts = std::prev(it)->getOutputImages().front();
        if (id == QLatin1String("qvIQLRFilter3_1") || id == QLatin1String("qvIQLRFilter4_1"))
            EXPECT_EQ(read, imageOfParts) << qPrintable(id);
        else
            EXPECT_EQ(read, std::prev(it)->getOutputImages().front()) << qPrintable(id);
    }
    EXPECT_FALSE(imageOfParts.toQString().isEmpty());
}

TEST(ScanFrameInfo, TheDefaultProcessingNamesOnlyFiltersThatExist)
{
    // A default list naming a filter without a factory would make every run of the frame stop
    // at the missing filter; the clone tool now has one and stays in the list.
    ASSERT_TRUE(CqvSingleton<CqvFilterList>::instance().hasFactory(EqvFilterTypeId_CloneTool));
    CqvLogCapture log;
    const CqvProcessAndFilterListFactory factory(colourInfo(), nullptr);
    const QStringList ids = factory.getDefaultFilterIDs();
    EXPECT_TRUE(ids.contains(QStringLiteral("qvCloneTool")));
    for (const QString& id : ids)
        EXPECT_TRUE(CqvSingleton<CqvFilterList>::instance().hasFactory(NqvControlId::getFilterClass(id))) << qPrintable(id);
    EXPECT_TRUE(ids.contains(QStringLiteral("qvIQLRFilter1_1")));
    EXPECT_TRUE(ids.contains(QStringLiteral("qvPLIX")));
    EXPECT_FALSE(log.text().contains(QLatin1String("No filter for \"qvCloneTool\""))) << log.text().toStdString();
}

TEST(ScanFrameInfo, DefaultProcessingSetsTheBlackList)
{
    options().setCMSInputMatch(0);
    CqvScanFrame frame(300, CqvRotatedRectD(1, 1, 3, 4, 0), colourInfo(CqvScanFrameInfo::kFilmPositive, kScannerWithPresets),
        "Frame", "");
    frame.setControlID(tasks().newControl());
    frame.filters().applyDefaultProcessing(frame.getScanFrameInfo());
    CqvControl* control = frame.getControl();
    ASSERT_NE(control, nullptr);
    const QStringList blackList = control->getBlackList();
    // Filters that exist but start switched off; sharpening is switched on by default here.
    EXPECT_TRUE(blackList.contains("qvGradation"));
    EXPECT_FALSE(blackList.contains("qvGamma"));
    EXPECT_FALSE(blackList.contains("qvUSM"));
    EXPECT_TRUE(frame.filters().isAutoSharpeningDefault());

    // "IT8" never sharpens by default: its sharpening goes onto the black list.
    CqvScanFrame it8(300, CqvRotatedRectD(1, 1, 3, 4, 0), colourInfo(CqvScanFrameInfo::kFilmPositive, kScannerWithPresets),
        "IT8", "");
    it8.setControlID(tasks().newControl());
    it8.filters().applyDefaultProcessing(it8.getScanFrameInfo());
    EXPECT_FALSE(it8.filters().isAutoSharpeningDefault());
    EXPECT_TRUE(it8.getControl()->getBlackList().contains("qvUSM"));

    // Nor does a one-bit scan or a RIR scan.
    CqvScanFrame lineArt(300, CqvRotatedRectD(1, 1, 3, 4, 0), CqvScanFrameInfo(kScannerWithPresets, 1, 1, 1, false, "x"),
        "Frame", "");
    EXPECT_FALSE(lineArt.filters().isAutoSharpeningDefault());

    // Nor a frame made while frames are restored from a file: it keeps the sharpening it was
    // stored with.
    options().setLoadingFromFile(true);
    CqvScanFrame loaded(300, CqvRotatedRectD(1, 1, 3, 4, 0),
        colourInfo(CqvScanFrameInfo::kFilmPositive, kScannerWithPresets), "Frame", "");
    loaded.setControlID(tasks().newControl());
    loaded.filters().applyDefaultProcessing(loaded.getScanFrameInfo());
    EXPECT_FALSE(loaded.filters().isAutoSharpeningDefault());
    options().setLoadingFromFile(false);
    EXPECT_TRUE(loaded.getControl()->getBlackList().contains("qvUSM"));
}

TEST(ScanFrameInfo, CreateFromSettingsFileBuildsABoundDefaultFrame)
{
    struct Case
    {
        int scannerID;
        double focus;
    };
    for (const Case& c : {Case {0x001A0005, 163.0}, Case {0x00080064, 64.0}, Case {0x00030001, 0.0}}) {
        std::unique_ptr<CqvScanFrame> frame(CqvScanFrame::createFromSettingsFile(
            400, CqvRotatedRectD(1, 1, 3, 5, 0), "New", colourInfo(CqvScanFrameInfo::kFilmNegative, c.scannerID), false));
        ASSERT_NE(frame->getControl(), nullptr);
        EXPECT_EQ(frame->getFocusInfo().fixedFocusVal, c.focus);
        EXPECT_EQ(frame->getFocusInfo().autoFocusX, 2.0);
        EXPECT_EQ(frame->getFocusInfo().autoFocusY, 3.0);
        EXPECT_EQ(frame->getName(), QStringLiteral("New"));
        EXPECT_TRUE(frame->isDockLayoutPending());
        // The active filters with a dialog add their states after the fixed ones.
        const QStringList names = stateNames(*frame);
        EXPECT_EQ(names.mid(0, 2), (QStringList {"Picture settings", "Tonaquist"}));
        EXPECT_EQ(names.count("Tonaquist"), 2);
        EXPECT_FALSE(frame->getDialogState("Tonaquist").closable);
    }

    // A named frame setting that is not stored: the default frame.
    options().setDefaultSettingName("My set");
    std::unique_ptr<CqvScanFrame> frame(
        CqvScanFrame::createFromSettingsFile(400, CqvRotatedRectD(1, 1, 3, 5, 0), "New", colourInfo(), true));
    EXPECT_NE(frame->getControl(), nullptr);
    EXPECT_DOUBLE_EQ(frame->getOutResDPI(), 400.0);
    options().setDefaultSettingName("Factory Default");
}

TEST(ScanFrameInfo, TheDefaultProcessingIsAnnouncedUnlessTheJobListSwitchesItsSource)
{
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    for (bool switching : {false, true}) {
        SCOPED_TRACE(switching);
        CqvScanFrame frame(300, CqvRotatedRectD(1, 1, 3, 4, 0), colourInfo(), "Frame", "");
        frame.setControlID(tasks().newControl());
        QSignalSpy colourMode(&frame, &CqvScanFrame::signalColorModeChanged);
        list.setSourceSwitchInProgress(switching);
        frame.filters().applyDefaultProcessing(frame.getScanFrameInfo());
        list.setSourceSwitchInProgress(false);
        // The lists are installed all the same.
        EXPECT_TRUE(frame.hasFilter(QStringLiteral("qvGradation")));
        EXPECT_EQ(colourMode.count(), switching ? 0 : 1);
    }
}

namespace {
// Notes every parameter set the control hands it, in the order they arrive over all filters.
class CqvRecordingFilter : public CqvFilterBase
{
public:
    using CqvFilterBase::CqvFilterBase;
    static constexpr quint32 kTypeId = 0x7E570102;
    static inline QList<QPair<QString, CqvParameterSet>> received;

    void resetToDefaults() override { }
    CqvFilterBase* clone() const override { return new CqvRecordingFilter(getControlId(), getCancelFlagPointer()); }
    bool executePre(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override { return true; }
    void setParameter(const CqvParameterSet& parameters) override { received.append({getControlId(), parameters}); }
    void getParameter(CqvParameterSet&) const override { }
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override { return true; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override { return kTypeId; }
    bool supportsBlackList() const override { return false; }
};

// The frame's control holds a recording filter under each of the IDs.
void installRecordingFilters(CqvScanFrame& frame, const QStringList& ids)
{
    CqvSingleton<CqvFilterList>::instance().registerFilter<CqvRecordingFilter>(CqvRecordingFilter::kTypeId);
    frame.setControlID(tasks().newControl());
    CqvProcessList items;
    CqvFilterSettingsList filters;
    for (const QString& id : ids) {
        CqvProcessItem item;
        item.setControlId(CqvQString(id));
        items.push_back(item);
        CqvParameterSet settings;
        settings.setValue("FilterName", id);
        filters.push_back({int(CqvRecordingFilter::kTypeId), settings});
    }
    frame.getControl()->setProcessListAndFilters(items, filters);
    CqvRecordingFilter::received.clear();
}
} // namespace

TEST(ScanFrameInfo, TheScanTypeReachesTheFiltersThatReadTheSource)
{
    // Kodachrome RIR from a named scanner: every one of the five keys has a value of its own.
    CqvScanFrame frame(300, CqvRotatedRectD(1, 1, 3, 4, 0),
        CqvScanFrameInfo(kScannerWithPresets, 1, 8, CqvScanFrameInfo::kFilmKodachrome, true, "7.1"), "Frame", "");
    // The alignment filters, the negative conversion, sharpening and the first part of the
    // first infrared layer; the second infrared layer and the gradation stand by.
    installRecordingFilters(frame, {"qvAlignmentDeepstack", "qvAlignmentIQLR", "qvTonaquist", "qvIQLRFilter1_1",
                                       "qvIQLRFilter1_2", "qvGradation", "qvUSM"});
    frame.filters().sendFrameInfoToFilters();

    QStringList reached;
    for (const auto& entry : CqvRecordingFilter::received) {
        reached << entry.first;
        SCOPED_TRACE(entry.first.toStdString());
        const CqvParameterSet& set = entry.second;
        // Bit depth and colour mode are not the filters' business.
        EXPECT_EQ(set.size(), 5);
        EXPECT_EQ(value(set, "General_ScannerID"), QStringLiteral("524388 "));
        EXPECT_EQ(value(set, "General_CreatorVersion"), QStringLiteral("7.1"));
        EXPECT_EQ(value(set, "General_HdrMode"), QStringLiteral("TRUE "));
        EXPECT_EQ(value(set, "General_NegativeMode"), QStringLiteral("FALSE "));
        EXPECT_EQ(value(set, "General_KodachromeMode"), QStringLiteral("TRUE "));
    }
    EXPECT_EQ(reached, (QStringList {"qvAlignmentDeepstack", "qvAlignmentIQLR", "qvTonaquist", "qvUSM",
                           "qvIQLRFilter1_1"}));

    // A new scanner identity is passed on at once, to the same five.
    CqvRecordingFilter::received.clear();
    frame.scanType().setScannerIDAndVersion(0x001A0005, "8.0");
    ASSERT_EQ(CqvRecordingFilter::received.size(), 5);
    EXPECT_EQ(CqvRecordingFilter::received.back().first, QStringLiteral("qvIQLRFilter1_1"));
    EXPECT_EQ(value(CqvRecordingFilter::received.back().second, "General_ScannerID"), QStringLiteral("1703941 "));
    EXPECT_EQ(value(CqvRecordingFilter::received.back().second, "General_CreatorVersion"), QStringLiteral("8.0"));
}
