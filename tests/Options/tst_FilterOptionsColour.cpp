/*
 * Checks how CqvFilterOptions stores colour-management settings and which signals its setters
 * send, in which order. The signal tests set up a state by writing straight into values(), which
 * sends nothing, then call a setter and compare what a log or a QSignalSpy caught. Other tests
 * cover the file names and files made from embedded profiles, the conversion of a bitmap or a
 * colour for the monitor, and the file input profile that belongs to the user. The order of
 * signals is part of what is tested, because listeners convert colours while the cascade is still
 * running.
 */
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileICM2.h"
#include "Colour/qvRenderCMS.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Platform/qvIcm.h"
#include "qvTestLog.h"
#include "qvTestOptions.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

using namespace NqvTestOptionProfiles;

namespace {
// The colour-management signals in the order they arrive, each by a short name; profile
// signals carry the profile's file path, the name signal its text.
class CqvSignalLog
{
public:
    // The connections have no receiver object of their own, so they last as long as the options
    // object, while the lambdas write into this log. A log is therefore declared after the options
    // it watches, and the options must send no signal once it is gone.
    explicit CqvSignalLog(CqvFilterOptions& o)
    {
        using O = CqvFilterOptions;
        // Builds one handler per profile signal. The inner lambda keeps the bare pointer to the
        // name, which holds because the names passed in are string literals.
        auto path = [this](const char* name) {
            return [this, name](CqvProfileBase p) { seen << QString(name) + " " + p.getFilePath(); };
        };
        // Two signals share this name and differ only in their parameters, so qOverload has to
        // pick one; the plain member address would be ambiguous. Both are logged, under different
        // words.
        QObject::connect(&o, qOverload<EqvCMSInputMatch>(&O::signalCMSInputMatchChanged),
            [this](EqvCMSInputMatch m) { seen << "inputMatch " + QString::number(m); });
        // The four-argument form carries two profiles and the intent, but only the input profile
        // is logged. With no profile set the path is empty, and the entry is "announce " with its
        // trailing blank.
        QObject::connect(&o,
            qOverload<EqvCMSInputMatch, CqvProfileBase, CqvProfileBase, EqvCMMIntent>(
                &O::signalCMSInputMatchChanged),
            [this](EqvCMSInputMatch, CqvProfileBase in, CqvProfileBase, EqvCMMIntent) {
                seen << "announce " + in.getFilePath();
            });
        QObject::connect(&o, qOverload<EqvCMSMonitorMatch>(&O::signalCMSMonitorMatchChanged),
            [this](EqvCMSMonitorMatch m) { seen << "monitorMatch " + QString::number(m); });
        QObject::connect(&o, qOverload<EqvCMSMonitorMatch, CqvProfileBase>(&O::signalCMSMonitorMatchChanged),
            [this](EqvCMSMonitorMatch, CqvProfileBase) { seen << "monitorMatchInternal"; });
        QObject::connect(&o, &O::signalCMSOutputMatchChanged,
            [this](CqvProfileBase, CqvProfileBase, EqvCMMIntent) { seen << "outputMatch"; });
        QObject::connect(&o, &O::signalCMSInputReflectiveProfileChanged, path("reflective"));
        QObject::connect(&o, &O::signalCMSInputTransmissiveProfileChanged, path("transmissive"));
        QObject::connect(&o, &O::signalCMSInputKodachromeProfileChanged, path("kodachrome"));
        QObject::connect(&o, &O::signalCMSInputFileProfileChanged, path("file"));
        QObject::connect(&o, &O::signalCMSGrayProfileChanged, path("grey"));
        QObject::connect(&o, &O::signalCMSOutputProfileChanged, path("output"));
        QObject::connect(&o, &O::signalCMSInternalProfileChanged, path("internal"));
        QObject::connect(&o, &O::signalCMSRenderingIntentChanged,
            [this](EqvCMMIntent i) { seen << "intent " + QString::number(i); });
        QObject::connect(
            &o, &O::signalCMSInputProfileChanged, [this](QString name) { seen << "name " + name; });
        QObject::connect(&o, &O::signalUpdateAllThumbnails, [this] { seen << "thumbnails"; });
    }
    // Hands over what arrived since the last call and leaves the log empty by the swap, so that
    // each check in a test sees only the signals of the step before it.
    QStringList take()
    {
        QStringList result;
        result.swap(seen);
        return result;
    }
    QStringList seen;
};

// Makes a gamma-curve RGB profile in memory. White point and primaries are fixed, so two calls
// with one description and different gammas give profiles that differ in their bytes but not in
// their name.
QByteArray rgbProfileBytes(const QString& description, double gamma)
{
    const double white[2] = {0.3127, 0.3290};
    const double primaries[6] = {0.64, 0.33, 0.30, 0.60, 0.15, 0.06};
    return NqvIcm::createRgbProfile(
        description, QStringLiteral("test"), white, primaries, NqvIcm::EqvIcmToneCurve::Gamma, gamma);
}

// The folder as a plain absolute path: mid(5) cuts the five characters of the "file:" prefix,
// which the QFile and QFileInfo paths in these tests must not have.
QString prefsFolder()
{
    return QDir(NqvSystem::getPrefsFolder().mid(5)).absolutePath();
}
} // namespace

