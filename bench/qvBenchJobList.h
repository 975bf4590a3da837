#pragma once

#include "Base/qvParameterSet.h"
#include "Files/qvIptc.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Scan/qvScanFrame.h"

#include <QtGui/QImage>

// The job list filled once for the job-file benchmarks: `sources` holder positions sharing
// `frames` frames, every frame with IPTC data and a 70 x 70 thumbnail of its own. Frames are
// unbound (no filter lists), so a job file holds their parameters, IPTC sets and thumbnails.
inline CqvGlobalFrameList& filledBenchJobList(int frames, int sources)
{
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    if (list.entryCount() == frames) return list;
    list.clear(true);
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    for (int i = 0; i < frames; ++i) {
        auto* frame = new CqvScanFrame(300.0, CqvRotatedRectD(CqvRectD(0, 0, 2, 1.5), 0.0), info,
            QStringLiteral("Frame_%1").arg(i), QStringLiteral("/tmp/out"));
        CqvParameterSet set;
        set.setValue("IPTCCaption", QStringLiteral("Caption of frame %1").arg(i));
        CqvIptc iptc;
        iptc.setFromParameterSet(set);
        frame->setIptc(iptc);
        if (i < sources)
            list.addScanPositionSource(i, frame, nullptr, i % 4, i % 2 != 0);
        else
            list.addScanFrame(frame, QImage(), i % sources, true);
    }
    for (int row = 0; row < list.entryCount(); ++row) {
        QImage thumbnail(70, 70, QImage::Format_ARGB32);
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 70; ++x) thumbnail.setPixel(x, y, qRgb((x * 3 + row) & 255, (y * 3) & 255, row & 255));
        CqvGlobalFrameListEntry* entry = list.entryAt(row);
        entry->getSource()->thumbnails[entry->getFrameIndex()] = thumbnail;
    }
    return list;
}
