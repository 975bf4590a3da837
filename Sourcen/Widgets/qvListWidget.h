#pragma once

#include <QtWidgets/QListWidget>

#include <list>

class QDrag;
class QMimeData;

// A list whose selected block of rows (carrying item widgets) the user drags, and which accepts
// files dropped from outside. Keys other than select-all are swallowed.
class CqvListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CqvListWidget(QWidget* parent = nullptr);

    // The rows of the selected items, ascending.
    std::list<int> selectedRows() const;

signals:
    void signalDropped();
    void signalURLsDropped(QList<QUrl> urls);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Runs the drag and answers its action; the seam where tests drop while it runs.
    virtual Qt::DropAction execDrag(QDrag* drag);
    // Qt's own drag start stays visible beside the one of the mouse handlers below.
    using QListWidget::startDrag;

private:
    void startDrag(const QPoint& pos);

    QPoint mDragStart;
    bool mDragStarted = false;
    const QMimeData* mDragPayload = nullptr;
};
