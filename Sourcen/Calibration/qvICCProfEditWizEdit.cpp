/*
 * Takes in the field numbers the user reads off the printed chart and offers the prints, saving
 * and page changes around them. Typing in one of the nine fields raises textChanged, whose slot
 * calls applyFieldText(); that limits the number, stores it in the wizard and rewrites the field
 * from there, so the wizard holds the values and the page keeps no copy. setWizard() has to come
 * first for this to have an effect, and updateFieldEdits() then brings the stored numbers into
 * view. The test image has a dialog of its own, built on request and deleted when it finishes.
 */
#include "Calibration/qvICCProfEditWizEdit.h"

#include "Calibration/qvICCProfEditWizPageTemplate.h"
#include "Calibration/qvICCProfileEditorWizard.h"
#include "Dialog/qvGuiHelpers.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QIntValidator>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
QFont lucidaGrande(int points)
{
    QFont font(QStringLiteral("Lucida Grande"));
    font.setPointSize(points);
    return font;
}
} // namespace

struct CqvICCProfEditWizEdit::SqvPrivate
{
    // Indexed by range * 3 + channel: 0 to 2 are the shadows' red, green and blue, and the
    // highlights' green, range 2 and channel 1, is 7.
    QLineEdit* fieldEdit[9] = {};
    QWidget* content = nullptr;
    QWidget* footer = nullptr;
    QPushButton* saveProfilePBN = nullptr;
    QPushButton* testChartPrintPBN = nullptr;
    QPushButton* testprintPBN = nullptr;
    QPushButton* backPBN = nullptr;
    QPushButton* finishedPBN = nullptr;
    // the widgets of the test-image dialog opened last; QPointer, so nothing reaches the
    // widgets of a dialog that was closed and deleted
    QPointer<QDialog> testPrintDialog;
    QPointer<QLineEdit> selectedPathLBL;
    QPointer<QPushButton> printPBN;
    CqvICCProfileEditorWizard* wizard = nullptr;
};

