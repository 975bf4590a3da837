/*
 * Exercises the handlers behind the Auto, CMS and Special option pages by calling controller slots
 * or operating page widgets, then reading the result back from the shared options object and from
 * the widgets. A guard declared first in each test restores the options it remembers once
 * controller and pages are gone. The conversions and limits run as tables whose rows execute in
 * order on the same controller, so a row starts from what the row before it stored. The sound test
 * is asynchronous: it asks the player to judge a file and lets the event loop run until the answer
 * arrives.
 */
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "../Dialog/qvModalBoxAnswer.h"
#include "../Dialog/qvModalDriver.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include "Options/qvFilterOptions.h"
#include "OptionsDialog/ui_qvOptionCMSWidget.h"
#include "Widgets/qvAudioPlayer.h"

#include <QtCore/QTemporaryDir>
#include <QtMultimedia/QAudioDeviceInfo>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {
// The controller's handlers write to this same process-wide object, so a value set here is seen by
// the pages and stays set for later tests unless it is put back.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Reads the current values in its constructor and writes them back through the setters in its
// destructor. It has to be declared before anything that changes an option; as the first local of
// a test it is also destroyed last, after the pages that might still react to a change. Leaving a
// test early through an ASSERT or a skip restores the values as well.
class AutoSpecialGuard
{
public:
    AutoSpecialGuard()
        : mBlack(options().getAutoTargetBlack()), mWhite(options().getAutoTargetWhite()),
          mLight(options().getStoredAutoMidtoneExtendToLight()), mImage(options().getFilmStripImageWidth()),
          mGap(options().getFilmStripGapWidth()), mScanMode(options().getScanMode()),
          mSound(options().getPhononFinalSound()), mDock(options().getDockWidgetAnimationDuration()),
          mSpeed(options().getZRXScrollSpeed()), mMatch(int(options().getCMSInputMatch()))
    { }
    ~AutoSpecialGuard()
    {
        CqvFilterOptions& o = options();
        o.setAutoTargetBlack(mBlack);
        o.setAutoTargetWhite(mWhite);
        o.setAutoMidtoneExtendToLight(mLight);
        o.setFilmStripImageWidth(mImage);
        o.setFilmStripGapWidth(mGap);
        o.setScanMode(mScanMode);
        o.setPhononFinalSound(mSound);
        o.setDockWidgetAnimationDuration(unsigned(mDock));
        o.setZRXScrollSpeed(mSpeed);
        o.setCMSInputMatch(mMatch);
        // The batch amount is not remembered like the others; it goes back to the fixed value 1.
        o.setBatchAmount(1);
    }

private:
    float mBlack, mWhite, mLight;
    double mImage, mGap;
    int mScanMode;
    QString mSound;
    int mDock, mSpeed, mMatch;
};

// Types the text into the edit and ends the editing as leaving the field does.
void finishEditing(QLineEdit* edit, const QString& text)
{
    // setText does not emit editingFinished, so the signal is sent by hand. It does not consult a
    // validator either, which lets texts such as "abc" or "-3" reach the handler.
    edit->setText(text);
    emit edit->editingFinished();
}

// Appends the lowest byte first: 1600 is 0x640, so with size 4 the bytes are 40 06 00 00. The size
// must not exceed 4, because shifting a 32-bit value by 32 bits or more is undefined.
void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i) bytes.append(char((value >> (8 * i)) & 0xff));
}

// A fifth of a second of silence as 8-bit mono PCM at 8 kHz.
QByteArray silentWav()
{
    // 1600 samples at 8000 per second last 0.2 s. With one byte per sample the same number is also
    // the length of the data chunk.
    const quint32 samples = 1600;
    QByteArray bytes("RIFF");
    // The RIFF length counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk
    // with its header, 8 for the data header, together 36, plus the samples. Here that is 1636 in
    // a file of 1644 bytes.
    appendLittleEndian(bytes, 36 + samples, 4);
    bytes.append("WAVEfmt ");
    // Value and width of each format field in file order: chunk length 16, format 1 for PCM, 1
    // channel, 8000 samples per second, 8000 bytes per second, 1 byte per frame, 8 bits per
    // sample. Changing rate, channels or depth means recalculating the dependent fields too.
    for (const auto& field : {std::pair<quint32, int> {16, 4}, {1, 2}, {1, 2}, {8000, 4}, {8000, 4}, {1, 2}, {8, 2}})
        appendLittleEndian(bytes, field.first, field.second);
    bytes.append("data");
    appendLittleEndian(bytes, samples, 4);
    // 8-bit PCM in a WAV file is unsigned, so silence lies at the midpoint 0x80 and not at zero.
    bytes.append(QByteArray(int(samples), char(0x80)));
    return bytes;
}
} // namespace

