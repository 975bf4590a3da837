// Every settings and XML file the two programs write, saved onto a full disk: the file saved
// before stays as it was, no temporary file is left beside it, and the user is told of each
// file (or, where the caller tells the user itself, the caller gets the failure).
#include "Base/qvDialogItemState.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvStandardProfiles.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Dialog/qvDisclaimer.h"
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvPreferenceFileRemover.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvKelvaraSystem.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Online/qvSoftwareUpdateChecker.h"
#include "Online/qvWebServiceAccount.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Paginor/RulerSettingsDialog.h"
#include "qvFullDisk.h"
#include "qvKelvaraFixtures.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestProcessLists.h"

#include <QtCore/QDirIterator>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace {
using CqvSnapshot = std::map<QString, QByteArray>;

// Every file below the test's home but the log, with its bytes: what a save changed or left.
CqvSnapshot snapshot()
{
    const QString log = QFileInfo(plainFilePath(CqvSingleton<CqvLogFile>::instance().getLogFilePath())).absoluteFilePath();
    CqvSnapshot files;
    QDirIterator it(NqvTestEnv::privateHome(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QFileInfo(it.next()).absoluteFilePath();
        if (path == log || QFileInfo(path).size() > (8 << 20)) continue;
        files[path] = NqvTestEnv::readFile(path);
    }
    return files;
}

QStringList changedFiles(const CqvSnapshot& before, const CqvSnapshot& after)
{
    QStringList changed;
    for (const auto& [path, bytes] : after) {
        const auto old = before.find(path);
        if (old == before.end() || old->second != bytes) changed << path;
    }
    return changed;
}

// What the user is told, collected for the test.
class CqvToldUser
{
public:
    CqvToldUser()
    {
        NqvSaveFile::setFailureReporter([this](const QList<SqvSaveFailure>& failures) {
            for (const SqvSaveFailure& failure : failures) mPaths << QFileInfo(failure.path).absoluteFilePath();
        });
    }
    ~CqvToldUser() { NqvSaveFile::setFailureReporter({}); }

    QStringList mPaths;
};

struct SqvSaver
{
    const char* name;
    // Saves the files once more, each round with new contents; false when the saver says it
    // failed.
    std::function<bool(int round)> save;
    // The caller tells the user with a message of its own: the failure only has to reach it.
    bool callerTells = false;
    // Run between the two saves, while the disk still has room.
    std::function<void()> beforeFullDisk = {};
    // The call returns nothing: only the user hears of the failure.
    bool returnsStatus = true;
};

// The Qt settings store of the program (the .conf file) and the earlier program's one.
QSettings applicationSettings(const QString& application = QCoreApplication::applicationName())
{
    return QSettings(QCoreApplication::organizationName(), application);
}

CqvFilterOptions& filterOptions()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

SqvProcessParameters presetParameters(int round)
{
    SqvProcessParameters parameters;
    const QByteArray amount = QByteArray::number(120 + round) + " 1.5";
    NqvTestProcessLists::addFilter(parameters, NqvControlId::qvUSM, "Amount", amount.constData());
    return parameters;
}
} // namespace

