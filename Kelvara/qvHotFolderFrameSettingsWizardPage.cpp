#include "Kelvara/qvHotFolderFrameSettingsWizardPage.h"

#include "Base/qvLogFile.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderSetupWizard.h"
#include "Kelvara/qvKelvaraSystem.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Window/qvApplicationClientConnector.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
QToolButton* toolButton(const char* name, const char* icon, int side, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(side, side));
    return button;
}
} // namespace

CqvHotFolderFrameSettingsWizardPage::CqvHotFolderFrameSettingsWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderWizardPage(wizard)
{
    setObjectName(QStringLiteral("CqvHotFolderFrameSettingsWizardPage"));
    QGridLayout* grid = createForm("CqvHotFolderFrameSettingsWidget");
    QWidget* form = grid->parentWidget();
    grid->setVerticalSpacing(5);
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(margins.left(), 12, margins.right(), 0);

    auto* presetRow = new QHBoxLayout;
    presetRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    presetRow->setSpacing(12);
    auto* presetLabel = new QLabel(QCoreApplication::translate("CqvHotFolderFrameSettingsWidget", "Preset"), form);
    presetLabel->setObjectName(QStringLiteral("framesetting_LBL"));
    presetLabel->setWordWrap(false);
    mPresets = new QComboBox(form);
    mPresets->setObjectName(QStringLiteral("frameSetting_CBB"));
    mPresets->setEditable(false);
    mPresets->setToolTip(QCoreApplication::translate("CqvHotFolderFrameSettingsWidget", "Choose a preset, which has been created with Velmora or RIR"));
    QToolButton* info = toolButton("frameSettingInfo_TBN", ":/QV8_items/Buttons/info.svg", 16, form);
    info->setToolTip(QCoreApplication::translate("CqvHotFolderFrameSettingsWidget", "<html><head/><body><p align=\"justify\">Shows a detailed description of the "
                              "administrated filters that are defined by the frame setting.</p></body></html>"));
    QToolButton* reload = toolButton("frameSettingReload_TBN", ":/QV8_items/Buttons/Reload.svg", 24, form);
    reload->setToolTip(QCoreApplication::translate("CqvHotFolderFrameSettingsWidget", "Refresh the preset list"));
    presetRow->addWidget(presetLabel);
    presetRow->addWidget(mPresets);
    presetRow->addWidget(info);
    presetRow->addWidget(reload);
    presetRow->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(presetRow, 0, 0);

    auto* appRow = new QHBoxLayout;
    appRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    mAppLabel = new QLabel(QCoreApplication::translate("CqvHotFolderFrameSettingsWidget", "Click to open application"), form);
    mAppLabel->setObjectName(QStringLiteral("app_LBL"));
    mAppLabel->setWordWrap(false);
    QToolButton* qv8 = toolButton("QV8_TBN", ":/QV8_items/Logos/QV8.ico", 64, form);
    qv8->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    qv8->setText(QStringLiteral("QV8"));
    QToolButton* hdr = toolButton("HDR_TBN", ":/QV8_items/Logos/QV8_HDR.ico", 64, form);
    hdr->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    hdr->setText(QStringLiteral("RIR"));
    appRow->addWidget(mAppLabel, 1);
    appRow->addSpacerItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    appRow->addWidget(qv8);
    appRow->addSpacerItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    appRow->addWidget(hdr);
    appRow->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(appRow, 1, 0);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    mInfo = new QLabel(QCoreApplication::translate("CqvHotFolderFrameSettingsWidget", "Info"), form);
    mInfo->setObjectName(QStringLiteral("info_LBL"));
    mInfo->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    mInfo->setWordWrap(true);
    grid->addWidget(mInfo, 3, 0);

    info->hide();
    mInfo->hide();
    connect(mPresets, qOverload<int>(&QComboBox::activated), this,
        &CqvHotFolderFrameSettingsWizardPage::slotHotFolderFrameSettingChanged);
    connect(reload, &QToolButton::clicked, this, &CqvHotFolderFrameSettingsWizardPage::slotReloadFrameSettings);
    connect(qv8, &QToolButton::clicked, this, &CqvHotFolderFrameSettingsWizardPage::slotStartQV8);
    connect(hdr, &QToolButton::clicked, this, &CqvHotFolderFrameSettingsWizardPage::slotStartHDR);
    setTitle(tr("HotFolder Preset"));
    setSubTitle(QStringLiteral("%1\n\n%2\n\n%3")
                    .arg(tr("A HotFolder preset is a set of your favorite parameters and tools, which you can export from "
                            "Velmora scanner software or from Velmora RIR software using the “Export as HotFolder "
                            "preset” command in the “Frame” menu. Chose a HotFolder preset from the drop-down list to "
                            "have your HotFolder apply it automatically."),
                        tr("If you haven't created your own HotFolder preset yet or if you want to create a new one, you "
                           "can click on the Velmora icons below to start Velmora or Velmora RIR to prepare a new "
                           "HotFolder preset."),
                        tr("You can leave this setup-navrel open and refresh the list by clicking on the “reload” button "
                           "next to it after having exported the new preset.")));
    setPixmap(QWizard::BackgroundPixmap, QPixmap(QStringLiteral(":/QV8_items/Backgrounds/HFNavrel_FrameSettings.png")));
    mTimer = new QTimer(this);
    mTimer->setSingleShot(true);
    mTimer->setInterval(5000);
    connect(mTimer, &QTimer::timeout, this, &CqvHotFolderFrameSettingsWizardPage::slotTimerFinished);
    if (wizard)
        connect(this, &CqvHotFolderFrameSettingsWizardPage::signalFrameSettingsReloaded, wizard,
            &CqvHotFolderSetupWizard::signalFrameSettingsReloaded);
}

