/*
 * Runs the start window from construction to close: the constructor builds the pages, fills the
 * device and language boxes from the preferences, connects the controls, applies both selections
 * once and only then creates the update checker with the resulting locale and device identifier.
 * Later changes in the boxes take the same slots. The window starts nothing itself: it records the
 * outcome in members such as m_started, m_locale and m_deviceIdentifier and emits signalClose,
 * after which its owner can read them. The update checker is shared state that can be handed over,
 * dropped or used up by its answer, so code here must expect it to be null.
 */
#include "Shell/qvWelcomeWindow.h"

#include "Base/qvLanguages.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvTaskwardenServer.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileScan.h"
#include "Online/qvOnlineSupport.h"
#include "Online/qvSoftwareUpdateChecker.h"
#include "Online/qvSoftwareupdateDialog.h"
#include "Options/qvFilterOptions.h"
#include "Platform/qvDnsSd.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerList.h"
#include "Shell/qvServiceDialogForm.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "Shell/qvWelcomeWindowFrame.h"
#include "Widgets/qvComboBox.h"

#include <QtCore/QDir>
#include <QtCore/QRegExp>
#include <QtCore/QUrl>
#include <QtGui/QCloseEvent>
#include <QtGui/QDesktopServices>
#include <QtGui/QFontMetrics>
#include <QtGui/QIcon>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QShortcut>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {
// Its five characters are what the mid(5) calls in SqvDeviceFile and readDeviceIdentifier cut off,
// so a scheme of another length has to change those calls too.
const QString kScannerScheme = QStringLiteral("scnr:");
// Compared with the visible text of the device box, so it must match the name the scanner list
// gives the entry, after commas have become spaces.
const QString kSimulatorText = QStringLiteral("Scanner Simulator");
// How far the page buttons reach beyond their column, over the left edge of the pages.
constexpr int kPageButtonOverhang = 20;
// Settings of the build: the maker's notices and the support page. The notices are shown in
// the chosen language: marked here, looked up where the copyright text is built.
const char kTrademarkNotice[] = QT_TRANSLATE_NOOP("CqvWelcomeWindow",
    "© 2008–2026 Quillmoor Labs. Velmora and Routewise are trademarks of Quillmoor Labs.");
const char kPatentNumbers[] = QT_TRANSLATE_NOOP("CqvWelcomeWindow", "none registered");
const char kSupportAddress[] = "https://support.quillmoor.example/velmora";

// A layout item that hands its wrapped item a cell grown by margins, while the layout sees
// the cell it assigned.
class QProxyLayoutItem : public QLayoutItem
{
public:
    // Takes ownership of the item. The alignment is copied because QLayoutItem::alignment() is not
    // virtual and could not be forwarded like the rest. A null item is tolerated: the proxy then
    // reports itself empty and its size queries return invalid sizes.
    explicit QProxyLayoutItem(QLayoutItem* item) : QLayoutItem(item ? item->alignment() : Qt::Alignment()), m_item(item) { }
    ~QProxyLayoutItem() override { delete m_item; }
    QSize sizeHint() const override { return m_item ? m_item->sizeHint() : QSize(); }
    QSize minimumSize() const override { return m_item ? m_item->minimumSize() : QSize(); }
    QSize maximumSize() const override { return m_item ? m_item->maximumSize() : QSize(); }
    Qt::Orientations expandingDirections() const override
    {
        return m_item ? m_item->expandingDirections() : Qt::Orientations();
    }
    bool isEmpty() const override { return m_item ? m_item->isEmpty() : true; }
    void setGeometry(const QRect& rect) override
    {
        if (m_item) m_item->setGeometry(rect);
    }
    QRect geometry() const override { return m_item ? m_item->geometry() : QRect(); }
    bool hasHeightForWidth() const override { return m_item && m_item->hasHeightForWidth(); }
    int heightForWidth(int width) const override { return m_item ? m_item->heightForWidth(width) : -1; }
    int minimumHeightForWidth(int width) const override
    {
        return m_item ? m_item->minimumHeightForWidth(width) : -1;
    }
    void invalidate() override
    {
        if (m_item) m_item->invalidate();
    }
    // Forwarding the widget keeps the layout able to find and manage the wrapped widget; it also
    // means that addButtonMargins recognises a button that is already wrapped as a button.
    QWidget* widget() override { return m_item ? m_item->widget() : nullptr; }
    QLayout* layout() override { return m_item ? m_item->layout() : nullptr; }
    QSpacerItem* spacerItem() override { return m_item ? m_item->spacerItem() : nullptr; }

protected:
    QLayoutItem* m_item;
};