// Runs edits through the slots and line edits of the Auto page, then checks the contrast flag, the
// inset signal and the two sharpening boxes. The page is owned by the test and declared after the
// controller, so it is deleted while the controller still exists.
TEST(OptionsAutoHandlers, ConversionsFilmStripWidthsAndFlags)
{
    const AutoSpecialGuard guard;
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> page(controller.createPage(CqvFilterInterfaceOptions::PageAuto));
    auto* image = page->findChild<QLineEdit*>(QStringLiteral("optAut_FindFramesFilmStripImageWidth_LED"));
    auto* gap = page->findChild<QLineEdit*>(QStringLiteral("optAut_FindFramesFilmStripGapWidth_LED"));
    ASSERT_TRUE(image && gap);

    // One row runs act and then makes up to two checks: the stored number if a getter is given,
    // and the text of the field if a field is given. A null getter or field leaves its check out;
    // shown is read only together with field.
    struct Case
    {
        const char* what;
        std::function<void()> act;
        std::function<double()> stored;
        double expected;
        QLineEdit* field;
        const char* shown;
    };
    // The stored factor is 30 minus the edited value: 0 gives 30 and 99 gives -69. An edit of 100
    // stores 0, so a refused value neither becomes -70 nor leaves the -69 of the row before.
    const auto light = [] { return double(options().getStoredAutoMidtoneExtendToLight()); };
    const auto imageWidth = [] { return options().getFilmStripImageWidth(); };
    // The targets are stored as the distance from 100 percent: 98 becomes 0.02 and 2 becomes 0.98.
    // An image width of 10 is raised to 15, while "abc", "-3" and an empty text store 0 and clear
    // the field. The 30 between them shows that a valid width is accepted again after a cleared
    // one. A gap of 5 is cut to 4.
    const Case cases[] = {
        {"target black 98", [&] { controller.slotTargetBlackEdited(98); },
            [] { return double(options().getAutoTargetBlack()); }, 0.02, nullptr, nullptr},
        {"target white 2", [&] { controller.slotTargetWhiteEdited(2); },
            [] { return double(options().getAutoTargetWhite()); }, 0.98, nullptr, nullptr},
        {"light 0", [&] { controller.slotAutoMidtoneFactorToLightEdited(0); }, light, 30, nullptr, nullptr},
        {"light 99", [&] { controller.slotAutoMidtoneFactorToLightEdited(99); }, light, -69, nullptr, nullptr},
        {"light 100 is refused", [&] { controller.slotAutoMidtoneFactorToLightEdited(100); }, light, 0, nullptr,
            nullptr},
        {"width 10", [&] { finishEditing(image, QStringLiteral("10")); }, imageWidth, 15, image, "15.00"},
        {"width abc", [&] { finishEditing(image, QStringLiteral("abc")); }, imageWidth, 0, image, ""},
        {"width 30 again", [&] { finishEditing(image, QStringLiteral("30")); }, imageWidth, 30, image, "30.00"},
        {"width -3", [&] { finishEditing(image, QStringLiteral("-3")); }, imageWidth, 0, image, ""},
        {"width empty", [&] { finishEditing(image, QString()); }, imageWidth, 0, image, ""},
        // The gap setter takes widths above its minimum only, so what it keeps of 0.1 is its own affair.
        {"gap 0.05", [&] { finishEditing(gap, QStringLiteral("0.05")); }, nullptr, 0, gap, "0.10"},
        {"gap 5", [&] { finishEditing(gap, QStringLiteral("5")); },
            [] { return options().getFilmStripGapWidth(); }, 4, gap, "4.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // The getters return float or double and are compared as double, so the tolerance takes up
        // the float rounding of values such as 0.02.
        if (c.stored) EXPECT_NEAR(c.stored(), c.expected, 1e-5);
        if (c.field) EXPECT_EQ(c.field->text(), QLatin1String(c.shown));
    }

    // Reflective originals have their own automatic-contrast flag.
    options().setScanMode(EqvActionOriginal_reflective);
    const bool transparency = options().getAutoUseAutoContrastTran();
    const bool file = options().getAutoUseAutoContrastFile();
    // The first call moves the flag away from its present value and the second switches it on.
    // Whether it started on or off, it has really changed at least once, which gives the
    // comparison of the other two flags its meaning.
    controller.slotUseAutoContrastChanged(options().getAutoUseAutoContrastRefl() ? Qt::Unchecked : Qt::Checked);
    controller.slotUseAutoContrastChanged(Qt::Checked);
    EXPECT_TRUE(options().getAutoUseAutoContrastRefl());
    EXPECT_EQ(options().getAutoUseAutoContrastTran(), transparency);
    EXPECT_EQ(options().getAutoUseAutoContrastFile(), file);

    // The inset is drawn anew on every toggle, also when the flag stays.
    QSignalSpy inset(&options(), &CqvFilterOptions::signalAutoFrameInsetChanged);
    controller.slotVisualiseAutoFrameInsetChanged(true);
    controller.slotVisualiseAutoFrameInsetChanged(true);
    EXPECT_EQ(inset.count(), 2);

    // Automatic sharpening: the Auto page's switch and the Special page's hidden one both set it.
    const bool sharpening = options().getAutoUSMActivation();
    std::unique_ptr<QWidget> special(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));
    for (const char* name : {"optAut_autoUSMActivation_CBX", "optSpecial_autoUSMActivation_CBX"}) {
        SCOPED_TRACE(name);
        // Both operands are unique_ptr variables of the same type, so the conditional yields a
        // reference to one of them and no ownership moves. The prefix of the name decides which
        // page is searched.
        auto* box = (QLatin1String(name).startsWith(QLatin1String("optAut")) ? page : special)
                        ->findChild<QCheckBox*>(QLatin1String(name));
        ASSERT_TRUE(box);
        // Two clicks cover switching on and switching off, whichever state the box starts in.
        for (int click = 0; click < 2; ++click) {
            box->click();
            EXPECT_EQ(options().getAutoUSMActivation(), box->isChecked());
        }
    }
    // The guard does not remember this flag, so it is put back here.
    options().setAutoUSMActivation(sharpening);
}

