/*
 * Lets the user compare two small scans of one spot, taken at the previous and the current focus
 * value, and stores the chosen value and point in the front frame. The constructor prepares the
 * form, range, point and bitmaps and then starts the "before" scan; its strips are copied into the
 * bitmap mTarget points to, and its end queues the step that fills the "after" side. mPrescan is
 * set while a scan runs and blocks a second one; ending the scan clears it together with mTarget
 * and enables the buttons again. Focus values are kept in the scanner's own units, and millimetres
 * appear just in the slider, the edit field and the labels.
 */
#include "Preview/Area/qvScannerFocusPreviewDialog.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvPrescan.h"
#include "Control/qvProcessParameters.h"
#include "Image/qvPixelT.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Scanner/qvFocusRange.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Preview/Scanner/qvScannerAutoFocusThread.h"
#include "Scan/qvScanFrame.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvDoubleValidator.h"
#include "Widgets/qvFocusValueSlider.h"
#include "Widgets/qvSliderCodecScale.h"
#include "Widgets/qvSliderEdit.h"

#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Edge in pixels of both sample labels. The bitmaps are created in the labels' size, so this is
// also the pixel size requested from the scanner and, divided by the resolution, decides how much
// of the original is scanned.
constexpr int kPreviewEdge = 220;
// The vendor constants are compared with the upper 16 bits of a scanner id, left in place:
// 0x1A0000 is 26 shifted up by 16.
constexpr int kVendor8 = 0x080000;
constexpr int kVendor26 = 0x1A0000;
constexpr int kVendor45 = 0x2D0000;
constexpr int kVendor64 = 0x400000;
// A preview scan of exactly one 32nd of an inch is too small for these scanners; they get one
// 16th.
constexpr double kTooSmallSide = 0.03125;
constexpr double kSmallestSide = 0.0625;
// Keeps an area of the preview's full extent strictly inside it.
constexpr double kInsideMargin = 1e-10;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Clears the lower 16 bits, which tell the models of a vendor apart: 525928 is 0x080668 and gives
// 0x080000. The unsigned cast keeps the mask out of signed arithmetic.
int vendorOf(int scannerId)
{
    return int(unsigned(scannerId) & 0xFFFF0000u);
}

// Truncation toward zero after adding a half, negative values too (-169.5 gives -169).
double roundedUp(double value)
{
    return std::trunc(value + 0.5);
}

// The scanners whose autofocus may report a value in front of the 0 mm stop.
bool isStoppedAtZero(int scannerId)
{
    // All four ids belong to kVendor8, where 0 mm is the value 64; the autofocus result is raised
    // to that value if it lies below.
    return scannerId == 525928 || scannerId == 534289 || scannerId == 535289 || scannerId == 535290;
}

// The caller owns the result. It is null if the bitmap can't be created, and a scan into a null
// target is then simply not started.
CqvBitmapBase* newWhiteBitmap(const QSize& size)
{
    CqvBitmapBase* bitmap =
        createBitmapByPixelType(qvPixelTypeIdRGB16, EqvColorMode_RGB, CqvSizeT<int>(size.width(), size.height()), 0);
    if (!bitmap) return nullptr;
    bitmap->fill(1.0f);
    // Without a gamma the screen image of the bitmap would be black.
    bitmap->setGamma(float(options().getDefaultGammaIn()));
    return bitmap;
}

QLabel* newLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

// Each vendor has its own scale. For kVendor8 the value 64 is 0 mm and a step is a tenth, so 84
// gives 2.0 mm. For kVendor26 the whole range spans 5 mm: with a range of 0 to 200, the value 100
// gives 2.5 mm, and an empty range gives 0 instead of a division by zero. Other vendors give 0.
double CqvScannerFocusPreviewDialog::focusValueToMm(int scannerId, double value, double minFocus, double maxFocus)
{
    switch (vendorOf(scannerId)) {
    case kVendor8: return (value - 64.0) / 10.0;
    case kVendor26: return maxFocus > minFocus ? value * 5.0 / (maxFocus - minFocus) : 0.0;
    case kVendor45: return value / 10.0;
    case kVendor64: return value / 100.0;
    default: return 0.0;
    }
}

