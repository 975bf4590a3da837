/*
 * Lists the output profiles with their state and lets the user filter, enable, disable, delete or
 * choose one for editing. fillProfileTable() gets the list from CqvEngineList and writes one row
 * per profile: a tick, the description with the file path behind it, and the state text. Tick and
 * selection are separate: the single tick chooses the profile to edit and sends its path to the
 * wizard, while Disable and Delete work on the selected rows. The table is a copy, so the slots
 * change the engine list or the files and the rows together.
 */
#include "Calibration/qvICCProfEditWizIntro.h"

#include "Base/qvQString.h"
#include "Calibration/qvICCProfEditWizPageTemplate.h"
#include "Calibration/qvICCProfileEditorWizard.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvICCProfile.h"
#include "Control/qvMovieHandler.h"
#include "Dialog/qvGuiHelpers.h"
#include "Widgets/qvMovieButton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTableWidget>

namespace {
// The maker's name in the copyright text of the profiles the program builds.
const char kMakerName[] = "Quillmoor Labs AG";

// Removes the text "file:" from the path, wherever it occurs, so that QFile and QFileInfo get a
// plain one: "file:/p/a.icc" becomes "/p/a.icc".
QString plainPath(const CqvProfileBase& profile)
{
    return profile.getFilePath().remove(QStringLiteral("file:"));
}
} // namespace

struct CqvICCProfEditWizIntro::SqvPrivate
{
    QWidget* content = nullptr;
    QHBoxLayout* contentLayout = nullptr;
    QTableWidget* profileListTBW = nullptr;
    QWidget* footer = nullptr;
    QHBoxLayout* footerLayout = nullptr;
    QPushButton* deletePBN = nullptr;
    QCheckBox* filterQMRProfilesCBX = nullptr;
    CqvMovieButton* moviePBN = nullptr;
    QPushButton* disablePBN = nullptr;
    QPushButton* editPBN = nullptr;
    CqvICCProfileEditorWizard* wizard = nullptr;
    // True while fillProfileTable() runs, which makes canEdit() answer false for a half-filled
    // table.
    bool rebuilding = false;
    // Goes with d, so before the base class deletes the movie button registered with it.
    std::unique_ptr<CqvMovieHandler> movieHandler;
};

