/*
 * Drives the setters and slots of CqvFilterOptions and checks three results of a call: the value
 * stored, the debug messages logged and the signals emitted. CqvSignalLog turns the emitted
 * signals into strings, CqvLogCapture supplies the messages, and both are emptied by take(), so a
 * check sees what happened since the previous take(). Setters with a plain range are rows of
 * rangeRows(), which one test walks value by value; setters with special rules have small case
 * tables of their own. Cases mostly work on a fresh CqvTestOptions, because stored values decide
 * whether a signal fires and which fallback applies. Two tests touch process-wide singletons and
 * put back what they changed at their end.
 */
#include "Base/qvSystem.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QMetaMethod>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {
// Fresh options for every case; stored fields reachable where a case needs a starting state.
class CqvTestOptions : public CqvFilterOptions
{
public:
    using CqvFilterOptions::values;
};

// Every signal of the options object, spied on; what fired is listed as "name(arguments)" in
// declaration order.
class CqvSignalLog
{
public:
    // Attaches one spy to each signal that the object's class declares. Signals emitted before
    // construction are not seen, so tests create the log after preparing their starting state. The
    // object has to outlive the calls under test, not the log.
    explicit CqvSignalLog(QObject* object)
    {
        // A static initialised by a lambda, so the registration runs once per process however many
        // logs are built. QSignalSpy can record an argument only if its type is known to the
        // meta-type system, and the registered names have to match the spelling in the signal
        // signatures.
        static const bool registered = [] {
            qRegisterMetaType<EqvUnitDimension>("EqvUnitDimension");
            qRegisterMetaType<EqvDisplayPrecision>("EqvDisplayPrecision");
            qRegisterMetaType<EqvCMSInputMatch>("EqvCMSInputMatch");
            qRegisterMetaType<EqvCMSMonitorMatch>("EqvCMSMonitorMatch");
            qRegisterMetaType<EqvCMMIntent>("EqvCMMIntent");
            qRegisterMetaType<EqvActionCMode>("EqvActionCMode");
            qRegisterMetaType<EqvActionPosNeg>("EqvActionPosNeg");
            qRegisterMetaType<EqvColorMode>("EqvColorMode");
            qRegisterMetaType<size_t>("size_t");
            qRegisterMetaType<bool*>("bool*");
            qRegisterMetaType<double*>("double*");
            qRegisterMetaType<SqvProcessParameters*>("SqvProcessParameters*");
            return true;
        }();
        Q_UNUSED(registered);
        const QMetaObject* meta = object->metaObject();
        // Starting at methodOffset() leaves out inherited methods such as QObject's destroyed().
        // CqvTestOptions has no Q_OBJECT, so metaObject() yields the one of CqvFilterOptions and
        // the offset points at the options' own methods.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() != QMetaMethod::Signal) continue;
            // A QSignalSpy is a QObject and can be neither copied nor moved, so the vector holds
            // it through a pointer and may still grow.
            mSpies.emplace_back(method.name(), std::make_unique<QSignalSpy>(object, method));
            // An invalid spy would record nothing and make every "no signal" expectation pass, so
            // a failed connection is reported here with the signature.
            EXPECT_TRUE(mSpies.back().second->isValid()) << method.methodSignature().constData();
        }
    }

    // Collects what fired since the last call and resets all spies. The result is grouped by
    // signal in declaration order, not by time: setGamma(3) followed by setUnitDimension(2) lists
    // signalUnitDimensionChanged first. Within one signal the emissions keep their order.
    QStringList take()
    {
        QStringList fired;
        for (auto& [name, spy] : mSpies) {
            for (const QList<QVariant>& arguments : *spy) {
                QStringList texts;
                for (const QVariant& argument : arguments) texts << text(argument);
                fired << QString::fromLatin1(name) + "(" + texts.join(",") + ")";
            }
            // Without this the next take() would report the same emissions again.
            spy->clear();
        }
        return fired;
    }

private:
    static QString text(const QVariant& value)
    {
        // A profile has no useful text form, so a fixed placeholder stands for it; the expected
        // lists contain the same word. Differences between two profiles therefore go unnoticed
        // here.
        if (value.userType() == qMetaTypeId<CqvProfileBase>()) return "<profile>";
        // The options' enumerations travel as 32-bit numbers.
        if (value.userType() >= QMetaType::User && QMetaType::sizeOf(value.userType()) == int(sizeof(int)))
            return QString::number(*static_cast<const int*>(value.constData()));
        // Built-in types convert by themselves: a bool becomes "true" or "false", the double 2.2
        // becomes "2.2". A type without a conversion gives an empty string, so the signal would
        // show as "name()".
        return value.toString();
    }
    // A vector rather than a map, because its order is the declaration order that the expected
    // lists rely on.
    std::vector<std::pair<QByteArray, std::unique_ptr<QSignalSpy>>> mSpies;
};