// Size hints pass through unchanged, so the layout reserves room for the plain item only and the
// margins reach beyond the cell. With a right margin of 20, a cell 100 wide hands the wrapped item
// 120, while geometry() takes the 20 off again and reports 100.
class MarginAdderProxyLayoutItem : public QProxyLayoutItem
{
public:
    MarginAdderProxyLayoutItem(QLayoutItem* item, int left, int top, int right, int bottom)
        : QProxyLayoutItem(item), m_margins(left, top, right, bottom)
    { }
    void setGeometry(const QRect& rect) override { QProxyLayoutItem::setGeometry(rect.marginsAdded(m_margins)); }
    // Must stay the exact inverse of setGeometry: the layout has to read back the cell it
    // assigned, not the grown rectangle.
    QRect geometry() const override { return QProxyLayoutItem::geometry().marginsRemoved(m_margins); }

private:
    QMargins m_margins;
};

// The image file and scanner of a "scnr:" path, made as start-up and the welcome window make
// them; the image file owns the scanner once it took it.
struct SqvDeviceFile
{
    std::unique_ptr<CqvImageFileBase> file;
    // Not to be deleted by users of the struct: the image file has taken it. Null for a path
    // without the scheme, when no scanner could be created, or when the image file did not accept
    // it.
    CqvScannerBase* scanner = nullptr;

    explicit SqvDeviceFile(const QString& path)
    {
        CqvImageFileList& files = CqvSingleton<CqvImageFileList>::instance();
        file.reset(files.createImageFile(files.getImageFileType(path, 0)));
        if (!path.startsWith(kScannerScheme)) return;
        scanner = CqvSingleton<CqvScannerList>::instance().createScanner(path.mid(5), false);
        auto* scanFile = dynamic_cast<CqvImageFileScan*>(file.get());
        // A scanner that was not taken over still belongs to this code, either because the file is
        // no scan file or because it refused, so it is deleted here and the pointer cleared.
        if (scanner && !(scanFile && scanFile->tryToSetScanner(scanner))) {
            delete scanner;
            scanner = nullptr;
        }
    }
};

CqvTaskwardenServer& taskwarden()
{
    return CqvSingleton<CqvTaskwardenServer>::instance();
}

// The PIN is empty (no PIN) or four digits; the field refuses everything but digits.
constexpr int kPasscodeLength = 4;
} // namespace

bool isBonjourInstalled()
{
    return NqvDnsSd::isInstalled();
}

CqvWelcomeWindow::CqvWelcomeWindow(const QString& requestParameters)
    : QWidget(nullptr),
      m_locale(QLocale::C, QLocale::UnitedStates),
      m_requestParameters(requestParameters),
      m_form(new CqvWelcomeWindowForm),
      m_serviceForm(new CqvServiceDialogForm)
{
    // Both form objects exist by now, but their widget pointers are filled only by the setupUi
    // calls in here.
    setUpWindow();
}

CqvWelcomeWindow::~CqvWelcomeWindow()
{
    // Has to come first: it reads the selected path from the device box through m_form, which the
    // next line deletes.
    releaseCurrentScanner();
    delete m_form;
    delete m_serviceForm;
    // Still set only if nobody took or detached the checker and its answer has not been handled;
    // after takeUpdateChecker() its disposal is the new holder's business.
    if (m_updateChecker) m_updateChecker->deleteLater();
}