// Builds content and footer, sets them into the page frame and connects the signals last, so the
// "0" texts given while building do not reach a slot.
CqvICCProfEditWizEdit::CqvICCProfEditWizEdit(QWidget* parent) : QWidget(parent), d(new SqvPrivate)
{
    // lupdate sees no call of these helpers: every literal handed to them is marked under its context.
    auto content = [](const char* text) { return QCoreApplication::translate("iccProfEditWizEditContent", text); };
    auto footer = [](const char* text) { return QCoreApplication::translate("iccProfEditWizEditFooter", text); };

    d->content = new QWidget();
    d->content->setObjectName(QStringLiteral("iccProfEditWizEditContent"));
    auto* contentLayout = new QHBoxLayout(d->content);
    contentLayout->setSpacing(30);
    auto* illustration = new QLabel(d->content);
    illustration->setObjectName(QStringLiteral("illustrationLBL"));
    illustration->setPixmap(
        QPixmap(QStringLiteral(":/PrinterCalibration/QV8_items/PrinterCalibration/ZentralfeldNonNeutral.svg")));
    contentLayout->addWidget(illustration, 1);
    auto* right = new QVBoxLayout();
    auto* instruction
        = new QLabel(content(QT_TRANSLATE_NOOP("iccProfEditWizEditContent",
                         "Find the field with the most neutral grey on each of your targets. Enter "
                         "the number of the field in the matrix below.")),
            d->content);
    instruction->setObjectName(QStringLiteral("instructionTextLBL"));
    instruction->setWordWrap(true);
    instruction->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    right->addWidget(instruction);

    auto* grid = new QGridLayout();
    grid->setSpacing(10);
    grid->setColumnStretch(0, 1);
    // Ties a screen row to its range number: the rows run from highlights down to shadows, while
    // the ranges count up from the shadows, so row 0 is range 2.
    struct SqvRow
    {
        const char* name;
        const char* text;
        int range;
    };
    const SqvRow rows[3]
        = {{"highlightsLBL", QT_TRANSLATE_NOOP("iccProfEditWizEditContent", "Highlights:"), 2},
            {"midtonesLBL", QT_TRANSLATE_NOOP("iccProfEditWizEditContent", "Midtones:"), 1},
            {"shadowsLBL", QT_TRANSLATE_NOOP("iccProfEditWizEditContent", "Shadows:"), 0}};
    for (int row = 0; row < 3; ++row) {
        auto* label = new QLabel(content(rows[row].text), d->content);
        label->setObjectName(QString::fromLatin1(rows[row].name));
        label->setFont(lucidaGrande(13));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        for (int channel = 0; channel < 3; ++channel) {
            auto* edit = new QLineEdit(QStringLiteral("0"), d->content);
            // Range, then channel: the highlights' red field is input20LED.
            edit->setObjectName(QStringLiteral("input%1%2LED").arg(rows[row].range).arg(channel));
            edit->setAlignment(Qt::AlignCenter);
            edit->setMaximumWidth(40);
            // Fields take the odd columns 1, 3 and 5, the dashes columns 2 and 4 between them.
            grid->addWidget(edit, row, 1 + 2 * channel);
            // Stored by range, not by screen row, as fieldEdit() and the slots count that way: row
            // 0, channel 0 lands at index 6.
            d->fieldEdit[rows[row].range * 3 + channel] = edit;
            if (channel < 2) {
                auto* dash = new QLabel(QStringLiteral("-"), d->content);
                grid->addWidget(dash, row, 2 + 2 * channel);
            }
        }
    }
    d->saveProfilePBN = new QPushButton(
        content(QT_TRANSLATE_NOOP("iccProfEditWizEditContent", "Save profile")), d->content);
    d->saveProfilePBN->setObjectName(QStringLiteral("saveProfilePBN"));
    d->saveProfilePBN->setStyleSheet(QString::fromLatin1(kICCProfEditWizActionStyle));
    grid->addWidget(d->saveProfilePBN, 3, 1, 1, 5);
    right->addLayout(grid);
    right->addStretch(1);
    contentLayout->addLayout(right, 2);

    d->footer = new QWidget();
    d->footer->setObjectName(QStringLiteral("iccProfEditWizEditFooter"));
    auto* footerLayout = new QVBoxLayout(d->footer);
    auto* explanation = new QLabel(
        footer(QT_TRANSLATE_NOOP("iccProfEditWizEditFooter",
            "<html><head/><body><p>Disable color management in the printer driver!</p></body></html>")),
        d->footer);
    explanation->setObjectName(QStringLiteral("explanationLBL"));
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    explanation->setMargin(0);
    footerLayout->addWidget(explanation);
    auto* buttons = new QHBoxLayout();
    // Appends a footer button, so the order of the calls, with the spacer between them, is the
    // order on screen. Both texts are looked up in the footer context and must be marked for it.
    auto makeButton = [&](const char* name, const char* text, const char* tip) {
        auto* b = new QPushButton(footer(text), d->footer);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(footer(tip));
        b->setStyleSheet(flatButtonStyleSheet());
        buttons->addWidget(b);
        return b;
    };
    d->testChartPrintPBN
        = makeButton("testChartPrintPBN", QT_TRANSLATE_NOOP("iccProfEditWizEditFooter", "Print test charts"),
            QT_TRANSLATE_NOOP("iccProfEditWizEditFooter",
                "Printing the test charts will save and set the current state based on the edited matrix."));
    d->testprintPBN
        = makeButton("testprintPBN", QT_TRANSLATE_NOOP("iccProfEditWizEditFooter", "Print test image"),
            QT_TRANSLATE_NOOP("iccProfEditWizEditFooter",
                "Printing the test image will use the current settings from the matrix but not save it. "
                "Please do this "
                "manually."));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->backPBN = makeButton("backPBN", QT_TRANSLATE_NOOP("iccProfEditWizEditFooter", "Back"),
        QT_TRANSLATE_NOOP("iccProfEditWizEditFooter", "Go one step back."));
    d->finishedPBN = makeButton("finishedPBN", QT_TRANSLATE_NOOP("iccProfEditWizEditFooter", "Finish"),
        QT_TRANSLATE_NOOP("iccProfEditWizEditFooter", "Finish the editing process."));
    footerLayout->addLayout(buttons);

    CqvICCProfEditWizPageTemplate frame;
    frame.setupUi(this);
    frame.titleLBL->setStyleSheet(QString::fromLatin1(kICCProfEditWizTitleStyle));
    frame.titleLBL->setText(QStringLiteral("<b>%1</b> - %2 - %3</span></p></body></html>")
                                .arg(tr("Profile editor"), tr("Step 2 of 2"), tr("Adjust profile")));
    frame.contentsLayout->addWidget(d->content);
    frame.footerLayout->addWidget(d->footer);

    using Slot = void (CqvICCProfEditWizEdit::*)(const QString&);
    // Must keep the order of fieldEdit, range by range and red, green, blue within each; a swapped
    // entry would store one field's number in another's place. Entry 5, for example, is range 1,
    // channel 2.
    const Slot handlers[9] = {&CqvICCProfEditWizEdit::onRed0IndexETChanged, &CqvICCProfEditWizEdit::onGreen0IndexETChanged,
        &CqvICCProfEditWizEdit::onBlue0IndexETChanged, &CqvICCProfEditWizEdit::onRed1IndexETChanged,
        &CqvICCProfEditWizEdit::onGreen1IndexETChanged, &CqvICCProfEditWizEdit::onBlue1IndexETChanged,
        &CqvICCProfEditWizEdit::onRed2IndexETChanged, &CqvICCProfEditWizEdit::onGreen2IndexETChanged,
        &CqvICCProfEditWizEdit::onBlue2IndexETChanged};
    // textChanged also fires on setText(), which is why updateFieldEdit() blocks the field's
    // signals.
    for (int i = 0; i < 9; ++i) connect(d->fieldEdit[i], &QLineEdit::textChanged, this, handlers[i]);
    connect(d->saveProfilePBN, &QPushButton::clicked, this, &CqvICCProfEditWizEdit::slotSaveButtonClicked);
    connect(d->testChartPrintPBN, &QPushButton::clicked, this, &CqvICCProfEditWizEdit::slotTestChartPrintRequested);
    connect(d->testprintPBN, &QPushButton::clicked, this, &CqvICCProfEditWizEdit::slotTestPrintRequested);
    connect(d->backPBN, &QPushButton::clicked, this, &CqvICCProfEditWizEdit::slotPrevButtonClicked);
    connect(d->finishedPBN, &QPushButton::clicked, this, &CqvICCProfEditWizEdit::slotFinishedButtonClicked);
}

