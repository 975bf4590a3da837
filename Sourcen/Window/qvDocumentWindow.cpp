/*
 * Assembles the document area in stages: construction prepares only the status timer, and
 * setUpDocument() then creates the form, the status labels and the preview with its history strip.
 * A registered builder may supply the preview together with a light table; otherwise a plain
 * preview is created. The preview is also handed to the container and to a shared event filter
 * handler, which is reset when the window goes. Status labels are not kept as members but looked
 * up by object name. Moves, resizes and closing are reported by signals, the first two carrying
 * the window's id.
 */
#include "Window/qvDocumentWindow.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Window/qvDocContainerWidget.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvHistoryWidget.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr int kStatusTextMs = 10000;
constexpr int kWorkflowPlaneHeight = 40;
constexpr int kFilterBarWidth = 60;

CqvDocumentWindow::LightTableBuilder& lightTableBuilder()
{
    // A function-local static is initialised on first use, so a builder can be registered during
    // static initialisation of another source file without depending on the order.
    static CqvDocumentWindow::LightTableBuilder builder = nullptr;
    return builder;
}
} // namespace

void CqvDocumentWindow::setLightTableBuilder(LightTableBuilder builder)
{
    // Read only while a preview area is built, so a change affects windows set up later and leaves
    // existing ones as they are.
    lightTableBuilder() = builder;
}

CqvDocumentWindow::CqvDocumentWindow(const std::string& id, QWidget* parent)
    : CqvMainWindow(QStringLiteral("DocumentWindow"), parent), mId(id)
{
    clearPreview();
    mStatusTextTimer = new QTimer(this);
    // start() on a running timer begins the interval again: a second text after 6 seconds is
    // cleared 16 seconds after the first one appeared.
    mStatusTextTimer->setSingleShot(true);
    mStatusTextTimer->setInterval(kStatusTextMs);
    connect(mStatusTextTimer, &QTimer::timeout, this, &CqvDocumentWindow::slotStatusTextTimeout);
}

CqvDocumentWindow::~CqvDocumentWindow()
{
    clearPreview();
}

void CqvDocumentWindow::clearPreview()
{
    // The constructor's call arrives here before the timer exists; the delete below then gets a
    // null pointer, which does nothing.
    if (!mInitialised) {
        mInitialised = true;
        mStatusTextTimer = nullptr;
    }
    mPreviewWidget = nullptr;
    mHistoryWidget = nullptr;
    // The handler is shared and outlives this window's widgets, so it must drop the pointer before
    // Qt deletes the children, which happens after the destructor body.
    CqvSingleton<CqvMainEventFilterHandler>::instance().setPreviewWidget(nullptr);
    mStatusBar = nullptr;
    // Deleting the timer early also removes it from this window's children, so Qt does not delete
    // it a second time.
    delete mStatusTextTimer;
    mStatusTextTimer = nullptr;
}

void CqvDocumentWindow::setUpDocument()
{
    // Must come first: the status line needs mStatusBar, and the preview area dereferences
    // mContainer unchecked.
    setupUi();
    buildStatusLine();
    buildPreviewArea();
}

