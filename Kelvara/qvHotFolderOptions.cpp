/*
 * Holds the hot folder settings in memory and keeps them in one parameter file in the preferences
 * folder. load() takes the stored values over the current ones and sends the numbers through the
 * setters, so a value out of range is corrected on reading as well. save() writes all of them and
 * carries over keys it does not know. Of the setters, setActiveHotFolderList() saves by itself,
 * while the other settings of this file reach the disk with the next save(). The language is kept
 * apart, in the general preferences. mLoadProblem tells what was wrong with the file, and
 * mRemadeFromDefaults carries that over to the next load().
 */
#include "Kelvara/qvHotFolderOptions.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvXmlParameterSet.h"
#include "Kelvara/qvKelvaraSystem.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>

#include <unistd.h>

namespace {
const char kFileName[] = "HotFolderOptions.xml";
const QChar kListSeparator = QLatin1Char('\t');

// A missing key leaves the value alone, so a file without it keeps the default or the value loaded
// before.
void readBool(const CqvParameterSet& set, const char* key, bool& value)
{
    if (set.contains(key)) set.getValue(key, value);
}

int readInt(const CqvParameterSet& set, const char* key, int current)
{
    int value = current;
    if (set.contains(key)) set.getValue(key, value);
    return value;
}

// Unlike readBool() and readInt(), a missing key gives an empty text here, not the current one:
// load() then clears the setting.
QString readText(const CqvParameterSet& set, const char* key)
{
    QString text;
    if (set.contains(key)) set.getString(key, text);
    return text;
}

// The view states are binary, so they are stored as Base64 text; a missing key becomes an empty
// state.
QByteArray readState(const CqvParameterSet& set, const char* key)
{
    return QByteArray::fromBase64(readText(set, key).toLatin1());
}

void correctTo(int& stored, int value, const char* setter)
{
    stored = value;
    qvDebug(QStringLiteral("CqvHotFolderOptions::%1 has been called with a non-valid parameter. Setting to %2")
                .arg(QLatin1String(setter))
                .arg(value));
}
// Stores the value, brought into [low, high] with a log line when it lies outside.
void storeClamped(int& stored, int value, int low, int high, const char* setter)
{
    stored = value;
    if (value < low)
        correctTo(stored, low, setter);
    else if (value > high)
        correctTo(stored, high, setter);
}
} // namespace

QString CqvHotFolderOptions::filePath()
{
    // QDir needs a plain path, so a file prefix is taken off first.
    return QDir(stripFilePrefix(NqvSystem::getFolderPath(NqvSystem::kFolderPrefs))).filePath(kFileName);
}

void CqvHotFolderOptions::load()
{
    // The file this process made again from the defaults after a failed read tells nothing of
    // the folders that ran: the problem stays known for the start's second read.
    if (!mRemadeFromDefaults) mLoadProblem.clear();
    // The flag holds for one further load only. Example: the first load meets an empty file, notes
    // the problem and makes the file again; the second reads the new file well but keeps the
    // problem; a third clears it.
    mRemadeFromDefaults = false;
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file is no problem: the values stay as they are and no file is made. One that
        // exists but cannot be opened is noted and left untouched.
        if (file.exists()) mLoadProblem = filePath() + QStringLiteral(": it cannot be opened: ") + file.errorString();
        return;
    }
    CqvParameterSet set;
    readParameterSet(file, set);
    {
        // The set takes what could be read before a break; whether it was all is asked of the
        // document itself.
        CqvXmlParameterSet whole;
        // An empty file gets its own text, before the XML reader is asked at all.
        if (file.size() == 0)
            mLoadProblem = filePath() + QStringLiteral(": it is empty");
        else if (!whole.loadFromFile(filePath()) || !whole.isWhole())
            mLoadProblem = filePath() + QStringLiteral(": ")
                + (whole.lastError().isEmpty() ? QStringLiteral("it cannot be read") : whole.lastError());
    }
    readBool(set, "HotFolderBackgroundMode", mBackgroundMode);
    readBool(set, "HotFolderAutoStart", mAutoStart);
    readBool(set, "HotFolderMainWindowVisible", mMainWindowVisible);
    // Passed through the setter for its range check; without the key the current value goes in and
    // comes out unchanged.
    setHotFolderActualModeTabIndex(readInt(set, "HotFolderActualModeTabIndex", mModeTabIndex));
    setHotFolderActualAttributeTabIndex(readInt(set, "HotFolderActualAttributeTabIndex", mAttributeTabIndex));
    mHotFolderListView = readState(set, "HotFolderListViewSettings");
    mRunningListView = readState(set, "RunningHotFolderProcessListViewSettings");
    mFinishedListView = readState(set, "FinishedHotFolderProcessListViewSettings");
    // load() can run more than once, and without the clearing a second run would append the names
    // again.
    mActiveHotFolders.clear();
    for (const QString& name : readText(set, "HotFolderActiveHotFolderList").split(kListSeparator))
        if (!name.isEmpty()) mActiveHotFolders.append(name);
    setProcessDataBaseDuration(readInt(set, "HotFolderProcessDataBaseDuration", mDataBaseDuration));
    setFinishedProcessItemHeight(readInt(set, "FinishedHotFolderProcessItemHeight", mItemHeight));
    setAnimationMSecs(readInt(set, "HotFolderAnimationMSecs", mAnimationMSecs));
    setInitialProcessSorting(readInt(set, "InitialProcessSorting", mInitialSorting));
    setQuietPeriodMSecs(readInt(set, "HotFolderQuietPeriodMSecs", mQuietPeriodMSecs));
    setMemoryBudgetMB(readInt(set, "HotFolderMemoryBudgetMB", mMemoryBudgetMB));
    mImageViewer = readText(set, "HotFolderImageViewerApplication");
    readBool(set, "GqvParam_HotFolderDetailsVisible", mDetailsVisible);
    // Only a set without any entry leads to a new file. One that broke off midway keeps its file,
    // and the values read before the break are in use.
    if (set.isEmpty()) {
        // Left empty by a full disk at an earlier save: made again at once, so that the next
        // start does not meet it empty again.
        qvDebug(QStringLiteral("CqvHotFolderOptions::load : <%1> is empty or unreadable; it is made again from its defaults")
                    .arg(filePath()));
        save();
        // An empty set alone is not enough: the flag needs a noted problem, as there is nothing to
        // carry over without one.
        mRemadeFromDefaults = !mLoadProblem.isEmpty();
    }
}

