#pragma once

#include <csignal>

#include <sys/resource.h>

// While one lives, the disk is full for this test process: a write that would make any regular
// file longer than `bytesLeft` fails (EFBIG, "File too large") as it fails with ENOSPC on a disk
// without room, and the file is left as far as it got. It is the process's file-size limit, so
// nothing is mounted and no library is preloaded: it works for root and for a normal user
// alike, and every thread of the process meets it. The kernel's SIGXFSZ for such a write is
// ignored meanwhile. Keep the scope to the writes under test (the log file and an output
// redirected into a file fail as well) and check the results after it.
class CqvFullDisk
{
public:
    explicit CqvFullDisk(rlim_t bytesLeft = 0)
    {
        mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &mOld) != 0) return;
        rlimit full = mOld;
        full.rlim_cur = bytesLeft;
        mActive = setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~CqvFullDisk()
    {
        if (mActive) setrlimit(RLIMIT_FSIZE, &mOld);
        if (mPreviousHandler != SIG_ERR) std::signal(SIGXFSZ, mPreviousHandler);
    }
    CqvFullDisk(const CqvFullDisk&) = delete;
    CqvFullDisk& operator=(const CqvFullDisk&) = delete;

    // False when the limit could not be set; a test then has no full disk and must not pass.
    bool isActive() const { return mActive; }

private:
    rlimit mOld {};
    bool mActive = false;
    void (*mPreviousHandler)(int) = SIG_ERR;
};