void CqvDocumentWindow::setupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("DocumentDialog"));
    resize(828, 732);
    setMinimumSize(500, 500);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    setIconSize(QSize(32, 32));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks);
    setUnifiedTitleAndToolBarOnMac(false);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    auto* layout = new QVBoxLayout(central);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* plane = new QWidget(central);
    plane->setObjectName(QStringLiteral("doc_workflow_plane_WDG"));
    plane->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    plane->setMinimumSize(0, kWorkflowPlaneHeight);
    // Equal minimum and maximum fix the height at 40, while 16777215 is Qt's largest widget size
    // and so leaves the width unlimited.
    plane->setMaximumSize(16777215, kWorkflowPlaneHeight);
    auto* planeLayout = new QHBoxLayout(plane);
    planeLayout->setObjectName(QStringLiteral("horizontalLayout"));
    planeLayout->setSpacing(0);
    planeLayout->setContentsMargins(0, 0, 0, 0);
    auto* slider = new QSlider(Qt::Horizontal, plane);
    slider->setObjectName(QStringLiteral("doc_workflow_plane_SLD"));
    slider->setEnabled(false);
    slider->setMinimumHeight(kWorkflowPlaneHeight);
    slider->setMaximumHeight(kWorkflowPlaneHeight);
    // With the default minimum of 0 the slider has 1000 positions, 0 to 999.
    slider->setMaximum(999);
    planeLayout->addWidget(slider);
    layout->addWidget(plane);

    mContainer = new CqvDocContainerWidget(central);
    mContainer->setObjectName(QStringLiteral("doc_container_WDG"));
    mContainer->setAutoFillBackground(true);
    mContainer->setMouseTracking(true);
    mContainer->setEnabled(true);
    mContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mContainer->setLayoutDirection(Qt::LeftToRight);
    layout->addWidget(mContainer);
    setCentralWidget(central);

    mStatusBar = new QStatusBar(this);
    mStatusBar->setObjectName(QStringLiteral("doc_status_STB"));
    setStatusBar(mStatusBar);

    auto* workflow = new QToolBar(this);
    workflow->setObjectName(QStringLiteral("doc_workflow_TBR"));
    workflow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::MinimumExpanding);
    workflow->setMovable(false);
    workflow->setAllowedAreas(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, workflow);

    auto* filters = new CqvScrollableFilterToolBar(this);
    filters->setObjectName(QStringLiteral("doc_filter_TBR"));
    filters->setMinimumSize(kFilterBarWidth, 0);
    filters->setMaximumSize(kFilterBarWidth, 16777215);
    filters->setMovable(true);
    filters->setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea);
    addToolBar(Qt::LeftToolBarArea, filters);

    // The translation context is given explicitly, so these texts are looked up under
    // "DocumentDialog" and not under the class name that tr() uses.
    setWindowTitle(QCoreApplication::translate("DocumentDialog", "MainWindow"));
    workflow->setWindowTitle(QCoreApplication::translate("DocumentDialog", "Routewise"));
    filters->setWindowTitle(QCoreApplication::translate("DocumentDialog", "Filters"));
}

void CqvDocumentWindow::buildStatusLine()
{
    if (!mStatusBar) return;
    auto* zoom = new QLabel(mStatusBar);
    // The slots find their labels by these object names; renaming one here alone would leave its
    // slot without a label.
    zoom->setObjectName(QStringLiteral("doc_zoomscale_LBL"));
    zoom->setMinimumWidth(60);
    zoom->setAlignment(Qt::AlignCenter);
    auto* profile = new QLabel(mStatusBar);
    profile->setObjectName(QStringLiteral("doc_inputprofile_LBL"));
    profile->setAlignment(Qt::AlignCenter);
    auto* text = new QLabel(mStatusBar);
    text->setObjectName(QStringLiteral("doc_statustext_LBL"));
    text->setAlignment(Qt::AlignVCenter);
    for (QLabel* label : {zoom, profile, text}) mStatusBar->addWidget(label);
    connect(&CqvSingleton<CqvFilterOptions>::instance(), &CqvFilterOptions::signalCMSInputProfileChanged, this,
        &CqvDocumentWindow::slotSetStatusLineInputProfile);
}

void CqvDocumentWindow::buildPreviewArea()
{
    // The light table joins this layout with its classes.
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mContainer->setLayout(layout);
    // The history strip slides open above the preview at the window's request.
    mHistoryWidget = new CqvHistoryWidget(mContainer);
    mHistoryWidget->hide();
    // Height zero as well as hidden, so that the strip takes no room until it is opened. Being
    // added first keeps it above whatever the builder or the fallback adds.
    mHistoryWidget->setFixedHeight(0);
    layout->addWidget(mHistoryWidget);
    CqvPreviewWidget* preview = nullptr;
    if (LightTableBuilder builder = lightTableBuilder()) {
        // The builder receives the layout and places its own widgets in it; a preview it returns
        // is therefore not added again below.
        SqvLightTableParts parts = builder(*this, *layout);
        preview = parts.preview;
        mZRXSplitter = parts.splitter;
        mZRXThumbnailWidget = parts.thumbnails;
        mZRXThumbnailView = parts.thumbnailView;
        mToggleZRX = std::move(parts.toggle);
        mAddLightTableMenu = std::move(parts.addMenu);
    }
    // Reached without a builder and also when the builder returns no preview, so mPreviewWidget is
    // never null after this function.
    if (!preview) {
        preview = new CqvPreviewWidget(mContainer);
        layout->addWidget(preview);
    }
    preview->setObjectName(QStringLiteral("document_preview_WDG"));
    preview->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mPreviewWidget = preview;
    mContainer->setPreviewWidget(preview);
    CqvSingleton<CqvMainEventFilterHandler>::instance().setPreviewWidget(preview);
}