CqvICCProfEditWizEdit::~CqvICCProfEditWizEdit() = default;

// Stores the wizard without owning it and limits the fields to its numbers. The maximum is read
// once, so it must already be right at this call; the fields' texts stay as they are until
// updateFieldEdits(). A null wizard ends the storing of values and leaves the validators in place.
void CqvICCProfEditWizEdit::setWizard(CqvICCProfileEditorWizard* wizard)
{
    d->wizard = wizard;
    if (!wizard)
        return;
    for (QLineEdit* edit : d->fieldEdit) edit->setValidator(new QIntValidator(0, wizard->maxFieldIndex(), edit));
}

// Returns null for a range or channel outside 0 to 2, which updateFieldEdit() relies on.
// fieldEdit(1, 2) gives index 5, the midtones' blue.
QLineEdit* CqvICCProfEditWizEdit::fieldEdit(int range, int channel) const
{
    if (range < 0 || range > 2 || channel < 0 || channel > 2)
        return nullptr;
    return d->fieldEdit[range * 3 + channel];
}

// Searches the open test-image dialog first, then the whole page; null when neither has a button
// of that name.
QPushButton* CqvICCProfEditWizEdit::button(const QString& objectName) const
{
    if (d->testPrintDialog)
        if (auto* b = d->testPrintDialog->findChild<QPushButton*>(objectName))
            return b;
    return findChild<QPushButton*>(objectName);
}

QDialog* CqvICCProfEditWizEdit::testPrintDialog() const
{
    return d->testPrintDialog;
}

// Turns typed text into a stored number. Empty text counts as 0, text that is no whole decimal
// number is ignored and leaves the stored value, and the rest is limited to 0 to maxFieldIndex():
// with a maximum of 48, "60" is passed on as 48.
void CqvICCProfEditWizEdit::applyFieldText(int range, int channel, const QString& text)
{
    int value = 0;
    if (!text.isEmpty()) {
        bool ok = false;
        value = text.toInt(&ok, 10);
        if (!ok)
            return;
    }
    if (!d->wizard)
        return;
    value = std::max(0, std::min(value, d->wizard->maxFieldIndex()));
    // The field is rewritten from the wizard, so the store must come first. This turns "07" into
    // "7" and an emptied field into "0".
    d->wizard->setFieldIndex(range, channel, value);
    updateFieldEdit(range, channel);
}

