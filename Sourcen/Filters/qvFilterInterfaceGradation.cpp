#include "Filters/qvFilterInterfaceGradation.h"

#include "Filters/qvFilterGradation.h"
#include "Filters/qvGradationCurve.h"

#include <QtCore/QReadLocker>
#include <QtWidgets/QLineEdit>

namespace {
// The slider values of a channel that move its base points: no limits and no pairs.
SqvGradationValues sliderValues(const SqvGradationSettings& s, int channel)
{
    const SqvGradationValues all = gradationValuesOf(s, channel);
    SqvGradationValues v;
    v.brightness = all.brightness;
    v.contrast = all.contrast;
    v.logMidtone = all.logMidtone;
    v.midtone = all.midtone;
    v.highlight = all.highlight;
    v.shadow = all.shadow;
    v.globalShadow = all.globalShadow;
    v.globalMid = all.globalMid;
    v.globalHigh = all.globalHigh;
    return v;
}

float adjustWith(const SqvGradationValues& v, int i, float x, float y)
{
    return adjustCurvePoint(quint64(i), x, y, v.brightness, v.contrast, v.logMidtone, v.midtone, v.highlight,
        v.shadow, v.globalShadow, v.globalMid, v.globalHigh);
}
} // namespace

CqvFilterInterfaceGradation::CqvFilterInterfaceGradation(CqvFilterGradation* filter)
    : CqvFilterInterfaceBase(filter)
{
    if (filter) filter->setPanel(this);
}

CqvFilterInterfaceGradation::~CqvFilterInterfaceGradation()
{
    if (CqvFilterGradation* f = gradationFilter(); f && f->getPanel() == this) f->setPanel(nullptr);
}

CqvFilterGradation* CqvFilterInterfaceGradation::gradationFilter() const
{
    return static_cast<CqvFilterGradation*>(getFilter());
}

float CqvFilterInterfaceGradation::curvePointX(int channel, int i) const
{
    const CqvFilterGradation* f = gradationFilter();
    if (!f) return float(i) / 8.0f;
    if (channel < 0 || channel > 3 || i < 0) return 0.0f;
    QReadLocker lock(&f->lock());
    const std::vector<float>& xs = const_cast<CqvFilterGradation*>(f)->editedSettings().channels[channel].basePtsX;
    return size_t(i) < xs.size() ? xs[size_t(i)] : 0.0f;
}

float CqvFilterInterfaceGradation::curvePointValue(int channel, int i) const
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return float(i) / 8.0f;
    if (channel < 0 || channel > 3 || i < 0) return 0.0f;
    QReadLocker lock(&f->lock());
    const SqvGradationSettings& s = f->editedSettings();
    const SqvGradationChannel& ch = s.channels[channel];
    const float x = size_t(i) < ch.basePtsX.size() ? ch.basePtsX[size_t(i)] : 0.0f;
    const float y = size_t(i) < ch.basePtsY.size() ? ch.basePtsY[size_t(i)] : 0.0f;
    return adjustWith(sliderValues(s, channel), i, x, y);
}

void CqvFilterInterfaceGradation::sampleCurve(CqvArrayF& table, int channel, int count, float scale) const
{
    CqvFilterGradation* f = gradationFilter();
    if (!f || channel < 0 || channel > 3 || count <= 0) return;
    std::vector<bool> active;
    std::vector<float> xs, ys;
    SqvGradationValues v;
    {
        QReadLocker lock(&f->lock());
        const SqvGradationSettings& s = f->editedSettings();
        active = s.basePtsActive;
        xs = s.channels[channel].basePtsX;
        ys = s.channels[channel].basePtsY;
        v = sliderValues(s, channel);
    }
    SqvGradationSwitches all;
    all.gradation = all.histogram = all.global = all.midPip = all.picture = true;
    getGradationLUT(table, quint64(count), scale, all, active, xs, ys, v);
}

