#pragma once

#include <QtGui/QIcon>
#include <QtWidgets/QDockWidget>

class CqvDockWidget;
class CqvDockWidgetTitleBar;
class CqvDockWidgetContainer;
struct SqvDialogItemState;
#include "Scan/qvScanFrame.h"

// The dock widget of every tool and filter panel: name, title, panel, the order index by which
// the main window sorts the docks of one scan frame, the placeholder shown while collapsed and
// the title bar. It is deleted when closed. The virtual operations are what the windows use;
// the base answers as a dock without activation, expansion or frame.
class CqvBaseDockWidget : public QDockWidget
{
    Q_OBJECT
    // The frame's layer undo steps find a dock's layer buttons through this property.
    Q_PROPERTY(QObject* layerButtonManager READ getLayerButtonManager)

public:
    // Set (dynamic property, bool) while the window hides the dock because its frame is at the
    // back: that hiding is not the user's.
    static constexpr const char kHiddenAtTheBack[] = "qvHiddenAtTheBack";
    // Throws the int 1 for a null panel.
    CqvBaseDockWidget(const QString& name, const QString& title, QWidget* panel, int order,
        QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    int getOrder() const { return m_order; }
    QWidget* getPanel() const { return m_panel; }
    CqvDockWidgetTitleBar* getTitleBar() const { return m_titleBar; }

    virtual QObject* getLayerButtonManager() const { return nullptr; }
    virtual QWidget* getLayerWidget() const { return nullptr; }
    virtual QObject* getLinkedObject() const { return nullptr; }
    virtual CqvScanFrame* getScanFrame() const { return nullptr; }
    virtual int getIndex() const { return 0; }
    virtual bool canBeActivated() const { return false; }
    virtual bool isExpanded() const { return false; }
    virtual bool isClosable() const { return false; }
    virtual bool isDefaultMode() const { return false; }
    virtual CqvBaseDockWidget* clone(CqvScanFrame* frame) const;
    virtual void setActive(bool) { }
    virtual void setExpanded(bool) { }
    virtual void setFloating(bool floating) { QDockWidget::setFloating(floating); }
    virtual void setDefaultMode(bool) { }
    virtual void setMarked(bool) { }
    virtual bool isMarked() const { return false; }
    virtual QIcon getIcon() const { return QIcon(); }
    virtual QString getTitle() const { return m_title; }
    virtual void connectChildClicks() { }

signals:
    void signalIsClosing(QString name, int index, CqvScanFrame* const frame);

public slots:
    virtual void slotClose() { }

protected:
    void closeEvent(QCloseEvent* event) override;

    bool m_initialised = false;
    QString m_title;
    QWidget* m_panel = nullptr;
    int m_order = 0;
    QWidget* m_placeholder = nullptr;
    CqvDockWidgetTitleBar* m_titleBar = nullptr;

private:
    void init(const QString& name);
};

// The records of the open dialogs of a container as they stand now: one per open-dialog name
// whose dock widget still exists, in opening order, with its six states and its geometry. The
// writers of "GeneralDialogList" and "FilterDialogList" store these.
QList<SqvDialogItemState> dialogStatesOfOpenDocks(const CqvDockWidgetContainer& container);
