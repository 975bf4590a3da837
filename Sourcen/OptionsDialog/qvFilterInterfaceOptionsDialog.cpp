// The options dialog's frame: building the tab header and the page stack, the modal run and
// the teardown after it.

#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvTabber.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvOptionSACWidget.h"
#include "OptionsDialog/ui_qvOptionAutoWidget.h"
#include "OptionsDialog/ui_qvOptionCMSWidget.h"
#include "OptionsDialog/ui_qvOptionGeneralWidget.h"
#include "OptionsDialog/ui_qvOptionRoutewiseWidget.h"
#include "OptionsDialog/ui_qvOptionSpecialWidget.h"
#include "Render/qvCursors.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
// Both the pages and the connections below work on this one shared options object, so a change
// made in the dialog takes effect at once and is not undone by closing it.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// One entry per tab; createOptionsDialog turns it into a tab, a page and an entry of mPageIds.
struct SqvPageEntry
{
    int id;
    const char* title;
    const char* icon;
};
// The pages in tab order; id 5 (the single-archive settings) has its own dialog.
const SqvPageEntry kPages[] = {
    {CqvFilterInterfaceOptions::PageGeneral, QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "General"),
        ":/QV8_items/Buttons/opt_general.svg"},
    {CqvFilterInterfaceOptions::PageAuto, QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Auto"),
        ":/QV8_items/Buttons/opt_auto.svg"},
    {CqvFilterInterfaceOptions::PageCMS, QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "CMS"),
        ":/QV8_items/Buttons/opt_cms.svg"},
    {CqvFilterInterfaceOptions::PageSpecial, QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Special"),
        ":/QV8_items/Buttons/opt_special.svg"},
    {CqvFilterInterfaceOptions::PageZRX, QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "ZRX"),
        ":/QV8_items/Buttons/opt_zrx.svg"},
    {CqvFilterInterfaceOptions::PageRoutewise, QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Routewise"),
        ":/QV8_items/Buttons/opt_routewise.svg"},
};

// Takes the pointer by reference, so the member itself becomes null and a second call does
// nothing. The form only holds pointers to the page's widgets: deleting it leaves the widgets to
// the page. T must be a complete type here, hence the ui headers above.
template<class T>
void deleteForm(T*& form)
{
    delete form;
    form = nullptr;
}
} // namespace

CqvFilterInterfaceOptions::CqvFilterInterfaceOptions(QObject* parent) : QObject(parent)
{
    CqvFilterOptions::forwardDialogSignals(&options(), this);
}

CqvFilterInterfaceOptions::~CqvFilterInterfaceOptions()
{
    // Pages built without a dialog run (createPage alone) leave their forms to the controller.
    deletePageForms();
}

// True as long as at least one page's form exists, whether it was built for a dialog run or by
// createPage alone.
bool CqvFilterInterfaceOptions::hasPageForms() const
{
    return mCMSForm || mRoutewiseForm || mGeneralForm || mAutoForm || mSpecialForm || mSACForm;
}

