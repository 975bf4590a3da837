#pragma once

#include <QtWidgets/QListWidget>

// A list of 21 px rows whose check boxes toggle when the row is clicked anywhere (unless that
// is switched off: then only a click on the check box itself changes it).
class CqvCheckBoxListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit CqvCheckBoxListWidget(QWidget* parent = nullptr);

    using QListWidget::addItem;
    // A row without a check box.
    virtual QListWidgetItem* addItem(const QString& text, const QString& toolTip);
    virtual bool isDragging() const { return false; }

    QListWidgetItem* addCheckableItem(const QString& text, const QString& toolTip, bool checked);
    // The first item that findItems gives, or null.
    QListWidgetItem* findItem(const QString& text, Qt::MatchFlags flags) const;
    // Whether the first row starting with the text (any case) exists and is checked.
    bool isItemChecked(const QString& text) const;
    // At most 21 px per row for the rows there are (one for an empty list), capped to
    // `maxRows` rows when 0 < maxRows.
    void fitHeightToRows(int maxRows);

    // True after construction. With false the standard check-box handling applies, and
    // signalItemCheckStateChanged follows a release that left the row in another state than
    // the press found it.
    void setToggleOnItemClick(bool toggle) { mToggleOnItemClick = toggle; }
    bool isToggleOnItemClick() const { return mToggleOnItemClick; }

    static constexpr int kRowHeight = 21;

signals:
    void signalItemCheckStateChanged(QListWidgetItem* item);
    void signalItemClicked(QListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mToggleOnItemClick = true;
    QListWidgetItem* mPressedItem = nullptr;
    Qt::CheckState mPressedState = Qt::Unchecked;
};
