#pragma once

#include "Image/qvMemoryManager.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

// Where a new bitmap's rows live. Every bitmap that receives storage asks selectBitmapMemory
// for a manager of its stored size (width + 46, height + 46): rows in RAM while the bytes held
// by all RAM stores of the process (every pixel type together) stay within the RAM budget
// (NqvBitmapMemory::setRamBudgetMiB, read at every request, bounded by the address space the
// process may take), else rows in a
// memory-mapped temporary file. Stored sizes 47 x 47 and 302 x 302 (bitmaps of 1 x 1 and
// 256 x 256 pixels) always go to RAM and are counted all the same. A RAM store that cannot be
// allocated silently becomes a file store.
//
// The result is never null. It throws (the int 4711, after a log line) only when a file store
// cannot be made: a size that cannot be addressed, no usable temporary folder, or a disk or
// file-size limit too small for it; the caller reports that as an allocation failure. A RAM
// store's shared pointer has releaseBitmapMemory as its deleter, which gives its bytes back
// when the last bitmap holding it lets go; a file store's pointer simply deletes it. The chunks
// of a released RAM store go to the chunk cache (Image/qvChunkCache.h), whose limit follows the
// budget at every request and release: it holds no more than the budget leaves beside the RAM
// stores, and no more than a quarter of the budget.
//
// One process-wide, non-recursive mutex serialises every budget decision together with the
// allocation that follows it, so two threads cannot both take the last part of the budget.
template<class P>
QSharedPointer<CqvBitmapMM_Base<P>> selectBitmapMemory(const CqvSizeT<int>& storedSize);

// The deleter of RAM stores: subtracts the store's bytes from the used bytes and deletes it,
// both under the budget mutex.
template<class P>
void releaseBitmapMemory(CqvBitmapMM_InMem<P>* memory);

namespace NqvBitmapMemory {
// Bytes held at this moment by all RAM stores handed out by selectBitmapMemory.
quint64 usedBytes();

// The RAM budget in bytes as selectBitmapMemory applies it (negative: none, every store goes to
// a file): the pushed or default budget, never more than half the address space that the
// process may take (RLIMIT_AS) when that is limited.
qint64 ramBudgetBytes();

// What the machine can hold of bitmaps: its physical memory (or the process's memory cgroup
// limit, when smaller) plus what the store may take of the free space of its temporary folder
// (reservableBytes). Read anew at every call.
qint64 storageCapacityBytes();

// The name pattern of temporary bitmap files, appended to the folder: "/qvt8_XXXXXX.tmp" unless
// a program sets its own at start-up (the colour server uses "/qv8_XXXXXX.tmp"), so that stale
// files of one program are never taken for another's.
QString tempFilePattern();
void setTempFilePattern(const QString& pattern);

// The RAM budget in MiB (negative: no usable budget, every store goes to a file) and the folder
// the user chose for temporary files. The global options push both whenever they change, and
// once when they are made; until then the budget is the system's default share of RAM
// (NqvSystem::computeRamLimit(0.8)) and no folder is chosen.
void setRamBudgetMiB(int mebibytes);
void setPreferredTempFolder(const QString& folder);

// What the bitmap store leaves free on the file system of its temporary files, whatever it is
// asked for, so that the user's other programs still have room: 5 % of the file system's size
// or 2 GiB, whichever is less.
qint64 keptFreeBytes(qint64 fileSystemBytes);
// The bytes a new temporary file may take in `folder`: what is free there less the margin above,
// 0 when nothing is left beyond it, -1 when the free space cannot be read.
qint64 reservableBytes(const QString& folder);

// The picture the bitmaps are made for, named when the store refuses one: the scanning program
// sets the picture it has opened. Empty: none is named.
void setPictureName(const QString& name);
QString pictureName();

// Called once for every temporary file the store refuses, on the thread that asked for it, with
// the text that says why (the picture named, the bytes asked for and those that can be had).
// The scanning program shows it to the user; the default handler does nothing beyond the log
// line the store writes itself. An empty handler restores the default.
void setRefusalHandler(std::function<void(const QString& text)> handler);
void reportRefusal(const QString& text);

// The folder of temporary bitmap files: a private per-user folder (mode 0700, owned by this
// user, never a link) below the chosen temporary folder when that is a directory, else below
// QDir::tempPath(). Created on demand; empty when neither place gives a usable folder. The
// clean-up of stale files at start-up looks only here.
QString temporaryFolder();
// The per-user folders below both bases (the chosen folder and QDir::tempPath()) that exist and
// are this user's own, without creating any: where stale files of earlier runs may lie.
QStringList temporaryFolders();
} // namespace NqvBitmapMemory

#define QV_BITMAP_MEMORY_EXTERN(T, N, M)                                                                     \
    extern template QSharedPointer<CqvBitmapMM_Base<CqvPixelT<T, N, M>>>                                     \
    selectBitmapMemory<CqvPixelT<T, N, M>>(const CqvSizeT<int>&);                                            \
    extern template void releaseBitmapMemory<CqvPixelT<T, N, M>>(CqvBitmapMM_InMem<CqvPixelT<T, N, M>>*);
QV_FOR_EACH_PIXEL_TYPE(QV_BITMAP_MEMORY_EXTERN)
#undef QV_BITMAP_MEMORY_EXTERN