// The inverse of focusValueToMm, but rounded to whole scanner units, so a round trip can shift the
// value slightly: for kVendor8, 1.26 mm becomes 13 + 64 = 77, which reads back as 1.3 mm. Unknown
// vendors give 0 in both directions. A vendor added here must be added to focusValueToMm and
// focusUnit as well.
double CqvScannerFocusPreviewDialog::mmToFocusValue(int scannerId, double mm, double minFocus, double maxFocus)
{
    switch (vendorOf(scannerId)) {
    case kVendor8: return roundedUp(mm * 10.0) + 64.0;
    case kVendor26: return roundedUp((maxFocus - minFocus) * mm / 5.0);
    case kVendor45: return roundedUp(mm * 10.0);
    case kVendor64: return roundedUp(mm * 100.0);
    default: return 0.0;
    }
}

QString CqvScannerFocusPreviewDialog::focusUnit(int scannerId)
{
    const int vendor = vendorOf(scannerId);
    const bool millimetres = vendor == kVendor8 || vendor == kVendor26 || vendor == kVendor45 || vendor == kVendor64;
    return millimetres ? tr("mm") : QString();
}

// Centres an area of the given size on the point and pushes it back inside the preview where it
// sticks out. With a preview from 0 to 8 inches, x = 0.2 and a width of 1, left starts at -0.3 and
// becomes 0, so the area runs from 0 to 1.
CqvRectD CqvScannerFocusPreviewDialog::previewScanArea(
    const CqvPointD& point, const CqvSizeD& size, const CqvRectD& previewRect)
{
    // Limiting the size first guarantees that the area fits; otherwise the shift below would
    // correct one edge by pushing the opposite one out.
    const double width = std::min(size.width, previewRect.width() - kInsideMargin);
    const double height = std::min(size.height, previewRect.height() - kInsideMargin);
    double left = point.x - width / 2.0, top = point.y - height / 2.0;
    // Shifted, not shrunk: the point may end up off the centre, the size stays.
    left = std::max(previewRect.left, std::min(left, previewRect.right - width));
    top = std::max(previewRect.top, std::min(top, previewRect.bottom - height));
    CqvRectD area(left, top, left + width, top + height);
    area.translate(0.0, 0.0);
    return area;
}

