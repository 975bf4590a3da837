/*
 * Measures the preview's colour at one point, given in inches, and shows it in a panel or as a
 * numbered marker painted over the preview. A new position, a new radius or a changed block leads
 * to measure, which reads an input and an output pixel there: the input pixel runs through the
 * chain of a private control and becomes the first reading, the output pixel is the second as it
 * stands. The publish methods turn readings into texts and swatches, and a table of signal links
 * carries them to the panel. The same object also flips and rotates the front frame's output and
 * prepares the undo. Number 0 stands for the densitometer without a marker, and several slots
 * treat it differently.
 */
#include "Preview/Display/qvDensitometer.h"

#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapT.h"
#include "Image/qvHsl.h"
#include "Image/qvPixelColor.h"
#include "Image/qvPixelT.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Display/qvDensitometerUI.h"
#include "Preview/Display/qvPreviewDisplayContext.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QFontMetrics>
#include <QtGui/QPen>
#include <QtGui/QRegion>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include <cmath>

namespace {

using Pixel16 = CqvPixelT<unsigned short, 4, 65535>;

// 655.35 turns a 16-bit value into percent; 1966.05 the sum of three channels.
constexpr double percentScale = 655.35;
constexpr double sumPercentScale = 1966.05;
constexpr double degreesPerRadian = 57.29577951308238;

// Fixed notation with p decimals; a value that rounds to zero from below shows no minus sign
// (white's K is 100 − 100 computed in floating point, a hair below zero).
QString fixed(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    bool zero = true;
    // Starts behind a possible minus sign. With one decimal, -0.04 becomes "-0.0" and loses its
    // sign, while -0.06 becomes "-0.1" and keeps it. The first digit of a positive text goes
    // untested, which does not matter because no text without a minus sign is changed.
    for (int i = 1; i < text.size(); ++i)
        if (text.at(i) != QLatin1Char('0') && text.at(i) != QLatin1Char('.')) zero = false;
    if (text.startsWith(QLatin1Char('-')) && zero)
        text.remove(0, 1);
    return text;
}

QString percent(double value, int decimals)
{
    return fixed(value, decimals) + QLatin1Char('%');
}

// K is 100 less the mean of the three channels in percent: white sums to 196605 and gives 0, black
// gives 100, and three times 32768 gives 50.
QString greyK(unsigned short r, unsigned short g, unsigned short b, int decimals)
{
    return percent(100.0 - (double(r) + double(g) + double(b)) / sumPercentScale, decimals);
}

// Inverted 16-bit inks (65535 = no ink): the output transform when it is usable, else the plain
// conversion.
void inkOf(unsigned short r, unsigned short g, unsigned short b, unsigned short inks[4])
{
    Pixel16 in;
    in[0] = r;
    in[1] = g;
    in[2] = b;
    in[3] = 65535;
    Pixel16 out;
    if (CqvSingleton<CqvFilterOptions>::instance().convertToOutputColor(&in, &out)) {
        for (int c = 0; c < 4; ++c) inks[c] = out[c];
        return;
    }
    // The plain conversion takes the share common to all three inks out as K and stretches the
    // rest. Red, green and blue at 75, 50 and 25 % give C, M, Y of 0.25, 0.5 and 0.75, so k is
    // 0.25; what is left is 0, 0.33 and 0.67, stored inverted as about 65535, 43690 and 21845,
    // with K at about 49151.
    const double cp = 1.0 - r / 65535.0;
    const double mp = 1.0 - g / 65535.0;
    const double yp = 1.0 - b / 65535.0;
    const double k = std::min(cp, std::min(mp, yp));
    const double ink[3] = {cp, mp, yp};
    for (int c = 0; c < 3; ++c) {
        // Black makes k 1 and the divisor zero; the three colour inks are then set to none, and K
        // alone carries the black.
        const double v = k >= 1.0 ? 0.0 : (ink[c] - k) / (1.0 - k);
        inks[c] = static_cast<unsigned short>(std::lround((1.0 - v) * 65535.0));
    }
    inks[3] = static_cast<unsigned short>(std::lround((1.0 - k) * 65535.0));
}

} // namespace

CqvDensitometer::CqvDensitometer()
{
    reset();
}

CqvDensitometer::CqvDensitometer(const CqvPointD& posInches)
{
    reset();
    // Has to follow reset, which puts the point back to its default. The position still counts as
    // invalid until slotSetPosition is called.
    mPosInches = posInches;
}

CqvDensitometer::~CqvDensitometer()
{
    // The constructor's reset has already set mControlCreated, so this call removes the control
    // without making another. The zoom bitmap is dropped separately because reset leaves it alone.
    reset();
    mZoomBitmap.reset();
}

void CqvDensitometer::reset()
{
    CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
    if (!mControlId.empty() && tasks.getControlByID(mControlId)) tasks.remove(mControlId);
    mControlId.clear();
    if (!mControlCreated) {
        mPanel = nullptr;
        mControlId = tasks.newControl();
        mControlCreated = true;
    }
    mPreviewArea = nullptr;
    // Must come before the pointer is cleared, as disconnectPanel works on mPanel. It takes down
    // the full set whichever links were made; undoing a link that is not there has no effect.
    if (mPanel) disconnectPanel(false);
    mPanel = nullptr;
    mNumber = 0;
    mPosInches = CqvPointD();
    mOutResDPI = 0.0;
    mPositionValid = false;
    mCorr1Reading = SqvDensiReading();
    mCorr2Reading = SqvDensiReading();
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    mRadius = options.getDensitometerRadius();
    mSinglePixel = false;
    mUnit = options.getUnitDimension();
    // Folded to 0 or 1, which formatReading uses directly as the number of decimals.
    mPrecision = int(options.getDisplayPrecision()) ? 1 : 0;
    mColorSystem = RGB;
    mOutputFlipV = mOutputFlipH = false;
    mOutputRotation = 0;
    mOrientationPreview = false;
}

