/*
 * Rebuilds Qt's own file dialog and keeps three things in step: the chosen folder in mDirectory,
 * the watched path and the rename box's example. A pick in the listing reaches slotPathChanged
 * through queued signals. There a file hands over its name and numbering along with its folder,
 * while a folder is taken as it is. refreshExample then passes the folder and the example name to
 * the box. The naming travels in through setRenameSettings and back out in accept, through a
 * scheme object shared with the caller.
 */
#include "Dialog/qvFileDialog.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "OptionsDialog/qvRenameOptions.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QFileSystemWatcher>
#include <QtCore/QUrl>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListView>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolButton>

namespace {
// Qt reads rgba() without an alpha as an error, so the two stops are written as rgb().
const char kLookInStyle[] =
    "QComboBox{background-color: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 rgb(227, 227, 227), "
    "stop:1 rgb(210, 210, 210));border-image: url(:/QV8_items/ControlParts/saveas_menu.png) 4px 10px 4px 10px "
    "stretch stretch;}QComboBox::drop-down {subcontrol-position: center right; image: "
    "url(:/QV8_items/ControlParts/ComboBox-drop-down.svg);}";
} // namespace

CqvFileDialog::CqvFileDialog(const QString& startPath, QWidget* parent, bool showSelection)
    : QFileDialog(parent, QString(), QString(), QString())
{
    setObjectName(QStringLiteral("SaveAsDialog"));
    mRenameOptions = new CqvRenameOptions(nullptr);
    mWatcher = new QFileSystemWatcher(this);
    mCurrentPath = startPath;

    // setStyle does not take ownership, so the style is made a child of the dialog and goes with
    // it. create returns null when the style is not available, and the dialog then keeps the
    // application's style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("fusion"))) {
        fusion->setParent(this);
        setStyle(fusion);
    }
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The platform's own dialog cannot carry the rename box.
    setOption(QFileDialog::DontUseNativeDialog, true);
    mRenameOptions->setSelectionVisible(showSelection);
    // Works on the widgets of Qt's own dialog, found through layout() and their object names, so
    // it has to come after DontUseNativeDialog is set.
    setDialogLayout();
    refreshExample();
    setLabelText(QFileDialog::Accept, tr("Process"));

    if (auto* list = findChild<QListView*>(QStringLiteral("listView")))
        connect(list, &QListView::clicked, this, &CqvFileDialog::slotFileListClicked, Qt::QueuedConnection);
    // Queued, so the slots run once the dialog has finished its own handling of the click and its
    // selection is up to date.
    connect(this, &QFileDialog::currentChanged, this, &CqvFileDialog::slotPathChanged, Qt::QueuedConnection);
    connect(this, &QFileDialog::fileSelected, this, &CqvFileDialog::slotPathChanged, Qt::QueuedConnection);
    connect(this, &QFileDialog::directoryEntered, this, &CqvFileDialog::slotPathChanged, Qt::QueuedConnection);
    watchPath(startPath);
    connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, &CqvFileDialog::slotPathWatcher);
    // Taken over unchecked, since slotPathChanged is not called here. getFolder tests it against
    // the disk when it is asked.
    mDirectory = startPath;
    refreshExample();

    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Opens the start folder itself: shown with only its parent listed and itself selected,
    // the folder looked at would not be the folder Process writes into.
    if (QFileInfo(startPath).isDir())
        setDirectory(startPath);
    else if (!selectedFiles().isEmpty())
        selectFile(startPath);
}

CqvFileDialog::~CqvFileDialog()
{
    // The box is no child of the dialog's layout tree until it is placed: delete it first.
    delete mRenameOptions;
}

