/*
 * Ties together the hot folders, their presets, the finished-job database and the main window.
 * Three models share the same folder objects; hotFolders() reads the list of the table's model,
 * and adding or removing a folder keeps the other two in step. Edits go from the window through
 * saveFromWindow into the folder and then to its XML file. Presets are either read whole or
 * recorded as damaged with the reason. Starting and stopping also updates the saved list of active
 * folders, from which loadHotFolders decides what to start again.
 */
#include "Kelvara/qvHotFolderController.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Base/qvXml.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvProcessedDatabaseT.h"
#include "Image/qvChunkCache.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderModel.h"
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderTableView.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Kelvara/qvRunningHotFolderProcessModel.h"
#include "Kelvara/qvRunningHotFolderProcessTreeView.h"
#include "Kelvara/qvXMLHotFolder.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QImage>

#include <cmath>
#include <limits>
#include <malloc.h>

namespace {
// The error boxes of the controller: their main text ends in a run of blanks.
const QString kErrorTextPadding(56, QLatin1Char(' '));
// How often finished jobs that the database could not take are written again.
constexpr int kDatabaseRetryMs = 5000;
// How long every folder stays without work before the server gives back its working memory.
constexpr int kIdleReleaseMs = 10000;
} // namespace

CqvHotFolderController::CqvHotFolderController()
{
    // Runs before the folder model exists, which is why hotFolders() tests for the model and gives
    // an empty list without it.
    reloadPresets();
    mHotFolderModel = new CqvHotFolderModel(this);
    mRunningModel = new CqvRunningHotFolderProcessModel(this);
    mFinishedModel = new CqvFinishedHotFolderProcessModel(this);
    // The proxy belongs to the controller through its QObject parent and has its source set before
    // the model is told of it.
    const auto attachProxy = [this](QAbstractItemModel* model, CqvSortFilterProxyModel* proxy) {
        proxy->setParent(this);
        proxy->setSourceModel(model);
        return proxy;
    };
    mHotFolderModel->setProxy(attachProxy(mHotFolderModel, new CqvHotFolderProxyModel));
    mRunningModel->setProxy(attachProxy(mRunningModel, new CqvRunningHotFolderProcessProxyModel));
    mFinishedModel->setProxy(attachProxy(mFinishedModel, new CqvFinishedHotFolderProcessProxyModel));
    CqvHotFolderOptions::instance().load();
    mDatabase = std::make_unique<CqvHotFolderDataBase>(
        NqvSystem::getFolderPath(NqvSystem::kFolderDatabase) + QStringLiteral("/HotFolderProcessed.db"));
    // A job dropped from the finished list loses its database row as well, or it would come back
    // at the next load.
    connect(mFinishedModel, &CqvFinishedHotFolderProcessModel::signalFinishedJobsDropped, this,
        [this](const QStringList& identifications) { mDatabase->deleteEntries(identifications); });
}

CqvHotFolderController::~CqvHotFolderController()
{
    // Cleared first, so code that tests mInterface finds no window from here on.
    mInterface = nullptr;
    // A last try for rows kept while the disk was full.
    if (mDatabase && mDatabase->keptRowCount() > 0) mDatabase->writeKeptRows();
}

// The main window carries the dialogs once there is one; until then mDialogParent does.
QWidget* CqvHotFolderController::dialogParent() const
{
    if (mInterface && mInterface->mainWindow()) return mInterface->mainWindow();
    return mDialogParent;
}

// ---- presets ----

namespace {
// A number of the filter settings that no amount can be (a NaN, an infinity); empty otherwise.
QString unusableNumberIn(const CqvXmlElement& element, const QString& where)
{
    for (const CqvXmlElement* child : element.getChildren()) {
        if (child->hasText()) {
            bool isNumber = false;
            const double value = child->getTextValue().toQString().trimmed().toDouble(&isNumber);
            if (isNumber && !std::isfinite(value))
                return QStringLiteral("%1 holds %2 as %3, which is no number")
                    .arg(where, child->getTextValue().toQString().trimmed(), child->getName().toQString());
        }
        // The search goes depth first and ends at the first bad value. The filter's label is
        // handed down unchanged, so a message names the filter however deep the value lies.
        const QString inner = unusableNumberIn(*child, where);
        if (!inner.isEmpty()) return inner;
    }
    return QString();
}
} // namespace