// Runs each profile setter with matching off or on and expects the profile's own signal first,
// then the announcements that the matching state calls for. A second round checks that calls which
// change nothing stay silent.
TEST(FilterOptionsColour, ProfileSettersSignalByMatchingState)
{
    using Setter = void (CqvFilterOptions::*)(const QString&);
    struct Case
    {
        const char* what;
        Setter set;
        int inputMatch, outputMatch;
        QStringList expected;
    };
    const QString p = kSrgb;
    // The scan mode is reflective in every case, so an announcement carries the reflective profile
    // whichever setter ran: setting the transmissive one sends "announce " with an empty path,
    // because no reflective profile is set. The file profile adds "outputMatch" when input
    // matching is on, although output matching is 0 there. The grey profile sends only its own
    // signal even with both on.
    const Case cases[] = {
        {"reflective, no matching", &CqvFilterOptions::setCMSInputReflectiveProfile, 0, 1,
            {"reflective " + p}},
        // scan mode 1 (reflective): the announcement carries the new profile
        {"reflective, input matching", &CqvFilterOptions::setCMSInputReflectiveProfile, 1, 0,
            {"reflective " + p, "announce " + p}},
        {"transmissive, input matching", &CqvFilterOptions::setCMSInputTransmissiveProfile, 2, 0,
            {"transmissive " + p, "announce " + QString()}},
        {"kodachrome, no matching", &CqvFilterOptions::setCMSInputKodachromeProfile, 0, 0,
            {"kodachrome " + p}},
        {"file, no matching", &CqvFilterOptions::setCMSInputFileProfile, 0, 1, {"file " + p}},
        {"file, input matching", &CqvFilterOptions::setCMSInputFileProfile, 1, 0,
            {"file " + p, "announce " + QString(), "outputMatch"}},
        {"grey, matching on", &CqvFilterOptions::setCMSGrayProfile, 1, 1, {"grey " + p}},
        {"output, no output matching", &CqvFilterOptions::setCMSOutputProfile, 1, 0, {"output " + p}},
        {"output, output matching", &CqvFilterOptions::setCMSOutputProfile, 0, 2,
            {"output " + p, "outputMatch"}},
    };
    // Each case gets fresh options, as a profile left by an earlier case would change the
    // announced path or make the call one with an unchanged path.
    for (const auto& c : cases) {
        CqvTestOptions options;
        auto& v = options.values();
        v.ScanMode = EqvActionOriginal_reflective;
        v.CMSInputMatch = EqvCMSInputMatch(c.inputMatch);
        v.CMSOutputMatch = EqvCMSOutputMatch(c.outputMatch);
        CqvSignalLog log(options);
        (options.*c.set)(p);
        EXPECT_EQ(log.take(), c.expected) << c.what;

        // the same path, an empty path and a missing file change nothing and signal nothing
        CqvLogCapture lines;
        (options.*c.set)(p);
        (options.*c.set)(QString());
        EXPECT_TRUE(log.take().isEmpty()) << c.what;
        EXPECT_TRUE(lines.lines().isEmpty()) << c.what; // an empty path is ignored silently
        (options.*c.set)("file:/nonexistent/x.icc");
        EXPECT_TRUE(log.take().isEmpty()) << c.what;
        // The capture has run since before the three calls, so the one line comes from the missing
        // file; the repeated path and the empty one added none.
        EXPECT_EQ(lines.lines().size(), 1) << c.what;
    }
}