bool CqvHotFolderOptions::save() const
{
    CqvParameterSet set;
    set.setValue("HotFolderBackgroundMode", mBackgroundMode);
    set.setValue("HotFolderAutoStart", mAutoStart);
    set.setValue("HotFolderMainWindowVisible", mMainWindowVisible);
    set.setValue("HotFolderActualModeTabIndex", mModeTabIndex);
    set.setValue("HotFolderActualAttributeTabIndex", mAttributeTabIndex);
    set.setValue("HotFolderListViewSettings", QString::fromLatin1(mHotFolderListView.toBase64()));
    set.setValue("RunningHotFolderProcessListViewSettings", QString::fromLatin1(mRunningListView.toBase64()));
    set.setValue("FinishedHotFolderProcessListViewSettings", QString::fromLatin1(mFinishedListView.toBase64()));
    QString names;
    for (const QString& name : mActiveHotFolders) names += name + kListSeparator;
    set.setValue("HotFolderActiveHotFolderList", names);
    set.setValue("HotFolderProcessDataBaseDuration", mDataBaseDuration);
    set.setValue("FinishedHotFolderProcessItemHeight", mItemHeight);
    set.setValue("HotFolderAnimationMSecs", mAnimationMSecs);
    set.setValue("InitialProcessSorting", mInitialSorting);
    set.setValue("HotFolderQuietPeriodMSecs", mQuietPeriodMSecs);
    set.setValue("HotFolderMemoryBudgetMB", mMemoryBudgetMB);
    set.setValue("HotFolderImageViewerApplication", mImageViewer);
    set.setValue("GqvParam_HotFolderDetailsVisible", mDetailsVisible);
    // This version writes every key it reads: what else the file holds, a newer version wrote,
    // and it stays for it.
    QFile file(filePath());
    // If there is no file yet, or it cannot be read, there is nothing to carry over and only the
    // own keys are written.
    if (file.open(QIODevice::ReadOnly)) {
        CqvParameterSet stored;
        readParameterSet(file, stored);
        // Only keys not yet in the set are added, so the values in memory win over the stored
        // ones.
        for (const auto& entry : stored)
            if (!set.contains(entry.first.toStdString())) set.setValue(entry.first.toStdString(), entry.second);
        file.close();
    }
    const SqvSaveStatus saved = saveParameterSetFile(filePath(), set);
    if (!saved)
        qvDebug(QStringLiteral("CqvHotFolderOptions::save : Error: cannot write <%1>: %2").arg(filePath(), saved.reason));
    return saved.ok;
}

void CqvHotFolderOptions::setActiveHotFolderList(const QStringList& names)
{
    // An unchanged list costs no write. The order counts: the same names in another order are
    // saved again.
    if (names == mActiveHotFolders) return;
    mActiveHotFolders = names;
    save();
}