// Returns an empty text for a usable preset, otherwise the first problem found, worded so that it
// can follow the preset's path. The root and the entities are tested first, then the filters, then
// the process steps.
QString CqvHotFolderController::presetProblem(const CqvXml& document)
{
    const CqvXmlElement& root = document.getRoot();
    if (root.getName() != CqvXmlProcessingSettings::rootName)
        return QStringLiteral("its root element is %1, not %2")
            .arg(root.getName().toQString(), QLatin1String(CqvXmlProcessingSettings::rootName));
    // The reader expands no entity: a preset that declares some means what it cannot say.
    if (document.getDocumentText().toQString().contains(QLatin1String("<!ENTITY")))
        return QStringLiteral("it declares XML entities, which a preset never holds");
    // An XML library writes an empty list as an empty-element tag, which the reader skips: a
    // list that is not there is an empty one, and a preset without any converts the file type
    // and size only. What is cut short never gets here (the document is not whole).
    static const CqvXmlElement noList;
    // A missing list is replaced by the shared empty element, so the loops below run zero times
    // instead of meeting a null pointer.
    const CqvXmlElement* filters = root.childByName("FilterList");
    const CqvXmlElement* processes = root.childByName("ProcessList");
    if (!filters) filters = &noList;
    if (!processes) processes = &noList;
    int n = 0;
    for (const CqvXmlElement* filter : filters->getChildren()) {
        if (filter->getName() != "Filter") continue;
        // Counts Filter elements only, starting at 1, so other elements between them do not shift
        // the number given in a message.
        ++n;
        const CqvXmlElement* id = filter->childByName("CoreFilterID");
        // A missing id, or one without text, becomes 0 and is refused below. The range covers both
        // the signed and the unsigned reading of 32 bits: -5 and 4294967295 pass, while 0, 12.5
        // and 4294967296 do not.
        const double number = id && id->hasText() ? id->getNumber() : 0.0;
        // A filter's id is a code of four characters: a 32-bit number.
        if (!std::isfinite(number) || number != std::trunc(number) || number == 0.0
            || number < double(std::numeric_limits<qint32>::min()) || number > double(std::numeric_limits<quint32>::max()))
            return QStringLiteral("filter %1 has the id %2, which is no filter's")
                .arg(n)
                .arg(id && id->hasText() ? id->getTextValue().toQString().trimmed() : QStringLiteral("(none)"));
        if (const CqvXmlElement* settings = filter->childByName("FilterSettings")) {
            const QString problem = unusableNumberIn(*settings, QStringLiteral("filter %1").arg(n));
            if (!problem.isEmpty()) return problem;
        }
    }
    int item = 0;
    for (const CqvXmlElement* process : processes->getChildren()) {
        if (process->getName() != "ProcessItem") continue;
        // Numbered like the filters, over ProcessItem elements only. A step needs a filter name
        // that is not blank; whether such a filter exists is not tested here.
        ++item;
        const CqvXmlElement* name = process->childByName("FilterName");
        if (!name || !name->hasText() || name->getTextValue().toQString().trimmed().isEmpty())
            return QStringLiteral("process step %1 names no filter").arg(item);
    }
    return QString();
}

namespace {
// Reads one preset file whole into `parameters`; what makes it unusable, with its path, otherwise.
QString readPresetFile(const QString& name, SqvProcessParameters& parameters)
{
    const QString path = CqvXmlProcessingSettings::presetFilePath(name);
    if (path.isEmpty()) return QStringLiteral("%1 cannot be a preset's name").arg(name);
    CqvXmlProcessingSettings document;
    // A file that loads but is not complete counts as unreadable, so presetProblem is given whole
    // documents only.
    const bool read = document.loadFromFile(path) && document.isWhole();
    const QString problem = read ? CqvHotFolderController::presetProblem(document)
                                 : (document.lastError().isEmpty() ? QStringLiteral("it cannot be read") : document.lastError());
    if (!problem.isEmpty()) {
        qvDebug(QStringLiteral("CqvHotFolderController : the preset %1 is not used: %2: %3").arg(name, path, problem));
        return path + QStringLiteral(": ") + problem;
    }
    // The parameters are filled only after the checks have passed, so a refused preset leaves them
    // untouched.
    document.readInto(parameters);
    return QString();
}
} // namespace

// Reads the presets into fresh containers and swaps them in at the end, so a lookup does not meet
// a half-filled map. The old sets stay alive in the local map until this method returns, which
// covers the folders' update and the signal. A pointer obtained from presetParameters must not be
// used after that.
void CqvHotFolderController::reloadPresets()
{
    QMap<QString, std::shared_ptr<SqvProcessParameters>> presets;
    QHash<QString, QString> damaged;
    const QStringList names = CqvXmlProcessingSettings::presetNames();
    for (const QString& name : names) {
        auto parameters = std::make_shared<SqvProcessParameters>();
        const QString damage = readPresetFile(name, *parameters);
        if (damage.isEmpty()) presets.insert(name, parameters);
        else damaged.insert(name, damage);
    }
    mPresets.swap(presets);
    mPresetDamage.swap(damaged);
    mPresetNames = names;
    // The folders were made before with the old presets: the next pictures are to use the new.
    for (CqvHotFolder* folder : hotFolders()) folder->takeUpReloadedPreset();
    emit signalPresetsReloaded();
}

// Reads a single preset that is not known yet, such as one created since the last reload. A name
// already loaded or marked as damaged is left as it is, so a changed or mended file is noticed
// only by reloadPresets.
void CqvHotFolderController::takeUpPreset(const QString& name)
{
    if (name.isEmpty() || mPresets.contains(name) || mPresetDamage.contains(name)) return;
    auto parameters = std::make_shared<SqvProcessParameters>();
    const QString damage = readPresetFile(name, *parameters);
    if (damage.isEmpty()) mPresets.insert(name, parameters);
    else mPresetDamage.insert(name, damage);
    if (!mPresetNames.contains(name)) mPresetNames.append(name);
}

// Gives null for a name that is unknown or damaged. The set belongs to mPresets; a later
// takeUpPreset does not disturb the pointer, because the map holds shared pointers, but a reload
// does.
const SqvProcessParameters* CqvHotFolderController::presetParameters(const QString& name) const
{
    const auto it = mPresets.constFind(name);
    return it == mPresets.constEnd() ? nullptr : it.value().get();
}

