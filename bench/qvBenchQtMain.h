#pragma once

#include "Control/qvTaskControl.h"
#include "Window/qvSharedMetaTypes.h"

#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

// The main of a benchmark whose work runs through queued slots on the thread that made the
// task control: an offscreen application, the shared meta types, control threads allowed.
inline int runQtBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerSharedMetaTypes();
    CqvTaskControl::instance().setStartEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