// Builds its own image file and scanner for the query and drops them on return. On false,
// *identifier is left untouched, so callers set their default beforehand; the pointer itself must
// not be null.
bool CqvWelcomeWindow::readDeviceIdentifier(const QString& devicePath, int* identifier)
{
    if (!devicePath.startsWith(kScannerScheme)) return false;
    SqvDeviceFile device(devicePath);
    if (!device.file) return false;
    const CqvParameterSet parameters = device.file->loadImageInformation(devicePath.mid(5), 0).getParameterSet();
    if (!parameters.contains("VendorAndScannerID")) return false;
    CqvQString value;
    parameters.getValue("VendorAndScannerID", value);
    *identifier = int(valueTokenToInt(value, 0));
    return true;
}

// The factor must be greater than zero. The quotients are cut, not rounded: a factor of 1.25 turns
// 10, 18 and 9 into 8, 14 (from 14.4) and 7 (from 7.2).
QList<int> CqvWelcomeWindow::fontPointSizes(double f)
{
    return {int(10 / f), int(18 / f), int(9 / f)};
}

QString CqvWelcomeWindow::copyrightFontSize(double f)
{
    // Unlike the sizes above, fractions are kept: a factor of 1.25 gives "6pt", a factor of 2
    // gives "3.75pt".
    return QStringLiteral("%1pt").arg(7.5 / f, 0, 'g', -1);
}