void CqvHotFolderController::checkPresetsOfFolders()
{
    QString report;
    for (CqvHotFolder* folder : hotFolders()) {
        // A folder without a preset is passed over here. The errors of the others are gathered
        // into one report, so the user gets a single box and not one per folder.
        if (folder->presetName().isEmpty()) continue;
        folder->recheckPreset();
        mHotFolderModel->refresh(folder, 3);
        if (folder->hasErrorIn(3)) folder->appendErrorDescription(report);
    }
    if (!report.isEmpty()) showError(tr("Frame settings are missing:"), report);
}

// Sorts the names into those used by running folders, those used by stopped folders only, and free
// ones. With A used by a running folder, B by a stopped one and C by none, the box reports A and
// asks about B; Yes deletes B and C. With only A and C, an error is shown and nothing is deleted,
// C included.
bool CqvHotFolderController::deletePresets(const QStringList& names)
{
    QStringList usedRunning, usedIdle;
    for (const CqvHotFolder* folder : hotFolders()) {
        const QString& preset = folder->presetName();
        if (!names.contains(preset)) continue;
        QStringList& list = folder->isActive() ? usedRunning : usedIdle;
        if (!list.contains(preset)) list.append(preset);
    }
    // A preset that a running folder uses stays, even when stopped folders use it as well:
    // removing it for them would take it from under the running folder.
    for (const QString& name : qAsConst(usedRunning)) usedIdle.removeAll(name);
    QStringList free;
    for (const QString& name : names)
        if (!usedRunning.contains(name) && !usedIdle.contains(name)) free.append(name);
    const auto removeFiles = [this](const QStringList& presets) {
        bool removed = false;
        for (const QString& name : presets) {
            const QString path = CqvXmlProcessingSettings::presetFilePath(name);
            // The removal stands to the left of the or, so each file is still tried after an
            // earlier one has gone.
            removed = (!path.isEmpty() && QFile::remove(path)) || removed;
        }
        // One reload serves the whole batch, and none happens if no file went. The result is true
        // as soon as one file was removed.
        if (removed) reloadPresets();
        return removed;
    };
    QString report;
    if (!usedRunning.isEmpty())
        report = tr("The listed frame settings can not be removed because they are used in currently running "
                    "HotFolders: %1")
                     .arg(usedRunning.join(QStringLiteral(", ")));
    if (!usedIdle.isEmpty()) {
        if (!report.isEmpty()) report += QLatin1Char('\n');
        report += tr("The listed frame settings are assigned to HotFolders: %1!\nDo you really want to delete them? ")
                      .arg(usedIdle.join(QStringLiteral(", ")));
    }
    if (report.isEmpty()) return removeFiles(free);
    if (usedIdle.isEmpty()) {
        showError(tr("This frame settings can not be deleted!"), report);
        return false;
    }
    if (!showQuestionBox(dialogParent(), tr("Delete frame settings"), report, QString(), tr("Yes"), tr("No"),
            QString()))
        return false;
    for (CqvHotFolder* folder : hotFolders()) {
        if (folder->isActive() || !usedIdle.contains(folder->presetName())) continue;
        // The reference is cleared before the files are deleted, so the reload that follows finds
        // these folders already without the preset.
        folder->clearPresetName();
        saveHotFolderFile(*folder);
    }
    return removeFiles(usedIdle + free);
}

// ---- hot folders ----

namespace {
// Copies names, texts and nesting recursively. The text of the target itself is left to the
// caller, as saveHotFolderFile shows.
void copyChildren(CqvXmlElement& target, const CqvXmlElement& source)
{
    for (const CqvXmlElement* child : source.getChildren()) {
        CqvXmlElement* copy = target.addChild(child->getName());
        if (child->hasText()) copy->setText(child->getTextValue());
        copyChildren(*copy, *child);
    }
}
} // namespace

// Returns true only when the file has been written. A damaged folder, a name that gives no path
// and a failed write all return false, and the failed write is logged as well.
bool CqvHotFolderController::saveHotFolderFile(const CqvHotFolder& folder)
{
    // The file of a damaged definition is the user's to mend; the folder that stands for it holds
    // none of its values.
    if (folder.isDamaged()) return false;
    // The name is checked before it becomes part of a path.
    const QString path = CqvXMLHotFolder::filePath(folder.name());
    if (path.isEmpty()) return false;
    CqvXMLHotFolder document;
    document.writeHotFolder(folder);
    // What a newer version wrote into the definition beside this version's keys stays for it.
    CqvXMLHotFolder stored;
    // The stored file is merged only if it loads and has the same root name; otherwise the new
    // document is written alone.
    if (QFileInfo::exists(path) && stored.loadFromFile(path) && stored.getRoot().getName() == document.getRoot().getName())
        for (const CqvXmlElement* child : stored.getRoot().getChildren()) {
            // A key written from the folder wins over the stored one. Only top-level keys that the
            // new document lacks are carried over, with everything below them.
            if (document.getRoot().childByName(child->getName())) continue;
            CqvXmlElement* copy = document.getRoot().addChild(child->getName());
            if (child->hasText()) copy->setText(child->getTextValue());
            copyChildren(*copy, *child);
        }
    const SqvSaveStatus saved = document.saveToFile(path);
    if (saved) return true;
    qvDebug(QStringLiteral("CqvHotFolderController::saveHotFolderFile : Error: cannot write <%1>: %2").arg(path, saved.reason));
    return false;
}

