#pragma once

#include "Control/qvFilterInterfaceBase.h"
#include "Filters/qvEventFilterClients.h"
#include "Image/qvArrayT.h"

#include <QtCore/QPointer>

#include <vector>

class CqvFilterGradation;
class QLineEdit;

// The gradation filter's panel. The curve widget reads the curves and point values through
// it and writes base points back through it, so that every write goes through editFilter and
// the filter's write lock while every read takes the read lock: automatics may write edited
// values from a control thread while the widget paints.
class CqvFilterInterfaceGradation : public CqvFilterInterfaceBase, public CqvAltKeyPanel
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceGradation(CqvFilterGradation* filter);
    ~CqvFilterInterfaceGradation() override;

    CqvFilterGradation* gradationFilter() const;

    // Curve services of the curve widget. Without a filter the points lie on the identity.
    float curvePointX(int channel, int i) const;
    // The shown height of point i: its stored y moved by the channel's sliders.
    float curvePointValue(int channel, int i) const;
    // The channel's curve through base points and sliders alone, `count` entries.
    void sampleCurve(CqvArrayF& table, int channel, int count, float scale) const;
    float unadjustPoint(int channel, int i, float x, float shownY) const;
    // Stores the point whose shown height at x is `shownY`; marks the filter changed when a
    // value was written and refreshes the point labels.
    void setCurvePointFromDisplay(int channel, int i, float x, float shownY);
    // Switches point i in or out of the curve in the filter; marks the filter changed when the
    // flag changed.
    void setCurvePointActive(int i, bool active);
    // Shows the nine point values again: per point the mean over the channels in use.
    void updateEarValues();
    // The nine labels of the global correction: where points 6, 4 and 2 of red, green and blue
    // end up under the global correction alone.
    void showGlobalValueLabels();
    // Called by the filter under its write lock: the edit of point i is read-only while the
    // point takes no part in the curve. Touches no lock itself.
    void setPointEditReadOnly(int i, bool readOnly);
    // The nine point edits, from the curve section's form.
    void setPointEdits(const std::vector<QLineEdit*>& edits);

    bool isGradCMYMode() const { return mGradCMYMode; }
    void setGradCMYMode(bool cmy) { mGradCMYMode = cmy; }
    int getGradPlaneMode() const { return mGradPlaneMode; }
    void setGradPlaneMode(int mode) { mGradPlaneMode = mode; }
    bool isGrey() const { return mGrey; }
    void setGrey(bool grey) { mGrey = grey; }

    void setAltPressed(bool pressed) override;
    bool isAltPressed() const { return mAltPressed; }

signals:
    void signalAltPressedChanged(bool pressed);
    void signalShowEarValue(int point, double value);
    void signalShowHighRedValue(QString text);
    void signalShowHighGreenValue(QString text);
    void signalShowHighBlueValue(QString text);
    void signalShowMidRedValue(QString text);
    void signalShowMidGreenValue(QString text);
    void signalShowMidBlueValue(QString text);
    void signalShowShadRedValue(QString text);
    void signalShowShadGreenValue(QString text);
    void signalShowShadBlueValue(QString text);

private:
    std::vector<QPointer<QLineEdit>> mPointEdits;
    bool mAltPressed = false;
    bool mGradCMYMode = false;
    int mGradPlaneMode = 7;
    bool mGrey = false;
};