// A path is kept as it was given, with or without the "file:" prefix, and a setter called with a
// missing file logs its own name and keeps the profile it had.
TEST(FilterOptionsColour, ProfilePathsKeepTheirPrefixAndMissingOnesAreLogged)
{
    CqvTestOptions options;
    options.setCMSInputReflectiveProfile(kSrgb);
    EXPECT_EQ(options.getCMSInputReflectiveProfile().getFilePath(), kSrgb);
    EXPECT_EQ(options.getCMSInputReflectiveProfile().getDescription(), QString("sRGB"));
    options.setCMSGrayProfile(kGrey.mid(5));
    EXPECT_EQ(options.getCMSGrayProfile().getFilePath(), kGrey.mid(5));
    EXPECT_EQ(options.getCMSGrayProfile().getColorSpace(), int(EqvColorMode_Gray));

    const struct
    {
        void (CqvFilterOptions::*set)(const QString&);
        const char* name;
    } setters[] = {
        {&CqvFilterOptions::setCMSInputReflectiveProfile, "setCMSInputReflectiveProfile"},
        {&CqvFilterOptions::setCMSInputTransmissiveProfile, "setCMSInputTransmissiveProfile"},
        {&CqvFilterOptions::setCMSInputKodachromeProfile, "setCMSInputKodachromeProfile"},
        {&CqvFilterOptions::setCMSInputFileProfile, "setCMSInputFileProfile"},
        {&CqvFilterOptions::setCMSGrayProfile, "setCMSGrayProfile"},
        {&CqvFilterOptions::setCMSOutputProfile, "setCMSOutputProfile"},
    };
    for (const auto& s : setters) {
        CqvLogCapture lines;
        (options.*s.set)("file:/gone/away.icc");
        EXPECT_EQ(lines.lines(),
            QStringList {
                QStringLiteral("qvDebug: CqvFilterOptions::%1() has been called with a non-valid or empty "
                               "parameter: \"file:/gone/away.icc\".")
                    .arg(s.name)});
    }
    EXPECT_EQ(options.getCMSInputReflectiveProfile().getFilePath(), kSrgb);
}