TEST(SettingsFilesOnFullDisk, everySaveKeepsTheOldFilesAndTellsTheUser)
{
    SqvHotFolderDirs dirs;
    QTemporaryDir scans(NqvTestEnv::privateHome() + QStringLiteral("/scansXXXXXX"));
    ASSERT_TRUE(scans.isValid());
    filterOptions().setCurrentSourceImage(scans.filePath(QStringLiteral("scan.tif")));
    CqvRWSOptions routewise;
    CqvWebServiceAccount account(QStringLiteral("FullDiskAccount.xml"), QStringLiteral("qv-test-full-disk"), "Token");
    const QString profiles = scans.filePath(QStringLiteral("profiles"));

    const SqvSaver savers[] = {
        {"colour server options", [](int round) {
             CqvHotFolderOptions::instance().setAnimationMSecs(100 + round);
             return CqvHotFolderOptions::instance().save();
         }},
        {"hot-folder definition", [&dirs](int round) {
             CqvHotFolder folder;
             SqvHotFolderGeneralAttributes general = dirs.general(QStringLiteral("Full disk"));
             SqvHotFolderExportAttributes out;
             out.jpegQuality = 50 + round;
             folder.applyReadDefinition(general, SqvHotFolderCmsAttributes(), out, true);
             return CqvHotFolderController::saveHotFolderFile(folder);
         }},
        {"processing preset", [](int round) {
             return CqvXmlProcessingSettings::savePreset(QStringLiteral("Full disk"), presetParameters(round));
         }},
        {"scanner options and presets", [](int round) {
             filterOptions().setDensitometerRadius(3 + round);
             return filterOptions().saveOptions();
         }},
        {"dialog preset", [](int round) {
             SqvDialogItemState dock;
             dock.name = QStringLiteral("Histogram");
             dock.geometry = QRect(10 * round, 0, 200, 300);
             filterOptions().getDockWidgetStates().setStates({dock});
             return filterOptions().savePersistentDialogPreset(QStringLiteral("Full disk"));
         }},
        {"route-wise options", [&routewise](int round) {
             routewise.setSourceWorkflowIndex(round);
             return routewise.saveToXML();
         }},
        {"mask file", [](int round) {
             CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
             masks.clear();
             masks.insertMask(QStringLiteral("Mask_%1").arg(round + 1), new CqvMaskPolygon);
             return masks.saveMasks(false);
         }},
        {"web service account", [&account](int round) {
             CqvParameterSet values;
             values.setValue("AccountName", QStringLiteral("user %1").arg(round));
             return account.write(values);
         }},
        {"ICC profile", [&scans](int round) {
             std::unique_ptr<CqvICCProfile> lab(CqvICCProfile::generateLabProfile());
             lab->setDescriptionFromFileName(QStringLiteral("Lab%1.icc").arg(round));
             return lab->toDisk(scans.filePath(QStringLiteral("lab.icc")));
         }},
        // the first save installs the profile; the others find it cut to nothing by an earlier
        // full disk and make it again
        {"standard working space", [&profiles](int round) {
             if (round == 1) NqvTestEnv::writeFile(profiles + QStringLiteral("/sRGB IEC61966-2.1.icc"), QByteArray());
             return NqvStandardProfiles::installMissing(profiles, {QStringLiteral("sRGB IEC61966-2.1")}) == 1;
         },
            false,
            [&profiles] { NqvTestEnv::writeFile(profiles + QStringLiteral("/sRGB IEC61966-2.1.icc"), QByteArray()); }},
        {"colour server autostart entry", [](int) { return NqvSystem::setAutostart(true); }, true},
        // Qt's settings files: Qt keeps the old file on a failed write and says so only when asked
        {"update check interval", [](int round) {
             CqvSoftwareUpdateChecker checker(QString(), QLocale::c(), 0);
             checker.setAutoUpdateInterval(round);
             return true;
         },
            false, {}, false},
        // the agreement is stored again between the saves, so that the one that fails has to
        // remove it
        {"update agreement withdrawn", [](int) {
             CqvDisclaimer::resetAgreement();
             return true;
         },
            false, [] { applicationSettings().setValue(QStringLiteral("updateAgreement"), true); }, false},
        {"settings reset to their defaults", [](int) {
             resetQtSettings();
             return true;
         },
            false,
            [] {
                applicationSettings().setValue(QStringLiteral("windowState"), QByteArray("state"));
                applicationSettings(QStringLiteral("Velmora8")).setValue(QStringLiteral("introVideoShown"), true);
            },
            false},
        {"page ruler settings", [](int round) {
             paginor::RulerSettingsDialog dialog;
             QSpinBox* subdivisions = dialog.findChild<QSpinBox*>();
             if (!subdivisions) return false;
             subdivisions->setValue(1 + round);
             dialog.accept();
             return true;
         },
            false, {}, false},
    };

    qvDebug("SettingsFilesOnFullDisk : the log is open before the disk fills");
    for (const SqvSaver& saver : savers) {
        SCOPED_TRACE(saver.name);
        // the first save may make what the program makes once (its standard colour profiles)
        ASSERT_TRUE(saver.save(0));
        const CqvSnapshot before = snapshot();
        ASSERT_TRUE(saver.save(1));
        const CqvSnapshot saved = snapshot();
        QStringList written = changedFiles(before, saved);
        for (const QString& path : written) EXPECT_FALSE(saved.at(path).isEmpty()) << path.toStdString();
        if (saver.beforeFullDisk) saver.beforeFullDisk();
        const CqvSnapshot kept = snapshot();
        // a file found cut short is written again as well
        for (const QString& path : changedFiles(saved, kept))
            if (!written.contains(path)) written << path;
        // (the autostart entry is the same text each time)
        if (!saver.callerTells) ASSERT_FALSE(written.isEmpty());

        CqvToldUser told;
        bool ok = true;
        {
            CqvFullDisk full;
            ASSERT_TRUE(full.isActive());
            ok = saver.save(2);
        }
        // the files as they were, and nothing beside them
        const CqvSnapshot after = snapshot();
        EXPECT_EQ(changedFiles(kept, after), QStringList());
        EXPECT_EQ(after.size(), kept.size());
        if (saver.callerTells) {
            EXPECT_FALSE(ok);
            continue;
        }
        if (!QTest::qWaitFor([&] { return !told.mPaths.isEmpty(); }, NqvTestEnv::kPatienceMs)) {
            ADD_FAILURE() << "the user was not told";
            continue;
        }
        QCoreApplication::processEvents();
        // told of the very files that were not replaced, each of them
        for (const QString& path : told.mPaths) EXPECT_TRUE(kept.count(path)) << path.toStdString();
        for (const QString& path : written) EXPECT_TRUE(told.mPaths.contains(path)) << path.toStdString();
        if (saver.returnsStatus) EXPECT_FALSE(ok);
    }
    CqvSingleton<CqvMaskList>::instance().clear();
}

