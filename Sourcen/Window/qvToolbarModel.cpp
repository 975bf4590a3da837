/*
 * Keeps the tool bar's items as a flat list of object pointers and hands each pointer out in its
 * model index, so a proxy or view reaches the object without asking for data. The hidden objects
 * and the separator rows are kept beside that list and must change together with it. Single
 * removals, asked for or caused by an object's destruction, end in dropRow, while clear resets
 * everything at once. Changes of an action arrive in slotVisibilityChanged, which updates the
 * hidden list before it announces the row.
 */
#include "Window/qvToolbarModel.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>

CqvToolbarModel::CqvToolbarModel(QObject* parent) : QAbstractItemModel(parent) { }

CqvToolbarModel::~CqvToolbarModel()
{
    clear();
}

// The internal pointer is the object itself, which the proxy's filter casts back. Row -1, the
// result of a failed search, gives an invalid index.
QModelIndex CqvToolbarModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= mObjects.size()) return QModelIndex();
    return createIndex(row, column, mObjects.at(row));
}

QModelIndex CqvToolbarModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int CqvToolbarModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : mObjects.size();
}

int CqvToolbarModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant CqvToolbarModel::data(const QModelIndex&, int) const
{
    return QVariant();
}

bool CqvToolbarModel::addObject(QObject* object)
{
    if (!object || mObjects.contains(object)) return false;
    const int row = mObjects.size();
    beginInsertRows(QModelIndex(), row, row);
    mObjects.append(object);
    endInsertRows();
    auto* action = qobject_cast<QAction*>(object);
    // The insertion above was announced while the object still counted as visible, so a hidden
    // action needs this second notice for a filter to test its row again.
    if (action && !action->isVisible()) {
        mHiddenObjects.append(object);
        emit dataChanged(index(row, 0), index(row, 0));
    }
    connect(object, &QObject::destroyed, this, &CqvToolbarModel::slotObjectDestroyed);
    return true;
}

void CqvToolbarModel::addAction(QAction* action)
{
    // Connecting only after a successful insertion keeps a repeated action from being connected
    // twice and a null one from being connected at all.
    if (addObject(action)) connect(action, &QAction::changed, this, &CqvToolbarModel::slotVisibilityChanged);
}

QWidgetAction* CqvToolbarModel::addWidget(QWidget* widget, QObject* parent)
{
    auto* action = new QWidgetAction(parent);
    action->setDefaultWidget(widget);
    addObject(widget);
    // The row is the widget but the changes come from the action; slotVisibilityChanged finds the
    // way back through the default widget.
    connect(action, &QAction::changed, this, &CqvToolbarModel::slotVisibilityChanged);
    return action;
}

void CqvToolbarModel::addSeparator()
{
    const int last = mObjects.size() - 1;
    // Marks are only ever appended for the last row, so the list stays in ascending order without
    // duplicates.
    if (last < 0 || mSeparatorRows.contains(last)) return;
    mSeparatorRows.append(last);
}

void CqvToolbarModel::removeObject(QObject* object)
{
    const int row = mObjects.indexOf(object);
    if (row < 0) return;
    // Without this, the later destruction of the object or a change of a removed action would
    // still call into the model.
    disconnect(object, nullptr, this, nullptr);
    dropRow(row);
}

// Also runs while the object is being destroyed, so the pointer is compared here but never
// dereferenced.
void CqvToolbarModel::dropRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    QObject* object = mObjects.takeAt(row);
    // Marks below the row move up with their items; the mark of the removed row moves to the
    // row before it and merges with a mark already there (row 0's goes to -1, never drawn).
    for (int& separator : mSeparatorRows)
        if (separator >= row) --separator;
    // Equal marks are always neighbours because the list ascends: with marks 1 and 2, removing row
    // 2 gives 1 and 1, and one of them goes.
    for (int i = mSeparatorRows.size() - 1; i > 0; --i)
        if (mSeparatorRows.at(i) == mSeparatorRows.at(i - 1)) mSeparatorRows.removeAt(i);
    mHiddenObjects.removeAll(object);
    endRemoveRows();
}

void CqvToolbarModel::clear()
{
    beginResetModel();
    mHiddenObjects.clear();
    mSeparatorRows.clear();
    const QList<QObject*> objects = mObjects;
    mObjects.clear();
    for (QObject* object : objects) {
        // A deleted button would otherwise report its destruction to slotObjectDestroyed in the
        // middle of the reset.
        disconnect(object, nullptr, this, nullptr);
        if (auto* button = qobject_cast<QToolButton*>(object)) delete button;
    }
    endResetModel();
}

QModelIndex CqvToolbarModel::indexOfObject(QObject* object) const
{
    return index(mObjects.indexOf(object), 0);
}

// Searches the actions attached to each button and returns the first match in row order; an action
// that is a row itself is not found this way.
QToolButton* CqvToolbarModel::toolButtonForAction(QAction* action) const
{
    for (QObject* object : mObjects)
        if (auto* button = qobject_cast<QToolButton*>(object))
            if (button->actions().contains(action)) return button;
    return nullptr;
}

QToolButton* CqvToolbarModel::toolButtonByName(const QString& name) const
{
    for (QObject* object : mObjects)
        if (auto* button = qobject_cast<QToolButton*>(object))
            if (button->objectName() == name) return button;
    return nullptr;
}

bool CqvToolbarModel::isObjectVisible(QObject* object) const
{
    return !mHiddenObjects.contains(object);
}

bool CqvToolbarModel::hasSeparatorAfter(int row) const
{
    return mSeparatorRows.contains(row);
}

void CqvToolbarModel::setActionsEnabled(bool enabled, const QList<QAction*>& exceptions)
{
    // Tool buttons keep their state. An action whose state really changes emits changed, so
    // slotVisibilityChanged runs for it although its visibility is the same.
    for (QObject* object : mObjects)
        if (auto* action = qobject_cast<QAction*>(object))
            if (!exceptions.contains(action)) action->setEnabled(enabled);
}

void CqvToolbarModel::slotObjectDestroyed(QObject* object)
{
    // Called while the object is destroyed: only its pointer may be compared.
    const int row = mObjects.indexOf(object);
    if (row >= 0)
        dropRow(row);
    else
        mHiddenObjects.removeAll(object);
}

void CqvToolbarModel::setHidden(QObject* object, bool hidden)
{
    if (!hidden) {
        // Together with the checks below, this keeps an object in the hidden list at most once,
        // and only while it is a row.
        mHiddenObjects.removeAll(object);
    } else if (mObjects.contains(object) && !mHiddenObjects.contains(object)) {
        mHiddenObjects.append(object);
    }
}

void CqvToolbarModel::slotVisibilityChanged()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) return;
    QObject* item = action;
    if (auto* widgetAction = qobject_cast<QWidgetAction*>(action)) {
        auto* button = qobject_cast<QToolButton*>(widgetAction->defaultWidget());
        if (button) item = button;
    }
    const int row = mObjects.indexOf(item);
    // The action of a removed button stays connected, so its changes can arrive without a row.
    if (row < 0) return;
    setHidden(item, !action->isVisible());
    emit dataChanged(index(row, 0), index(row, 0));
    // Suppression holds back this signal only; dataChanged has already gone out, so filtering
    // stays current.
    if (!mSuppress) emit signalObjectVisibilityChanged();
}