// The unique connections let a folder pass through here more than once without its slots running
// twice for one signal.
void CqvHotFolderController::connectFolder(CqvHotFolder* folder)
{
    connect(folder, &CqvHotFolder::signalPaused, this, &CqvHotFolderController::slotHotFolderStateChanged,
        Qt::UniqueConnection);
    connect(folder, &CqvHotFolder::signalCancelProcessHasFinished, this,
        &CqvHotFolderController::slotExitAfterAllFoldersHaveStopped, Qt::UniqueConnection);
}

void CqvHotFolderController::addHotFolder(CqvHotFolder* folder)
{
    // A folder already in the table is not added again, which would give the models the same
    // object twice.
    if (!folder || hotFolders().contains(folder)) return;
    folder->setParent(this);
    connectFolder(folder);
    mHotFolderModel->addHotFolder(folder);
    mRunningModel->addHotFolder(folder);
    // Only a folder of a cancelled setup leaves the finished-job list; others keep their row.
    mFinishedModel->addHotFolder(folder, false);
}

// Takes the folder out of the three models and gives up ownership. With its parent gone, the
// controller no longer deletes it, so that falls to the caller.
void CqvHotFolderController::removeHotFolder(CqvHotFolder* folder)
{
    if (!folder) return;
    // The caller may delete the folder next; the window must not compare against it or read it again.
    if (mShownFolder == folder) mShownFolder = nullptr;
    mHotFolderModel->removeHotFolder(folder);
    mRunningModel->slotRemoveHotFolder(folder);
    mFinishedModel->slotRemoveHotFolder(folder);
    if (folder->parent() == this) folder->setParent(nullptr);
}

QList<CqvHotFolder*> CqvHotFolderController::hotFolders() const
{
    return mHotFolderModel ? mHotFolderModel->hotFolders() : QList<CqvHotFolder*>();
}

// Zero means that the name is unique among the other folders. Names are compared exactly,
// including case.
int CqvHotFolderController::countOtherHotFoldersNamed(const CqvHotFolder* folder) const
{
    int count = 0;
    for (const CqvHotFolder* other : hotFolders())
        if (other != folder && other->name() == folder->name()) ++count;
    return count;
}

// Gives one folder for each definition file whose name yields a path. The folders are owned by the
// controller and connected, but not yet in any model. The errors of invalid ones are appended to
// the report.
QList<CqvHotFolder*> CqvHotFolderController::loadHotFolderFiles(QString& report)
{
    QList<CqvHotFolder*> folders;
    for (const QString& name : CqvXMLHotFolder::hotFolderFileNames()) {
        const QString path = CqvXMLHotFolder::filePath(name);
        if (path.isEmpty()) continue;
        CqvXMLHotFolder document;
        QString damage;
        CqvHotFolder* folder = nullptr;
        // Three failures lead to the damaged folder below: a file that does not load, a document
        // that is not whole, and a load() that returns null with its reason in damage.
        if (!document.loadFile(name) || !document.isWhole())
            damage = document.lastError().isEmpty() ? QStringLiteral("it cannot be read") : document.lastError();
        else
            folder = document.load(&damage);
        // A definition that cannot be used stays in the table under its file's name, with what is
        // wrong with it, instead of vanishing while its file stays on the disk.
        if (!folder) {
            qvDebug(QStringLiteral("CqvHotFolderController::loadHotFolderFiles : %1 is not used: %2").arg(path, damage));
            folder = new CqvHotFolder;
            folder->setDamaged(name, tr("The definition %1 cannot be used: %2").arg(path, damage));
        }
        folder->setParent(this);
        connectFolder(folder);
        folders.append(folder);
        if (folder->hasErrors()) folder->appendErrorDescription(report);
    }
    return folders;
}

void CqvHotFolderController::loadHotFolders()
{
    QString report;
    const QList<CqvHotFolder*> folders = loadHotFolderFiles(report);
    // The models get the folders before any of them is started, so the refresh calls below find
    // their rows.
    mHotFolderModel->setHotFolders(folders);
    mRunningModel->setHotFolders(folders);
    mFinishedModel->setHotFolders(folders);
    CqvHotFolderOptions& options = CqvHotFolderOptions::instance();
    mFinishedModel->setItemHeight(options.finishedProcessItemHeight());
    // Read before the list is replaced further down. The new list is built from the folders just
    // loaded, so a name whose definition file has gone drops out.
    const QStringList wereActive = options.activeHotFolderList();
    QStringList started;
    for (CqvHotFolder* folder : folders) {
        // A folder that stays paused is cleared as well: the write checks of its validation,
        // and of a run before it was paused, may have been cut short by a kill.
        if (!wereActive.contains(folder->name())) {
            folder->removeLeftoverFiles();
            continue;
        }
        // Errors known before the start are in the report already, from loadHotFolderFiles.
        // Comparing before and after adds only those that the start itself brings out, so a folder
        // is not listed twice.
        const bool validBefore = !folder->hasErrors();
        folder->setActive(true, false);
        mHotFolderModel->refresh(folder, -1);
        // Refused at its start (it would feed a running folder that feeds it): told like an
        // invalid definition.
        if (validBefore && folder->hasErrors()) folder->appendErrorDescription(report);
        // Added even when the start was refused, so the folder is tried again at the next load.
        started.append(folder->name());
    }
    options.setActiveHotFolderList(started);
    if (!report.isEmpty()) reportInvalidFoldersAtStart(report);
    // Which folders ran was in the options that could not be read: the paused ones are told why.
    QStringList paused;
    for (const CqvHotFolder* folder : folders)
        if (!folder->isActive() && !folder->isDamaged()) paused.append(folder->name());
    if (!options.loadProblem().isEmpty() && !paused.isEmpty())
        reportPausedFoldersAtStart(options.loadProblem(), paused);
}

