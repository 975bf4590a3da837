#include "OptionsDialog/qvOptionsJPG2000.h"

#include "Base/qvLogFile.h"
#include "Files/qvImageFileJPG2000.h"
#include "OptionsDialog/qvJpegQualityPresets.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr double kMebibyte = 1048576.0;
}

CqvOptionsJPG2000::CqvOptionsJPG2000(
    bool lossless, EqvJpeg2000LossyOption option, int quality, int ratio, int sizeKB, double uncompressedBytes)
    : mUncompressedBytes(uncompressedBytes)
{
    setupUi();
    mLosslessCombo->addItem(tr("Lossy"), false);
    mLosslessCombo->addItem(tr("Lossless"), true);
    NqvJpegQualityPresets::fill(mQualityCombo);
    mPresetMovesSlider = true;
    mModeGroup = new QButtonGroup(this);
    mModeGroup->setExclusive(true);
    mModeGroup->addButton(mQualityRadio, EqvJpeg2000LossyQuality);
    mModeGroup->addButton(mRatioRadio, EqvJpeg2000LossyRatio);
    mModeGroup->addButton(mSizeRadio, EqvJpeg2000LossySize);
    mButtonBox->setStyleSheet(flatButtonStyleSheet());
    connectUIElements();
    initDefaultValues(lossless, option, quality, ratio, sizeKB);
}

CqvOptionsJPG2000::~CqvOptionsJPG2000() = default;

