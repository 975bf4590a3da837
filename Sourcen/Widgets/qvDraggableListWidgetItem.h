#pragma once

#include <QtWidgets/QListWidgetItem>

// A row of the draggable check-box list with its insertion mark.
class CqvDraggableListWidgetItem : public QListWidgetItem
{
public:
    enum EqvDropMark { NoMark = 0, MarkAbove = 1, MarkBelow = 2 };

    explicit CqvDraggableListWidgetItem(const QString& text) : QListWidgetItem(text, nullptr, UserType) {}

    int dropMark = NoMark;
};