void CqvHotFolderController::reportPausedFoldersAtStart(const QString& problem, const QStringList& paused)
{
    const QString text = tr("The colour server's options could not be read whole (%1), and with them which HotFolders "
                            "were running. These HotFolders are paused until you start them: %2")
                             .arg(problem, paused.join(QStringLiteral(", ")));
    qvDebug(QStringLiteral("CqvHotFolderController::loadHotFolders: ") + text);
    // The queued call opens the box from the event loop. The text is captured by value, because
    // the local variable is gone by then, and the call is dropped if the controller is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            openMessageBox(dialogParent(), tr("Error"), tr("HotFolders are paused") + kErrorTextPadding, text,
                QString::fromLatin1(kWarningIconPath), false);
        },
        Qt::QueuedConnection);
}

void CqvHotFolderController::reportInvalidFoldersAtStart(const QString& report)
{
    // A colour server started at log-in may have nobody at the screen: the valid folders run
    // already, and the box neither waits for an answer nor blocks the window. It is shown from
    // the event loop, once the main window is there to carry it.
    qvDebug(QStringLiteral("CqvHotFolderController::loadHotFolders: Some HotFolders are not valid!\n") + report);
    QMetaObject::invokeMethod(
        this,
        [this, report] {
            openMessageBox(dialogParent(), tr("Error"), tr("Some HotFolders are not valid!") + kErrorTextPadding, report,
                QString::fromLatin1(kWarningIconPath), false);
        },
        Qt::QueuedConnection);
}

// The model creates the folder together with its row, and the controller then becomes its owner.
// createdByWizard is passed on to the finished-job model; for a completed setup, adoptNewHotFolder
// ends its effect by calling stopFollowingDeletion.
CqvHotFolder* CqvHotFolderController::newHotFolder(bool createdByWizard)
{
    CqvHotFolder* folder = mHotFolderModel->newHotFolder();
    folder->setParent(this);
    connectFolder(folder);
    if (mInterface) mInterface->focusHotFolderName();
    mRunningModel->addHotFolder(folder);
    mFinishedModel->addHotFolder(folder, createdByWizard);
    return folder;
}

// Completes a new folder. Its settings are applied, its file is written and it is set inactive
// before the window shows it, so the window reads the final state.
void CqvHotFolderController::adoptNewHotFolder(QWidget* parent, CqvHotFolder* folder)
{
    if (!folder) return;
    mFinishedModel->stopFollowingDeletion(folder);
    folder->applyRuntimeSettings();
    saveHotFolderFile(*folder);
    folder->setActive(false, false);
    if (mInterface) mInterface->showHotFolderAttributes(folder);
    showMessageBox(parent, tr("Info"), tr("Your new HotFolder has been successfully created."),
        tr("Your HotFolder is ready to run: Click at the general start button at the bottom right of the main "
           "window to start all HotFolders. In the table view you can start individual HotFolders by clicking the "
           "entries of the Start/Stop column."),
        QStringLiteral(":/QV8_items/Buttons/info.svg"));
}

// Undoes a cancelled setup. The deletion is requested before the directories made for the folder
// are removed, and deleteLater keeps the object alive until control is back in the event loop, so
// calls still on the stack can finish.
void CqvHotFolderController::discardNewHotFolder(CqvHotFolder* folder, const QStringList& createdFolders)
{
    if (!folder) return;
    if (mShownFolder == folder) mShownFolder = nullptr;
    folder->requestDelete(true);
    CqvHotFolder::removeNewCreatedFoldersAfterCanceling(createdFolders);
    mHotFolderModel->removeHotFolder(folder);
    folder->deleteLater();
}

void CqvHotFolderController::slotSaveHotFolder()
{
    if (CqvHotFolder* folder = singleSelectedHotFolder()) saveFromWindow(folder);
}

// Applies the window's three groups of attributes to the folder in one step. If they are refused,
// an existing folder's file stays as it was, while a new folder is saved all the same, having no
// earlier definition to return to.
void CqvHotFolderController::saveFromWindow(CqvHotFolder* folder)
{
    if (!mInterface || !folder) return;
    // For the folder on display, the values copied when it was selected serve as the base, not its
    // current ones, which may have changed since. applyDefinition can thus tell what the user
    // edited from what changed elsewhere.
    const SqvHotFolderGeneralAttributes shown = folder == mShownFolder ? mShownGeneral : folder->generalAttributes();
    const QString oldName = shown.name;
    // Taken before the definition is applied, because the answer still decides about the saving,
    // the error text and the final setActive.
    const bool fresh = folder->state() == CqvHotFolder::EqvState_New;
    const SqvHotFolderGeneralAttributes general = mInterface->readGeneralAttributes();
    QStringList refused;
    const bool ok = folder->applyDefinition(
        general, mInterface->readCmsAttributes(), mInterface->readExportAttributes(), &refused, &shown);
    if (ok && folder == mShownFolder) mShownGeneral = folder->generalAttributes();
    mHotFolderModel->refresh(folder, -1);
    if (ok || fresh) {
        mInterface->clearChangedMark();
        saveHotFolderFile(*folder);
        // The file is named after the folder, so after a rename the file under the old name would
        // be loaded as a second folder. An empty old name has no file to remove.
        if (general.name != oldName && !oldName.isEmpty()) {
            const QString oldFile = CqvXMLHotFolder::filePath(oldName);
            if (!oldFile.isEmpty()) QFile::remove(oldFile);
        }
    }
    if (!ok) {
        QStringList lines;
        for (const QString& text : refused) lines.append(QStringLiteral("- ") + text);
        showError(fresh ? tr("New created HotFolder is not valid!") : tr("HotFolder has not been changed!"),
            lines.join(QLatin1Char('\n')));
        // An existing folder has its old definition back; its texts describe that again.
        folder->validate();
        mHotFolderModel->refresh(folder, -1);
    }
    if (fresh) folder->setActive(false, false);
    mInterface->refreshHotFolderTable();
}

