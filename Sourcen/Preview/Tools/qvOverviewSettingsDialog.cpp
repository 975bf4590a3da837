/*
 * Shows a settings record in a dialog and writes it back when the dialog is accepted. The
 * constructor builds the widgets, copies the record into them and only then connects the signals,
 * so loading doesn't trigger the slots that react to edits. From then on the widgets hold the
 * working state: a change in a scan field checks the radio button of its mode, and
 * slotStoreSettings copies everything back on acceptance. Cancelling leaves the record as it was.
 */
#include "Preview/Tools/qvOverviewSettingsDialog.h"

#include "Preview/Tools/qvOverviewSettings.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {
// Every count and position of a magazine lies in 1 to 100.
QSpinBox* slideSpinBox(QWidget* parent, const char* name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // setValue clamps to this range, so a record holding 0 shows as 1 and one holding 150 shows as
    // 100. Accepting the dialog then stores the clamped number.
    box->setRange(1, 100);
    return box;
}

// The field of a scan mode sits under its radio button, indented like a sub-item.
void addIndented(QVBoxLayout* column, QWidget* field)
{
    // The row starts without a parent and passes to the column in addLayout. The field must
    // already be a child of the widget that the column lays out, as the callers here ensure.
    auto* row = new QHBoxLayout;
    row->addSpacing(20);
    row->addWidget(field);
    column->addLayout(row);
}
} // namespace

CqvOverviewSettingsDialog::CqvOverviewSettingsDialog(SqvOverviewSettings* settings, QWidget* parent)
    : QDialog(parent), mSettings(settings)
{
    setUpWidgets();
    // Without a record the spin boxes stay at their minimum of 1, the selection stays empty and
    // mode 1 is checked below.
    if (mSettings) {
        mUi.currentPositionEdit->setValue(mSettings->currentPosition);
        mUi.numberOfSlidesEdit->setValue(mSettings->maximumNumberOfSlides);
        mUi.rotaryMagazineCheckBox->setChecked(mSettings->rotaryMagazine);
        mUi.scanSlidesEdit->setValue(mSettings->numberOfSlidesToScan);
        mUi.scanFromPositionEdit->setValue(mSettings->scanFromPosition);
        mUi.scanSelectionEdit->setText(mSettings->selection);
        // Modes other than 2 and 3 fall back to the first button. A record with scanMode 7 opens
        // as mode 1, and accepting it stores 1.
        QRadioButton* mode = mSettings->scanMode == 2 ? mUi.radioButton2
            : mSettings->scanMode == 3                ? mUi.radioButton3
                                                      : mUi.radioButton1;
        mode->setChecked(true);
    } else {
        mUi.radioButton1->setChecked(true);
    }
    // Removes the question mark button from the title bar. setWindowFlags hides a widget that is
    // already visible, so it is called here, before the dialog is shown.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The validator matches the whole text. In "1,3,5-12" the leading "1" is followed by the
    // repeats ",3", ",5" and "-12". A text such as "1," is an unfinished match, so it can still be
    // typed on the way to "1,3", while letters are refused. The line edit doesn't take ownership
    // of a validator, hence the explicit parent.
    mUi.scanSelectionEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]+(,?-?[0-9]+)*")), mUi.scanSelectionEdit));

    // QOverload picks the int signal, which is needed where QSpinBox also has a QString overload
    // of valueChanged. The signal fires for setValue calls as well as user input, so code that
    // sets these boxes after this point also switches the mode.
    connect(mUi.scanSlidesEdit, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &CqvOverviewSettingsDialog::slotScanMode1Changed);
    connect(mUi.scanFromPositionEdit, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &CqvOverviewSettingsDialog::slotScanMode2Changed);
    // Unlike valueChanged, textEdited is emitted for user edits only; a setText call leaves the
    // mode alone.
    connect(mUi.scanSelectionEdit, &QLineEdit::textEdited, this, &CqvOverviewSettingsDialog::slotScanMode3Changed);
    // accepted is emitted from within accept, so the record is already updated when a caller's
    // exec returns.
    connect(this, &QDialog::accepted, this, &CqvOverviewSettingsDialog::slotStoreSettings);
}

// The widgets are deleted as children of the dialog; the settings record is left to the caller.
CqvOverviewSettingsDialog::~CqvOverviewSettingsDialog() = default;