TEST(FilterOptionsColour, ModeSettersSignalInOrder)
{
    // The name signal carries translated text, so the expected text is asked for with the same
    // source text and disambiguation; otherwise the two could differ under a translation.
    const QString none = CqvFilterOptions::tr("None", "<None> is the selected input profile.");
    CqvTestOptions options;
    auto& v = options.values();
    v.ScanMode = EqvActionOriginal_reflective;
    v.CMSInputReflectiveProfile.setFile(kSrgb);
    CqvSignalLog log(options);

    options.setCMSInputMatch(0); // the stored value: nothing
    EXPECT_TRUE(log.take().isEmpty());
    options.setCMSInputMatch(1);
    // Going from 0 to 1 sends five signals: the new mode, the announcement with the reflective
    // profile, the thumbnail update, the output match although output matching was not touched,
    // and last the profile's name.
    EXPECT_EQ(log.take(),
        (QStringList {"inputMatch 1", "announce " + kSrgb, "thumbnails", "outputMatch", "name sRGB"}));
    {
        // an invalid value stores 0, logs, and is announced in full
        CqvLogCapture lines;
        options.setCMSInputMatch(3);
        EXPECT_EQ(v.CMSInputMatch, EqvCMSInputMatch_none);
        EXPECT_EQ(log.take(),
            (QStringList {"inputMatch 0", "announce " + kSrgb, "thumbnails", "outputMatch", "name " + none}));
        EXPECT_EQ(lines.lines(),
            QStringList {"qvDebug: CqvFilterOptions::setCMSInputMatch() has been called with a non-valid "
                         "parameter. CMSInputMatch will be reset to EqvCMSInputMatch_none."});
        // also when 0 was stored before
        options.setCMSInputMatch(-1);
        // 0 is stored already and -1 falls back to 0, yet all five signals come again: a rejected
        // value is not treated as an unchanged one.
        EXPECT_EQ(log.take().size(), 5);
    }

    options.setCMSMonitorMatch(1);
    EXPECT_EQ(
        log.take(), (QStringList {"monitorMatch 1", "monitorMatchInternal", "thumbnails", "outputMatch"}));
    options.setCMSMonitorMatch(1);
    EXPECT_TRUE(log.take().isEmpty());
    // 2 is out of range for the monitor match and falls back to 0, while setCMSOutputMatch() below
    // takes 2 as valid.
    options.setCMSMonitorMatch(2);
    EXPECT_EQ(v.CMSMonitorMatch, EqvCMSMonitorMatch_none);
    EXPECT_EQ(
        log.take(), (QStringList {"monitorMatch 0", "monitorMatchInternal", "thumbnails", "outputMatch"}));

    options.setCMSOutputMatch(2);
    EXPECT_EQ(log.take(), QStringList {"outputMatch"});
    options.setCMSOutputMatch(2);
    EXPECT_TRUE(log.take().isEmpty());

    // the intent announces input and output matching only where they are on
    struct Case
    {
        int input, output, intent;
        QStringList expected;
    };
    // The list is a sequence, since each case starts from the intent the one before it stored: 1,
    // 2, 3 and 0 are changes, and the fifth case repeats 0 and so sends nothing although input and
    // output matching are both on. Reordering the cases changes what is expected.
    const Case intents[] = {
        {0, 0, 1, {"intent 1"}}, {1, 0, 2, {"intent 2", "announce " + kSrgb, "thumbnails"}},
        {0, 1, 3, {"intent 3", "outputMatch"}},
        {2, 2, 0, {"intent 0", "announce " + kSrgb, "thumbnails", "outputMatch"}}, {1, 1, 0, {}},
        {0, 0, 4, {}}, // stored value 0 already, but a fallback is announced: see below
    };
    for (const auto& c : intents) {
        v.CMSInputMatch = EqvCMSInputMatch(c.input);
        v.CMSOutputMatch = EqvCMSOutputMatch(c.output);
        options.setCMSRenderingIntent(c.intent);
        // 4 is no valid intent and falls back to 0, which is announced although 0 was stored; the
        // empty list of that case is not used.
        if (c.intent == 4) {
            EXPECT_EQ(v.CMSRenderingIntent, qvCMMIntent_Perceptual);
            EXPECT_EQ(log.take(), QStringList {"intent 0"});
        } else {
            EXPECT_EQ(log.take(), c.expected) << c.intent;
            EXPECT_EQ(int(v.CMSRenderingIntent), c.intent);
        }
    }
}

// Sets profiles through setCMSInputProfile(), which picks the target by scan mode and picture
// mode, and checks which profile signal came and what name was sent with it.
TEST(FilterOptionsColour, InputProfileNameFollowsTheMaterial)
{
    CqvTestOptions options;
    auto& v = options.values();
    QSignalSpy names(&options, &CqvFilterOptions::signalCMSInputProfileChanged);
    QSignalSpy reflective(&options, &CqvFilterOptions::signalCMSInputReflectiveProfileChanged);
    QSignalSpy transmissive(&options, &CqvFilterOptions::signalCMSInputTransmissiveProfileChanged);
    QSignalSpy kodachrome(&options, &CqvFilterOptions::signalCMSInputKodachromeProfileChanged);
    QSignalSpy file(&options, &CqvFilterOptions::signalCMSInputFileProfileChanged);

    v.ScanMode = EqvActionOriginal_reflective;
    options.setCMSInputProfile(kSrgb);
    v.ScanMode = EqvActionOriginal_slide35;
    options.setCMSInputProfile(kSrgb);
    v.ScanMode = EqvActionOriginal_file;
    options.setCMSInputProfile(kSrgb);
    // The scan mode is still the file one here, so the Kodachrome mode goes before it: the profile
    // lands in the Kodachrome slot and the file signal stays at one.
    v.PosNegMode = EqvActionPosNeg_Kodachrome;
    options.setCMSInputProfile(kAdobe);
    EXPECT_EQ(reflective.count(), 1);
    EXPECT_EQ(transmissive.count(), 1);
    EXPECT_EQ(file.count(), 1);
    EXPECT_EQ(kodachrome.count(), 1);
    ASSERT_EQ(names.count(), 4);
    EXPECT_EQ(names.at(0).at(0).toString(), QString("sRGB"));
    const QString adobeName = options.getCMSInputKodachromeProfile().getDisplayName();
    EXPECT_FALSE(adobeName.isEmpty());
    EXPECT_EQ(names.at(3).at(0).toString(), adobeName);

    // in negative mode the name is the standard working space's, whatever the material has;
    // also when nothing changed, the name is sent
    v.PosNegMode = EqvActionPosNeg_Negative;
    v.ScanMode = EqvActionOriginal_reflective;
    // The reflective slot already holds this path, so its signal count stays at 1, but the name is
    // sent all the same.
    options.setCMSInputProfile(kSrgb);
    const CqvProfileBase standard = CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998");
    EXPECT_EQ(names.last().at(0).toString(), standard.getDisplayName());
    EXPECT_EQ(reflective.count(), 1);
    v.CMSInputMatch = EqvCMSInputMatch_none;
    options.setCMSInputMatch(1);
    EXPECT_EQ(names.last().at(0).toString(), standard.getDisplayName());
}

