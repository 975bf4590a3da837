#pragma once

#include "Filters/qvIqlrState.h"

#include <QtCore/QtGlobal>

#include <atomic>
#include <initializer_list>
#include <vector>

class CqvBitmapBase;
class CqvFilterBase;

// What the four infrared parts share around their passes: the common frame of a step, the
// infrared offsets, the tone tables of the negative conversion and the layout checks.
namespace NqvIqlrParts {
// The cancel flag a pass reads: the filter's, or a flag that stays false.
const std::atomic<bool>* cancelFlagOf(const CqvFilterBase& filter);

// The common frame of a step: runs work(context) with a fresh context, turns exceptions into a
// code (a thrown EqvFilterErrorCode is its own, an exhausted allocation 4, anything else 2),
// reports a code other than 0 and 1 under the step name and returns whether it is 0.
template<class Work>
bool runStep(const char* stepName, const CqvFilterBase& filter, Work&& work)
{
    int code = 0;
    SqvIqlrRunContext context;
    context.cancelFlag = cancelFlagOf(filter);
    context.errorCode = &code;
    const int thrown = runDefectStep([&] {
        work(context);
        return code;
    });
    if (code == 0) code = thrown;
    reportDefectRemovalError(stepName, code);
    return code == 0;
}

// Throws "unsupported image format" unless the state's image layout is 8 or 16 bits deep: a
// state that no pre step filled cannot address pixels.
void requireKnownDepth(const SqvIqlrState& state);

// Every one of the first `count` bitmaps is there and legal.
bool areLegal(const std::vector<CqvBitmapBase*>& bitmaps, size_t count);
// ... and fillDefectImageInfo accepts each.
bool haveAcceptedLayouts(const std::vector<CqvBitmapBase*>& bitmaps, size_t count);
// The pixel types whose samples the steps read (8-bit with 4 or 1, 16-bit with 4, 3 or 1 samples),
// whatever the colour mode.
bool hasReadableSamples(const CqvBitmapBase& bitmap);
// Whether the steps read the bitmap as infrared: one grey channel of 8 or 16 bits.
bool isReadableInfrared(const CqvBitmapBase& bitmap);

// Every map holds at least the image's rows and columns: the passes address the maps and the
// infrared by image coordinates.
bool coverTheImage(const SqvDefectImageInfo& image, std::initializer_list<const CqvBitmapBase*> maps);

// The infrared offsets of a run: the manual ones when asked for, else the negated first point
// of input 0's "Alignment_OffsetsIQLR"; an offset not below the width (height) becomes 0 with
// a warning that names the step ("CqvFilterIQLR1::setupForRun():").
void computeOffsets(const char* stepName, bool useManual, int manualCol, int manualRow, const CqvBitmapBase& image,
    int width, int height, SqvIqlrState& state);

// True when `output` may take `input`'s pixels row band by row band during the main pass
// instead of by an assignment in the pre-pass: two plain bitmaps (no views, whose border rows
// the assignment would take too) of one size, pixel type and colour mode.
bool canTakeRowsLater(const CqvBitmapBase& output, const CqvBitmapBase& input);
// What the assignment of `input` to such an `output` carries besides the pixels.
void takeDescription(CqvBitmapBase& output, const CqvBitmapBase& input);
// Image rows first .. end - 1 of `source` (clipped to both bitmaps' rows) into `target`, of the
// same pixel type and width; the border columns are not copied, as the assignment leaves them.
void copyImageRows(CqvBitmapBase& target, const CqvBitmapBase& source, qint64 first, qint64 end);

// The forward and inverse tone table (65536 entries each) of colour channel c: from the
// negative conversion's table bitmap when there is one (the inverse is where that table, rising
// or falling, reaches each value), else the gamma curve of the image.
void getIqlrLuts(int channel, const CqvBitmapBase& image, const CqvBitmapBase* lutBitmap,
    std::vector<quint16>& forward, std::vector<quint16>& inverse);
// A float table of any length as 65536 entries: exact for 65536 entries, else resampled
// linearly and scaled by 65536 / n.
std::vector<quint16> lutFromTable(const std::vector<float>& table);
// Every pixel of channel c row by row; empty for an illegal bitmap or a channel it lacks.
std::vector<float> readLutTable(const CqvBitmapBase* bitmap, int channel);

// The first row of a strip in the whole bitmap that executePre remembered.
qint64 stripTop(const CqvBitmapBase& strip, const CqvBitmapBase* whole);

// Sample depths of image and infrared differ: the part is off for the run (logged once).
bool depthsDiffer(const char* stepName, const CqvBitmapBase& image, const CqvBitmapBase& infrared);
} // namespace NqvIqlrParts
