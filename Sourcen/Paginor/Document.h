#pragma once

#include "Paginor/qvMarginsF.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QSharedPointer>
#include <QtCore/QUrl>
#include <QtCore/QWeakPointer>

class QGraphicsItem;
class QGraphicsWidget;
class QPainter;
class QPrinter;
class QUndoCommand;
class QUndoStack;

namespace paginor {

class GraphicsScene;
class Layout;
class LayoutCell;

// The model of one print layout: the scene with its pages, the undo stack of every change,
// the layout that arranges the cells, the printer's rectangles in points and the print
// resolution. It also prints itself.
class Document : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QRectF mPageRect READ pageRect WRITE setPageRect)
    Q_PROPERTY(QRectF mPaperRect READ paperRect WRITE setPaperRect)
    Q_PROPERTY(int mResolution READ resolution WRITE setResolution NOTIFY resolutionChanged)

public:
    Document(const QString& name, QObject* parent = nullptr);
    ~Document() override;

    GraphicsScene* scene() const { return mScene; }
    QGraphicsWidget* root() const { return mRoot; }
    QUndoStack* undoStack() const { return mUndoStack; }
    const QList<QUrl>& sources() const { return mSources; }

    QRectF pageRect() const { return mPageRect; }
    void setPageRect(const QRectF& rect) { mPageRect = rect; }
    QRectF paperRect() const { return mPaperRect; }
    void setPaperRect(const QRectF& rect) { mPaperRect = rect; }
    int resolution() const { return mResolution; }
    void setResolution(int dpi);
    int lastUndoIndex() const { return mLastUndoIndex; }
    bool isEditPaused() const { return mEditPaused; }
    // The id of the edit-pause timer, 0 while it does not run.
    int editTimerId() const { return mEditTimer.timerId(); }

    // Takes ownership through a shared pointer; the previous layout goes unless someone else
    // still holds it.
    void setLayout(Layout* layout);
    QWeakPointer<Layout> layout() const { return mLayout; }
    void addSource(const QUrl& url);
    void push(QUndoCommand* command);
    QtAddons::CqvMarginsF centredMargins() const;
    void print(QSharedPointer<QPrinter> printer);

    // One page of the layout (1-based) on a painter that works in points, and one cell from its
    // source at full resolution.
    void printPage(QPainter& painter, int pageNumber);
    void printCell(QPainter& painter, LayoutCell* cell);

signals:
    void dirty();
    void layoutChanged();
    void resolutionChanged(int dpi);
    void itemActivated(QGraphicsItem* item);
    void itemDeactivated(QGraphicsItem* item);
    void itemsDeactivated();

public slots:
    void adjustScene();
    void update();
    void setDirty(bool on);
    void setDirty();

private slots:
    void onEdit(int undoIndex);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    GraphicsScene* mScene = nullptr;
    QGraphicsWidget* mRoot = nullptr;
    QUndoStack* mUndoStack = nullptr;
    QSharedPointer<Layout> mLayout;
    QList<QUrl> mSources;
    QRectF mPageRect;
    QRectF mPaperRect;
    // Print resolution in dots per inch until the window copies the printer's.
    int mResolution = 300;
    int mLastUndoIndex = 0;
    bool mEditPaused = false;
    QBasicTimer mEditTimer;
    QSharedPointer<QPrinter> mPrinter;
};

} // namespace paginor
