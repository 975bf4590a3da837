/*
 * Supplies starting values for sharpening from tables of power and radius by resolution. The
 * factory turns a scanner identifier into a preset object and has it copy its tables; getPreset
 * then finds or interpolates a row and scales it by the level. The model list of the header is
 * expanded twice here, once to choose the class and once to define each class's fillPresets, so
 * one entry there serves both.
 */
#include "Filters/qvUSMPresets.h"

#include "Base/qvSystem.h"
#include "Filters/qvFilterUSM.h"
#include "Filters/qvRenderUSM.h"

#include <cmath>
#include <initializer_list>

namespace {
using SqvTable = std::initializer_list<SqvUSMPreset>;

// Every table a class fills that is not given below.
const SqvTable kGeneric = {{300, 70, 1.0}, {600, 180, 1.0}, {900, 160, 2.0}, {1200, 150, 3.0}, {1600, 190, 3.0},
    {2400, 250, 3.0}, {6400, 300, 3.0}};
// As a reflective table this makes getPreset fall back to the transparency table; as a
// transparency table it gives an all-zero answer for modes other than 1.
const SqvTable kNone = {};
// Rows must ascend in resolution, because getPreset takes the first and last as the limits and
// searches between neighbours.
const SqvTable kExpr16Reflective = {{100, 100, 1.0}, {150, 105, 1.1}, {300, 120, 1.2}, {400, 150, 1.2},
    {600, 180, 1.4}, {720, 185, 1.4}, {800, 190, 1.4}, {900, 210, 1.6}, {1200, 240, 1.8}, {1600, 260, 2.0},
    {3200, 380, 3.5}};
const SqvTable kExpr16Transparency = {{133, 105, 1.0}, {200, 110, 1.0}, {266, 120, 1.1}, {300, 125, 1.1},
    {400, 130, 1.1}, {600, 150, 1.2}, {720, 160, 1.2}, {800, 165, 1.2}, {900, 190, 1.3}, {1200, 220, 1.4},
    {1600, 240, 1.6}, {1800, 260, 1.6}, {2400, 300, 1.8}, {3200, 360, 2.2}, {6400, 420, 4.0}};
const SqvTable kNikonLS40Transparency = {{100, 100, 1.0}, {150, 105, 1.0}, {300, 110, 1.1}, {362, 115, 1.1},
    {725, 140, 1.2}, {1450, 180, 1.2}, {2900, 200, 1.4}, {5800, 240, 1.6}};
const SqvTable kPlustekOB3900Reflective = {{120, 90, 1.5}, {150, 120, 2.0}, {300, 160, 2.5}, {600, 200, 3.5},
    {1200, 400, 4.0}};

// The shift is done unsigned, so a large vendor number cannot overflow a signed int. The model
// must fit into 16 bits or it would alter the vendor: (8, 1680) gives 524288 + 1680 = 525968.
constexpr int scannerId(int vendor, int model)
{
    return int(unsigned(vendor) << 16 | unsigned(model));
}

// The preset object of an identifier, not yet filled.
CqvBaseUSMPresets* newPresetsFor(int id)
{
// Becomes one loop per model class over its identifiers. The first match returns, so an identifier
// listed twice would get the earlier class.
#define QV_USM_PRESET_CASE(Model, Reflective, Transparency, ...)                                             \
    for (int candidate : {__VA_ARGS__})                                                                      \
        if (candidate == id) return new CqvUSMPresets##Model;
    QV_USM_PRESET_TABLE(QV_USM_PRESET_CASE)
#undef QV_USM_PRESET_CASE
    return new CqvUSMPresetsGeneric;
}

// Indexed by the preset level; getPreset's check for levels above 4 must match the length.
const double kLevelFactors[] = {0.5, 0.75, 1.0, 4.0 / 3.0, 2.0};
} // namespace

// The rows are copied and replace earlier contents, so a repeated call gives the same tables.
#define QV_USM_PRESET_FILL(Model, Reflective, Transparency, ...)                                             \
    void CqvUSMPresets##Model::fillPresets()                                                                 \
    {                                                                                                        \
        mReflective.assign(Reflective);                                                                      \
        mTransparency.assign(Transparency);                                                                  \
    }
QV_USM_PRESET_TABLE(QV_USM_PRESET_FILL)
#undef QV_USM_PRESET_FILL

CqvBaseUSMPresets::~CqvBaseUSMPresets() = default;

// Leaves both tables empty, for which getPreset answers with zeros.
void CqvBaseUSMPresets::fillPresets() { }

void CqvUSMPresetsGeneric::fillPresets()
{
    mReflective.assign(kGeneric);
    mTransparency = mReflective;
}

SqvUSMPreset CqvBaseUSMPresets::getPreset(int scanMode, int resolution, unsigned presetLevel) const
{
    SqvUSMPreset result;
    if (presetLevel > 4) return result;
    const std::vector<SqvUSMPreset>* table = scanMode == 1 ? &mReflective : &mTransparency;
    if (scanMode == 1 && table->empty()) table = &mTransparency;
    if (table->empty()) return result;

    const std::vector<SqvUSMPreset>& t = *table;
    bool found = false;
    for (const SqvUSMPreset& entry : t)
        if (entry.resolution == resolution) {
            result = entry;
            found = true;
            break;
        }
    // Outside the table the end row is taken whole, including its resolution: 100 in the generic
    // table is answered with 300.
    if (!found && resolution < t.front().resolution) {
        result = t.front();
    } else if (!found && resolution > t.back().resolution) {
        result = t.back();
    } else if (!found) {
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            const SqvUSMPreset& e0 = t[i];
            const SqvUSMPreset& e1 = t[i + 1];
            if (e0.resolution < resolution && resolution < e1.resolution) {
                // For 750 in the generic table, between 600 (180, 1.0) and 900 (160, 2.0), the
                // share is 0.5, giving power 170 and radius 1.5; level 4 then doubles them to 340
                // and 3.0.
                const double share = double(resolution - e0.resolution) / double(e1.resolution - e0.resolution);
                result.resolution = resolution;
                result.radius = (e1.radius - e0.radius) * share + e0.radius;
                result.power = int(double(e1.power - e0.power) * share + double(e0.power));
                break;
            }
        }
    }

    const double factor = kLevelFactors[presetLevel];
    // The filter's limit is converted to percent, the unit of the tables. Scaled power is cut to a
    // whole number and compared as a double before it becomes an int.
    const int maxPower = int(double(CqvRenderUSM::getMaxPower()) * 100.0);
    const double power = std::trunc(double(result.power) * factor);
    result.power = power > double(maxPower) ? maxPower : int(power);
    result.radius = result.radius * factor;
    if (result.radius > CqvFilterUSM::getMaxRadius()) result.radius = CqvFilterUSM::getMaxRadius();
    return result;
}

bool CqvUSMPresetsFactory::isSupported() const
{
    return true;
}

CqvBaseUSMPresets* CqvUSMPresetsFactory::createPresets() const
{
    if (NqvSystem::isColourServerProgram()) return nullptr;
    CqvBaseUSMPresets* presets = newPresetsFor(mScannerId);
    // Has to follow construction: the constructors do not fill the tables, and a virtual call from
    // the base constructor would not reach the model's version.
    presets->fillPresets();
    return presets;
}
