#include "Window/qvSharedMetaTypes.h"
#include "qvLeakSuppressions.h"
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
