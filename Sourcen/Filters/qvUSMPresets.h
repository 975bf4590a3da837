#pragma once

#include <vector>

// One entry of a sharpening table and the answer of a lookup.
struct SqvUSMPreset
{
    int resolution = 0; // dots per inch
    int power = 0; // percent; 100 is the filter's power 1.0
    double radius = 0.0; // the filter's "FilterSize"
};

// The starting values of automatic sharpening for one scanner model: a reflective and a
// transparency table indexed by resolution, both filled once by fillPresets right after
// construction, strictly ascending in resolution, and only read afterwards (from any thread).
class CqvBaseUSMPresets
{
public:
    CqvBaseUSMPresets() = default;
    CqvBaseUSMPresets(const CqvBaseUSMPresets&) = delete;
    CqvBaseUSMPresets& operator=(const CqvBaseUSMPresets&) = delete;
    virtual ~CqvBaseUSMPresets();
    virtual void fillPresets();

    // The record for the scan mode (1, reflective, picks the reflective table, falling back to
    // the transparency table when it is empty; any other mode the transparency table), the
    // resolution (an exact entry, the first or last entry whole outside the table, else
    // interpolated) and the level 0 to 4 (factors 0.5, 0.75, 1, 4/3, 2; power capped at 500,
    // radius at 4). All zero for another level or an empty table.
    SqvUSMPreset getPreset(int scanMode, int resolution, unsigned presetLevel) const;

    const std::vector<SqvUSMPreset>& getReflectiveTable() const { return mReflective; }
    const std::vector<SqvUSMPreset>& getTransparencyTable() const { return mTransparency; }

protected:
    std::vector<SqvUSMPreset> mReflective;
    std::vector<SqvUSMPreset> mTransparency;
};

// Every scanner without a model class: one table serving both scan modes.
class CqvUSMPresetsGeneric : public CqvBaseUSMPresets
{
public:
    void fillPresets() override;
};

// The model classes as X(class suffix); their tables and scanner identifiers are one data
// table in qvUSMPresets.cpp.
#define QV_USM_PRESET_MODELS(X)                                                                              \
    X(EpsonExpr1680) X(EpsonExpr1600) X(EpsonPerfectionV100) X(EpsonPerfectionV200) X(EpsonPerfectionV300)   \
    X(EpsonPerfectionV330) X(EpsonPerfectionV350) X(EpsonPerfectionV370) X(EpsonPerfectionV500)              \
    X(EpsonPerfectionV600) X(EpsonPerfectionV700) X(EpsonPerfection1200) X(EpsonPerfection2400)              \
    X(EpsonPerfection2450) X(EpsonPerfection3200) X(EpsonPerfection4180) X(EpsonPerfection4490)              \
    X(EpsonPerfection4870) X(EpsonPerfection4990) X(Epson11000) X(Canon9000FMk2) X(Canon9000F)               \
    X(Canon8800F) X(Canon8600F) X(Canon5600F) X(MicrotekAS3200XL) X(MicrotekASM1F1) X(MicrotekSM1000XL)      \
    X(MicrotekSM1000XLPlus) X(MicrotekSM9800XL) X(MicrotekSM9800XLPlus) X(MicrotekSMI800Plus)                \
    X(MicrotekSMI900) X(EpsonPerfection24802580) X(NikonLS40) X(NikonLS50) X(NikonLS4000) X(NikonLS5000)     \
    X(NikonLS8000) X(PIEPS3650) X(PIEMF5000) X(PIEPS7200) X(PIERPS7200) X(PlustekOF120) X(PlustekOF7200)     \
    X(PlustekOF8200i) X(PlustekOF7300) X(PlustekOF8100) X(PlustekOF7500) X(QuatoIS5000)                      \
    X(MinoltaDSElite5400) X(PlustekOPA320) X(PlustekOB3900) X(PlustekOBA300Plus)

#define QV_DECLARE_USM_PRESETS(Model)                                                                        \
    class CqvUSMPresets##Model : public CqvBaseUSMPresets                                                    \
    {                                                                                                        \
    public:                                                                                                  \
        void fillPresets() override;                                                                         \
    };
QV_USM_PRESET_MODELS(QV_DECLARE_USM_PRESETS)
#undef QV_DECLARE_USM_PRESETS

// Picks the preset class of a scanner identifier (vendor number in the upper 16 bits, model
// number in the lower 16).
class CqvUSMPresetsFactory
{
public:
    explicit CqvUSMPresetsFactory(int scannerId) : mScannerId(scannerId) { }

    // Every identifier has presets: a model class or the generic ones.
    bool isSupported() const;
    // A new, filled object owned by the caller; null in the colour server, which sharpens only
    // with the values it is given.
    CqvBaseUSMPresets* createPresets() const;

private:
    int mScannerId = 0;
};
