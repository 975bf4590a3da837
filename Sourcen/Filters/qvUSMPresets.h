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

// The model classes in one data table: X(class suffix, reflective table, transparency table,
// identifiers...). The group of a class is the tables it fills: both, transparency only or
// reflective only. The tables and scannerId(vendor, model) are names of qvUSMPresets.cpp, where
// the table is expanded into the classes' fillPresets and the factory's choice.
#define QV_USM_PRESET_TABLE(X)                                                                               \
    X(EpsonExpr1680, kExpr16Reflective, kExpr16Transparency, scannerId(8, 1680))                             \
    X(EpsonExpr1600, kExpr16Reflective, kExpr16Transparency, scannerId(8, 1600))                             \
    X(EpsonPerfectionV100, kGeneric, kGeneric, scannerId(8, 100))                                            \
    X(EpsonPerfectionV200, kGeneric, kGeneric, scannerId(8, 200))                                            \
    X(EpsonPerfectionV300, kGeneric, kGeneric, scannerId(8, 300))                                            \
    X(EpsonPerfectionV330, kGeneric, kGeneric, scannerId(8, 330))                                            \
    X(EpsonPerfectionV350, kGeneric, kGeneric, scannerId(8, 350))                                            \
    X(EpsonPerfectionV370, kGeneric, kGeneric, scannerId(8, 370))                                            \
    X(EpsonPerfectionV500, kGeneric, kGeneric, scannerId(8, 501), scannerId(8, 550))                         \
    X(EpsonPerfectionV600, kGeneric, kGeneric, scannerId(8, 600))                                            \
    X(EpsonPerfectionV700, kGeneric, kGeneric, scannerId(8, 700), scannerId(8, 800))                         \
    X(EpsonPerfection1200, kGeneric, kGeneric, scannerId(8, 1201))                                           \
    X(EpsonPerfection2400, kGeneric, kGeneric, scannerId(8, 2400))                                           \
    X(EpsonPerfection2450, kGeneric, kGeneric, scannerId(8, 2450))                                           \
    X(EpsonPerfection3200, kGeneric, kGeneric, scannerId(8, 9800))                                           \
    X(EpsonPerfection4180, kGeneric, kGeneric, scannerId(8, 4180))                                           \
    X(EpsonPerfection4490, kGeneric, kGeneric, scannerId(8, 4490))                                           \
    X(EpsonPerfection4870, kGeneric, kGeneric, scannerId(8, 4870))                                           \
    X(EpsonPerfection4990, kGeneric, kGeneric, scannerId(8, 4990))                                           \
    X(Epson11000, kGeneric, kGeneric, scannerId(8, 10001), scannerId(8, 11001), scannerId(8, 11002))         \
    X(Canon9000FMk2, kGeneric, kGeneric, scannerId(70, 4011))                                                \
    X(Canon9000F, kGeneric, kGeneric, scannerId(70, 4009))                                                   \
    X(Canon8800F, kGeneric, kGeneric, scannerId(70, 4006))                                                   \
    X(Canon8600F, kGeneric, kGeneric, scannerId(70, 4005))                                                   \
    X(Canon5600F, kGeneric, kGeneric, scannerId(70, 4008))                                                   \
    X(MicrotekAS3200XL, kGeneric, kGeneric, scannerId(68, 3013))                                             \
    X(MicrotekASM1F1, kGeneric, kGeneric, scannerId(68, 3010), scannerId(68, 3018))                          \
    X(MicrotekSM1000XL, kGeneric, kGeneric, scannerId(68, 3008))                                             \
    X(MicrotekSM1000XLPlus, kGeneric, kGeneric, scannerId(68, 3019))                                         \
    X(MicrotekSM9800XL, kGeneric, kGeneric, scannerId(68, 3021))                                             \
    X(MicrotekSM9800XLPlus, kGeneric, kGeneric, scannerId(68, 3012), scannerId(68, 3017))                    \
    X(MicrotekSMI800Plus, kGeneric, kGeneric, scannerId(68, 3014), scannerId(68, 3015), scannerId(68, 3016)) \
    X(MicrotekSMI900, kGeneric, kGeneric, scannerId(68, 3004))                                               \
    X(EpsonPerfection24802580, kNone, kGeneric, scannerId(8, 2580))                                          \
    X(NikonLS40, kNone, kNikonLS40Transparency, scannerId(26, 40))                                           \
    X(NikonLS50, kNone, kGeneric, scannerId(26, 50))                                                         \
    X(NikonLS4000, kNone, kGeneric, scannerId(26, 4000))                                                     \
    X(NikonLS5000, kNone, kGeneric, scannerId(26, 5000))                                                     \
    X(NikonLS8000, kNone, kGeneric, scannerId(26, 8000), scannerId(26, 9000))                                \
    X(PIEPS3650, kNone, kGeneric, scannerId(45, 4000), scannerId(45, 7250))                                  \
    X(PIEMF5000, kNone, kGeneric, scannerId(45, 5000))                                                       \
    X(PIEPS7200, kNone, kGeneric, scannerId(45, 7200))                                                       \
    X(PIERPS7200, kNone, kGeneric, scannerId(45, 7253))                                                      \
    X(PlustekOF120, kNone, kGeneric, scannerId(61, 5120))                                                    \
    X(PlustekOF7200, kNone, kGeneric, scannerId(61, 7200), scannerId(61, 7201))                              \
    X(PlustekOF8200i, kNone, kGeneric, scannerId(61, 8200))                                                  \
    X(PlustekOF7300, kNone, kGeneric, scannerId(61, 7300), scannerId(61, 7400))                              \
    X(PlustekOF8100, kNone, kGeneric, scannerId(61, 8100))                                                   \
    X(PlustekOF7500, kNone, kGeneric, scannerId(61, 7501), scannerId(61, 7600))                              \
    X(QuatoIS5000, kNone, kGeneric, scannerId(61, 7202))                                                     \
    X(MinoltaDSElite5400, kNone, kGeneric, scannerId(64, 2890))                                              \
    X(PlustekOPA320, kGeneric, kNone, scannerId(61, 320))                                                    \
    X(PlustekOB3900, kPlustekOB3900Reflective, kNone, scannerId(61, 3812), scannerId(61, 3900))              \
    X(PlustekOBA300Plus, kGeneric, kNone, scannerId(61, 301))

#define QV_DECLARE_USM_PRESETS(Model, ...)                                                                   \
    class CqvUSMPresets##Model : public CqvBaseUSMPresets                                                    \
    {                                                                                                        \
    public:                                                                                                  \
        void fillPresets() override;                                                                         \
    };
QV_USM_PRESET_TABLE(QV_DECLARE_USM_PRESETS)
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
