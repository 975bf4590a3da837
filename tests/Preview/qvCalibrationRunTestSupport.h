// The calibration runs end to end over the real preview manager and window: a reflective
// flatbed of one resolution whose whole bed shows a picture, and the scanning window opened on
// it large enough to prescan the bed finely.
#pragma once

#include "qvScanRoadTestSupport.h"

#include "Window/qvMainFloater.h"

#include <QtTest/QTest>

namespace {
// A flatbed of no listed model: no holder, no film-scanner path of the target search.
constexpr int kCalibrationFlatbed = 0x1B0042;

// A reflective flatbed that scans at `dpi` only, its bed `bedWidth` x `bedHeight` pixels at it.
inline CqvBitmapHead oneResolutionFlatbed(int dpi, int bedWidth, int bedHeight, const QString& model)
{
    CqvBitmapHead head = scannerHead();
    head.setOriginalScanMode(1);
    CqvParameterSet& p = head.parameterSet();
    p.setValue("SupportedResolutions", std::vector<int> {dpi});
    p.setValue("HighestResolutionMaxPixels", QPointF(bedWidth, bedHeight));
    p.setValue("UnitDivisor", dpi);
    p.setValue("MaxResAllowed", dpi);
    p.setValue("InternalScannerNameMake", QStringLiteral("Scripted"));
    p.setValue("InternalScannerNameModel", model);
    return head;
}

// The scripted flatbed as the system's scanner, in scanner mode for reflective originals, and
// a manager with its window shown over it; the area has its front frame. The factory, when
// asked for, changes what later scans show.
inline void openWindowOnFlatbed(const CqvBitmapHead& flatbed, const SqvScannerScript& script,
    std::unique_ptr<CqvPreviewManager>& manager, CqvPreviewUI*& ui, CqvScriptedHookFactory** factory = nullptr)
{
    NqvSystem::setImageFileMode(false);
    CqvScriptedHookFactory& made = useScriptedScanner(kCalibrationFlatbed, flatbed, script);
    // taken out of the scanner list again when the test ends
    NqvProcessTest::CqvScriptedScannerRemoval::armForThisTest();
    if (factory) *factory = &made;
    options().setScanMode(1);
    manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager->showMainUserInterface(nullptr);
    ui = manager->getPreviewUI();
    ASSERT_NE(ui, nullptr);
    ui->init(std::vector<int>());
    // A large window gives the prescan of the bed a fine resolution.
    ui->getMainFloater()->resize(1600, 1200);
    ui->getMainFloater()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ui->getMainFloater()));
    ASSERT_NE(manager->getPreviewArea().getFrontFrame(), nullptr);
}
} // namespace
