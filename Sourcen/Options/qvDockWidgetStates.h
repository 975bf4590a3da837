#pragma once

#include "Base/qvDialogItemState.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CqvXmlElement;

// The saved layout of the dock dialogs: one state record per dialog, in insertion order (names
// need not be unique; lookups take the first match), and the names of the open dialogs in the
// order they were opened. The global options keep the layout of the current persistent dialog
// preset in one; the dock containers of the scanning module derive from it.
class CqvDockWidgetStates
{
public:
    CqvDockWidgetStates() = default;
    CqvDockWidgetStates(const CqvDockWidgetStates&) = default;
    CqvDockWidgetStates& operator=(const CqvDockWidgetStates&) = default;
    // Empties the open-dialog list, then the state list.
    virtual void clear();
    virtual ~CqvDockWidgetStates();

    const QList<SqvDialogItemState>& getStates() const { return mStates; }
    void setStates(const QList<SqvDialogItemState>& states);
    const QStringList& getOpenDialogNames() const { return mOpenDialogNames; }
    void setOpenDialogNames(const QStringList& names);
    // Appends the name unless it is already open, so the list keeps the opening order.
    void addOpenDialogName(const QString& name);
    // The first record of that name (case-sensitive), or the end of the state list.
    QList<SqvDialogItemState>::const_iterator findState(const QString& name) const;

    // Appends one record per "DialogItem" child of the list element ("GeneralDialogList",
    // "FilterDialogList"), in document order; other children are skipped. Missing or unreadable
    // values keep the defaults of a record, nothing is reported.
    static void readDialogItems(const CqvXmlElement& listElement, QList<SqvDialogItemState>& states);
    // Adds one "DialogItem" child per record, in list order.
    static void writeDialogItems(CqvXmlElement& listElement, const QList<SqvDialogItemState>& states);

private:
    QList<SqvDialogItemState> mStates;
    QStringList mOpenDialogNames;
};
