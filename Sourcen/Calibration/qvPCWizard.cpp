/*
 * Shows the printer calibration as four wizard pages and joins them to the automatic run and to
 * the preview. The scan page starts the run, the manager sends its requests to the preview objects
 * and gets their answers back through signals, and the process page triggers the profile creation
 * and shows its progress. The preview objects are known here only as QObject, so they are reached
 * by signature or by method name, and a mismatch shows up at run time as a log line. The manager's
 * state also decides whether the window may close.
 */
#include "Calibration/qvPCWizard.h"

#include "Base/qvLogFile.h"
#include "Calibration/qvICCProfileEditorWizard.h"
#include "Calibration/qvPC0Setup.h"
#include "Calibration/qvPC1Print.h"
#include "Calibration/qvPC2Scan.h"
#include "Calibration/qvPC3Process.h"
#include "Calibration/qvPCAutoMgr.h"
#include "Control/qvMovieHandler.h"
#include "Render/qvCursors.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QPushButton>

namespace {
// The standard cursor of the program.
constexpr int kStandardCursor = 1;

// A connection by signature; one log line when either side is missing or lacks its end.
void connectBySignature(QObject* sender, const char* signal, QObject* receiver, const char* method,
    Qt::ConnectionType type = Qt::AutoConnection)
{
    // A null side returns without a log line, so a wizard without preview objects simply lacks
    // those connections; only a refused connection is logged.
    if (!sender || !receiver) return;
    // SIGNAL() and SLOT() put a one-character code before the signature; the + 1 drops it from the
    // log text.
    if (!QObject::connect(sender, signal, receiver, method, type))
        qvDebug(QStringLiteral("CqvPCWizard: no connection from %1::%2 to %3::%4")
                    .arg(QString::fromLatin1(sender->metaObject()->className()), QString::fromLatin1(signal + 1),
                        QString::fromLatin1(receiver->metaObject()->className()), QString::fromLatin1(method + 1)));
}
} // namespace