void CqvICCProfEditWizEdit::updateFieldEdit(int range, int channel)
{
    QLineEdit* edit = fieldEdit(range, channel);
    if (!d->wizard || !edit)
        return;
    // Without the blocker a changed text would come back through textChanged and be applied a
    // second time.
    const QSignalBlocker blocker(edit);
    edit->setText(QString::number(d->wizard->fieldIndex(range, channel)));
}

// For numbers that changed other than by typing; the values go one way here, from the wizard to
// the fields.
void CqvICCProfEditWizEdit::updateFieldEdits()
{
    for (int range = 0; range < 3; ++range)
        for (int channel = 0; channel < 3; ++channel) updateFieldEdit(range, channel);
}

// In this slot and the eight after it the digit in the name is the range and the colour is the
// channel, which together fix the arguments. Range 0 is the shadows.
void CqvICCProfEditWizEdit::onRed0IndexETChanged(const QString& text)
{
    applyFieldText(0, 0, text);
}

void CqvICCProfEditWizEdit::onGreen0IndexETChanged(const QString& text)
{
    applyFieldText(0, 1, text);
}

void CqvICCProfEditWizEdit::onBlue0IndexETChanged(const QString& text)
{
    applyFieldText(0, 2, text);
}

void CqvICCProfEditWizEdit::onRed1IndexETChanged(const QString& text)
{
    applyFieldText(1, 0, text);
}

void CqvICCProfEditWizEdit::onGreen1IndexETChanged(const QString& text)
{
    applyFieldText(1, 1, text);
}

void CqvICCProfEditWizEdit::onBlue1IndexETChanged(const QString& text)
{
    applyFieldText(1, 2, text);
}

void CqvICCProfEditWizEdit::onRed2IndexETChanged(const QString& text)
{
    applyFieldText(2, 0, text);
}

void CqvICCProfEditWizEdit::onGreen2IndexETChanged(const QString& text)
{
    applyFieldText(2, 1, text);
}

void CqvICCProfEditWizEdit::onBlue2IndexETChanged(const QString& text)
{
    applyFieldText(2, 2, text);
}

