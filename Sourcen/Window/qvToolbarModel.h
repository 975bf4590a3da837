#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>

class QAction;
class QToolButton;
class QWidget;
class QWidgetAction;

// The items of the filter tool bar: its actions and tool buttons, one per row, in insertion
// order, with the items that are invisible now and the rows below which a separator is drawn.
// The view paints the items from the objects themselves; the model only orders and filters.
class CqvToolbarModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit CqvToolbarModel(QObject* parent = nullptr);
    // Deletes the tool buttons among the items.
    ~CqvToolbarModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // False when the object is already a row.
    bool addObject(QObject* object);
    void addAction(QAction* action);
    // The widget becomes the default widget of a new action (which hides it; the view paints
    // it) and the widget is the row.
    QWidgetAction* addWidget(QWidget* widget, QObject* parent);
    // A separator below the last row.
    void addSeparator();
    void removeObject(QObject* object);
    // Empties the model and deletes its tool buttons; actions stay with their owners.
    void clear();

    QModelIndex indexOfObject(QObject* object) const;
    QToolButton* toolButtonForAction(QAction* action) const;
    QToolButton* toolButtonByName(const QString& name) const;
    bool isObjectVisible(QObject* object) const;
    bool hasSeparatorAfter(int row) const;
    QList<int> separatorRows() const { return mSeparatorRows; }
    void setActionsEnabled(bool enabled, const QList<QAction*>& exceptions);
    QList<QObject*> objects() const { return mObjects; }
    // The host tool bar suppresses the visibility signal while it refills the model.
    void setSuppressVisibilitySignal(bool suppress) { mSuppress = suppress; }

signals:
    void signalObjectVisibilityChanged();

public slots:
    void slotObjectDestroyed(QObject* object);
    void slotVisibilityChanged();

private:
    void dropRow(int row);
    void setHidden(QObject* object, bool hidden);

    QList<QObject*> mObjects;
    QList<QObject*> mHiddenObjects;
    QList<int> mSeparatorRows;
    bool mSuppress = false;
};