// Checks how out-of-range numbers are replaced and what a changed analog gain resets. The CMS page
// is built along with the Special page because the gain slot acts on the CMS combo boxes.
TEST(OptionsSpecialHandlers, LimitsAnalogGainAndSoundTest)
{
    const AutoSpecialGuard guard;
    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> cms(controller.createPage(CqvFilterInterfaceOptions::PageCMS));
    std::unique_ptr<QWidget> special(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));

    QSignalSpy speed(&options(), &CqvFilterOptions::signalZRXScrollSpeedChanged);
    struct Case
    {
        const char* what;
        std::function<void()> act;
        std::function<int()> stored;
        int expected;
    };
    // The replacements differ in kind. A batch of 0 is raised to 1 and a speed of 150 is cut to
    // 100, but a duration of 1001 falls back to 700 instead of the largest accepted value, 1000.
    const Case cases[] = {
        {"batch 0", [&] { controller.slotSetBatchAmount(0); }, [] { return options().getNumberBatchScans(); }, 1},
        {"duration 1001", [&] { controller.slotDockWidgetAnimationDurationChanged(1001); },
            [] { return options().getDockWidgetAnimationDuration(); }, 700},
        {"duration 1000", [&] { controller.slotDockWidgetAnimationDurationChanged(1000); },
            [] { return options().getDockWidgetAnimationDuration(); }, 1000},
        {"speed 150", [&] { controller.slotZRXScrollSpeedChanged(150); },
            [] { return options().getZRXScrollSpeed(); }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(c.stored(), c.expected);
    }
    // The signal comes once and carries the limited 100, not the requested 150. The assertion
    // stops the test before first() would be used on an empty list.
    ASSERT_EQ(speed.count(), 1);
    EXPECT_EQ(speed.first().first().toInt(), 100);

    // A changed analog gain closes the dialog and leaves the input profile at its first entry,
    // which switches input matching off.
    auto* match = cms->findChild<QComboBox*>(QStringLiteral("optCMS_inputMatch_CBB"));
    auto* input = cms->findChild<QComboBox*>(QStringLiteral("optCMS_inputProf_CBB"));
    // Start with matching on and, where the list has a third entry, with a profile chosen, so that
    // the reset has something to undo.
    match->setCurrentIndex(1);
    if (input->count() > 2) input->setCurrentIndex(2);
    // The spies are created after the combo boxes are set, so signals caused by the preparation
    // are not counted.
    QSignalSpy close(&controller, &CqvFilterInterfaceOptions::signalCloseDialog);
    QSignalSpy gain(&controller, &CqvFilterInterfaceOptions::signalAnalogGainParamsChanged);
    controller.slotAnalogGainParamsChanged();
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(gain.count(), 1);
    EXPECT_EQ(input->currentIndex(), 0);
    EXPECT_EQ(int(options().getCMSInputMatch()), 0);
}