void CqvWelcomeWindow::setUpWindow()
{
    m_form->setupUi(this);
    setWindowFlags(Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // The window keeps the form's size on every page: sized by its layout it took each page's
    // own height (the concept page's small one, the service page's larger one) and grew or
    // shrank as the user went from page to page.
    setFixedSize(size());

    m_pageButtons = new QButtonGroup(this);
    m_pageButtons->setObjectName(QStringLiteral("buttonGroup"));
    m_pageButtons->setExclusive(true);
    // This order matters: the ids given at the end of setUpWindow follow it and are used directly
    // as page indexes of the stack, so it must match the order of the pages.
    for (QPushButton* button : {m_form->welcome_PBN, m_form->routewiseConcept_PBN, m_form->service_PBN})
        m_pageButtons->addButton(button);
    connect(m_pageButtons, &QButtonGroup::idClicked, m_form->content_STW,
        &QStackedWidget::setCurrentIndex);

    auto* menuBar = new QMenuBar(this);
    m_helpMenu = menuBar->addMenu(QString());
    m_supportAction = m_helpMenu->addAction(QString());
    connect(m_supportAction, &QAction::triggered, this, &CqvWelcomeWindow::slotSupportRequest);
    m_form->horizontalLayout->setMenuBar(menuBar);
    retranslateMenu();

    updateCopyrightText();

    // Created without a parent; addWidget below hands it to the stack, which then owns it. It is
    // appended behind the form's own pages.
    m_servicePage = new QFrame;
    m_serviceForm->setupUi(m_servicePage);
    // The job-monitor text is set in code; without a translation loaded no language change
    // would ever set it.
    updateTaskwardenInfoText();
    m_form->content_STW->addWidget(m_servicePage);
    // Nothing of a page lies under the page buttons where they reach over its left edge.
    for (int page = 0; page < m_form->content_STW->count(); ++page) {
        // The loop runs after the service page was added so that this page gets the wider margin
        // as well. A page without a layout has no margins to widen and is skipped.
        QLayout* layout = m_form->content_STW->widget(page)->layout();
        if (!layout) continue;
        QMargins margins = layout->contentsMargins();
        margins.setLeft(margins.left() + kPageButtonOverhang);
        layout->setContentsMargins(margins);
    }

    const QList<int> sizes = fontPointSizes(getDisplayScaleFactor());
    auto appendFont = [](QWidget* widget, int size) {
        // The rule is appended to the widget's existing style sheet, so earlier rules survive, and
        // it selects by object name, so child widgets keep their own size.
        widget->setStyleSheet(widget->styleSheet()
            + QStringLiteral("#%1 {font-size: %2pt;}").arg(widget->objectName()).arg(size));
    };
    appendFont(m_form->RWSConceptText_LBL, sizes[0]);
    appendFont(m_form->playMovie_PBN, sizes[1]);
    appendFont(m_form->playMovieRWS_PBN, sizes[1]);
    appendFont(m_form->splash_start_TBN, sizes[2]);

    m_removeScannerPrefs = false;
    // Settings and lists are filled before any of their signals are connected. Otherwise each
    // setChecked or setCurrentIndex would already run the slots, with the window half set up.
    initTaskwardenSettings();
    fillDeviceList();
    fillLanguageList();

    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // Signal to signal: the key emits the button's clicked() and so runs whatever is connected
        // to it. With an empty device list nothing is, and the keys do nothing, just like the
        // button.
        connect(shortcut, SIGNAL(activated()), m_form->splash_start_TBN, SIGNAL(clicked()));
    }
    if (CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) {
        for (QWidget* control : {static_cast<QWidget*>(m_serviceForm->service_softwareUpgrade_LBL),
                 static_cast<QWidget*>(m_serviceForm->service_softwareUpgrade_PBN),
                 static_cast<QWidget*>(m_serviceForm->service_taskwarden_LBL),
                 static_cast<QWidget*>(m_serviceForm->service_Taskwarden_CBX),
                 static_cast<QWidget*>(m_serviceForm->service_taskwarden_LED)})
            control->hide();
    }
    // Without a device there is nothing to start with, so the button stays unconnected and
    // m_started can never become true by it.
    if (m_form->splash_device_CBB->count() > 0)
        connect(m_form->splash_start_TBN, &QToolButton::clicked, this, &CqvWelcomeWindow::slotStartQV);
    connect(m_form->splash_lang_CBB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvWelcomeWindow::slotLanguageChanged);
    connect(m_form->splash_device_CBB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvWelcomeWindow::slotDeviceChanged);
    connect(m_form->content_STW, &QStackedWidget::currentChanged, this, &CqvWelcomeWindow::slotSetContentsBackground);
    connect(m_form->playMovie_PBN, &QPushButton::clicked, this, &CqvWelcomeWindow::slotPlayMovieIntro);
    connect(m_form->playMovieRWS_PBN, &QPushButton::clicked, this, &CqvWelcomeWindow::slotPlayMovieWorkflow);
    connect(m_form->service_PBN, &QPushButton::clicked, this, &CqvWelcomeWindow::slotOpenServiceDialog);
    connectServicePage();

    // The initial selections raised no signal that was connected, so both slots are called by
    // hand. They must run before the checker is created below, which receives the m_locale and
    // m_deviceIdentifier they set.
    slotLanguageChanged(m_form->splash_lang_CBB->currentIndex());
    slotDeviceChanged(m_form->splash_device_CBB->currentIndex());

    if (!CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) {
        m_updateChecker = new CqvSoftwareUpdateChecker(m_requestParameters, m_locale, m_deviceIdentifier, nullptr);
        connect(m_updateChecker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, this,
            &CqvWelcomeWindow::slotAutomaticUpdateAnswer);
    }
    int id = 0;
    // Buttons added without an id get negative ones from Qt, which are no page indexes. Numbering
    // them from 0 in the order they were added makes idClicked carry the page to show.
    for (QAbstractButton* button : m_pageButtons->buttons()) m_pageButtons->setId(button, id++);
    // May run only once per layout: a second pass would wrap the wrapped buttons again and widen
    // them by another 20 pixels.
    addButtonMargins(m_form->selectorsLayout);
    m_form->content_FRM->setPage(m_form->content_STW->currentIndex());
}

void CqvWelcomeWindow::fillDeviceList()
{
    CqvScannerList& scanners = CqvSingleton<CqvScannerList>::instance();
    const auto entries = CqvSingleton<CqvFilePathList>::instance().getScannerFileList(
        kScannerScheme, scanners.getAvailableScanners());
    const CqvParameterSet stored = CqvSingleton<CqvPreferences>::instance().readGroup("ScannerInformation");
    CqvQString storedPath;
    stored.getValue("PrefsScannerFileName", storedPath);
    CqvComboBox* box = m_form->splash_device_CBB;
    // The first entry is the fallback when the stored path is not among the entries, for example
    // because that scanner is no longer connected.
    int selected = 0;
    for (const auto& [path, name] : entries) {
        QString text = name;
        if (path.startsWith(kScannerScheme)) text.replace(QLatin1Char(','), QLatin1Char(' '));
        box->addItem(QIcon(), text, path);
        if (path == storedPath.toQString()) selected = box->count() - 1;
    }
    // The simulator is never preselected while a real device is there.
    if (box->count() > 1 && box->itemText(selected) == kSimulatorText) selected = (selected + 1) % box->count();
    // With three entries and the simulator at index 2, the step above yields (2 + 1) % 3 = 0. An
    // empty box gets -1, no selection.
    box->setCurrentIndex(box->count() > 0 ? selected : -1);
}

