#pragma once

#include <QtWidgets/QDialog>

class CqvIntValidator;
class CqvSliderEdit;
class QDialogButtonBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The modal dialog "Analog Gain": the scanner's analog amplification of brightness and of the
// red, green and blue channels, in the range of the scanner's vendor. OK writes the changed
// values into the global options and says so once; Cancel writes nothing.
class CqvAnalogGainDialog : public QDialog
{
    Q_OBJECT

public:
    // The dialog's widgets; owned by the dialog.
    struct SqvWidgets
    {
        QWidget* layoutWidget = nullptr;
        QGridLayout* gridLayout = nullptr;
        QLabel* analogGain_brightness_LBL = nullptr;
        QSlider* analogGain_brightness_slider = nullptr;
        QLineEdit* analogGain_brightness_LED = nullptr;
        QLabel* analogGain_red_LBL = nullptr;
        QSlider* analogGain_red_slider = nullptr;
        QLineEdit* analogGain_red_LED = nullptr;
        QLabel* analogGain_green_LBL = nullptr;
        QSlider* analogGain_green_slider = nullptr;
        QLineEdit* analogGain_green_LED = nullptr;
        QLabel* analogGain_blue_LBL = nullptr;
        QSlider* analogGain_blue_slider = nullptr;
        QLineEdit* analogGain_blue_LED = nullptr;
        QWidget* layoutWidget1 = nullptr;
        QHBoxLayout* horizontalLayout = nullptr;
        QPushButton* analogGain_reset_PBN = nullptr;
        QDialogButtonBox* buttonBox = nullptr;
    };

    explicit CqvAnalogGainDialog(QWidget* parent = nullptr);
    ~CqvAnalogGainDialog() override;

    const SqvWidgets& widgets() const { return mUi; }
    // The values the four rows show: brightness, red, green, blue.
    double brightness() const;
    double red() const;
    double green() const;
    double blue() const;

signals:
    void signalParamsChanged();

private slots:
    void slotResetAGValues();
    void slotStoreAGValues();

private:
    void setUpWidgets();
    // One row of the grid: icon, slider and edit.
    void addRow(int row, const char* name, const QString& iconPath, QLabel*& label, QSlider*& slider,
        QLineEdit*& edit);
    // Whether the stored gains lie outside what the vendor's scanner takes.
    bool storedGainsOutOfRange() const;

    SqvWidgets mUi;
    CqvIntValidator* validMultiPtr = nullptr;
    CqvSliderEdit* mBrightnessEdit = nullptr;
    CqvSliderEdit* mRedEdit = nullptr;
    CqvSliderEdit* mGreenEdit = nullptr;
    CqvSliderEdit* mBlueEdit = nullptr;
    // The gains as the options gave them when the dialog was built.
    double mBrightness = 0.0;
    double mRed = 0.0;
    double mGreen = 0.0;
    double mBlue = 0.0;
};
