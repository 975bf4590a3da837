#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

// The grey-balance correction of an RGB printer profile: offsets per tonal range (shadows,
// midtones, highlights) and device channel, written into the profile's B2A0..B2A2 tables.
// No widgets: the profile editor, its tests and the fuzz harness share it.
namespace NqvNeutralCorrection {
// A source profile larger than this is outside input that no printer profile reaches.
constexpr qint64 kMaxProfileBytes = 64 * 1024 * 1024;

// What a table entry callback receives. The table adjustment hands its callback the scale
// array as context, so the scale is the first member.
struct SqvCorrectionContext
{
    double scale[3] = {255, 255, 255};
    // grey nodes q0..q4 of the device grey axis, 0..1
    double nodes[5] = {0, 0.25, 0.5, 0.75, 1};
    // d[range][channel], fractions of full scale
    double corrections[3][3] = {};
};

// One colour-table entry: in and out are the three device values in 0..255.
void correctNeutralOutput(void* context, const double* in, double* out);

enum class EqvRebuildResult
{
    Ok,
    NoSource,
    Unreadable,
    NoTables,
    NotSerialised
};

// The source profile with its three B2A tables corrected, serialised into `edited` (emptied on
// any failure). greyNodes: five values; appliedOffsets[range][channel] in thousandths of full
// scale. Tables that are missing, no 16-bit lookup table or not of three outputs leave no
// edited profile (one log line). A table shared by several tags is corrected once.
EqvRebuildResult rebuildEditedProfile(
    const QByteArray& source, const double* greyNodes, const int (*appliedOffsets)[3], QByteArray& edited);

// The whole file when it names a non-empty regular file of at most kMaxProfileBytes; empty
// otherwise (one log line for a file beyond the limit or that cannot be read).
QByteArray readSourceProfile(const QString& path);
} // namespace NqvNeutralCorrection
