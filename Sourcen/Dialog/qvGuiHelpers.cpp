/*
 * Builds the program's message boxes and holds small helpers for translations, menus, colours and
 * image orientation. The show functions create a box on the stack, block in exec and then compare
 * the clicked button with the pointers they kept; openMessageBox creates its box on the heap and
 * returns at once. The register functions hand callbacks to the log, the save code and the filter
 * panels, which can then raise boxes without calling this layer directly. The display decision and
 * the two translators are function statics, shared by later calls for the rest of the run.
 */
#include "Dialog/qvGuiHelpers.h"

#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"
#include "Control/qvPanelHelpers.h"

#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace {
const QString kQuestionIcon = QString::fromLatin1(kQuestionIconPath);
const QString kWarningIcon = QString::fromLatin1(kWarningIconPath);

// The two-argument arg fills both places in one pass, so a "%1" inside the application name or the
// title stays plain text.
QString boxTitle(const QString& title)
{
    return QStringLiteral("%1 - %2").arg(QCoreApplication::applicationName(), title);
}

// What every box of the program shares: title, texts, icon, placement and cursor.
void prepareBox(QMessageBox& box, const QString& title, const QString& text, const QString& informativeText,
    const QString& iconPath)
{
    box.setWindowTitle(boxTitle(title));
    box.setText(text);
    if (!informativeText.isEmpty()) box.setInformativeText(informativeText);
    if (!iconPath.isEmpty()) box.setIconPixmap(QIcon(iconPath).pixmap(80, 80));
    // Comes after the texts and the icon because the placement measures the box. A box without a
    // parent is left to Qt's own placement.
    if (box.parentWidget()) placeMessageBoxOverWidget(box.parentWidget(), &box);
    box.setCursor(getCursor(1, 5));
}

// Boxes that offer choices lose the maximise and help buttons; showing and hiding once lets
// them take their final size before they run.
void stripWindowFlags(QMessageBox& box)
{
    // Changing the flags makes Qt hide the window, so this has to be done before the box runs.
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    box.show();
    box.hide();
}

// The box owns the button. Callers keep the pointer to compare it with clickedButton after exec,
// while the box still exists.
QPushButton* addTextButton(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role)
{
    QPushButton* button = box.addButton(text, role);
    setMinimumSizeFromHint(button);
    return button;
}

// A tick in the button row that does not close the box when clicked.
QCheckBox* addCheckBox(QMessageBox& box, const QString& text)
{
    auto* check = new QCheckBox(text, &box);
    box.addButton(check, QMessageBox::ActionRole);
    // The box closes on the clicked signal of a button in its row; blocking the signals keeps that
    // from happening. The tick itself still changes, so callers read isChecked after exec, but a
    // slot connected to this check box would not be called.
    check->blockSignals(true);
    return check;
}

// The result can still be null when no document preview is found; the box then has no parent.
QWidget* parentOrPreview(QWidget* parent)
{
    return parent ? parent : findDocumentPreviewWidget();
}
} // namespace

void showMessageBox(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& iconPath, bool richText, bool force)
{
    // An auto-scan run has nobody at the screen to close the box.
    if (!force && CqvSingleton<CqvFilterOptions>::instance().isAutoScanLaunch()) return;
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, informativeText, iconPath);
    // With AutoText Qt decides from the text itself whether it is rich, so text that looks like
    // markup can be rendered as such even with `richText` false.
    box.setTextFormat(richText ? Qt::RichText : Qt::AutoText);
    box.setStyleSheet(compactButtonStyleSheet());
    box.exec();
}

QMessageBox* openMessageBox(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& iconPath, bool modal)
{
    if (CqvSingleton<CqvFilterOptions>::instance().isAutoScanLaunch()) return nullptr;
    auto* box = new QMessageBox(parentOrPreview(parent));
    // The box deletes itself when it is closed, so the caller must not delete it, nor use the
    // returned pointer after that.
    box->setAttribute(Qt::WA_DeleteOnClose);
    prepareBox(*box, title, text, informativeText, iconPath);
    box->setStyleSheet(compactButtonStyleSheet());
    if (modal) {
        // open returns at once and makes the box modal to its parent window; the other branch
        // leaves all windows usable.
        box->open();
    } else {
        box->setWindowModality(Qt::NonModal);
        box->show();
    }
    return box;
}

