#pragma once

#include "Dialog/qvMainWindow.h"

#include <string>

class CqvDocContainerWidget;
class CqvHistoryGraphicsView;
class CqvHistoryWidget;
class QStatusBar;
class QTimer;

// The document area inside the main floater: the preview in the centre, the workflow tool bar
// on top, the filter tool bar on the left and a status line at the bottom. The preview window
// builds one, embeds it as a child and follows its moves, resizes and closing.
class CqvDocumentWindow : public CqvMainWindow
{
    Q_OBJECT
public:
    CqvDocumentWindow(const std::string& id, QWidget* parent = nullptr);
    ~CqvDocumentWindow() override;

    // The form, the status line and the preview area, in this order.
    void setUpDocument();
    // Shown in red bold for ten seconds after the last call.
    void showStatusText(const QString& text);
    // The preview's size; invalid while the preview widget does not exist.
    QSize getPreviewSize() const;
    CqvDocContainerWidget* getContainer() const { return mContainer; }
    // The history strip above the preview (hidden at first), its view and whether it shows.
    CqvHistoryWidget* getHistoryWidget() const { return mHistoryWidget; }
    CqvHistoryGraphicsView* getHistoryView() const;
    bool isHistoryVisible() const;
    // Opens the history strip when it is hidden and closes it when it shows, animated.
    void toggleHistory();
    // The light table's splitter, which bounds its loupe; invalid without a light table.
    QSize splitterSize() const;
    void setZRXSplitter(QWidget* splitter) { mZRXSplitter = splitter; }

signals:
    void signalIsClosing();
    void signalWindowMovedTo(std::string id, QPoint pos);
    void signalWindowResizedTo(std::string id, QSize size);

public slots:
    void slotStatusTextTimeout();
    void slotSetStatusLineInputProfile(const QString& inputProfileName);

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupUi();
    void buildStatusLine();
    void buildPreviewArea();
    void clearPreview();

    std::string mId;
    bool mInitialised = false;
    QWidget* mPreviewWidget = nullptr;
    CqvHistoryWidget* mHistoryWidget = nullptr;
    QStatusBar* mStatusBar = nullptr;
    QTimer* mStatusTextTimer = nullptr;
    CqvDocContainerWidget* mContainer = nullptr;
    QWidget* mZRXSplitter = nullptr;
};