// The order counts: the table is filled before its signals are connected, so the first fill raises
// no slot and none meets a button that does not exist yet.
CqvICCProfEditWizIntro::CqvICCProfEditWizIntro(QWidget* parent) : QWidget(parent), d(new SqvPrivate)
{
    // the content form
    d->content = new QWidget();
    d->content->setObjectName(QStringLiteral("iccProfEditWizIntroContent"));
    d->content->resize(743, 363);
    d->content->setWindowTitle(QCoreApplication::translate("iccProfEditWizIntroContent", "Form"));
    d->contentLayout = new QHBoxLayout(d->content);
    d->contentLayout->setObjectName(QStringLiteral("horizontalLayout"));
    QMargins margins = d->contentLayout->contentsMargins();
    d->contentLayout->setContentsMargins(28, margins.top(), 28, margins.bottom());
    d->profileListTBW = new QTableWidget(d->content);
    d->profileListTBW->setObjectName(QStringLiteral("profileListTBW"));
    d->profileListTBW->setColumnCount(3);
    d->profileListTBW->setFocusPolicy(Qt::NoFocus);
    d->profileListTBW->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    d->profileListTBW->setAlternatingRowColors(true);
    d->profileListTBW->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Whole rows, because selectedRows(), used by the slots below, returns rows with all columns
    // selected.
    d->profileListTBW->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->profileListTBW->setShowGrid(false);
    d->profileListTBW->setCornerButtonEnabled(false);
    d->profileListTBW->horizontalHeader()->setHighlightSections(false);
    d->profileListTBW->verticalHeader()->setVisible(false);
    d->profileListTBW->verticalHeader()->setHighlightSections(false);
    d->profileListTBW->setHorizontalHeaderLabels({QString(),
        QCoreApplication::translate("iccProfEditWizIntroContent", "Profile names"),
        QCoreApplication::translate("iccProfEditWizIntroContent", "Status")});
    d->contentLayout->addWidget(d->profileListTBW);

    // False, so no foreign profiles, matches the filter box, which is ticked further down before
    // it is connected.
    fillProfileTable(false);

    // the footer form
    d->footer = new QWidget();
    d->footer->setObjectName(QStringLiteral("iccProfEditWizIntroFooter"));
    d->footer->resize(614, 78);
    d->footerLayout = new QHBoxLayout(d->footer);
    d->footerLayout->setObjectName(QStringLiteral("horizontalLayout"));
    margins = d->footerLayout->contentsMargins();
    d->footerLayout->setContentsMargins(28, margins.top(), 28, margins.bottom());
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(d->footer);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QCoreApplication::translate("iccProfEditWizIntroFooter", text));
        b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        b->setMinimumWidth(82);
        return b;
    };
    d->deletePBN = button("deletePBN", "Delete profile");
    d->footerLayout->addWidget(d->deletePBN);
    d->footerLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->filterQMRProfilesCBX = new QCheckBox(d->footer);
    d->filterQMRProfilesCBX->setObjectName(QStringLiteral("filterQMRProfilesCBX"));
    d->filterQMRProfilesCBX->setText(QCoreApplication::translate("iccProfEditWizIntroFooter", "Only Velmora profiles"));
    d->filterQMRProfilesCBX->setToolTip(QCoreApplication::translate(
        "iccProfEditWizIntroFooter", "Filter the output profile list by \"created by Velmora\" or show all."));
    d->filterQMRProfilesCBX->setChecked(true);
    d->footerLayout->addWidget(d->filterQMRProfilesCBX);
    d->footerLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    d->moviePBN = new CqvMovieButton(d->footer);
    d->moviePBN->setObjectName(QStringLiteral("moviePBN"));
    d->moviePBN->setMinimumSize(24, 24);
    d->moviePBN->setIconSize(QSize(24, 24));
    d->footerLayout->addWidget(d->moviePBN);
    d->disablePBN = button("disablePBN", "Disable profile");
    d->footerLayout->addWidget(d->disablePBN);
    d->editPBN = button("editPBN", "Edit profile");
    // Stays off until canEdit() allows it, as no row is ticked yet.
    d->editPBN->setEnabled(false);
    d->editPBN->setFocusPolicy(Qt::StrongFocus);
    d->footerLayout->addWidget(d->editPBN);

    for (QPushButton* b : {d->deletePBN, d->disablePBN, d->editPBN}) b->setStyleSheet(flatButtonStyleSheet());

    CqvICCProfEditWizPageTemplate frame;
    frame.setupUi(this);
    frame.titleLBL->setStyleSheet(QString::fromLatin1(kICCProfEditWizTitleStyle));
    frame.titleLBL->setText(QStringLiteral("<b> %1 </b>").arg(tr("Profile Manager")));
    frame.contentsLayout->addWidget(d->content);
    frame.footerLayout->addWidget(d->footer);
    frame.bottomLine->hide();

    connect(d->profileListTBW, &QTableWidget::cellChanged, this, &CqvICCProfEditWizIntro::slotCurrentProfileChanged,
        Qt::UniqueConnection);
    connect(d->profileListTBW, &QTableWidget::itemSelectionChanged, this,
        &CqvICCProfEditWizIntro::slotSelectionChanged, Qt::UniqueConnection);
    connect(d->deletePBN, &QPushButton::clicked, this, &CqvICCProfEditWizIntro::slotDeleteButtonClicked,
        Qt::UniqueConnection);
    connect(d->disablePBN, &QPushButton::clicked, this, &CqvICCProfEditWizIntro::slotDisableButtonClicked,
        Qt::UniqueConnection);
    connect(d->editPBN, &QPushButton::clicked, this, &CqvICCProfEditWizIntro::slotEditButtonClicked,
        Qt::UniqueConnection);
    connect(d->filterQMRProfilesCBX, &QCheckBox::toggled, this, &CqvICCProfEditWizIntro::slotFilterCheckboxClicked,
        Qt::UniqueConnection);

    d->moviePBN->setIconSize(QSize(24, 24));
    d->moviePBN->setMaximumSize(25, 25);
    d->moviePBN->setToolTip(tr("Open QuickTime tutorial movie"));
    d->moviePBN->setMovieKey(QStringLiteral("MovieProfileEditor"));
    d->movieHandler.reset(new CqvMovieHandler());
    d->movieHandler->registerMovieButton(d->moviePBN);
}

CqvICCProfEditWizIntro::~CqvICCProfEditWizIntro() = default;

// Kept, not owned. A tick set before this call sends its path nowhere, and canEdit() stays false
// without a wizard.
void CqvICCProfEditWizIntro::setWizard(CqvICCProfileEditorWizard* wizard)
{
    d->wizard = wizard;
}