// A profile's description becomes a file name only after cleaning; where nothing usable is left, a
// name made from the profile's bytes takes its place.
TEST(FilterOptionsColour, EmbeddedProfileFileNames)
{
    const QByteArray bytes = rgbProfileBytes("x", 2.2);
    const QString hashName = CqvFilterOptions::embeddedProfileFileName(QString(), bytes);
    EXPECT_TRUE(hashName.startsWith("Profile_")) << hashName.toStdString();
    // "Profile_" is 8 characters, then come 16 that depend on the bytes, then ".icc" with 4: 28 in
    // all.
    EXPECT_EQ(hashName.size(), 8 + 16 + 4);
    EXPECT_NE(hashName, CqvFilterOptions::embeddedProfileFileName(QString(), rgbProfileBytes("x", 1.8)));
    // Separators and characters such as ":" or a line break become "_", and leading and trailing
    // dots and blanks go: "../../x" turns into ".._.._x" and then "_.._x". A name without content,
    // such as ".." or "/", gives the hash name. 300 letters are cut to 64, and a character outside
    // the basic plane, two UTF-16 units, becomes two underscores.
    const struct
    {
        QString description, expected;
    } cases[] = {
        {"sRGB IEC61966-2.1", "sRGB IEC61966-2.1.icc"},
        {"Adobe RGB (1998)", "Adobe RGB (1998).icc"},
        {"Scanner/Film\\Kodak", "Scanner_Film_Kodak.icc"},
        {"../../x", "_.._x.icc"},
        {"..", hashName},
        {"/", hashName},
        {"   ", hashName},
        {"", hashName},
        {"a:b*c?\"<>|\n", "a_b_c______.icc"},
        {QString::fromUtf8("Fuji Velvia \xc3\xa9t\xc3\xa9"),
            QString::fromUtf8("Fuji Velvia \xc3\xa9t\xc3\xa9.icc")},
        {QString(300, QLatin1Char('L')), QString(64, QLatin1Char('L')) + ".icc"},
        // outside the basic plane: no half characters
        {QString::fromUtf8("Film \xf0\x9f\x8e\x9e"), "Film __.icc"},
        {".hidden. ", "hidden.icc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CqvFilterOptions::embeddedProfileFileName(c.description, bytes), c.expected)
            << c.description.toStdString();
}

TEST(FilterOptionsColour, StoreEmbeddedProfileStaysInThePreferencesFolder)
{
    const QString folder = prefsFolder();
    auto memoryProfile = [](const QByteArray& bytes) {
        CqvProfileICM2 profile;
        profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
        return profile;
    };
    CqvTestOptions options;
    const QByteArray traversal = rgbProfileBytes("../../x", 2.2);
    ASSERT_FALSE(traversal.isEmpty());
    ASSERT_TRUE(options.storeEmbeddedProfile(memoryProfile(traversal)));
    const QString stored = options.getCMSEmbeddedProfile().getFilePath();
    EXPECT_EQ(stored, "file:" + folder + "/_.._x.icc");
    EXPECT_EQ(QFileInfo(stored.mid(5)).absolutePath(), folder);
    QFile written(stored.mid(5));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), traversal);
    // Only the file name is cleaned; the reported profile name is still the description as it
    // stands in the profile.
    EXPECT_EQ(options.getCMSEmbeddedProfileName(), QString("../../x"));

    // a different profile of the same description does not replace the first
    const QByteArray other = rgbProfileBytes("../../x", 1.8);
    ASSERT_TRUE(options.storeEmbeddedProfile(memoryProfile(other)));
    const QString second = options.getCMSEmbeddedProfile().getFilePath();
    // Both descriptions clean to "_.._x.icc", so the second profile has to get another name, or it
    // would take the place of the first file.
    EXPECT_NE(second, stored);
    EXPECT_EQ(QFileInfo(second.mid(5)).absolutePath(), folder);
    // The first readAll() left the position at the end of the file, so it goes back to the start
    // before reading again.
    written.seek(0);
    EXPECT_EQ(written.readAll(), traversal);
    // the same profile again takes the file it has
    ASSERT_TRUE(options.storeEmbeddedProfile(memoryProfile(traversal)));
    EXPECT_EQ(options.getCMSEmbeddedProfile().getFilePath(), stored);

    // a profile without description text is named as the engine reads it; one read from a file
    ASSERT_TRUE(options.storeEmbeddedProfile(memoryProfile(rgbProfileBytes(QString(), 2.2))));
    EXPECT_EQ(QFileInfo(options.getCMSEmbeddedProfile().getFilePath().mid(5)).absolutePath(), folder);
    CqvProfileICM2 fromFile;
    fromFile.setFile(kSrgb);
    ASSERT_TRUE(options.storeEmbeddedProfile(fromFile));
    EXPECT_EQ(options.getCMSEmbeddedProfile().getFilePath(), "file:" + folder + "/sRGB.icc");

    // nothing to write keeps the embedded profile as it was
    CqvLogCapture lines;
    // A default-made profile has no data: the call returns false, logs one line and leaves the
    // profile stored before in place.
    EXPECT_FALSE(options.storeEmbeddedProfile(CqvProfileBase()));
    EXPECT_EQ(options.getCMSEmbeddedProfile().getFilePath(), "file:" + folder + "/sRGB.icc");
    EXPECT_EQ(lines.lines().size(), 1);
}

