#pragma once

#include <QtCore/QPointer>

#include "Window/qvMainWindow.h"

#include <functional>
#include <string>

class CqvDocContainerWidget;
class CqvPreviewWidget;
class CqvHistoryGraphicsView;
class CqvHistoryWidget;
class QMenu;
class QStatusBar;
class QTimer;
class QVBoxLayout;

// The document area inside the main floater: the preview in the centre, the workflow tool bar
// on top, the filter tool bar on the left and a status line at the bottom. The preview window
// builds one, embeds it as a child and follows its moves, resizes and closing.
class CqvDocumentWindow : public CqvMainWindow
{
    Q_OBJECT
public:
    // What the light table puts into the document container: the preview it shows its images
    // in, its splitter and how it opens and closes.
    struct SqvLightTableParts
    {
        CqvPreviewWidget* preview = nullptr;
        QWidget* splitter = nullptr;
        // The thumbnail panel under the preview, whose view lists the folder's files.
        QWidget* thumbnails = nullptr;
        // The view inside that panel, which shows the thumbnails themselves.
        QWidget* thumbnailView = nullptr;
        std::function<void()> toggle;
        // Puts a menu into the light table's own menu.
        std::function<void(QMenu*)> addMenu;
    };
    // The light table lives in a higher layer; it registers how it builds itself into a
    // window's container layout at start. Without one the window keeps the plain preview.
    using LightTableBuilder = SqvLightTableParts (*)(CqvDocumentWindow& window, QVBoxLayout& layout);
    static void setLightTableBuilder(LightTableBuilder builder);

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
    bool isHistoryWidgetVisible() const;
    // Opens the history strip when it is hidden and closes it when it shows, animated.
    void toggleHistoryWidget();
    // The light table's splitter, which bounds its loupe; invalid without a light table.
    QSize splitterSize() const;
    void setZRXSplitter(QWidget* splitter) { mZRXSplitter = splitter; }
    // The light table's thumbnail panel; null without a light table.
    QWidget* getZRXThumbnailWidget() const { return mZRXThumbnailWidget; }
    // The view inside the thumbnail panel; null without a light table.
    QWidget* getThumbnailView() const { return mZRXThumbnailView.data(); }
    // Opens the light table when it is closed and closes it when it is open; nothing without one.
    void toggleZRX();
    bool hasLightTable() const { return bool(mToggleZRX); }
    // Adds the menu to the light table's menu; nothing without a light table.
    void addMenu(QMenu* menu);
    CqvPreviewWidget* getPreviewWidget() const;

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
    CqvPreviewWidget* mPreviewWidget = nullptr;
    CqvHistoryWidget* mHistoryWidget = nullptr;
    QStatusBar* mStatusBar = nullptr;
    QTimer* mStatusTextTimer = nullptr;
    CqvDocContainerWidget* mContainer = nullptr;
    QWidget* mZRXSplitter = nullptr;
    QWidget* mZRXThumbnailWidget = nullptr;
    QPointer<QWidget> mZRXThumbnailView;
    std::function<void()> mToggleZRX;
    std::function<void(QMenu*)> mAddLightTableMenu;
};