// The order matters: the form must exist before its labels give the bitmap size, the focus range
// must be read before any conversion to millimetres, and the connections must stand before the
// first signal is emitted. The first scan needs all of these.
CqvScannerFocusPreviewDialog::CqvScannerFocusPreviewDialog(CqvPreviewArea* previewArea, const SqvFocusInfo& backup,
    int scannerId, const QString& scannerSource, const CqvBitmapHead& scannerHead, int currentImageIndex,
    QWidget* parent)
    : QDialog(parent), mPreviewArea(previewArea), mBackup(backup), mScannerId(scannerId),
      mScannerSource(scannerSource), mScannerHead(scannerHead), mCurrentImageIndex(currentImageIndex)
{
    buildForm();
    if (mPreviewArea) {
        // Taken once here and used for both samples whenever a label is refreshed.
        mDisplayTransform = mPreviewArea->mouse().getDisplayTransform(mPreviewArea->getInBitmapSize());
        // The destructor takes this registration back, so that the widget keeps no pointer to a
        // deleted dialog.
        if (CqvPreviewWidget* widget = mPreviewArea->getPreviewWidget()) widget->setFocusDialog(this);
    }

    NqvFocusRange::read(mScannerHead.getParameterSet(), mScannerId, mMinFocus, mMaxFocus);
    const double stored = mBackup.fixedFocusVal;
    // A stored value outside the scanner's range is replaced by the middle: with a range of 0 to
    // 200, a stored 250 becomes 100. Both limits themselves are accepted.
    mPreviousValue = stored >= mMinFocus && stored <= mMaxFocus ? stored : (mMinFocus + mMaxFocus) / 2.0;
    mCurrentValue = mPreviousValue;
    const CqvScanFrame* front = frontFrame();
    // The front frame's point wins over the one in the backup, which serves when there is no front
    // frame.
    mFocusPoint = front ? CqvPointD(front->getFocusInfo().autoFocusX, front->getFocusInfo().autoFocusY)
                        : CqvPointD(mBackup.autoFocusX, mBackup.autoFocusY);

    mBeforeBitmap.reset(newWhiteBitmap(mBeforePreview->size()));
    mAfterBitmap.reset(newWhiteBitmap(mAfterPreview->size()));

    // The ends of the slider in millimetres. For kVendor8 with a range of 0 to 255 they are -6.4
    // and 19.1, and the factor below becomes 25.5 / 255 = 0.1 mm per unit.
    const double mmMin = focusValueToMm(mScannerId, mMinFocus, mMinFocus, mMaxFocus);
    const double mmMax = focusValueToMm(mScannerId, mMaxFocus, mMinFocus, mMaxFocus);
    // One slider step is one focus unit of the scanner; a range without millimetres (unknown
    // vendors) keeps the factor 1 so that the slider never divides by zero.
    const double factor = mMaxFocus > mMinFocus && mmMax != mmMin ? (mmMax - mmMin) / (mMaxFocus - mMinFocus) : 1.0;
    mSliderEdit = new CqvSliderEdit(mSlider, mValueEdit, this);
    auto* validator = new CqvDoubleValidator(mmMin, mmMax, 1, this);
    auto* codec = new CqvSliderCodecScale(factor, this);
    mSliderEdit->setValidator(validator);
    // The same validator bounds both typed values and the slider, so the two can't drift apart in
    // range.
    mSliderEdit->setRange(validator);
    mSliderEdit->setDecimals(1);
    mSliderEdit->setCodec(codec);

    mPointButton = mButtonBox->addButton(tr("Point"), QDialogButtonBox::ActionRole);
    mPointButton->setToolTip(tr("Set point to focus on (click into large preview)"));
    mUpdateButton = mButtonBox->addButton(tr("Update"), QDialogButtonBox::ActionRole);
    mUpdateButton->setToolTip(tr("Update preview for current focus value"));
    mAutoButton = mButtonBox->addButton(tr("Auto"), QDialogButtonBox::ActionRole);
    mAutoButton->setToolTip(tr("Start Auto Focus procedure in scanner (may take several seconds)"));
    mButtonBox->button(QDialogButtonBox::Ok)->setToolTip(tr("Keep changes"));
    mButtonBox->button(QDialogButtonBox::Cancel)->setToolTip(tr("Leave dialog without changes"));

    connect(this, &CqvScannerFocusPreviewDialog::signalShowCurrFocusValue, mSliderEdit,
        QOverload<double>::of(&CqvSliderEdit::slotSetValue));
    connect(mSliderEdit, QOverload<double>::of(&CqvSliderEdit::signalInstantValueEdited), this,
        &CqvScannerFocusPreviewDialog::slotCurrValueInstantEdited);
    connect(mPointButton, &QPushButton::clicked, this, &CqvScannerFocusPreviewDialog::slotPointButtonClicked);
    connect(mUpdateButton, &QPushButton::clicked, this, &CqvScannerFocusPreviewDialog::slotUpdateButtonClicked);
    connect(mAutoButton, &QPushButton::clicked, this, &CqvScannerFocusPreviewDialog::slotAutoButtonClicked);
    // One signal switches all three buttons, since each of them leads to a scan or changes the
    // point it uses. Ok and Cancel stay usable during a scan.
    for (QPushButton* button : {mPointButton, mUpdateButton, mAutoButton})
        connect(this, &CqvScannerFocusPreviewDialog::signalEnableButtons, button, &QWidget::setEnabled);
    // Must stay queued: the signal is emitted while the finished scan is still held in mPrescan,
    // and a direct call would find it there and have its own scan refused.
    connect(this, &CqvScannerFocusPreviewDialog::signalQueuedUpdateAfterPreview, this,
        &CqvScannerFocusPreviewDialog::slotUpdateAfterPreview, Qt::QueuedConnection);
    connect(mButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, &CqvScannerFocusPreviewDialog::slotAccepted);
    connect(this, &QDialog::rejected, this, &CqvScannerFocusPreviewDialog::slotRejected);

    const QString unit = focusUnit(mScannerId);
    mBeforeUnit->setText(unit);
    mCurrUnit->setText(unit);
    mSlider->setTickStep(10);
    // The value the "before" preview is scanned with, as the scanner takes it: whole units.
    const double previousMm = focusValueToMm(mScannerId, std::trunc(mPreviousValue), mMinFocus, mMaxFocus);
    mBeforeValue->setText(QString::number(previousMm, 'f', 1));
    // The slider marks the previous value in its own positions, so the millimetres go through the
    // codec first.
    mSlider->setPreviousValue(codec->valueToPosition(previousMm));
    emit signalShowCurrFocusValue(focusValueToMm(mScannerId, mCurrentValue, mMinFocus, mMaxFocus));

    mAnimation->loadAnimation(QStringLiteral(":/QV8_items/Animations/WaitCursor.gif"));
    mAnimation->setDisplaySize(20, 20);
    mAnimation->setFrameInterval(200);
    mAnimation->hide();
    mProgress->hide();
    mProgress->setValue(0);
    mStatus->clear();
    refreshPreviewLabel(mBeforeBitmap.get());
    refreshPreviewLabel(mAfterBitmap.get());
    // Starts with the "before" sample alone; the "after" side follows from slotBitmapComplete.
    startBeforeScan();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);
}

