// The scanning program Velmora8_64.
#include "Base/qvSingleton.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvPhotoshopAdapter.h"
#include "Options/qvFilterOptions.h"
#include "Shell/qvFunctionsForMain.h"

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    // Qt takes the scaling attributes into account when the application object is constructed, so
    // both calls have to come before it.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    if (needsHighDpiScalingDisabled()) QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication application(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Stores the launcher kind before launchUI runs, because the welcome step in there reads it to
    // decide between showing its window and an auto-scan start.
    checkLaunchArguments(QApplication::arguments());
    const int result = CqvFunctionsForMain::launchUI();
    const int kind = CqvSingleton<CqvFilterOptions>::instance().getLauncherKind();
    // A waiting image-editor host learns that no image comes.
    if (kind >= EqvLauncherPhotoshopX86 && kind <= EqvLauncherPhotoshop) {
        CqvPhotoshopAdapter adapter;
        adapter.cancel();
    }
    return result;
}
