// The readable value texts of the Exif block.
#include "Files/qvExif.h"
#include "Files/qvMetadataTagTables.h"

#include <cstring>

namespace {
// One row of a lookup table: a stored tag value and its English source text. QT_TRANSLATE_NOOP
// only marks the text for extraction, so the tables can be constant; the translation happens in
// named() and unitWord() on each call and follows the language installed at that moment.
struct SqvNamedValue
{
    // Rows are searched from the top and the first match wins, so a value should occur once per
    // table. Order and gaps carry no meaning.
    int value;
    const char* text;
};

// This and the next string are disambiguation arguments for tr(). They help select a translation
// and never appear in the result.
const char* const notAvailableComment = "nicht verfügbar, nicht ermittelbar";
const char* const unitComment = "Maßeinheit";

// There is no row for 0, so a stored 0, and also an entry without bytes, which converts to 0,
// reads as "Undefined".
const SqvNamedValue exposurePrograms[] = {{1, QT_TRANSLATE_NOOP("CqvExif", "Manual")},
    {2, QT_TRANSLATE_NOOP("CqvExif", "Normal program")}, {3, QT_TRANSLATE_NOOP("CqvExif", "Aperture priority")},
    {4, QT_TRANSLATE_NOOP("CqvExif", "Shutter priority")}, {5, QT_TRANSLATE_NOOP("CqvExif", "Creative program")},
    {6, QT_TRANSLATE_NOOP("CqvExif", "Action program")}, {7, QT_TRANSLATE_NOOP("CqvExif", "Portrait mode")},
    {8, QT_TRANSLATE_NOOP("CqvExif", "Landscape mode")}};

const SqvNamedValue meteringModes[] = {{1, QT_TRANSLATE_NOOP("CqvExif", "Average")},
    {2, QT_TRANSLATE_NOOP("CqvExif", "Center weighted average")}, {3, QT_TRANSLATE_NOOP("CqvExif", "Spot")},
    {4, QT_TRANSLATE_NOOP("CqvExif", "Multispot")}, {5, QT_TRANSLATE_NOOP("CqvExif", "Pattern")},
    {6, QT_TRANSLATE_NOOP("CqvExif", "Partial")}, {255, QT_TRANSLATE_NOOP("CqvExif", "Other")}};

const SqvNamedValue lightSources[] = {{1, QT_TRANSLATE_NOOP("CqvExif", "Daylight")},
    {2, QT_TRANSLATE_NOOP("CqvExif", "Fluorescent")}, {3, QT_TRANSLATE_NOOP("CqvExif", "Tungsten")},
    {4, QT_TRANSLATE_NOOP("CqvExif", "Flash")}, {9, QT_TRANSLATE_NOOP("CqvExif", "Fine weather")},
    {10, QT_TRANSLATE_NOOP("CqvExif", "Cloudy weather")}, {11, QT_TRANSLATE_NOOP("CqvExif", "Shade")},
    {12, QT_TRANSLATE_NOOP("CqvExif", "Daylight fluorescent")},
    {13, QT_TRANSLATE_NOOP("CqvExif", "Day white fluorescent")},
    {14, QT_TRANSLATE_NOOP("CqvExif", "Cool white fluorescent")},
    {15, QT_TRANSLATE_NOOP("CqvExif", "White fluorescent")}, {17, QT_TRANSLATE_NOOP("CqvExif", "Standard light A")},
    {18, QT_TRANSLATE_NOOP("CqvExif", "Standard light B")}, {19, QT_TRANSLATE_NOOP("CqvExif", "Standard light C")},
    {20, QT_TRANSLATE_NOOP("CqvExif", "D55")}, {21, QT_TRANSLATE_NOOP("CqvExif", "D65")},
    {22, QT_TRANSLATE_NOOP("CqvExif", "D75")}, {23, QT_TRANSLATE_NOOP("CqvExif", "D50")},
    {24, QT_TRANSLATE_NOOP("CqvExif", "ISO studio tungsten")},
    {255, QT_TRANSLATE_NOOP("CqvExif", "Other light source")}};

// The value is looked up as a whole, not bit by bit, although the rows are sums: 95 is 64 (red-eye
// reduction) + 24 (auto mode) + 7 (fired, return light detected). A sum without a row, such as 80,
// reads as "Undefined", so each new combination needs its own row.
const SqvNamedValue flashModes[] = {{0, QT_TRANSLATE_NOOP("CqvExif", "Flash did not fire.")},
    {1, QT_TRANSLATE_NOOP("CqvExif", "Flash fired.")},
    {5, QT_TRANSLATE_NOOP("CqvExif", "Strobe return light not detected.")},
    {7, QT_TRANSLATE_NOOP("CqvExif", "Strobe return light detected.")},
    {9, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, compulsory flash mode")},
    {13, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, compulsory flash mode, return light not detected")},
    {15, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, compulsory flash mode, return light detected")},
    {16, QT_TRANSLATE_NOOP("CqvExif", "Flash did not fire, compulsory flash mode")},
    {24, QT_TRANSLATE_NOOP("CqvExif", "Flash did not fire, auto mode")},
    {25, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, auto mode")},
    {29, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, auto mode, return light not detected")},
    {31, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, auto mode, return light detected")},
    {32, QT_TRANSLATE_NOOP("CqvExif", "No flash function")},
    {65, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, red-eye reduction mode")},
    {69, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, red-eye reduction mode, return light not detected")},
    {71, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, red-eye reduction mode, return light detected")},
    {73, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, compulsory flash mode, red-eye reduction mode")},
    {77, QT_TRANSLATE_NOOP("CqvExif",
             "Flash fired, compulsory flash mode, red-eye reduction mode, return light not detected")},
    {79, QT_TRANSLATE_NOOP("CqvExif",
             "Flash fired, compulsory flash mode, red-eye reduction mode, return light detected")},
    {89, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, auto mode, red-eye reduction mode")},
    {93, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, auto mode, return light not detected, red-eye reduction mode")},
    {95, QT_TRANSLATE_NOOP("CqvExif", "Flash fired, auto mode, return light detected, red-eye reduction mode")}};

// Here 0 is a listed value, so an entry without bytes reads as "Auto exposure" instead of
// "Undefined". The next two tables behave the same way.
const SqvNamedValue exposureModes[] = {{0, QT_TRANSLATE_NOOP("CqvExif", "Auto exposure")},
    {1, QT_TRANSLATE_NOOP("CqvExif", "Manual exposure")}, {2, QT_TRANSLATE_NOOP("CqvExif", "Auto bracket")}};

const SqvNamedValue whiteBalances[] = {{0, QT_TRANSLATE_NOOP("CqvExif", "Auto white balance")},
    {1, QT_TRANSLATE_NOOP("CqvExif", "Manual white balance")}};

const SqvNamedValue sceneCaptureTypes[] = {{0, QT_TRANSLATE_NOOP("CqvExif", "Standard")},
    {1, QT_TRANSLATE_NOOP("CqvExif", "Landscape")}, {2, QT_TRANSLATE_NOOP("CqvExif", "Portrait")},
    {3, QT_TRANSLATE_NOOP("CqvExif", "Night scene")}};

const SqvNamedValue distanceRanges[] = {{1, QT_TRANSLATE_NOOP("CqvExif", "Macro")},
    {2, QT_TRANSLATE_NOOP("CqvExif", "Close view")}, {3, QT_TRANSLATE_NOOP("CqvExif", "Distant view")}};

// Unit words of the resolution tags, by the value of their unit tag.
const SqvNamedValue planeUnits[] = {{1, QT_TRANSLATE_NOOP("CqvExif", " inch")},
    {2, QT_TRANSLATE_NOOP("CqvExif", " m")}, {3, QT_TRANSLATE_NOOP("CqvExif", " cm")},
    {4, QT_TRANSLATE_NOOP("CqvExif", " mm")}, {5, QT_TRANSLATE_NOOP("CqvExif", " ym")}};
// The leading space belongs to the text, because the word is appended directly to the numbers.
const SqvNamedValue resolutionUnits[] = {{2, QT_TRANSLATE_NOOP("CqvExif", " inch")},
    {3, QT_TRANSLATE_NOOP("CqvExif", " cm")}};

// Taking the table by reference to an array lets N be deduced, so the loop covers exactly the rows
// that exist. `comment` may be null, which tr() accepts as no disambiguation.
template<size_t N>
QString named(const SqvNamedValue (&table)[N], int value, const char* comment)
{
    for (const SqvNamedValue& row : table)
        if (row.value == value) return CqvExif::tr(row.text, comment);
    return CqvExif::tr("Undefined", "nicht benennbar");
}

// Unlike named(), an unknown value gives an empty string: the numbers are still worth showing
// without a unit. A missing unit tag arrives here as 0 and ends the same way.
template<size_t N>
QString unitWord(const SqvNamedValue (&table)[N], int value)
{
    for (const SqvNamedValue& row : table)
        if (row.value == value) return CqvExif::tr(row.text, unitComment);
    return QString();
}

// The bytes of a text up to the first zero byte, as UTF-8.
QString storedText(const SqvExifEntry& entry)
{
    if (entry.bytes.empty()) return QString();
    const auto* first = reinterpret_cast<const char*>(entry.bytes.data());
    // The search is limited to the stored size because a text need not end in a zero byte. Without
    // a zero all bytes are taken; the bytes "ABC", 0, 0 give length 3.
    const auto* zero = static_cast<const char*>(std::memchr(first, 0, entry.bytes.size()));
    return QString::fromUtf8(first, int(zero ? zero - first : ptrdiff_t(entry.bytes.size())));
}

QString number(double value)
{
    // Six significant digits without trailing zeros, with a point as decimal separator in any
    // locale: 72.0 gives "72", 1234567 gives "1.23457e+06".
    return QString::number(value, 'g', 6);
}
} // namespace

// Builds the text in two stages: the switch formats the value, then the label table supplies the
// unit. Tags without a case of their own are formatted by their stored field type.
QString CqvExif::getValueText(uint16_t tag) const
{
    const auto found = m_tags.find(tag);
    if (found == m_tags.end()) return tr("Not available", notAvailableComment);
    const SqvExifEntry& entry = found->second;
    // Reads both halves by tag number, so a missing second tag counts as 0 and gives, for example,
    // "300 x 0".
    const auto pair = [this](uint16_t first, uint16_t second) {
        return number(getDoubleByTag(first)) + QStringLiteral(" x ") + number(getDoubleByTag(second));
    };
    QString text;
    // Only the first tag of a pair shows both values. Its partner, such as 257 or 283, goes
    // through the default branch and shows its own number alone.
    switch (tag) {
    case 256:
    case 40962:
    case 65285:
        text = QString::number(getInt64ByTag(tag)) + QStringLiteral(" x ") + QString::number(getInt64ByTag(tag + 1));
        break;
    case 282: text = pair(282, 283) + unitWord(resolutionUnits, getInt32ByTag(296)); break;
    // Ten characters keep the date and drop the time: "YYYY:MM:DD hh:mm:ss" becomes "YYYY.MM.DD".
    case 307: text = storedText(entry).left(10).replace(QLatin1Char(':'), QLatin1Char('.')); break;
    case 33434: {
        // The pair is shown as stored, so 1/250 stays "1/250" and does not become "0.004". A
        // denominator of 0 is harmless here, since nothing is divided.
        const auto fraction = entry.toFraction(0);
        text = QString::number(fraction.first) + QLatin1Char('/') + QString::number(fraction.second);
        break;
    }
    case 34850: text = named(exposurePrograms, entry.toInt32(0), "Belichtungsprogramm der Kamera"); break;
    case 34855: text = QStringLiteral("ISO ") + QString::number(entry.toInt64(0)); break;
    case 37383: text = named(meteringModes, entry.toInt32(0), "Belichtungsmessmethode der Kamera"); break;
    case 37384: text = named(lightSources, entry.toInt32(0), "Lichtquelle oder Farbtemperatur des Bildes"); break;
    case 37385: text = named(flashModes, entry.toInt32(0), nullptr); break;
    case 37390: text = pair(37390, 37391) + unitWord(planeUnits, getInt32ByTag(37392)); break;
    case 41486: text = pair(41486, 41487) + unitWord(resolutionUnits, getInt32ByTag(41488)); break;
    case 41986: text = named(exposureModes, entry.toInt32(0), nullptr); break;
    case 41987: text = named(whiteBalances, entry.toInt32(0), nullptr); break;
    case 41990: text = named(sceneCaptureTypes, entry.toInt32(0), nullptr); break;
    case 41996: text = named(distanceRanges, entry.toInt32(0), nullptr); break;
    default:
        // Rationals and floating-point types keep their fraction. Integers go through 64 bits, so
        // an unsigned 32-bit value above 2147483647 stays positive. Other types, such as 7, leave
        // the text empty.
        switch (entry.type) {
        case 2: text = storedText(entry); break;
        case 5:
        case 10:
        case 11:
        case 12: text = number(entry.toDouble(0)); break;
        case 1:
        case 3:
        case 4:
        case 6:
        case 8:
        case 9: text = QString::number(entry.toInt64(0)); break;
        default: break;
        }
    }
    const auto& labels = exifTagLabelTable();
    const auto label = labels.find(tag);
    // A tag that is present but has no label discards the text built above.
    if (label == labels.end()) return tr("Not available", notAvailableComment);
    return text + label->second.unit;
}