QTableWidget* CqvICCProfEditWizIntro::profileTable() const
{
    return d->profileListTBW;
}

QPushButton* CqvICCProfEditWizIntro::deleteButton() const
{
    return d->deletePBN;
}

QPushButton* CqvICCProfEditWizIntro::disableButton() const
{
    return d->disablePBN;
}

QPushButton* CqvICCProfEditWizIntro::editButton() const
{
    return d->editPBN;
}

QCheckBox* CqvICCProfEditWizIntro::filterCheckBox() const
{
    return d->filterQMRProfilesCBX;
}

QVector<SqvProfileWithState> CqvICCProfEditWizIntro::collectOutputProfiles(bool showAll)
{
    CqvEngineList& engines = CqvEngineList::instance();
    engines.reloadProfiles();
    QVector<SqvProfileWithState> profiles = engines.getAllOutputProfilesWithStates(0);
    if (showAll) return profiles;
    // Only the maker's own printer profiles can be edited here: they carry its copyright.
    for (int i = profiles.size() - 1; i >= 0; --i) {
        const QString path = plainPath(profiles[i].profile);
        // Stays false for an empty path or one that is no file, so such entries drop out of the
        // filtered list.
        bool ours = false;
        if (!path.isEmpty() && QFileInfo(path).isFile()) {
            const QString copyright = CqvICCProfile(path).getCopyright();
            ours = copyright.contains(QLatin1String("Copyright")) && copyright.contains(QLatin1String(kMakerName));
        }
        // Going from the end keeps the index right: remove(i) shifts only entries already looked
        // at.
        if (!ours) profiles.remove(i);
    }
    return profiles;
}

// Rebuilds the table from nothing, so ticks and selection are lost. It serves the first fill and
// each change of the filter.
void CqvICCProfEditWizIntro::fillProfileTable(bool showAll)
{
    d->rebuilding = true;
    const QVector<SqvProfileWithState> profiles = collectOutputProfiles(showAll);

    QTableWidget* table = d->profileListTBW;
    table->clear();
    // clear() removes the header items as well, so labels and alignment are set anew.
    table->setHorizontalHeaderLabels({QString(), tr("Profile names"), tr("Status")});
    for (int c = 0; c < 3; ++c)
        if (QTableWidgetItem* header = table->horizontalHeaderItem(c))
            header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setDefaultSectionSize(75);
    table->setRowCount(profiles.size());
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    for (int row = 0; row < profiles.size(); ++row) {
        auto* tick = new QTableWidgetItem();
        tick->setFlags(tick->flags() & ~Qt::ItemIsEditable);
        tick->setCheckState(Qt::Unchecked);
        table->setItem(row, 0, tick);
        auto* name = new QTableWidgetItem(profiles[row].profile.getDescription());
        // The path travels as hidden data: ticking reads it for the wizard, deleting for the file.
        name->setData(Qt::UserRole, plainPath(profiles[row].profile));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, 1, name);
        // selectionHasActiveProfile() compares this shown text later, so both must use the same
        // translated words.
        auto* state = new QTableWidgetItem(profiles[row].allowed ? tr("active") : tr("inactive"));
        state->setFlags(state->flags() & ~Qt::ItemIsEditable);
        table->setItem(row, 2, state);
    }
    d->rebuilding = false;
}

// Decides what the Disable button does. One active row among the selected is enough for true; an
// empty selection gives true as well, which leaves the button at "Disable profile".
bool CqvICCProfEditWizIntro::selectionHasActiveProfile() const
{
    const QModelIndexList rows = d->profileListTBW->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return true;
    for (const QModelIndex& index : rows) {
        const QTableWidgetItem* state = d->profileListTBW->item(index.row(), 2);
        if (state && state->text() == tr("active"))
            return true;
    }
    return false;
}

// Needs a finished table, a ticked row and a wizard that has a source profile. The last depends on
// the path sent by slotCurrentProfileChanged(), which therefore sends it before asking here.
bool CqvICCProfEditWizIntro::canEdit() const
{
    if (d->rebuilding)
        return false;
    bool ticked = false;
    for (int row = 0; row < d->profileListTBW->rowCount(); ++row) {
        const QTableWidgetItem* tick = d->profileListTBW->item(row, 0);
        ticked = ticked || (tick && tick->checkState() == Qt::Checked);
    }
    return ticked && d->wizard && d->wizard->hasSourceProfile();
}

