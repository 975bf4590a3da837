/*
 * Runs the scanning step of the wizard and puts a check of the colour settings before its start.
 * The scan button and Next both lead to slotScanTargetStart(), which locks the controls and sends
 * signalInitiatePC(); the receiver does the scan. Progress comes back through slotShowStatus() and
 * the end through slotScanTargetFinished(). mScanDone decides whether the page may be left, so
 * slotScanTargetFinished() has to come before slotScanSuccessful(), which asks the wizard to move
 * on.
 */
#include "Calibration/qvPC2Scan.h"

#include "Base/qvSingleton.h"
#include "Calibration/qvICCProfEditWizPageTemplate.h"
#include "Calibration/qvPCWizardPageForm.h"
#include "Colour/qvEngineList.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWizard>

namespace {
// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString formText(const char* text)
{
    return QCoreApplication::translate("pc2scan", text);
}
} // namespace

CqvPC2Scan::CqvPC2Scan(QWidget* parent)
    : QWizardPage(parent)
{
    setupUi();
    connect(mScanPBN, &QPushButton::clicked, this, &CqvPC2Scan::slotScanTargetStart);
    // The status text travels as a signal, so that others can follow it as well as the label.
    connect(this, &CqvPC2Scan::signalShowStatus, mStatusLBL, &QLabel::setText);
}