void CqvWelcomeWindow::fillLanguageList()
{
    const CqvParameterSet stored = CqvSingleton<CqvPreferences>::instance().readGroup("LanguageInformation");
    // The system language counts only as long as no language is stored. Both are numbers looked up
    // in the item data below.
    int wanted = QLocale::system().language();
    if (stored.contains("PrefsLanguage")) {
        CqvQString value;
        stored.getValue("PrefsLanguage", value);
        wanted = int(valueTokenToInt(value, 0));
    }
    CqvComboBox* box = m_form->splash_lang_CBB;
    for (const NqvLanguages::SqvLanguage& language : NqvLanguages::languages()) {
        box->addItem(QIcon(QLatin1String(language.icon)), NqvLanguages::ownName(language.number), language.number);
    }
    // Lets the popup show the whole language list without scrolling.
    box->setMaxVisibleItems(box->count());
    for (int i = 0; i < box->count(); ++i) box->setItemData(i, QSize(60, 12), Qt::SizeHintRole);
    const int found = box->findData(wanted);
    // findData returns -1 for a language that is not offered; the first entry is taken then.
    box->setCurrentIndex(found < 0 ? 0 : found);
}

QVariant CqvWelcomeWindow::currentDeviceData() const
{
    // Invalid when nothing is selected. Converted to a string it is then empty, which fails the
    // scheme test in releaseCurrentScanner.
    return m_form->splash_device_CBB->currentData(Qt::UserRole);
}

void CqvWelcomeWindow::detachUpdateChecker()
{
    // Makes repeated calls harmless, also after the answer was handled or the checker was taken.
    if (!m_updateChecker) return;
    disconnect(m_updateChecker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, this,
        &CqvWelcomeWindow::slotAutomaticUpdateAnswer);
    // Nobody waits for its answer any more; it goes with the next event loop turn.
    m_updateChecker->deleteLater();
    m_updateChecker = nullptr;
}

// Passes the checker on alive and without this window's connection. Clearing m_updateChecker keeps
// the destructor and the answer slot from deleting an object that now belongs to the caller.
CqvSoftwareUpdateChecker* CqvWelcomeWindow::takeUpdateChecker()
{
    CqvSoftwareUpdateChecker* checker = m_updateChecker;
    if (checker)
        disconnect(checker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, this,
            &CqvWelcomeWindow::slotAutomaticUpdateAnswer);
    m_updateChecker = nullptr;
    return checker;
}

void CqvWelcomeWindow::slotDeviceChanged(int index)
{
    const QString path = m_form->splash_device_CBB->itemData(index).toString();
    if (!path.startsWith(kScannerScheme)) return;
    m_deviceIdentifier = 0;
    // The box has already switched when this slot runs, so the unlock goes to the newly selected
    // device, ahead of the query that follows.
    releaseCurrentScanner();
    int identifier = 0;
    // Read into a local first, so that a failed query leaves the identifier at 0.
    if (readDeviceIdentifier(path, &identifier)) m_deviceIdentifier = identifier;
}

void CqvWelcomeWindow::releaseCurrentScanner()
{
    const QString path = currentDeviceData().toString();
    if (!path.startsWith(kScannerScheme)) return;
    m_deviceIdentifier = 0;
    // Only a temporary object to reach the device: the image file deletes the scanner along with
    // itself at the end of this function.
    SqvDeviceFile device(path);
    // The release hook, not disconnect: a fresh scanner holds nothing to disconnect, while a
    // driver may still keep the device reserved from an earlier object.
    if (device.scanner) device.scanner->unlockDevice();
}