void CqvFileDialog::setDialogLayout()
{
    setAcceptMode(QFileDialog::AcceptSave);
    // In Directory mode Qt's own dialog lists files as well as folders, which lets a picked file
    // reach slotPathChanged.
    setFileMode(QFileDialog::Directory);
    setMaximumWidth(750);
    resize(675, height());

    mMainGrid = qobject_cast<QGridLayout*>(layout());
    // Without the grid the rename box is never placed and so keeps no parent. The destructor's
    // delete covers that case too.
    if (!mMainGrid) {
        qvDebug("CqvFileDialog::setDialogLayout error: main grid layout not found!");
        return;
    }
    mMainGrid->setContentsMargins(19, 21, 19, 19);
    mMainGrid->setVerticalSpacing(13);
    reorderFirstRowOfMainGrid();

    const std::pair<const char*, const char*> buttons[] = {{"backButton", "back"}, {"forwardButton", "forward"},
        {"toParentButton", "up"}, {"listModeButton", "listview"}, {"detailModeButton", "detailsview"},
        {"newFolderButton", "newfolder"}};
    for (const auto& [name, word] : buttons) {
        auto* button = findChild<QToolButton*>(QLatin1String(name));
        // The children are looked up by Qt's internal object names. One that is not found is
        // skipped and the others still get their icons, for example toParentButton
        // filedialog_up.svg.
        if (!button) continue;
        button->setMinimumWidth(20);
        button->setIconSize(QSize(20, 20));
        button->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/filedialog_%1.svg").arg(QLatin1String(word))));
    }

    if (auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
        if (QLayout* boxLayout = box->layout()) {
            QMargins margins = boxLayout->contentsMargins();
            margins.setTop(margins.top() + 11);
            boxLayout->setContentsMargins(margins);
        }
        box->setMinimumWidth(150);
        for (QAbstractButton* button : box->buttons()) button->setMinimumHeight(22);
    }

    // The splitter holds the sidebar as its first widget. Being collapsible, the sidebar can still
    // be closed by dragging, although its minimum width is raised to its size hint.
    if (QLayoutItem* item = mMainGrid->itemAtPosition(1, 0)) {
        if (auto* splitter = qobject_cast<QSplitter*>(item->widget()); splitter && splitter->count() > 0) {
            QWidget* sidebar = splitter->widget(0);
            splitter->setCollapsible(0, true);
            sidebar->resize(0, sidebar->height());
            sidebar->setMinimumWidth(sidebar->sizeHint().width());
        }
    }

    // Hidden widgets take no room in a grid, so the cells are free for the rename box while the
    // widgets stay alive for the dialog that owns them. A cell may be empty or hold a layout,
    // hence both null tests.
    for (int row : {2, 3})
        for (int column : {0, 1})
            if (QLayoutItem* item = mMainGrid->itemAtPosition(row, column))
                if (QWidget* widget = item->widget()) widget->hide();

    auto* holder = new QHBoxLayout();
    holder->setContentsMargins(0, 7, 19, 5);
    holder->addWidget(mRenameOptions);
    // Spans rows 2 and 3 but stops at column 1, leaving the column to the right alone. Adding the
    // layout also makes the rename box a child of the dialog.
    mMainGrid->addLayout(holder, 2, 0, 2, 2);

    QList<QUrl> urls = sidebarUrls();
    for (const QFileInfo& drive : NqvSystem::getDrives()) {
        const QUrl url = QUrl::fromLocalFile(drive.absoluteFilePath());
        // Keeps a drive that is in the sidebar already from being listed twice.
        if (!urls.contains(url)) urls.append(url);
    }
    setSidebarUrls(urls);
}

void CqvFileDialog::reorderFirstRowOfMainGrid()
{
    if (auto* lookIn = findChild<QLabel*>(QStringLiteral("lookInLabel"))) {
        mMainGrid->removeWidget(lookIn);
        lookIn->hide();
    }
    QLayoutItem* item = mMainGrid->itemAtPosition(0, 1);
    if (!item) {
        qvDebug("CqvFileDialog::reorderFirstRowOfMainGrid error: no layout item found at searched position 1");
        return;
    }
    QLayout* row = item->layout();
    if (!row) {
        qvDebug("CqvFileDialog::reorderFirstRowOfMainGrid error: layout item did not have a layout");
        return;
    }
    // The row must be detached first, because Qt refuses to add a layout that still has a parent.
    // takeAt does not delete it, so its widgets survive the move to column 0.
    mMainGrid->takeAt(mMainGrid->indexOf(row));
    mMainGrid->addLayout(row, 0, 0, 1, 3);
    row->setContentsMargins(5, 0, 5, 0);
    row->setSpacing(6);
    // Removing a widget and adding it again puts it at the end, so these three close the row in
    // this order, with the look-in box last. Whatever is not named stays ahead of them.
    for (const char* name : {"listModeButton", "newFolderButton", "lookInCombo"}) {
        auto* widget = findChild<QWidget*>(QLatin1String(name));
        if (!widget) continue;
        row->removeWidget(widget);
        row->addWidget(widget);
    }
    if (auto* lookInCombo = findChild<QComboBox*>(QStringLiteral("lookInCombo"))) {
        lookInCombo->setMinimumHeight(22);
        lookInCombo->setStyleSheet(QLatin1String(kLookInStyle));
    }
}

// Looks at the disk on each call, so a folder removed after it was picked gives an empty string.
QString CqvFileDialog::getFolder() const
{
    const QFileInfo info(mDirectory);
    return !mDirectory.isEmpty() && info.isDir() ? info.absoluteFilePath() : QString();
}

void CqvFileDialog::setExampleFileName(const QString& name)
{
    mExampleFileName = name;
    refreshExample();
}

