#pragma once

#include <QtCore/QString>

// How a slide magazine stands and which of its slides an overview scan covers. The preview
// manager keeps one; the overview settings dialog edits it when the user accepts.
struct SqvOverviewSettings
{
    // Slide position the magazine stands at.
    int currentPosition = 1;
    // Capacity of the magazine.
    int maximumNumberOfSlides = 1;
    bool rotaryMagazine = false;
    // Scan mode 1: this many slides from the current position.
    int numberOfSlidesToScan = 1;
    // Scan mode 2: from this slide to the end of the magazine.
    int scanFromPosition = 1;
    // Scan mode 3: slide numbers and ranges, for example "1,3,5-12".
    QString selection;
    // 1, 2 or 3 as above.
    int scanMode = 1;
};
