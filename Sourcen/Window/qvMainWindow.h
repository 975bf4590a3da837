#pragma once

#include <QtWidgets/QMainWindow>

#include <map>
#include <set>

class CqvBaseDockWidget;
#include "Scan/qvScanFrame.h"

// The base of the program's main windows. Geometry and dock layout persist in Qt's settings
// store under "<object name>/geometry" and "<object name>/windowState", written when the window
// object is destroyed; the docks of one scan frame stay sorted by their order index inside an
// area; closing the window is announced.
class CqvMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    CqvMainWindow(const QString& name, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvMainWindow() override;

    // True only when both stored values were restored; the window is brought onto a screen
    // in either case.
    bool restoreGeometryAndState();
    void saveGeometryAndState();
    // Adds the dock below the docks of its frame with lower order indexes and above those with
    // higher ones; a dock without frame is added plainly. Hides QMainWindow's function.
    void addDockWidget(Qt::DockWidgetArea area, CqvBaseDockWidget* dock);
    // The tracked docks of a frame in their order; empty for an unknown frame.
    QList<CqvBaseDockWidget*> orderedDocks(CqvScanFrame* frame) const;

signals:
    void signalClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void slotEraseDockWidget(QString name, int index, CqvScanFrame* const frame);
    void slotDockDestroyed(QObject* dock);

private:
    struct SqvByOrder
    {
        bool operator()(const CqvBaseDockWidget* a, const CqvBaseDockWidget* b) const;
    };
    using DockSet = std::set<CqvBaseDockWidget*, SqvByOrder>;
    std::map<CqvScanFrame*, DockSet> m_frameDocks;
};
