#include "Kelvara/qvHotFolderFileSizeWizardPage.h"

#include "Kelvara/qvHotFolder.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr int kDefaultWidth = 1920, kDefaultHeight = 1080, kDefaultResolution = 300;

QSpinBox* spinBox(const char* name, int minimum, int maximum, int step, int value, const QString& tip, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    box->setMinimumWidth(70);
    box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    box->setToolTip(tip);
    return box;
}

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}
} // namespace

CqvHotFolderFileSizeWizardPage::CqvHotFolderFileSizeWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderWizardPage(wizard)
{
    setObjectName(QStringLiteral("CqvHotFolderFileSizeWizardPage"));
    QGridLayout* grid = createForm("CqvHotFolderFileSizeWidget");
    QWidget* form = grid->parentWidget();
    mLimitSize = new QCheckBox(QCoreApplication::translate("CqvHotFolderFileSizeWidget", "Limit file size"), form);
    mLimitSize->setObjectName(QStringLiteral("outSize_CBX"));
    mLimitSize->setToolTip(QCoreApplication::translate("CqvHotFolderFileSizeWidget", "Activate to set maximum width and height for processed images"));
    grid->addWidget(mLimitSize, 0, 0);
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    mSizeX = spinBox("outSizeX_SPB", 10, 30000, 32, kDefaultWidth, QCoreApplication::translate("CqvHotFolderFileSizeWidget", "Maximum width for processed images"), form);
    mSizeY = spinBox("outSizeY_SPB", 10, 30000, 32, kDefaultHeight, QCoreApplication::translate("CqvHotFolderFileSizeWidget", "Maximum height for processed images"), form);
    sizeRow->addWidget(mSizeX);
    sizeRow->addWidget(label("timexsLBL", QCoreApplication::translate("CqvHotFolderFileSizeWidget", "x"), form));
    sizeRow->addWidget(mSizeY);
    sizeRow->addWidget(label("px_LBL", QCoreApplication::translate("CqvHotFolderFileSizeWidget", "pixels"), form));
    sizeRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(sizeRow, 0, 1);
    mCustomResolution = new QCheckBox(QCoreApplication::translate("CqvHotFolderFileSizeWidget", "Specify output resolution"), form);
    mCustomResolution->setObjectName(QStringLiteral("outResolution_CBX"));
    mCustomResolution->setToolTip(QCoreApplication::translate("CqvHotFolderFileSizeWidget", "Activate to specify an output resolution"));
    grid->addWidget(mCustomResolution, 1, 0);
    auto* resolutionRow = new QHBoxLayout;
    resolutionRow->setObjectName(QStringLiteral("horizontalLayout_9"));
    mResolution = spinBox("outResolution_SPB", 72, 15000, 100, kDefaultResolution, QCoreApplication::translate("CqvHotFolderFileSizeWidget", "Output resolution in ppi"), form);
    resolutionRow->addWidget(mResolution);
    resolutionRow->addWidget(label("ppi_LBL", QCoreApplication::translate("CqvHotFolderFileSizeWidget", "ppi"), form));
    resolutionRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(resolutionRow, 1, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    connect(mLimitSize, &QCheckBox::clicked, this, &CqvHotFolderFileSizeWizardPage::slotCustomOutSizeEnabled);
    connect(mSizeX, qOverload<int>(&QSpinBox::valueChanged), this, &CqvHotFolderFileSizeWizardPage::slotOutSizeXChange);
    connect(mSizeY, qOverload<int>(&QSpinBox::valueChanged), this, &CqvHotFolderFileSizeWizardPage::slotOutSizeYChange);
    connect(mCustomResolution, &QCheckBox::clicked, this, &CqvHotFolderFileSizeWizardPage::slotCustomOutResolutionEnabled);
    connect(mResolution, qOverload<int>(&QSpinBox::valueChanged), this,
        &CqvHotFolderFileSizeWizardPage::slotOutResolutionChange);
    setTitle(tr("Optional: Output Size"));
    setSubTitle(QStringLiteral("%1\n\n%2").arg(
        tr("You may specify an output size restriction in pixel x pixel or an output resolution in ppi for your processed "
           "image files."),
        tr("The limitations will only be applied to images that exceed the given size or resolution. Images with smaller "
           "dimensions will not be resized.")));
    setPixmap(QWizard::BackgroundPixmap, QPixmap(QStringLiteral(":/QV8_items/Backgrounds/HFNavrel_FileSize.png")));
}

void CqvHotFolderFileSizeWizardPage::initializePage()
{
    const SqvHotFolderExportAttributes output = mHotFolder->exportAttributes();
    {
        const QSignalBlocker check(mLimitSize);
        const QSignalBlocker x(mSizeX);
        const QSignalBlocker y(mSizeY);
        const bool limited = output.outputSize.width() > 0 && output.outputSize.height() > 0;
        mLimitSize->setChecked(limited);
        mSizeX->setEnabled(limited);
        mSizeY->setEnabled(limited);
        mSizeX->setValue(limited ? output.outputSize.width() : kDefaultWidth);
        mSizeY->setValue(limited ? output.outputSize.height() : kDefaultHeight);
    }
    {
        const QSignalBlocker check(mCustomResolution);
        mCustomResolution->setChecked(int(output.resolution) > 0);
    }
    initResolutionSpinBox();
}

void CqvHotFolderFileSizeWizardPage::initResolutionSpinBox()
{
    const QSignalBlocker blocker(mResolution);
    const bool custom = mCustomResolution->isChecked();
    mResolution->setEnabled(custom);
    mResolution->setValue(custom ? int(mHotFolder->exportAttributes().resolution) : kDefaultResolution);
}

void CqvHotFolderFileSizeWizardPage::slotCustomOutSizeEnabled(bool checked)
{
    mSizeX->setEnabled(checked);
    mSizeY->setEnabled(checked);
    mHotFolder->setOutputSize(checked ? QSize(mSizeX->value(), mSizeY->value()) : QSize());
}

void CqvHotFolderFileSizeWizardPage::slotOutSizeXChange(int sizeX)
{
    mHotFolder->setOutputSize(QSize(sizeX, mSizeY->value()));
}

void CqvHotFolderFileSizeWizardPage::slotOutSizeYChange(int sizeY)
{
    mHotFolder->setOutputSize(QSize(mSizeX->value(), sizeY));
}

void CqvHotFolderFileSizeWizardPage::slotCustomOutResolutionEnabled(bool checked)
{
    mHotFolder->setOutputResolution(checked ? double(mResolution->value()) : 0.0);
    initResolutionSpinBox();
}

void CqvHotFolderFileSizeWizardPage::slotOutResolutionChange(int resolution)
{
    mHotFolder->setOutputResolution(resolution);
}