// Must run once, before anything uses mUi, whose pointers are null until then.
void CqvOverviewSettingsDialog::setUpWidgets()
{
    setObjectName(QStringLiteral("CqvOverviewSettingsDialog"));
    resize(411, 429);
    setWindowTitle(tr("Settings"));
    auto* main = new QVBoxLayout(this);

    mUi.magazinSettingsGB = new QGroupBox(tr("Magazine settings"), this);
    mUi.magazinSettingsGB->setObjectName(QStringLiteral("magazinSettingsGB"));
    auto* magazine = new QVBoxLayout(mUi.magazinSettingsGB);
    // Gets its owner in addLayout below. The labels and spin boxes are created with the group box
    // as parent, so they don't depend on the grid for ownership.
    auto* grid = new QGridLayout;
    mUi.currentPositionTextLabel = new QLabel(tr("Current position:"), mUi.magazinSettingsGB);
    mUi.currentPositionTextLabel->setObjectName(QStringLiteral("currentPositionTextLabel"));
    mUi.currentPositionEdit = slideSpinBox(mUi.magazinSettingsGB, "currentPositionEdit");
    mUi.numberOfSlidesLabel = new QLabel(tr("Maximum number of slides:"), mUi.magazinSettingsGB);
    mUi.numberOfSlidesLabel->setObjectName(QStringLiteral("numberOfSlidesLabel"));
    mUi.numberOfSlidesEdit = slideSpinBox(mUi.magazinSettingsGB, "numberOfSlidesEdit");
    grid->addWidget(mUi.currentPositionTextLabel, 0, 0);
    grid->addWidget(mUi.currentPositionEdit, 0, 1);
    grid->addWidget(mUi.numberOfSlidesLabel, 1, 0);
    grid->addWidget(mUi.numberOfSlidesEdit, 1, 1);
    magazine->addLayout(grid);
    mUi.rotaryMagazineCheckBox = new QCheckBox(tr("Rotary magazine"), mUi.magazinSettingsGB);
    mUi.rotaryMagazineCheckBox->setObjectName(QStringLiteral("rotaryMagazineCheckBox"));
    magazine->addWidget(mUi.rotaryMagazineCheckBox);
    main->addWidget(mUi.magazinSettingsGB);

    mUi.slidesGB = new QGroupBox(tr("Slides to scan"), this);
    mUi.slidesGB->setObjectName(QStringLiteral("slidesGB"));
    auto* slides = new QVBoxLayout(mUi.slidesGB);
    // The three radio buttons share the parent slidesGB, and Qt makes sibling radio buttons
    // exclusive. Moving one to another parent would let two modes be checked at once.
    mUi.radioButton1 = new QRadioButton(tr("Scan numbers of slides from the current position:"), mUi.slidesGB);
    mUi.radioButton1->setObjectName(QStringLiteral("radioButton1"));
    mUi.scanSlidesEdit = slideSpinBox(mUi.slidesGB, "scanSlidesEdit");
    mUi.radioButton2 = new QRadioButton(tr("Scan from position until end of magazine:"), mUi.slidesGB);
    mUi.radioButton2->setObjectName(QStringLiteral("radioButton2"));
    mUi.scanFromPositionEdit = slideSpinBox(mUi.slidesGB, "scanFromPositionEdit");
    mUi.radioButton3 = new QRadioButton(tr("Scan a selection of slides (e.g. 1,3,5-12):"), mUi.slidesGB);
    mUi.radioButton3->setObjectName(QStringLiteral("radioButton3"));
    mUi.scanSelectionEdit = new QLineEdit(mUi.slidesGB);
    mUi.scanSelectionEdit->setObjectName(QStringLiteral("scanSelectionEdit"));
    slides->addWidget(mUi.radioButton1);
    addIndented(slides, mUi.scanSlidesEdit);
    slides->addWidget(mUi.radioButton2);
    addIndented(slides, mUi.scanFromPositionEdit);
    slides->addWidget(mUi.radioButton3);
    addIndented(slides, mUi.scanSelectionEdit);
    main->addWidget(mUi.slidesGB);
    // Takes up the spare height, so the groups stay at the top and the button box at the bottom
    // when the dialog grows.
    main->addStretch(1);

    mUi.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    mUi.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    main->addWidget(mUi.buttonBox);
    // Ok reaches slotStoreSettings indirectly: accept emits QDialog::accepted, to which the
    // constructor connects that slot. reject doesn't emit it, so nothing is stored.
    connect(mUi.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mUi.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CqvOverviewSettingsDialog::slotScanMode1Changed()
{
    // Also unchecks the other two buttons. If this one is already checked, the call changes
    // nothing, so running it on each step of the spin box does no harm.
    mUi.radioButton1->setChecked(true);
}

void CqvOverviewSettingsDialog::slotScanMode2Changed()
{
    mUi.radioButton2->setChecked(true);
}

void CqvOverviewSettingsDialog::slotScanMode3Changed()
{
    // Runs on each keystroke, so the mode switches with the first character, before the selection
    // is complete.
    mUi.radioButton3->setChecked(true);
}

void CqvOverviewSettingsDialog::slotStoreSettings()
{
    // With no record to write to, accepting just closes the dialog.
    if (!mSettings) return;
    mSettings->currentPosition = mUi.currentPositionEdit->value();
    mSettings->maximumNumberOfSlides = mUi.numberOfSlidesEdit->value();
    mSettings->rotaryMagazine = mUi.rotaryMagazineCheckBox->isChecked();
    // The fields of all three modes are stored, not just that of the checked one, so values
    // entered for the other modes reappear the next time the record is loaded.
    mSettings->numberOfSlidesToScan = mUi.scanSlidesEdit->value();
    mSettings->scanFromPosition = mUi.scanFromPositionEdit->value();
    mSettings->selection = mUi.scanSelectionEdit->text();
    // The reverse of the mapping in the constructor: button 2 gives 2, button 3 gives 3, and
    // otherwise the result is 1.
    mSettings->scanMode = mUi.radioButton2->isChecked() ? 2 : mUi.radioButton3->isChecked() ? 3 : 1;
}