void CqvPC2Scan::setupUi()
{
    setObjectName(QStringLiteral("pc2scan"));
    resize(622, 405);
    auto* layout = new QVBoxLayout(this);
    NqvPCWizardPageForm::addHeader(this, layout,
        formText(QT_TRANSLATE_NOOP("pc2scan", "<b>Printer Profiling</b> - Step 3 of 4 - Scanning Target")));

    auto* contents = new QHBoxLayout();
    QLabel* picture = NqvPCWizardPageForm::createPicture(
        this, QStringLiteral(":/PrinterCalibration/QV8_items/PrinterCalibration/pc_scanner.svg"), QSize(160, 132));
    picture->setMinimumWidth(160);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setWordWrap(true);
    contents->addWidget(picture, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout();
    mDescriptionLBL = new QLabel(this);
    mDescriptionLBL->setObjectName(QStringLiteral("descriptionLBL"));
    mDescriptionLBL->setMinimumSize(300, 80);
    mDescriptionLBL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mDescriptionLBL->setWordWrap(true);
    mDescriptionLBL->setText(formText(QT_TRANSLATE_NOOP("pc2scan",
        "<html><head/><body><p>Please let the target print dry completely before scanning it. Some papers "
        "need up to "
        "24 hours before being completely dry. You may close this assistant for now and resume the profiling "
        "process "
        "later.</p></body></html>")));
    right->addWidget(mDescriptionLBL);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    mScanPBN = new QPushButton(formText(QT_TRANSLATE_NOOP("pc2scan", "Scan Profiling Target")), this);
    mScanPBN->setObjectName(QStringLiteral("scanPBN"));
    mScanPBN->setStyleSheet(QString::fromLatin1(kICCProfEditWizActionStyle));
    buttons->addWidget(mScanPBN);
    buttons->addStretch(1);
    right->addLayout(buttons);
    mStatusLBL = new QLabel(this);
    mStatusLBL->setObjectName(QStringLiteral("statusLBL"));
    mStatusLBL->setMinimumHeight(30);
    mStatusLBL->setAlignment(Qt::AlignCenter);
    mStatusLBL->setWordWrap(true);
    right->addWidget(mStatusLBL);
    right->addStretch(1);
    contents->addLayout(right, 1);
    layout->addLayout(contents, 1);
}

QString CqvPC2Scan::colorManagementReport()
{
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    QString report;
    if (options.getCMSInputMatch() != EqvCMSInputMatch_matched)
        report += tr("* ColorManagement for \"Input -> Internal\" is disabled!\n");
    const CqvProfileBase input = options.getCMSInputProfile();
    // An unset profile is reported by itself; the comparison with the standard profile is made for
    // a valid one only.
    if (!input.isValid()) {
        report += tr("* Input profile is not set.\n");
    } else {
        // Reduces the standard profile's path to a bare name for the comparison: "dir/Scanner.icc"
        // becomes "Scanner".
        QString standard = QFileInfo(options.getStandardInputProfileName(false, false)).fileName();
        standard.remove(QStringLiteral(".icc"));
        if (input.getDisplayName() == standard)
            report += tr("* You are using the standard input profile. Optimize the result with an individual IT8 "
                         "scanner calibration.\n");
    }
    const CqvProfileBase internal = options.getCMSInternalProfile();
    if (!internal.isValid()) {
        report += tr("* Internal profile is not set.\n");
    } else if (internal.getDisplayName()
        != CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998").getDisplayName()) {
        report += tr("* Internal profile should be set to AdobeRGB (1998).\n");
    }
    return report;
}

bool CqvPC2Scan::checkColorManagement()
{
    // Goes round until the report is empty or the user decides. "Ignore" accepts the settings as
    // they are, "Calibrate scanner" refuses the scan in favour of the IT8 run, and "Check" opens
    // the preferences, after which the report is built again from the changed options.
    for (;;) {
        const QString report = colorManagementReport();
        if (report.isEmpty()) return true;
        bool calibrate = false;
        // Three answers come back in two values: true means "Ignore", and the flag tells
        // "Calibrate scanner" from "Check".
        const bool ignore = showQuestionBox(this, tr("Attention"),
            tr("It seems your Color Management settings are not ideal for a printer calibration.\nPlease run an IT8 "
               "scanner calibration and use the Velmora IT8 target for reflective material for optimal results.")
                + QStringLiteral("\n\n")
                + tr("Please check \"Preferences > CMS\": input profile, internal profile and ColorMatching.\nDetailed "
                     "error-message:\n")
                + report,
            tr("Run an IT8 scanner calibration now or check your CMS settings if you have already calibrated your "
               "scanner.\nClick on \"Ignore\" to keep your current settings."),
            tr("Ignore"), tr("Check"), tr("Calibrate scanner"), &calibrate);
        if (ignore) return true;
        if (calibrate) {
            // The false result stops slotScanTargetStart() before it locks the controls, so the
            // page stays usable.
            emit signalRunIT8();
            return false;
        }
        // Told on closing, as every colour-management check that opens the preferences is.
        CqvFilterInterfaceOptions preferences;
        preferences.execOptionsDialog(this, nullptr, {}, {}, {}, {}, {}, true,
            CqvFilterInterfaceOptions::PageLastSelected);
    }
}

void CqvPC2Scan::enableControls(bool on)
{
    // wizard() is null until the page has been added to a QWizard; until then only the scan button
    // is switched.
    if (QWizard* w = wizard()) {
        if (QAbstractButton* back = w->button(QWizard::BackButton)) back->setEnabled(on);
        if (QAbstractButton* next = w->button(QWizard::NextButton)) next->setEnabled(on);
    }
    mScanPBN->setEnabled(on);
}

void CqvPC2Scan::slotScanTargetStart()
{
    // A refused check returns before mScanDone is touched, so a scan finished earlier still lets
    // the user go on.
    if (!checkColorManagement()) return;
    // A repeated scan blocks Next again until it has finished. Flag and controls are set before
    // the signal, because a directly connected receiver could report the end before emit returns,
    // and setting them afterwards would undo that.
    mScanDone = false;
    enableControls(false);
    emit signalInitiatePC();
}

void CqvPC2Scan::slotScanTargetFinished()
{
    mScanDone = true;
    enableControls(true);
    mScanPBN->setText(tr("Re-scan?", "offer the ability to rescan the target"));
}

void CqvPC2Scan::slotScanSuccessful()
{
    // QWizard::next() runs validatePage() first; with mScanDone still false that would start
    // another scan instead of turning the page.
    if (QWizard* w = wizard()) w->next();
}

bool CqvPC2Scan::validatePage()
{
    // Next before a finished scan starts one and stays on the page.
    if (!mScanDone) slotScanTargetStart();
    // Reads the flag again after the start: still false while the scan is running, which keeps the
    // wizard on this page.
    return mScanDone && QWizardPage::validatePage();
}

void CqvPC2Scan::slotShowStatus(bool autoFlag, int state)
{
    const QString dots = QStringLiteral(" ...");
    QString text;
    // The numbers are the states of CqvPCAutoMgr, whose signalStatus() carries the same two
    // arguments. A state added there needs a text here, or the previous one stays in view.
    switch (state) {
    case 0:
        text = autoFlag ? tr("Please click the \"Start\" button.")
                        : tr("Please adjust the scan frame as shown.\nAfterwards, click the \"Start\" button.");
        break;
    case 1: text = tr("Prescan") + dots; break;
    case 2: text = tr("Find Calibration Chart") + dots; break;
    case 3: text = tr("Zoom") + dots; break;
    case 4: text = tr("Retrieving the preview image") + dots; break;
    case 5: text = tr("Find Calibration Chart Orientation") + dots; break;
    case 6: text = tr("Searching reference file"); break;
    case 7: text = tr("Measuring the patches") + dots; break;
    case 8: text = tr("Scan & pre-processing succeeded."); break;
    case 9: text = tr("Create ICC Profile") + dots; break;
    // This line stays in view through states 11 and 12, until 13 or 14 replaces it.
    case 10: text = tr("Profile creation has been finished, profile is getting saved."); break;
    case 13: text = tr("Succeeded"); break;
    case 14: text = tr("Profiling target not found! Please place a valid Profiling Target on the flatbed!"); break;
    // 11, 12 and unknown states leave the line as it is.
    default: return;
    }
    emit signalShowStatus(text);
}