float CqvFilterInterfaceGradation::unadjustPoint(int channel, int i, float x, float shownY) const
{
    CqvFilterGradation* f = gradationFilter();
    if (!f || channel < 0 || channel > 3) return shownY;
    QReadLocker lock(&f->lock());
    const SqvGradationValues v = sliderValues(f->editedSettings(), channel);
    return unadjustCurvePoint(quint64(i), x, shownY, v.brightness, v.contrast, v.logMidtone, v.midtone,
        v.highlight, v.shadow, v.globalShadow, v.globalMid, v.globalHigh);
}

void CqvFilterInterfaceGradation::setCurvePointFromDisplay(int channel, int i, float x, float shownY)
{
    if (CqvFilterGradation* f = gradationFilter()) {
        const float y = unadjustPoint(channel, i, x, shownY);
        editFilter([&] {
            if (f->setBasePoint(channel, i, x, y)) f->setChanged(true);
        });
    }
    showGlobalValueLabels();
}

void CqvFilterInterfaceGradation::setCurvePointActive(int i, bool active)
{
    CqvFilterGradation* f = gradationFilter();
    if (!f) return;
    editFilter([&] {
        if (f->setBasePointActive(i, active)) f->setChanged(true);
    });
}

void CqvFilterInterfaceGradation::updateEarValues()
{
    for (int i = 0; i < 9; ++i) {
        double sum = 0.0;
        int count = 0;
        for (int k = 0; k < 4; ++k) {
            const bool counts = mGrey ? k == 0 : (mGradPlaneMode == 0 || (mGradPlaneMode & (1 << k)) != 0);
            if (!counts) continue;
            sum += double(curvePointValue(k, i));
            ++count;
        }
        emit signalShowEarValue(i, count >= 1 ? sum / count : 0.0);
    }
}

void CqvFilterInterfaceGradation::showGlobalValueLabels()
{
    CqvFilterGradation* f = gradationFilter();
    QString texts[3][3]; // [point 6, 4, 2][red, green, blue]
    const int points[3] = {6, 4, 2};
    for (int p = 0; p < 3; ++p) {
        for (int c = 0; c < 3; ++c) {
            const int i = points[p];
            float v = float(i) / 8.0f;
            if (f) {
                QReadLocker lock(&f->lock());
                const SqvGradationSettings& s = f->editedSettings();
                const SqvGradationChannel& ch = s.channels[c];
                const float x = size_t(i) < ch.basePtsX.size() ? ch.basePtsX[size_t(i)] : 0.0f;
                const float y = size_t(i) < ch.basePtsY.size() ? ch.basePtsY[size_t(i)] : 0.0f;
                v = adjustCurvePoint(quint64(i), x, y, 0.0f, 0.0f, s.isLogMidtone, 0.0f, 0.0f, 0.0f,
                    s.globalGear * ch.globalShad, s.globalGear * ch.globalMid, s.globalGear * ch.globalHigh);
            }
            const int shown = mGradCMYMode ? qRound((1.0f - v) * 100.0f) : qRound(v * 255.0f);
            texts[p][c] = QString::number(shown);
        }
    }
    emit signalShowHighRedValue(texts[0][0]);
    emit signalShowHighGreenValue(texts[0][1]);
    emit signalShowHighBlueValue(texts[0][2]);
    emit signalShowMidRedValue(texts[1][0]);
    emit signalShowMidGreenValue(texts[1][1]);
    emit signalShowMidBlueValue(texts[1][2]);
    emit signalShowShadRedValue(texts[2][0]);
    emit signalShowShadGreenValue(texts[2][1]);
    emit signalShowShadBlueValue(texts[2][2]);
}

void CqvFilterInterfaceGradation::setPointEditReadOnly(int i, bool readOnly)
{
    if (i < 0 || size_t(i) >= mPointEdits.size() || !mPointEdits[size_t(i)]) return;
    mPointEdits[size_t(i)]->setReadOnly(readOnly);
}

void CqvFilterInterfaceGradation::setPointEdits(const std::vector<QLineEdit*>& edits)
{
    mPointEdits.assign(edits.begin(), edits.end());
}

void CqvFilterInterfaceGradation::setAltPressed(bool pressed)
{
    if (mAltPressed == pressed) return;
    mAltPressed = pressed;
    emit signalAltPressedChanged(pressed);
}