// The list has five entries in every mode, so publishReading can index 0 to 4 without a check;
// entries a colour system does not use stay empty, and grey fills just the first. The order of the
// entries must match the rows of markerRows.
QStringList CqvDensitometer::formatReading(
    unsigned short red, unsigned short green, unsigned short blue, bool grey) const
{
    QStringList values;
    for (int i = 0; i < 5; ++i) values << QString();
    const int p = mPrecision == 1 ? 1 : 0;
    if (grey) {
        values[0] = greyK(red, green, blue, p);
        return values;
    }
    switch (mColorSystem) {
    case CMY:
        // Inks are the inverted channels: red 0 shows as 100 % cyan, red 65535 as 0 %, and red
        // 16384 as 75 %.
        values[0] = percent((65535 - red) / percentScale, p);
        values[1] = percent((65535 - green) / percentScale, p);
        values[2] = percent((65535 - blue) / percentScale, p);
        break;
    case LAB:
    case LCH: {
        // The pixel is converted in place. L then spans 0 to 65535 for 0 to 100, while a and b are
        // stored with an offset: 32768 / 256 - 128 is 0, and a stored 0 means -128.
        unsigned short lab[3] = {red, green, blue};
        convertRgbPixelToLab(lab);
        const double l = lab[0] / percentScale;
        double a = lab[1] / 256.0 - 128.0;
        double b = lab[2] / 256.0 - 128.0;
        values[0] = fixed(l, p);
        if (mColorSystem == LAB) {
            // Black's a and b land just below zero; they show without a minus sign.
            if (a > -0.5 && a <= 0.0) a = std::fabs(a);
            if (b > -0.5 && b <= 0.0) b = std::fabs(b);
            values[1] = fixed(a, p);
            values[2] = fixed(b, p);
        } else {
            double c = 0.0;
            double h = 0.0;
            // With L at zero, chroma and hue stay 0, because the direction of a black pixel's a
            // and b says nothing.
            if (lab[0] != 0) {
                c = std::sqrt(a * a + b * b);
                h = std::atan2(b, a) * degreesPerRadian;
                // atan2 gives -180 to 180 degrees, the display wants 0 to 360: a = 0 with b = -50
                // is -90 and shows as 270.
                if (h < 0.0) h += 360.0;
            }
            values[1] = fixed(c, p);
            values[2] = fixed(h, p);
        }
        break;
    }
    case HSL: {
        const SqvHslD hsl = rgbToHsl(red / 65535.0, green / 65535.0, blue / 65535.0);
        // The hue comes as a fraction of the full circle, so 0.5 shows as 180 degrees.
        values[0] = fixed(hsl.hue * 360.0, p);
        values[1] = fixed(hsl.saturation * 100.0, p);
        values[2] = fixed(hsl.lightness * 100.0, p);
        break;
    }
    case CMYK: {
        unsigned short inks[4];
        inkOf(red, green, blue, inks);
        double sum = 0.0;
        for (int c = 0; c < 4; ++c) {
            values[c] = percent((65535 - inks[c]) / percentScale, p);
            // Adds up the inverted inks, so the total coverage is 400 less their percentage: four
            // channels at 65535 make 400 and leave 0 %, four at 0 give the full 400 %.
            sum += inks[c];
        }
        values[4] = percent(400.0 - sum / percentScale, p);
        break;
    }
    default: {
        // Without decimals the channels show in 8 bits (65535 becomes 255, 32768 becomes 128);
        // with one decimal they show as full 16-bit numbers.
        const int shift = p == 1 ? 0 : 8;
        values[0] = QString::number(red >> shift);
        values[1] = QString::number(green >> shift);
        values[2] = QString::number(blue >> shift);
        values[3] = values[4] = greyK(red, green, blue, p);
        break;
    }
    }
    return values;
}

bool CqvDensitometer::isGreyFrame() const
{
    // Without an area or a front frame the readings are treated as colour.
    const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    return front && front->getColorMode() == 1;
}

void CqvDensitometer::setPrecision(int precision)
{
    mPrecision = precision;
    CqvSingleton<CqvFilterOptions>::instance().setDisplayPrecision(precision);
    // The precision is stored for number 0 as well, but its texts take it up with the next reading
    // that is published.
    if (mNumber == 0) return;
    emit signalRequestRedraw(mNumber);
    publishCorr1();
    publishCorr2();
}

void CqvDensitometer::slotPrecisionCBBChanged(int index)
{
    setPrecision(index != 0 ? 1 : 0);
}

void CqvDensitometer::slotSetNumber(int number)
{
    // Zero is accepted, but sendNumber sends a text from 1 upwards, so no "#0" reaches the panel.
    if (number < 0) return;
    mNumber = number;
    sendNumber();
}

void CqvDensitometer::sendNumber()
{
    if (mNumber >= 1) emit signalNumberChanged(QStringLiteral("#%1").arg(mNumber));
}

void CqvDensitometer::sendPositionTexts()
{
    if (!mPositionValid) {
        emit signalPositionCleared();
        return;
    }
    // Pixel positions are whole numbers; the other units get one decimal.
    const int decimals = mUnit == EqvUnitDimension_Pixel ? 0 : 1;
    const double x = CqvFilterOptions::inchToUnit(mPosInches.x, mUnit, mOutResDPI);
    const double y = CqvFilterOptions::inchToUnit(mPosInches.y, mUnit, mOutResDPI);
    emit signalPosXChanged(QStringLiteral("x: %1").arg(fixed(x, decimals)));
    emit signalPosYChanged(QStringLiteral("y: %1").arg(fixed(y, decimals)));
}

