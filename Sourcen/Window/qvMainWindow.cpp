/*
 * Keeps a main window's geometry and dock layout in the settings store and holds the docks of a
 * scan frame in their order. addDockWidget puts a dock into the frame's set in m_frameDocks and
 * lays out the docks behind it again; the dock's closing signal or its destruction takes it out of
 * the set. The object name forms the settings keys, so two windows with one name would share one
 * entry.
 */
#include "Window/qvMainWindow.h"

#include "Base/qvSaveFile.h"
#include "Base/qvSingleton.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Window/qvBaseDockWidget.h"
#include "Window/qvDockWidget.h"
#include "Window/qvScreenFitting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QCloseEvent>

namespace {
const QString kMainWindowName = QStringLiteral("Velmora8_mainWindow");

// The organization and application names are read at each call, so they must be set before a
// window restores or saves.
QSettings applicationSettings()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}
} // namespace

// The set treats two docks of equal order as one element, and a dock's order must not change while
// it is in a set.
bool CqvMainWindow::SqvByOrder::operator()(const CqvBaseDockWidget* a, const CqvBaseDockWidget* b) const
{
    return a->getOrder() < b->getOrder();
}

CqvMainWindow::CqvMainWindow(const QString& name, QWidget* parent, Qt::WindowFlags flags) : QMainWindow(parent, flags)
{
    setObjectName(name);
    setContextMenuPolicy(Qt::NoContextMenu);
}

CqvMainWindow::~CqvMainWindow()
{
    saveGeometryAndState();
    // The docks are children and die after this body, when the map is gone: none of them, a
    // closed one included, may report to it.
    for (CqvBaseDockWidget* dock : findChildren<CqvBaseDockWidget*>()) disconnect(dock, nullptr, this, nullptr);
    m_frameDocks.clear();
}

bool CqvMainWindow::restoreGeometryAndState()
{
    QSettings settings = applicationSettings();
    // A missing key yields an empty byte array, which Qt refuses with false. Both calls run before
    // their results are combined, so a failed geometry does not keep the dock state from being
    // restored.
    const bool geometry = restoreGeometry(settings.value(objectName() + QStringLiteral("/geometry")).toByteArray());
    const bool state = restoreState(settings.value(objectName() + QStringLiteral("/windowState")).toByteArray(), 0);
    QRect rect = this->geometry();
    fitRectOntoScreen(rect, true);
    setGeometry(rect);
    return geometry && state;
}

void CqvMainWindow::saveGeometryAndState()
{
    QSettings settings = applicationSettings();
    settings.setValue(objectName() + QStringLiteral("/geometry"), saveGeometry());
    // The version 0 has to match the one given to restoreState, which refuses a state saved under
    // another.
    settings.setValue(objectName() + QStringLiteral("/windowState"), saveState(0));
    NqvSaveFile::syncSettings(settings);
}

void CqvMainWindow::addDockWidget(Qt::DockWidgetArea area, CqvBaseDockWidget* dock)
{
    if (!dock) return;
    CqvScanFrame* frame = dock->getScanFrame();
    if (!frame) {
        QMainWindow::addDockWidget(area, dock);
        return;
    }
    DockSet docks = m_frameDocks[frame];
    // Another dock with the same order index stays in the window but is no longer tracked.
    docks.erase(dock);
    // Only the docks from this position on are moved. With orders 1 and 3 present and 2 added,
    // dock 3 is taken out, then 2 and 3 are added again, which gives 1, 2, 3.
    const auto position = docks.insert(dock).first;
    std::set<CqvBaseDockWidget*> visible {dock};
    for (auto it = std::next(position); it != docks.end(); ++it) {
        // removeDockWidget hides the dock, so its visibility is noted first and only docks that
        // were showing are shown again.
        if (!(*it)->isHidden()) visible.insert(*it);
        removeDockWidget(*it);
    }
    for (auto it = position; it != docks.end(); ++it) {
        QMainWindow::addDockWidget(area, *it);
        if (visible.count(*it)) (*it)->show();
    }
    adjustSize();
    m_frameDocks[frame] = docks;
    // Adding the same dock a second time must not connect it twice.
    connect(dock, &CqvBaseDockWidget::signalIsClosing, this, &CqvMainWindow::slotEraseDockWidget, Qt::UniqueConnection);
    connect(dock, &QObject::destroyed, this, &CqvMainWindow::slotDockDestroyed, Qt::UniqueConnection);
}

QList<CqvBaseDockWidget*> CqvMainWindow::orderedDocks(CqvScanFrame* frame) const
{
    QList<CqvBaseDockWidget*> result;
    const auto entry = m_frameDocks.find(frame);
    if (entry != m_frameDocks.end())
        for (CqvBaseDockWidget* dock : entry->second) result << dock;
    return result;
}

void CqvMainWindow::closeEvent(QCloseEvent* event)
{
    CqvSingleton<CqvMainEventFilterHandler>::instance().setFilterDisabled(true);
    emit signalClose();
    QWidget::closeEvent(event);
}

void CqvMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (objectName() != kMainWindowName) return;
    QRect rect = geometry();
    fitRectOntoScreen(rect, true);
    if (rect != geometry()) setGeometry(rect);
}

void CqvMainWindow::slotEraseDockWidget(QString, int, CqvScanFrame* const frame)
{
    auto* dock = qobject_cast<CqvDockWidget*>(sender());
    if (!dock) return;
    const auto entry = m_frameDocks.find(frame);
    if (entry == m_frameDocks.end()) return;
    entry->second.erase(dock);
    if (entry->second.empty()) m_frameDocks.erase(entry);
}

void CqvMainWindow::slotDockDestroyed(QObject* dock)
{
    // The dock is half destroyed: it is found by address, never asked for its order.
    for (auto entry = m_frameDocks.begin(); entry != m_frameDocks.end();) {
        DockSet& docks = entry->second;
        // Erasing by iterator does not call the comparator, which would ask the dying dock for its
        // order.
        for (auto it = docks.begin(); it != docks.end();)
            it = static_cast<QObject*>(*it) == dock ? docks.erase(it) : std::next(it);
        entry = docks.empty() ? m_frameDocks.erase(entry) : std::next(entry);
    }
}