// With two buttons, Esc counts as the second one, because it is the single button with the reject
// role. A third button also has that role; Qt then finds no escape button, and the box waits for a
// click.
bool showQuestionBox(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& firstButton, const QString& secondButton,
    const QString& thirdButton, bool* thirdChosen)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, informativeText, kQuestionIcon);
    QPushButton* first = addTextButton(box, firstButton, QMessageBox::AcceptRole);
    QPushButton* second = addTextButton(box, secondButton, QMessageBox::RejectRole);
    // Cleared before the box runs, so the flag is defined whichever button is clicked.
    if (thirdChosen) {
        *thirdChosen = false;
        addTextButton(box, thirdButton, QMessageBox::RejectRole);
    }
    box.setDefaultButton(first);
    stripWindowFlags(box);
    box.exec();
    if (box.clickedButton() == first) return true;
    if (thirdChosen && box.clickedButton() != second) *thirdChosen = true;
    return false;
}

// Does not go through prepareBox: the parent is used as given, without falling back to the
// preview, and the icon is Qt's standard warning. Esc counts as the second button and gives false.
bool showWarningChoice(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& firstButton, const QString& secondButton)
{
    QMessageBox box(parent);
    box.setWindowTitle(boxTitle(title));
    box.setText(text);
    if (!informativeText.isEmpty()) box.setInformativeText(informativeText);
    box.setIcon(QMessageBox::Warning);
    QPushButton* first = addTextButton(box, firstButton, QMessageBox::AcceptRole);
    addTextButton(box, secondButton, QMessageBox::RejectRole);
    box.setDefaultButton(first);
    stripWindowFlags(box);
    box.exec();
    return box.clickedButton() == first;
}

bool showWarningWithDontWarnAgain(
    QWidget* parent, const QString& title, const QString& text, const QString& informativeText)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, informativeText, kWarningIcon);
    // All of the main text is read as markup, so a literal "<" or "&" has to be escaped by the
    // caller.
    box.setTextFormat(Qt::RichText);
    box.addButton(QMessageBox::Ok);
    QPushButton* dontWarn = addTextButton(
        box, QCoreApplication::translate("QObject", "OK (don't warn again)"), QMessageBox::AcceptRole);
    box.exec();
    return box.clickedButton() == dontWarn;
}

bool showDetailedWarning(
    QWidget* parent, const QString& title, const QString& text, const QString& detailedText)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, QString(), kWarningIcon);
    box.setDetailedText(detailedText);
    QPushButton* ok
        = addTextButton(box, QCoreApplication::translate("QObject", "Ok"), QMessageBox::AcceptRole);
    QCheckBox* check
        = addCheckBox(box, QCoreApplication::translate("QObject", "Do not show warnings again."));
    box.setDefaultButton(ok);
    box.exec();
    // Inverted on purpose of the result: it means "keep warning", so a ticked box gives false.
    return !check->isChecked();
}

bool showQuestionWithDontShowAgain(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, bool* dontShowAgain)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, informativeText, kQuestionIcon);
    addTextButton(box, QCoreApplication::translate("QObject", "No"), QMessageBox::RejectRole);
    QPushButton* ok
        = addTextButton(box, QCoreApplication::translate("QObject", "Ok"), QMessageBox::AcceptRole);
    QCheckBox* check
        = addCheckBox(box, QCoreApplication::translate("QObject", "Do not show this message again."));
    box.setDefaultButton(ok);
    box.exec();
    // The tick is reported whichever button closed the box, so "No" with the tick set gives a
    // false result and a true flag.
    if (dontShowAgain) *dontShowAgain = check->isChecked();
    return box.clickedButton() == ok;
}

// Accepts any QObject; one that is not a widget, or a null on either side, leaves the box
// untouched.
void placeMessageBoxOverWidget(QObject* widget, QMessageBox* box)
{
    auto* w = qobject_cast<QWidget*>(widget);
    if (!w || !box) return;
    // Boxes run with exec or open still become modal, since both calls set the modality
    // themselves.
    box->setWindowModality(Qt::NonModal);
    // Before it is shown the box has no settled size, and the position below is computed from that
    // size.
    box->adjustSize();
    box->move(popupPositionOverWidget(w, box->size()));
}

