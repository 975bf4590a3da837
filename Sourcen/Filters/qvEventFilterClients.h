#pragma once

#include <QtCore/Qt>

// What the application event filter calls on the panels, curve widgets, preview and light
// table that register with it. Those classes live in folders above the filter's and implement
// these small interfaces; the filter holds no object of its own.

// The gradation panel: Alt switches its curves between their two edit modes.
class CqvAltKeyPanel
{
public:
    virtual ~CqvAltKeyPanel() = default;
    // Stores the Alt state when it changed, refreshes the panel and updates the preview.
    virtual void setAltPressed(bool pressed) = 0;
};

// A curve widget (gradation or negative conversion) whose cursor depends on the modifiers.
class CqvModifierCursorWidget
{
public:
    virtual ~CqvModifierCursorWidget() = default;
    // A visible widget sets the named cursor that belongs to the modifiers.
    virtual void updateModifierCursor(Qt::KeyboardModifiers modifiers) = 0;
};

// The preview of the open document window, which takes Space and Alt without the focus.
class CqvKeyForwardingPreview
{
public:
    virtual ~CqvKeyForwardingPreview() = default;
    // True when the preview took the key (the pointer is over it and it has no focus).
    virtual bool forwardKeyPress(int key) = 0;
    virtual bool forwardKeyRelease(int key) = 0;
    // Re-evaluates the tool cursor at the pointer for the modifiers; nothing while focused.
    virtual void updateToolCursor(Qt::KeyboardModifiers modifiers) = 0;
};

// The light-table controller: whether the light table is the active view.
class CqvLightTableActivity
{
public:
    virtual ~CqvLightTableActivity() = default;
    virtual bool isActive() const = 0;
    // Whether the list of shown images holds exactly one entry.
    virtual bool hasSingleEntry() const { return false; }
};