// Builds the dialog anew for each run, blocks until it is closed and takes it down again. The
// order is fixed: the context first, as it drops a leftover dialog and empties mPageIds, then the
// pages, the connections, the start page, the modal loop and the teardown.
void CqvFilterInterfaceOptions::execOptionsDialog(QWidget* parent, CqvScannerHelper* scanner,
    const QList<QAction*>& scanModeActions, const QList<QAction*>& posNegActions,
    const QList<QAction*>& colorModeActions, const QList<QAction*>& frameFindingActions,
    const QList<QAction*>& frameSettingActions, bool notifyOnClose, int startPage)
{
    setScannerContext(
        scanner, scanModeActions, posNegActions, colorModeActions, frameFindingActions, frameSettingActions);
    createOptionsDialog(parent);

    // The stack has to switch before slotAdjustTabHeight measures, and Qt calls slots in the order
    // they were connected, so this connection stays ahead of that one.
    connect(mTabber, &CqvTabber::currentChanged, mPageStack, &QStackedWidget::setCurrentIndex);
    connect(mTabber, &CqvTabber::currentChanged, &options(), &CqvFilterOptions::slotSetLastSelectedLevel);
    connect(mTabber, &CqvTabber::currentChanged, this, &CqvFilterInterfaceOptions::slotAdjustTabHeight);
    connect(mTabber, &CqvTabber::newPageName, mDialog, &QWidget::setWindowTitle);
    // Lets a slot of the controller end the modal run; slotAnalogGainParamsChanged does so.
    connect(this, &CqvFilterInterfaceOptions::signalCloseDialog, mDialog, &QWidget::close);
    if (notifyOnClose)
        connect(
            mDialog, &QDialog::finished, &options(), &CqvFilterOptions::signalPrefsOnSoftProofToggleClosed);

    // The stored level is a tab position; any other start page is a page id.
    const int position
        = startPage == PageLastSelected ? options().getLastSelectedLevel() : mPageIds.indexOf(startPage);
    // Comes after the connections, because stack, title and height learn of the start page only
    // through the tabber's signals. An id without a tab, such as 5, is not in mPageIds and arrives
    // here as -1.
    mTabber->slotSetCurrentIndex(position);

    mDialog->exec();

    clearRoutewiseRowTables();
    // Forms first: every slot reads its form through these pointers and skips a null one, so
    // nothing touches a page's widgets once the pages are going.
    deletePageForms();
    // Deferred deletion: the widgets go when control is back in an event loop, so events still
    // under way for them find valid objects. The members are cleared right away and must not be
    // used for the old dialog any more.
    mPageStack->deleteLater();
    mDialog->deleteLater();
    mPageStack = nullptr;
    mDialog = nullptr;
    mTabber = nullptr;
    // These were made by createGeneralPage for the fields of the page that is now going.
    mGammaEdit = mGammaInEdit = mRamLimitEdit = nullptr;
    logPreferences();
}

void CqvFilterInterfaceOptions::setScannerContext(CqvScannerHelper* scanner,
    const QList<QAction*>& scanModeActions, const QList<QAction*>& posNegActions,
    const QList<QAction*>& colorModeActions, const QList<QAction*>& frameFindingActions,
    const QList<QAction*>& frameSettingActions)
{
    // A dialog still held from before is dropped, so that createOptionsDialog can overwrite the
    // pointers without leaking it.
    if (mPageStack || mDialog) {
        if (mPageStack) mPageStack->deleteLater();
        if (mDialog) mDialog->deleteLater();
        mPageStack = nullptr;
        mDialog = nullptr;
        mTabber = nullptr;
    }
    // createOptionsDialog only appends; without this a second run would hold twelve ids for six
    // tabs.
    mPageIds = QVector<int>();
    mScanner = scanner;
    if (mScanModeActions != scanModeActions) mScanModeActions = scanModeActions;
    if (mPosNegActions != posNegActions) mPosNegActions = posNegActions;
    if (mColorModeActions != colorModeActions) mColorModeActions = colorModeActions;
    if (mFrameFindingActions != frameFindingActions) mFrameFindingActions = frameFindingActions;
    if (mFrameSettingActions != frameSettingActions) mFrameSettingActions = frameSettingActions;
}