// Centres the popup horizontally and puts three quarters of its height above the widget's middle.
// For a widget of 800 x 600 and a popup of 400 x 200 the local point is 400 - 200 = 200 and 300 -
// 150 = 150, which is then mapped to the screen.
QPoint popupPositionOverWidget(QWidget* widget, const QSize& popupSize)
{
    if (!widget) return QPoint(0, 0);
    const int halfWidth = qRound(widget->width() / 2.0);
    const int halfHeight = qRound(widget->height() / 2.0);
    return widget->mapToGlobal(
        QPoint(halfWidth - int(popupSize.width() * 0.5), halfHeight - int(popupSize.height() * 3 * 0.25)));
}

QPoint rightAlignedPopupPosition(QWidget* widget, const QSize& popupSize)
{
    if (!widget) return QPoint(0, 0);
    // mapFromParent turns the top right corner into the widget's own coordinates, which
    // mapToGlobal expects. With the widget's left edge at 100, a width of 300 and a popup 120
    // wide, the popup starts at 400 - 120 = 280, so the right edges meet.
    const QPoint corner
        = widget->mapToGlobal(widget->mapFromParent(QPoint(widget->x() + widget->width(), widget->y())));
    return corner - QPoint(popupSize.width(), 0);
}

// Searches by object name on each call, so no stale pointer is kept. Renaming one of the three
// objects breaks the link without an error: the result is null and boxes lose their default
// parent.
QWidget* findDocumentPreviewWidget()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("Velmora8_mainWindow")) continue;
        auto* document = top->findChild<QWidget*>(QStringLiteral("DocumentWindow"));
        return document ? document->findChild<QWidget*>(QStringLiteral("document_preview_WDG")) : nullptr;
    }
    return nullptr;
}

void setMinimumSizeFromHint(QWidget* widget)
{
    if (!widget) return;
    // A hint of 50 x 20 gives 80 x 22; a hint 30 wide gives 60, which is raised to 70.
    QSize size = widget->minimumSizeHint() + QSize(30, 2);
    size.setWidth(qMax(size.width(), 70));
    widget->setMinimumSize(size);
}

// Units step by 1024, and the unit is chosen before rounding: 1048575 bytes are still below 1024
// kB and print as "1024kB". Sizes under half a kilobyte, zero included, show as "1kB"; 1572864
// bytes give "1.5 MB".
QString formatByteSize(double bytes)
{
    const double kiB = bytes / 1024.0;
    if (kiB < 1024.0)
        return QString::number(qMax(1L, std::lround(kiB)))
            + QCoreApplication::translate("CqvFrameEditorUI", "kB");
    const double miB = bytes / 1048576.0;
    if (miB < 1024.0)
        return QString::number(miB, 'f', 1) + QLatin1Char(' ')
            + QCoreApplication::translate("CqvFrameEditorUI", "MB");
    return QString::number(bytes / 1073741824.0, 'f', 2) + QLatin1Char(' ')
        + QCoreApplication::translate("CqvFrameEditorUI", "GB");
}

void registerLogOpenFailureBox()
{
    // The texts are translated when the failure is reported, so they follow the language installed
    // by then. As `force` is false, an auto-scan run shows no box.
    NqvLogHooks::setOpenFailureReporter([](const QString& path) {
        showMessageBox(nullptr, QObject::tr("Warning"),
            QObject::tr("Attention! The logfile could not be opened."),
            QObject::tr("File path is %1. Please check your permissions in that folder. The "
                        "application may not run correctly with such permission problems!")
                .arg(path),
            QString::fromLatin1(kWarningIconPath), false, false);
    });
}

void registerSaveFailureBox(std::function<QWidget*()> parent)
{
    // The callback keeps `parent` and calls it per report, not at registration, so the window may
    // be created or replaced in between. An empty function means no parent.
    NqvSaveFile::setFailureReporter([parent = std::move(parent)](const QList<SqvSaveFailure>& failures) {
        QStringList lines;
        for (const SqvSaveFailure& failure : failures)
            lines << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(failure.path), failure.reason);
        // Not modal and not waited for: the save that failed has already returned, and the
        // program goes on with the settings it holds.
        openMessageBox(parent ? parent() : nullptr, QObject::tr("Warning"),
            QObject::tr("The settings could not be saved."),
            lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n")
                + QObject::tr("The files as they were before are kept."),
            QString::fromLatin1(kWarningIconPath), false);
    });
}

// ---- Start-up display check, translations and small layout helpers ----------------------

#include "Platform/qvPlatformDisplay.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtGui/QScreen>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>