// Cancel or Ok may come while a scan is running, so the destructor has to cut the scan off from
// the dialog before the members go.
CqvScannerFocusPreviewDialog::~CqvScannerFocusPreviewDialog()
{
    // The registration is removed only if it is still this dialog's own; one that has replaced it
    // stays.
    if (mPreviewArea)
        if (CqvPreviewWidget* widget = mPreviewArea->getPreviewWidget())
            if (widget->focusDialog() == this) widget->setFocusDialog(nullptr);
    // Disconnected first, so that signals sent while the scan is being destroyed don't reach a
    // dialog that is itself in destruction.
    if (mPrescan) disconnect(mPrescan.get(), nullptr, this, nullptr);
    mPrescan.reset();
    mTarget = nullptr;
}

// Creates the widgets and the layout. The widgets are children of the dialog and are deleted with
// it, so the member pointers don't own them. Values, units and ranges are placeholders until the
// constructor fills them in.
void CqvScannerFocusPreviewDialog::buildForm()
{
    setObjectName(QStringLiteral("CqvScannerFocusPreviewDialog"));
    resize(517, 360);
    setMinimumSize(500, 360);
    setMaximumSize(517, 360);
    setWindowTitle(tr("Focus Preview"));

    auto* before = newLabel("before_LBL", tr("Before"), this);
    before->setAlignment(Qt::AlignCenter);
    mBeforePreview = newLabel("beforePreview_LBL", QString(), this);
    // The fixed size takes effect at once, before any layout pass, which is why the constructor
    // can read the label's size for the bitmap.
    mBeforePreview->setFixedSize(kPreviewEdge, kPreviewEdge);
    mBeforePreview->setToolTip(tr("Preview for previous focus value"));
    mBeforeValue = newLabel("beforeValue_LBL", QStringLiteral("1.0"), this);
    mBeforeValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mBeforeValue->setToolTip(tr("Previous focus value"));
    mBeforeUnit = newLabel("beforeUnit_LBL", tr("mm"), this);

    mSlider = new CqvFocusValueSlider(this);
    mSlider->setObjectName(QStringLiteral("currValue_SLD"));
    mSlider->setFixedHeight(kPreviewEdge);
    mSlider->setToolTip(tr("Adjust current focus value"));

    auto* after = newLabel("after_LBL", tr("After"), this);
    after->setAlignment(Qt::AlignCenter);
    mAfterPreview = newLabel("afterPreview_LBL", QString(), this);
    mAfterPreview->setFixedSize(kPreviewEdge, kPreviewEdge);
    mAfterPreview->setToolTip(tr("Preview for current focus value"));
    mValueEdit = new QLineEdit(this);
    mValueEdit->setObjectName(QStringLiteral("currValue_LED"));
    mValueEdit->setFixedWidth(34);
    mValueEdit->setToolTip(tr("Current focus value"));
    mCurrUnit = newLabel("currUnit_LBL", tr("mm"), this);

    auto* beforeRow = new QHBoxLayout;
    beforeRow->addStretch(1);
    beforeRow->addWidget(mBeforeValue);
    beforeRow->addWidget(mBeforeUnit);
    auto* left = new QVBoxLayout;
    left->addWidget(before);
    left->addWidget(mBeforePreview);
    left->addLayout(beforeRow);

    auto* afterRow = new QHBoxLayout;
    afterRow->addStretch(1);
    afterRow->addWidget(mValueEdit);
    afterRow->addWidget(mCurrUnit);
    auto* right = new QVBoxLayout;
    right->addWidget(after);
    right->addWidget(mAfterPreview);
    right->addLayout(afterRow);

    auto* middle = new QVBoxLayout;
    // Moves the slider down by the height of the caption, so that it starts level with the two
    // samples, whose height it shares.
    middle->addSpacing(before->sizeHint().height());
    middle->addWidget(mSlider, 0, Qt::AlignHCenter);
    middle->addStretch(1);

    auto* previews = new QHBoxLayout;
    previews->addLayout(left);
    previews->addLayout(middle);
    previews->addLayout(right);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    mProgress = new QProgressBar(this);
    mProgress->setObjectName(QStringLiteral("focusProgress_PBR"));
    mProgress->setMinimumWidth(kPreviewEdge);
    mProgress->setMaximumHeight(14);
    mProgress->setMaximum(99);
    mStatus = newLabel("progressDescription_LBL", tr("Status"), this);
    mAnimation = new CqvAnimatedLabel(this);
    mAnimation->setObjectName(QStringLiteral("progressAnimation_LBL"));
    mAnimation->setFixedSize(20, 20);
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(mProgress);
    statusRow->addWidget(mStatus, 1);
    statusRow->addWidget(mAnimation);

    mButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    mButtonBox->setObjectName(QStringLiteral("buttonBox"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(previews);
    layout->addWidget(line);
    layout->addLayout(statusRow);
    layout->addStretch(1);
    layout->addWidget(mButtonBox);
    // Fixes the window at the minimum set above, 500 by 360, whatever the first resize asked for.
    setFixedSize(minimumSize());
}

// Asked for anew on each use rather than kept. Null without a preview area, and possibly with one,
// so callers test it.
CqvScanFrame* CqvScannerFocusPreviewDialog::frontFrame() const
{
    return mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
}

// Works on a copy of the frame's focus info and changes just the point, so that the other focus
// settings survive. The frame is changed before the user confirms; slotRejected puts the backup
// back.
void CqvScannerFocusPreviewDialog::setFrontFramePoint(const CqvPointD& point)
{
    CqvScanFrame* front = frontFrame();
    if (!front) return;
    SqvFocusInfo focus = front->getFocusInfo();
    focus.autoFocusX = point.x;
    focus.autoFocusY = point.y;
    front->setFocusInfo(focus);
}

// Finds the label by the bitmap's address, so a bitmap that is neither of the two samples is
// ignored. The orientation is applied to the image alone; the bitmap keeps the scanner's
// orientation, which the strips still to come are placed by.
void CqvScannerFocusPreviewDialog::refreshPreviewLabel(const CqvBitmapBase* bitmap)
{
    if (!bitmap) return;
    QLabel* label = bitmap == mBeforeBitmap.get() ? mBeforePreview : bitmap == mAfterBitmap.get() ? mAfterPreview : nullptr;
    if (!label) return;
    QImage image = bitmap->toQImage();
    if (image.isNull()) return;
    // Oriented as the preview shows its image, so that the sample looks like the place it shows.
    if (!mDisplayTransform.isIdentity()) image = image.transformed(mDisplayTransform);
    label->setPixmap(QPixmap::fromImage(image));
}

void CqvScannerFocusPreviewDialog::startBeforeScan()
{
    startPreviewScan(mBeforeBitmap.get(), mPreviousValue);
}

void CqvScannerFocusPreviewDialog::startAfterScan()
{
    startPreviewScan(mAfterBitmap.get(), mCurrentValue);
}

// Scans with the given value as fixed focus into one of the two bitmaps. The value is in scanner
// units.
void CqvScannerFocusPreviewDialog::startPreviewScan(CqvBitmapBase* target, double value)
{
    if (!target) return;
    if (mPrescan) {
        // The running scan keeps its target; this request is refused with its log line.
        startScanForPreview(SqvFocusInfo(), CqvSizeT<int>());
        return;
    }
    SqvFocusInfo focus;
    focus.doFixedFocus = 1;
    focus.fixedFocusVal = value;
    // Set before the scan starts, because strips without a target are dropped. If the start fails,
    // finishScanState clears it again and enables the buttons.
    mTarget = target;
    if (!startScanForPreview(focus, CqvSizeT<int>(target->getWidth(), target->getHeight()))) finishScanState();
}

// Gathers the scan parameters and starts the scan; true means that it is running and held in
// mPrescan. On false the buttons are left off, and it is up to the caller to finish the state
// unless another scan is still running.
bool CqvScannerFocusPreviewDialog::startScanForPreview(const SqvFocusInfo& focus, const CqvSizeT<int>& targetSize)
{
    emit signalEnableButtons(false);
    if (mPrescan) {
        qvDebug("CqvScannerFocusPreviewDialog::startScanForPreview, warning: method was called although mPrescan "
                "already exists, exiting...");
        return false;
    }
    CqvScanFrame* front = frontFrame();
    if (!front || !mPreviewArea) return false;

    SqvPrescanParameters parameters;
    parameters.sourcePaths = QStringList {mScannerSource};
    parameters.bitmapHead = mScannerHead;
    parameters.focus = focus;
    parameters.wantedWidth = targetSize.width;
    parameters.wantedHeight = targetSize.height;
    parameters.multiImageIndex = mCurrentImageIndex;
    CqvFilterOptions& o = options();
    parameters.speedDraft = o.getIsScanDraft();
    parameters.agBrightnessAmp = o.getAGBrightnessAmp();
    parameters.agRedAmp = o.getAGRedAmp();
    parameters.agGreenAmp = o.getAGGreenAmp();
    parameters.agBlueAmp = o.getAGBlueAmp();

    // Pixels divided by pixels per inch give the size of the area: 220 pixels at 440 per inch
    // cover 0.5 inch. Zero or negative values are refused here, before the division.
    const CqvSizeD resolution = front->getScaledResolution();
    if (resolution.width <= 0.0 || resolution.height <= 0.0 || targetSize.width <= 0 || targetSize.height <= 0)
        return false;
    CqvSizeD inches(targetSize.width / resolution.width, targetSize.height / resolution.height);
    // Only the exact size is replaced: 220 pixels at 7040 per inch are 0.03125 inch and become
    // 0.0625. The comparison is exact because 1/32 has an exact binary form. The requested pixel
    // size stays as it was.
    if (inches.width == kTooSmallSide) inches.width = kSmallestSide;
    if (inches.height == kTooSmallSide) inches.height = kSmallestSide;
    mLastScanArea = previewScanArea(mFocusPoint, inches, mPreviewArea->zoom().getAreaInches());
    CqvRotatedRectD scanArea(mLastScanArea, 0.0);
    scanArea.normalize();
    parameters.scanArea = scanArea;
    // The chain the frame runs for its own preview: switched-off filters stay out, so that the
    // sample looks as the frame does.
    CqvControl* control = front->getControl();
    if (!control) return false;
    // Fills both lists inside the parameters, so it has to run before the scan is constructed from
    // them.
    control->getProcessListAndFilters(parameters.processList, parameters.filterList, true, false, false);

    // From here on mPrescan marks a scan as running, and further requests are refused until
    // finishScanState or the failure branch below clears it.
    mPrescan.reset(new CqvPrescan(parameters, this, QString()));
    mStatus->setText(mPrescan->getProcessTitle());
    mProgress->show();
    connect(mPrescan.get(), &CqvProcessBase::signalClearScannerStatus, this,
        &CqvScannerFocusPreviewDialog::slotClearStatus, Qt::QueuedConnection);
    // Progress and status that were still queued when the scan ended must not show again.
    CqvPrescan* scan = mPrescan.get();
    connect(scan, &CqvPrescan::signalUpdateProgress, this,
        [this, scan](int percent) {
            // Just the addresses are compared; the captured pointer is not followed, since its
            // scan may be deleted by the time a queued call arrives.
            if (mPrescan.get() == scan) mProgress->setValue(percent);
        },
        Qt::QueuedConnection);
    connect(scan, &CqvProcessBase::signalState, this,
        [this, scan](const QString& state) {
            if (mPrescan.get() == scan) mStatus->setText(state);
        },
        Qt::QueuedConnection);
    // A failed scan sends no completion: without this the buttons would stay off for good.
    connect(mPrescan.get(), &CqvPrescan::signalErrorOccured, this, &CqvScannerFocusPreviewDialog::slotPrescanFailed,
        Qt::QueuedConnection);
    // Tested after the connections are made. A scan that didn't start is removed again, so that
    // mPrescan doesn't block the next request.
    const bool started = mPrescan->isInitialised() && !mPrescan->hasStartFailed();
    if (!started) {
        disconnect(mPrescan.get(), nullptr, this, nullptr);
        mPrescan.reset();
    }
    return started;
}

// The common end for completed, failed and unstarted scans. It also works without a scan, when
// just the target, the status and the buttons have to be reset.
void CqvScannerFocusPreviewDialog::finishScanState()
{
    mStatus->clear();
    mProgress->hide();
    if (mPrescan) {
        // The scan is given up at once, so that a new one can start, but deleted later from the
        // event loop, since this may be running inside a call that came from the scan itself.
        disconnect(mPrescan.get(), nullptr, this, nullptr);
        // Strips still queued for this dialog find no target and are dropped.
        mPrescan.release()->deleteLater();
    }
    mTarget = nullptr;
    emit signalEnableButtons(true);
}

// Copies one strip of the running scan into its sample and shows the progress at once.
void CqvScannerFocusPreviewDialog::slotSetBitmapBlock(CqvBitmapBaseSPtr bitmap, CqvRect rect)
{
    if (!mTarget || !bitmap) return;
    // The right and bottom edges are exclusive: in a bitmap 220 pixels wide, right may be 220 but
    // not 221. A strip that doesn't fit is dropped whole, not clipped.
    if (rect.left < 0 || rect.top < 0 || rect.right > mTarget->getWidth() || rect.bottom > mTarget->getHeight()
        || rect.isEmpty())
        return;
    mTarget->setBlock(CqvPointT<int>(rect.left, rect.top), bitmap.data());
    // The screen image follows the gamma the rows were processed for.
    mTarget->setGamma(bitmap->getGamma());
    refreshPreviewLabel(mTarget);
}

// A completion that arrives after the scan has been given up finds mPrescan null and does nothing.
void CqvScannerFocusPreviewDialog::slotBitmapComplete()
{
    if (!mPrescan) return;
    // Has to come before finishScanState, which clears mTarget and with it the knowledge of which
    // sample was scanned. An "after" scan ends here without a follow-up.
    if (mTarget == mBeforeBitmap.get()) emit signalQueuedUpdateAfterPreview();
    finishScanState();
}

void CqvScannerFocusPreviewDialog::slotPrescanFailed()
{
    // A failure still queued when its scan was finished may arrive with no scan left; the state is
    // then already reset.
    if (mPrescan) finishScanState();
}

// Fills the "after" sample once the "before" scan has ended. With equal values, as when the dialog
// opens, one scan serves both sides by copying; otherwise a second scan runs at the same point.
void CqvScannerFocusPreviewDialog::slotUpdateAfterPreview()
{
    if (mCurrentValue != mPreviousValue) {
        startAfterScan();
        return;
    }
    // The block is copied whole to the top left corner, so both bitmaps must exist and have the
    // same size.
    if (mBeforeBitmap && mAfterBitmap && mBeforeBitmap->getWidth() == mAfterBitmap->getWidth()
        && mBeforeBitmap->getHeight() == mAfterBitmap->getHeight()) {
        mAfterBitmap->setBlock(CqvPointT<int>(0, 0), mBeforeBitmap.get());
        mAfterBitmap->setGamma(mBeforeBitmap->getGamma());
        refreshPreviewLabel(mAfterBitmap.get());
    }
}

// Resets the display alone. The scan, its target and the state of the buttons are left to
// finishScanState.
void CqvScannerFocusPreviewDialog::slotClearStatus()
{
    mProgress->hide();
    mAnimation->stop();
    mAnimation->hide();
    mStatus->clear();
    mProgress->setValue(0);
}

// Just remembers the value, in whole scanner units; moving the slider starts no scan. The sample
// follows with the Update button or after the next "before" scan.
void CqvScannerFocusPreviewDialog::slotCurrValueInstantEdited(double mm)
{
    mCurrentValue = mmToFocusValue(mScannerId, mm, mMinFocus, mMaxFocus);
}

void CqvScannerFocusPreviewDialog::slotUpdateButtonClicked()
{
    startAfterScan();
}

// A toggle: a second click leaves the picking mode without a new point. The area is told each
// time, so that its flag matches mPickingPoint.
void CqvScannerFocusPreviewDialog::slotPointButtonClicked()
{
    mPickingPoint = !mPickingPoint;
    if (mPreviewArea) mPreviewArea->settings().setManualFocusPointChosen(mPickingPoint);
}

// Takes a mouse press reported from outside the dialog and, in picking mode, makes it the new
// focus point. The position is relative to the preview widget and is converted to inches.
void CqvScannerFocusPreviewDialog::previewPressed(const CqvPointD& relative, bool widgetUnderMouse)
{
    // A press on the dialog itself is not meant for the preview and leaves the picking mode on.
    if (underMouse()) return;
    if (!mPickingPoint) {
        QApplication::beep();
        return;
    }
    const CqvPointD point = widgetUnderMouse && mPreviewArea
        ? mPreviewArea->zoom().mapWidgetToInches(relative)
        : CqvPointD(-1.0, -1.0);
    // Picking ends with the first press, even one beside the preview or on the old point, which
    // then changes nothing else.
    mPickingPoint = false;
    if (mPreviewArea) mPreviewArea->settings().setManualFocusPointChosen(false);
    if (!mPreviewArea || !widgetUnderMouse) return;
    const CqvRectD preview = mPreviewArea->zoom().getAreaInches();
    const bool inside =
        point.x >= preview.left && point.x <= preview.right && point.y >= preview.top && point.y <= preview.bottom;
    if (!inside || (point.x == mFocusPoint.x && point.y == mFocusPoint.y)) return;
    // The member has to be set before the scan starts, because the scan area is built around it.
    // Both samples become outdated with the new point, so the "before" scan runs first and the
    // "after" side follows on its end.
    mFocusPoint = point;
    setFrontFramePoint(point);
    mPreviewArea->slotDrawScanFrames();
    startBeforeScan();
}

// Lets the scanner search for the focus at the current point in a thread of its own, so that the
// window stays responsive. The buttons stay off until slotAutoFocusFinished receives the result.
void CqvScannerFocusPreviewDialog::slotAutoButtonClicked()
{
    emit signalEnableButtons(false);
    mStatus->setText(tr("Scanner is searching for optimal focal length"));
    mProgress->hide();
    mAnimation->show();
    mAnimation->slotPlay();
    // Created without a parent, so that closing the dialog doesn't delete a running thread. The
    // result is queued to this dialog, and Qt drops the connection if the dialog is gone by then.
    auto* thread = new CqvScannerAutoFocusThread(mScannerSource, mScannerHead, mFocusPoint);
    connect(thread, &CqvScannerAutoFocusThread::signalAutoFocusResult, this,
        &CqvScannerFocusPreviewDialog::slotAutoFocusFinished, Qt::QueuedConnection);
    // The thread outlives a dialog closed while the scanner searches; it goes when it is done.
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Started after both connections, so that neither a quick result nor the end of the thread is
    // missed.
    thread->start(QThread::InheritPriority);
}

void CqvScannerFocusPreviewDialog::slotAutoFocusFinished(double focusValue)
{
    // For kVendor8 a reported 60 would be -0.4 mm and is replaced by 64, the value of 0 mm.
    if (isStoppedAtZero(mScannerId) && focusValueToMm(mScannerId, focusValue, mMinFocus, mMaxFocus) < 0.0)
        focusValue = mmToFocusValue(mScannerId, 0.0, mMinFocus, mMaxFocus);
    mCurrentValue = focusValue;
    // The scan started at the end switches the buttons off again; if it can't start, they are
    // enabled through finishScanState.
    emit signalEnableButtons(true);
    mStatus->clear();
    mAnimation->stop();
    mAnimation->hide();
    emit signalShowCurrFocusValue(focusValueToMm(mScannerId, focusValue, mMinFocus, mMaxFocus));
    startAfterScan();
}

// Turns the outcome into a fixed focus, also when the value came from the autofocus, so that
// autofocus is switched off for the frame. The point is stored along with it and marked as the
// user's.
void CqvScannerFocusPreviewDialog::slotAccepted()
{
    CqvScanFrame* front = frontFrame();
    if (!front) return;
    SqvFocusInfo focus = front->getFocusInfo();
    focus.doAutoFocus = 0;
    focus.autoFocusX = mFocusPoint.x;
    focus.autoFocusY = mFocusPoint.y;
    focus.doFixedFocus = 1;
    focus.fixedFocusVal = mCurrentValue;
    focus.userPoint = true;
    front->setFocusInfo(focus);
}

// Restores the complete focus info handed to the constructor, including the point that
// previewPressed may already have changed in the frame.
void CqvScannerFocusPreviewDialog::slotRejected()
{
    if (CqvScanFrame* front = frontFrame()) front->setFocusInfo(mBackup);
}

// This slot and the ones below deliberately do nothing: the samples are built from
// slotSetBitmapBlock, and the end of a scan is handled in slotBitmapComplete.
void CqvScannerFocusPreviewDialog::slotPrescanComplete() { }

void CqvScannerFocusPreviewDialog::slotNewConnectionState(QString, bool, bool) { }

void CqvScannerFocusPreviewDialog::slotSetBitmapBlockIR(CqvBitmapBaseSPtr, CqvRect) { }

void CqvScannerFocusPreviewDialog::slotIrBmpAvailable() { }

void CqvScannerFocusPreviewDialog::slotDeepstackedBmpAvailable() { }
