#pragma once

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QUrl>

#include <vector>

class CqvPreviewUI;
class QAction;
class QEvent;

// Opening stored image files in the scanning window: the file dialog, lists of paths with their
// progress and failure report, files and folders dropped on the preview, the five recent-image
// actions (owned by the window controller's object, which shows them in its menus) and the
// light-table button. The window controller builds it at construction and has it wire the open
// actions once the window is set up.
class CqvPreviewUIOpen : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIOpen(CqvPreviewUI& ui);
    ~CqvPreviewUIOpen() override;

    // The image files the URLs name: files as given, folders by name ignoring case with their
    // own files first, then their subfolders; no links, at most 32 levels and 10,000 files.
    static QStringList imageFilesFromUrls(const QList<QUrl>& urls);
    // The five recent-image actions, made once, hidden until the recent list fills them.
    void createRecentImageActions();
    const std::vector<QAction*>& getRecentImageActions() const { return mRecentImageActions; }
    // The stored recent list (newest first, five at most, no duplicates) and its actions.
    void addRecentImages(const QStringList& paths);
    void updateRecentActions();
    // The open, recent and light-table actions, the light table's requests and the drops on the
    // document's preview widget.
    void connectOpenActions();
    // Files and folders dropped on the document's preview widget open after the drop returned.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Alt without Shift: a prescan and "Refreshing preview..." for one second; true when it acted.
    bool refreshPreviewOnAltClick();

public slots:
    // The file dialog, a list of paths with its progress and failure report, dropped URLs and
    // the recent-image actions.
    void slotOpen();
    void slotOpenFileListHDR(QStringList filePaths);
    void slotOpenURLlistHDR(QList<QUrl> urlList);
    void slotOpenRecent();
    // The four high-dynamic-range colour modes end in " RAW" while raw output is allowed.
    void slotQuorraRAWAllowedChanged();
    // The light-table button: with the light table hidden Alt refreshes the preview and Shift
    // opens the file dialog; otherwise it toggles the light table.
    void slotZRXPressed();
    void slotToggleZRX();
    // A job run starts while the light table shows: the button closes it.
    void slotCloseZRX();
    // The files the light table hands over when it closes.
    void slotOpenFileListHDRFromZRX(QStringList filePaths);

private:
    CqvPreviewUI& mUI;
    std::vector<QAction*> mRecentImageActions;
};
