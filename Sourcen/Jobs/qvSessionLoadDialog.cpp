/*
 * Lists the saved job files as checkable, draggable rows and turns the rows into name lists for
 * the caller. The constructor creates the widgets before it fills them, so every other method can
 * rely on the list being there. The rows themselves are the working state: selecting, deleting,
 * accepting and the order query all go straight to them. Rows show job names without the suffix,
 * while the remembered order uses file names with it. Checked names are copied out only on
 * acceptance.
 */
#include "Jobs/qvSessionLoadDialog.h"

#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"
#include "Files/qvFile.h"
#include "Jobs/qvXmlSession.h"
#include "Widgets/qvDraggableCheckBoxListWidget.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtCore/QFile>
#include <QtGui/QPalette>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// Cut off to make the row text and put back to make the file name, so both directions must use
// this same text.
const QString kJobFileSuffix = QStringLiteral(".xml");
} // namespace

CqvSessionLoadDialog::CqvSessionLoadDialog(
    const QStringList& loadedJobNames, const QStringList& rememberedOrder, QWidget* parent)
    : QDialog(parent), mLoadedJobNames(loadedJobNames), mRememberedOrder(rememberedOrder)
{
    setUpWidgets();
    fillList();
}

CqvSessionLoadDialog::~CqvSessionLoadDialog() = default;

void CqvSessionLoadDialog::setUpWidgets()
{
    // A second pass would create another set of widgets and connect the buttons twice.
    if (mIsSetUp) return;
    setObjectName(QStringLiteral("JobManagerMultiJobSelectionDialog"));
    resize(300, 385);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setStyleSheet(compactButtonStyleSheet());

    mUi.verticalLayout = new QVBoxLayout(this);
    mUi.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    mUi.verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
    mUi.verticalLayout->setContentsMargins(12, 12, 12, 12);
    mUi.main_VBL = new QVBoxLayout;
    mUi.main_VBL->setObjectName(QStringLiteral("main_VBL"));
    mUi.verticalLayout->addLayout(mUi.main_VBL);

    mUi.title_LBL = new QLabel(this);
    mUi.title_LBL->setObjectName(QStringLiteral("title_LBL"));
    mUi.main_VBL->addWidget(mUi.title_LBL);

    auto* list = new CqvDraggableCheckBoxListWidget(this);
    mUi.widgetList_LBX = list;
    list->setObjectName(QStringLiteral("widgetList_LBX"));
    list->setFrameShape(QFrame::NoFrame);
    list->setLineWidth(0);
    // With a move as the default drop action, dragging relocates a row inside this list instead of
    // duplicating the job.
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setDefaultDropAction(Qt::MoveAction);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setSpacing(2);
    list->setUniformItemSizes(true);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    list->setPalette(palette);
    list->setStyleSheet(
        QStringLiteral("QListView {background-color: #C4C5C7} QListView::item {border-left: 6px solid #C4C5C7;}"));
    // Makes the list emit customContextMenuRequested instead of handling the menu itself. The
    // signal is connected in fillList only when there are jobs, so the placeholder row offers no
    // delete action.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    mUi.main_VBL->addWidget(list);

    mUi.selectAll_CBX = new QCheckBox(this);
    mUi.selectAll_CBX->setObjectName(QStringLiteral("selectAll_CBX"));
    mUi.main_VBL->addWidget(mUi.selectAll_CBX);

    mUi.buttonBox_PBB = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mUi.buttonBox_PBB->setObjectName(QStringLiteral("buttonBox_PBB"));
    mUi.main_VBL->addWidget(mUi.buttonBox_PBB);
    connect(mUi.buttonBox_PBB, &QDialogButtonBox::accepted, this, &CqvSessionLoadDialog::accept);
    connect(mUi.buttonBox_PBB, &QDialogButtonBox::rejected, this, &CqvSessionLoadDialog::reject);

    setWindowTitle(tr("Jobs"));
    mUi.title_LBL->setText(tr("Select jobs to load"));
    mUi.title_LBL->setToolTip(tr("Select jobs to load"));
    list->setToolTip(tr("Select jobs to load"));
    mUi.selectAll_CBX->setText(tr("Select all jobs"));
    mIsSetUp = true;
}