void CqvWelcomeWindow::slotLanguageChanged(int index)
{
    const int language = m_form->splash_lang_CBB->itemData(index).toInt();
    m_locale = translateQApp(language);
    // Must follow translateQApp, since tr() looks the texts up in the language installed at that
    // moment. The language change handler does not refresh this label.
    updateCopyrightText();
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setUnitDimensionFromLanguage(language);
    options.setSACOutputSizeUnitFromLanguage(language);
    m_form->content_FRM->setPage(m_form->content_STW->currentIndex());
}

void CqvWelcomeWindow::slotSetContentsBackground(int index)
{
    m_form->content_FRM->setPage(index);
}

void CqvWelcomeWindow::slotPlayMovieIntro()
{
    CqvMovieHandler handler;
    handler.slotPlayMovie(QStringLiteral("MovieIntroduction"), getLanguageCode(m_locale), 0);
}

void CqvWelcomeWindow::slotPlayMovieWorkflow()
{
    CqvMovieHandler handler;
    handler.slotPlayMovie(QStringLiteral("MovieRoutewiseConcept"), getLanguageCode(m_locale), 0);
}

void CqvWelcomeWindow::slotSupportRequest()
{
    if (CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) {
        showMessageBox(nullptr, tr("Not connected to server"),
            tr("Online support is disabled. Please contact your system administrator.\n"), QString(),
            QLatin1String(kWarningIconPath), false, false);
        return;
    }
    auto* support = new CqvOnlineSupport(m_requestParameters, QLocale(getLanguageCode(m_locale)), this);
    // Shown by exec() alone: a dialog made visible first would not be modal.
    support->exec();
}

void CqvWelcomeWindow::slotFoundNoScannerDevice()
{
    showMessageBox(nullptr, QObject::tr("Error"),
        QObject::tr("There was a problem starting your scanner.\nPlease make sure your drivers are installed "
                    "correctly.\nYou can not use this scanner right now..."),
        QString(), QLatin1String(kWarningIconPath));
    // m_started is left as it is, so unless the user had started before, isStarted() tells the
    // owner that the window closed without a start.
    emit signalClose();
}

void CqvWelcomeWindow::slotOpenServiceDialog()
{
    // Switching the stack to this page is the button group's work; this slot only makes the page
    // visible.
    m_servicePage->show();
}

void CqvWelcomeWindow::slotStartQV()
{
    // Set before the signal, because a directly connected receiver may ask isStarted() at once. A
    // receiver that closes the window gets signalClose a second time from closeEvent.
    m_started = true;
    emit signalClose();
}

void CqvWelcomeWindow::slotAutomaticUpdateAnswer()
{
    // The update dialog is given the checker, so it is released only after the dialog is done. The
    // dialog runs its own event loop, in which the checker can be taken or detached; hence the
    // second test.
    if (m_updateChecker && m_updateChecker->isUpdateAvailable()) slotSoftwareUpdate();
    if (m_updateChecker) m_updateChecker->deleteLater();
    m_updateChecker = nullptr;
}

void CqvWelcomeWindow::connectServicePage()
{
    const CqvServiceDialogForm& page = *m_serviceForm;
    connect(page.service_logfile_PBN, &QPushButton::clicked, this, &CqvWelcomeWindow::slotRevealLogFile);
    connect(page.service_reset_PBN, &QPushButton::clicked, &m_remover,
        &CqvPreferenceFileRemover::slotRemoveAllPreferenceFiles);
    connect(page.service_remove_scanner_prefs_CBX, &QCheckBox::stateChanged, this,
        &CqvWelcomeWindow::slotSetRemoveScannerPrefs);
    connect(page.service_loadPrefs_PBN, &QPushButton::clicked, this, &CqvWelcomeWindow::slotLoadPrefs);
    connect(page.service_softwareUpgrade_PBN, &QPushButton::clicked, this, &CqvWelcomeWindow::slotSoftwareUpdate);
    connect(page.service_Taskwarden_CBX, &QCheckBox::stateChanged, this, &CqvWelcomeWindow::slotEnableTaskwarden);
    connect(page.service_taskwarden_LED, &QLineEdit::editingFinished, this,
        &CqvWelcomeWindow::slotEnableTaskwardenPasscode);
}

