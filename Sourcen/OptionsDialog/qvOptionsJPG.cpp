#include "OptionsDialog/qvOptionsJPG.h"

#include "Base/qvLogFile.h"
#include "OptionsDialog/qvJpegQualityPresets.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

CqvOptionsJPG::CqvOptionsJPG(EqvJpegFormat format, int quality)
{
    setupUi();
    mPresetMovesSlider = true;
    NqvJpegQualityPresets::fill(mQualityCombo);
    mFormatGroup = new QButtonGroup(this);
    mFormatGroup->setExclusive(true);
    mFormatGroup->addButton(mStandardRadio, JPEG_STANDARD);
    mFormatGroup->addButton(mOptimizedRadio, JPEG_OPTIMIZED);
    mFormatGroup->addButton(mProgressiveRadio, JPEG_PROGRESSIVE);
    // the message boxes' button style
    mButtonBox->setStyleSheet(compactButtonStyleSheet());
    connect(mQualitySlider, &QSlider::valueChanged, this, &CqvOptionsJPG::slotWriteQuality);
    connect(mQualityCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvOptionsJPG::slotComboQuality);
    initDefaultValues(format, quality);
}

CqvOptionsJPG::~CqvOptionsJPG() = default;

void CqvOptionsJPG::setupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CqvOptionsJPG"));
    setWindowTitle(tr("JPEG"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(330, 242);

    auto* verticalLayout3 = new QVBoxLayout(this);
    verticalLayout3->setObjectName(QStringLiteral("verticalLayout_3"));
    auto* verticalLayout2 = new QVBoxLayout();
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));

    // The names are crossed on purpose: the box titled "Quality" is "format_GBX".
    mQualityBox = new QGroupBox(tr("Quality"), this);
    mQualityBox->setObjectName(QStringLiteral("format_GBX"));
    auto* horizontalLayout = new QHBoxLayout(mQualityBox);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mLowLabel = new QLabel(tr("Low"), mQualityBox);
    mLowLabel->setObjectName(QStringLiteral("qlow_LBL"));
    horizontalLayout->addWidget(mLowLabel);
    mQualitySlider = new QSlider(Qt::Horizontal, mQualityBox);
    mQualitySlider->setObjectName(QStringLiteral("quality_SLD"));
    mQualitySlider->setRange(5, 100);
    mQualitySlider->setSingleStep(5);
    mQualitySlider->setPageStep(5);
    mQualitySlider->setValue(85);
    mQualitySlider->setTickPosition(QSlider::TicksBelow);
    mQualitySlider->setTickInterval(5);
    mQualitySlider->setToolTip(tr("Set image quality, higher quality results in larger file"));
    horizontalLayout->addWidget(mQualitySlider, 1);
    mHighLabel = new QLabel(tr("High"), mQualityBox);
    mHighLabel->setObjectName(QStringLiteral("qhigh_LBL"));
    mHighLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mHighLabel->setLayoutDirection(Qt::LeftToRight);
    horizontalLayout->addWidget(mHighLabel);
    mQualityCombo = new QComboBox(mQualityBox);
    mQualityCombo->setObjectName(QStringLiteral("quality_CBB"));
    mQualityCombo->setMinimumWidth(61);
    mQualityCombo->setToolTip(tr("Select a preset quality factor"));
    horizontalLayout->addWidget(mQualityCombo);
    mQualityLabel = new QLabel(tr("85 %"), mQualityBox);
    mQualityLabel->setObjectName(QStringLiteral("quality_LBL"));
    mQualityLabel->setMinimumWidth(44);
    mQualityLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mQualityLabel->setToolTip(tr("Quality factor in percentage"));
    horizontalLayout->addWidget(mQualityLabel);
    verticalLayout2->addWidget(mQualityBox);

    mFormatBox = new QGroupBox(tr("Format"), this);
    mFormatBox->setObjectName(QStringLiteral("quality_GBX"));
    auto* verticalLayout4 = new QVBoxLayout(mFormatBox);
    verticalLayout4->setObjectName(QStringLiteral("verticalLayout_4"));
    mStandardRadio = new QRadioButton(tr("Baseline (Standard)"), mFormatBox);
    mStandardRadio->setObjectName(QStringLiteral("standard_RDB"));
    mStandardRadio->setToolTip(tr("Standard JPEG compression"));
    verticalLayout4->addWidget(mStandardRadio);
    mOptimizedRadio = new QRadioButton(tr("Baseline (Optimized)"), mFormatBox);
    mOptimizedRadio->setObjectName(QStringLiteral("optimized_RDB"));
    mOptimizedRadio->setToolTip(
        tr("Optimize compression for small file size, may result in file slightly slower to open"));
    verticalLayout4->addWidget(mOptimizedRadio);
    mProgressiveRadio = new QRadioButton(tr("Progressive"), mFormatBox);
    mProgressiveRadio->setObjectName(QStringLiteral("progressive_RDB"));
    mProgressiveRadio->setToolTip(tr("Optimize compression for web use, may result in slightly larger file"));
    verticalLayout4->addWidget(mProgressiveRadio);
    verticalLayout2->addWidget(mFormatBox);
    verticalLayout3->addLayout(verticalLayout2);

    mButtonBox = new QDialogButtonBox(this);
    mButtonBox->setObjectName(QStringLiteral("ok_BOX"));
    mButtonBox->setOrientation(Qt::Horizontal);
    mButtonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout3->addWidget(mButtonBox);

    connect(mButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
}

void CqvOptionsJPG::initDefaultValues(EqvJpegFormat format, int quality)
{
    switch (format) {
    case JPEG_STANDARD: mStandardRadio->setChecked(true); break;
    case JPEG_OPTIMIZED: mOptimizedRadio->setChecked(true); break;
    case JPEG_PROGRESSIVE: mProgressiveRadio->setChecked(true); break;
    default:
        qvDebug("F:%s L:%d: CqvOptionsJPG::initDefaultValues()", __FILE__, __LINE__);
        qvDebug("F:%s L:%d: Error: No option set, using JPEG_STANDARD.", __FILE__, __LINE__);
        mStandardRadio->setChecked(true);
        break;
    }
    int value = std::min(quality, 100);
    if (value < 1) value = 80;
    mQualitySlider->setValue(value);
    // An unchanged slider sends no signal, and the label still shows the form's text.
    slotWriteQuality(mQualitySlider->value());
}

EqvJpegFormat CqvOptionsJPG::getFormat() const
{
    const int id = mFormatGroup->checkedId();
    return EqvJpegFormat(id < 0 ? 0 : id);
}

int CqvOptionsJPG::getQuality() const
{
    return mQualitySlider->value();
}

void CqvOptionsJPG::slotWriteQuality(int percent)
{
    NqvJpegQualityPresets::showQuality(mQualityCombo, mQualityLabel, mPresetMovesSlider, percent);
}

void CqvOptionsJPG::slotComboQuality(int choice)
{
    if (mPresetMovesSlider && choice >= 0) mQualitySlider->setValue(mQualityCombo->itemData(choice).toInt());
}