// Compares the selection with the folder on display. An empty or multiple selection gives a null
// next, so going from one folder to several also counts as leaving it, while selecting the same
// folder again asks nothing.
void CqvHotFolderController::checkUncommittedChanges()
{
    CqvHotFolder* next = singleSelectedHotFolder();
    if (next == mShownFolder) return;
    CqvHotFolder* current = mShownFolder;
    // The question is asked only about a folder that is still in the table and not marked for
    // deletion. The membership test compares pointers and does not read the folder.
    if (mInterface && mInterface->isChangedMarkSet() && current && !current->isDeleteRequested()
        && hotFolders().contains(current)) {
        if (showQuestionBox(dialogParent(), tr("Warning!"), tr("Uncommitted changes!") + QString(31, QLatin1Char(' ')),
                tr("You have made changes to the HotFolder %1 settings, which have not been saved. Save automatically?")
                    .arg(current->name()),
                tr("Yes"), tr("No"), QString()))
            saveFromWindow(current);
    }
    // Updated only after a possible save, because saveFromWindow takes its base values from these
    // two members.
    mShownFolder = next;
    mShownGeneral = next ? next->generalAttributes() : SqvHotFolderGeneralAttributes();
}

void CqvHotFolderController::slotHotFolderSelectionChanged()
{
    // Has to come first: the save offered here reads the edits out of the window's fields, and the
    // next call passes the new selection to that window.
    checkUncommittedChanges();
    if (mInterface) mInterface->hotFolderSelectionChanged(mHotFolderModel->selectedHotFolders());
}

void CqvHotFolderController::refreshHotFolder(CqvHotFolder* folder, int column)
{
    mHotFolderModel->refresh(folder, column);
}

// Only ever enables the controls; slotDeactivateAllHotFolders disables them. A single folder in
// another state than stopped leaves them as they are, and with no folders at all they are enabled.
void CqvHotFolderController::updateGlobalControls()
{
    for (const CqvHotFolder* folder : hotFolders())
        if (folder->state() != CqvHotFolder::EqvState_Stopped) return;
    if (mInterface) mInterface->setGlobalControlsEnabled(true);
}

void CqvHotFolderController::retranslate()
{
    mHotFolderModel->retranslate();
    mRunningModel->retranslate();
    mFinishedModel->retranslate();
}

CqvHotFolder* CqvHotFolderController::singleSelectedHotFolder() const
{
    const QList<CqvHotFolder*> selected = mHotFolderModel->selectedHotFolders();
    return selected.size() == 1 ? selected.first() : nullptr;
}

// In English, a copy of Scans is named Scans copy, then Scans copy(1) and Scans copy(2) if those
// before are taken. Each match changes the candidate and starts the comparison over, until one
// pass through the folders finds no match.
QString CqvHotFolderController::copyName(const CqvHotFolder& folder) const
{
    //: the suffix of a copied hot folder's name
    const QString base = folder.name() + QLatin1Char(' ') + tr("copy");
    QString candidate = base;
    int counter = 0;
    for (bool taken = true; taken;) {
        taken = false;
        for (const CqvHotFolder* other : hotFolders()) {
            if (other->name() != candidate) continue;
            candidate = base + QLatin1Char('(') + QString::number(++counter) + QLatin1Char(')');
            taken = true;
            break;
        }
    }
    return candidate;
}

