#pragma once

#include "Image/qvArrayT.h"
#include "Image/qvColorMode.h"

#include <QtCore/QList>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>
#include <QtWidgets/QFrame>

class QPainter;

// What the histogram widget shows: one band per selected channel, the three colour channels
// laid over each other (RGB only), or one histogram of the selected channels' sum. Other
// values draw no histogram; a grey image always shows its one histogram.
enum EqvHistoType : int
{
    EqvHistoTypeBands = 0,
    EqvHistoTypeOverlay = 1,
    EqvHistoTypeSum = 2
};

// Bit mask of the selected channels: bit 0 red, bit 1 green, bit 2 blue; for a grey image any
// value but 0 selects its channel.
enum EqvPlaneMode : int
{
    EqvPlaneModeNone = 0,
    EqvPlaneModeRed = 1,
    EqvPlaneModeGreen = 2,
    EqvPlaneModeBlue = 4,
    EqvPlaneModeAll = 7
};

// Shows the per-channel histograms of an image and lets the user drag, per channel, a black
// limit, a white limit and a midtone (normalised: 0 the black end, 1 the white end; midtones
// -1 ... 1). It computes nothing about images: its panel hands it arrays and marker values and
// takes the edited values back from its signals. While a marker is dragged every change is
// reported at once; the tracking timeout follows once the pointer has rested for the tracking
// interval (at once for an interval of 0), or at the release. GUI thread only.
class CqvHistogramUI : public QFrame
{
    Q_OBJECT
public:
    // The marker of one channel and kind (0 black, 1 white, 2 midtone) in a band: its line as
    // a one-pixel-wide rectangle (null when not drawn), its label and on which side of the line
    // the label goes.
    struct Marker
    {
        QRect rect;
        int label = 0;
        bool textLeft = false;
    };

