/*
 * Drives the frame editor's panel through its slots, buttons and fields, then checks what it shows
 * and which signals it sends. One test puts a real CqvFrameEditor behind the panel. The others
 * call the slots an editor would call and spy on the signals it would receive, so a panel must be
 * built and put in a mode before the spies are attached. The options object is a process-wide
 * singleton, so tests that change the scanner, the launcher or the file name's validity set it
 * back themselves. The last test installs a recording translator and compares the texts the panel
 * asks for with the translation files.
 */
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Dialog/qvFrameEditor.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Dialog/qvFrameEditorUI.h"
#include "Dialog/qvLockEdit.h"
#include "Widgets/qvLineEdit.h"
#include "Options/qvFilterOptions.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtCore/QTimer>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <tuple>

namespace {
CqvFilterOptions& options()
{
    // The state behind this reference outlives a test, so a scanner ID or launcher kind left set
    // would change the warnings or the format list that later tests see.
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Sizes travel in inches. The quotient is kept rather than a rounded 8.2677 because expectSize
// compares to 1e-9 and the rounded figure is about 0.00002 off.
constexpr double kA4Width = 21 / 2.54;
constexpr double kA4Height = 29.7 / 2.54;

// A built panel without a frame editor: the tests watch its signals.
void grabPanel(QWidget* widget, const char* file);

// The widget is declared after the panel object, so it is destroyed first and the panel object
// outlives the controls it points to, the same order as when a dock drops its panel.
struct Panel
{
    CqvFrameEditorUI ui;
    std::unique_ptr<QWidget> widget;

    explicit Panel(int mode = 0)
    {
        // The widget tree comes first, as find() searches it and the calls below fill its boxes.
        // The mode reset comes last. It already sends the mode's defaults, but no spy can be
        // attached yet, so counts in a test start at zero.
        widget.reset(ui.createWidget());
        ui.setResolutions({100, 300, 600, 1200, 2400, 4800});
        // The first value is the base resolution and the second the full one: 4800 labels the
        // first archive row in mode 2, and 2400 is the second row.
        ui.setScannerResolutions(2400, 4800);
        ui.slotImageFormat(CFH_TIFF, EqvColorMode(0), 16, false, false);
        ui.setMode(mode, true);
    }
    // A misspelt name is recorded as a failure and null is returned. EXPECT is used because the
    // ASSERT macros need a function returning void, so a caller that uses the result at once will
    // still crash on a missing control.
    template <typename T = QWidget>
    T* find(const char* name) const
    {
        T* w = widget->findChild<T*>(QStringLiteral("frame_edit_") + QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    QComboBox* box(const char* name) const { return find<QComboBox>(name); }
    void activate(const char* boxName, int row)
    {
        // Qt sends activated for a user's choice and not for setCurrentIndex, so it is emitted by
        // hand. That also makes choosing the current row again count as a choice, which the print
        // format test relies on when it picks row 0 repeatedly.
        QComboBox* b = box(boxName);
        b->setCurrentIndex(row);
        emit b->activated(row);
    }
    void grab(const char* file) { grabPanel(widget.get(), file); }
};

// The panel as its dock shows it: the program's style gives docks an 11-pixel font.
void grabPanel(QWidget* widget, const char* file)
{
    // The font must be set before adjustSize, because it changes the size the layout asks for. The
    // resize then widens a narrow panel and keeps the height just computed.
    widget->setStyleSheet(QStringLiteral("QWidget { font-size: 11px; }"));
    // The dock is at least as wide as the form was drawn.
    widget->adjustSize();
    widget->resize(qMax(402, widget->width()), widget->height());
        // QPixmap::save creates no folders, so the folder has to exist first. The picture is
        // written for people to look at: the test checks that it was saved, not what it shows.
        QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
        EXPECT_TRUE(widget->grab().save(QStringLiteral(QV_SCREENS_DIR "/") + QLatin1String(file)));
}

// Both indexes count from zero. The aspect-ratio signal carries its flag at argument 0 and its
// size at argument 1.
QPointF pointArg(const QSignalSpy& spy, int call, int argument)
{
    return spy.at(call).at(argument).toPointF();
}

void expectSize(const QPointF& actual, double width, double height, const char* what)
{
    EXPECT_NEAR(actual.x(), width, 1e-9) << what;
    EXPECT_NEAR(actual.y(), height, 1e-9) << what;
}

QColor textColour(const QWidget* w)
{
    // The Active group is named so that the answer does not depend on whether the window has the
    // focus when the colour is read.
    return w->palette().color(QPalette::Active, QPalette::Text);
}

QStringList itemTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}
} // namespace

TEST(LockEdit, ChangedFollowsEveryStateClickedOnlyTheUser)
{
    // The program's own change must not look like a click, or an editor printing a lock would
    // receive it back as an edit. Printing true twice gives one change, as the second leaves the
    // state alone. The click then turns true into false and raises both signals, taking changed to
    // 2 and clicked to 1.
    CqvLockEdit lock;
    QSignalSpy changed(&lock, &CqvLockEdit::signalLockChanged);
    QSignalSpy clicked(&lock, &CqvLockEdit::signalLockClicked);
    lock.slotPrintLock(true);
    lock.slotPrintLock(true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_EQ(clicked.count(), 0);
    lock.show();
    QTest::mouseClick(&lock, Qt::LeftButton, Qt::NoModifier, lock.rect().center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_FALSE(clicked.at(0).at(0).toBool());
    EXPECT_EQ(changed.count(), 2);
}

// The orientation rule, the X/Y exchange and the custom row of the print box.
TEST(FrameEditorUI, PrintFormatsFollowOrientationExchangeAndTheCustomRow)
{
    Panel p(0);
    QSignalSpy aspect(&p.ui, &CqvFrameEditorUI::signalAspectRatioPrintChanged);
    QSignalSpy printFormat(&p.ui, &CqvFrameEditorUI::signalPrintFormatChanged);
    QSignalSpy lockX(&p.ui, &CqvFrameEditorUI::signalLockOutSizeXEdited);
    QSignalSpy lockY(&p.ui, &CqvFrameEditorUI::signalLockOutSizeYEdited);
    QSignalSpy orientation(&p.ui, &CqvFrameEditorUI::signalOrientationPrintChanged);

    p.activate("outformats_print_CBB", 0);
    // Checking the button turns the format just chosen: A4 at 8.27 x 11.69 inches is sent as 11.69
    // x 8.27. The button stays checked, so the cases below start from landscape.
    p.find<QPushButton>("landscape_PBN")->setChecked(true);
    ASSERT_EQ(orientation.count(), 1);
    expectSize(orientation.at(0).at(0).toPointF(), kA4Height, kA4Width, "landscape button");

    struct Case
    {
        bool exchanged;
        double width, height;
    };
    // Landscape and the exchange each turn the size once, so together they cancel: 11.69 x 8.27
    // when plain, and back to 8.27 x 11.69 when exchanged.
    const Case cases[] = {{false, kA4Height, kA4Width}, {true, kA4Width, kA4Height}};
    for (const Case& c : cases) {
        // Cleared before the exchange and not after it, so the single signal expected below also
        // shows that the exchange sends no format of its own here.
        aspect.clear();
        p.ui.slotShowXYExchanged(c.exchanged);
        p.activate("outformats_print_CBB", 0);
        ASSERT_EQ(aspect.count(), 1) << c.exchanged;
        EXPECT_TRUE(aspect.at(0).at(0).toBool());
        expectSize(pointArg(aspect, 0, 1), c.width, c.height, c.exchanged ? "exchanged" : "plain");
    }
    p.ui.slotShowXYExchanged(false);

    // The custom row only releases the two output locks.
    aspect.clear();
    QComboBox* print = p.box("outformats_print_CBB");
    ASSERT_EQ(print->count(), 10);
    p.activate("outformats_print_CBB", 9);
    EXPECT_EQ(aspect.count(), 0);
    EXPECT_EQ(printFormat.count(), 0);
    // The lock spies have been attached since the start, so a count of one also shows that
    // choosing the A4 row sent no lock edits.
    ASSERT_EQ(lockX.count(), 1);
    ASSERT_EQ(lockY.count(), 1);
    EXPECT_FALSE(lockX.at(0).at(0).toBool());
    EXPECT_FALSE(lockY.at(0).at(0).toBool());
    // In mode 0 a custom size chosen by the user has no format that could be turned, so the
    // orientation buttons are disabled until a size with a row is printed.
    EXPECT_FALSE(p.find("portrait_PBN")->isEnabled());

    // The editor's size selects the row and the orientation, a size without a row the custom row.
    p.ui.slotSetPrintFormatComboBox(QPointF(kA4Height, kA4Width));
    // The turned size still finds the A4 row: a match ignores which side is longer and takes the
    // orientation from it. The buttons disabled by the custom row come back as well.
    EXPECT_EQ(print->currentIndex(), 0);
    EXPECT_TRUE(p.find<QPushButton>("landscape_PBN")->isChecked());
    EXPECT_TRUE(p.find("landscape_PBN")->isEnabled());
    p.ui.slotSetPrintFormatComboBox(QPointF(3.3, 4.4));
    EXPECT_EQ(print->currentIndex(), 9);
}

// The editor's size (0, 0), "no format", is the size of the custom row: the row is a match like
// any other, checks portrait and, outside mode 0, leaves the orientation buttons usable.
TEST(FrameEditorUI, TheEmptyPrintSizeMatchesTheCustomRow)
{
    for (const int mode : {0, 1}) {
        Panel p(mode);
        QComboBox* print = p.box("outformats_print_CBB");
        auto* portrait = p.find<QPushButton>("portrait_PBN");
        auto* landscape = p.find<QPushButton>("landscape_PBN");
        // Landscape is selected first so that the portrait check further down can be the work of
        // the (0, 0) print and not of the initial state.
        p.ui.slotSetPrintFormatComboBox(QPointF(kA4Height, kA4Width));
        ASSERT_TRUE(landscape->isChecked()) << mode;
        p.ui.slotSetPrintFormatComboBox(QPointF(0, 0));
        // Counted from the end because the number of rows depends on the mode; mode 3, for one,
        // has nine rows and no custom row.
        EXPECT_EQ(print->currentIndex(), print->count() - 1) << mode;
        EXPECT_TRUE(portrait->isChecked()) << mode;
        EXPECT_FALSE(landscape->isChecked()) << mode;
        EXPECT_EQ(portrait->isEnabled(), mode == 1) << mode;
        EXPECT_EQ(landscape->isEnabled(), mode == 1) << mode;
    }
}

TEST(FrameEditorUI, ArchivePresetsMatchTheResolutionByMode)
{
    Panel full(0);
    // In mode 0 a resolution without a preset selects the last row and is written into its text,
    // while 300 finds its own row.
    full.ui.slotSetArchiveResComboBox(333);
    QComboBox* presets = full.box("res_CBB");
    EXPECT_EQ(presets->currentIndex(), presets->count() - 1);
    EXPECT_EQ(presets->currentText(), QStringLiteral("Custom (333ppi)"));
    full.ui.slotSetArchiveResComboBox(300);
    EXPECT_EQ(presets->currentData().toDouble(), 300.0);

    Panel raw(2);
    QComboBox* archive = raw.box("res_CBB");
    ASSERT_EQ(archive->count(), 3);
    EXPECT_EQ(archive->itemText(0), QStringLiteral("Full resolution (4800ppi)"));
    struct Case
    {
        double res;
        int row;
    };
    // Mode 2 has no row that takes an arbitrary value, so a value in between settles on one of the
    // three. 4000 is 800 from the full 4800 and 1600 from the base 2400, and takes row 0. 2000 is
    // 400 from 2400 and takes row 1.
    const Case cases[] = {{333, 2}, {2000, 1}, {4000, 0}, {4800, 0}};
    for (const Case& c : cases) {
        raw.ui.slotSetArchiveResComboBox(c.res);
        EXPECT_EQ(archive->currentIndex(), c.row) << c.res;
    }
    // A new base keeps the chosen row.
    raw.ui.slotSetArchiveResComboBox(2400);
    // The choice is kept by position and not by value: row 1 stood for 2400 and stands for 2000
    // once the rows are rebuilt from the new base.
    raw.ui.setScannerResolutions(2000, 4000);
    raw.ui.fillArchiveResolutions();
    EXPECT_EQ(archive->currentIndex(), 1);
    EXPECT_EQ(archive->currentData().toDouble(), 2000.0);
}

TEST(FrameEditorUI, InvalidNamesAndFoldersTurnRed)
{
    Panel p(0);
    const QString folder = QDir::tempPath();
    QLineEdit* name = p.find<QLineEdit>("name_LED");
    QLineEdit* dir = p.find<QLineEdit>("path_LED");
    struct Case
    {
        QString name, folder;
        bool nameValid, folderValid;
    };
    // The limits are 200 characters, no colon and no slash of either kind, and a folder that is
    // not empty. A name printed by the program is measured as it stands, so 200 characters pass
    // here, while a typed name is measured together with its extension.
    const Case cases[] = {{QStringLiteral("Scan 01"), folder, true, true},
        {QString(201, QLatin1Char('n')), folder, false, true}, {QString(200, QLatin1Char('n')), folder, true, true},
        {QStringLiteral("a:b"), folder, false, true}, {QStringLiteral("a/b"), folder, false, true},
        {QStringLiteral("a\\b"), folder, false, true}, {QStringLiteral("Scan"), QString(), true, false}};
    for (const Case& c : cases) {
        p.ui.slotPrintDir(c.folder, false);
        p.ui.slotPrintName(c.name, false);
        // The two colours are judged separately and the option combines them. In the last case the
        // name stays black and the empty folder turns red, yet the option is false.
        EXPECT_EQ(textColour(name), c.nameValid ? QColor(Qt::black) : QColor(Qt::red)) << c.name.left(20).toStdString();
        EXPECT_EQ(textColour(dir), c.folderValid ? QColor(Qt::black) : QColor(Qt::red)) << c.folder.toStdString();
        EXPECT_EQ(options().getIsValidFileName(), c.nameValid && c.folderValid) << c.name.left(20).toStdString();
    }
    options().setIsValidFileName(true);

    // Typing reports the name as typed, each keystroke once.
    p.ui.slotPrintDir(folder, false);
    QSignalSpy edited(&p.ui, &CqvFrameEditorUI::signalNameEdited);
    QSignalSpy base(&p.ui, &CqvFrameEditorUI::signalBaseNameChanged);
    // The field still holds the last case's name. The spies are already attached, so counts of two
    // after two keystrokes show that clearing the field from the program is not reported as an
    // edit.
    name->clear();
    p.widget->show();
    QTest::keyClicks(name, QStringLiteral("ab"));
    ASSERT_EQ(base.count(), 2);
    // The signal carries the whole text so far, not the key just pressed.
    EXPECT_EQ(base.at(1).at(0).toString(), QStringLiteral("ab"));
    EXPECT_EQ(edited.count(), 2);
    EXPECT_EQ(textColour(name), QColor(Qt::black));
}

// The name is checked as it will be saved, with the format's extension, but reported as typed.
TEST(FrameEditorUI, TypedNamesAreCheckedWithTheFormatsExtension)
{
    Panel p(0);
    p.ui.slotPrintDir(QDir::tempPath(), false);
    auto* name = p.find<CqvLineEdit>("name_LED");
    QSignalSpy base(&p.ui, &CqvFrameEditorUI::signalBaseNameChanged);
    struct Case
    {
        QString typed;
        bool valid;
    };
    // ".tif" makes 196 characters 200 and 197 characters 201; a name ending in ".tiff" keeps it.
    const Case cases[] = {{QString(196, QLatin1Char('n')), true}, {QString(197, QLatin1Char('n')), false},
        {QString(195, QLatin1Char('n')) + QStringLiteral(".tiff"), true}};
    for (const Case& c : cases) {
        // Emitting the field's signal stands in for nearly two hundred keystrokes and enters the
        // panel where typing would.
        emit name->signalTextChanged(c.typed);
        EXPECT_EQ(textColour(name), c.valid ? QColor(Qt::black) : QColor(Qt::red)) << c.typed.size();
        EXPECT_EQ(base.last().at(0).toString(), c.typed);
    }
    options().setIsValidFileName(true);
}

// A mode reset sends the task's defaults to the editor.
TEST(FrameEditorUI, ModeResetsSendTheTasksDefaults)
{
    struct Case
    {
        int mode;
        CFH_FileTypes format;
        double outRes; // 0: none sent
        double webPixels; // last web format sent
    };
    // Only modes 5 and 6 end with a web format; 300000 pixels is the row labelled 0.3Mpx in mode
    // 6. For the others the last value is the 0 that cleared it.
    const Case cases[] = {{2, CFH_TIFF, 1200, 0}, {3, CFH_TIFF, 300, 0}, {5, CFH_JPEG, 0, 300000},
        {6, CFH_TIFF, 0, 300000}, {7, CFH_TIFF, 300, 0}};
    for (const Case& c : cases) {
        Panel p(0);
        // The Panel constructor asked for 16 bits. JPEG is not offered at that depth, so without
        // the change to 8 bits mode 5 could not select it.
        p.ui.slotImageFormat(CFH_TIFF, EqvColorMode(0), 8, false, false);
        QSignalSpy outRes(&p.ui, &CqvFrameEditorUI::signalOutResDragged);
        QSignalSpy web(&p.ui, &CqvFrameEditorUI::signalWebFormatChanged);
        QSignalSpy lockXY(&p.ui, &CqvFrameEditorUI::signalLockScaleXYEdited);
        QSignalSpy format(&p.ui, &CqvFrameEditorUI::signalImageFormatChanged);
        p.ui.setMode(c.mode, true);
        if (c.outRes > 0) {
            ASSERT_EQ(outRes.count(), 1) << c.mode;
            EXPECT_EQ(outRes.at(0).at(0).toDouble(), c.outRes) << c.mode;
        } else {
            EXPECT_EQ(outRes.count(), 0) << c.mode;
        }
        ASSERT_GE(web.count(), 1);
        // Zero means no web format. It has to go out before the task's own value, since sent
        // afterwards it would cancel it. The first and last signals are checked so that repeats in
        // between do not matter.
        EXPECT_EQ(web.first().at(0).toDouble(), 0.0) << c.mode;
        EXPECT_EQ(web.last().at(0).toDouble(), c.webPixels) << c.mode;
        ASSERT_GE(lockXY.count(), 1);
        EXPECT_TRUE(lockXY.first().at(0).toBool());
        // No DCM writer exists: the Ostrel wizard keeps the format it had.
        EXPECT_EQ(p.box("format_CBB")->currentData().toInt(), int(c.format)) << c.mode;
    }
}

TEST(FrameEditorUI, FormatListsReadAsDrawn)
{
    Panel print(0);
    QComboBox* printBox = print.box("outformats_print_CBB");
    // The texts are compared to the character, including the leading blank in the 5 x 7 row and
    // the blanks around its x, which the A4 row has and the US Legal row lacks.
    EXPECT_EQ(printBox->itemText(0), QStringLiteral("A4(21.0cm x 29.7cm)"));
    EXPECT_EQ(printBox->itemText(4), QStringLiteral("US Legal(8.5''x14.0'')"));
    EXPECT_EQ(printBox->itemText(6), QStringLiteral(" 5.0'' x 7.0''"));

    Panel web(6);
    EXPECT_EQ(itemTexts(web.box("outformats_web_CBB")),
        (QStringList {QStringLiteral("0.3Mpx"), QStringLiteral("0.7Mpx"), QStringLiteral("1.5Mpx"),
            QStringLiteral("3.0Mpx"), QStringLiteral("6.0Mpx")}));

    // The presentation rows follow an exchange, their labels stay.
    Panel presentation(4);
    QComboBox* presBox = presentation.box("outformats_presentation_CBB");
    EXPECT_EQ(presBox->itemText(2), QStringLiteral("Full HD(1920px x 1080px)"));
    // The row is chosen before the spy is attached, so the one signal counted later belongs to the
    // exchange. The exchange swaps the row's stored 1920 x 1080 to 1080 x 1920 and sends it again.
    presBox->setCurrentIndex(2);
    // The fix box is unchecked: the row is applied as a plain format.
    QSignalSpy applied(&presentation.ui, &CqvFrameEditorUI::signalPresentationFormatChanged);
    presentation.ui.slotShowXYExchanged(true);
    EXPECT_EQ(presBox->itemText(2), QStringLiteral("Full HD(1920px x 1080px)"));
    EXPECT_EQ(presBox->itemData(2).toPointF(), QPointF(1080, 1920));
    ASSERT_EQ(applied.count(), 1);
    EXPECT_EQ(applied.at(0).at(0).toPointF(), QPointF(1080, 1920));
    // Rows are matched by their stored size. After the exchange row 1 holds 720 x 1280, so the
    // upright size is found although the label was not rewritten.
    presentation.ui.slotSetPresentationFormatComboBox(QPointF(720, 1280));
    EXPECT_EQ(presBox->currentIndex(), 1);
}

// A loaded setting repairs the length unit: its own unit, or pixel for a built-in pixel preset.
TEST(FrameEditorUI, LoadedSettingsRepairTheLengthUnit)
{
    struct Case
    {
        int unit; // -1: the setting has none
        const char* name;
        int expected;
    };
    // Units 0 to 5 are the usable range, so 6 is treated like a missing unit. Then the name
    // decides: the two pixel presets give 5, the pixel unit, and a user's own name ends at 1, with
    // row 1 selected beforehand.
    const Case cases[] = {{2, "mine", 2}, {6, "Web L", 5}, {-1, "Full HD (1920 x 1080 px)", 5}, {6, "mine", 1},
        {-1, "mine", 1}};
    for (const Case& c : cases) {
        Panel p(0);
        QComboBox* unit = p.box("expert_unith_CBB");
        unit->setCurrentIndex(1);
        QSignalSpy applied(&p.ui, &CqvFrameEditorUI::signalSetParameter);
        CqvParameterSet set;
        if (c.unit >= 0) set.setValue("UnitDimension", c.unit);
        set.setValue("ScanDimenionSettingName", c.name);
        // The menu is looked up as a plain QObject and its signal is raised by name, so the test
        // does not need its class. The call runs directly in the same thread, and the results can
        // be read on the next lines.
        auto* menu = p.ui.findChild<QObject*>(QStringLiteral("qvScanDimensions"));
        ASSERT_TRUE(menu);
        QMetaObject::invokeMethod(menu, "signalNewSettingLoaded", Q_ARG(CqvParameterSet, set));
        // One signal in every case shows that the setting reaches the editor whether or not its
        // unit had to be repaired.
        EXPECT_EQ(applied.count(), 1);
        EXPECT_EQ(unit->currentData().toInt(), c.expected) << c.name << " " << c.unit;
    }
}

// The format list follows the scan type; a format it lacks falls back to DNG for RIR, else TIFF.
TEST(FrameEditorUI, ImageFormatsFallBackAndEnableTheirButtons)
{
    struct Case
    {
        CFH_FileTypes wanted;
        int bits;
        bool rir;
        CFH_FileTypes selected;
        bool options, iptc;
    };
    // JPEG needs 8 bits, so at 16 it becomes TIFF, or DNG for an RIR scan, while JPEG2000 is kept
    // at 16. The options button goes with the selected format and not the wanted one: JPEG turned
    // into TIFF disables it.
    const Case cases[] = {{CFH_JPEG, 8, false, CFH_JPEG, true, true}, {CFH_JPEG, 16, false, CFH_TIFF, false, true},
        {CFH_JPEG, 16, true, CFH_DNG, false, true}, {CFH_JPEG2000, 16, false, CFH_JPEG2000, true, true},
        {CFH_PDF, 8, false, CFH_PDF, false, false}, {CFH_PSD, 16, false, CFH_PSD, false, true}};
    Panel p(0);
    QSignalSpy changed(&p.ui, &CqvFrameEditorUI::signalImageFormatChanged);
    for (const Case& c : cases) {
        // One panel serves all the cases, so signals of the case before have to go. Filling the
        // list may send more than one format, and the last one is what the editor ends up with.
        changed.clear();
        p.ui.slotImageFormat(c.wanted, EqvColorMode(0), c.bits, c.rir, false);
        EXPECT_EQ(p.box("format_CBB")->currentData().toInt(), int(c.selected)) << c.wanted << " " << c.bits;
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(0).value<CFH_FileTypes>(), c.selected);
        EXPECT_EQ(p.find("format_options_PBN")->isEnabled(), c.options) << c.selected;
        EXPECT_EQ(p.find("iptc_PBN")->isEnabled(), c.iptc) << c.selected;
    }
}

// The output-resolution label snaps to the slider's table.
TEST(FrameEditorUI, OutputResolutionLabelSnapsToTheTable)
{
    Panel p(0);
    auto* label = p.find<QLabel>("outres_LBL");
    struct Case
    {
        double dpi;
        const char* text;
    };
    // 250 lies 50 from 300 and 150 from 100, so it reads 300. 300.7 goes back down to 300, and
    // 9000 stops at the largest entry.
    const Case cases[] = {{250, "300ppi"}, {300.7, "300ppi"}, {100, "100ppi"}, {9000, "4800ppi"}};
    for (const Case& c : cases) {
        p.ui.setOutResLabelText(c.dpi);
        EXPECT_EQ(label->text(), QLatin1String(c.text)) << c.dpi;
    }
    double resolution = -1;
    // The result says whether there is a slider to read. It is true for a built panel, and false
    // both for one that never had a widget and for one whose widget is gone.
    EXPECT_TRUE(p.ui.inResSliderResolution(resolution));
    CqvFrameEditorUI bare;
    EXPECT_FALSE(bare.inResSliderResolution(resolution));

    // After the dock dropped the panel, prints are only recorded.
    p.widget.reset();
    EXPECT_FALSE(p.ui.inResSliderResolution(resolution));
    // These calls must not touch the destroyed controls. An editor can still be printing when its
    // dock closes, and shown() has to return the last value even then.
    p.ui.slotPrintName(QStringLiteral("late"), false);
    p.ui.printOutSizeX(2.0, false);
    p.ui.setMode(3, true);
    EXPECT_EQ(p.ui.shown(QStringLiteral("name")).toString(), QStringLiteral("late"));
}

TEST(FrameEditorUI, SlidersKeepTheirHandlesWhileTheEditorTurnsTheirValueIntoFields)
{
    Panel p(0);
    auto* out = p.find<QSlider>("res_out_SLD");
    auto* in = p.find<QSlider>("res_SLD");
    p.ui.slotSetOutResSld(300);
    p.ui.slotSetInResSld(300);
    const int outAt = out->value();
    const int inAt = in->value();
    // While updates are off, all three setters must leave the handles alone, the silent one
    // included. Otherwise the value the editor rounds and prints back would pull the handle from
    // under the user's mouse.
    p.ui.setResolutionSlidersUpdatesEnabled(false);
    p.ui.slotSetOutResSld(1200);
    p.ui.setOutResSldSilently(2400);
    p.ui.slotSetInResSld(1200);
    EXPECT_EQ(out->value(), outAt);
    EXPECT_EQ(in->value(), inAt);
    p.ui.setResolutionSlidersUpdatesEnabled(true);
    p.ui.slotSetOutResSld(1200);
    p.ui.slotSetInResSld(1200);
    // Slider positions are compared for a change only, as a position is not itself a resolution.
    // The same calls with updates on prove that the earlier ones were held back and not merely
    // without effect.
    EXPECT_NE(out->value(), outAt);
    EXPECT_NE(in->value(), inAt);
}

TEST(FrameEditorUI, ResetSendsDefaultsAndWithShiftOnlyResetAll)
{
    Panel p(0);
    p.widget->show();
    QWidget* reset = p.find("reset_PBN");
    QSignalSpy all(&p.ui, &CqvFrameEditorUI::signalResetAll);
    QSignalSpy started(&p.ui, &CqvFrameEditorUI::signalDimensionEditStarted);
    QSignalSpy ended(&p.ui, &CqvFrameEditorUI::signalDimensionEditEnded);
    QSignalSpy squares(&p.ui, &CqvFrameEditorUI::signalLockScaleXYEdited);
    QSignalSpy lockX(&p.ui, &CqvFrameEditorUI::signalLockOutSizeXEdited);
    QSignalSpy scaleX(&p.ui, &CqvFrameEditorUI::signalScaleXEdited);
    QSignalSpy scaleY(&p.ui, &CqvFrameEditorUI::signalScaleYEdited);

    // Shift is tried first, while the other counts are still zero, so any default sent along with
    // the reset of everything would show up.
    QTest::mouseClick(reset, Qt::LeftButton, Qt::ShiftModifier, reset->rect().center());
    EXPECT_EQ(all.count(), 1);
    for (const QSignalSpy* spy : {&started, &ended, &squares, &lockX, &scaleX, &scaleY}) EXPECT_EQ(spy->count(), 0);

    QTest::mouseClick(reset, Qt::LeftButton, Qt::NoModifier, reset->rect().center());
    EXPECT_EQ(all.count(), 1);
    // A plain reset sends each edit once between a start and an end signal: square pixels on, the
    // output lock off and the scale back to 1. The count for resetting everything stays at the one
    // from the Shift click.
    for (const QSignalSpy* spy : {&started, &ended, &squares, &lockX, &scaleX, &scaleY}) EXPECT_EQ(spy->count(), 1);
    EXPECT_TRUE(squares.at(0).at(0).toBool());
    EXPECT_FALSE(lockX.at(0).at(0).toBool());
    EXPECT_EQ(scaleX.at(0).at(0).toDouble(), 1.0);
}

// The width row edits the frame's height while exchanged; every connection exists once.
TEST(FrameEditorUI, ExchangesSwapTheRowsAndKeepEachConnectionOnce)
{
    Panel p(0);
    // The size rows are hidden in mode 0 until the expert button is checked, and a hidden field
    // cannot be typed into like a user's.
    p.find<QPushButton>("exp_PBN")->setChecked(true);
    p.widget->show();
    QSignalSpy inX(&p.ui, &CqvFrameEditorUI::signalInSizeXEdited);
    QSignalSpy inY(&p.ui, &CqvFrameEditorUI::signalInSizeYEdited);
    QSignalSpy lockX(&p.ui, &CqvFrameEditorUI::signalLockOutSizeXEdited);
    QSignalSpy lockY(&p.ui, &CqvFrameEditorUI::signalLockOutSizeYEdited);
    QSignalSpy ended(&p.ui, &CqvFrameEditorUI::signalDimensionEditEnded);
    auto* widthRow = p.find<QLineEdit>("expert_originalh_LED");
    auto* widthLock = p.find<CqvLockEdit>("expert_lockh_CBX");

    struct Case
    {
        bool exchanged;
        int xEdits, yEdits;
    };
    // Exchanging goes back and forth several times on purpose. A switch that connected the row
    // anew without removing the old connection would pass the first rounds and then send two
    // edits, or one for the wrong axis.
    const Case cases[] = {{false, 1, 0}, {true, 0, 1}, {false, 1, 0}, {true, 0, 1}, {false, 1, 0}};
    for (const Case& c : cases) {
        p.ui.slotShowXYExchanged(c.exchanged);
        for (QSignalSpy* spy : {&inX, &inY, &lockX, &lockY, &ended}) spy->clear();
        // Emptied so that the typed 3 is the whole number; Return then finishes the edit, which
        // must also end exactly once.
        widthRow->clear();
        QTest::keyClicks(widthRow, QStringLiteral("3"));
        QTest::keyClick(widthRow, Qt::Key_Return);
        EXPECT_EQ(inX.count(), c.xEdits) << c.exchanged;
        EXPECT_EQ(inY.count(), c.yEdits) << c.exchanged;
        EXPECT_EQ(ended.count(), 1) << c.exchanged;
        QTest::mouseClick(widthLock, Qt::LeftButton, Qt::NoModifier, QPoint(4, widthLock->height() / 2));
        EXPECT_EQ(lockX.count(), c.xEdits) << c.exchanged;
        EXPECT_EQ(lockY.count(), c.yEdits) << c.exchanged;
    }
    // The editor prints the frame's height into the width row while exchanged.
    p.ui.slotShowXYExchanged(true);
    p.ui.slotPrintInSizeY(7.25, false);
    EXPECT_EQ(widthRow->text(), QStringLiteral("7.25"));
}

TEST(FrameEditorUI, ModesShowTheirControls)
{
    Panel p(9);
    const QSet<QString> fileControls = {QStringLiteral("name_LBL"), QStringLiteral("name_LED"),
        QStringLiteral("path_LBL"), QStringLiteral("path_LED"), QStringLiteral("path_PBN"),
        QStringLiteral("format_CBB"), QStringLiteral("format_options_PBN"), QStringLiteral("iptc_PBN"),
        QStringLiteral("mbyte_LBL"), QStringLiteral("sizeWarning_LBL_1"), QStringLiteral("sizeWarning_LBL_2")};
    QSet<QString> shown;
    for (QWidget* w : p.widget->findChildren<QWidget*>()) {
        // isVisibleTo asks whether a control would appear if the panel were shown, so the panel
        // itself can stay hidden.
        if (!w->isVisibleTo(p.widget.get())) continue;
        QString name = w->objectName();
        // Eleven is the length of the frame_edit_ prefix, so frame_edit_name_LED is kept as
        // name_LED. Names starting with generic_ are kept whole and the expected set has none, so
        // a visible one fails the test. Other children, such as those Qt creates inside its own
        // controls, are left out.
        if (name.startsWith(QLatin1String("frame_edit_"))) shown << name.mid(11);
        else if (name.startsWith(QLatin1String("generic_"))) shown << name;
    }
    EXPECT_EQ(shown, fileControls);

    p.ui.setMode(3, true);
    EXPECT_EQ(p.box("outformats_print_CBB")->count(), 9);
    EXPECT_TRUE(p.find("keepaspectratioprint_CBX")->isVisibleTo(p.widget.get()));
    EXPECT_FALSE(p.find("name_LED")->isVisibleTo(p.widget.get()));
    EXPECT_EQ(p.box("res_CBB")->count(), 3); // the print presets without the extremes

    p.ui.setMode(0, true);
    EXPECT_EQ(p.box("outformats_print_CBB")->count(), 10);
    EXPECT_FALSE(p.find("expert_originalh_LED")->isVisibleTo(p.widget.get()));
    p.find<QPushButton>("exp_PBN")->setChecked(true);
    EXPECT_TRUE(p.find("expert_originalh_LED")->isVisibleTo(p.widget.get()));
    EXPECT_EQ(p.box("outformats_print_CBB")->itemText(9), QStringLiteral("Custom"));
    EXPECT_FALSE(p.find("res_out_SLD")->isVisibleTo(p.widget.get()));
}

// The panel docked to a frame editor holding a 3 x 4 inch frame at 300 ppi, in the modes a
// user meets most: the full panel with expert settings, the print task and the file step.
TEST(FrameEditorUI, WithAnEditorThePrintTaskShapesTheFrame)
{
    CqvFrameEditor editor;
    editor.setResolutions({100, 300, 600, 1200, 2400, 4800});
    editor.setScannerResolutions(2400, 4800);
    auto* ui = new CqvFrameEditorUI;
    editor.setUI(ui);
    editor.setMaximumArea(CqvRectD(0, 0, 8.5, 11.7));
    editor.slotSetName(QStringLiteral("Scan 01"));
    editor.slotSetDirectory(QDir::tempPath());
    // From (1, 1) to (4, 5) is 3 x 4 inches. The unchecked setter places the frame without testing
    // it against the maximum area.
    editor.setAreaInchesUnchecked(CqvRotatedRectD(1, 1, 4, 5, 0), false);
    editor.slotSetOutResDPI(300, false);
    std::unique_ptr<QWidget> widget(editor.createWidget());
    ASSERT_TRUE(widget);
    ui->slotImageFormat(CFH_TIFF, EqvColorMode(0), 16, false, false);
    // The refresh is scheduled, not immediate. Flushing it and running the event loop briefly
    // makes sure the fields show the frame before they are read and pictured.
    editor.flushScheduledUpdateUI();
    QTest::qWait(20);
    // Reads the shape from the editor's parameters and not from the panel's fields, so the checks
    // below prove that the panel's signals really changed the frame.
    auto frameAspect = [&editor] {
        CqvParameterSet set;
        editor.slotGetParameter(set);
        CqvRotatedRectD area;
        set.getValue("AreaInches", area);
        return area.rect().width() / area.rect().height();
    };
    EXPECT_NEAR(frameAspect(), 0.75, 1e-9);
    auto* width = widget->findChild<QLineEdit*>(QStringLiteral("frame_edit_expert_originalh_LED"));
    EXPECT_EQ(width->text(), QStringLiteral("3"));
    widget->findChild<QPushButton*>(QStringLiteral("frame_edit_exp_PBN"))->setChecked(true);
    grabPanel(widget.get(), "frame_editor_mode0_expert.png");
    editor.setUIMode(3, true);
    // The print task fixes the frame to A4 upright through the editor.
    EXPECT_NEAR(frameAspect(), 21 / 29.7, 1e-6);
    grabPanel(widget.get(), "frame_editor_mode3.png");
    widget->show();
    auto* landscape = widget->findChild<QPushButton*>(QStringLiteral("frame_edit_landscape_PBN"));
    QTest::mouseClick(landscape, Qt::LeftButton);
    // The upright A4 ratio of 0.7071 becomes 1.4143: the click travels from the panel to the
    // editor as a turned format, and the editor reshapes the frame.
    EXPECT_NEAR(frameAspect(), 29.7 / 21, 1e-6);
    editor.setUIMode(9, true);
    grabPanel(widget.get(), "frame_editor_mode9.png");
}

TEST(FrameEditorUI, AHostStartSelectsTheExportHandOff)
{
    // Set before the panel exists because its constructor already fills the format list. That
    // constructor asks for TIFF, and the hand-off still has to be the only row. The inner block
    // ends the panel before the launcher kind is put back.
    options().setLauncherKind(EqvLauncherPhotoshopX64);
    {
        Panel p(0);
        QComboBox* format = p.box("format_CBB");
        ASSERT_EQ(format->count(), 1);
        EXPECT_EQ(format->currentData().toInt(), int(CFH_HostExport));
        EXPECT_FALSE(p.find("format_options_PBN")->isEnabled());
    }
    options().setLauncherKind(EqvLauncherNone);
}

TEST(FrameEditorUI, OstrelFilmsFitTheScanAreaUnturned)
{
    CqvFrameEditorUI ui;
    // The area is 45 cm wide but only 20 cm high, and a film has to fit the way it is listed:
    // 13x18 uses 18 of the 20. Set before the mode that fills the film list.
    ui.setOstrelScanArea(CqvRectD(0, 0, 45 / 2.54, 20 / 2.54));
    std::unique_ptr<QWidget> widget(ui.createWidget());
    widget->findChild<QComboBox*>(QStringLiteral("frame_edit_expert_unith_CBB"))->setCurrentIndex(1);
    ui.setMode(7, true);
    auto* films = widget->findChild<QComboBox*>(QStringLiteral("frame_edit_Ostrel_formats_CBX"));
    EXPECT_EQ(itemTexts(films), (QStringList {QStringLiteral("Custom"), QStringLiteral("13x18 cm"),
                                    QStringLiteral("2x3 cm"), QStringLiteral("3x4 cm"), QStringLiteral("4x5 cm"),
                                    QStringLiteral("6x8 cm"), QStringLiteral("2,5x5 cm")}));

    struct Case
    {
        double width, height;
        int row;
        const char* customText;
    };
    // Selecting a film needs a nearly exact size, while the text rounds to two decimals. 5.118 x
    // 7.087 inches is off by 0.0001 and 0.0004 inch, so it prints as 13.00x18.00 cm and still
    // counts as custom. The row 0 text is written even when a film matches, as in the first case.
    const Case cases[] = {{13 / 2.54, 18 / 2.54, 1, "13.00x18.00 cm"}, {13 / 2.54 + 0.001, 18 / 2.54, 0, nullptr},
        {5.118, 7.087, 0, "13.00x18.00 cm"}};
    for (const Case& c : cases) {
        ui.printOstrelInputSize(c.width, c.height, 300);
        EXPECT_EQ(films->currentIndex(), c.row) << c.width;
        if (c.customText) EXPECT_EQ(films->itemText(0), QLatin1String(c.customText)) << c.width;
    }
    QSignalSpy scale(&ui, &CqvFrameEditorUI::signalScaleXEdited);
    auto* zoom = widget->findChild<QSlider*>(QStringLiteral("frame_edit_Ostrel_zoom_SLD"));
    // The slider's step 1 stands for a scale of 2, shown as 200%, and must be sent once.
    zoom->setValue(1);
    ASSERT_EQ(scale.count(), 1);
    EXPECT_EQ(scale.at(0).at(0).toDouble(), 2.0);
    EXPECT_EQ(widget->findChild<QLabel*>(QStringLiteral("frame_edit_Ostrel_zoompercent_LBL"))->text(),
        QStringLiteral("200%"));
    QSignalSpy area(&ui, &CqvFrameEditorUI::signalOstrelInputFormatChanged);
    films->setCurrentIndex(1);
    emit films->activated(1);
    ASSERT_EQ(area.count(), 1);
    const CqvRotatedRectD chosen = area.at(0).at(0).value<CqvRotatedRectD>();
    EXPECT_NEAR(chosen.rect().width(), 13 / 2.54, 1e-9);
    EXPECT_NEAR(chosen.rect().height(), 18 / 2.54, 1e-9);
}

TEST(FrameEditorUI, SizeWarningsInTableOrder)
{
    struct Case
    {
        CFH_FileTypes format;
        int bits;
        int widthPixels;
        double fileBytes;
        int scanner;
        double fullBytes;
        const char* firstLine; // empty: no warning
    };
    const double mib = 1048576.0;
    // The limits are inclusive: 65535 pixels pass for JPEG, 30000 for PSD and exactly 4096 MiB for
    // TIFF, where one byte more warns. In the last two rows the picture is too wide for JPEG as
    // well. The scanner's 2 GiB limit is tested first, so 2049 MiB shows the scanner's warning and
    // 2048 MiB lets the JPEG one through.
    const Case cases[] = {{CFH_JPEG, 8, 70000, 0, 0, 0, "JPEG supports areas up"}, {CFH_JPEG, 8, 65535, 0, 0, 0, ""},
        {CFH_TIFF, 16, 100, 4096 * mib, 0, 0, ""}, {CFH_TIFF, 16, 100, 4096 * mib + 1, 0, 0, "TIFF 6.0 supports only"},
        {CFH_DNG, 16, 100, 4096 * mib + 1, 0, 0, "TIFF 6.0 supports only"},
        {CFH_JPEG2000, 16, 65536, 0, 0, 0, "JPEG2000 supports up"},
        {CFH_PSD, 16, 30001, 0, 0, 0, "PSD supports areas up"},
        {CFH_PSD, 16, 30000, 0, 0, 0, ""},
        {CFH_JPEG, 8, 70000, 0, 0x80064, 2049 * mib, "The maximum image size"},
        {CFH_JPEG, 8, 70000, 0, 0x80064, 2048 * mib, "JPEG supports areas up"}};
    Panel p(0);
    auto* first = p.find<QLabel>("sizeWarning_LBL_1");
    auto* second = p.find<QLabel>("sizeWarning_LBL_2");
    for (const Case& c : cases) {
        // All the inputs are set for each case because the panel is reused, and a size left over
        // from the row before could raise a warning of its own.
        options().setVendorAndScannerID(c.scanner);
        p.ui.setOutputPixelSize(c.widthPixels, 10);
        p.ui.setOutputFileSize(c.fileBytes);
        p.ui.setFullImageSize(c.fullBytes);
        // The RIR flag goes with DNG, the format such scans fall back to.
        p.ui.slotImageFormat(c.format, EqvColorMode(0), c.bits, c.format == CFH_DNG, false);
        const QString expected = QLatin1String(c.firstLine);
        EXPECT_EQ(first->text(), expected.isEmpty() ? QString() : QStringLiteral("<font color='Red'>") + expected +
                QStringLiteral("</font>"))
            << c.format << " " << c.widthPixels;
        // The second line is never alone: both labels are filled for a warning and both are empty
        // without one.
        EXPECT_EQ(second->text().isEmpty(), expected.isEmpty()) << c.format;
    }
    options().setVendorAndScannerID(0);
}

TEST(FrameEditorUI, WebExampleIsWrittenEscapedToTheUsersTemporaryFolder)
{
    // A text browser stands in for the user's browser: its setSource slot takes the page.
    QTextBrowser browser;
    QList<QUrl> opened;
    QObject::connect(&browser, &QTextBrowser::sourceChanged, [&opened](const QUrl& url) { opened.append(url); });
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "setSource");
    const QString examples = stripFilePrefix(NqvSystem::getExamplesFolder());
    QDir().mkpath(examples);
    const QString image = examples + QStringLiteral("/Example_Very small.jpg");
    // An image left by an earlier run would skip the message this part is about.
    QFile::remove(image);

    Panel p(5);
    EXPECT_EQ(p.box("outformats_web_CBB")->itemText(0), QStringLiteral("Very small"));
    // Without the image only a message is shown; no page is opened.
    QString message;
    // The message box is modal and blocks inside the emitted click until it is closed. The timer
    // keeps firing in the box's own event loop, notes the text and accepts it; without it the test
    // would hang.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
    closer.start(10);
    emit p.find<QPushButton>("showinwebbrowser_PBN")->clicked();
    closer.stop();
    EXPECT_EQ(message, QStringLiteral("Cannot find example file ") + image + QLatin1Char('.'));
    EXPECT_TRUE(opened.isEmpty());

    // A tiny picture is enough, as the page refers to the file and the test does not look at its
    // pixels.
    QImage(8, 8, QImage::Format_RGB32).save(image, "JPG");
    emit p.find<QPushButton>("showinwebbrowser_PBN")->clicked();
    ASSERT_EQ(opened.size(), 1);
    const QString page = opened.at(0).toLocalFile();
    EXPECT_EQ(page, stripFilePrefix(NqvSystem::getTempFolder()) + QStringLiteral("/WebPreview_Very small.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html>\n    <head>\n        <title>Example_Very small.jpg</title>")));
    // The title shows the file name as it is, while the image address must be encoded: the blank
    // in "Very small" becomes %20 there.
    EXPECT_TRUE(html.contains(QStringLiteral("<img src=\"") + QUrl::fromLocalFile(image).toString(QUrl::FullyEncoded) +
        QStringLiteral("\">")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</html>")));
    // Closed before the page is removed, since Windows refuses to delete a file that is open.
    file.close();

    // A page that cannot be written is reported and not opened.
    QFile::remove(page);
    // A folder with the page's own name makes opening it for writing fail on any platform, without
    // touching permissions.
    ASSERT_TRUE(QDir().mkpath(page));
    // Emptied so that the text of the first message cannot be taken for the second.
    message.clear();
    closer.start(10);
    emit p.find<QPushButton>("showinwebbrowser_PBN")->clicked();
    closer.stop();
    EXPECT_EQ(message, QStringLiteral("Cannot generate preview html file ") + page + QLatin1Char('.'));
    EXPECT_EQ(opened.size(), 1);
    // The folder and image would disturb a later run, and the handler has to go because the
    // browser it points to ends with this test.
    QDir().rmdir(page);
    QFile::remove(image);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
}

namespace {
// Answers nothing and notes every text asked of it, with its context and comment.
class CqvRecordingTranslator : public QTranslator
{
public:
    using Text = std::tuple<QString, QString, QString>;
    // A null string tells Qt that this translator has no answer, so the panel goes on showing its
    // source texts. The method is const, which is why the set it fills is mutable. A missing
    // comment is stored as an empty one, to equal what the file reader stores.
    QString translate(const char* context, const char* source, const char* comment, int) const override
    {
        if (context && source)
            mAsked.insert({QString::fromUtf8(context), QString::fromUtf8(source), QString::fromUtf8(comment ? comment : "")});
        return QString();
    }
    // A translator with nothing loaded counts as empty, and installTranslator returns false for an
    // empty one, which would stop the test below at its first check.
    bool isEmpty() const override { return false; }
    mutable std::set<Text> mAsked;
};

// The texts of a translation file: context, source and comment of each message.
std::set<CqvRecordingTranslator::Text> translationFileTexts(const QString& path)
{
    std::set<CqvRecordingTranslator::Text> texts;
    QFile file(path);
    // An unreadable file gives an empty set, which the caller must reject; otherwise each text
    // would be reported as missing.
    if (!file.open(QIODevice::ReadOnly)) return texts;
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            // The context name stands once ahead of its messages and holds for all of them. Source
            // and comment are cleared at each new message, so a message without a comment does not
            // inherit the one before.
            if (name == QLatin1String("name")) context = xml.readElementText();
            else if (name == QLatin1String("message")) source.clear(), comment.clear();
            else if (name == QLatin1String("source")) source = xml.readElementText();
            else if (name == QLatin1String("comment")) comment = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored at the message's end, when both its source and its comment have been read.
            texts.insert({context, source, comment});
        }
    }
    return texts;
}
} // namespace

TEST(FrameEditorUI, EveryTextThePanelTranslatesIsInTheTranslationFiles)
{
    // A text lupdate does not see (one handed to a helper unmarked, or marked in another context
    // than the one it is translated in) is never translated. The panel is built, shown in every
    // mode with its tables filled and its warnings raised, and what it asked the translator for
    // must stand in the translation files as it was asked.
    CqvRecordingTranslator recorder;
    ASSERT_TRUE(QCoreApplication::installTranslator(&recorder));
    {
        CqvFrameEditorUI ui;
        ui.setOstrelScanArea(CqvRectD(0, 0, 45 / 2.54, 45 / 2.54));
        std::unique_ptr<QWidget> widget(ui.createWidget());
        ui.setResolutions({100, 300, 600, 1200, 2400, 4800});
        for (int mode = 0; mode <= 9; ++mode) {
            ui.setMode(mode, true);
            // Six units are tried and the box is asked for its length, so a shorter list is simply
            // used up. Printing a size after each change makes the panel ask for the texts that go
            // with that unit.
            for (int unit = 0; unit <= 5; ++unit) {
                auto* units = widget->findChild<QComboBox*>(QStringLiteral("frame_edit_Ostrel_zoom_CBB"));
                if (units && unit < units->count()) units->setCurrentIndex(unit);
                ui.printOstrelInputSize(3, 4, 300);
            }
        }
        const double mib = 1048576.0;
        for (const CFH_FileTypes format : {CFH_JPEG, CFH_JPEG2000, CFH_PSD, CFH_TIFF}) {
            // 70000 pixels and 5000 MiB exceed the limit of each of the four formats, so each one
            // raises its own warning.
            ui.setOutputPixelSize(70000, 10);
            ui.setOutputFileSize(5000 * mib);
            ui.slotImageFormat(format, EqvColorMode(0), 8, false, false);
        }
        // The scanner comes after the formats because its warning goes first and would hide
        // theirs. 4096 MiB is over its 2 GiB.
        options().setVendorAndScannerID(0x80064);
        ui.setFullImageSize(4096 * mib);
        ui.slotImageFormat(CFH_TIFF, EqvColorMode(0), 16, false, false);
        options().setVendorAndScannerID(0);
        // Called for the texts it asks of the translator; the returned names are not needed.
        for (const unsigned automatics : {1u, 2u, 5u, 6u, 18u}) CqvFilterInterfaceOptions::imageAutomaticsName(automatics);
    }
    QCoreApplication::removeTranslator(&recorder);

    const QStringList panelContexts = {QStringLiteral("FrameEditWidget"), QStringLiteral("CqvFrameEditorUI"),
        QStringLiteral("CqvFilterInterfaceOptions"), QStringLiteral("CqvLockEdit")};
    int asked = 0;
    for (const char* language : {"DE", "EN"}) {
        const std::set<CqvRecordingTranslator::Text> known = translationFileTexts(
            QStringLiteral(QV_TEST_DATA_DIR "/../../translations/Language_%1.ts").arg(QLatin1String(language)));
        ASSERT_FALSE(known.empty()) << language;
        for (const CqvRecordingTranslator::Text& text : recorder.mAsked) {
            // Qt's own controls ask for texts too, in contexts these translation files need not
            // cover.
            if (!panelContexts.contains(std::get<0>(text))) continue;
            ++asked;
            // Context, source and comment must agree together, so a text that stands in the file
            // under another context still fails.
            EXPECT_TRUE(known.count(text)) << language << ": " << std::get<0>(text).toStdString() << " \""
                                           << std::get<1>(text).toStdString() << "\" (" << std::get<2>(text).toStdString() << ")";
        }
    }
    // The form's labels and tips, the tables and the warnings.
    EXPECT_GT(asked, 2 * 100);
}
