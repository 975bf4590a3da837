/*
 * Lets the user edit four analog gains and writes them to the global filter options only on OK.
 * The constructor builds the widgets, couples each slider with its text field through a
 * CqvSliderEdit, fills the rows from the options and only then connects the signals. The gains
 * read at that time are kept in members, and slotStoreAGValues() compares the rows with them to
 * find what changed. All rows share one validator, which carries the vendor's range and default.
 */
#include "Dialog/qvAnalogGainDialog.h"

#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QScreen>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The vendor sits in the upper 16 bits of the combined ID: 0x002D0001 gives 45. The cast to
// unsigned keeps a set top bit from being shifted in as a sign.
int vendorOfScanner()
{
    return int(quint32(options().getVendorAndScannerID()) >> 16);
}
} // namespace

CqvAnalogGainDialog::CqvAnalogGainDialog(QWidget* parent) : QDialog(parent)
{
    // The widgets must exist first, since the slider edits below take their pointers from mUi.
    setUpWidgets();
    setWindowTitle(tr("Analog Gain", "Analog Gain Dialog Title"));
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint)
        & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint));

    const CqvFilterOptions& o = options();
    // The vendor limits are doubles in the options but whole numbers here; the conversion cuts off
    // any fraction.
    const int minimum = int(o.getAGVendorMinimum());
    const int maximum = int(o.getAGVendorMaximum());
    const int fallback = int(o.getAGVendorDefault());
    validMultiPtr = new CqvIntValidator(minimum, maximum, this);
    validMultiPtr->slotSetDefaultValue(fallback);
    mBrightnessEdit = new CqvSliderEdit(mUi.analogGain_brightness_slider, mUi.analogGain_brightness_LED, this);
    mRedEdit = new CqvSliderEdit(mUi.analogGain_red_slider, mUi.analogGain_red_LED, this);
    mGreenEdit = new CqvSliderEdit(mUi.analogGain_green_slider, mUi.analogGain_green_LED, this);
    mBlueEdit = new CqvSliderEdit(mUi.analogGain_blue_slider, mUi.analogGain_blue_LED, this);
    for (CqvSliderEdit* edit : {mBrightnessEdit, mRedEdit, mGreenEdit, mBlueEdit}) {
        edit->setValidator(validMultiPtr);
        edit->setRange(validMultiPtr);
        edit->setDecimals(validMultiPtr);
        // A text on its way to a number ("-", or "1" of "150" where the range starts at 100) is
        // repaired only when the user stops typing or presses Return.
        edit->setFixupInterval(2000);
    }

    // The brightness row is only hidden. Its edit still exists, so reset, brightness() and storing
    // work on it without a special case.
    if (vendorOfScanner() == 45) {
        // This vendor's scanners have no brightness amplification of their own.
        mUi.analogGain_brightness_LBL->hide();
        mUi.analogGain_brightness_slider->hide();
        mUi.analogGain_brightness_LED->hide();
    }

    // These copies must be set before storedGainsOutOfRange() reads them, and they stay as read
    // even if the rows are reset below.
    mBrightness = o.getAGBrightnessAmp();
    mRed = o.getAGRedAmp();
    mGreen = o.getAGGreenAmp();
    mBlue = o.getAGBlueAmp();
    mBrightnessEdit->setValueQuietly(mBrightness);
    mRedEdit->setValueQuietly(mRed);
    mGreenEdit->setValueQuietly(mGreen);
    mBlueEdit->setValueQuietly(mBlue);
    const int vendor = vendorOfScanner();
    // Only the rows are reset, not the copies. With a range of 100 to 200, a default of 100 and a
    // stored red of 0, the row shows 100 while mRed stays 0, so OK sees a difference and writes
    // the 100. Cancel leaves the old value in the options.
    if ((vendor == 26 || vendor == 45 || vendor == 64) && storedGainsOutOfRange()) slotResetAGValues();

    // Connected after the rows are filled, so that filling them cannot replace the vendor's
    // default in the validator.
    for (CqvSliderEdit* edit : {mBrightnessEdit, mRedEdit, mGreenEdit, mBlueEdit})
        connect(edit, QOverload<int>::of(&CqvSliderEdit::signalValueChanged), validMultiPtr,
            QOverload<int>::of(&CqvIntValidator::slotSetDefaultValue));
    connect(mUi.analogGain_reset_PBN, &QPushButton::clicked, this, &CqvAnalogGainDialog::slotResetAGValues);
    // Storing hangs on accepted, so every way of accepting the dialog writes the values, while
    // rejecting it does not reach the options.
    connect(this, &QDialog::accepted, this, &CqvAnalogGainDialog::slotStoreAGValues);
    connect(mUi.buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mUi.buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    mUi.buttonBox->setStyleSheet(compactButtonStyleSheet());
    // Centres the dialog in the part of the screen that is free of task bars. For a free area of
    // 1920 by 1040 at the origin and a dialog of 268 by 222, the centres are (959, 519) and (133,
    // 110), so it moves to (826, 409).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

CqvAnalogGainDialog::~CqvAnalogGainDialog() = default;

// Creates the three widgets of a row and returns them through the pointer references, which are
// fields of mUi. The object names are built from the given name, so "red" yields
// analogGain_red_LBL, analogGain_red_slider and analogGain_red_LED; style sheets or findChild()
// calls that use these names depend on it.
void CqvAnalogGainDialog::addRow(int row, const char* name, const QString& iconPath, QLabel*& label,
    QSlider*& slider, QLineEdit*& edit)
{
    const QString base = QStringLiteral("analogGain_%1_").arg(QLatin1String(name));
    label = new QLabel(mUi.layoutWidget);
    label->setObjectName(base + QStringLiteral("LBL"));
    label->setMaximumSize(24, 24);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QIcon(iconPath).pixmap(24, 24));
    slider = new QSlider(Qt::Horizontal, mUi.layoutWidget);
    slider->setObjectName(base + QStringLiteral("slider"));
    edit = new QLineEdit(mUi.layoutWidget);
    edit->setObjectName(base + QStringLiteral("LED"));
    edit->setMaximumWidth(44);
    mUi.gridLayout->addWidget(label, row, 0);
    mUi.gridLayout->addWidget(slider, row, 1);
    mUi.gridLayout->addWidget(edit, row, 2);
}