// Repeats the number, position, readings, radius and unit for a panel that was connected, or whose
// widget was made, after they were last sent. The zoom picture is not among them.
void CqvDensitometer::sendAll()
{
    sendNumber();
    sendPositionTexts();
    publishCorr1();
    publishCorr2();
    emit signalRadiusChanged(mRadius);
    emit signalUnitChanged(mUnit);
}

QPixmap CqvDensitometer::swatchOf(const SqvDensiReading& reading) const
{
    // 65535 is 255 × 257, so dividing by 257 brings 16 bits to 8, and the 127 added first rounds:
    // 65535 gives 255, 130 is the lowest value that gives 1.
    auto to8 = [](int v) { return (v + 127) / 257; };
    int r = to8(reading.red), g = to8(reading.green), b = to8(reading.blue);
    Pixel16 in;
    in[0] = static_cast<unsigned short>(r * 256);
    in[1] = static_cast<unsigned short>(g * 256);
    in[2] = static_cast<unsigned short>(b * 256);
    in[3] = 65535;
    Pixel16 out;
    // When no monitor conversion can be done, the swatch keeps the reading's own 8-bit colour.
    if (CqvSingleton<CqvFilterOptions>::instance().convertColorToMonitor(&in, &out)) {
        r = to8(out[0]);
        g = to8(out[1]);
        b = to8(out[2]);
    }
    QPixmap swatch(50, 70);
    swatch.fill(QColor(r, g, b, 255));
    return swatch;
}

// Picks the signal set of the first or the second reading by `corr`. An invalid reading sends its
// clearing signal and nothing else, so neither texts nor a swatch follow.
void CqvDensitometer::publishReading(const SqvDensiReading& reading, int corr)
{
    if (!reading.valid) {
        if (corr == 1) emit signalCorr1ColorCleared();
        else emit signalCorr2ColorCleared();
        return;
    }
    const bool grey = isGreyFrame();
    // Goes out with the first reading alone and ahead of its texts. measure publishes that reading
    // first, so the panel knows the mode before the texts of either one arrive.
    if (corr == 1) emit signalGreyModeActive(grey);
    const QStringList v = formatReading(reading.red, reading.green, reading.blue, grey);
    if (corr == 1) {
        emit signalCorr1Color1Changed(v[0]);
        if (!grey) {
            emit signalCorr1Color2Changed(v[1]);
            emit signalCorr1Color3Changed(v[2]);
            emit signalCorr1Color4Changed(v[3]);
            emit signalCorr1Color5Changed(v[4]);
        }
        emit signalCorr1ColorChanged(swatchOf(reading));
    } else {
        emit signalCorr2Color1Changed(v[0]);
        if (!grey) {
            emit signalCorr2Color2Changed(v[1]);
            emit signalCorr2Color3Changed(v[2]);
            emit signalCorr2Color4Changed(v[3]);
            emit signalCorr2Color5Changed(v[4]);
        }
        emit signalCorr2ColorChanged(swatchOf(reading));
    }
}

void CqvDensitometer::publishCorr1()
{
    publishReading(mCorr1Reading, 1);
}

void CqvDensitometer::publishCorr2()
{
    publishReading(mCorr2Reading, 2);
    // The marker shows the second reading, so its redraw is requested here and not with the first.
    // This also happens when the reading was cleared.
    if (mNumber != 0) emit signalRequestRedraw(mNumber);
}

// Wraps the colour in a bitmap of one pixel, hands that to the private control and reads the
// output pixel back. Every way out returns a reading marked valid, even when the control is
// missing or gives no output; a point that cannot be read is dealt with earlier, in measure.
SqvDensiReading CqvDensitometer::runChain(const unsigned short* rgb) const
{
    SqvDensiReading zero;
    zero.valid = true;
    CqvControl* control = CqvSingleton<CqvTaskControl>::instance().getControlByID(mControlId);
    if (!control) return zero;
    using Rgb16 = CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>;
    auto bitmap = std::make_unique<Rgb16>();
    if (!bitmap->createBitmap(CqvSizeT<int>(1, 1), EqvColorMode(3), 0)) return zero;
    CqvPointD ppi(0.0, 0.0);
    if (mPreviewArea) ppi = mPreviewArea->zoom().getPixelsPerInch();
    // The single pixel carries the preview's resolution and gamma and the measured point as its
    // origin, so that a filter which asks for them finds the values of the preview.
    bitmap->setResolution(qMakePair(ppi.x, ppi.y));
    bitmap->setOrigin(qMakePair(mPosInches.x, mPosInches.y));
    bitmap->setGamma(mPreviewArea ? mPreviewArea->bitmaps().getPreviewGamma()
                                   : float(CqvSingleton<CqvFilterOptions>::instance().getDefaultGammaIn()));
    CqvPixelT<unsigned short, 3, 65535>& pixel = *bitmap->getPixelRef(0, 0);
    for (int c = 0; c < 3; ++c) pixel[c] = rgb[c];
    // The pointer is released to the control here, so `pixel`, which refers into this bitmap, must
    // not be used any more.
    control->setInputBitmap(bitmap.release());
    // A failing or throwing chain gives the zero reading; nothing leaves the measurement.
    try {
        control->execute();
    } catch (...) {
        return zero;
    }
    // Held until the return, so that the output cannot be exchanged by another user of the lock
    // between the size test and the reading of the pixel. It is taken after execute has returned,
    // not around the run.
    QMutexLocker locker(&control->bitmapLock());
    CqvBitmapBase* result = control->getOutputBitmap(false);
    if (!result || result->getWidth() < 1 || result->getHeight() < 1) return zero;
    Pixel16 out;
    result->getPixel(CqvPointT<int>(0, 0), out);
    zero.red = out[0];
    zero.green = out[1];
    zero.blue = out[2];
    zero.alpha = out[3];
    return zero;
}