namespace {
// Filled on the first question; the display does not change its answer during a run.
const SqvDisplayDecision& displayDecision()
{
    // Both public functions below read this one result, so it does not matter which of them is
    // called first.
    static const SqvDisplayDecision decision
        = NqvPlatform::decideHighDpiScaling(NqvPlatform::readDisplayFacts());
    return decision;
}

// One row per language: `language` is the search key, `programCode` goes into the name of the
// program's translation resource, `qtFile` names Qt's own file, and `country` completes the
// returned locale.
struct SqvLanguageFiles
{
    int language;
    const char* programCode;
    const char* qtFile;
    QLocale::Country country;
};

// The program's own language numbers: QLocale languages, except 208 for Traditional Chinese.
// The last row serves every number not listed.
const SqvLanguageFiles kLanguageFiles[]
    = {{25, "SC", "qt_zh_CN.qm", QLocale::China}, {37, "FR", "qt_fr.qm", QLocale::France},
        {42, "DE", "qt_de.qm", QLocale::Germany}, {58, "IT", "qt_it.qm", QLocale::Italy},
        {59, "JP", "qt_ja.qm", QLocale::Japan}, {66, "KO", "qt_ko.qm", QLocale::SouthKorea},
        // Qt names its Portuguese file after the country.
        {91, "PT", "qt_pt_PT.qm", QLocale::Portugal}, {96, "RU", "qt_ru.qm", QLocale::RussianFederation},
        {111, "ES", "qt_es.qm", QLocale::Spain}, {208, "TC", "qt_zh_TW.qm", QLocale::Taiwan},
        {-1, "EN", "qt_en.qm", QLocale::UnitedStates}};
// Must stay equal to the number in the "TC" row above, as getLanguageCode tests it separately.
constexpr int kTraditionalChinese = 208;
} // namespace

bool needsHighDpiScalingDisabled()
{
    return displayDecision().disableHighDpiScaling;
}

double getDisplayScaleFactor()
{
    return displayDecision().scaleFactor;
}

QLocale translateQApp(int language)
{
    // Both translators live for the whole run; a new language replaces their contents.
    static QTranslator qtTranslator;
    static QTranslator programTranslator;

    // The row with -1 is what ends the search, so new rows go before it. Number 42 stops at "DE"
    // and loads qt_de.qm and Language_DE.qm; English is not listed and reaches the last row.
    const SqvLanguageFiles* row = std::begin(kLanguageFiles);
    while (row->language != -1 && row->language != language) ++row;
    const QLocale locale(QLocale::Language(language), row->country);

    // Taken out before loading, so that a failed load leaves no translator of the previous
    // language installed; the texts then appear as written in the source.
    QCoreApplication::removeTranslator(&qtTranslator);
    if (qtTranslator.load(
            QString::fromLatin1(row->qtFile), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);
    else if (locale.language() != QLocale::C)
        qvDebug("translateQApp(): Error: Qt language file could not be loaded!");

    // Installed after Qt's translator and therefore searched first: where both files translate the
    // same text, the program's wins.
    QCoreApplication::removeTranslator(&programTranslator);
    if (programTranslator.load(
            QStringLiteral(":/translations/Language_%1.qm").arg(QLatin1String(row->programCode))))
        QCoreApplication::installTranslator(&programTranslator);
    else
        qvDebug("translateQApp(): Error: QV language file could not be loaded!");
    return locale;
}

QString getLanguageCode(const QLocale& locale)
{
    // Compared as int because 208 is the program's own number and not an enumerator used here.
    switch (int(locale.language())) {
    case QLocale::C:
        return QStringLiteral("en");
    case QLocale::Chinese:
        return QStringLiteral("cn");
    case QLocale::Japanese:
        return QStringLiteral("jp");
    case kTraditionalChinese:
        return QStringLiteral("tw");
    default:
        // A name such as "de_DE" gives "de". The C locale is named "C", which is why it has its
        // own case.
        return locale.name().left(2);
    }
}

QString fusionStyleName()
{
    return QStringLiteral("fusion");
}

void resizeSectionsToDefaults(QHeaderView* header, const int* widths, int count)
{
    if (!header) return;
    // Stops at the shorter of the two counts, so a header with fewer columns is fine and surplus
    // columns keep their width.
    for (int column = 0; column < count && column < header->count(); ++column)
        header->resizeSection(column, qMax(widths[column], header->sectionSizeHint(column)));
}

void execMenuInScreen(QWidget* widget, QMenu* menu, const QPoint& point)
{
    if (!widget || !menu) return;
    const QPoint offset
        = widget->layout() ? widget->layout()->geometry().topLeft() - widget->pos() : QPoint();
    QPoint position = widget->mapToGlobal(point + offset);
    const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const int desktopHeight = screen ? screen->virtualGeometry().height() : 0;
    const QSize hint = menu->sizeHint();
    // On a desktop 1080 high, a menu 200 high at y = 1000 would end at 1200, so it moves to 800
    // and ends at the requested point.
    if (position.y() + hint.height() > desktopHeight) position.ry() -= hint.height();
    if (widget->layoutDirection() == Qt::RightToLeft) position.rx() -= hint.width();
    // Blocks until the menu is closed.
    menu->exec(position);
}

QAction* addCheckableAction(QWidget* widget, const QString& text, int data)
{
    if (!widget) return nullptr;
    // The widget is the action's parent and deletes it; addAction merely makes it appear among the
    // widget's actions.
    auto* action = new QAction(text, widget);
    widget->addAction(action);
    action->setData(data);
    action->setCheckable(true);
    return action;
}

// The default repeats one of the later colours: black also stands at index 1, the grey 0xff616161
// at index 3. Thus the list has six entries in both modes, and the other colours keep their index.
std::vector<QRgb> backgroundColorList(bool fullScreen)
{
    // The last entry is the grey of the window, fully transparent.
    return {fullScreen ? 0xff000000u : 0xff616161u, 0xff000000u, 0xff323232u, 0xff616161u, 0xff969696u,
        0x00616161u};
}

bool parseUserBackgroundColor(const QString& text, QRgb& color)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // Empty parts count, so "1,2,3," has four parts and an alpha of 0.
    if (parts.size() != 4) return false;
    // Text that is not a number becomes 0; 300 becomes 44 and -1 becomes 255.
    const auto part = [&](int i) { return parts.at(i).trimmed().toInt() & 0xff; };
    color = qRgba(part(0), part(1), part(2), part(3));
    return true;
}

