#pragma once

#include "Control/qvTaskControl.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QStringList>

#include <memory>

namespace NqvScanTest {
inline CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

inline CqvTaskControl& tasks()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

// Colour, 16 bit, of the film type, for scanner 0 unless told.
inline CqvScanFrameInfo colourInfo(int filmType = CqvScanFrameInfo::kFilmPositive, int scannerID = 0)
{
    return CqvScanFrameInfo(scannerID, 3, 16, filmType, false, QStringLiteral("8.8.0"));
}

inline QStringList stateNames(const CqvScanFrame& frame)
{
    QStringList names;
    for (const SqvDialogItemState& state : frame.getDockWidgetContainer().getStates()) names << state.name;
    return names;
}

// A frame over an area, deleted with the guard.
inline std::unique_ptr<CqvScanFrame> makeFrame(
    const CqvRotatedRectD& area, double resolution = 300.0, const CqvScanFrameInfo& info = colourInfo())
{
    return std::make_unique<CqvScanFrame>(resolution, area, info, QStringLiteral("Frame"), QStringLiteral("file:/tmp"));
}
// A frame made as the program makes new ones: its control holds the default chain of `info`.
inline std::unique_ptr<CqvScanFrame> makeControlledFrame(const CqvScanFrameInfo& info = colourInfo())
{
    return std::unique_ptr<CqvScanFrame>(CqvScanFrame::createFromSettingsFile(
        300.0, CqvRotatedRectD(1, 1, 3, 4, 0), QStringLiteral("Frame"), info, false));
}
} // namespace NqvScanTest