// The colour server shows the failure in a box over its window.
TEST(SettingsFilesOnFullDisk, theColourServerTellsTheUserInItsWindow)
{
    auto interface = std::make_unique<CqvMainHotFolderInterface>();
    CqvHotFolderOptions::instance().save();
    const QByteArray old = NqvTestEnv::readFile(CqvHotFolderOptions::filePath());
    ASSERT_FALSE(old.isEmpty());
    qvDebug("SettingsFilesOnFullDisk : the log is open before the disk fills");
    {
        CqvFullDisk full;
        ASSERT_TRUE(full.isActive());
        CqvHotFolderOptions::instance().setAnimationMSecs(321);
        CqvHotFolderOptions::instance().save();
    }
    EXPECT_EQ(NqvTestEnv::readFile(CqvHotFolderOptions::filePath()), old);
    QMessageBox* box = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (box = interface->mainWindow()->findChild<QMessageBox*>()) != nullptr; }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(box->text(), QStringLiteral("The settings could not be saved."));
    EXPECT_TRUE(box->informativeText().contains(QDir::toNativeSeparators(CqvHotFolderOptions::filePath()) + QStringLiteral(": File too large")))
        << box->informativeText().toStdString();
    EXPECT_TRUE(box->isVisible());
    box->close();
    interface.reset();
}

// The scanning program's box: the failures of one turn in one box, over the document preview
// or, without one, on its own.
TEST(SettingsFilesOnFullDisk, theScanningProgramTellsTheUserInAMessageBox)
{
    registerSaveFailureBox();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("Options(Scanner).xml"));
    const QString second = folder.filePath(QStringLiteral("ScanDimensions.xml"));
    qvDebug("SettingsFilesOnFullDisk : the log is open before the disk fills");
    {
        CqvFullDisk full;
        ASSERT_TRUE(full.isActive());
        EXPECT_FALSE(NqvSaveFile::save(first, "1"));
        EXPECT_FALSE(NqvSaveFile::save(second, "2"));
    }
    const auto openBoxes = [] {
        QList<QMessageBox*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) boxes << box;
        return boxes;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !openBoxes().isEmpty(); }, NqvTestEnv::kPatienceMs));
    QCoreApplication::processEvents();
    const QList<QMessageBox*> boxes = openBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("The settings could not be saved."));
    EXPECT_TRUE(boxes[0]->informativeText().contains(first + QStringLiteral(": File too large")));
    EXPECT_TRUE(boxes[0]->informativeText().contains(second + QStringLiteral(": File too large")));
    boxes[0]->close();
    NqvSaveFile::setFailureReporter({});
}