void CqvOptionsJPG2000::setupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CqvOptionsJPG2000"));
    setWindowTitle(tr("JPEG2000"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(330, 220);

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mLosslessLabel = new QLabel(tr("Compression"), this);
    mLosslessLabel->setObjectName(QStringLiteral("lossless_LBL"));
    mLosslessLabel->setToolTip(tr("Select the type of compressionr"));
    horizontalLayout->addWidget(mLosslessLabel);
    mLosslessCombo = new QComboBox(this);
    mLosslessCombo->setObjectName(QStringLiteral("lossless_CBB"));
    mLosslessCombo->setToolTip(tr("Select the type of compression"));
    horizontalLayout->addWidget(mLosslessCombo, 1);
    verticalLayout->addLayout(horizontalLayout);

    auto* gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    const QString qualityTip = tr("Set image compression by quality, higher quality results in larger file");
    mQualityRadio = new QRadioButton(tr("Quality"), this);
    mQualityRadio->setObjectName(QStringLiteral("quality_RDB"));
    mQualityRadio->setChecked(true);
    mQualityRadio->setAutoExclusive(false);
    mQualityRadio->setToolTip(qualityTip);
    gridLayout->addWidget(mQualityRadio, 0, 0);
    mQualitySlider = new QSlider(Qt::Horizontal, this);
    mQualitySlider->setObjectName(QStringLiteral("quality_SLD"));
    mQualitySlider->setRange(5, 100);
    mQualitySlider->setSingleStep(5);
    mQualitySlider->setPageStep(5);
    mQualitySlider->setSliderPosition(80);
    mQualitySlider->setToolTip(qualityTip);
    gridLayout->addWidget(mQualitySlider, 0, 1);
    mQualityCombo = new QComboBox(this);
    mQualityCombo->setObjectName(QStringLiteral("quality_CBB"));
    mQualityCombo->setToolTip(tr("Select a preset quality factor"));
    gridLayout->addWidget(mQualityCombo, 0, 2);
    mQualityLabel = new QLabel(tr("80 %"), this);
    mQualityLabel->setObjectName(QStringLiteral("quality_LBL"));
    mQualityLabel->setMinimumWidth(44);
    mQualityLabel->setAlignment(Qt::AlignCenter);
    mQualityLabel->setToolTip(tr("Quality factor in percentage"));
    gridLayout->addWidget(mQualityLabel, 0, 3);

    const QString ratioTip
        = tr("Set image compression by compression ratio, smaller ratio results in larger file");
    mRatioRadio = new QRadioButton(tr("Ratio"), this);
    mRatioRadio->setObjectName(QStringLiteral("ratio_RDB"));
    mRatioRadio->setAutoExclusive(false);
    mRatioRadio->setToolTip(ratioTip);
    gridLayout->addWidget(mRatioRadio, 1, 0);
    mRatioSpin = new QSpinBox(this);
    mRatioSpin->setObjectName(QStringLiteral("ratio_SPB"));
    mRatioSpin->setRange(1, 1000);
    mRatioSpin->setValue(10);
    mRatioSpin->setAlignment(Qt::AlignCenter);
    mRatioSpin->setToolTip(ratioTip);
    gridLayout->addWidget(mRatioSpin, 1, 2);
    mRatioLabel = new QLabel(tr(":1"), this);
    mRatioLabel->setObjectName(QStringLiteral("ratio_LBL"));
    gridLayout->addWidget(mRatioLabel, 1, 3);

    const QString sizeTip
        = tr("Set image compression by file size, smaller file size results in less image quality");
    mSizeRadio = new QRadioButton(tr("Size"), this);
    mSizeRadio->setObjectName(QStringLiteral("size_RDB"));
    mSizeRadio->setAutoExclusive(false);
    mSizeRadio->setToolTip(sizeTip);
    gridLayout->addWidget(mSizeRadio, 2, 0);
    mSizeSpin = new QSpinBox(this);
    mSizeSpin->setObjectName(QStringLiteral("size_SPB"));
    mSizeSpin->setRange(50, 100000);
    mSizeSpin->setSingleStep(50);
    mSizeSpin->setValue(1500);
    mSizeSpin->setAlignment(Qt::AlignCenter);
    mSizeSpin->setSuffix(QString());
    mSizeSpin->setToolTip(sizeTip);
    gridLayout->addWidget(mSizeSpin, 2, 2);
    mSizeLabel = new QLabel(tr("kB"), this);
    mSizeLabel->setObjectName(QStringLiteral("size_LBL"));
    gridLayout->addWidget(mSizeLabel, 2, 3);
    verticalLayout->addLayout(gridLayout);

    auto* horizontalLayout2 = new QHBoxLayout();
    horizontalLayout2->setObjectName(QStringLiteral("horizontalLayout_2"));
    const QString estimateTip = tr("Estimated file size");
    mFileSizeNameLabel = new QLabel(tr("File Size:"), this);
    mFileSizeNameLabel->setObjectName(QStringLiteral("kBN_LBL"));
    mFileSizeNameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mFileSizeNameLabel->setToolTip(estimateTip);
    horizontalLayout2->addWidget(mFileSizeNameLabel);
    mFileSizeLabel = new QLabel(tr("0 kB"), this);
    mFileSizeLabel->setObjectName(QStringLiteral("kBS_LBL"));
    mFileSizeLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mFileSizeLabel->setToolTip(estimateTip);
    horizontalLayout2->addWidget(mFileSizeLabel);
    verticalLayout->addLayout(horizontalLayout2);

    mButtonBox = new QDialogButtonBox(this);
    mButtonBox->setObjectName(QStringLiteral("ok_BOX"));
    mButtonBox->setLayoutDirection(Qt::LeftToRight);
    mButtonBox->setOrientation(Qt::Horizontal);
    mButtonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    mButtonBox->setCenterButtons(false);
    verticalLayout->addWidget(mButtonBox);

    connect(mButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
}

void CqvOptionsJPG2000::connectUIElements()
{
    connect(mLosslessCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvOptionsJPG2000::slotChangeStateLossless);
    connect(mLosslessCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvOptionsJPG2000::slotShowFileSize);
    connect(mQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvOptionsJPG2000::slotComboQuality);
    connect(mQualitySlider, &QSlider::valueChanged, this, &CqvOptionsJPG2000::slotWriteQuality);
    connect(mQualitySlider, &QSlider::valueChanged, this, &CqvOptionsJPG2000::slotShowFileSize);
    connect(mRatioSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CqvOptionsJPG2000::slotShowFileSize);
    connect(mSizeSpin, QOverload<int>::of(&QSpinBox::valueChanged), this, &CqvOptionsJPG2000::slotShowFileSize);
    for (QRadioButton* button : {mQualityRadio, mRatioRadio, mSizeRadio})
        connect(button, &QRadioButton::clicked, this, &CqvOptionsJPG2000::slotChangeLossyOption);
}

void CqvOptionsJPG2000::initDefaultValues(
    bool lossless, EqvJpeg2000LossyOption option, int quality, int ratio, int sizeKB)
{
    if (lossless) {
        mLosslessCombo->setCurrentIndex(1);
        slotChangeStateLossless();
    } else {
        mLosslessCombo->setCurrentIndex(0);
        slotChangeStateLossless();
        switch (option) {
        case EqvJpeg2000LossyQuality: mQualityRadio->setChecked(true); break;
        case EqvJpeg2000LossyRatio: mRatioRadio->setChecked(true); break;
        case EqvJpeg2000LossySize: mSizeRadio->setChecked(true); break;
        default:
            qvDebug("F:%s L:%d: CqvOptionsJPG2000::initDefaultValues()", __FILE__, __LINE__);
            qvDebug("F:%s L:%d: Error: No option set, using EqvJpeg2000LossyQuality.", __FILE__, __LINE__);
            mQualityRadio->setChecked(true);
            break;
        }
        slotChangeLossyOption();
    }
    const int shownQuality = quality == 0 ? 80 : quality;
    mQualitySlider->setValue(shownQuality);
    slotWriteQuality(shownQuality);
    mRatioSpin->setValue(ratio == 0 ? 5 : ratio);
    mSizeSpin->setValue(sizeKB == 0 ? 3000 : sizeKB);
}

bool CqvOptionsJPG2000::isLossless() const
{
    return mLosslessCombo->currentData().toBool();
}

EqvJpeg2000LossyOption CqvOptionsJPG2000::getLossyOption() const
{
    const int id = mModeGroup->checkedId();
    return EqvJpeg2000LossyOption(id < 0 ? 0 : id);
}

int CqvOptionsJPG2000::getQuality() const
{
    return mQualitySlider->value();
}

int CqvOptionsJPG2000::getRatio() const
{
    return mRatioSpin->value();
}

int CqvOptionsJPG2000::getSize() const
{
    return mSizeSpin->value();
}

void CqvOptionsJPG2000::slotChangeStateLossless()
{
    if (isLossless()) {
        for (QWidget* w : std::initializer_list<QWidget*> {mQualityRadio, mRatioRadio, mSizeRadio, mQualitySlider,
                 mQualityCombo, mQualityLabel, mRatioSpin, mSizeSpin})
            w->setEnabled(false);
        return;
    }
    slotChangeLossyOption();
    for (QRadioButton* button : {mQualityRadio, mRatioRadio, mSizeRadio}) button->setEnabled(true);
}

void CqvOptionsJPG2000::slotChangeLossyOption()
{
    const bool q = mQualityRadio->isChecked();
    const bool r = mRatioRadio->isChecked();
    const bool s = mSizeRadio->isChecked();
    const bool byQuality = q && !r && !s;
    const bool byRatio = r && !q && !s;
    const bool bySize = s && !q && !r;
    mQualitySlider->setEnabled(byQuality);
    mQualityCombo->setEnabled(byQuality);
    mQualityLabel->setEnabled(byQuality);
    mRatioLabel->setEnabled(byRatio);
    mRatioSpin->setEnabled(byRatio);
    mSizeLabel->setEnabled(bySize);
    mSizeSpin->setEnabled(bySize);
    slotShowFileSize();
}

void CqvOptionsJPG2000::slotWriteQuality(int percent)
{
    NqvJpegQualityPresets::showQuality(mQualityCombo, mQualityLabel, mPresetMovesSlider, percent);
}

void CqvOptionsJPG2000::slotShowFileSize()
{
    const double rawMB = mUncompressedBytes / kMebibyte;
    if (isLossless())
        mEstimatedFileSize = CqvImageFileJPG2000::qualityToRateFactor(100) * rawMB;
    else if (mRatioRadio->isChecked())
        mEstimatedFileSize = rawMB / mRatioSpin->value();
    else if (mQualityRadio->isChecked())
        mEstimatedFileSize = CqvImageFileJPG2000::qualityToRateFactor(mQualitySlider->value()) * rawMB;
    else if (mSizeRadio->isChecked())
        mEstimatedFileSize = mSizeSpin->value() / 1024.0;
    mFileSizeLabel->setText(QString::number(mEstimatedFileSize, 'f', 2) + tr(" MB"));
}

void CqvOptionsJPG2000::slotComboQuality(int choice)
{
    if (mPresetMovesSlider && choice >= 0) mQualitySlider->setValue(mQualityCombo->itemData(choice).toInt());
    slotShowFileSize();
}