void CqvSessionLoadDialog::fillList()
{
    CqvDraggableCheckBoxListWidget* list = mUi.widgetList_LBX;
    QStringList saved = CqvXmlSession::listSessionFiles(false);
    // Returning here leaves mHasJobs false, which keeps the placeholder text from leaving
    // allJobFileNames as if it were a file name.
    if (saved.isEmpty()) {
        list->addItem(tr("No saved jobs"), QString());
        mUi.buttonBox_PBB->button(QDialogButtonBox::Ok)->setEnabled(false);
        mUi.selectAll_CBX->hide();
        return;
    }
    mHasJobs = true;

    QStringList ordered;
    // Taking each match out of the saved names skips remembered files that no longer exist and
    // leaves the jobs not yet remembered for the end. Saved a.xml, b.xml, c.xml with remembered
    // c.xml, x.xml, a.xml gives c.xml, a.xml, b.xml.
    for (const QString& fileName : qAsConst(mRememberedOrder)) {
        if (saved.removeOne(fileName)) ordered << fileName;
    }
    ordered << saved;
    const QString toolTip =
        tr("Activate check box to load session. Drag item to change the order of sessions to be loaded.");
    for (const QString& fileName : qAsConst(ordered)) {
        // Relies on every listed name ending in the suffix: "Roll1.xml" has 9 characters, and 9 -
        // 4 = 5 leaves "Roll1", the form that the loaded job names are compared in.
        const QString name = fileName.left(fileName.size() - kJobFileSuffix.size());
        list->addCheckableItem(name, toolTip, mLoadedJobNames.contains(name));
    }

    connect(list, &QWidget::customContextMenuRequested, this, &CqvSessionLoadDialog::slotContextMenuRequested);
    // The clicked signal reports only user action, so setting the box from code would not touch
    // the rows.
    connect(mUi.selectAll_CBX, &QCheckBox::clicked, this, &CqvSessionLoadDialog::slotSelectAll);
}

QStringList CqvSessionLoadDialog::allJobFileNames() const
{
    QStringList names;
    if (!mHasJobs) return names;
    for (int row = 0; row < mUi.widgetList_LBX->count(); ++row)
        names << mUi.widgetList_LBX->item(row)->text() + kJobFileSuffix;
    return names;
}

bool CqvSessionLoadDialog::isOrderChanged() const
{
    return mUi.widgetList_LBX->orderChanged();
}

void CqvSessionLoadDialog::slotContextMenuRequested(const QPoint& pos)
{
    QMenu menu(this);
    QAction* deleteAction = menu.addAction(
        //: Context menu in load-session-dialog. All sessions that are checked will be deleted.
        tr("Delete selected jobs"));
    connect(deleteAction, &QAction::triggered, this, &CqvSessionLoadDialog::slotDeleteSessions);
    // Blocks until the menu closes; a chosen deletion has run by then, so the menu can live on the
    // stack.
    menu.exec(mUi.widgetList_LBX->mapToGlobal(pos));
}

void CqvSessionLoadDialog::slotDeleteSessions()
{
    CqvDraggableCheckBoxListWidget* list = mUi.widgetList_LBX;
    // Runs from the end because removing a row moves the later ones up. With rows 1 and 2 checked,
    // taking row 2 first leaves row 1 in place; counting upwards, the old row 2 would slip into
    // row 1 and be passed over.
    for (int row = list->count() - 1; row >= 0; --row) {
        if (list->item(row)->checkState() != Qt::Checked) continue;
        const QString name = list->item(row)->text();
        // The item text came from the listing, but only a plain job file of the jobs folder
        // may ever be removed here.
        if (CqvFile::isValidFilename(name + kJobFileSuffix)) {
            const QString path = CqvXmlSession::sessionFilePath(name);
            if (!path.isEmpty() && !QFile::remove(path))
                qvDebug(QStringLiteral("CqvSessionLoadDialog::slotDeleteSessions : %1 is not removed").arg(path));
        } else {
            qvDebug(QStringLiteral("CqvSessionLoadDialog::slotDeleteSessions : %1 is no job file name").arg(NqvLogText::quoted(name)));
        }
        // The list gives up ownership of a taken item, so it has to be deleted here.
        delete list->takeItem(row);
        mJobsDeleted = true;
    }
}

void CqvSessionLoadDialog::slotSelectAll(bool checked)
{
    CqvDraggableCheckBoxListWidget* list = mUi.widgetList_LBX;
    for (int row = 0; row < list->count(); ++row) list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CqvSessionLoadDialog::accept()
{
    // Accepting the same dialog object again must not add to the names of the previous run.
    mCheckedJobNames.clear();
    CqvDraggableCheckBoxListWidget* list = mUi.widgetList_LBX;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->checkState() == Qt::Checked) mCheckedJobNames << list->item(row)->text();
    }
    // Comes last because the base call ends the execution and emits accepted, and receivers may
    // read the names from then on.
    QDialog::accept();
}
