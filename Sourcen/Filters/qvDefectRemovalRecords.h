#pragma once

#include <QtCore/QtGlobal>

#include <atomic>
#include <new>

class CqvBitmapBase;

// What the defect-removal filters (dust and scratch, infrared parts, alignment) share: the error
// codes of their passes, the run status every pass receives, the layout record through which
// the passes address samples, and a few bitmap helpers.

// The codes a pass stores in its run status or throws.
enum EqvFilterErrorCode : int
{
    EqvFilterErrorCode_None = 0,
    EqvFilterErrorCode_Cancelled = 1,
    EqvFilterErrorCode_Unknown = 2,
    EqvFilterErrorCode_Unexpected = 3,
    EqvFilterErrorCode_OutOfMemory = 4,
    EqvFilterErrorCode_InvalidParameter = 5,
    EqvFilterErrorCode_UnsupportedFormat = 6
};

// Handed to every pass. The cancel flag is the control's (or a local false); a pass reads it
// without a lock and stores the first error it meets through errorCode.
struct SqvIQLRRunStatus
{
    const std::atomic<bool>* cancelFlag = nullptr;
    int* errorCode = nullptr;
    // Progress receiver; the filter steps give none.
    void* progress = nullptr;

    bool isCancelled() const { return cancelFlag && cancelFlag->load(std::memory_order_relaxed); }
};

// The layout of a bitmap as the passes address it: sample x * samplesPerPixel + channelIndex[k]
// of a row, rows rowPitch samples apart in the stored (bordered) bitmap.
struct SqvDefectImageInfo
{
    qint64 bitsPerSample = 0;
    qint64 height = 0;
    qint64 width = 0;
    qint64 channelCount = 0;
    qint64 rowPitch = 0;
    qint64 samplesPerPixel = 0;
    qint64 channelIndex[4] = {0, 0, 0, 0};
};

// The layout of an 8-bit (4 or 1 sample) or 16-bit (4, 3 or 1 sample) bitmap of colour mode 1,
// 3 or 7; with useLegalArea the height is the legal rows of a bitmap that has them. Any other
// bitmap zeroes the record and gives false.
bool fillDefectImageInfo(SqvDefectImageInfo& info, const CqvBitmapBase* bitmap, bool useLegalArea);
// The layout of a bitmap read without its border, one sample per pixel; true.
bool fillPlainImageInfo(SqvDefectImageInfo& info, const CqvBitmapBase* bitmap);
// The lookup-table bitmap of the negative conversion: 256 x 256 float pixels (one or four channels).
bool isLutBitmap(const CqvBitmapBase* bitmap);
// The larger of the two resolutions, each rounded half away from zero.
int maxResolutionDpi(const CqvBitmapBase* bitmap);
// Logs a non-zero code other than "cancelled" with the step name ("CqvFilterX::executeMain()").
void reportDefectRemovalError(const char* stepName, int code);

// Runs a step's work and turns what it throws into a code: a thrown EqvFilterErrorCode is its
// own code, an exhausted allocation 4, anything else 2.
template<class Work>
int runDefectStep(Work&& work) noexcept
{
    try {
        return work();
    } catch (EqvFilterErrorCode code) {
        return int(code);
    } catch (const std::bad_alloc&) {
        return EqvFilterErrorCode_OutOfMemory;
    } catch (...) {
        return EqvFilterErrorCode_Unknown;
    }
}