// Shortest text that reads back as the same double: 0.02 gives "0.02" and 3.0 gives "3". This is
// also how QVariant prints a double, so expected notifications and the recorded ones agree
// character by character.
QString num(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Every ordered comparison with NaN is false, so a check written as "below the minimum or above
// the maximum" lets it through. Cases with this value make sure that the setters reject it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// One option whose setter checks a range: its bounds, fallbacks, message and notification.
struct SqvRangeRow
{
    // Used for the trace text of a failing case; the call itself goes through set.
    const char* setter;
    // Takes a double for every option so that one table fits all; the conversion to the setter's
    // own parameter type happens inside the function.
    std::function<void(CqvFilterOptions&, double)> set;
    std::function<double(const CqvFilterOptions&)> get;
    // Both bounds are inclusive: lo and hi themselves are tried as valid values.
    double lo;
    // INT_MAX stands for "no upper bound"; the test then leaves out the value above the range.
    double hi;
    // Value expected in storage after a too small argument, and after NaN as well.
    double fallbackBelow;
    // Differs from fallbackBelow in the setZRXScrollSpeed row, where -1 is stored as 0 and 101 as
    // 100. The other rows return to one fixed value from either side.
    double fallbackAbove;
    QString message; // %1: the stored fallback
    QStringList notification; // %1: the stored value
    // True if the setter emits nothing for a valid value that is already stored. It has no effect
    // in a row whose notification list is empty.
    bool onChange;
    bool floatArgument = false; // NaN is tried and values compare as float
    // Brings a fresh object into the state the row needs before anything is recorded. It receives
    // the test class because it may write stored fields directly, as the setHiResPrescanFactor row
    // does to raise the maximum to 8.
    std::function<void(CqvTestOptions&)> prepare = nullptr;
    // Distance of the two invalid values from their bounds. With 0.01 the gamma range 0.2 to 5.0
    // is probed at 0.19 and 5.01.
    double step = 1.0;
};

// Arg is used as a function-style cast, so it must be a single type name. The dock animation row
// writes its lambda by hand: -1.0 goes through int first and wraps to a huge unsigned value, since
// converting a negative double straight to unsigned is undefined.
#define SET(Setter, Arg) [](CqvFilterOptions& o, double v) { o.Setter(Arg(v)); }
// Widens whatever the getter returns to double. A float keeps its rounding error, so 0.02f comes
// back as about 0.01999999955; rows with floatArgument are compared as float for that reason.
#define GET(Getter) [](const CqvFilterOptions& o) { return double(o.Getter()); }
// One shared pointer marks the valid values, and the test compares the pointer and not the text.
// Writing the literal "valid" in a new entry instead of this constant may therefore not be
// recognised.
const char* const kValid = "valid";

// Builds the message shared by many setters. For example ("setGammaX", "GammaX", "2.2") would end
// in "GammaX will be reset to 2.2." The fallback is the text as logged, which may be an enumerator
// name, so it is given separately from the numeric fallback of the row.
QString invalid(const char* setter, const char* option, const char* fallback)
{
    return QString(
        "CqvFilterOptions::%1() has been called with a non-valid parameter. %2 will be reset to %3.")
        .arg(setter, option, fallback);
}

// The table is positional: setter, set, get, lo, hi, fallbackBelow, fallbackAbove, message,
// notification, onChange, then optionally floatArgument, prepare and step. To give a step, a row
// has to spell out floatArgument and prepare too, hence the "true, nullptr, 0.01" endings.
std::vector<SqvRangeRow> rangeRows()
{
    const QString anyNumber = "%1";
    // The messages are compared in full, so their spelling and punctuation must stay as the
    // setters log them. A "%1" in a message becomes the fallback, for instance "reset to 100."
    // after setZRXScrollSpeed(101); in a notification it becomes the value stored.
    return {
        {"setScanMode", SET(setScanMode, int), GET(getScanMode), 0, 12, 0, 0,
            invalid("setScanMode", "ScanMode", "EqvActionOriginal_none"),
            {"signalCMSInputMatchChanged(0,<profile>,<profile>,0)"}, true},
        {"setOriginalScanMode", SET(setOriginalScanMode, int), GET(getOriginalScanMode), 0, 12, 1, 1,
            invalid("setOriginalScanMode", "OriginalScanMode", "EqvActionOriginal_reflective"), {}, false},
        {"setPosNegMode", SET(setPosNegMode, int), GET(getStoredPosNegMode), 0, 3, 1, 1,
            invalid("setPosNegMode", "PosNegMode", "EqvActionPosNeg_Positive"), {}, false},
        {"setUnitDimension", SET(setUnitDimension, int), GET(getUnitDimension), 0, 5, 0, 0,
            "CqvFilterOptions::setUnitDimension has been called with a non-valid parameter. UnitDimension "
            "will be "
            "reset.",
            {"signalUnitDimensionChanged(%1)"}, true},
        {"setGamma", SET(setGamma, double), GET(getGamma), 0.2, 5.0, 2.2, 2.2,
            "CqvFilterOptions::setGamma() has been called with a non-valid parameter. Gamma will be reset to "
            "default value 2.2.",
            {"signalGammaChanged(%1)", "signalUpdateAllThumbnails()"}, true, true, nullptr, 0.01},
        {"setDefaultGammaIn", SET(setDefaultGammaIn, double), GET(getDefaultGammaIn), 0.2, 5.0, 2.2, 2.2,
            invalid("setDefaultGammaIn", "DefaultGammaIn", "2.2"), {"signalDefaultGammaInChanged(%1)"}, true,
            true, nullptr, 0.01},
        {"setDensitometerRadius", SET(setDensitometerRadius, int), GET(getDensitometerRadius), 1, 5, 2, 2,
            invalid("setDensitometerRadius", "DensitometerRadius", "2"),
            {"signalDensitometerRadiusChanged(%1)"}, true},
        {"setDisplayPrecision", SET(setDisplayPrecision, int), GET(getDisplayPrecision), 0, 1, 0, 0,
            invalid("setDisplayPrecision", "DisplayPrecision", "EqvDisplayPrecision8Bit"),
            {"signalDisplayPrecisionChanged(%1)"}, true},
        {"setDockWidgetAnimationDuration",
            [](CqvFilterOptions& o, double v) { o.setDockWidgetAnimationDuration(unsigned(int(v))); },
            GET(getDockWidgetAnimationDuration), 0, 1000, 700, 700,
            "CqvFilterOptions::setDockWidgetAnimationDuration(): has been called with a non-valid parameter. "
            "DockWidgetAnimationDuration will be reset to 700.",
            {}, false},
        {"setLauncherKind", SET(setLauncherKind, int), GET(getLauncherKind), 0, 5, 0, 0,
            invalid("setLauncherKind", "LauncherKind", "EqvLauncherNone"), {}, false},
        {"setLauncherImageCount", SET(setLauncherImageCount, int), GET(getLauncherImageCount), 0, INT_MAX, 0, 0,
            invalid("setLauncherImageCount", "LauncherImageCount", "0"), {}, false},
        {"setMultiImageType", SET(setMultiImageType, int), GET(getMultiImageType), 0, 3, 0, 0,
            invalid("setMultiImageType", "MultiImageType", "EqvMultiImageTypeNone"), {}, false},
        {"setAutoFocusType", SET(setAutoFocusType, int), GET(getAutoFocusType), 0, 2, 0, 0,
            invalid("setAutoFocusType", "AutoFocusType", "EqvAutoFocusTypeNone"), {}, false},
        {"setVendorAndScannerID", SET(setVendorAndScannerID, int), GET(getVendorAndScannerID), 0, INT_MAX, 0,
            0, invalid("setVendorAndScannerID", "VendorAndScannerID", "EqvScanner_unknown"), {}, false},
        {"setVendorAndScannerID_Import", SET(setVendorAndScannerID_Import, int),
            GET(getVendorAndScannerID_Import), 0, INT_MAX, 0, 0,
            invalid("setVendorAndScannerID_Import", "VendorAndScannerID_Import", "EqvScanner_unknown"), {},
            true},
        {"setBatchAmount", SET(setBatchAmount, int), GET(getNumberBatchScans), 1, INT_MAX, 1, 1,
            "CqvFilterOptions::setBatchAmount: has been called with a non-valid parameter. "
            "CurrentBatchAmount will "
            "be reset to 1.",
            {}, false},
        {"setAutoTargetBlack", SET(setAutoTargetBlack, float), GET(getAutoTargetBlack), 0, 1, 0.02, 0.02,
            invalid("setAutoTargetBlack", "AutoTargetBlack", "0.02"), {}, true, true, nullptr, 0.01},
        {"setAutoTargetWhite", SET(setAutoTargetWhite, float), GET(getAutoTargetWhite), 0, 1, 0.98, 0.98,
            invalid("setAutoTargetWhite", "AutoTargetWhite", "0.98"), {}, true, true, nullptr, 0.01},
        {"setAutoRangeBlack", SET(setAutoRangeBlack, float), GET(getAutoRangeBlack), 0, 1, 0, 0,
            invalid("setAutoRangeBlack", "AutoTargetBlack", "0.00"), {}, true, true, nullptr, 0.01},
        {"setAutoRangeWhite", SET(setAutoRangeWhite, float), GET(getAutoRangeWhite), 0, 1, 1, 1,
            invalid("setAutoRangeWhite", "AutoTargetWhite", "1.0"), {}, true, true, nullptr, 0.01},
        {"setAutoThresholdBlack", SET(setAutoThresholdBlack, float), GET(getAutoThresholdBlack), 0, 1, 0, 0,
            "CqvFilterOptions::setAutoThresholdBlack() has been called with a non-valid parameter. "
            "AutoThresholdBlack will be reset to default",
            {}, true, true, nullptr, 0.01},
        {"setAutoThresholdWhite", SET(setAutoThresholdWhite, float), GET(getAutoThresholdWhite), 0, 1, 0.02,
            0.02,
            "CqvFilterOptions::setAutoThresholdWhite() has been called with a non-valid parameter. "
            "AutoThresholdWhite will be reset to default",
            {}, true, true, nullptr, 0.01},
        {"setAutoColorCastRemoval", SET(setAutoColorCastRemoval, float), GET(getAutoColorCastRemoval), 0, 1,
            1, 1, invalid("setAutoColorCastRemoval", "AutoColorCastRemoval", "1.0"), {}, false, true, nullptr,
            0.01},
        {"setAutoMidtoneExtendToLight", SET(setAutoMidtoneExtendToLight, float),
            GET(getStoredAutoMidtoneExtendToLight), -69, 30, 0, 0,
            invalid("setAutoMidtoneExtendToLight", "AutoMidtoneExtendToLight", "0.0"),
            {"signalAutoMidtoneFactorChanged()"}, true, true},
        {"setAutoMidtoneExtendToShadow", SET(setAutoMidtoneExtendToShadow, float),
            GET(getStoredAutoMidtoneExtendToShadow), -30, 69, 0, 0,
            invalid("setAutoMidtoneExtendToShadow", "AutoMidtoneExtendToShadow", "0.0"),
            {"signalAutoMidtoneFactorChanged()"}, true, true},
        {"setAutoFrameInset", SET(setAutoFrameInset, double), GET(getStoredAutoFrameInset), 0, 0.8,
            double(0.1f), double(0.1f), invalid("setAutoFrameInset", "AutoFrameInset", "0.1"),
            {"signalAutoFrameInsetChanged()"}, true, true, nullptr, 0.01},
        {"setMidPipFixedDestination", SET(setMidPipFixedDestination, float), GET(getMidPipFixedDestination),
            0, 1, 0.5, 0.5, invalid("setMidPipFixedDestination", "MidPipFixedDestination", "0.5"), {}, true,
            true, nullptr, 0.01},
        {"setDefaultAutomaticsType", SET(setDefaultAutomaticsType, int), GET(getDefaultAutomaticsType), 0, 18,
            0, 0, invalid("setDefaultAutomaticsType", "DefaultAutomaticsType", "EqvActionGradAuto_none"), {},
            false},
        {"setFFOutset", SET(setFFOutset, int), GET(getFoundFramesOutset), -30, 30, 0, 0,
            invalid("setFFOutset", "FindFramesOutset", "0"), {}, false},
        {"setHiResPrescanFactor", SET(setHiResPrescanFactor, int), GET(getStoredHiResPrescanFactor), 1, 8, 1,
            1,
            "CqvFilterOptions::setHiResPrescanFactor(): has been called with a non-valid parameter. "
            "HiResPrescanFactor will be reset to 1.",
            {}, false, false, [](CqvTestOptions& o) { o.values().MaximumHiResPrescanFactor = 8; }},
        {"setZRXScrollSpeed", SET(setZRXScrollSpeed, int), GET(getZRXScrollSpeed), 0, 100, 0, 100,
            "CqvFilterOptions::setZRXScrollSpeed(): has been called with a non-valid parameter. "
            "ZRXScrollSpeed will "
            "be reset to %1.",
            {"signalZRXScrollSpeedChanged(%1)"}, false},
        {"setMaximumIQlrOffsetGlobal", SET(setMaximumIQlrOffsetGlobal, int),
            GET(getStoredMaximumIQlrOffsetGlobal), 1, 70, 20, 20,
            "CqvFilterOptions::setMaximumIQlrOffsetGlobal() has been called with a non-valid parameter. "
            "MaximumIQlrOffset will be reset to %1.",
            {"signalMaximumIQLROffsetChanged(%1)"}, false},
        {"setMaximumIQlrOffsetCurrentSource", SET(setMaximumIQlrOffsetCurrentSource, int),
            GET(getMaximumIQlrOffsetCurrentSource), 1, 70, 20, 20,
            "CqvFilterOptions::setMaximumIQlrOffsetCurrentSource() has been called with a non-valid "
            "parameter. "
            "mMaximumIQlrOffsetCurrentSource will be reset to %1.",
            {"signalMaximumIQLROffsetChanged(%1)"}, false},
        {"setMaximumDeepstackOffset", SET(setMaximumDeepstackOffset, int),
            GET(getStoredMaximumDeepstackOffset), 1, 200, 20, 20,
            "CqvFilterOptions::setMaximumDeepstackOffset() has been called with a non-valid parameter. "
            "MaximumDeepstackOffset will be reset to %1.",
            {}, false},
        {"setJPEGQualityWithChecks", SET(setJPEGQualityWithChecks, int), GET(getStoredJPEGQuality), 0, 100,
            80, 80,
            "CqvFilterOptions::setJPEGQualityWithChecks() was called with a non-valid parameter; member has "
            "been "
            "reset to 80",
            {}, false},
        {"setJPEGFormatWithChecks", SET(setJPEGFormatWithChecks, int), GET(getStoredJPEGFormat), 0, 2, 0, 0,
            "CqvFilterOptions::setJPEGFormatWithChecks() has been called with a non-valid parameter; will be "
            "reset to "
            "EqvEqvJpegFormatStandard.",
            {}, false},
        {"setJPEG2000LossyOptionWithChecks", SET(setJPEG2000LossyOptionWithChecks, int),
            GET(getStoredJPEG2000LossyOption), 0, 2, 0, 0,
            "CqvFilteroPtions::setPEG2000LossyOptionWithChecks() Warning: Member has been set to default "
            "value "
            "EqvJpeg2000LossyQuality.",
            {}, false},
        {"setJPEG2000LossyQualityWithChecks", SET(setJPEG2000LossyQualityWithChecks, int),
            GET(getStoredJPEG2000LossyQuality), 5, 100, 80, 80,
            "CqvFilterOptions::setJPEG2000LossyQualityWithChecks() has been called with a non-valid "
            "parameter; will "
            "be reset to 80.",
            {}, false},
        {"setJPEG2000LossyRatioWithChecks", SET(setJPEG2000LossyRatioWithChecks, int),
            GET(getStoredJPEG2000LossyRatio), 1, 1000, 10, 10,
            "CqvFilterOptions::setJPEG2000LossyRatioWithChecks() has been called with a non-valid parameter; "
            "will be "
            "reset to 10.",
            {}, false},
        {"setJPEG2000LossySizeWithChecks", SET(setJPEG2000LossySizeWithChecks, int),
            GET(getStoredJPEG2000LossySize), 50, 100000, 3000, 3000,
            "CqvFilterOptions::setJPEG2000LossySizeWithChecks() has been called with a non-valid parameter; "
            "will be "
            "reset to 3000.",
            {}, false},
    };
}

// Tries each row at its middle, at both bounds, one step below, one step above if there is an
// upper bound, and with NaN for floating-point options. Each value gets its own options object, so
// the outcome does not depend on the order of the values.
TEST(FilterOptionsSetters, EveryRangeCheckedSetterAtItsBoundsAndBeyond)
{
    for (const SqvRangeRow& row : rangeRows()) {
        struct Value
        {
            double argument;
            const char* kind;
        };
        // Integer options need a whole number: 0 to 5 gives 2, while the float range -69 to 30
        // gives -19.5. The sum is formed in double, so a row with hi = INT_MAX does not overflow.
        const double middle = row.floatArgument ? (row.lo + row.hi) / 2 : std::floor((row.lo + row.hi) / 2);
        // The first three values are inside the range, the fourth lies one step below it, such as
        // 0.2 - 0.01 = 0.19 for gamma.
        std::vector<Value> values
            = {{middle, kValid}, {row.lo, kValid}, {row.hi, kValid}, {row.lo - row.step, "below"}};
        // INT_MAX + 1 does not fit the int parameter, and converting such a double to int is
        // undefined, so there is nothing to try above.
        if (row.hi < INT_MAX) values.push_back({row.hi + row.step, "above"});
        // Converting NaN to an integer is undefined, which is why integer options are spared this
        // value.
        if (row.floatArgument) values.push_back({kNaN, "NaN"});

        for (const Value& value : values) {
            SCOPED_TRACE(
                std::string(row.setter) + " " + value.kind + " " + num(value.argument).toStdString());
            // Must be new for each value: the value left by the previous round would otherwise
            // decide whether an on-change setter signals.
            CqvTestOptions options;
            if (row.prepare) row.prepare(options);
            // Read after prepare and before the call, since the comparison with this value tells
            // whether a valid argument is a change.
            const double before = row.get(options);
            // Created after prepare, so signals caused by the preparation do not end up in the
            // list.
            CqvSignalLog signalLog(&options);
            CqvLogCapture log;
            row.set(options, value.argument);

            const bool valid = value.kind == kValid;
            // NaN is neither valid nor "above" and so falls to fallbackBelow. For
            // setZRXScrollSpeed, "above" selects 100 and "below" selects 0.
            const double expected = valid
                ? value.argument
                : (value.kind == std::string("above") ? row.fallbackAbove : row.fallbackBelow);
            const double stored = row.get(options);
            // A setter taking float stores 0.98 as the nearest float, which widened again is not
            // the double 0.98. Narrowing both sides removes that difference; integer options are
            // compared exactly.
            if (row.floatArgument)
                EXPECT_EQ(float(stored), float(expected));
            else
                EXPECT_EQ(stored, expected);

            const QStringList messages = log.take();
            // A valid value must not log anything at all, and an invalid one logs exactly one
            // line. Rows whose message has no "%1" pass through the replacement unchanged.
            if (valid)
                EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            else
                EXPECT_EQ(
                    messages, QStringList({"qvDebug: " + QString(row.message).replace("%1", num(expected))}));

            // On-change setters stay quiet for the value they already hold, never for a fallback.
            QStringList notification;
            // No signal is expected in one situation: an on-change setter, a valid argument and
            // the same value already stored. If the stored value is 0 and -1 falls back to 0, the
            // signal is still expected, so listeners such as an input field can return to the
            // stored value.
            if (!(row.onChange && valid && before == expected))
                for (const QString& n : row.notification)
                    notification << QString(n).replace("%1", num(stored));
            // The arguments come from the value read back, so a signal has to carry what was
            // stored and not the rejected argument. Rows with two signals list them in declaration
            // order.
            EXPECT_EQ(signalLog.take(), notification);
        }
    }
}

// Each setter is called twice with one value; the second call must be silent. The expected list
// also depends on the starting values: setAutoFrameInsetIsActive(false) and setIsScanDraft(true)
// count as changes on a fresh object.
TEST(FilterOptionsSetters, OnChangeSettersSignalOnlyForANewValue)
{
    CqvTestOptions options;
    CqvSignalLog signalLog(&options);
    options.setGamma(3.0);
    options.setGamma(3.0);
    options.setUnitDimension(2);
    options.setUnitDimension(2);
    options.setAutoFrameInsetIsActive(false);
    options.setAutoFrameInsetIsActive(false);
    options.setIsScanDraft(true);
    options.setIsScanDraft(true);
    options.setAutoFrameInset(0.3);
    options.setAutoFrameInset(0.3);
    // Six entries for ten calls: each of the five setters announces its first call, and setGamma
    // also sends signalUpdateAllThumbnails. That one comes last and the unit dimension first
    // because of the declaration order, although gamma was set first.
    EXPECT_EQ(signalLog.take(),
        QStringList({"signalUnitDimensionChanged(2)", "signalGammaChanged(3)",
            "signalAutoFrameInsetChanged()", "signalAutoFrameInsetIsActiveChanged()",
            "signalIsScanDraftChanged(true)", "signalUpdateAllThumbnails()"}));

    // The fallback is announced even when it is the value already stored.
    options.setGamma(2.2);
    // Discards the signals of going from 3.0 to 2.2, which would otherwise mix with those of the
    // fallback below.
    signalLog.take();
    // 0.19 is just below the lower bound 0.2 and falls back to 2.2, the value already stored, yet
    // both signals are expected.
    options.setGamma(0.19);
    EXPECT_EQ(options.getGamma(), 2.2);
    EXPECT_EQ(signalLog.take(), QStringList({"signalGammaChanged(2.2)", "signalUpdateAllThumbnails()"}));
}

// Covers setters without a range message, in three groups: those that signal on every call, those
// that signal on a change, and those that store without any signal. One object serves the whole
// test, so the groups depend on the state left by the lines before.
TEST(FilterOptionsSetters, PlainSettersStoreAndSignalAsTheirRowSays)
{
    CqvTestOptions options;
    CqvSignalLog signalLog(&options);
    CqvLogCapture log;
    // always stored and signalled, also without a change
    options.setVisualiseAutoFrameInset(false);
    options.setZRXWatchNewDeletedFiles(true);
    options.setZRXWatchThirdPartyChangedFiles(false);
    options.slotSetJobManagerQuadraticThumbnails(true);
    options.slotSetOstrelModeUI(false);
    // setVisualiseAutoFrameInset shares signalAutoFrameInsetChanged with the inset value itself,
    // so listeners of that signal cannot tell which of the two changed.
    EXPECT_EQ(signalLog.take(),
        QStringList({"signalAutoFrameInsetChanged()", "signalZRXWatchNewDeletedFilesChanged(true)",
            "signalZRXWatchThirdPartyFilesChanged(false)", "signalJobManagerQuadraticThumbnailsChanged(true)",
            "signalOstrelModeUIChanged()"}));
    // on change only
    options.slotSetQuorraRAWAllowed(true);
    options.setMidPipUseFixedDestination(false);
    options.setIsPrescanDraft(true);
    // The three values set here are the ones a fresh object holds, so nothing is announced.
    // Changing one of these starting values in the options class breaks this line, not the setter.
    EXPECT_TRUE(signalLog.take().isEmpty());
    // The opposite values now count as changes, and each setter sends exactly one signal.
    options.slotSetQuorraRAWAllowed(false);
    options.setMidPipUseFixedDestination(true);
    options.setIsPrescanDraft(false);
    EXPECT_EQ(signalLog.take(),
        QStringList({"signalMidPipUseFixedDestinationChanged(true)", "signalIsPrescanDraftChanged(false)",
            "signalQuorraRAWAllowedChanged()"}));
    EXPECT_FALSE(options.getQuorraRAWAllowed());

    // Colons separate the names. Neither the empty piece between the two colons nor the one after
    // the last colon becomes a session, so "one::two:" yields two entries.
    options.setOrderedSessions(QString("one::two:"));
    EXPECT_EQ(options.getOrderedSessions(), QStringList({"one", "two"}));
    options.setInputFilename("scan.tif");
    // An empty name is ignored and the earlier one stays; the path below follows the same rule.
    // These setters cannot be used to clear the value.
    options.setInputFilename("");
    EXPECT_EQ(options.getInputFilename(), "scan.tif");
    options.setInputPath("/pictures");
    options.setInputPath("");
    EXPECT_EQ(options.getInputPath(), "/pictures");
    options.setIT8CalibrationMode(2);
    // A mode of 4 is refused without a message and the stored 2 remains, unlike the range setters,
    // which log and fall back to a fixed value.
    options.setIT8CalibrationMode(4);
    EXPECT_EQ(options.getIT8CalibrationMode(), 2);
    // The argument is a language number and not a unit: 1 leads to inch, 3 to centimetre. Unlike
    // setUnitDimension, this way of changing the unit sends no signal, which the check further
    // down confirms.
    options.setUnitDimensionFromLanguage(1);
    EXPECT_EQ(options.getUnitDimension(), EqvUnitDimension_Inch);
    options.setUnitDimensionFromLanguage(3);
    EXPECT_EQ(options.getUnitDimension(), EqvUnitDimension_Cm);
    // Covers everything since the last take(): sessions, file name, path, calibration mode and the
    // unit chosen by language all change silently.
    EXPECT_TRUE(signalLog.take().isEmpty());
    // The log was opened at the start of the test, so this holds for all the calls above,
    // including the refused mode 4.
    EXPECT_TRUE(log.take().isEmpty());
}

// Stores a dock layout, then selects presets by name and watches what happens to that layout. The
// signal log starts after the layout is stored, so the list at the end belongs to the two preset
// calls.
TEST(FilterOptionsSetters, DialogPresetAndDockStates)
{
    CqvTestOptions options;
    CqvDockWidgetStates states;
    SqvDialogItemState item;
    item.name = "Histogram";
    states.setStates({item});
    states.setOpenDialogNames({"Histogram"});
    options.setDockWidgetStates(states);
    EXPECT_EQ(options.getDockWidgetStates().getOpenDialogNames(), QStringList({"Histogram"}));
    // Fatal on purpose: front() on an empty list is undefined, so the test must stop here if the
    // state was not stored.
    ASSERT_EQ(options.getDockWidgetStates().getStates().size(), 1);
    EXPECT_EQ(options.getDockWidgetStates().getStates().front().name, "Histogram");

    // A preset that does not exist leaves the layout alone; the empty name clears it; both
    // announce the change.
    CqvSignalLog signalLog(&options);
    // The name is kept even though no such preset exists, and "Histogram" stays open. Code that
    // reads the name back cannot conclude from it that the preset exists.
    options.setCurrentDialogPreset("NoSuchPreset");
    EXPECT_EQ(options.getCurrentPersistentDialogPreset(), "NoSuchPreset");
    EXPECT_EQ(options.getDockWidgetStates().getOpenDialogNames(), QStringList({"Histogram"}));
    // The empty name acts on the layout: both the stored states and the list of open dialogs end
    // up empty.
    options.setCurrentDialogPreset("");
    EXPECT_TRUE(options.getDockWidgetStates().getStates().isEmpty());
    EXPECT_TRUE(options.getDockWidgetStates().getOpenDialogNames().isEmpty());
    EXPECT_EQ(signalLog.take(),
        QStringList({"signalCurrentDialogPresetChanged()", "signalCurrentDialogPresetChanged()"}));
}

// Setters that do not fit the one-range-one-fallback table: a zero allowed outside the range,
// clamping, keeping the old value, or a fallback that depends on the scanner.
TEST(FilterOptionsSetters, SpecialRangesAndFallbacks)
{
    struct Case
    {
        const char* what;
        // Takes the whole object because some cases need two calls, for instance a scanner ID
        // first and the value second.
        std::function<void(CqvTestOptions&)> call;
        std::function<double(const CqvFilterOptions&)> get;
        // Compared exactly as double, so 0.0005 or 0.11 must come back without having been rounded
        // to float.
        double stored;
        // Without the "qvDebug: " prefix, which the loop adds. Empty means that nothing may be
        // logged. The message is no proof of a rejected value: the calibration resolution
        // 1234.5678 is stored in full and still logged, shortened to 1234.57.
        QString message;
    };
    // A single arg() call replaces both places of %1, so arg("Gap") yields setFilmStripGapWidth
    // and mFilmStripGapWidth.
    const QString strip
        = "CqvFilterOptions::setFilmStrip%1Width() has been called with a non-valid parameter. "
          "mFilmStrip%1Width will be reset to 0.";
    // Clamping picks the nearer bound: 0.5 becomes 0.001 and -1 becomes 0. NaN has no nearer bound
    // and is expected as 0.
    const QString tolerance
        = "CqvFilterOptions::setAutoToleranceHighlight() has been called with a non-valid "
          "parameter. AutoToleranceHighlight is clamped to %1.";
    const QString toolbar = "CqvFilterOptions::setFilterToolbarGraphicsItemSize: error: input not valid!";
    const auto gap = GET(getFilmStripGapWidth);
    const auto image = GET(getFilmStripImageWidth);
    const auto highlight = GET(getAutoToleranceHighlight);
    const auto items = GET(getFilterToolbarGraphicsItemSize);
    // The strip widths accept 0 although it lies outside the range proper. A gap must be above 0.1
    // and at most 4, so 0.1 is refused and 0.11 kept; an image width runs from 15 to 80 with both
    // ends allowed. Whatever is refused becomes 0 with a message.
    const Case cases[] = {
        {"gap 0", [](CqvTestOptions& o) { o.setFilmStripGapWidth(0); }, gap, 0, {}},
        {"gap 0.1 (lower bound excluded)", [](CqvTestOptions& o) { o.setFilmStripGapWidth(0.1); }, gap, 0,
            strip.arg("Gap")},
        {"gap 0.11", [](CqvTestOptions& o) { o.setFilmStripGapWidth(0.11); }, gap, 0.11, {}},
        {"gap 4", [](CqvTestOptions& o) { o.setFilmStripGapWidth(4); }, gap, 4, {}},
        {"gap 4.01", [](CqvTestOptions& o) { o.setFilmStripGapWidth(4.01); }, gap, 0, strip.arg("Gap")},
        {"gap NaN", [](CqvTestOptions& o) { o.setFilmStripGapWidth(kNaN); }, gap, 0, strip.arg("Gap")},
        {"image 0", [](CqvTestOptions& o) { o.setFilmStripImageWidth(0); }, image, 0, {}},
        {"image 14.99", [](CqvTestOptions& o) { o.setFilmStripImageWidth(14.99); }, image, 0,
            strip.arg("Image")},
        {"image 15", [](CqvTestOptions& o) { o.setFilmStripImageWidth(15); }, image, 15, {}},
        {"image 80", [](CqvTestOptions& o) { o.setFilmStripImageWidth(80); }, image, 80, {}},
        {"image 80.5", [](CqvTestOptions& o) { o.setFilmStripImageWidth(80.5); }, image, 0,
            strip.arg("Image")},
        {"image NaN", [](CqvTestOptions& o) { o.setFilmStripImageWidth(kNaN); }, image, 0,
            strip.arg("Image")},
        {"tolerance 0.0005", [](CqvTestOptions& o) { o.setAutoToleranceHighlight(0.0005); }, highlight,
            0.0005, {}},
        {"tolerance 0.001", [](CqvTestOptions& o) { o.setAutoToleranceHighlight(0.001); }, highlight, 0.001,
            {}},
        {"tolerance 0.5", [](CqvTestOptions& o) { o.setAutoToleranceHighlight(0.5); }, highlight, 0.001,
            tolerance.arg("0.001")},
        {"tolerance -1", [](CqvTestOptions& o) { o.setAutoToleranceHighlight(-1); }, highlight, 0,
            tolerance.arg("0")},
        {"tolerance 0", [](CqvTestOptions& o) { o.setAutoToleranceHighlight(0); }, highlight, 0, {}},
        {"tolerance NaN", [](CqvTestOptions& o) { o.setAutoToleranceHighlight(kNaN); }, highlight, 0,
            tolerance.arg("0")},
        {"toolbar 2",
            [](CqvTestOptions& o) {
                // Sets 1 first so that the following 2 is a visible change whatever size a fresh
                // object starts with.
                o.setFilterToolbarGraphicsItemSize(1);
                o.setFilterToolbarGraphicsItemSize(2);
            },
            items, 2, {}},
        {"toolbar 3 keeps the size",
            [](CqvTestOptions& o) {
                // The earlier size 1 is what must survive the refused 3; without this call the
                // case could not tell "kept" from "reset to the starting value".
                o.setFilterToolbarGraphicsItemSize(1);
                o.setFilterToolbarGraphicsItemSize(3);
            },
            items, 1, toolbar},
        {"toolbar -1 keeps the size",
            [](CqvTestOptions& o) {
                // Uses 2 here, unlike the case before, so a setter that falls back to one fixed
                // size cannot pass both.
                o.setFilterToolbarGraphicsItemSize(2);
                o.setFilterToolbarGraphicsItemSize(-1);
            },
            items, 2, toolbar},
        {"IT8 zoom resolution is always logged",
            [](CqvTestOptions& o) { o.setIT8MinimumCalibrationZoomScanResolution(1234.5678); },
            GET(getIT8MinimumCalibrationZoomScanResolution), 1234.5678,
            "CqvFilterOptions::setIT8MinimumCalibrationZoomScanResolution 1234.57"},
        {"Deepstack offset of a PIEDD6000",
            [](CqvTestOptions& o) {
                // The ID has to be stored before the offset, because the setter looks at the
                // current scanner to choose its fallback. 2955120 is 45 * 65536 + 6000. With this
                // scanner 201 falls back to 50, while the range table expects 20 on a fresh
                // object.
                o.setVendorAndScannerID(2955120);
                o.setMaximumDeepstackOffset(201);
            },
            GET(getStoredMaximumDeepstackOffset), 50,
            "CqvFilterOptions::setMaximumDeepstackOffset() has been called with a non-valid parameter. "
            "MaximumDeepstackOffset will be reset to 50."},
        {"infrared offset of a PlustekOF120",
            [](CqvTestOptions& o) {
                // 4002816 is 61 * 65536 + 5120. For this scanner the refused 0 becomes 70 instead
                // of the 20 expected by the range table.
                o.setVendorAndScannerID(4002816);
                o.setMaximumIQlrOffsetGlobal(0);
            },
            GET(getStoredMaximumIQlrOffsetGlobal), 70,
            "CqvFilterOptions::setMaximumIQlrOffsetGlobal() has been called with a non-valid parameter. "
            "MaximumIQlrOffset will be reset to 70."},
    };
    // A fresh object per case keeps the scanner IDs and sizes set in one case out of the next.
    for (const Case& c : cases) {
        CqvTestOptions options;
        CqvLogCapture log;
        c.call(options);
        EXPECT_EQ(c.get(options), c.stored) << c.what;
        EXPECT_EQ(log.take(), c.message.isEmpty() ? QStringList() : QStringList({"qvDebug: " + c.message}))
            << c.what;
    }
}

// The permitted gain depends on the vendor part of the stored scanner ID, and the four gain
// setters share the same rules. Each case runs through all four, which makes 72 checks from 18
// cases.
TEST(FilterOptionsSetters, AnalogGainRangeAndFallbackFollowTheVendor)
{
    struct Case
    {
        int vendor;
        double gain;
        // Equal to gain when the value is accepted, otherwise the vendor's fallback.
        double stored;
    };
    // Both ends of each range are valid: vendor 45 accepts 100 to 300 and falls back to 150, 26
    // accepts -50 to 200, 64 accepts -100 to 100 and 8 accepts -20 to 20, these three falling back
    // to 0. The same gain of 150 is thus kept for 26 but becomes 0 for 8.
    const Case cases[] = {
        {45, 150, 150},
        {45, 100, 100},
        {45, 300, 300},
        {45, 99, 150},
        {45, 301, 150},
        {45, kNaN, 150},
        {26, 150, 150},
        {26, -50, -50},
        {26, 200, 200},
        {26, -51, 0},
        {26, 201, 0},
        {64, -100, -100},
        {64, 100, 100},
        {64, 101, 0},
        {8, 20, 20},
        {8, -20, -20},
        {8, 150, 0},
        {8, -21, 0},
    };
    // The name serves twice: it completes "set%1" in the expected message and selects the field to
    // read back, so it must match both.
    const std::vector<std::pair<QString, std::function<void(CqvFilterOptions&, double)>>> setters = {
        {"AGBrightnessAmp", SET(setAGBrightnessAmp, double)},
        {"AGRedAmp", SET(setAGRedAmp, double)},
        {"AGGreenAmp", SET(setAGGreenAmp, double)},
        {"AGBlueAmp", SET(setAGBlueAmp, double)},
    };
    for (const Case& c : cases) {
        for (const auto& [name, set] : setters) {
            CqvTestOptions options;
            // The vendor occupies the bits above the low 16 and the rest is the model number:
            // vendor 45 gives 45 * 65536 + 1000 = 2950120. It has to be set before the gain, since
            // the gain is checked against the vendor stored at that moment.
            options.setVendorAndScannerID((c.vendor << 16) | 1000);
            CqvLogCapture log;
            set(options, c.gain);
            // Reads the raw stored fields instead of going through getters, so the check concerns
            // what the setter wrote.
            SqvFilterOptionValues& v = options.values();
            // Anything that is not one of the first three names is read as blue; a fifth setter in
            // the list needs a branch of its own.
            const double stored = name == "AGBrightnessAmp" ? v.AGBrightnessAmp
                : name == "AGRedAmp"                        ? v.AGRedAmp
                : name == "AGGreenAmp"                      ? v.AGGreenAmp
                                                            : v.AGBlueAmp;
            const std::string what = name.toStdString() + " vendor " + std::to_string(c.vendor) + " gain "
                + num(c.gain).toStdString();
            EXPECT_EQ(stored, c.stored) << what;
            // Works because no case lists a refused gain that equals its fallback. NaN is unequal
            // to everything and so counts as refused.
            const bool valid = c.gain == c.stored;
            EXPECT_EQ(log.take(),
                valid ? QStringList()
                      : QStringList(
                          {QString("qvDebug: CqvFilterOptions::set%1() has been called with a non-valid "
                                   "parameter. %1 will be reset to %2.")
                                  .arg(name, num(c.stored))}))
                << what;
        }
    }
}

// Limits and folders whose fallback depends on the machine, so the expected values are computed
// here instead of being written as numbers.
TEST(FilterOptionsSetters, MemoryLimitAndPaths)
{
    CqvTestOptions options;
    CqvLogCapture log;
    options.setMMFRamLimit(0);
    EXPECT_EQ(options.getMMFRamLimit(), 0);
    // The maximum itself is still accepted; only going past it is an error.
    options.setMMFRamLimit(CqvFilterOptions::getMaximumMMFRamLimit());
    EXPECT_EQ(options.getMMFRamLimit(), CqvFilterOptions::getMaximumMMFRamLimit());
    EXPECT_TRUE(log.take().isEmpty());
    // The fallback is not the permitted maximum but a share of 0.8 computed by the options class.
    // The comparison assumes that this function gives the same result when the setter calls it.
    const int systemLimit = CqvFilterOptions::computeRamLimit(0.8);
    const QString ramMessage
        = QString("qvDebug: CqvFilterOptions::setMMFRamLimit: has been called with a non-valid "
                  "parameter. MMF-RAM-limit will be reset to OS-based limit of %1MebiBytes.")
              .arg(systemLimit);
    for (int invalid : {-1, INT_MIN}) {
        options.setMMFRamLimit(invalid);
        EXPECT_EQ(options.getMMFRamLimit(), systemLimit);
        EXPECT_EQ(log.take(), QStringList({ramMessage}));
    }
    // If the maximum is already INT_MAX, adding 1 would overflow a signed int, which is undefined,
    // so the case is left out.
    if (CqvFilterOptions::getMaximumMMFRamLimit() < INT_MAX) {
        options.setMMFRamLimit(CqvFilterOptions::getMaximumMMFRamLimit() + 1);
        EXPECT_EQ(options.getMMFRamLimit(), systemLimit);
        EXPECT_EQ(log.take(), QStringList({ramMessage}));
    }

    // Gives an existing folder with a unique name and removes it when the test ends, so the
    // "missing" paths below it really do not exist.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString tempMessage
        = "qvDebug: CqvFilterOptions::setSelectedTempPath() has been called with a non-valid "
          "parameter. AppDirectory will be reset to "
        + QDir::tempPath() + ".";
    // A path is accepted with or without the "file:" prefix and is stored as given, so readers of
    // this option must cope with both forms. The log is not read in this loop; a message from here
    // would make the first check of the next loop fail.
    for (const QString& good : {folder.path(), "file:" + folder.path()}) {
        options.setSelectedTempPath(good);
        EXPECT_EQ(options.getSelectedTempPath(), good);
    }
    // A missing folder is replaced by the system's temporary folder, written without prefix even
    // if the refused path had one.
    for (const QString& missing : {folder.path() + "/missing", "file:" + folder.path() + "/missing"}) {
        options.setSelectedTempPath(missing);
        EXPECT_EQ(options.getSelectedTempPath(), QDir::tempPath());
        EXPECT_EQ(log.take(), QStringList({tempMessage}));
    }
    options.setImageViewerAppDirectory("file:" + folder.path());
    EXPECT_EQ(options.getAppDirectory(), "file:" + folder.path());
    // Here the fallback is an empty string, unlike the temp path, which returns to a usable
    // folder. The single message expected afterwards also shows that the valid call before it
    // logged nothing.
    options.setImageViewerAppDirectory(folder.path() + "/viewer");
    EXPECT_EQ(options.getAppDirectory(), QString());
    EXPECT_EQ(log.take(),
        QStringList(
            {"qvDebug: CqvFilterOptions::setImageViewerAppDirectory() has been called with a non-valid "
             "parameter"
                + folder.path() + "/viewer. AppDirectory will be cleared"}));
}

// Two setters that spread one bool over several flags: the first picks the flag from a
// four-character filter ID, the second from the current scan mode.
TEST(FilterOptionsSetters, PrescanFlagsByFilterAndAutoContrastByScanMode)
{
    CqvTestOptions options;
    CqvLogCapture log;
    // The ID holds the four characters as bytes, highest first: 0x75 'u', 0x73 's', 0x6d 'm', 0x30
    // '0'.
    options.setWantAutomaticPrescan100(true, 0x75736d30u); // "usm0"
    EXPECT_TRUE(options.getWantAutomaticPrescan100_USM());
    EXPECT_FALSE(options.getWantAutomaticPrescan100_PLIX() || options.getWantAutomaticPrescan100_DESCREEN()
        || options.getWantAutomaticPrescan100_IQLR() || options.getWantAutomaticPrescan100_QLR());
    EXPECT_TRUE(log.take().isEmpty());
    // An unknown ID must not switch on any of the other filters; it is reported in the log. The
    // USM flag was set by the call before, so it says nothing here and is left out.
    options.setWantAutomaticPrescan100(true, 0x61626364u); // "abcd"
    EXPECT_FALSE(options.getWantAutomaticPrescan100_PLIX() || options.getWantAutomaticPrescan100_DESCREEN()
        || options.getWantAutomaticPrescan100_IQLR() || options.getWantAutomaticPrescan100_QLR());
    EXPECT_EQ(log.take(),
        QStringList({"qvDebug: CqvFilterOptions::setWantAutomaticPrescan100: Error: got unknown "
                     "filterID"}));

    struct Case
    {
        int scanMode;
        bool refl, tran, file;
    };
    // Mode 1 writes the reflective flag, 11 the transparency flag, and both 9 and 0 the file flag.
    for (const Case& c : {Case {1, true, false, false}, Case {11, false, true, false},
             Case {9, false, false, true}, Case {0, false, false, true}}) {
        // Needs to be new for each mode, since a flag set under one mode would still be there when
        // the next mode is checked.
        CqvTestOptions fresh;
        // Comes before the auto contrast call because the mode stored at that moment decides which
        // of the three flags is written.
        fresh.setScanMode(c.scanMode);
        fresh.setAutoUseAutoContrast(true);
        EXPECT_EQ(fresh.getAutoUseAutoContrastRefl(), c.refl) << c.scanMode;
        EXPECT_EQ(fresh.getAutoUseAutoContrastTran(), c.tran) << c.scanMode;
        EXPECT_EQ(fresh.getAutoUseAutoContrastFile(), c.file) << c.scanMode;
        // The general getter also goes by the current mode, so it answers true in each case
        // although a different flag is set.
        EXPECT_TRUE(fresh.getAutoUseAutoContrast()) << c.scanMode;
    }
}

// Answers that follow from the scanner or its abilities. The steps share one options object and
// build on each other, so their order matters.
TEST(FilterOptionsSetters, ScannerDependentAnswers)
{
    CqvTestOptions options;
    // One instance for the whole process: what is changed here stays for later tests, hence the
    // reset to index 0 after the check.
    CqvRWSOptions& wizard = CqvSingleton<CqvRWSOptions>::instance();
    wizard.setSourceWorkflowIndex(0);
    options.setAvailableScanModes({1, 2});
    EXPECT_NE(wizard.getSourceWorkflowIndex(), 5);
    // The scan modes reach into the wizard: the list with 10 and 11 moves its workflow index to 5,
    // while {1, 2} did not.
    options.setAvailableScanModes({2, 10, 11});
    EXPECT_EQ(options.getAvailableScanModes(), QList<int>({2, 10, 11}));
    EXPECT_EQ(wizard.getSourceWorkflowIndex(), 5);
    wizard.setSourceWorkflowIndex(0);

    struct Case
    {
        int scannerId;
        bool kodachrome;
    };
    // The answer depends on the whole ID, not on the vendor alone. 0x2D1388 is vendor 45 with
    // model 5000 and is capable, 0x2D1770 is vendor 45 with model 6000 and is not; vendor 26
    // likewise appears with both answers.
    for (const Case& c : {Case {0x80258, true}, Case {0x1A1F40, true}, Case {0x3D1400, true},
             Case {0x1A0032, false}, Case {0x400B4A, true}, Case {0x2D1388, true}, Case {0x2D1770, false}}) {
        options.setVendorAndScannerID(c.scannerId);
        EXPECT_EQ(options.isKodachromeCapableScanner(), c.kodachrome) << std::hex << c.scannerId;
    }

    options.setHiResDataForHistograms(true);
    // The wish alone is not enough: the histograms use the finer data once the prescan factor has
    // been set to 2.
    EXPECT_FALSE(options.useHiResHistograms());
    // Has to precede the factor, whose upper limit is this maximum; the range table raises the
    // same field before it tries factors up to 8.
    options.setMaximumHiResPrescanFactor(8);
    options.setHiResPrescanFactor(2);
    EXPECT_TRUE(options.useHiResHistograms());
    EXPECT_FALSE(options.hasDefaultAutomatics());
    options.setDefaultAutomaticsType(3);
    EXPECT_TRUE(options.hasDefaultAutomatics());
}

// Checks the mapping from a pair of numbers to an automatics type for all 16 motives and just
// outside both ranges.
TEST(FilterOptionsSetters, ImageAutomaticsTypeFromMotive)
{
    // Indexed by motive, giving the type expected for a first argument of 2. Motive 0 maps to 1
    // and motive 13 to 16; motives 1 and 12 have no type and give 0.
    const int pip2[16] = {1, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 16, 15, 18};
    for (int motive = 0; motive < 16; ++motive) {
        EXPECT_EQ(imageAutomaticsTypeFromMotive(2, motive), pip2[motive]) << motive;
        // With a first argument of 1, just motive 1 has a type, namely 2.
        EXPECT_EQ(imageAutomaticsTypeFromMotive(1, motive), motive == 1 ? 2 : 0) << motive;
        EXPECT_EQ(imageAutomaticsTypeFromMotive(0, motive), 0) << motive;
    }
    // Motive 16 is the first one past the table and 3 is an unknown first argument; both give 0
    // instead of reading beyond the known values.
    EXPECT_EQ(imageAutomaticsTypeFromMotive(2, 16), 0);
    EXPECT_EQ(imageAutomaticsTypeFromMotive(3, 1), 0);
}

// Runs the slots used by the dialogs on one object; each take() separates one group from the next.
TEST(FilterOptionsSlots, DialogPagesMoviesAndTheFrontFrame)
{
    CqvTestOptions options;
    CqvSignalLog signalLog(&options);
    // Levels 0 to 6 are the plausible span tested here: 6 is kept, while 7 and -1 both become 0.
    // The 3 at the end shows that a refused level does not block later ones.
    for (const auto& [level, stored] : {std::pair {6, 6}, {7, 0}, {-1, 0}, {3, 3}}) {
        options.slotSetLastSelectedLevel(level);
        EXPECT_EQ(options.getLastSelectedLevel(), stored) << level;
    }
    options.slotOptGenMovieButtonClicked();
    options.slotOptAutMovieButtonClicked();
    options.slotOptCMSMovieButtonClicked();
    options.slotOptSpecMovieButtonClicked();
    options.slotOptRWSMovieButtonClicked();
    options.slotOptZRXMovieButtonClicked();
    options.slotOptSACMovieButtonClicked();
    // All seven slots use the same signal and differ in its argument. Within one signal the log
    // keeps the order of emission, so this list follows the order of the calls.
    EXPECT_EQ(signalLog.take(),
        QStringList({"movieRequested(MovieOptionGeneral)", "movieRequested(MovieOptionAuto)",
            "movieRequested(MovieOptionCMS)", "movieRequested(MovieOptionRWSSpecial)",
            "movieRequested(MovieOptionRWSPrefs)", "movieRequested(MovieOptionZRX)",
            "movieRequested(MovieOptionSAC)"}));

    // A changed colour mode alone is no news for the listeners of the RIR flag.
    options.slotSetFrontFrameScanType(EqvColorMode_RGB, 16, false, true);
    EXPECT_EQ(options.getFrontFrameColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(options.getFrontFrameBitsPerChannel(), 16);
    EXPECT_TRUE(signalLog.take().isEmpty());
    // Mode, third and fourth argument all change compared with the call before, yet one signal is
    // expected: the one carrying the third argument.
    options.slotSetFrontFrameScanType(EqvColorMode_RGBIR, 16, true, false);
    EXPECT_EQ(signalLog.take(), QStringList({"signalFrontFrameIsHDRModeChanged(true)"}));

    options.slotSetPrinterCalibration_Ink("pigment");
    options.slotSetPrinterCalibration_PrintStatusSheet(true);
    options.slotSetIncludeRoDiru(false);
    options.slotSetCutNumberAllowed(true);
    EXPECT_EQ(options.getPrinterCalibration_Ink(), "pigment");
    EXPECT_TRUE(options.getPrinterCalibration_PrintStatusSheet());
    EXPECT_FALSE(options.getIncludeRoDiRU());
    EXPECT_TRUE(options.getCutNumberAllowed());
    // These four slots store their value silently; code that shows them has to read the getters
    // again.
    EXPECT_TRUE(signalLog.take().isEmpty());

    // The cast by class name must give back the very same address, also for an object of the
    // derived test class.
    EXPECT_EQ(options.qt_metacast("CqvFilterOptions"), static_cast<void*>(&options));
}

// Stands in for the options dialog: it owns the two signals that the options relay.
class CqvRelayDialog : public QObject
{
    Q_OBJECT
signals:
    // Has the same name as the options signal it triggers. Because the class uses Q_OBJECT inside
    // a source file, the generated moc file has to be included at the end of this file, or the
    // signals would have no definition.
    void signalAnalogGainParamsChanged();
    void signalUpdateSACScanFrameParameter();
};

TEST(FilterOptionsSlots, DialogSignalsAreRelayed)
{
    CqvTestOptions options;
    CqvRelayDialog dialog;
    // A null dialog has to be accepted and simply connects nothing.
    CqvFilterOptions::forwardDialogSignals(&options, nullptr);
    CqvFilterOptions::forwardDialogSignals(&options, &dialog);
    CqvSignalLog signalLog(&options);
    emit dialog.signalAnalogGainParamsChanged();
    emit dialog.signalUpdateSACScanFrameParameter();
    // Each signal is expected exactly once; a second connection to the same dialog would show up
    // as a doubled entry.
    EXPECT_EQ(signalLog.take(),
        QStringList({"signalAnalogGainParamsChanged()", "signalUpdateSACScanFrameParameter()"}));
}

// Works on the shared options instance, so the scanner names and the ID are put back to empty and
// 0 at the end. The names form the file name: "Vendor" and "Model" give "Options(Vendor
// Model).xml".
TEST(FilterOptionsSlots, SavePrefsExportsTheCurrentScannersOptions)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setScannerNames("Vendor", "Model");
    options.setVendorAndScannerID(0x80258);
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());

    // Cancelling the file dialog saves nothing.
    const QString prefs = NqvSystem::getFolderPath(NqvSystem::kFolderPrefs).mid(5);
    // A file left by an earlier run would make the check after the cancelled dialog fail, so it is
    // removed first.
    QFile::remove(prefs + "/Options(Vendor Model).xml");
    // The slot blocks inside a modal file dialog. The zero timer fires as soon as that dialog's
    // event loop runs and rejects it; it has to be started before the slot, or the test would wait
    // for a user.
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) static_cast<QDialog*>(dialog)->reject();
    });
    options.slotSavePrefs();
    EXPECT_FALSE(QFile::exists(prefs + "/Options(Vendor Model).xml"));

    const QString archive = work.filePath("prefs.zip");
    // Fatal, because the listing below has no meaning without an archive.
    ASSERT_TRUE(options.exportPreferences(archive));
    QString listing;
    // The -Z1 option prints just the entry names, one per line. The test needs the unzip tool on
    // the machine and stops here if it returns an error.
    ASSERT_EQ(NqvTestEnv::runTool("unzip", {"-Z1", archive}, &listing), 0);
    // Skipping empty parts drops the piece after the final line break. The comparison includes the
    // order, so the information file has to be the first entry.
    EXPECT_EQ(listing.split('\n', Qt::SkipEmptyParts),
        QStringList({"Velmora Prefs Information.xml", "Options(Vendor Model).xml"}));

    // Later tests that use the shared instance would otherwise start with this scanner.
    options.setScannerNames("", "");
    options.setVendorAndScannerID(0);
}
} // namespace

#include "tst_FilterOptionsSetters.moc"