// Expects mPageIds to be empty and leaves mDialog, mTabber and mPageStack set. Nothing is
// connected to the tabber yet, so adding tabs does not touch the stored level.
void CqvFilterInterfaceOptions::createOptionsDialog(QWidget* parent)
{
    mDialog = new QDialog(parent);
    auto* layout = new QVBoxLayout(mDialog);
    mTabber = new CqvTabber(mDialog);
    mPageStack = new QStackedWidget(mDialog);

    layout->setSizeConstraint(QLayout::SetMinimumSize);
    mDialog->setWindowFlags((mDialog->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
        & ~Qt::WindowContextHelpButtonHint);
    // The margins move from the layout to the page stack, without the top one: the tab header
    // reaches the dialog's edges while the pages keep their distance from the sides and the
    // bottom.
    QMargins margins = layout->contentsMargins();
    margins.setTop(0);
    mPageStack->setContentsMargins(margins);
    layout->setContentsMargins(0, 0, 0, 0);

    // Tab, page and id are added in step, so one position means the same page in the tabber, the
    // stack and mPageIds. Every id in kPages needs a case in createPage, which returns null for
    // others.
    for (const SqvPageEntry& page : kPages) {
        mTabber->addTab(
            QIcon(QString::fromLatin1(page.icon)), tr(page.title, "a panel titel in the Options dialog"));
        mPageStack->addWidget(createPage(page.id));
        mPageIds.append(page.id);
    }
    layout->addWidget(mTabber);
    layout->addWidget(mPageStack);
    mDialog->setCursor(getCursor(1, 0));
}

QWidget* CqvFilterInterfaceOptions::createPage(int id)
{
    QWidget* page = nullptr;
    switch (id) {
    case PageGeneral:
        page = createGeneralPage();
        break;
    case PageAuto:
        page = createAutoPage();
        break;
    case PageCMS:
        page = createCMSPage();
        break;
    case PageSpecial:
        page = createSpecialPage();
        break;
    case PageZRX:
        page = createZRXPage();
        break;
    case PageRoutewise:
        page = createRoutewisePage();
        break;
    default:
        return nullptr;
    }
    // slotAdjustTabHeight finds the page by this name; an id of 3 gives "PrefTab3". Both places
    // must build it alike.
    page->setObjectName(QStringLiteral("PrefTab") + QString::number(id));
    return page;
}

// The tables hold plain pointers to row widgets; they keep their size and only their entries
// become null.
void CqvFilterInterfaceOptions::clearRoutewiseRowTables()
{
    mRoutewiseCheckBoxes.fill(nullptr);
    mRoutewiseComboBoxes.fill(nullptr);
}

void CqvFilterInterfaceOptions::deletePageForms()
{
    deleteForm(mCMSForm);
    deleteForm(mRoutewiseForm);
    deleteForm(mGeneralForm);
    deleteForm(mAutoForm);
    deleteForm(mSpecialForm);
    deleteForm(mSACForm);
}

// Replaces the scanner and just these two lists; the scan mode, pos/neg and frame setting actions
// stay as setScannerContext left them.
void CqvFilterInterfaceOptions::slotUpdateSACSettings(CqvScannerHelper* scanner,
    const QList<QAction*>& colorModeActions, const QList<QAction*>& frameFindingActions)
{
    mScanner = scanner;
    mColorModeActions = colorModeActions;
    mFrameFindingActions = frameFindingActions;
}

void CqvFilterInterfaceOptions::slotAdjustTabHeight(int position)
{
    // Without a stack there is nothing to measure, as after the teardown.
    if (!mPageStack) return;
    // A tab position names the page shown there; the pages are found by their id.
    const int id = position >= 0 && position < mPageIds.size() ? mPageIds.at(position) : position;
    if (auto* page = mPageStack->findChild<QWidget*>(QStringLiteral("PrefTab") + QString::number(id))) {
        // A stack is as tall as its tallest page: fix it to this page, so the dialog shrinks to
        // a short page and grows to a long one.
        page->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        // Cached size hints are discarded first, so that the height below is taken from the page's
        // present content.
        page->updateGeometry();
        mPageStack->updateGeometry();
        mPageStack->setFixedHeight(page->minimumSizeHint().height());
        if (mDialog) {
            // The size fixed for the last page must not hold this one.
            mDialog->setMinimumSize(0, 0);
            // If the last page fixed the dialog at 600 pixels and this one needs 300, adjustSize
            // could not go below 600 with the old limits in place.
            mDialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            mDialog->adjustSize();
        }
    }
    // Fixed again at the new size, so the user cannot resize the dialog. This also happens when no
    // page was found, then at the current size.
    if (mDialog) mDialog->setFixedSize(mDialog->size());
}