void CqvFileDialog::setBaseName(const QString& name)
{
    mBaseName = name;
    // The frame's name is a proposal: a name that happens to end in digits must not switch
    // numbering on for a run the user only points at a folder.
    const int mode = mRenameOptions->mode();
    mRenameOptions->setBaseName(name);
    mRenameOptions->setMode(mode);
}

// A null pointer leaves the box as it is, and accept then writes nothing back.
void CqvFileDialog::setRenameSettings(std::shared_ptr<CqvRenameScheme> settings)
{
    mRenameSettings = std::move(settings);
    if (mRenameSettings) mRenameOptions->setScheme(*mRenameSettings);
    refreshExample();
}

bool CqvFileDialog::isSelectionChecked() const
{
    return mRenameOptions->isSelectionChecked();
}

bool CqvFileDialog::isOnlySelectedOffered() const
{
    return mRenameOptions->isSelectionVisible();
}

bool CqvFileDialog::isOnlySelectedChecked() const
{
    return isOnlySelectedOffered() && isSelectionChecked();
}

void CqvFileDialog::setOnlySelectedChecked(bool checked)
{
    mRenameOptions->setSelectionChecked(checked);
}

// Calls slotPathChanged directly, so mDirectory is up to date on return and does not wait for a
// queued signal.
void CqvFileDialog::selectFolder(const QString& folder)
{
    setDirectory(folder);
    selectFile(folder);
    mCurrentPath = folder;
    slotPathChanged(folder);
}

// Writes into the shared object, not a new one, so the caller's pointer sees the edited naming.
// Hiding the dialog ends exec(), which returns the result set just before.
void CqvFileDialog::accept()
{
    if (mRenameSettings) *mRenameSettings = mRenameOptions->scheme();
    setResult(QDialog::Accepted);
    hide();
}

void CqvFileDialog::slotPathChanged(const QString& path)
{
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile()) {
        const QString baseName = info.completeBaseName().trimmed();
        // The digits at the end, never the first character.
        int kept = baseName.size() - 1;
        while (kept >= 1 && baseName.at(kept).isDigit()) --kept;
        // "Scan 007" stops at the space, index 4, and gives "007". "2024" stops at index 0 and
        // gives "024".
        const QString digits = baseName.mid(kept + 1);
        // The name is trimmed, so a space at this place means that digits follow it: "Scan 007"
        // gives 2, "IMG_12" gives 3. The empty test keeps at() from being called with -1.
        const int numberingMode = (!baseName.isEmpty() && baseName.at(kept) == QLatin1Char(' ')) ? 2 : 3;
        watchPath(info.absolutePath());
        mDirectory = info.absolutePath();
        mRenameOptions->setMode(numberingMode);
        if (!baseName.isEmpty()) {
            mRenameOptions->setBaseName(baseName);
            // Set again because setting a name can change the mode by itself.
            mRenameOptions->setMode(numberingMode);
        }
        // Handed over as text, so leading zeros as in "007" are still there.
        if (!digits.isEmpty()) mRenameOptions->setStartIndex(digits, true);
    } else if (!path.isEmpty() && info.isDir()) {
        // A folder is watched through its parent, which reports when the folder is renamed or
        // removed.
        watchPath(info.absolutePath());
        mDirectory = info.absoluteFilePath();
    } else {
        watchPath(QString());
        mDirectory.clear();
    }
    refreshExample();
    // Enables the buttons again after Qt's dialog may have disabled them for a name it does not
    // accept.
    if (auto* box = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        for (QAbstractButton* button : box->buttons()) button->setEnabled(true);
}

void CqvFileDialog::slotFileListClicked()
{
    const QStringList selection = selectedFiles();
    if (selection.isEmpty()) return;
    mCurrentPath = selection.first();
    if (QFileInfo(mCurrentPath).isFile()) {
        // Only folders are chosen; a picked file has handed its name over already.
        if (auto* list = findChild<QListView*>(QStringLiteral("listView"))) list->clearSelection();
        mCurrentPath.clear();
    }
}

void CqvFileDialog::slotPathWatcher()
{
    slotFileListClicked();
    if (mCurrentPath != mDirectory) slotPathChanged(mCurrentPath);
}

// Keeps at most one path watched: the old ones go before the new one is added. The two tests avoid
// Qt's warnings about an empty list or path, and an empty path just ends the watching.
void CqvFileDialog::watchPath(const QString& path)
{
    const QStringList watched = mWatcher->files() + mWatcher->directories();
    if (!watched.isEmpty()) mWatcher->removePaths(watched);
    if (!path.isEmpty()) mWatcher->addPath(path);
}

void CqvFileDialog::refreshExample()
{
    mRenameOptions->setExampleSource(mDirectory + QLatin1Char('/') + mExampleFileName);
}