void CqvWelcomeWindow::initTaskwardenSettings()
{
    QLineEdit* pin = m_serviceForm->service_taskwarden_LED;
    // Accepts an empty field as well as digits. That matters because QLineEdit emits
    // editingFinished only for acceptable input: without the empty case, clearing the field could
    // not remove the PIN.
    pin->setValidator(new QRegExpValidator(QRegExp(QStringLiteral("$|[0-9]+"), Qt::CaseSensitive, QRegExp::RegExp), this));
    const CqvParameterSet stored = CqvSingleton<CqvPreferences>::instance().readGroup("TaskwardenSettings");
    CqvQString value;
    bool enabled = false;
    if (stored.contains("PrefsTaskwarden")) {
        stored.getValue("PrefsTaskwarden", value);
        enabled = valueTokenToBool(value, 0);
    }
    CqvQString code;
    stored.getValue("PrefsTaskwardenCode", code);
    // Without Bonjour a stored "enabled" is not applied: the box keeps its state and the server is
    // not switched.
    if (isBonjourInstalled()) {
        m_serviceForm->service_Taskwarden_CBX->setChecked(enabled);
        taskwarden().setEnabled(enabled);
    }
    const QString storedCode = code.toQString();
    // A stored code of any other length counts as no PIN: "1234" is passed on, "12" becomes empty.
    // The field is then filled from the server, so it shows the PIN in force.
    taskwarden().setPasscode(storedCode.size() == kPasscodeLength ? storedCode : QString());
    pin->setText(taskwarden().getPasscode());
}

void CqvWelcomeWindow::updateTaskwardenInfoText()
{
    if (!m_serviceForm || !m_serviceForm->service_taskwarden_LBL) return;
    m_serviceForm->service_taskwarden_LBL->setText(
        tr("Taskwarden settings: Enables monitoring the JobManager on your iOS device (Taskwarden app required).")
        + tr(" For security purposes you can set a four-digit PIN code."));
}

// The menu is built before the first language is installed and follows every later one.
void CqvWelcomeWindow::retranslateMenu()
{
    if (!m_helpMenu) return;
    m_helpMenu->setTitle(tr("Help"));
    m_supportAction->setText(tr("Request online support"));
}

void CqvWelcomeWindow::slotEnableTaskwarden(int state)
{
    // Tested before the state is looked at, so even switching off ends in the message when Bonjour
    // is missing.
    if (isBonjourInstalled()) {
        taskwarden().setEnabled(state != 0);
        return;
    }
    showMessageBox(nullptr, tr("Bonjour is not installed"),
        tr("Bonjour is not installed on this machine. Please install Bonjour to use the Taskwarden."), QString(),
        QLatin1String(kWarningIconPath), false, false);
    if (auto* box = qobject_cast<QCheckBox*>(sender())) {
        // Unchecking the box would emit stateChanged, enter this slot again and show the message a
        // second time. On a direct call sender() is null and no box is touched.
        const QSignalBlocker blocker(box);
        box->setChecked(false);
    }
}

void CqvWelcomeWindow::slotEnableTaskwardenPasscode()
{
    const QString code = m_serviceForm->service_taskwarden_LED->text();
    // One to three digits are a PIN still being typed: the server keeps the one it has.
    if (code.isEmpty() || code.size() == kPasscodeLength) taskwarden().setPasscode(code);
}

void CqvWelcomeWindow::slotRevealLogFile()
{
    const QString path = CqvSingleton<CqvLogFile>::instance().getLogFilePath();
    if (!QDesktopServices::openUrl(QUrl(path)))
        qvDebug(QStringLiteral("CqvWelcomeWindow::slotRevealLogFile: failed to open: ") + path);
}

void CqvWelcomeWindow::slotSetRemoveScannerPrefs(int state)
{
    // Only noted here; the owner asks for it through removeScannerPreferences().
    m_removeScannerPrefs = state != 0;
}

void CqvWelcomeWindow::slotLoadPrefs()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Load Preferences"), QDir::homePath(), tr("QV Preferences (*.zip)"));
    // The path is empty when the user cancels the file dialog.
    if (path.isEmpty()) return;
    CqvSingleton<CqvFilterOptions>::instance().loadPreferencesArchive(path, m_deviceIdentifier);
}

