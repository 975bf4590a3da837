#pragma once

#include <QtWidgets/QDialog>

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;

// How a lossy JPEG 2000 save is limited; the value is stored in the options.
enum EqvJpeg2000LossyOption
{
    EqvJpeg2000LossyQuality = 0,
    EqvJpeg2000LossyRatio = 1,
    EqvJpeg2000LossySize = 2,
};

// The modal dialog that chooses how a JPEG 2000 file is compressed: lossless, or lossy by a
// quality, a compression ratio or a target size in kB, with the estimated file size. The
// caller passes the options' values, runs exec() and reads the getters only when accepted.
class CqvOptionsJPG2000 : public QDialog
{
    Q_OBJECT

public:
    // `uncompressedBytes` feeds the estimate; the single-archive options pass 0.
    CqvOptionsJPG2000(bool lossless, EqvJpeg2000LossyOption option, int quality, int ratio, int sizeKB,
        double uncompressedBytes);
    ~CqvOptionsJPG2000() override;

    void initDefaultValues(bool lossless, EqvJpeg2000LossyOption option, int quality, int ratio, int sizeKB);

    bool isLossless() const;
    EqvJpeg2000LossyOption getLossyOption() const;
    int getQuality() const;
    int getRatio() const;
    int getSize() const;
    // MB (mebibytes)
    double getEstimatedFileSize() const { return mEstimatedFileSize; }

private slots:
    void slotChangeStateLossless();
    void slotChangeLossyOption();
    void connectUIElements();
    void slotWriteQuality(int percent);
    void slotShowFileSize();
    void slotComboQuality(int choice);

private:
    void setupUi();

    QLabel* mLosslessLabel = nullptr;
    QComboBox* mLosslessCombo = nullptr;
    QRadioButton* mQualityRadio = nullptr;
    QSlider* mQualitySlider = nullptr;
    QComboBox* mQualityCombo = nullptr;
    QLabel* mQualityLabel = nullptr;
    QRadioButton* mRatioRadio = nullptr;
    QSpinBox* mRatioSpin = nullptr;
    QLabel* mRatioLabel = nullptr;
    QRadioButton* mSizeRadio = nullptr;
    QSpinBox* mSizeSpin = nullptr;
    QLabel* mSizeLabel = nullptr;
    QLabel* mFileSizeNameLabel = nullptr;
    QLabel* mFileSizeLabel = nullptr;
    QDialogButtonBox* mButtonBox = nullptr;
    QButtonGroup* mModeGroup = nullptr;

    double mUncompressedBytes = 0.0;
    double mEstimatedFileSize = 0.0;
    // Cleared while the slider selects the matching preset, so the preset does not move it back.
    bool mPresetMovesSlider = true;
};
