#pragma once

#include "Filters/qvFilterInterfacePreview100.h"

#include <QtCore/QPointer>

class CqvComboBox;
class CqvFilterDescreening;
class CqvSpinBox;

// The descreening panel: presets (none, text-retaining for newspaper or magazine prints), the
// screen type with its ruling in lines per inch, the softness, in expert mode the text
// recognition and saturation, and the exact-preview buttons. Every value goes straight into the
// filter's edited values. GUI thread; showDetectedRuling may be called from a control thread and
// is then delivered queued.
class CqvFilterInterfaceDescreening : public CqvFilterInterfacePreview100
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceDescreening(CqvFilterDescreening* filter);
    ~CqvFilterInterfaceDescreening() override;

    void updateFromFilter() override;
    QWidget* getWidget(int containerOnly) override;

    // The run found the ruling: the spin box shows it while the screen type stays Auto.
    void showDetectedRuling(int linesPerInch);
    bool isCustomFrequency() const { return mCustomFrequency; }

signals:
    void signalSetMulti(int value);
    void signalSetSaturation(int value);
    void signalSetThreshold(int value);
    void signalSetRaster(int value);
    void signalSetFrequency(int value);
    void signalSetPresets(int value);

public slots:
    void slotSetDefaultValues();
    void slotMultiChanged(int value);
    void slotSaturationChanged(int value);
    void slotThresholdChanged(int value);
    void slotRasterChanged(int type);
    void slotFrequencyChanged(int value);
    void slotPresetsChanged(int preset);
    void slotCustomSetFrequency(int value);

private:
    // Writes one edited value of the filter as the panel does.
    void store(const char* key, int value);

    CqvFilterDescreening* mFilter;
    bool mCustomFrequency = false;
    bool mShowingFilter = false;
    bool mInReset = false;
    QPointer<CqvComboBox> mComboRaster;
    QPointer<CqvSpinBox> mSpinRaster;
    QPointer<CqvComboBox> mComboPresets;
};