void CqvWelcomeWindow::slotSoftwareUpdate()
{
    if (CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) return;
    // A widget does not own the style it is given: it outlives the dialog here.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    // Declared after the style on purpose: locals are destroyed in reverse order, so the dialog
    // goes before the style it uses. The checker may be null here, for instance when the button is
    // pressed after the automatic answer was handled.
    CqvSoftwareupdateDialog dialog(m_requestParameters, m_locale, m_deviceIdentifier, m_updateChecker, this);
    if (!dialog.hasUpdateAgreement()) return;
    dialog.setupDialog();
    dialog.setStyle(fusion.get());
    dialog.exec();
}

void CqvWelcomeWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        m_serviceForm->retranslateUi(m_servicePage);
        updateTaskwardenInfoText();
        retranslateMenu();
        // Measured after retranslateUi, so the width fits the new text of the introduction button.
        // Both movie buttons get this one width and stay equally wide.
        const int width = QFontMetrics(m_form->playMovie_PBN->font()).horizontalAdvance(m_form->playMovie_PBN->text()) + 32;
        m_form->playMovie_PBN->setFixedWidth(width);
        m_form->playMovieRWS_PBN->setFixedWidth(width);
    }
    QWidget::changeEvent(event);
}

void CqvWelcomeWindow::closeEvent(QCloseEvent* event)
{
    // Reached by the close button too; m_started is not touched, so closing without a start leaves
    // it false.
    emit signalClose();
    event->accept();
}

void CqvWelcomeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt can send show events repeatedly, for example when a minimized window is restored, so the
    // checker may be told more than once.
    if (m_updateChecker) m_updateChecker->windowShown();
}

QString CqvWelcomeWindow::onlineSupportText() const
{
    if (CqvSingleton<CqvFilterOptions>::instance().isHttpDisabled()) return QString();
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(QLatin1String(kSupportAddress), tr("Velmora Online Support"));
}

void CqvWelcomeWindow::updateCopyrightText()
{
    const QString s = copyrightFontSize(getDisplayScaleFactor());
    const QString paragraph = QStringLiteral(
        "<p style=\"margin-top:10px; margin-bottom:10px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
        "text-indent:0px;\"><span style=\" font-size:%1;\">%2</span></p>");
    // arg() returns a new string and leaves the template as it is, so the same paragraph serves
    // for the patents too.
    const QString copyright = paragraph.arg(s, tr(kTrademarkNotice));
    const QString patents = paragraph.arg(s, tr("Patents") + QStringLiteral(": ") + tr(kPatentNumbers))
        + QStringLiteral("<p style=\"font-size:%1;\">%2</p>").arg(s, onlineSupportText());
    const QString head = QStringLiteral("<head><style type=\"text/css\">p, li { white-space: pre-wrap; }</style></head>");
    const QString body = QStringLiteral("<body style=\"font-family:'Lucida Grande'; font-size: %1; font-weight:400; "
                                        "font-style:normal;\">%2%3</body>")
                             .arg(s, copyright, patents);
    m_form->copyright_LBL->setText(QStringLiteral("<html>%1%2</html>").arg(head, body));
    m_form->logoLBL->setPixmap(QIcon(QStringLiteral(":/QV8_items/Logos/QMR-Logo-Web.svg")).pixmap(100, 83));
}

void CqvWelcomeWindow::addButtonMargins(QVBoxLayout* layout)
{
    // The count is fixed before the loop, which takes each item from the front and appends it at
    // the back. After that many rounds the old order is restored: A B C becomes B C A, C A B and A
    // B C again. A null layout gives 0 rounds.
    const int count = layout ? layout->count() : 0;
    for (int i = 0; i < count; ++i) {
        QLayoutItem* item = layout->takeAt(0);
        if (auto* button = qobject_cast<QPushButton*>(item->widget())) {
            // takeAt released the item from the layout, so the proxy can own it, and the layout in
            // turn owns the proxy. Items that are no push buttons go back unwrapped.
            item = new MarginAdderProxyLayoutItem(item, 0, 0, kPageButtonOverhang, 0);
            // Lifts the button above its sibling widgets, which could otherwise cover the part
            // that reaches beyond the cell.
            button->raise();
        }
        layout->addItem(item);
    }
}
