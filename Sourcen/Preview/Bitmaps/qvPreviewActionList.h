#pragma once

#include <QtCore/QObject>

#include <list>

class CqvPreviewAction;

// The preview area's running and finished preview actions, owned.
class CqvPreviewActionList : public QObject
{
    Q_OBJECT

public:
    CqvPreviewActionList() = default;
    ~CqvPreviewActionList() override;

    // Purges the finished ones, then starts the action and keeps it.
    void addAction(CqvPreviewAction* action);
    void removeActionsOfType(int type);
    void removeFinishedActions();
    void clear();
    size_t size() const { return mActions.size(); }
    const std::list<CqvPreviewAction*>& getActions() const { return mActions; }

private:
    // A busy action is only cancelled and deletes itself when its delivery ends.
    static void removeAction(CqvPreviewAction* action);

    std::list<CqvPreviewAction*> mActions;
};