// Builds the grid of gain rows above the line with the reset and dialog buttons. Every widget gets
// a parent below this dialog, so Qt deletes them with it and mUi holds plain pointers.
void CqvAnalogGainDialog::setUpWidgets()
{
    setObjectName(QStringLiteral("CqvAnalogGainDialog"));
    resize(268, 222);
    auto* main = new QVBoxLayout(this);

    mUi.layoutWidget = new QWidget(this);
    mUi.layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    mUi.gridLayout = new QGridLayout(mUi.layoutWidget);
    mUi.gridLayout->setObjectName(QStringLiteral("gridLayout"));
    mUi.gridLayout->setContentsMargins(0, 0, 0, 0);
    addRow(0, "brightness", QStringLiteral(":/QV8_items/Buttons/brightness.svg"), mUi.analogGain_brightness_LBL,
        mUi.analogGain_brightness_slider, mUi.analogGain_brightness_LED);
    addRow(1, "red", QStringLiteral(":/QV8_items/Buttons/gradation_red.svg"), mUi.analogGain_red_LBL,
        mUi.analogGain_red_slider, mUi.analogGain_red_LED);
    addRow(2, "green", QStringLiteral(":/QV8_items/Buttons/gradation_green.svg"), mUi.analogGain_green_LBL,
        mUi.analogGain_green_slider, mUi.analogGain_green_LED);
    addRow(3, "blue", QStringLiteral(":/QV8_items/Buttons/gradation_blue.svg"), mUi.analogGain_blue_LBL,
        mUi.analogGain_blue_slider, mUi.analogGain_blue_LED);
    main->addWidget(mUi.layoutWidget);
    // The stretch takes up extra height, which keeps the buttons at the bottom and the rows
    // together at the top.
    main->addStretch(1);

    mUi.layoutWidget1 = new QWidget(this);
    mUi.layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    mUi.horizontalLayout = new QHBoxLayout(mUi.layoutWidget1);
    mUi.horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mUi.horizontalLayout->setContentsMargins(0, 0, 0, 0);
    mUi.analogGain_reset_PBN = new QPushButton(mUi.layoutWidget1);
    mUi.analogGain_reset_PBN->setObjectName(QStringLiteral("analogGain_reset_PBN"));
    mUi.analogGain_reset_PBN->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg")));
    mUi.analogGain_reset_PBN->setIconSize(QSize(22, 22));
    mUi.analogGain_reset_PBN->setMaximumSize(26, 26);
    mUi.analogGain_reset_PBN->setToolTip(tr("Reset values to default"));
    mUi.buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, mUi.layoutWidget1);
    mUi.buttonBox->setObjectName(QStringLiteral("buttonBox"));
    mUi.horizontalLayout->addWidget(mUi.analogGain_reset_PBN);
    mUi.horizontalLayout->addWidget(mUi.buttonBox);
    main->addWidget(mUi.layoutWidget1);
}

// Compares the gains as read from the options, not what the rows show. A gain equal to a limit
// counts as inside.
bool CqvAnalogGainDialog::storedGainsOutOfRange() const
{
    const CqvFilterOptions& o = options();
    const double minimum = o.getAGVendorMinimum();
    const double maximum = o.getAGVendorMaximum();
    // Brightness is left out: only the channel gains decide.
    return mRed < minimum || minimum > mGreen || minimum > mBlue || mRed > maximum || mGreen > maximum
        || mBlue > maximum;
}

double CqvAnalogGainDialog::brightness() const
{
    return mBrightnessEdit->value();
}

double CqvAnalogGainDialog::red() const
{
    return mRedEdit->value();
}

double CqvAnalogGainDialog::green() const
{
    return mGreenEdit->value();
}

double CqvAnalogGainDialog::blue() const
{
    return mBlueEdit->value();
}

// Puts the vendor's default into all rows, brightness included. The options stay untouched until
// the dialog is accepted.
void CqvAnalogGainDialog::slotResetAGValues()
{
    const double fallback = options().getAGVendorDefault();
    for (CqvSliderEdit* edit : {mBrightnessEdit, mRedEdit, mGreenEdit, mBlueEdit}) edit->slotSetValue(fallback);
}

void CqvAnalogGainDialog::slotStoreAGValues()
{
    CqvFilterOptions& o = options();
    bool stored = false;
    // Writes one row through the given setter if its value differs from the one read at
    // construction. Unchanged rows are skipped, so their setters are not called.
    const auto store = [&stored, &o](CqvSliderEdit* edit, double before, void (CqvFilterOptions::*setter)(double)) {
        if (edit->value() == before) return;
        (o.*setter)(edit->value());
        stored = true;
    };
    store(mBrightnessEdit, mBrightness, &CqvFilterOptions::setAGBrightnessAmp);
    store(mRedEdit, mRed, &CqvFilterOptions::setAGRedAmp);
    store(mGreenEdit, mGreen, &CqvFilterOptions::setAGGreenAmp);
    store(mBlueEdit, mBlue, &CqvFilterOptions::setAGBlueAmp);
    // One signal covers all changed gains, sent after the last was written so that receivers find
    // the complete set in the options.
    if (stored) emit signalParamsChanged();
}