// Makes the ticks behave like radio buttons. Name and state cells carry no check state and count
// as unchecked, so a change there, or an unticking, skips to the last step and just refreshes the
// Edit button.
void CqvICCProfEditWizIntro::slotCurrentProfileChanged(int row, int column)
{
    QTableWidget* table = d->profileListTBW;
    QTableWidgetItem* item = table->item(row, column);
    if (!item)
        return;
    if (item->checkState() == Qt::Checked) {
        {
            // setCheckState() raises cellChanged again; blocked, the slot is not re-entered while
            // the rows change. All ticks are cleared, the new one included, so it is set again
            // afterwards.
            const QSignalBlocker blocker(table);
            for (int r = 0; r < table->rowCount(); ++r)
                if (QTableWidgetItem* tick = table->item(r, 0))
                    tick->setCheckState(Qt::Unchecked);
            item->setCheckState(Qt::Checked);
        }
        if (d->wizard)
            if (const QTableWidgetItem* name = table->item(row, 1))
                d->wizard->setSourcePath(name->data(Qt::UserRole).toString());
    }
    d->editPBN->setEnabled(canEdit());
}

void CqvICCProfEditWizIntro::slotSelectionChanged()
{
    d->disablePBN->setText(selectionHasActiveProfile() ? tr("Disable profile") : tr("Enable profile"));
}

// Gives all selected rows one common state. With active, inactive and inactive selected, the first
// click makes newState false and disables all three; the next finds none active and enables all.
// An empty selection changes no row but still saves the settings.
void CqvICCProfEditWizIntro::slotDisableButtonClicked()
{
    // Read before the loop, as the loop rewrites the state texts it is based on.
    const bool newState = !selectionHasActiveProfile();
    QTableWidget* table = d->profileListTBW;
    CqvEngineList& engines = CqvEngineList::instance();
    {
        const QSignalBlocker blocker(table);
        for (const QModelIndex& index : table->selectionModel()->selectedRows()) {
            // The engine list is given the description shown in this column, not the path.
            if (const QTableWidgetItem* name = table->item(index.row(), 1))
                engines.setProfileAllowed(name->text(), newState);
            if (QTableWidgetItem* state = table->item(index.row(), 2))
                state->setText(newState ? tr("active") : tr("inactive"));
        }
        engines.saveSettings();
    }
    // Set by hand, as the selection stays the same and so raises no signal.
    d->disablePBN->setText(newState ? tr("Disable profile") : tr("Enable profile"));
}

// Deletes files from disk after a question, with no way back. A row leaves the table only once its
// file is gone; the others are deselected, stay listed and lead to one message at the end.
void CqvICCProfEditWizIntro::slotDeleteButtonClicked()
{
    if (!showQuestionBox(this, tr("Warning"), tr("Do you really want to delete the selected ICC profiles?"),
            QString(), tr("Delete"), tr("Cancel"), QString()))
        return;
    QTableWidget* table = d->profileListTBW;
    bool failed = false;
    {
        const QSignalBlocker blocker(table);
        for (;;) {
            // Asked anew at each pass because removeRow() shifts the rows below: with 2 and 5
            // selected, 5 becomes 4 once 2 is gone. Each pass removes or deselects one row, so the
            // selection shrinks and the loop ends.
            const QModelIndexList rows = table->selectionModel()->selectedRows();
            if (rows.isEmpty())
                break;
            const int row = rows.first().row();
            const QTableWidgetItem* name = table->item(row, 1);
            const QString path = name ? name->data(Qt::UserRole).toString() : QString();
            // a file already gone is a failed removal too: its row stays and is reported
            if (!path.isEmpty() && QFile::remove(path)) {
                table->removeRow(row);
            } else {
                failed = true;
                table->selectionModel()->select(table->model()->index(row, 0),
                    QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
            }
        }
    }
    CqvEngineList::instance().reloadProfiles();
    if (failed)
        showMessageBox(this, tr("Warning"), tr("Some of the selected profiles could not be deleted!"), QString(),
            QString::fromLatin1(kWarningIconPath));
    // The blocker held back itemSelectionChanged, so the button's label is refreshed here.
    slotSelectionChanged();
}

// Page 1, counted from 0, is the chart page. No profile is passed along, as the tick has already
// sent its path to the wizard.
void CqvICCProfEditWizIntro::slotEditButtonClicked()
{
    emit signalNextPageRequested(1);
}

// The box says "only ours" while the parameter says "show all", hence the negation.
void CqvICCProfEditWizIntro::slotFilterCheckboxClicked(bool currentState)
{
    fillProfileTable(!currentState);
}