CqvHistoryGraphicsView* CqvDocumentWindow::getHistoryView() const
{
    return mHistoryWidget ? mHistoryWidget->getView() : nullptr;
}

bool CqvDocumentWindow::isHistoryWidgetVisible() const
{
    return mHistoryWidget && mHistoryWidget->isVisible();
}

void CqvDocumentWindow::toggleHistoryWidget()
{
    // isVisible() is also false while a parent is hidden, so a request made then asks for the
    // strip to open.
    if (mHistoryWidget) mHistoryWidget->showAnimated(!mHistoryWidget->isVisible());
}

QSize CqvDocumentWindow::getPreviewSize() const
{
    // A default QSize is -1 by -1, which isValid() tells apart from a real size.
    return mPreviewWidget ? mPreviewWidget->size() : QSize();
}

void CqvDocumentWindow::toggleZRX()
{
    if (mToggleZRX) mToggleZRX();
}

void CqvDocumentWindow::addMenu(QMenu* menu)
{
    if (menu && mAddLightTableMenu) mAddLightTableMenu(menu);
}

CqvPreviewWidget* CqvDocumentWindow::getPreviewWidget() const
{
    return mPreviewWidget;
}

QSize CqvDocumentWindow::splitterSize() const
{
    return mZRXSplitter ? mZRXSplitter->size() : QSize();
}

void CqvDocumentWindow::showStatusText(const QString& text)
{
    auto* label = findChild<QLabel*>(QStringLiteral("doc_statustext_LBL"));
    if (!label) return;
    label->setTextFormat(Qt::RichText);
    // The label renders rich text, so the message is escaped: "a<b" becomes "a&lt;b" and shows as
    // typed instead of being read as a tag.
    label->setText(QStringLiteral("<p><b><font color='#AA0000'>") + text.toHtmlEscaped()
        + QStringLiteral("</font></b></p>"));
    if (mStatusTextTimer) mStatusTextTimer->start();
}

void CqvDocumentWindow::slotStatusTextTimeout()
{
    if (auto* label = findChild<QLabel*>(QStringLiteral("doc_statustext_LBL"))) label->clear();
}

void CqvDocumentWindow::slotSetStatusLineInputProfile(const QString& inputProfileName)
{
    auto* label = findChild<QLabel*>(QStringLiteral("doc_inputprofile_LBL"));
    if (!label) {
        qvDebug("CqvDocumentWindow::setStatusLineInputProfile : Error: Cannot findchild doc_inputprofile_LBL!");
        return;
    }
    label->setText(tr("Input Profile: %1").arg(inputProfileName));
}

void CqvDocumentWindow::moveEvent(QMoveEvent* event)
{
    CqvMainWindow::moveEvent(event);
    // For an embedded window pos() is relative to the parent widget, not to the screen.
    emit signalWindowMovedTo(mId, pos());
}

void CqvDocumentWindow::resizeEvent(QResizeEvent* event)
{
    CqvMainWindow::resizeEvent(event);
    emit signalWindowResizedTo(mId, size());
}

void CqvDocumentWindow::closeEvent(QCloseEvent* event)
{
    CqvMainWindow::closeEvent(event);
    // Sent after the base class has handled the event, whether it accepted or ignored it.
    emit signalIsClosing();
}