void CqvDensitometer::measure()
{
    if (!mPreviewArea) return;
    const CqvScanFrame* front = mPreviewArea->getFrontFrame();
    const bool deepstack = front && front->isDeepstack();
    // The single-pixel mode overrides the radius for this measurement and leaves mRadius as it is.
    const int r = mSinglePixel ? 1 : mRadius;
    Pixel16 in;
    Pixel16 out;
    // One call reads both pixels with the same point and radius, so the two readings belong
    // together. When it fails, both are made invalid, and publishing them clears the panel's
    // fields instead of leaving old colours there.
    if (mPreviewArea->bitmaps().readPixel(in, QPointF(mPosInches.x, mPosInches.y), r, deepstack, &out)) {
        mCorr1Reading = runChain(in.data());
        mCorr2Reading.red = out[0];
        mCorr2Reading.green = out[1];
        mCorr2Reading.blue = out[2];
        mCorr2Reading.alpha = out[3];
        mCorr2Reading.valid = true;
    } else {
        mCorr1Reading = SqvDensiReading();
        mCorr2Reading = SqvDensiReading();
    }
    publishCorr1();
    publishCorr2();
}

void CqvDensitometer::slotSetZoomPic(CqvBitmapBaseSPtr bitmap)
{
    // Kept even without a panel, so that slotRedrawZoomPic can draw it once one is set.
    mZoomBitmap = bitmap;
    if (mPanel) sendPixelZoom();
}

void CqvDensitometer::slotRedrawZoomPic()
{
    if (mPanel) sendPixelZoom();
}

