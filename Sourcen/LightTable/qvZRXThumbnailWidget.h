#pragma once

#include <QtCore/QDir>
#include <QtCore/QPoint>
#include <QtCore/QSize>
#include <QtGui/QBrush>
#include <QtGui/QPolygonF>
#include <QtWidgets/QWidget>

#include "Widgets/qvComboBox.h"

class CqvZRXDirectoryGraphicsView;
class CqvZRXDirectoryNavigationWidget;
class CqvZRXFilterLineEdit;
class CqvZRXModeButton;
class CqvZRXModeButtonGroup;
class CqvZRXThumbnailGraphicsView;
class CqvZRXThumbnailTableView;
class QLabel;
class QProgressBar;
class QStackedWidget;
class QTimeLine;
class QToolButton;

// The folder box of the light table's top bar: item 0 is the current folder, the items below it
// its parents, nearest first, at most four.
class CqvZRXDirectoryBackComboBox : public CqvComboBox
{
    Q_OBJECT
public:
    static constexpr int MaxParents = 4;

    explicit CqvZRXDirectoryBackComboBox(QWidget* parent = nullptr);

signals:
    // How many folders to go up.
    void signalActivated(int value);

public slots:
    void slotCurrentDirectoryChanged(QDir currentDirectory);

private slots:
    void slotActivated(int value);
};

// The folder-navigation popup of the panel: a strip of the drives and one of the user's own
// folders, each paged, with buttons to add and remove own folders. It fades in and out.
class CqvZRXDirectoryNavigationWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FadeMs = 300;

    explicit CqvZRXDirectoryNavigationWidget(QWidget* panel);
    ~CqvZRXDirectoryNavigationWidget() override;

    // Fades in at `position` (parent coordinates) or out.
    void showHide(bool show, const QPoint& position);
    // Lays the own-folder strip out again and pages it to its end.
    void showLastUserPage();

    double opacity() const { return m_opacity; }
    QTimeLine* fadeTimeLine() const { return m_timeLine; }
    const QPolygonF& outline() const { return m_outline; }
    CqvZRXDirectoryGraphicsView* systemDirectoryView() const { return m_systemView; }
    CqvZRXDirectoryGraphicsView* userDirectoryView() const { return m_userView; }
    QToolButton* removeButton() const { return m_removeButton; }
    QToolButton* addButton() const { return m_addButton; }

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotUserDirectorySelectionChanged();
    void slotAnimationTimeLineChanged(int frame);
    void slotAnimationTimeLineFinished();
    void slotSystemDirectoryPageShift();
    void slotUserDirectoryPageShift();

private:
    void setUp(QWidget* panel);

    bool m_setUp = false;
    QPolygonF m_outline;
    QBrush m_fillBrush;
    QTimeLine* m_timeLine = nullptr;
    double m_opacity = 0.0;
    CqvZRXDirectoryGraphicsView* m_systemView = nullptr;
    CqvZRXDirectoryGraphicsView* m_userView = nullptr;
    QToolButton* m_addButton = nullptr;
    QToolButton* m_removeButton = nullptr;
};

// The lower half of the light table: the top bar with the way back, the view-mode buttons, the
// folder-navigation popup, sorting, the folder box, the number of files and the filter, above the
// grid and the list of the current folder.
class CqvZRXThumbnailWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CqvZRXThumbnailWidget(QWidget* parent = nullptr);
    ~CqvZRXThumbnailWidget() override;

    CqvZRXThumbnailGraphicsView* thumbnailView() const { return m_graphicsView; }
    CqvZRXThumbnailTableView* tableView() const { return m_treeView; }
    // The document window keeps the light table at least as wide as the top bar.
    QSize topBarSizeHint() const;
    void showPanel();
    int previewMode() const { return m_previewMode; }
    CqvZRXDirectoryNavigationWidget* navigationWidget() const { return m_navigation; }
    // Where the popup opens: below the navigation button, its tab pointing at it.
    QPoint navigationPosition() const;
    CqvZRXModeButtonGroup* viewModeGroup() const { return m_viewModeGroup; }

signals:
    void signalPreviewModeChanged();

public slots:
    void slotSetForwardButtonEnabled(bool enabled);
    void slotCloseNavigationWidget();
    void slotCurrrentNumberOfFilesChanged(int noOfFiles);

private slots:
    void slotOpenCloseNavigationWidget();
    void slotOpenNavigationWidgetToLastUserDirectoryPage();
    void slotPreviewModeModeChanged(int mode);
    void slotFadeoutWidgetFinished();
    void slotPendingLoadsChanged(int pending);

private:
    void setUp();
    void buildForm();
    void setModeButtonsEnabled(bool enabled);

    bool m_setUp = false;
    int m_previewMode = 0;
    QWidget* m_topHandle = nullptr;
    QToolButton* m_backButton = nullptr;
    QToolButton* m_forwardButton = nullptr;
    QToolButton* m_navigationButton = nullptr;
    CqvZRXModeButton* m_thumbnailViewButton = nullptr;
    CqvZRXModeButton* m_listViewButton = nullptr;
    CqvComboBox* m_sortBox = nullptr;
    CqvZRXDirectoryBackComboBox* m_stepBackBox = nullptr;
    QLabel* m_numberOfFilesLabel = nullptr;
    QProgressBar* m_pendingLoadsBar = nullptr;
    CqvZRXFilterLineEdit* m_filterEdit = nullptr;
    QStackedWidget* m_stack = nullptr;
    CqvZRXThumbnailGraphicsView* m_graphicsView = nullptr;
    CqvZRXThumbnailTableView* m_treeView = nullptr;
    CqvZRXDirectoryNavigationWidget* m_navigation = nullptr;
    CqvZRXModeButtonGroup* m_viewModeGroup = nullptr;
};
