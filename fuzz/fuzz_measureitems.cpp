// Feeds arbitrary bytes to the analysis view's measurement loader as a file, then writes the
// measurements it holds again. No input may crash either side.
#include "Scan/qvFrameFindingGraphicsView.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsScene>

#include <cstdint>

// Fontconfig keeps its font cache for the process's lifetime; the leak check at exit would take
// that for a finding of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_measureitems";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    static QTemporaryDir* dir = new QTemporaryDir;
    (void)app;

    const QString path = dir->filePath(QStringLiteral("measure.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CqvFrameFindingGraphicsView view;
    view.scene()->setSceneRect(0, 0, 2000, 1500);
    view.setMeasurementMode(true);
    view.loadMeasurementFile(path);
    view.measurementDocument();
    return 0;
}