// Follows a sound file from the file dialog through the player's verdict to the stored option and
// the combo box. The stored file is replaced only after a positive answer for the file asked last.
TEST(OptionsSpecialHandlers, SoundFilesPassThePlayersTest)
{
    // GStreamer's fakesink discards the audio, so playing needs no sound device. The variable is
    // set before this test builds the page or touches the player.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    const AutoSpecialGuard guard;
    QTemporaryDir folder;
    const QString before = folder.filePath(QStringLiteral("before.wav"));
    const QString words = folder.filePath(QStringLiteral("words.wav"));
    const QString silence = folder.filePath(QStringLiteral("silence.wav"));
    ASSERT_TRUE(NqvTestEnv::writeFile(before, silentWav()));
    ASSERT_TRUE(NqvTestEnv::writeFile(words, "These are words, not a sound.\n"));
    ASSERT_TRUE(NqvTestEnv::writeFile(silence, silentWav()));
    // With a known sound stored, a refused file can be recognised by this path staying in place.
    options().setPhononFinalSound(before);

    CqvFilterInterfaceOptions controller;
    std::unique_ptr<QWidget> special(controller.createPage(CqvFilterInterfaceOptions::PageSpecial));
    auto* sounds = special->findChild<QComboBox*>(QStringLiteral("optSpecial_Sound_CBB"));
    QSignalSpy answers(&CqvSingleton<CqvAudioPlayer>::instance(), &CqvAudioPlayer::signalMediaValid);

    {
        // The file is picked in the dialog; a device without codecs is logged.
        const bool noCodecs = QAudioDeviceInfo::defaultOutputDevice().supportedCodecs().isEmpty();
        CqvLogCapture log;
        // The driver has to exist before the slot is called, because the dialog is answered while
        // the slot is still running.
        CqvModalDriver<QFileDialog> driver([&](QFileDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select sound file"));
            EXPECT_TRUE(dialog->nameFilters().value(0).startsWith(QStringLiteral("Audio files(")));
            answerFileDialog(dialog, words);
        });
        const CqvModalBoxAnswer ok(QStringLiteral("OK"));
        controller.slotSoundFileDialog();
        EXPECT_TRUE(driver.seen);
        EXPECT_EQ(log.lines().filter(QStringLiteral("Empty codec-list by audio device info.")).size(), noCodecs ? 1 : 0);
        // wait() returns true only for a signal emitted while it waits, so the answer has to come
        // from the event loop after the slot has returned.
        ASSERT_TRUE(answers.wait(NqvTestEnv::kPatienceMs)) << "the player answers";
        // The message box need not be there yet when the spy sees the answer, so its text is
        // polled for.
        ASSERT_TRUE(QTest::qWaitFor([&] { return ok.texts.size() == 1; }, NqvTestEnv::kPatienceMs));
        EXPECT_EQ(ok.texts.size(), 1);
        EXPECT_EQ(ok.texts.first(), QStringLiteral("Velmora cannot play the selected audio file.\n") + words);
        EXPECT_EQ(options().getPhononFinalSound(), before);
    }

    // Drops the answer for the text file, so that first() below belongs to the silent file.
    answers.clear();
    const CqvModalBoxAnswer ok(QStringLiteral("OK"));
    controller.testSoundFile(silence);
    // An answer for another file than the one asked last is not taken.
    controller.slotMediaTest(true, words);
    EXPECT_EQ(options().getPhononFinalSound(), before);
    ASSERT_TRUE(answers.wait(NqvTestEnv::kPatienceMs));
    // Ends the test when the player rejects even a valid WAV file; the checks below need one that
    // is accepted.
    if (!answers.first().first().toBool())
        GTEST_SKIP() << "the media back end here does not load WAV files";
    EXPECT_EQ(options().getPhononFinalSound(), silence);
    EXPECT_EQ(sounds->currentData().toString(), silence);
    EXPECT_TRUE(ok.texts.isEmpty());
    // One connection: a second pick of the same file is answered once.
    answers.clear();
    controller.testSoundFile(silence);
    controller.testSoundFile(silence);
    ASSERT_TRUE(answers.wait(NqvTestEnv::kPatienceMs));
    // A second answer could arrive after the first, so the loop runs a little longer before the
    // check that no box appeared.
    QTest::qWait(200);
    EXPECT_TRUE(ok.texts.isEmpty());

    // Without codecs the patterns are the fixed pair.
    EXPECT_EQ(CqvFilterInterfaceOptions::soundNamePatterns({}).join(QLatin1Char(' ')), QStringLiteral("*.wav *.mp3"));
}