    explicit CqvHistogramUI(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvHistogramUI() override;

    // The distance kept between a channel's black and white limit while dragging; a negative
    // value is ignored.
    void setMinLimitDistance(double distance);
    // Milliseconds of rest after a drag step before signalTrackingTimeout; 0 reports every step.
    void setTrackingInterval(int milliseconds);

    bool isLogMode() const { return mLogMode; }
    double getHeightFactor() const { return mHeightFactor; }
    EqvColorMode getColorMode() const { return mColorMode; }
    double getFractionToDiscard() const { return mFractionToDiscard; }
    double getLimitBlack(int channel) const { return mLimitBlack[channel & 3]; }
    double getLimitWhite(int channel) const { return mLimitWhite[channel & 3]; }
    double getMidtone(int channel) const { return mMidtone[channel & 3]; }

    // Brings the display bins, their height references and the sum up to date for the current
    // width (painting does it too).
    void updateDisplayHistograms();
    const CqvArray& getDisplayHistogram(int channel) const { return mDisplayHistograms[channel & 3]; }
    int getDisplayMaximumOf(int channel) const { return mDisplayMaxima[channel & 3]; }
    const CqvArray& getSumHistogram() const { return mSumHistogram; }
    int getSumMaximum() const { return mSumMaximum; }

    // The bin height that the highest `fraction` of the bins exceed; 0 for no bins or a
    // fraction outside 0 ... 1 (1 excluded).
    static int getDisplayMaximum(const CqvArray& bins, double fraction);
    // The height of a bin of `value` against the reference `maximum`, 0 ... 1.
    double scaleHeight(double value, double maximum) const;
    // The colour of index 0 ... 7 (channels 1, 2 and 4, mixtures by their sum), mirrored in CMY.
    QColor getChannelColor(int index) const;
    // Band k of n in `area`; empty for k outside 0 ... n - 1.
    static QRect getBandRect(int k, int n, const QRectF& area);
    // The marker line of value p (0 ... 1) in `band`; null outside 0 ... 1.
    static QRect getMarkerRect(double p, const QRect& band);
    // The span of the midtone marker of `channel` in `band`, 10 pixels inside its limit
    // markers; null when nothing is left between them.
    QRect getMidtoneRange(int channel, const QRect& band) const;
    Marker getMarker(int channel, int kind, const QRect& band) const;
    // The marker under `point` as 3 x channel + kind, or -1.
    int hitTest(const QPoint& point) const;

signals:
    void signalClicked();
    void signalEditStarted();
    void signalEditEnded();
    void signalBlackInstantEdited(int channel, double value);
    void signalWhiteInstantEdited(int channel, double value);
    void signalMidtoneInstantEdited(int channel, double value);
    void signalTrackingTimeout();

public slots:
    // Only 1 (grey) and 3 (RGB) are taken.
    void slotSetColorMode(EqvColorMode mode);
    // New histograms (copied); `ownFractToDiscard` is the share of the highest bins clipped for
    // the height scale (negative: 0.03), `maxHistogramBitness` the bit depth of the data (-1
    // when not known; above 30 counts as 30).
    void slotSetHistogram(const CqvArray& channel0, const CqvArray& channel1, const CqvArray& channel2,
        const CqvArray& channel3, double ownFractToDiscard, int maxHistogramBitness);
    void slotSetLogMode(bool logMode);
    // Stored as f x f x 10 + 1.
    void slotSetHeightFactor(double factor);
    void slotSetHistoType(EqvHistoType type);
    void slotSetIsCMYMode(bool cmyMode);
    // 0 labels the limits 0 ... 255, 1 labels them 0 ... 65535.
    void slotSetDisplayPrecision(int precision);
    void slotSetIsWithLimitBlack(bool with);
    void slotSetIsWithLimitWhite(bool with);
    void slotSetIsWithMidtone(bool with);
    void slotSetPlaneMode(EqvPlaneMode planeMode);
    // Each vector is taken only when it holds `planes` values. Reachable through queued
    // connections (QVector<float> is a registered meta type).
    void slotSetLimits(QVector<float> limitBlackPtr, QVector<float> limitWhitePtr, int planes);
    // Reads `count` values at once, so it must be connected directly: a queued call would read
    // the pointer after its owner may have changed or freed it.
    void slotSetMidtone(const float* values, int count);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mLogMode = false;
    double mHeightFactor = 1.0;
    EqvHistoType mHistoType = EqvHistoTypeBands;
    bool mCMYMode = false;
    bool mWithLimitBlack = false;
    bool mWithLimitWhite = false;
    bool mWithMidtone = false;
    EqvPlaneMode mPlaneMode = EqvPlaneModeAll;
    EqvColorMode mColorMode = EqvColorMode_None;
    double mLimitBlack[4] = {0.0, 0.0, 0.0, 0.0};
    double mLimitWhite[4] = {1.0, 1.0, 1.0, 1.0};
    double mMidtone[4] = {0.0, 0.0, 0.0, 0.0};
    double mMinLimitDistance = 0.0;
    CqvArray mHistograms[4];
    int mMaxHistogramBitness = -1;
    double mFractionToDiscard = 0.03;
    CqvArray mDisplayHistograms[4];
    int mDisplayMaxima[4] = {0, 0, 0, 0};
    CqvArray mSumHistogram;
    int mSumMaximum = 0;
    // The bin count last computed for a channel with data; the sum follows it.
    int mLastDisplayCount = 0;
    QList<QPainterPath> mOutlineCache;
    // What each cached outline was built for: a channel, the sum, or a part of the overlay.
    QList<int> mOutlineKeys;
    int mDisplayPrecision = 0;
    int mDragIndex = -1;
    double mDragStartValue = 0.0;
    double mDragStartX = 0.0;
    QTimer mTrackingTimer;

    bool isChannelSelected(int channel) const;
    // The selected channels in channel order.
    QList<int> selectedChannels() const;
    // The pointer in normalised widget coordinates, x mirrored in CMY mode.
    QPointF normalisedPosition(const QPoint& point) const;
    void clearOutlineCache();
    void rebuildDisplayHistogram(int channel, int count);
    void rebuildSumHistogram();
    const QPainterPath& cachedOutline(int key, const CqvArray& bins, const QRect& area, int maximum);
    QPainterPath buildOutline(const CqvArray& bins, const QRect& area, int maximum) const;
    QList<QPainterPath> buildOverlayOutlines(const QRect& area) const;
    void drawOutline(
        QPainter& painter, const QPainterPath& outline, const QRect& area, int bins, const QColor& colour);
    void drawOverlay(QPainter& painter);
    void drawMarkers(QPainter& painter, int channel, const QRect& band);
    // The x of value p in `band`, without the 0 ... 1 test.
    static int markerX(double p, const QRect& band);
    // Stores a dragged value and reports it; false when it did not change.
    bool dragTo(const QPoint& point);
};