// Alpha is dropped, so the transparent grey 0x00616161 is painted as opaque rgb(97, 97, 97). The
// name is inserted first and must not contain a marker such as "%2".
QString backgroundStyleSheet(const QString& objectName, QRgb color)
{
    return QStringLiteral("#%1 {background: rgb(%2, %3, %4);}")
        .arg(objectName)
        .arg(qRed(color))
        .arg(qGreen(color))
        .arg(qBlue(color));
}

// With `swapAxes` alone the result is a quarter turn clockwise: for a rectangle from 0,0 to
// 200,100 the top left corner goes to 100,0. Adding `mirrorX` then takes the reflection out of x',
// which leaves a plain exchange of x and y.
QTransform orientationTransform(
    bool swapAxes, bool mirrorX, bool mirrorY, double left, double right, double top, double bottom)
{
    // Mirroring computes w - x. With left 10 and right 110, w is 120, so 10 and 110 change places
    // and the rectangle stays where it was.
    const double w = left + right;
    const double h = top + bottom;
    // QTransform maps x' = m11 x + m21 y + dx and y' = m12 x + m22 y + dy.
    if (!swapAxes) {
        return QTransform(
            mirrorX ? -1.0 : 1.0, 0.0, 0.0, mirrorY ? -1.0 : 1.0, mirrorX ? w : 0.0, mirrorY ? h : 0.0);
    }
    // x' = y or H - y, y' = x or W - x.
    return QTransform(
        0.0, mirrorY ? -1.0 : 1.0, mirrorX ? 1.0 : -1.0, 0.0, mirrorX ? 0.0 : h, mirrorY ? w : 0.0);
}

// ---- filter panels ----

void registerPanelMessageBoxes()
{
    NqvPanelBoxes::setQuestionBox([](QWidget* parent, const QString& title, const QString& text,
                                      const QString& informativeText, const QString& firstButton,
                                      const QString& secondButton) {
        // Without a `thirdChosen` pointer no third button is added, so the empty text is not
        // shown.
        return showQuestionBox(parent, title, text, informativeText, firstButton, secondButton, QString());
    });
    NqvPanelBoxes::setMessageBox(
        [](QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
            const QString& iconPath) { showMessageBox(parent, title, text, informativeText, iconPath); });
}
