#pragma once

#include "Widgets/qvSlider.h"

#include <QtCore/QPoint>

#include <vector>

// The scan resolution slider: one position per entry of an ascending table of resolutions. The
// two highest (the scanner's optical and full resolution) get two positions each, so that the
// handle rests on them, and the groove and handle are coloured green below the optical
// resolution, yellow around it, orange above it and red from the full resolution on.
class CqvResolutionSld : public CqvSlider
{
    Q_OBJECT
public:
    explicit CqvResolutionSld(QWidget* parent = nullptr);
    ~CqvResolutionSld() override;

    // The resolution at the handle's position (also during a drag); 0 without a table.
    double resolution() const;
    std::vector<double> resolutions() const { return mTable; }
    // Moves the handle to the first entry of at least `resolution` (the last one when none is);
    // ignored while resolution updates are off.
    void setResolution(int resolution);
    // While off, setResolution leaves the handle where it is: an owner that is itself turning
    // the slider's value into other fields switches it off so that those fields do not move
    // the handle back.
    void setResolutionUpdatesEnabled(bool enabled) { mResolutionUpdates = enabled; }
    bool resolutionUpdatesEnabled() const { return mResolutionUpdates; }
    // x: the scanner's optical resolution, y: its full resolution.
    void setInResMarks(QPoint resolutions);
    void setPlainGroove(bool plain) { mPlainGroove = plain; }
    void applyPlainGroove();

signals:
    void signalEditStarted();
    void signalEditEnded();
    void signalValueChanged(double resolution);

public slots:
    void slotSetResolutions(std::vector<double> resolutions);

protected slots:
    void slotSliderValueChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reset();
    void applyStyle(int position);

    bool mConnected = false;
    std::vector<double> mTable;
    QString mBaseStyle;
    int mOpticalIndex = -1;
    int mOpticalEndIndex = -1;
    int mFullIndex = -1;
    bool mPressing = false;
    int mLastIndex = -1;
    bool mPlainGroove = false;
    bool mResolutionUpdates = true;
};
