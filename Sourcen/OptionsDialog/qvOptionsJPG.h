#pragma once

#include <QtWidgets/QDialog>

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

// The coding of a JPEG file; the value is stored in the options.
enum EqvJpegFormat
{
    JPEG_STANDARD = 0,
    JPEG_OPTIMIZED = 1,
    JPEG_PROGRESSIVE = 2,
};

// The modal dialog that chooses a JPEG file's quality and coding. The caller passes the
// options' values, runs exec() and reads the getters only when accepted.
class CqvOptionsJPG : public QDialog
{
    Q_OBJECT

public:
    CqvOptionsJPG(EqvJpegFormat format, int quality);
    ~CqvOptionsJPG() override;

    void initDefaultValues(EqvJpegFormat format, int quality);

    EqvJpegFormat getFormat() const;
    int getQuality() const;

private slots:
    void slotWriteQuality(int percent);
    void slotComboQuality(int choice);

private:
    void setupUi();

    QGroupBox* mQualityBox = nullptr;
    QLabel* mLowLabel = nullptr;
    QSlider* mQualitySlider = nullptr;
    QLabel* mHighLabel = nullptr;
    QComboBox* mQualityCombo = nullptr;
    QLabel* mQualityLabel = nullptr;
    QGroupBox* mFormatBox = nullptr;
    QRadioButton* mStandardRadio = nullptr;
    QRadioButton* mOptimizedRadio = nullptr;
    QRadioButton* mProgressiveRadio = nullptr;
    QDialogButtonBox* mButtonBox = nullptr;
    QButtonGroup* mFormatGroup = nullptr;

    // Cleared while the slider selects the matching preset, so the preset does not move it back.
    bool mPresetMovesSlider = true;
};
