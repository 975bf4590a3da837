/*
 * Moves six settings between the controls, the shared RulerValues record and the settings store.
 * The constructor copies the store into the mStored members and fills the controls; from then on a
 * changed control runs commit, which writes the controls to the shared record. accept writes the
 * controls to the store, while reject puts the mStored copies back into the record. loadAndCommit
 * carries the store into the record through a dialog that is not shown.
 */
#include "Paginor/RulerSettingsDialog.h"

#include "Base/qvSaveFile.h"
#include "Paginor/PreviewPaper.h"
#include "Paginor/RulerValues.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace paginor {

namespace {

const char* const kColorStyle = "QPushButton { border-radius: 0; border: 1px solid black; padding: 1px; "
                                "border-image: none; background-color:%1; }";

// The unit code travels as item data, so commit and accept do not depend on the translated text.
// unitIndex relies on the order of these items and must change with it.
void fillUnits(QComboBox* box)
{
    box->addItem(RulerSettingsDialog::tr("Inch"), int(Pt::Inch));
    box->addItem(RulerSettingsDialog::tr("Millimeter"), int(Pt::Millimeter));
    box->addItem(RulerSettingsDialog::tr("Point"), int(Pt::Point));
}

int unitIndex(int unit)
{
    // Rows follow fillUnits: Inch 0, Millimeter 1, Point 2. Any other code, such as one edited
    // into the store, selects Inch.
    return unit == Pt::Millimeter ? 1 : unit == Pt::Point ? 2 : 0;
}

} // namespace