void CqvDensitometer::sendPixelZoom()
{
    // An empty pixmap takes the old picture away when there is no position or no bitmap.
    if (!mPositionValid || !mZoomBitmap) {
        emit signalZoomPicChanged(QPixmap());
        return;
    }
    QImage image = mZoomBitmap->toQImage();
    if (image.isNull()) {
        emit signalZoomPicChanged(QPixmap());
        return;
    }
    // Read before the picture is turned and enlarged, while the middle pixel can be addressed
    // directly: pixel 6 of a picture 13 wide.
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    if (mPreviewArea) image = image.transformed(mPreviewArea->zoom().getOrientationTransform());
    // Each pixel becomes a block of 8 × 8, and the fast transformation keeps the edges of the
    // blocks hard instead of blending neighbours. The frame is drawn after this, so it stays one
    // pixel thin.
    image = image.scaled(image.width() * 8, image.height() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(centre.value() < 128 ? Qt::white : Qt::black);
    painter.setBrush(Qt::NoBrush);
    // Frames the middle block exactly when the picture has an odd size: 13 pixels become 104, (104
    // - 8) / 2 is 48, and the outline covers 48 to 55, which is pixel 6 enlarged. A pen of width
    // one draws one pixel beyond the given 7. The colour contrasts with the middle pixel.
    painter.drawRect((image.width() - 8) / 2, (image.height() - 8) / 2, 7, 7);
    painter.end();
    emit signalZoomPicChanged(QPixmap::fromImage(image));
}

void CqvDensitometer::fetchZoomBitmap()
{
    if (!mPreviewArea) return;
    CqvBitmapBase* block = mPreviewArea->cutOutAroundPoint(mPosInches, 6);
    // The shared pointer takes over the block. When none could be cut out, the earlier zoom bitmap
    // stays.
    if (block) slotSetZoomPic(CqvBitmapBaseSPtr(block));
}

void CqvDensitometer::slotClearPosition()
{
    // Drops the flag alone: the point and the readings stay, but sendPixelZoom sends an empty
    // picture from now on.
    mPositionValid = false;
    sendPositionTexts();
}

void CqvDensitometer::slotSetPosition(CqvPointD posInches, double outResDPI)
{
    // The flag and the point are set before anything is sent, because sendPositionTexts and
    // sendPixelZoom test the flag and the measurement uses the point.
    mPositionValid = true;
    mPosInches = posInches;
    mOutResDPI = outResDPI;
    sendPositionTexts();
    fetchZoomBitmap();
    measure();
}

void CqvDensitometer::slotSetRadius(int radius)
{
    // Also ends the echo between the two sides. The radius signals are linked in both directions,
    // so a panel that answers the signal below comes back with the same value and stops here; for
    // that, mRadius must be set before the signal is emitted.
    if (radius < 1 || radius == mRadius) return;
    mRadius = radius;
    emit signalRadiusChanged(radius);
    measure();
}

// The lists arrive by value, so the filters are taken out of this densitometer's own copies. No
// measurement is started here; the new chain takes effect with the next one.
void CqvDensitometer::slotSetProcessListAndFilters(CqvProcessList processList, CqvFilterSettingsList filterList)
{
    CqvControl* control = CqvSingleton<CqvTaskControl>::instance().getControlByID(mControlId);
    if (!control) return;
    // A reading is one pixel: filters that need neighbours or several inputs, the sharpening
    // and the clone tool among them, cannot run on it.
    NqvProcessList::removeDetailFilters(processList, filterList, true, true);
    // The display bitmap of the second reading is made without the monitor and proof steps (the
    // monitor conversion comes when it is shown, and to the swatches here): the first reading
    // leaves them out too, or an unedited pixel would read as two values.
    for (const char* id :
        {NqvControlId::qvCMSWorkToProof, NqvControlId::qvCMSProofToWork, NqvControlId::qvCMSWorkToMoni})
        NqvProcessList::removeFilterGroup(QLatin1String(id), processList, filterList);
    control->setProcessListAndFilters(processList, filterList);
}

void CqvDensitometer::slotPreviewBitmapBlockChanged(CqvRectD rectInches)
{
    // A point on the edge of the block counts as inside. Changes elsewhere in the preview cost no
    // new measurement.
    if (mPosInches.x < rectInches.left || mPosInches.x > rectInches.right || mPosInches.y < rectInches.top
        || mPosInches.y > rectInches.bottom)
        return;
    fetchZoomBitmap();
    measure();
}

void CqvDensitometer::slotSetColorSystem(int index)
{
    mColorSystem = index;
    // A numbered densitometer measures again, which resends its texts and asks for its marker to
    // be redrawn; number 0 uses the new system from its next reading on.
    if (mNumber != 0) measure();
}

void CqvDensitometer::slotSetUnit(EqvUnitDimension unit)
{
    mUnit = unit;
    sendPositionTexts();
}

void CqvDensitometer::slotUpdateFixedDensitometers()
{
    if (mNumber != 0) measure();
}

// ---- panel connection ----

namespace {

// One connection between densitometer and panel, with `fromPanel` giving its direction. The target
// may be a slot or another signal, which then just passes the value on. Both are signature strings
// matched at run time: a misspelt one still compiles, and the connection is simply not made.
struct SqvLink
{
    bool fromPanel;
    const char* signal;
    const char* target;
};

// The full set; the button signals have two receivers each, in this order.
const SqvLink fullLinks[] = {
    {false, SIGNAL(signalNumberChanged(QString)), SIGNAL(signalPrintNumber(QString))},
    {false, SIGNAL(signalZoomPicChanged(QPixmap)), SIGNAL(signalPaintZoomPic(QPixmap))},
    {false, SIGNAL(signalPosXChanged(QString)), SIGNAL(signalPrintPositionX(QString))},
    {false, SIGNAL(signalPosYChanged(QString)), SIGNAL(signalPrintPositionY(QString))},
    {false, SIGNAL(signalPositionCleared()), SLOT(slotClearPosition())},
    {false, SIGNAL(signalRadiusChanged(int)), SLOT(slotSetRadius(int))},
    {true, SIGNAL(signalRadiusChanged(int)), SLOT(slotSetRadius(int))},
    {true, SIGNAL(signalPrecisionChanged(int)), SLOT(slotPrecisionCBBChanged(int))},
    {true, SIGNAL(signalColorSystemChanged(int)), SLOT(slotSetColorSystem(int))},
    {true, SIGNAL(signalUnitChanged(EqvUnitDimension)), SLOT(slotSetUnit(EqvUnitDimension))},
    {false, SIGNAL(signalUnitChanged(EqvUnitDimension)), SLOT(slotSetUnit(EqvUnitDimension))},
    {false, SIGNAL(signalCorr1ColorCleared()), SLOT(slotClearCorr1Color())},
    {false, SIGNAL(signalCorr2ColorCleared()), SLOT(slotClearCorr2Color())},
    {false, SIGNAL(signalGreyModeActive(bool)), SLOT(slotSetGreyModeActive(bool))},
    {true, SIGNAL(signalWantExtremePointMarked(bool, bool)), SIGNAL(signalWantExtremePointMarked(bool, bool))},
    {true, SIGNAL(signalSetExtremePointDensi(bool)), SIGNAL(signalSetExtremePointDensi(bool))},
    {true, SIGNAL(signalSetOutputFlipVerticalChanged()), SLOT(slotSetOutputFlipVertical())},
    {true, SIGNAL(signalSetOutputFlipVerticalChanged()), SLOT(slotPrepareUndoOrientationFlipV())},
    {true, SIGNAL(signalSetOutputFlipHorizontalChanged()), SLOT(slotSetOutputFlipHorizontal())},
    {true, SIGNAL(signalSetOutputFlipHorizontalChanged()), SLOT(slotPrepareUndoOrientationFlipH())},
    {true, SIGNAL(signalSetOutputRotationChanged()), SLOT(slotSetOutputRotation())},
    {true, SIGNAL(signalSetOutputRotationChanged()), SLOT(slotPrepareUndoOrientationRot())},
    {false, SIGNAL(signalSetOutputFlipIcons(bool, bool)), SLOT(slotSetOutputFlipButtons(bool, bool))},
    {false, SIGNAL(signalSetOutputRotationIcons(uint)), SLOT(slotSetOutputRotationButton(uint))},
    {true, SIGNAL(signalSetOutputSwitch()), SLOT(slotChangeStateORPreview())},
    {false, SIGNAL(signalEnableORButtons(bool)), SLOT(slotEnableORButtons(bool))},
};

// The texts and swatches of the two readings, kept apart from the full set because they are all
// that a panel connected with `valuesOnly` receives.
const SqvLink valueLinks[] = {
    {false, SIGNAL(signalCorr1Color1Changed(QString)), SIGNAL(signalPrintCorr1Ch1(QString))},
    {false, SIGNAL(signalCorr1Color2Changed(QString)), SIGNAL(signalPrintCorr1Ch2(QString))},
    {false, SIGNAL(signalCorr1Color3Changed(QString)), SIGNAL(signalPrintCorr1Ch3(QString))},
    {false, SIGNAL(signalCorr1Color4Changed(QString)), SIGNAL(signalPrintCorr1Ch4(QString))},
    {false, SIGNAL(signalCorr1Color5Changed(QString)), SIGNAL(signalPrintCorr1Ch5(QString))},
    {false, SIGNAL(signalCorr1ColorChanged(QPixmap)), SIGNAL(signalPaintCorr1Color(QPixmap))},
    {false, SIGNAL(signalCorr2Color1Changed(QString)), SIGNAL(signalPrintCorr2Ch1(QString))},
    {false, SIGNAL(signalCorr2Color2Changed(QString)), SIGNAL(signalPrintCorr2Ch2(QString))},
    {false, SIGNAL(signalCorr2Color3Changed(QString)), SIGNAL(signalPrintCorr2Ch3(QString))},
    {false, SIGNAL(signalCorr2Color4Changed(QString)), SIGNAL(signalPrintCorr2Ch4(QString))},
    {false, SIGNAL(signalCorr2Color5Changed(QString)), SIGNAL(signalPrintCorr2Ch5(QString))},
    {false, SIGNAL(signalCorr2ColorChanged(QPixmap)), SIGNAL(signalPaintCorr2Color(QPixmap))},
};

template<size_t N>
void linkAll(const SqvLink (&links)[N], QObject* densitometer, QObject* panel, bool make)
{
    for (const SqvLink& link : links) {
        QObject* from = link.fromPanel ? panel : densitometer;
        QObject* to = link.fromPanel ? densitometer : panel;
        // A link that already exists is not made twice; otherwise a repeated connect would deliver
        // each value two times, and a flip button would toggle back and forth in one click.
        if (make) QObject::connect(from, link.signal, to, link.target, Qt::UniqueConnection);
        else QObject::disconnect(from, link.signal, to, link.target);
    }
}

} // namespace

void CqvDensitometer::connectPanel(bool valuesOnly)
{
    if (!mPanel) return;
    if (!valuesOnly) linkAll(fullLinks, this, mPanel, true);
    linkAll(valueLinks, this, mPanel, true);
}

void CqvDensitometer::disconnectPanel(bool valuesOnly)
{
    if (!mPanel) return;
    if (!valuesOnly) linkAll(fullLinks, this, mPanel, false);
    linkAll(valueLinks, this, mPanel, false);
}

void CqvDensitometer::setPanel(QObject* panel, bool valuesOnly)
{
    if (mPanel) disconnectPanel(valuesOnly);
    mPanel = panel;
    // A null panel just detaches the old one. With a panel, sendAll has to come after the
    // connecting, or its signals would reach nobody.
    if (!mPanel) return;
    connectPanel(valuesOnly);
    sendAll();
}

QWidget* CqvDensitometer::createPanelWidget()
{
    auto* panel = qobject_cast<CqvDensitometerUI*>(mPanel);
    if (!panel) return nullptr;
    QWidget* widget = panel->createWidget();
    if (!widget) return nullptr;
    // Sent again once the widget exists, so that its fields start with the current state. Null is
    // returned before this when the panel is not a CqvDensitometerUI or makes no widget.
    sendAll();
    return widget;
}

// ---- output orientation ----

void CqvDensitometer::applyOrientationToFrame()
{
    CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    if (!front) return;
    // The frame gets all three values before the repaint, the label and the thumbnail request
    // below, which show the result.
    front->geometry().setFlipH(mOutputFlipH);
    front->geometry().setFlipV(mOutputFlipV);
    front->geometry().setRotationState(mOutputRotation);
    mPreviewArea->slotRepaintPreview(front->getPixelRect(false));
    // The area's label update serves its own densitometer; one of another owner draws itself.
    if (mPreviewArea->densitometers().getDensitometer() != this) updateOrientationPicture(false);
    mPreviewArea->densitometers().updateOrientationLabel();
    front->thumbnails().requestJobManagerThumbnail(CqvRect());
    mPreviewArea->frameOrientationChanged(front);
}

void CqvDensitometer::slotSetOutputFlipHorizontal()
{
    if (!mPreviewArea || !mPreviewArea->getFrontFrame()) return;
    // A toggle, so a second call restores the first state. The undo connection in prepareUndo
    // relies on that.
    mOutputFlipH = !mOutputFlipH;
    emit signalSetOutputFlipIcons(mOutputFlipH, mOutputFlipV);
    applyOrientationToFrame();
}

void CqvDensitometer::slotSetOutputFlipVertical()
{
    if (!mPreviewArea || !mPreviewArea->getFrontFrame()) return;
    mOutputFlipV = !mOutputFlipV;
    emit signalSetOutputFlipIcons(mOutputFlipH, mOutputFlipV);
    applyOrientationToFrame();
}

void CqvDensitometer::slotSetOutputRotation()
{
    if (!mPreviewArea || !mPreviewArea->getFrontFrame()) return;
    // Kept for the undo: the panel's rotation signal reaches slotPrepareUndoOrientationRot after
    // this slot, and that hands the old and the new state to the frame.
    mPreviousOutputRotation = mOutputRotation;
    const int step = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? -1 : 1;
    // The state counts quarter turns from 0 to 3, and the mask wraps it both ways: 3 + 1 = 4
    // becomes 0, and with Shift 0 - 1 becomes 3.
    mOutputRotation = (mOutputRotation + step) & 3;
    slotSetOutputRotationGUI();
}

// Applies mOutputRotation without stepping it. The undo connection uses this slot, because there
// the wanted state has been read from the frame beforehand.
void CqvDensitometer::slotSetOutputRotationGUI()
{
    if (!mPreviewArea || !mPreviewArea->getFrontFrame()) return;
    emit signalSetOutputRotationIcons(uint(mOutputRotation));
    applyOrientationToFrame();
}

void CqvDensitometer::prepareUndo(const char* name)
{
    CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    if (!front) return;
    front->slotPrepareUndoOrientation(QString::fromLatin1(name), mPreviousOutputRotation, mOutputRotation);
    // Wrapped in a byte array so that the comparisons below look at the characters; comparing the
    // plain pointers would compare addresses.
    const QByteArray which(name);
    const char* frameSignal = which == "flipH" ? SIGNAL(signalSetOutputFlipH())
        : which == "flipV"                     ? SIGNAL(signalSetOutputFlipV())
                                               : SIGNAL(signalSetOutputRotation());
    const char* apply = which == "flipH" ? SLOT(slotSetOutputFlipHorizontal())
        : which == "flipV"               ? SLOT(slotSetOutputFlipVertical())
                                         : SLOT(slotSetOutputRotationGUI());
    // The order of these two connections matters. When the frame signals, its state is first read
    // back into the members, then applied: with a stored horizontal flip of true, the first slot
    // sets mOutputFlipH to true and the second toggles it to false and writes that to the frame.
    // This runs at each click, so the connections must be unique, or the toggles would pile up.
    connect(front, frameSignal, this, SLOT(slotUpdateOutputRotationButtons()), Qt::UniqueConnection);
    connect(front, frameSignal, this, apply, Qt::UniqueConnection);
}

void CqvDensitometer::slotPrepareUndoOrientationFlipH()
{
    prepareUndo("flipH");
}

void CqvDensitometer::slotPrepareUndoOrientationFlipV()
{
    prepareUndo("flipV");
}

void CqvDensitometer::slotPrepareUndoOrientationRot()
{
    prepareUndo("rotate");
}

// The opposite direction of applyOrientationToFrame: takes the state from the frame and updates
// the buttons, and writes nothing to the frame.
void CqvDensitometer::slotUpdateOutputRotationButtons()
{
    const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    if (!front) return;
    mOutputFlipH = front->geometry().getFlipH();
    mOutputFlipV = front->geometry().getFlipV();
    mOutputRotation = front->geometry().getRotationState();
    emit signalSetOutputFlipIcons(mOutputFlipH, mOutputFlipV);
    emit signalSetOutputRotationIcons(uint(mOutputRotation));
}

void CqvDensitometer::slotResetOutputRotationButtons()
{
    CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    if (!front) return;
    front->geometry().setFlipH(false);
    front->geometry().setFlipV(false);
    front->geometry().setRotationState(0);
    // Reads the values just cleared back from the frame, which brings the members and the icons
    // into line.
    slotUpdateOutputRotationButtons();
    // Switched off before the picture is updated, so that updateOrientationPicture sends the pixel
    // zoom and not the thumbnail.
    mOrientationPreview = false;
    emit signalEnableORButtons(false);
    updateOrientationPicture(false);
    emit signalEnableORButtons(mOrientationPreview);
}

void CqvDensitometer::slotChangeStateORPreview()
{
    // A numbered densitometer has no orientation preview.
    if (mNumber != 0) return;
    mOrientationPreview = !mOrientationPreview;
    emit signalEnableORButtons(mOrientationPreview);
    updateOrientationPicture(false);
}

void CqvDensitometer::resetOrientationPreview()
{
    mOrientationPreview = false;
    emit signalEnableORButtons(false);
    updateOrientationPicture(false);
}

void CqvDensitometer::updateOrientationPicture(bool zoomOnly)
{
    if (!mPanel) return;
    // The pixel zoom and the orientation thumbnail go out through the same signal and so share one
    // place in the panel; `zoomOnly` asks for the zoom even while the preview is on.
    if (!mOrientationPreview || zoomOnly) {
        sendPixelZoom();
        return;
    }
    // The job list's thumbnail at its default size shows the output orientation.
    CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    if (!front) return;
    emit signalZoomPicChanged(QPixmap::fromImage(front->thumbnails().makeJobManagerThumbnail(0, CqvRect(), true)));
}

// ---- marker of a fixed point ----

namespace {

struct SqvMarkerRow
{
    const char* letter;
    Qt::GlobalColor colour;
};

// The rows are paired by index with the texts of formatReading, so both must keep the same order.
// The "+" row of CMYK is the total of the four inks; grey has the K row alone.
QVector<SqvMarkerRow> markerRows(int colorSystem, bool grey)
{
    if (grey) return {{"K", Qt::black}};
    switch (colorSystem) {
    case CqvDensitometer::CMY:
        return {{"C", Qt::cyan}, {"M", Qt::magenta}, {"Y", Qt::yellow}};
    case CqvDensitometer::LAB:
        return {{"L", Qt::black}, {"a", Qt::black}, {"b", Qt::black}};
    case CqvDensitometer::LCH:
        return {{"L", Qt::black}, {"C", Qt::black}, {"H", Qt::black}};
    case CqvDensitometer::HSL:
        return {{"H", Qt::black}, {"S", Qt::black}, {"L", Qt::black}};
    case CqvDensitometer::CMYK:
        return {{"C", Qt::cyan}, {"M", Qt::magenta}, {"Y", Qt::yellow}, {"K", Qt::black}, {"+", Qt::black}};
    default:
        return {{"R", Qt::red}, {"G", Qt::green}, {"B", Qt::blue}, {"K", Qt::black}};
    }
}

} // namespace

int CqvDensitometer::markerFieldWidth() const
{
    // Three characters hold "255" or "100", five hold "100.0" or "359.9"; a percent sign takes one
    // more, as in "100.0%".
    const int base = mPrecision == 1 ? 5 : 3;
    if (isGreyFrame()) return base + 1;
    switch (mColorSystem) {
    case LAB:
    case LCH:
    case HSL:
        return base;
    default:
        // Room for the percent sign or a fifth digit.
        return base + 1;
    }
}

// Draws rings around the point, the number beside them, a box with the values of the second
// reading and a line joining point and box. `boxLeft` and `boxAbove` choose the quadrant of the
// box. The painter's font, pen, brush and render hint are left changed, so a caller that needs its
// own has to save them.
void CqvDensitometer::paintMarker(
    QPainter& painter, const QPoint& point, QRegion& occupied, bool boxLeft, bool boxAbove) const
{
    const bool grey = isGreyFrame();
    const QVector<SqvMarkerRow> rows = markerRows(mColorSystem, grey);
    const int n = markerFieldWidth();
    const SqvDensiReading& reading = mCorr2Reading;
    // An invalid reading is shown as black, so the marker keeps its box and its size.
    const unsigned short r = reading.valid ? reading.red : 0;
    const unsigned short g = reading.valid ? reading.green : 0;
    const unsigned short b = reading.valid ? reading.blue : 0;
    const QStringList values = formatReading(r, g, b, grey);
    // Mid-grey (3 × 32768) still counts as dark.
    const bool light = int(r) + int(g) + int(b) > 98304;
    // The inner pen contrasts with the measured colour and the outer one with the inner, so the
    // rings and the number stand out even where the surroundings differ from the point.
    const QPen outerPen(light ? Qt::white : Qt::black);
    const QPen innerPen(light ? Qt::black : Qt::white);

    painter.setRenderHint(QPainter::Antialiasing, true);
    // The named family is missing on many systems; the system's fixed-width font stands in.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Goes with the row step of 11 pixels used for the baselines below; change the two together.
    font.setPixelSize(11);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QRect x = metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, QStringLiteral("X"));
    const int cw = x.width();
    const int ch = x.height();
    // In a fixed-width font, n times "X" measures a field of n characters, which is the length the
    // values are padded to.
    const int w = metrics.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, QString(n, QLatin1Char('X'))).width();
    // The 9 pixels are the margins: the letter starts 2 from the left, the value 7 behind the
    // letter's width, and 2 remain on the right.
    const int bw = cw + w + 9;
    const int bh = rows.size() * ch + 6;
    const int px = point.x();
    const int py = point.y();
    const int d = boxLeft ? -1 : 1;
    int c = 15;
    // Captures `c` by reference, so calling it again after `c` has grown gives the shifted box.
    auto place = [&] {
        return QRect(boxLeft ? px - c - bw : px + c, boxAbove ? py - 20 - bh : py + 20, bw, bh);
    };
    QRect box = place();
    if (occupied.intersects(box)) {
        for (const QRect& taken : occupied) {
            if (!taken.intersects(box)) continue;
            // Moves the box away from the point, up to the far edge of the taken rectangle. With
            // the point at x 100 the box starts at 115; if the taken one ends at 180, c grows from
            // 15 by 65 to 80 and the box starts at 180. Each following rectangle is tested against
            // the box as moved so far.
            c += boxLeft ? box.right() - taken.left() : taken.right() - box.left();
            box = place();
        }
    }
    // Added to the caller's region, so markers painted later with the same region make way for
    // this box.
    occupied += box;

    painter.setBrush(Qt::NoBrush);
    painter.setPen(innerPen);
    painter.drawEllipse(point, 4, 4);
    painter.setPen(QPen(Qt::gray));
    painter.drawEllipse(point, 5, 5);
    painter.setPen(outerPen);
    painter.drawEllipse(point, 6, 6);

    int dx = 7;
    int dy = 14;
    // Places the number on the box's side of the rings: 7 to the right and 14 down for a box below
    // right, 10 to the left and 8 up for one above left.
    if (!boxAbove) dx = boxLeft ? -12 : 7;
    else if (boxLeft) dx = -10, dy = -8;
    else dy = -7;
    const QString number = QString::number(mNumber);
    painter.setPen(outerPen);
    painter.drawText(px + dx, py + dy, number);
    painter.setPen(innerPen);
    painter.drawText(px + dx, py + dy, number);

    painter.setPen(QColor(255, 255, 255, 96));
    painter.setBrush(QColor(192, 192, 192, 128));
    painter.drawRoundedRect(box, 5, 5, Qt::AbsoluteSize);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < rows.size(); ++i) {
        // Baselines lie 13, 24, 35 and so on below the top of the box, one text line apart.
        const int baseline = box.top() + 13 + 11 * i;
        painter.setPen(QColor(rows[i].colour));
        painter.drawText(box.left() + 2, baseline, QString::fromLatin1(rows[i].letter));
        painter.setPen(Qt::black);
        painter.drawText(box.left() + cw + 7, baseline, values.value(i).rightJustified(n, QLatin1Char(' ')));
    }

    const int x0 = px + 6 * d;
    // The middle of the box: with a width of 60 and c at 15 it lies 45 pixels from the point. As c
    // is part of it, the line still meets a box that was moved aside.
    const int xb = px + d * (bw / 2 + c);
    // The box's near edge, at the same distance of 20 pixels that `place` uses.
    const int endY = boxAbove ? py - 20 : py + 20;
    painter.setPen(Qt::white);
    // A white line one pixel beside the grey one keeps the connection visible on dark as well as
    // light picture parts.
    painter.drawLine(x0, py + 1, xb + 1, py + 1);
    painter.drawLine(xb + 1, py + 1, xb + 1, endY);
    painter.setPen(QPen(Qt::gray));
    painter.drawLine(x0, py, xb, py);
    painter.drawLine(xb, py, xb, endY);
}
