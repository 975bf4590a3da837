#pragma once

#include "Files/qvFileTypes.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <functional>

class CqvPreviewUI;
class CqvInfoDialog;

// The scanning window's print command and the commands that hand the frame or the program to
// something outside the scan (colour server, support request, update, web pages, movie, about
// box, IPTC editor, settings report). It holds the print layout and the state of a print that
// waits for the preview, and the settings report. The window controller builds it at
// construction and wires the commands' actions to its slots.
class CqvPreviewUIPrint : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIPrint(CqvPreviewUI& ui);
    ~CqvPreviewUIPrint() override;

    // Whether the system has a default printer; tests replace it, null restores the system's answer.
    using DefaultPrinterQuery = std::function<bool()>;
    static void setDefaultPrinterQuery(DefaultPrinterQuery query);
    static bool hasDefaultPrinter();
    // The update dialog for the automatic check's checker, or for a check of its own with null;
    // nothing while the program stays off the internet.
    void showSoftwareUpdateDialog(QObject* checker);
    bool wasJobManagerOpenAtPrint() const { return mJobManagerOpenAtPrint; }
    // The settings report while it is open, else null.
    CqvInfoDialog* getInfoDialog() const;
    // The print layout's adapter once the print command has made it, else null.
    QObject* getPrintLayout() const { return mPaginorAdapter; }

public slots:
    // Opens the print-layout window over the preview's frames, made through the registered print
    // layout on first use and rebuilt on every opening.
    void slotPaginor();
    void slotPaginorToggled(bool visible);
    void slotStartKelvaraApplication();
    void slotVisitSupportPage();
    void slotVisitWebsite();
    void slotVisitMovies();
    void slotAbout();
    void slotIPTCDialog();
    void slotShowInfo();

private slots:
    void slotSupportRequest();
    void slotSoftwareUpdate();
    void slotMakeIPTCVisible(CFH_FileTypes format);
    void slotDeleteInfoDialog();

private:
    // The page of the maker's site at `path`; nothing, and a log line, without an https site.
    void openWebSitePage(const QString& path, const char* caller);

    CqvPreviewUI& mUI;
    bool mJobManagerOpenAtPrint = false;
    // Set while the print command waits for the preview to show the whole front frame.
    bool mPrintWaitsForZoom = false;
    // The print command waits for the preview of an image file that has not been read yet.
    bool mPrintWaitsForPreview = false;
    QPointer<QObject> mInfoDialog;
    // The print layout lives in a layer above this window: it is known here only as a QObject
    // with the print layout's signals and slots, owned by this window.
    QPointer<QObject> mPaginorAdapter;
};
