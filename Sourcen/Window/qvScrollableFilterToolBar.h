#pragma once

#include <QtWidgets/QToolBar>

class CqvLightTableActivity;
class CqvToolbarGraphicsView;
class CqvToolbarModel;
class CqvToolbarProxyModel;
class QTimeLine;
class QToolButton;
class QWidgetAction;

// The filter tool bar of the scanning window: the item model, its proxy and the painting view
// between an up and a down button. The bar is as wide as its items need, animates width
// changes so that the neighbouring dock areas follow, stores the chosen item size and label
// state in the options, and docks back into the left area when it is double-clicked floating.
class CqvScrollableFilterToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit CqvScrollableFilterToolBar(QWidget* parent = nullptr);

    void addFilterAction(QAction* action);
    void addFilterSeparator();
    QWidgetAction* addFilterWidget(QWidget* widget);
    void removeFilterObject(QObject* object);
    // The bar is refilled between these two calls; the items' visibility changes stay quiet.
    void beginUpdate();
    void endUpdate();
    QToolButton* toolButtonForAction(QAction* action) const;
    QToolButton* toolButtonByName(const QString& name) const;
    void setActionsEnabled(bool enabled, const QList<QAction*>& exceptions);
    void updateLayout();
    void updateObject(QObject* object);
    void adjustToSize(const QSize& size);
    // Without a controller the light table counts as not shown.
    void setLightTableController(const CqvLightTableActivity* controller) { mLightTable = controller; }

    CqvToolbarGraphicsView* view() const { return mView; }
    CqvToolbarModel* itemModel() const { return mModel; }
    bool isWidthAnimating() const { return mWidthAnimating; }
    QSize sizeHint() const override;

signals:
    void signalWidthChanged(bool widthChange);
    void signalWidthWillChange();
    void signalWidthHasChanged();

public slots:
    void slotGraphicsViewGeometryChanged(bool widthChange);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    void slotTopLevelChanged(bool topLevel);
    void slotWidthTimeLineChanged(int value);
    void slotWidthTimeLineFinished();

private:
    void setUpForm();
    void fadeOutFloatingImage();

    bool mInitialised = false;
    CqvToolbarModel* mModel = nullptr;
    CqvToolbarProxyModel* mProxy = nullptr;
    QToolButton* mUpButton = nullptr;
    CqvToolbarGraphicsView* mView = nullptr;
    QToolButton* mDownButton = nullptr;
    QWidget* mInner = nullptr;
    bool mWidthAnimating = false;
    QTimeLine* mWidthTimeLine = nullptr;
    int mAnimatedWidth = 0;
    int mTargetWidth = 0;
    const CqvLightTableActivity* mLightTable = nullptr;
};
