#include "Kelvara/qvHotFolderFileTypeWizardPage.h"

#include "Kelvara/qvHotFolder.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr int kJpeg = 20, kJpeg2000 = 6, kPdf = 24;

QHBoxLayout* row(const char* name, QWidget* first, QWidget* second = nullptr)
{
    auto* layout = new QHBoxLayout;
    layout->setObjectName(QString::fromLatin1(name));
    layout->addWidget(first);
    if (second) layout->addWidget(second);
    layout->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return layout;
}

void selectData(QComboBox* box, int data)
{
    const int index = box->findData(data);
    box->setCurrentIndex(index >= 0 ? index : 0);
}
} // namespace

CqvHotFolderFileTypeWizardPage::CqvHotFolderFileTypeWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderWizardPage(wizard)
{
    setObjectName(QStringLiteral("CqvHotFolderFileTypeWizardPage"));
    setFinalPage(true);
    QGridLayout* grid = createForm("CqvHotFolderFileTypeWidget");
    QWidget* form = grid->parentWidget();
    auto* typeLabel = new QLabel(QCoreApplication::translate("CqvHotFolderFileTypeWidget", "File type"), form);
    typeLabel->setObjectName(QStringLiteral("outFileType_LBL"));
    mFileType = new QComboBox(form);
    mFileType->setObjectName(QStringLiteral("outFileType_CBB"));
    grid->addWidget(typeLabel, 0, 0);
    grid->addLayout(row("horizontalLayout_2", mFileType), 0, 1);
    const QString qualityTip = QCoreApplication::translate("CqvHotFolderFileTypeWidget", "Quality of the jpg-compression");
    auto* qualityLabel = new QLabel(QCoreApplication::translate("CqvHotFolderFileTypeWidget", "Quality"), form);
    qualityLabel->setObjectName(QStringLiteral("jpgQuality_LBL"));
    qualityLabel->setToolTip(qualityTip);
    mQualitySlider = new QSlider(Qt::Horizontal, form);
    mQualitySlider->setObjectName(QStringLiteral("jpgQuality_SLD"));
    mQualitySlider->setRange(10, 100);
    mQualitySlider->setValue(80);
    mQualitySlider->setMinimumWidth(70);
    mQualitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mQualitySlider->setToolTip(qualityTip);
    mQuality = new QSpinBox(form);
    mQuality->setObjectName(QStringLiteral("jpgQuality_SPB"));
    mQuality->setRange(10, 100);
    mQuality->setValue(80);
    mQuality->setMinimumWidth(70);
    mQuality->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    mQuality->setToolTip(qualityTip);
    grid->addWidget(qualityLabel, 1, 0);
    grid->addLayout(row("horizontalLayout", mQualitySlider, mQuality), 1, 1);
    auto* bitsLabel = new QLabel(QCoreApplication::translate("CqvHotFolderFileTypeWidget", "Bit depth"), form);
    bitsLabel->setObjectName(QStringLiteral("outBitness_LBL"));
    mBitDepth = new QComboBox(form);
    mBitDepth->setObjectName(QStringLiteral("outBitness_CBB"));
    grid->addWidget(bitsLabel, 2, 0);
    grid->addLayout(row("horizontalLayout_3", mBitDepth), 2, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    connect(mFileType, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvHotFolderFileTypeWizardPage::slotOutFileTypeChanged);
    connect(mQualitySlider, &QSlider::sliderMoved, this, &CqvHotFolderFileTypeWizardPage::slotJPGQualityChangedBySlider);
    connect(mQuality, qOverload<int>(&QSpinBox::valueChanged), this,
        &CqvHotFolderFileTypeWizardPage::slotJPGQualityChangedBySpinBox);
    connect(mBitDepth, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvHotFolderFileTypeWizardPage::slotOutBitnessChanged);
    setTitle(tr("Optional: File Type"));
    setSubTitle(tr("Select a file type for the processed files from the drop-down menu. If you choose .jpg or .jpg2, you "
                   "can additionally specify image quality and therewith the image compression rate. A lower quality "
                   "means less file size. For certain file types you can also choose between 8 bit and 16 bit image "
                   "data."));
    setPixmap(QWizard::BackgroundPixmap, QPixmap(QStringLiteral(":/QV8_items/Backgrounds/HFNavrel_FileType.png")));
}

void CqvHotFolderFileTypeWizardPage::fillBitDepth(int bits)
{
    const QSignalBlocker blocker(mBitDepth);
    mBitDepth->clear();
    mBitDepth->addItem(QCoreApplication::translate("CqvHotFolderFileTypeWidget", "8 bit"), 8);
    mBitDepth->addItem(QCoreApplication::translate("CqvHotFolderFileTypeWidget", "16 bit"), 16);
    selectData(mBitDepth, bits);
}

void CqvHotFolderFileTypeWizardPage::showQuality(int quality)
{
    const QSignalBlocker slider(mQualitySlider);
    const QSignalBlocker spin(mQuality);
    mQualitySlider->setValue(quality);
    mQuality->setValue(quality);
}

void CqvHotFolderFileTypeWizardPage::initializePage()
{
    const SqvHotFolderExportAttributes output = mHotFolder->exportAttributes();
    {
        const QSignalBlocker blocker(mFileType);
        mFileType->clear();
        const std::pair<const char*, int> types[] = {{"JPEG", kJpeg}, {"JP2", kJpeg2000}, {"TIFF", 21}, {"PDF", kPdf}, {"PSD", 4}};
        for (const auto& type : types) mFileType->addItem(QString::fromLatin1(type.first), type.second);
        selectData(mFileType, output.fileType);
    }
    showQuality(output.jpegQuality);
    fillBitDepth(output.bitDepth);
    slotOutFileTypeChanged(mFileType->currentIndex());
}

void CqvHotFolderFileTypeWizardPage::slotOutFileTypeChanged(int index)
{
    bool isNumber = false;
    int type = mFileType->itemData(index).toInt(&isNumber);
    if (!isNumber) type = 0;
    const bool quality = type == kJpeg || type == kJpeg2000;
    mQualitySlider->setEnabled(quality);
    mQuality->setEnabled(quality);
    if (!quality) {
        mHotFolder->setJpegQuality(100);
        showQuality(100);
    }
    const bool bits = type != kJpeg && type != kPdf;
    mBitDepth->setEnabled(bits);
    if (!bits) {
        mHotFolder->setBitDepth(8);
        fillBitDepth(8);
    }
    mHotFolder->setOutputFileType(type);
}

void CqvHotFolderFileTypeWizardPage::slotJPGQualityChangedBySlider(int quality)
{
    const QSignalBlocker blocker(mQuality);
    mQuality->setValue(quality);
    mHotFolder->setJpegQuality(quality);
}

void CqvHotFolderFileTypeWizardPage::slotJPGQualityChangedBySpinBox(int quality)
{
    const QSignalBlocker blocker(mQualitySlider);
    mQualitySlider->setValue(quality);
    mHotFolder->setJpegQuality(quality);
}

void CqvHotFolderFileTypeWizardPage::slotOutBitnessChanged(int index)
{
    mHotFolder->setBitDepth(mBitDepth->itemData(index).toInt());
}