void CqvHotFolderFrameSettingsWizardPage::initializePage()
{
    CqvMainHotFolderWindow::fillPresetComboBox(mPresets, mHotFolder ? mHotFolder->presetName() : QString());
    mAppLabel->setText(QStringLiteral("<html><head/><body><p><span style=\" color:#%1;\">%2</span></p></body></html>")
                           .arg(mPresets->count() == 1 ? QStringLiteral("ff0000") : QStringLiteral("000000"),
                               QCoreApplication::translate("CqvHotFolderFrameSettingsWidget", "Click to open application")));
}

void CqvHotFolderFrameSettingsWizardPage::slotHotFolderFrameSettingChanged(int newIndex)
{
    bool isNumber = false;
    const int data = mPresets->itemData(newIndex).toInt(&isNumber);
    // a vanished preset kept in the list has no data and stays the chosen name
    if (isNumber && data < 0)
        mHotFolder->clearPresetName();
    else
        mHotFolder->setPresetName(mPresets->currentText());
    notifyHotFolderChanged(3);
}

void CqvHotFolderFrameSettingsWizardPage::slotReloadFrameSettings()
{
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    const QStringList oldNames = controller.presetList();
    const QString oldText = mPresets->currentText();
    CqvMainHotFolderWindow::reloadPresetComboBox(mPresets);
    controller.checkPresetsOfFolders();
    const QString newText = mPresets->currentText();
    const QStringList newNames = controller.presetList();
    if (newText != oldText) {
        const QVariant data = mPresets->currentData();
        if (data.isValid() && data.toInt() < 0)
            mHotFolder->clearPresetName();
        else
            mHotFolder->setPresetName(newText);
        notifyHotFolderChanged(3);
    }
    showInfo(reloadInfoText(oldNames, newNames));
    emit signalFrameSettingsReloaded(false);
}

QString CqvHotFolderFrameSettingsWizardPage::reloadInfoText(const QStringList& oldNames, const QStringList& newNames) const
{
    return messageHtml(mInfoTitle, CqvMainHotFolderWindow::presetChangeMessages(oldNames, newNames), false);
}

void CqvHotFolderFrameSettingsWizardPage::slotStartQV8()
{
    startApplication(true);
}

void CqvHotFolderFrameSettingsWizardPage::slotStartHDR()
{
    startApplication(false);
}

void CqvHotFolderFrameSettingsWizardPage::startApplication(bool mainProgram)
{
    auto* connector = new CqvApplicationClientConnector(mainProgram ? QStringLiteral("QV8Server") : QStringLiteral("RAZAvodad"));
    QString text;
    if (connector->isConnected()) {
        connector->sendMessage(QStringLiteral("--show"));
        text = messageHtml(mInfoTitle, {tr("Application is already running; bringing it up to front.")}, false);
    } else {
        delete connector;
        QString report;
        const bool started = mainProgram ? NqvSystem::startVelmoraApp(report) : NqvSystem::startHDRApp(report);
        text = started ? messageHtml(mInfoTitle, {tr("Application started")}, false)
                       : messageHtml(mErrorTitle, {tr("Application could not be started. Please check the logfile.")}, true);
        if (!report.isEmpty()) qvDebug(report);
    }
    showInfo(text);
}

void CqvHotFolderFrameSettingsWizardPage::showInfo(const QString& text)
{
    mInfo->setText(text);
    mInfo->show();
    mTimer->stop();
    mTimer->start();
}

void CqvHotFolderFrameSettingsWizardPage::slotTimerFinished()
{
    mInfo->hide();
}