RulerSettingsDialog::RulerSettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RulerSettingsDialog"));
    resize(351, 269);
    setWindowTitle(tr("Ruler Settings"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto* unitGroup = new QGroupBox(tr("Ruler Units"), this);
    unitGroup->setObjectName(QStringLiteral("groupBox"));
    auto* horizontalLayout = new QHBoxLayout(unitGroup);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mUnitBox = new QComboBox(unitGroup);
    mUnitBox->setObjectName(QStringLiteral("unitBox"));
    mUnitBox->setToolTip(tr("Select unit of measurement for rulers"));
    horizontalLayout->addWidget(mUnitBox);
    verticalLayout->addWidget(unitGroup);

    auto* gridBox = new QGroupBox(tr("Grid"), this);
    gridBox->setObjectName(QStringLiteral("gridBox"));
    auto* gridLayout = new QGridLayout(gridBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    mGridShowBox = new QCheckBox(tr("Show"), gridBox);
    mGridShowBox->setObjectName(QStringLiteral("gridShowBox"));
    mGridShowBox->setToolTip(tr("Activate/Deactivate grid"));
    gridLayout->addWidget(mGridShowBox, 0, 0);
    mColorButton = new QPushButton(gridBox);
    mColorButton->setObjectName(QStringLiteral("colorButton"));
    mColorButton->setFlat(true);
    mColorButton->setAutoFillBackground(true);
    mColorButton->setToolTip(tr("Select grid color"));
    gridLayout->addWidget(mColorButton, 0, 3);
    mColorLabel = new QLabel(tr("Color"), gridBox);
    mColorLabel->setObjectName(QStringLiteral("colorLabel"));
    mColorLabel->setToolTip(tr("Select grid color"));
    gridLayout->addWidget(mColorLabel, 0, 4);
    auto* lineLabel = new QLabel(tr("Line every"), gridBox);
    lineLabel->setObjectName(QStringLiteral("label_3"));
    lineLabel->setToolTip(tr("Set spacing between grid lines"));
    gridLayout->addWidget(lineLabel, 1, 0);
    mLineEverySpin = new QDoubleSpinBox(gridBox);
    mLineEverySpin->setObjectName(QStringLiteral("lineEverySpin"));
    // RulerValues::fromStore clamps to the same bounds, so a stored 600 arrives here as 500, which
    // the box can show.
    mLineEverySpin->setRange(rulerstore::kMinLineEvery, rulerstore::kMaxLineEvery);
    mLineEverySpin->setToolTip(tr("Set spacing between grid lines"));
    gridLayout->addWidget(mLineEverySpin, 1, 2, 1, 2);
    mSpacingUnits = new QComboBox(gridBox);
    mSpacingUnits->setObjectName(QStringLiteral("spacingUnits"));
    mSpacingUnits->setToolTip(tr("Select grid unit of measurement"));
    gridLayout->addWidget(mSpacingUnits, 1, 4);
    auto* subdivisionLabel = new QLabel(tr("Subdivisions"), gridBox);
    subdivisionLabel->setObjectName(QStringLiteral("label_4"));
    subdivisionLabel->setToolTip(tr("Set number of grid subdivisions"));
    gridLayout->addWidget(subdivisionLabel, 2, 0);
    mSubdivisionSpin = new QSpinBox(gridBox);
    mSubdivisionSpin->setObjectName(QStringLiteral("subdivisionSpin"));
    mSubdivisionSpin->setRange(1, rulerstore::kMaxSubdivisions);
    mSubdivisionSpin->setStyleSheet(QStringLiteral("background: none;"));
    mSubdivisionSpin->setToolTip(tr("Set number of grid subdivisions"));
    gridLayout->addWidget(mSubdivisionSpin, 2, 2, 1, 3);
    verticalLayout->addWidget(gridBox);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("dialogButtons"));
    verticalLayout->addWidget(buttons);
    connect(mGridShowBox, &QCheckBox::toggled, this, &RulerSettingsDialog::enableGrid);

    // Adding the first item to an empty box already changes its current index, so this has to
    // happen before commit is connected.
    fillUnits(mUnitBox);
    fillUnits(mSpacingUnits);

    // fromStore returns a record of its own, so building a dialog leaves the shared one as it was.
    const RulerValues stored = RulerValues::fromStore();
    mStoredUnits = stored.mUnits;
    mStoredShowGrid = stored.mShowGrid;
    mStoredGridColor = stored.mGridColor;
    mStoredLineEvery = stored.mLineEvery;
    mStoredSpacingUnit = stored.mSpacingUnit;
    mStoredSubdivisions = stored.mSubdivisions;

    // The controls are filled before commit is connected. Otherwise a stored Point would move the
    // unit box from row 0 to row 2 and commit at once, writing the still unfilled controls over
    // the shared record.
    mUnitBox->setCurrentIndex(unitIndex(mStoredUnits));
    mSpacingUnits->setCurrentIndex(unitIndex(mStoredSpacingUnit));
    mGridShowBox->setChecked(mStoredShowGrid);
    showColor(mStoredGridColor);
    mLineEverySpin->setValue(mStoredLineEvery);
    mSubdivisionSpin->setValue(mStoredSubdivisions);
    // toggled fires only on a change. With a stored false the new check box stays unchecked and
    // emits nothing, so without this call the grid controls would remain enabled.
    enableGrid(mStoredShowGrid);

    // Qt lets a slot without parameters ignore the signal's argument. commit rereads all the
    // controls, so it need not know which one changed.
    connect(mUnitBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RulerSettingsDialog::commit);
    connect(mSpacingUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RulerSettingsDialog::commit);
    connect(mGridShowBox, &QCheckBox::toggled, this, &RulerSettingsDialog::commit);
    connect(mLineEverySpin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &RulerSettingsDialog::commit);
    connect(mSubdivisionSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &RulerSettingsDialog::commit);
    connect(mColorButton, &QPushButton::clicked, this, &RulerSettingsDialog::onColorChange);
    connect(buttons, &QDialogButtonBox::accepted, this, &RulerSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RulerSettingsDialog::reject);
    adjustSize();
}

void RulerSettingsDialog::enableGrid(bool on)
{
    // The casts give the initializer list one element type; without them the loop would not
    // compile.
    for (QWidget* control : {static_cast<QWidget*>(mColorButton), static_cast<QWidget*>(mColorLabel),
             static_cast<QWidget*>(mLineEverySpin), static_cast<QWidget*>(mSubdivisionSpin),
             static_cast<QWidget*>(mSpacingUnits)})
        control->setEnabled(on);
}

void RulerSettingsDialog::showColor(const QColor& colour)
{
    // The label text also serves as the dialog's record of the colour: commit and accept parse it
    // back into a QColor, so it must stay a plain colour name.
    mColorLabel->setText(colour.name());
    mColorButton->setStyleSheet(QString::fromLatin1(kColorStyle).arg(colour.name()));
}

// Writes the whole record except mDeviceDpi, which has no control here. The signal comes last, so
// listeners find the record already updated.
void RulerSettingsDialog::commit()
{
    RulerValues& values = RulerValues::shared();
    values.mUnits = mUnitBox->currentData().toInt();
    values.mShowGrid = mGridShowBox->isChecked();
    values.mGridColor = QColor(mColorLabel->text());
    values.mLineEvery = mLineEverySpin->value();
    values.mSpacingUnit = mSpacingUnits->currentData().toInt();
    values.mSubdivisions = mSubdivisionSpin->value();
    PreviewPaper::updateAll();
    emit committed();
}

// Goes back to what the store held when the dialog was built, which can differ from what the
// shared record held at that moment.
void RulerSettingsDialog::uncommit()
{
    RulerValues& values = RulerValues::shared();
    values.mUnits = mStoredUnits;
    values.mShowGrid = mStoredShowGrid;
    values.mGridColor = mStoredGridColor;
    values.mLineEvery = mStoredLineEvery;
    values.mSpacingUnit = mStoredSpacingUnit;
    values.mSubdivisions = mStoredSubdivisions;
    PreviewPaper::updateAll();
}

void RulerSettingsDialog::onColorChange()
{
    const QColor chosen = QColorDialog::getColor(mStoredGridColor, this, tr("Select Color"),
        QColorDialog::ShowAlphaChannel | QColorDialog::DontUseNativeDialog);
    // Cancelling the colour dialog yields an invalid colour, and the current one stays.
    if (!chosen.isValid()) return;
    // This must precede commit, which takes the colour from the label.
    showColor(chosen);
    commit();
}

// The shared record is not written here, because each change has already reached it through
// commit.
void RulerSettingsDialog::accept()
{
    // The application, group and key names must match those in RulerValues::fromStore, which would
    // otherwise fall back to its defaults.
    QSettings store(QCoreApplication::organizationName(), rulerstore::application());
    store.beginGroup(rulerstore::group());
    store.setValue(QStringLiteral("RulerUnits"), mUnitBox->currentData().toInt());
    store.setValue(QStringLiteral("ShowGrid"), mGridShowBox->isChecked());
    store.setValue(QStringLiteral("GridColor"), QColor(mColorLabel->text()));
    store.setValue(QStringLiteral("LineEvery"), mLineEverySpin->value());
    store.setValue(QStringLiteral("SpacingUnit"), mSpacingUnits->currentData().toInt());
    store.setValue(QStringLiteral("Subdivisions"), mSubdivisionSpin->value());
    NqvSaveFile::syncSettings(store);
    QDialog::accept();
}

// QDialog also calls this for Esc and for closing the window, so both discard the changes as
// Cancel does.
void RulerSettingsDialog::reject()
{
    uncommit();
    QDialog::reject();
}

// Needs a running QApplication, since it constructs a real dialog. The values come from the
// mStored members rather than the controls, and committed is not emitted.
void RulerSettingsDialog::loadAndCommit()
{
    RulerSettingsDialog dialog;
    RulerValues& values = RulerValues::shared();
    values.mUnits = dialog.mStoredUnits;
    values.mShowGrid = dialog.mStoredShowGrid;
    values.mGridColor = dialog.mStoredGridColor;
    values.mLineEvery = dialog.mStoredLineEvery;
    values.mSpacingUnit = dialog.mStoredSpacingUnit;
    values.mSubdivisions = dialog.mStoredSubdivisions;
    PreviewPaper::updateAll();
}

} // namespace paginor
