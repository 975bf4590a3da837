#include "Dialog/qvSharedMetaTypes.h"
#include "qvTestEnv.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

// Widgets run on the offscreen platform; every user folder is redirected before Qt starts so
// that QStandardPaths and our folder table see only the test's private home.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    NqvTestEnv::setUpPrivateHome();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("qvtest"));
    registerSharedMetaTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Sanitizer builds: Qt's offscreen platform plugin and fontconfig keep process-lifetime
// allocations that LeakSanitizer reports at exit, and so does Exiv2 for the XMP namespace the
// program registers once; they are not ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:libfontconfig.so\nleak:libQt5Gui.so\nleak:libQt5Core.so\n"
           "leak:Exiv2::XmpProperties::registerNs\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