CqvPCWizard::CqvPCWizard(QObject* previewArea, QObject* previewManager, QWidget* parent)
    : QWizard(parent)
    , mPreviewArea(previewArea)
    , mPreviewManager(previewManager)
    , mPCAutoMgr(new CqvPCAutoMgr(true, parent))
    , mSetupPage(new CqvPC0Setup(parent))
    , mPrintPage(new CqvPC1Print(parent))
    , mScanPage(new CqvPC2Scan(parent))
    , mProcessPage(new CqvPC3Process(parent))
    , mMovieHandler(new CqvMovieHandler())
{
    // Both extra buttons are made once here and given to the wizard by slotCurrentIDChanged when
    // page 0 is shown.
    mProfileEditorButton = new QPushButton(this);
    mProfileEditorButton->setIcon(QIcon(QStringLiteral(":/PrinterCalibration/QV8_items/PrinterCalibration/ProfileEditorIcon.svg")));
    mProfileEditorButton->setIconSize(QSize(25, 20));
    mProfileEditorButton->setText(tr("Profile editor"));
    mProfileEditorButton->setStyleSheet(flatButtonStyleSheet());
    mProfileEditorButton->setMaximumHeight(25);

    mMovieButton = new CqvMovieButton(this);
    mMovieButton->setIconSize(QSize(24, 24));
    mMovieButton->setMaximumSize(25, 25);
    mMovieButton->setToolTip(tr("Open QuickTime tutorial movie"));
    mMovieButton->setMovieKey(QStringLiteral("MoviePrinterCalibration"));
    mMovieHandler->registerMovieButton(mMovieButton);

    // QWizard numbers added pages from 0 in this order, and slotCurrentIDChanged chooses buttons
    // and height by these numbers. Inserting or moving a page means changing that method too.
    addPage(mSetupPage);
    addPage(mPrintPage);
    addPage(mScanPage);
    addPage(mProcessPage);

    // Must follow the creation of the pages, the manager and the profile editor button, since it
    // connects to all of them.
    makeConnections();

    setWindowTitle(tr("Printer Profiling Navrel"));
    setModal(true);
    setCursor(getCursor(kStandardCursor, 0));
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setOption(QWizard::NoCancelButton, true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    adjustSize();
    // QWizard announces the first page before these connections exist.
    slotCurrentIDChanged(currentId() < 0 ? 0 : currentId());
}

CqvPCWizard::~CqvPCWizard()
{
    // The manager has no QObject parent that would free it, so the wizard does. Its connections
    // end with it, before the base class takes down the pages.
    delete mPCAutoMgr;
}

void CqvPCWizard::makeConnections()
{
    QObject* manager = mPCAutoMgr;
    const auto queued = Qt::QueuedConnection;
    // Requests are queued, so the manager finishes its current step before the preview manager
    // acts on it; a direct call could bring an answer back in the middle of a state change.
    connectBySignature(manager, SIGNAL(signalStartPrescanOverview()), mPreviewManager,
        SLOT(slotPrescanPreviewCalibration()), queued);
    connectBySignature(manager, SIGNAL(signalStartPrescanZoom()), mPreviewManager, SLOT(slotPrescanZoomCalibration()),
        queued);
    connectBySignature(manager, SIGNAL(signalUserCancelRequested()), mPreviewManager, SLOT(slotCancelPrescan()), queued);
    connectBySignature(mPreviewArea, SIGNAL(signalPrescanComplete()), manager, SLOT(slotPrescanCompleted()), queued);
    connectBySignature(manager, SIGNAL(signalFindFrame()), mPreviewManager, SLOT(slotFindFrame()), queued);
    connectBySignature(mPreviewManager, SIGNAL(signalFindFrameComplete(bool, int)), manager,
        SLOT(slotFindFrameCompleted(bool, int)), queued);
    connectBySignature(manager, SIGNAL(signalGetBitmap()), mPreviewManager, SLOT(slotGetBitmap()), queued);
    // UniqueConnection alone keeps the automatic type: within one thread the bitmap arrives during
    // the emit, unlike the queued answers above.
    connectBySignature(mPreviewManager,
        SIGNAL(signalPreviewBitmap(CqvPointD, CqvBitmapBaseSPtr, CqvRotatedRectD, CqvPolygonD, CqvSizeD, bool)), manager,
        SLOT(slotPreviewBitmap(CqvPointD, CqvBitmapBaseSPtr, CqvRotatedRectD, CqvPolygonD, CqvSizeD, bool)),
        Qt::UniqueConnection);
    connectBySignature(manager, SIGNAL(signalFoundFrameCalibrationInches(CqvRotatedRectD)), mPreviewArea,
        SLOT(slotSetFrontScanFrameAreaInches(CqvRotatedRectD)));
    connectBySignature(manager, SIGNAL(signalFoundCalibrationPolygonInches(CqvPolygonD)), mPreviewArea,
        SLOT(slotSetCalibrationPolygonInches(CqvPolygonD)));
    // Two ways of ending are covered: closeEvent emits signalCalibrationFinished, while the Finish
    // button ends the dialog through finished(int) without a close event.
    connectBySignature(this, SIGNAL(signalCalibrationFinished()), mPreviewManager, SLOT(slotCalibrationHasFinished()));
    connectBySignature(this, SIGNAL(finished(int)), mPreviewManager, SLOT(slotCalibrationHasFinished()));
    connect(this, &QWizard::currentIdChanged, this, &CqvPCWizard::slotCurrentIDChanged);
    connect(mProfileEditorButton, &QPushButton::clicked, this, &CqvPCWizard::slotLaunchProfileEditor);
    connect(mScanPage, &CqvPC2Scan::signalInitiatePC, this, &CqvPCWizard::slotInitiatePC);
    connect(mScanPage, &CqvPC2Scan::signalRunIT8, this, &CqvPCWizard::slotExitWizardAndIT8);
    connect(mPCAutoMgr, &CqvPCAutoMgr::signalStatus, mScanPage, &CqvPC2Scan::slotShowStatus);
    // In this order: the scan page takes the measurement as done, then moves on.
    connect(mPCAutoMgr, &CqvPCAutoMgr::signalAfterMeasureReached, mScanPage, &CqvPC2Scan::slotScanTargetFinished);
    connect(mPCAutoMgr, &CqvPCAutoMgr::signalAfterMeasureReached, mScanPage, &CqvPC2Scan::slotScanSuccessful);
    // This joins signal to signal: the page's trigger is emitted again as the manager's own
    // signalContinueRun, which lets a run waiting in state 8 go on. The cancel request below is
    // passed on in the same way.
    connect(mProcessPage, &CqvPC3Process::signalTriggerProcessing, mPCAutoMgr, &CqvPCAutoMgr::signalContinueRun);
    connect(mPCAutoMgr, &CqvPCAutoMgr::signalProgressToUI, mProcessPage, &CqvPC3Process::slotHandleProgress);
    connect(mProcessPage, &CqvPC3Process::signalCancelProcessing, mPCAutoMgr, &CqvPCAutoMgr::signalCancelProcessing);
    connect(mPCAutoMgr, &CqvPCAutoMgr::signalSavingSuccess, mProcessPage, &CqvPC3Process::slotProcessingFinished);
    connectBySignature(mPreviewManager, SIGNAL(signalErrorOccured()), manager, SLOT(slotErrorOccurred()));
    connect(mPCAutoMgr, &CqvPCAutoMgr::signalShowStatus, mScanPage, &CqvPC2Scan::signalShowStatus);
    connect(mPCAutoMgr, &CqvPCAutoMgr::signalStatus, this, &CqvPCWizard::slotRunStateChanged);
}

// Handles failures only while the process page is shown; one during scanning or measuring reaches
// the scan page through its own signalStatus connection.
void CqvPCWizard::slotRunStateChanged(bool, int state)
{
    // A creation that failed before saving sends no saving result: the process page's busy
    // state ends here instead, with the reason.
    if (state == 14 && currentPage() == mProcessPage) mProcessPage->slotProcessingFailed(mPCAutoMgr->getErrorText());
}

// Sets up buttons, texts and window size for the page with this id. QWizard can also report -1
// when there is no current page: that takes the last branch, and as page(-1) is null the size
// stays as it is.
void CqvPCWizard::slotCurrentIDChanged(int id)
{
    QList<QWizard::WizardButton> layout;
    int extraHeight = 0;
    if (id == 0) {
        // Coming back to page 0 sets the same buttons again, which QWizard ignores; a different
        // button would make it delete the old one.
        setButton(QWizard::CustomButton1, mProfileEditorButton);
        setButton(QWizard::CustomButton2, mMovieButton);
        layout << QWizard::CustomButton1 << QWizard::Stretch << QWizard::CustomButton2 << QWizard::NextButton;
        extraHeight = 20;
    } else if (id == 1 || id == 2) {
        layout << QWizard::Stretch << QWizard::BackButton << QWizard::NextButton;
    } else {
        layout << QWizard::Stretch << QWizard::FinishButton;
    }
    // Comes after setButton, because the layout can only place custom buttons that are already
    // set.
    setButtonLayout(layout);
    const struct
    {
        QWizard::WizardButton which;
        const char* text;
    } texts[] = {{QWizard::NextButton, QT_TR_NOOP("Next")}, {QWizard::FinishButton, QT_TR_NOOP("Finish")},
        {QWizard::BackButton, QT_TR_NOOP("Back")}};
    for (const auto& t : texts) {
        // button() may return null for a button the wizard does not hold, which is then skipped.
        if (QAbstractButton* b = button(t.which)) {
            b->setText(tr(t.text));
            b->setStyleSheet(flatButtonStyleSheet());
        }
    }
    // The margin leaves room for the frame and the button row. A page hint of 400 x 300 gives 480
    // x 430 on page 0, with its extra 20, and 480 x 410 on the others. The size is fixed, so it
    // has to be set again for each page.
    if (QWizardPage* p = page(id)) setFixedSize(p->sizeHint() + QSize(80, 110 + extraHeight));
}

void CqvPCWizard::closeEvent(QCloseEvent* event)
{
    // No way out while a scan, a measurement or a profile creation runs.
    if (mPCAutoMgr->mayClose()) {
        // Sent before the event is accepted, so the preview manager hears of the end while the
        // wizard is still open.
        emit signalCalibrationFinished();
        event->accept();
    } else {
        event->ignore();
    }
}

// Calls a slot or invokable method by its bare name, without parentheses. The direct connection
// runs it before this returns, so callers can rely on its effects in their next line. False, with
// a log line, means there is no manager or no method matching the name and argument.
bool CqvPCWizard::invokePreviewManager(const char* method, QGenericArgument argument)
{
    if (mPreviewManager && QMetaObject::invokeMethod(mPreviewManager, method, Qt::DirectConnection, argument))
        return true;
    qvDebug("CqvPCWizard: the preview manager has no %s", method);
    return false;
}

void CqvPCWizard::slotInitiatePC()
{
    // The preview is prepared first, and the call is complete before initiate() starts the run and
    // its first requests.
    if (mPreviewManager) invokePreviewManager("prepareCalibrationPreview");
    mPCAutoMgr->initiate();
}

void CqvPCWizard::slotExitWizardAndIT8()
{
    if (!mPreviewManager) {
        qvDebug("CqvPCWizard::slotExitWizardAndIT8: pointer to previewManager not valid!");
        return;
    }
    // The calibration is ended in the preview manager first, then the wizard closes, and only then
    // does the IT8 calibration start. close() runs closeEvent at once, so mayClose() is asked here
    // as well.
    invokePreviewManager("slotCalibrationHasFinished");
    close();
    // The type name in Q_ARG is compared with the slot's signature, so it must stay QAction*
    // although the pointer is null.
    invokePreviewManager("slotIT8Calibration", Q_ARG(QAction*, nullptr));
}

void CqvPCWizard::slotLaunchProfileEditor()
{
    // No pointer is kept here: the editor lives on after this slot returns and is deleted once it
    // signals that it has finished. Each click opens a new one.
    auto* editor = new CqvICCProfileEditorWizard(nullptr, nullptr);
    connect(editor, &CqvICCProfileEditorWizard::signalEditorFinished, editor, &QObject::deleteLater,
        Qt::QueuedConnection);
    editor->show();
}