// Opens the test-image dialog and returns at once; what follows runs in the slots connected at the
// end. The dialog is a child of this page and starts with the image the wizard already has.
void CqvICCProfEditWizEdit::slotTestPrintRequested()
{
    if (!d->wizard)
        return;
    // a second request brings the open dialog to the front instead of a second set of widgets
    if (d->testPrintDialog) {
        d->testPrintDialog->raise();
        d->testPrintDialog->activateWindow();
        return;
    }
    auto* dialog = new QDialog(this, Qt::Sheet);
    dialog->setObjectName(QStringLiteral("iccProfEditWizTestPrint"));
    auto text = [](const char* t) { return QCoreApplication::translate("iccProfEditWizTestPrint", t); };
    auto* layout = new QVBoxLayout(dialog);
    auto* heading
        = new QLabel(text(QT_TRANSLATE_NOOP("iccProfEditWizTestPrint", "Print test image")), dialog);
    heading->setObjectName(QStringLiteral("label"));
    heading->setFont(lucidaGrande(14));
    layout->addWidget(heading);
    auto* explanation = new QLabel(text(QT_TRANSLATE_NOOP("iccProfEditWizTestPrint",
                                       "<html><head/><body><p>For evaluating your current settings, you can "
                                       "print a test image now.</p></body></html>")),
        dialog);
    explanation->setObjectName(QStringLiteral("label_2"));
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* row = new QHBoxLayout();
    auto* selectImgPBN
        = new QPushButton(text(QT_TRANSLATE_NOOP("iccProfEditWizTestPrint", "Select image")), dialog);
    selectImgPBN->setObjectName(QStringLiteral("selectImgPBN"));
    auto* selectedPathLBL = new QLineEdit(dialog);
    selectedPathLBL->setObjectName(QStringLiteral("selectedPathLBL"));
    selectedPathLBL->setReadOnly(true);
    selectedPathLBL->setPlaceholderText(
        text(QT_TRANSLATE_NOOP("iccProfEditWizTestPrint", "No image selected")));
    auto* printPBN = new QPushButton(text(QT_TRANSLATE_NOOP("iccProfEditWizTestPrint", "Print")), dialog);
    printPBN->setObjectName(QStringLiteral("printPBN"));
    printPBN->setEnabled(false);
    auto* cancelPBN = new QPushButton(text(QT_TRANSLATE_NOOP("iccProfEditWizTestPrint", "Cancel")), dialog);
    cancelPBN->setObjectName(QStringLiteral("cancelPBN"));
    row->addWidget(selectImgPBN, 1);
    row->addWidget(selectedPathLBL, 2);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(printPBN, 1);
    row->addWidget(cancelPBN, 1);
    layout->addLayout(row);

    // Kept for slotImageOpenBtnClicked() and button(); the pointers turn null by themselves when
    // the dialog is deleted, which also lets the next request build a new one.
    d->testPrintDialog = dialog;
    d->selectedPathLBL = selectedPathLBL;
    d->printPBN = printPBN;
    // Has to follow the filling of the layout, as sizeHint() takes the height from it. The width
    // is nine tenths of the page: 1000 gives 900.
    dialog->setFixedSize(int(0.9 * width()), dialog->sizeHint().height());
    selectedPathLBL->setText(QFileInfo(d->wizard->testImagePath()).fileName());
    // the name's start, not its end, when it is wider than the field
    selectedPathLBL->setCursorPosition(0);
    printPBN->setEnabled(d->wizard->hasTestImage());

    // Slots run in the order they are connected: the dialog closes first, then the printing
    // starts. The dialog still exists at that point, since deleteLater() waits for the event loop.
    connect(printPBN, &QPushButton::clicked, dialog, &QDialog::accept, Qt::UniqueConnection);
    connect(printPBN, &QPushButton::clicked, this, &CqvICCProfEditWizEdit::slotImagePrintBtnClicked, Qt::UniqueConnection);
    connect(cancelPBN, &QPushButton::clicked, dialog, &QDialog::close, Qt::UniqueConnection);
    connect(selectImgPBN, &QPushButton::clicked, this, &CqvICCProfEditWizEdit::slotImageOpenBtnClicked,
        Qt::UniqueConnection);
    // finished comes after accept as well as after close, so one connection deletes the dialog
    // either way.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater, Qt::UniqueConnection);
    dialog->show();
}

// Lets the user pick a JPEG, beginning at the present image. A new path is shown by its file name,
// passed to the wizard in full and makes Print available.
void CqvICCProfEditWizEdit::slotImageOpenBtnClicked()
{
    if (!d->wizard)
        return;
    const QString current = d->wizard->testImagePath();
    const QString path
        = QFileDialog::getOpenFileName(this, tr("Open sample image"), current, QStringLiteral("*.jpg *.jpeg"));
    if (!path.isEmpty() && path != current) {
        // The file dialog runs its own event loop, in which the test-image dialog can go away;
        // hence the test after it rather than before.
        if (d->selectedPathLBL) {
            d->selectedPathLBL->setText(QFileInfo(path).fileName());
            d->selectedPathLBL->setCursorPosition(0);
        }
        d->wizard->setTestImagePath(path);
        if (d->printPBN)
            d->printPBN->setEnabled(true);
    } else if (d->printPBN) {
        d->printPBN->setEnabled(false);
    }
}

// Runs after the dialog was accepted. No path is passed, as the wizard was given it by
// setTestImagePath().
void CqvICCProfEditWizEdit::slotImagePrintBtnClicked()
{
    if (d->wizard)
        d->wizard->printTestImage();
}

void CqvICCProfEditWizEdit::slotTestChartPrintRequested()
{
    if (d->wizard)
        d->wizard->printTestChart();
}

// Passes no numbers along: typing has already stored each of them in the wizard.
void CqvICCProfEditWizEdit::slotSaveButtonClicked()
{
    if (d->wizard)
        d->wizard->saveEditedProfile();
}

void CqvICCProfEditWizEdit::slotPrevButtonClicked()
{
    emit signalPrevPageRequested(1);
}

// Asks for the wizard to be closed and saves nothing itself.
void CqvICCProfEditWizEdit::slotFinishedButtonClicked()
{
    emit signalCloseWizard();
}
