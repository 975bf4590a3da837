#pragma once

// What the preview's tools ask of the filter dock that holds a panel: whether the panel is
// switched on, and a new layout once the panel changed its size. The window's filter docks
// answer; the preview reaches them through the dock widgets the frames register, never by
// their class.
class CqvPanelDock
{
public:
    virtual bool isActive() const = 0;
    virtual void slotUpdateWidget() = 0;

protected:
    ~CqvPanelDock() = default;
};