TEST(FilterOptionsColour, MonitorImageFollowsMonitorMatching)
{
    CqvTestOptions options;
    {
        CqvLogCapture lines;
        EXPECT_TRUE(options.toRGBMonitorQImage(nullptr).isNull());
        EXPECT_TRUE(lines.lines().isEmpty());
    }
    using Pixel16 = CqvPixelT<unsigned short, 3, 65535>;
    CqvBitmapT<Pixel16> bitmap;
    ASSERT_TRUE(bitmap.createBitmap(CqvSizeT<int>(3, 2), EqvColorMode_RGB, 0));
    Pixel16 colour {};
    colour[0] = 40000;
    colour[1] = 20000;
    colour[2] = 9000;
    bitmap.fill(colour);
    const QImage plain = bitmap.toQImage(0);

    // a working space wider than the monitor's: matched colours differ from the plain ones
    options.setCMSMonitorMatch(1);
    options.setCMSInternalProfile(kAdobe);
    const QImage matched = options.toRGBMonitorQImage(&bitmap);
    ASSERT_FALSE(matched.isNull());
    EXPECT_NE(matched.pixel(0, 0), plain.pixel(0, 0));

    options.setCMSMonitorMatch(0);
    CqvLogCapture lines;
    const QImage unmatched = options.toRGBMonitorQImage(&bitmap);
    // Both images go to one format first, since QImage compares images of different formats as
    // unequal.
    EXPECT_EQ(unmatched.convertToFormat(QImage::Format_RGB32), plain.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(lines.lines().isEmpty());
}

TEST(FilterOptionsColour, CascadeListenersFindTheTransformsUpdated)
{
    // The transforms follow the internal profile on the cascade's first signal, so a listener
    // of the later ones (the preview redrawing on the monitor-match signal) converts with the
    // new working space.
    CqvTestOptions options;
    auto& v = options.values();
    v.CMSMonitorMatch = EqvCMSMonitorMatch_matched;
    v.CMSInputMatch = EqvCMSInputMatch_matched;
    QSignalSpy internal(&options, &CqvFilterOptions::signalCMSInternalProfileChanged);
    QSignalSpy thumbnails(&options, &CqvFilterOptions::signalUpdateAllThumbnails);
    CqvRenderCMS::Pixel16x4 in {};
    in[0] = 30000;
    in[1] = 20000;
    in[2] = 10000;
    QList<int> redShift;
    QObject::connect(&options,
        qOverload<EqvCMSMonitorMatch, CqvProfileBase>(&CqvFilterOptions::signalCMSMonitorMatchChanged),
        [&](EqvCMSMonitorMatch, CqvProfileBase profile) {
            // size() is 0 at the first monitor signal and count() must be 1 already: the internal
            // profile's signal has come before this one. At the second the numbers are 1 and 2.
            EXPECT_EQ(internal.count(), redShift.size() + 1);
            EXPECT_EQ(profile.getFilePath(), options.getCMSInternalProfile().getFilePath());
            CqvRenderCMS::Pixel16x4 out {};
            // Converting inside the handler is what tests the order; after the setter has
            // returned, a result would no longer show whether the transforms were updated in time.
            EXPECT_TRUE(options.convertColorToMonitor(&in, &out));
            redShift << std::abs(int(out[0]) - int(in[0]));
        });

    options.setCMSInternalProfile(kAdobe);
    options.setCMSInternalProfile(kSrgb);
    ASSERT_EQ(redShift.size(), 2);
    EXPECT_GT(redShift.at(0), 1000); // a wider space shown on an sRGB monitor
    EXPECT_LT(redShift.at(1), 300); // sRGB on sRGB
    EXPECT_EQ(internal.count(), 2);
    EXPECT_EQ(thumbnails.count(), 2); // after the monitor signal, once per change
}

// The file input profile the user sets (a calibration's, the preferences' choice) stays the one
// for pictures without a profile: a picture's own profile, which the window makes the file input
// profile while the picture is open, or the embedded one picked in the preferences, does not
// replace it, nor does a choice for another material; it is stored and read back.
TEST(FilterOptionsColour, TheUsersFileInputProfileOutlivesThePicturesOwn)
{
    CqvTestOptions options;
    auto& v = options.values();
    v.ScanMode = EqvActionOriginal_file;
    EXPECT_FALSE(options.getCMSInputFileOwnProfile().isValid()) << "no choice made yet";
    // In file mode this call is the user's own choice: it sets both the active file profile and
    // the one getCMSInputFileOwnProfile() returns.
    options.setCMSInputProfile(kAdobe);
    const QString chosen = options.getCMSInputFileProfile().getFilePath();
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(options.getCMSInputFileOwnProfile().getFilePath(), chosen);

    // This setter changes the active file profile only, so the user's choice stays at the earlier
    // path.
    options.setCMSInputFileProfile(kSrgb);
    EXPECT_EQ(options.getCMSInputFileProfile().getFilePath(), kSrgb);
    EXPECT_EQ(options.getCMSInputFileOwnProfile().getFilePath(), chosen) << "a picture's own profile took over";
    v.CMSEmbeddedProfile.setFile(kSrgb, false);
    // Puts the chosen profile back first, so that the next call is a real change of the active
    // profile. That call passes the path of the embedded profile, which is why the user's choice
    // does not follow it.
    options.setCMSInputFileProfile(chosen);
    options.setCMSInputProfile(kSrgb);
    EXPECT_EQ(options.getCMSInputFileOwnProfile().getFilePath(), chosen) << "the embedded profile became the choice";
    v.ScanMode = EqvActionOriginal_reflective;
    options.setCMSInputProfile(kSrgb);
    EXPECT_EQ(options.getCMSInputFileOwnProfile().getFilePath(), chosen);

    // Goes through a parameter set into a second options object, with no file needed. The active
    // file profile is kSrgb by now and the choice is another one, so the check fails if only the
    // active one is stored.
    CqvParameterSet stored;
    options.writeOptionsToParameterSet(stored);
    CqvTestOptions next;
    next.applyPreferences(stored);
    EXPECT_EQ(next.getCMSInputFileOwnProfile().getFilePath(), chosen) << "the choice is lost over a restart";
}
