// The scanning window's commands that hand the frame or the program to something outside the
// scan: the colour server, the support request and the update, the maker's web pages and movie,
// the about box, the IPTC editor and the frame settings report.
#include "Base/qvLogFile.h"
#include "Base/qvMakerWebSite.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvMovieHandler.h"
#include "Preview/Tools/qvInfoDialog.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Window/qvAboutDialog.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvApplicationClientConnector.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvOnlineDialogs.h"
#include "OptionsDialog/qvOptionsIPTC.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QLocale>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>

#include <memory>

namespace {

// The interface language as the preferences keep it; English when none is stored.
QLocale interfaceLocale()
{
    const CqvParameterSet group = CqvSingleton<CqvPreferences>::instance().readGroup("LanguageInformation");
    int language = QLocale::English;
    group.getValue("PrefsLanguage", language);
    return QLocale(QLocale::Language(language), QLocale::AnyCountry);
}

bool hasIptcSupport(CFH_FileTypes format, bool withPsd)
{
    return format == CFH_TIFF || format == CFH_JPEG || format == CFH_JPEG2000 || format == CFH_DNG
        || (withPsd && format == CFH_PSD);
}

} // namespace

void CqvPreviewUIPrint::slotStartKelvaraApplication()
{
    {
        // A running colour server only comes to the front: a second copy would fight over its folders.
        CqvApplicationClientConnector connector(QStringLiteral("QVKelvara"));
        if (connector.isConnected()) {
            connector.sendMessage(QStringLiteral("--show"));
            return;
        }
    }
    QString report;
    NqvSystem::startKelvaraApp(report);
    if (!report.isEmpty()) qvDebug(report);
}

void CqvPreviewUIPrint::slotSupportRequest()
{
    if (!NqvOnlineDialogs::runSupportRequest(
            interfaceLocale(), mUI.operationState().getCapabilities().scannerId, nullptr))
        qvDebug("CqvPreviewUI::slotSupportRequest : no support request registered");
}

void CqvPreviewUIPrint::slotSoftwareUpdate()
{
    showSoftwareUpdateDialog(nullptr);
}

void CqvPreviewUIPrint::showSoftwareUpdateDialog(QObject* checker)
{
    if (CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) return;
    if (!NqvOnlineDialogs::runSoftwareUpdate(checker, interfaceLocale(),
            mUI.operationState().getCapabilities().scannerId, mUI.getDocumentWindow()))
        qvDebug("CqvPreviewUI::showSoftwareUpdateDialog : no update dialog registered");
}

void CqvPreviewUIPrint::openWebSitePage(const QString& path, const char* caller)
{
    // Nothing but an https address is opened in the browser.
    const QString page = NqvMakerWebSite::pageAddress(path);
    if (page.isEmpty()) {
        qvDebug("CqvPreviewUI::%s : no https web site set (Online/WebSite)", caller);
        return;
    }
    QDesktopServices::openUrl(QUrl(page, QUrl::TolerantMode));
}

void CqvPreviewUIPrint::slotVisitSupportPage()
{
    openWebSitePage(QStringLiteral("/support-page/%1.html").arg(getLanguageCode(interfaceLocale())), "slotVisitSupportPage");
}

void CqvPreviewUIPrint::slotVisitWebsite()
{
    openWebSitePage(QStringLiteral("/"), "slotVisitWebsite");
}

void CqvPreviewUIPrint::slotVisitMovies()
{
    CqvMovieHandler movies;
    movies.slotPlayMovie(QStringLiteral("MovieDefault"), QString(), 0);
}

void CqvPreviewUIPrint::slotAbout()
{
    CqvAboutDialog::showAboutBox();
}

void CqvPreviewUIPrint::slotIPTCDialog()
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    CqvScanFrame* frame = area ? area->getFrontFrame() : nullptr;
    if (!frame) return;
    if (!hasIptcSupport(frame->getImageFormat(), true)) {
        showMessageBox(nullptr, CqvPreviewUI::tr("No IPTC"),
            CqvPreviewUI::tr("Sorry, no IPTC tags for this file format possible."), QString(),
            QString::fromLatin1(kWarningIconPath));
        return;
    }
    // The editor writes into a copy; the frame takes it back whole when the editor is done.
    CqvIptc iptc = frame->getIptc();
    QPointer<CqvScanFrame> guard(frame);
    {
        CqvOptionsIPTC editor(&iptc, nullptr);
        editor.exec();
    }
    if (guard) guard->setIptc(iptc);
}

void CqvPreviewUIPrint::slotMakeIPTCVisible(CFH_FileTypes format)
{
    // The editor still opens for PSD on the frame editor's request; the menu entry does not.
    mUI.ui().actionIPTC_dialog->setEnabled(hasIptcSupport(format, false));
}

CqvInfoDialog* CqvPreviewUIPrint::getInfoDialog() const
{
    return qobject_cast<CqvInfoDialog*>(mInfoDialog.data());
}

void CqvPreviewUIPrint::slotShowInfo()
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area || !area->getFrontFrame()) return;
    if (!mInfoDialog) {
        auto* dialog = new CqvInfoDialog(area, nullptr);
        dialog->setCursor(getCursor(1, 0));
        mInfoDialog = dialog;
        // Without a parent the report would outlive the window.
        connect(&mUI, &QObject::destroyed, dialog, [dialog] { delete dialog; });
        // The report describes one state of the frames; a new state gets a new report.
        connect(
            area, &CqvPreviewArea::signalScanFramesDeleted, this, &CqvPreviewUIPrint::slotDeleteInfoDialog);
        connect(area, qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged), this,
            &CqvPreviewUIPrint::slotDeleteInfoDialog);
        connect(mUI.findActionGroup(QStringLiteral("actiongrpposneg")), &QActionGroup::triggered, this,
            &CqvPreviewUIPrint::slotDeleteInfoDialog);
        connect(mUI.findActionGroup(QStringLiteral("actiongrporiginal")), &QActionGroup::triggered, this,
            &CqvPreviewUIPrint::slotDeleteInfoDialog);
    }
    auto* dialog = getInfoDialog();
    dialog->setWindowFlags(Qt::Tool);
    dialog->show();
    dialog->slotRefresh();
}

void CqvPreviewUIPrint::slotDeleteInfoDialog()
{
    if (!mInfoDialog) return;
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (area) {
        disconnect(
            area, &CqvPreviewArea::signalScanFramesDeleted, this, &CqvPreviewUIPrint::slotDeleteInfoDialog);
        disconnect(area, qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged), this,
            &CqvPreviewUIPrint::slotDeleteInfoDialog);
    }
    disconnect(mUI.findActionGroup(QStringLiteral("actiongrpposneg")), &QActionGroup::triggered, this,
        &CqvPreviewUIPrint::slotDeleteInfoDialog);
    disconnect(mUI.findActionGroup(QStringLiteral("actiongrporiginal")), &QActionGroup::triggered, this,
        &CqvPreviewUIPrint::slotDeleteInfoDialog);
    // A closed report would stay in memory unseen: it goes with its state.
    QObject* dialog = mInfoDialog.data();
    mInfoDialog = nullptr;
    if (auto* widget = qobject_cast<QWidget*>(dialog)) widget->close();
    dialog->deleteLater();
}