void CqvHotFolderController::slotCopyHotFolder()
{
    CqvHotFolder* folder = singleSelectedHotFolder();
    if (!folder) return;
    if (folder->hasErrors()) {
        QStringList lines;
        for (const QString& text : folder->errorTexts()) lines.append(QStringLiteral("- ") + text);
        showError(tr("A HotFolder can only be copied if it has no current errors"),
            tr("Error description:") + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
        return;
    }
    // The name is chosen before the copy joins the table. It has to be the copy's own, because the
    // definition file is found through it.
    CqvHotFolder* copy = folder->copyWithName(copyName(*folder));
    addHotFolder(copy);
    mHotFolderModel->selectHotFolder(copy);
    saveHotFolderFile(*copy);
}

void CqvHotFolderController::slotRemoveHotFolder()
{
    // This list is separate from the model's, so taking folders out of the model inside the loop
    // does not disturb the iteration.
    const QList<CqvHotFolder*> selected = mHotFolderModel->selectedHotFolders();
    if (selected.isEmpty()) return;
    if (!showQuestionBox(dialogParent(), tr("Delete HotFolders"), tr("Do your really want delete the selected HotFolders?"),
            QString(), tr("Yes"), tr("No"), QString()))
        return;
    for (CqvHotFolder* folder : selected) {
        if (mShownFolder == folder) mShownFolder = nullptr;
        folder->setActive(false, false);
        folder->requestDelete(true);
        mHotFolderModel->removeHotFolder(folder);
        const QString file = CqvXMLHotFolder::filePath(folder->name());
        if (!file.isEmpty()) QFile::remove(file);
    }
}

// Starts or pauses the given folders and records the outcome in the saved list of active ones. The
// list is edited as a whole and stored once after the loop, so folders that were not given keep
// their entries.
void CqvHotFolderController::setFoldersActive(const QList<CqvHotFolder*>& folders, bool start)
{
    CqvHotFolderOptions& options = CqvHotFolderOptions::instance();
    QStringList active = options.activeHotFolderList();
    QString failed;
    for (CqvHotFolder* folder : folders) {
        folder->setActive(start, true);
        mHotFolderModel->refresh(folder, -1);
        if (start) {
            // On a start, the file is written only if the folder was not listed as active yet; on
            // a pause it is written each time. A folder that starts with errors stays in the list.
            if (!active.contains(folder->name())) {
                active.append(folder->name());
                saveHotFolderFile(*folder);
            }
            if (folder->hasErrors()) folder->appendErrorDescription(failed);
        } else {
            active.removeOne(folder->name());
            saveHotFolderFile(*folder);
        }
    }
    options.setActiveHotFolderList(active);
    updateGlobalControls();
    if (mInterface) {
        const QList<CqvHotFolder*> selected = mHotFolderModel->selectedHotFolders();
        mInterface->hotFolderSelectionChanged(selected);
        if (!selected.isEmpty()) {
            checkUncommittedChanges();
            mInterface->hotFolderSelectionChanged(selected);
        }
    }
    if (!failed.isEmpty()) showError(tr("Not all HotFolders could have been started:"), failed);
}

void CqvHotFolderController::setSelectedFoldersActive(bool start)
{
    setFoldersActive(mHotFolderModel->selectedHotFolders(), start);
}

void CqvHotFolderController::slotActivateAllHotFolders()
{
    setFoldersActive(hotFolders(), true);
    updateGlobalControls();
}

void CqvHotFolderController::slotDeactivateAllHotFolders()
{
    // Disabled before the folders are told to stop, because setFoldersActive enables the controls
    // again if all of them have stopped by its end. In the reverse order the controls could stay
    // disabled.
    if (mInterface) mInterface->setGlobalControlsEnabled(false);
    setFoldersActive(hotFolders(), false);
}

// sender() is null when this is called directly and not through a signal. No row is refreshed
// then, but the controls and a pending exit are still dealt with.
void CqvHotFolderController::slotHotFolderStateChanged()
{
    if (auto* folder = qobject_cast<CqvHotFolder*>(sender())) {
        mHotFolderModel->refresh(folder, 1);
        mHotFolderModel->refresh(folder, 0);
    }
    updateGlobalControls();
    // The folder that has just paused may have been the last busy one, so a requested exit is
    // tried again here.
    if (mExitRequested) slotExitAfterAllFoldersHaveStopped();
}

bool CqvHotFolderController::anyFolderBusy() const
{
    for (const CqvHotFolder* folder : hotFolders())
        if (folder->isBusy()) return true;
    return false;
}

// Runs as each folder finishes cancelling and does nothing while another is still busy, so the
// last one to finish ends the program.
void CqvHotFolderController::slotExitAfterAllFoldersHaveStopped()
{
    if (!anyFolderBusy()) QCoreApplication::quit();
}

// True tells the caller that it can exit at once. False means either that the user declined or
// that folders are still cancelling; in the second case slotExitAfterAllFoldersHaveStopped quits
// later. force skips the question but not the wait.
bool CqvHotFolderController::requestExit(bool force)
{
    if (!anyFolderBusy()) return true;
    mExitRequested = force
        || showQuestionBox(dialogParent(), tr("HotFolders are processing"),
            tr("Some HotFolders are currently processing! Stop processing?"), QString(), tr("Yes"), tr("No"),
            QString());
    if (!mExitRequested) return false;
    for (CqvHotFolder* folder : hotFolders()) folder->cancelForExit();
    // Asked again, since cancelling may already have left no folder busy.
    return !anyFolderBusy();
}

void CqvHotFolderController::showError(const QString& text, const QString& informativeText) const
{
    showMessageBox(nullptr, tr("Error"), text + kErrorTextPadding, informativeText, QString::fromLatin1(kWarningIconPath));
}

// ---- finished jobs ----

void CqvHotFolderController::addFinishedJobToDatabase(const CqvFinishedHotFolderProcess& job)
{
    CqvParameterSet row;
    const CqvHotFolder* folder = job.hotFolder();
    // The job's time in milliseconds since the epoch serves as its identification, the value by
    // which deleteEntries later finds the row.
    row.setValue("HotFolderProcessIdentification", QString::number(job.time().toMSecsSinceEpoch()));
    // A job without a folder is stored with an empty name and destination.
    row.setValue("HotFolderName", folder ? folder->name() : QString());
    row.setValue("ProcessedPath", folder ? folder->destinationFolder() : QString());
    row.setValue("ProcessedFileName", job.fileName());
    row.setValue("HotFolderProcessState", QString::number(int(job.state())));
    row.setValue("HotFolderVersion", getShortVersionString());
    // Placed before the early return, so the idle period starts again with each finished job,
    // whether or not its row could be written.
    scheduleIdleRelease();
    if (mDatabase->saveHotFolderAttributesOrKeep(row, job.thumbnail())) return;
    // Kept in memory: written once the database's disk has room again.
    if (!mDatabaseRetry) {
        mDatabaseRetry = new QTimer(this);
        // Tries again every 5 seconds until writeKeptRows reports success. The timer is then
        // stopped but kept for the next failure.
        connect(mDatabaseRetry, &QTimer::timeout, this, [this] {
            if (mDatabase->writeKeptRows()) mDatabaseRetry->stop();
        });
    }
    // A running timer is not restarted, because jobs finishing less than 5 seconds apart would
    // otherwise keep putting the retry off.
    if (!mDatabaseRetry->isActive()) mDatabaseRetry->start(kDatabaseRetryMs);
}

void CqvHotFolderController::loadFinishedJobs()
{
    loadFinishedJobs(*mFinishedModel, *mDatabase, CqvHotFolderOptions::instance().processDataBaseDuration());
}

// Turns the database rows into jobs owned by the model and clears out what is no longer to be
// kept. The model and the database are passed in, so this overload does not depend on the
// controller's own.
void CqvHotFolderController::loadFinishedJobs(
    CqvFinishedHotFolderProcessModel& model, CqvHotFolderDataBase& database, int keepDays)
{
    const QDateTime cutOff = CqvFinishedHotFolderProcessModel::keepCutOff(keepDays);
    const QList<CqvProcessedPreloadSet*> rows = database.loadAllHotFolderInfos();
    QStringList tooOld;
    for (const CqvProcessedPreloadSet* row : rows) {
        CqvFinishedHotFolderProcess* job
            = CqvFinishedHotFolderProcessModel::finishedJobFromRow(row->attributes, row->thumbnail, cutOff);
        // A null job is treated as too old: its identification is collected, and the row is
        // deleted with the others in one call at the end.
        if (!job) {
            QString identification;
            row->attributes.getString("HotFolderProcessIdentification", identification);
            tooOld.append(identification);
            continue;
        }
        // A row without folder name is not shown, and stays in the database.
        CqvHotFolder* folder = model.findOrCreateHotFolder(job->hotFolderName());
        if (!folder) {
            delete job;
            continue;
        }
        // The model becomes the owner only once the job is kept, which is why a job without a
        // folder is deleted by hand above.
        job->setParent(&model);
        job->setHotFolder(folder);
        model.addFinishedJob(job);
    }
    // The rows belong to this method, and each has been turned into a job or passed over by now.
    qDeleteAll(rows);
    // Beyond the count a folder's list keeps, the oldest rows go as the too old ones do.
    for (int i = 0; model.hotFolderAt(i); ++i) tooOld += model.trimFinishedJobs(model.hotFolderAt(i), cutOff);
    // Covers the rows past the cut-off and those trimmed just above, so the next load does not
    // meet them again.
    database.deleteEntries(tooOld);
}

// ---- idle memory ----

void CqvHotFolderController::scheduleIdleRelease()
{
    // The timer is made on first use and restarted by each call, so the release waits for 10
    // seconds without a new one. Jobs finishing at 0, 4 and 9 seconds lead to a single release at
    // about 19.
    if (!mIdleRelease) {
        mIdleRelease = new QTimer(this);
        mIdleRelease->setSingleShot(true);
        mIdleRelease->setInterval(kIdleReleaseMs);
        connect(mIdleRelease, &QTimer::timeout, this, [this] {
            // A picture that takes longer than the interval finishes no job in the meantime, so
            // the timer can run out during work. The release is then put off by another full
            // interval.
            if (anyFolderBusy()) {
                mIdleRelease->start();
                return;
            }
            releaseIdleMemory();
        });
    }
    mIdleRelease->start();
}

void CqvHotFolderController::releaseIdleMemory()
{
    // A run of pictures leaves its large pixel blocks cached for the next picture and its freed
    // heap with the allocator; a server that waits for hours until the next run gives both back
    // (the next run's first picture maps its blocks afresh).
    const quint64 limit = NqvChunkCache::limit();
    // The limit drops to 0 only to push out the cached blocks and is put back at once, so the next
    // run caches as before.
    NqvChunkCache::setLimit(0);
    NqvChunkCache::setLimit(limit);
    ::malloc_trim(0);
    qvDebug(QStringLiteral("CqvHotFolderController::releaseIdleMemory : every HotFolder is idle; working memory given back"));
}

// ---- source-file locks ----

void CqvHotFolderController::acquireSourceLock(const QString& path)
{
    // The three lock methods share this mutex, so calls from several threads neither lose a count
    // nor disturb the map.
    QMutexLocker locker(&mLockMutex);
    // The index operator enters an unknown path with 0, so its first lock counts 1.
    ++mSourceLocks[path];
}

// Returns how many locks remain on the path. With two holders, the first release gives 1 and keeps
// the entry, and the second gives 0 and erases it. A path without locks also gives 0, so the count
// does not go negative.
int CqvHotFolderController::releaseSourceLock(const QString& path)
{
    QMutexLocker locker(&mLockMutex);
    const auto it = mSourceLocks.find(path);
    if (it == mSourceLocks.end()) return 0;
    if (--it.value() > 0) return it.value();
    // Erasing at zero limits the map to files in use, where it would otherwise grow with each file
    // processed.
    mSourceLocks.erase(it);
    return 0;
}

int CqvHotFolderController::sourceFileLockCount(const QString& path) const
{
    // The count is a snapshot: another thread can change it as soon as the mutex is released.
    QMutexLocker locker(&mLockMutex);
    return mSourceLocks.value(path, 0);
}
