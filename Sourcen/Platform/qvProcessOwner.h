#pragma once

#include <QtCore/QtGlobal>

// Which process made a file that a save leaves behind while it runs (a reserved name, a
// temporary file), and whether that process is still at work: a save killed half way leaves
// them behind, and only the next save into the folder can clear them up.
namespace NqvProcessOwner {
enum class EqvOwner
{
    // no mark, or one that cannot be read: made by someone else, or on a file system without
    // extended attributes
    kUnknown,
    kRunning,
    kGone,
};

// Marks an open file as made by this run of this process (an extended attribute naming the
// boot, the process id and its start time, so a later process of the same id is not taken for
// it). False where the file system keeps no such attribute.
bool markOwned(int fd);
// What the mark of an open file says about its maker.
EqvOwner ownerOf(int fd);

// Whether a process id may still be one of this user's programs of the system at work: its
// process exists, runs as this user, and its program is this one or another of the system's
// (by name), or links the same core library; one that cannot be looked at counts by its name.
// A process that is gone, a zombie, a kernel thread, another user's or another program is not.
bool mayBeOwnProgram(qint64 pid);
} // namespace NqvProcessOwner
