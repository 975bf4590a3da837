#pragma once

#include "Control/qvFilterInterfaceBase.h"

#include <QtGui/QPixmap>

class CqvFilterMZWR;
class CqvSatWeightWidget;

// The panel of the colour-to-grey filter: six vertical sliders, one luminance per hue class
// (red, yellow, green, cyan, blue, magenta), the red, green and blue weight bar, a button that
// shows the colour image while held, and the preset, help, expert, movie and reset buttons. A
// pixel picked in the preview (action 14) marks its hue class above the sliders.
//
// Every change goes through editFilter, marks the filter changed and emits signalUpdate; the
// reset is one undo step, the hold-to-see-colour button none. GUI thread only.
class CqvFilterInterfaceMZWR : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceMZWR(CqvFilterMZWR* filter);
    ~CqvFilterInterfaceMZWR() override;

    // Any number but 0 gives an empty widget and connects nothing.
    QWidget* getWidget(int bare) override;
    void updateFromFilter() override;

    // The hue class (0 red ... 5 magenta) of a picked colour with fractions 0 ... 1: the first
    // with the largest amount.
    static int hueClassOf(float red, float green, float blue);

signals:
    void signalSetLumiRed(int value);
    void signalSetLumiYellow(int value);
    void signalSetLumiGreen(int value);
    void signalSetLumiCyan(int value);
    void signalSetLumiBlue(int value);
    void signalSetLumiMagenta(int value);
    void signalSetWeights(double red, double green, double blue);
    void signalSetPixmapSelector0(QPixmap pixmap);
    void signalSetPixmapSelector1(QPixmap pixmap);
    void signalSetPixmapSelector2(QPixmap pixmap);
    void signalSetPixmapSelector3(QPixmap pixmap);
    void signalSetPixmapSelector4(QPixmap pixmap);
    void signalSetPixmapSelector5(QPixmap pixmap);

public slots:
    void slotClearObjectPtrs();
    void slotSetLumiRed(int value);
    void slotSetLumiYellow(int value);
    void slotSetLumiGreen(int value);
    void slotSetLumiCyan(int value);
    void slotSetLumiBlue(int value);
    void slotSetLumiMagenta(int value);
    void slotRgbPreviewDisable();
    void slotRgbPreviewEnable();
    void slotWeightsChanged(double red, double green, double blue);
    void slotSetDefaultValues();
    void slotPerformAction(QString inControlIdRef, SqvFilterActionRequestCPtr request) override;

private:
    void setLuminance(int hueClass, int value);
    void setConvert(bool convert);
    // The active arrow above hue class `active`, the inactive one above the others.
    void markHueClass(int active);
    void emitLuminance(int hueClass, int value);

    CqvFilterMZWR* mMzwrFilter = nullptr;
    CqvSatWeightWidget* mWeights = nullptr;
};
