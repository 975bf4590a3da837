#include "Widgets/qvResolutionSld.h"

#include "Base/qvLogFile.h"

#include <QtCore/QSignalBlocker>

#include <algorithm>

namespace {
const char kPlainGrooveStyle[]
    = "QSlider::groove{ border: 1px solid #999999; background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
      "y2:0, stop:0 rgba(133, 255, 133, 128), stop:1 rgba(0, 255, 0, 128)); }";
} // namespace

CqvResolutionSld::CqvResolutionSld(QWidget* parent) : CqvSlider(Qt::Horizontal, parent)
{
    reset();
}

CqvResolutionSld::~CqvResolutionSld()
{
    reset();
}

void CqvResolutionSld::reset()
{
    if (!mConnected) {
        connect(this, &QSlider::valueChanged, this, &CqvResolutionSld::slotSliderValueChanged);
        mConnected = true;
    }
    mTable.clear();
    setPageStep(1);
    setRange(0, 0);
    mOpticalIndex = mOpticalEndIndex = mFullIndex = -1;
    mPressing = false;
    mLastIndex = -1;
    mPlainGroove = false;
}

double CqvResolutionSld::resolution() const
{
    if (mTable.empty()) return 0.0;
    const int position = std::max(minimum(), std::min(sliderPosition(), maximum()));
    return mTable[size_t(std::min<int>(position, int(mTable.size()) - 1))];
}

void CqvResolutionSld::slotSetResolutions(std::vector<double> resolutions)
{
    // A new table is the owner's, not a move of the handle: the range that a shorter table
    // clamps the handle into reports nothing. Reported, it reached the front frame as the
    // user's choice, and a batch that opened a file of lower resolution first wrote the
    // frame shown before it at the end of that file's table.
    const QSignalBlocker silent(this);
    mTable = std::move(resolutions);
    if (mTable.empty()) {
        setRange(0, 0);
        return;
    }
    // The optical and the full resolution get two positions each: the handle rests on them.
    if (!mPlainGroove && mTable.size() >= 2) {
        const double h = mTable[mTable.size() - 2];
        const double e = mTable.back();
        mTable.pop_back();
        mTable.pop_back();
        mTable.insert(mTable.end(), {h, h, e, e});
    }
    setRange(0, int(mTable.size()) - 1);
}

void CqvResolutionSld::setInResMarks(QPoint resolutions)
{
    if (mPlainGroove || mTable.empty()) return;
    const int n = int(mTable.size());
    if (n < 2) {
        // One position has no zones to mark: the plain green groove with a green handle.
        mOpticalIndex = mOpticalEndIndex = mFullIndex = n;
        mBaseStyle = QLatin1String(kPlainGrooveStyle);
        applyStyle(value());
        return;
    }
    const double optical = resolutions.x();
    const double full = resolutions.y();
    int a = 0;
    int b = 0;
    int count = 0;
    // The last entry is not examined; entry 0 counts toward the optical run.
    for (int i = 0; i <= n - 2; ++i) {
        const double entry = mTable[size_t(i)];
        if (entry <= optical) {
            if (entry > mTable[size_t(a)])
                a = i;
            else
                ++count;
        }
        if (entry >= full && entry > mTable[size_t(b)]) b = i;
    }
    if (a > b) {
        qvDebug("CqvFrameEditorUI::setInResMarks() Warning: optical resolution of the scanner appears to be higher "
                "than its full resolution.");
        a = b - 1;
    }
    mOpticalIndex = a;
    mOpticalEndIndex = a + count;
    mFullIndex = b;
    const double d = 1.0 / (n - 1);
    const double h = (a - 1) * d + d / 2;
    mBaseStyle = QStringLiteral(
        "QSlider::groove:disabled {border: 1px solid #999999; background: #B0B0B0;}QSlider::groove{ border: 1px "
        "solid #999999; background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 255, 0, 128), "
        "stop:")
        + QString::number(h, 'g', 6) + QStringLiteral(" rgba(0, 255, 0, 128), stop:") + QString::number(h + 0.05, 'g', 6)
        + QStringLiteral(" rgba(255, 255, 0, 128), stop: ") + QString::number((a + 1) * d, 'g', 6)
        + QStringLiteral(" rgba(255, 255, 0, 128), stop:1 rgba(255, 0, 0, 128)); }");
    applyStyle(value());
}

void CqvResolutionSld::applyPlainGroove()
{
    if (!mPlainGroove) return;
    mOpticalIndex = mOpticalEndIndex = mFullIndex = int(mTable.size());
    mBaseStyle = QLatin1String(kPlainGrooveStyle);
    applyStyle(value());
}

void CqvResolutionSld::applyStyle(int position)
{
    const char* colour = "green";
    const bool unmarked = mOpticalIndex <= 0 || mOpticalEndIndex <= 0 || mFullIndex <= 0;
    if (!unmarked && position >= mOpticalIndex) {
        if (position >= mFullIndex)
            colour = "red";
        else if (position >= mOpticalEndIndex)
            colour = "orange";
        else
            colour = "yellow";
    }
    setStyleSheet(mBaseStyle + QLatin1Char('\n')
        + QStringLiteral("QSlider::handle:horizontal::enabled { image: "
                         "url(:/QV8_items/ControlParts/slider_handle_v_%1.png); margin: -999px 0; }")
              .arg(QLatin1String(colour)));
}

void CqvResolutionSld::slotSliderValueChanged(int index)
{
    if (mTable.empty()) return;
    const size_t i = size_t(std::max(0, index));
    if (i + 1 < mTable.size() && mTable[i + 1] == mTable[i]) {
        // The first of a doubled pair: the handle rests on the second copy, except that a page
        // step downward by a press passes over the pair.
        const int target = mPressing && index < mLastIndex && index >= 1 ? index - 1 : index + 1;
        setValue(target);
        emit actionTriggered(target);
        // The new position reported itself through the nested call.
        return;
    }
    const int position = value();
    emit signalValueChanged(mTable[size_t(std::min<int>(position, int(mTable.size()) - 1))]);
    applyStyle(position);
    mLastIndex = position;
}

void CqvResolutionSld::setResolution(int resolution)
{
    if (mTable.empty() || !mResolutionUpdates) return;
    const auto first = std::find_if(mTable.begin(), mTable.end(), [&](double entry) { return entry >= resolution; });
    int index = int(mTable.size()) - 1;
    if (first != mTable.end()) {
        index = int(first - mTable.begin());
        while (size_t(index) + 1 < mTable.size() && mTable[size_t(index) + 1] == mTable[size_t(index)]) ++index;
    }
    if (value() != index) {
        setValue(index);
        applyStyle(index);
    } else if (mTable[size_t(index)] != resolution) {
        emit valueChanged(index);
    }
}

void CqvResolutionSld::mousePressEvent(QMouseEvent* event)
{
    mPressing = true;
    emit signalEditStarted();
    CqvSlider::mousePressEvent(event);
    mPressing = false;
}

void CqvResolutionSld::mouseReleaseEvent(QMouseEvent* event)
{
    CqvSlider::mouseReleaseEvent(event);
    emit signalEditEnded();
}

void CqvResolutionSld::keyPressEvent(QKeyEvent* event)
{
    // A step downward by key passes over a doubled pair like a press does; otherwise the
    // handle would bounce back onto the second copy and the keys could never leave the top.
    mPressing = true;
    CqvSlider::keyPressEvent(event);
    mPressing = false;
}