// Without apply only the setting is stored and the result is true. With it the system's autostart
// is changed too, and the result tells whether that worked; the setting keeps the new value either
// way.
bool CqvHotFolderOptions::setAutoStart(bool on, bool apply)
{
    mAutoStart = on;
    if (!apply) return true;
    QString error;
    const bool ok = NqvSystem::setAutostart(on, &error);
    if (!error.isEmpty()) qvDebug(error);
    return ok;
}

void CqvHotFolderOptions::setHotFolderActualModeTabIndex(int index)
{
    mModeTabIndex = index;
    // Tabs 0 to 3 are valid. Anything else falls back to the first tab, not to the nearest: 4
    // becomes 0, not 3.
    if (index >= 0 && index <= 3) return;
    mModeTabIndex = 0;
    qvDebug("CqvHotFolderOptions::setHotFolderActualModeTabIndex has been called with a non-valid parameter. "
            "Setting to first visible tab.");
}

void CqvHotFolderOptions::setHotFolderActualAttributeTabIndex(int index)
{
    mAttributeTabIndex = index;
    // The same rule with three tabs: 0 to 2 stay, 3 becomes 0.
    if (index >= 0 && index <= 2) return;
    mAttributeTabIndex = 0;
    qvDebug("CqvHotFolderOptions::setHotFolderActualAttributeTabIndex has been called with a non-valid parameter. "
            "Setting to first visible tab.");
}

void CqvHotFolderOptions::setProcessDataBaseDuration(int days)
{
    mDataBaseDuration = days;
    // Only negative values are corrected; there is no upper limit.
    if (days >= 0) return;
    mDataBaseDuration = 0;
    qvDebug("CqvHotFolderOptions::setProcessDataBaseDuration has been called with a non-valid parameter. "
            "Setting to 0.");
}

void CqvHotFolderOptions::setFinishedProcessItemHeight(int pixels)
{
    storeClamped(mItemHeight, pixels, minFinishedProcessItemHeight, maxFinishedProcessItemHeight,
        "setsetFinishedProcessItemHeight");
}

void CqvHotFolderOptions::setAnimationMSecs(int milliseconds)
{
    storeClamped(mAnimationMSecs, milliseconds, 0, maxAnimationMSecs, "setAnimationMSecs");
}

void CqvHotFolderOptions::setInitialProcessSorting(int sorting)
{
    // Here the nearest valid value is taken: 3 becomes 2 and -1 becomes 0.
    storeClamped(mInitialSorting, sorting, 0, 2, "setInitialProcessSorting");
}

void CqvHotFolderOptions::setQuietPeriodMSecs(int milliseconds)
{
    storeClamped(mQuietPeriodMSecs, milliseconds, 0, maxQuietPeriodMSecs, "setQuietPeriodMSecs");
}

void CqvHotFolderOptions::setMemoryBudgetMB(int megabytes)
{
    // 0 is a valid setting and means that memoryBudgetBytes() uses the default budget.
    storeClamped(mMemoryBudgetMB, megabytes, 0, maxMemoryBudgetMB, "setMemoryBudgetMB");
}

// A quarter of the physical memory, but at most 1 GiB: a machine with 2 GiB gets 512 MiB, one with
// 16 GiB would get 4 GiB and is held to 1 GiB.
qint64 CqvHotFolderOptions::defaultMemoryBudgetBytes()
{
    constexpr qint64 kAtMost = qint64(1) << 30;
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf() returns -1 when it cannot tell; the upper limit is used then, not a negative
    // budget.
    if (pages <= 0 || pageSize <= 0) return kAtMost;
    return qMin(kAtMost, qint64(pages) * pageSize / 4);
}

qint64 CqvHotFolderOptions::memoryBudgetBytes() const
{
    // Megabytes become bytes by the shift: 512 gives 536870912. The value is widened first because
    // 2048 shifted by 20 no longer fits into an int. A budget set by the user is not held to the
    // quarter of the memory.
    return mMemoryBudgetMB > 0 ? qint64(mMemoryBudgetMB) << 20 : defaultMemoryBudgetBytes();
}

// The number is a QLocale::Language value; until a language has been stored, the system's language
// is returned.
int CqvHotFolderOptions::language() const
{
    const CqvParameterSet group = CqvSingleton<CqvPreferences>::instance().readGroup("LanguageInformation");
    if (!group.contains("PrefsLanguage")) return int(QLocale::system().language());
    int value = int(QLocale::system().language());
    group.getValue("PrefsLanguage", value);
    return value;
}

// Goes straight to the preferences and needs no save(); language() reads it back from the same
// group.
void CqvHotFolderOptions::setLanguage(int language)
{
    CqvParameterSet group;
    group.setValue("PrefsLanguage", language);
    CqvSingleton<CqvPreferences>::instance().writeGroup("LanguageInformation", group, true, 0);
}
