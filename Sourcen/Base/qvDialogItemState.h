#pragma once

#include <QtCore/QRect>
#include <QtCore/QString>

// The saved state of one dock dialog: which dialog, how it is shown and where it stands.
struct SqvDialogItemState
{
    QString name;
    bool canBeActivated = false;
    bool expanded = true;
    bool closable = false;
    bool defaultMode = true;
    bool floating = false;
    QRect geometry;
    // Whether the user left the dock shown; a frame at the back has its docks hidden by the
    // window, which does not change this. Held while the program runs: the stored forms of
    // the states leave it out and read it as shown.
    bool visible = true;

    SqvDialogItemState() = default;
    SqvDialogItemState(const QString& name, bool canBeActivated, bool expanded, bool closable,
        bool defaultMode, bool floating, const QRect& geometry)
        : name(name),
          canBeActivated(canBeActivated),
          expanded(expanded),
          closable(closable),
          defaultMode(defaultMode),
          floating(floating),
          geometry(geometry)
    { }
    // A dialog seen for the first time: activatable, expanded, default mode, docked. The
    // negative-film conversion dialog is the one that cannot be closed.
    explicit SqvDialogItemState(const QString& name)
        : name(name), canBeActivated(true), expanded(true), closable(name != QLatin1String("Tonaquist"))
    { }

    bool operator==(const SqvDialogItemState& other) const
    {
        return name == other.name && canBeActivated == other.canBeActivated && expanded == other.expanded
            && closable == other.closable && defaultMode == other.defaultMode && floating == other.floating
            && geometry == other.geometry && visible == other.visible;
    }
};
