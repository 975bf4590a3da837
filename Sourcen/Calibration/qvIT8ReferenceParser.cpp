/*
 * Turns the bytes of a reference file into a map from patch key to measured values. parseText
 * walks the lines with a small state machine, first learning from the format block which column
 * holds which value, then reading the patches by position. parseCxf follows the XML tokens and
 * collects values between the start and end of an Object. Both write L, a, b, X, Y, Z to value
 * indices 3 to 8 of a record, and both clear the whole map on failure, so a caller gets no partial
 * result from a file found faulty.
 */
#include "Calibration/qvIT8ReferenceParser.h"

#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>

#include <cmath>
#include <limits>

namespace NqvIT8ReferenceParser {
namespace {
// The records keep single precision: a value beyond its range would be stored as infinite.
bool isStorable(double value)
{
    return std::isfinite(value) && std::fabs(value) <= double(std::numeric_limits<float>::max());
}

// Uses the C locale, so the decimal sign does not depend on the user's settings. A number such as
// 1e39 converts well but is refused, being too large for a float.
bool parseNumber(const QString& word, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(word, &ok);
    return ok && isStorable(value);
}

bool isDecimalInteger(const QString& text, int& value)
{
    // Nine digits at most keep toInt within range, as 999999999 fits an int. Signs and empty text
    // fail, so an id of a lone letter is no patch.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (!digits.match(text).hasMatch()) return false;
    value = text.toInt();
    return true;
}

// The six columns of the text format, in record order L, a, b, X, Y, Z.
const char* const kColumns[6] = {"LAB_L", "LAB_A", "LAB_B", "XYZ_X", "XYZ_Y", "XYZ_Z"};
} // namespace

CqvReferenceMap parseText(const QByteArray& data, int targetType, bool* kodachrome)
{
    CqvReferenceMap reference;
    bool material = false;

    enum State { Header, Format, Data, Error };
    State state = Header;
    int sets = 0;
    // Word positions of the six values in a data line; -1 means not present. Position 0 belongs to
    // the patch id, so a found column is at least 1.
    int columns[6] = {-1, -1, -1, -1, -1, -1};
    // DMIN and DMAX name no position of their own, so the target type gives them one: DMIN becomes
    // Z0 for type 1, X34 for type 2 and G49 for the others.
    const CqvPatchKey dmin = targetType == 1 ? CqvPatchKey('Z', 0) : targetType == 2 ? CqvPatchKey('X', 34) : CqvPatchKey('G', 49);
    const CqvPatchKey dmax = targetType == 1 ? CqvPatchKey('Z', 23) : targetType == 2 ? CqvPatchKey('X', 31) : CqvPatchKey('J', 72);

    QTextStream stream(data);
    while (state != Error && !stream.atEnd()) {
        // Runs of blanks and tabs become one space, so that splitting yields true column
        // positions. Upper case makes keywords and ids independent of their spelling in the file.
        const QString line = stream.readLine().simplified().toUpper();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (state == Header) {
            // Must be tested before BEGIN_DATA, which is a prefix of this keyword and would take
            // the format block for patches.
            if (line.startsWith(QLatin1String("BEGIN_DATA_FORMAT"))) {
                state = Format;
            } else if (line.startsWith(QLatin1String("BEGIN_DATA"))) {
                state = Data;
            } else if (line.startsWith(QLatin1String("MATERIAL"))) {
                const QStringList words = line.split(QLatin1Char(' '));
                for (int i = 1; i < words.size(); ++i)
                    if (words[i].contains(QLatin1String("KODACHROME"))) material = true;
            } else if (line.startsWith(QLatin1String("NUMBER_OF_SETS"))) {
                const QStringList words = line.split(QLatin1Char(' '));
                if (words.size() < 2 || !isDecimalInteger(words[1], sets)) state = Error;
            }
        } else if (state == Format) {
            if (line.startsWith(QLatin1String("END_DATA_FORMAT"))) {
                state = Header;
            } else if (line.startsWith(QLatin1String("SAMPLE_ID")) || line.startsWith(QLatin1String("SAMPLE_NAME"))) {
                // With "SAMPLE_ID XYZ_X XYZ_Y XYZ_Z", columns[3] becomes 1, so word 1 of each data
                // line is stored at value index 6.
                const QStringList words = line.split(QLatin1Char(' '));
                for (int i = 1; i < words.size(); ++i)
                    for (int c = 0; c < 6; ++c)
                        if (words[i] == QLatin1String(kColumns[c])) columns[c] = i;
            }
        } else {
            if (line.startsWith(QLatin1String("END_DATA"))) {
                state = Header;
                continue;
            }
            const QStringList words = line.split(QLatin1Char(' '));
            // The line is not empty and has no leading space, so there is a first word and id[0]
            // is valid.
            const QString& id = words[0];
            CqvPatchKey key;
            CqvReferencePatch record;
            int number = 0;
            if (id == QLatin1String("DMIN")) {
                key = dmin;
            } else if (id == QLatin1String("DMAX")) {
                // GS ids are the grey scale under the letter Z: GS5 becomes Z5. G12 does not match
                // here and falls to the general letter case.
                key = dmax;
            } else if (id.startsWith(QLatin1String("GS")) && isDecimalInteger(id.mid(2), number)) {
                key = CqvPatchKey('Z', number);
            } else if (id[0] >= QLatin1Char('A') && id[0] <= QLatin1Char('Z') && isDecimalInteger(id.mid(1), number)) {
                key = CqvPatchKey(id[0].unicode(), number);
            } else {
                state = Error;
                break;
            }
            for (int i = 1; i < words.size(); ++i) {
                double value = 0.0;
                // Every word after the id must be a number, also in columns that are not used; one
                // bad word rejects the file.
                if (!parseNumber(words[i], value)) {
                    state = Error;
                    break;
                }
                for (int c = 0; c < 6; ++c)
                    if (columns[c] == i) record.setValue(3 + c, value);
            }
            if (state == Error) break;
            reference.insert(key, record);
        }
    }
    bool anyColumn = false;
    for (int c : columns) anyColumn = anyColumn || c >= 0;
    // Without a known column every entry would be zeros, from which a profile would be built.
    if (state != Header || !anyColumn || (sets > 0 && sets != reference.size())) reference.clear();
    // Written for a refused file too; the caller may pass null if the material does not matter.
    if (kodachrome) *kodachrome = material;
    return reference;
}

CqvReferenceMap parseCxf(const QByteArray& data, bool* kodachrome)
{
    CqvReferenceMap reference;
    bool material = false;

    QXmlStreamReader reader(data);
    CqvPatchKey key;
    CqvReferencePatch record;
    bool failed = false;
    static const QString values = QStringLiteral("LABXYZ");
    while (!reader.atEnd() && !failed) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Entities could expand a small file into a huge one; reference files need none.
            if (!reader.entityDeclarations().isEmpty()) failed = true;
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringRef name = reader.name();
            const QXmlStreamAttributes attributes = reader.attributes();
            if (name == QLatin1String("Tag")) {
                if (attributes.value(QLatin1String("Name")) == QLatin1String("Material")
                    && attributes.value(QLatin1String("Value")).contains(QLatin1String("kodachrome"), Qt::CaseInsensitive))
                    material = true;
            } else if (name == QLatin1String("Object")) {
                const QString id = attributes.value(QLatin1String("Id")).toString();
                if (id.size() > 1) {
                    bool ok = false;
                    // The first character is the letter and the rest the number, so "A12" gives A
                    // and 12; a rest that is no number gives 0.
                    const int number = id.mid(1).toInt(&ok, 10);
                    key = CqvPatchKey(id[0].unicode(), ok ? number : 0);
                }
            } else if (name.size() == 1 && values.contains(name.at(0))) {
                // Taken before the text is read, because name refers to the reader's own buffer,
                // which may change when it moves on. An element X gives 3 + 3 = 6, the same index
                // as XYZ_X in the text format.
                const int index = 3 + values.indexOf(name.at(0));
                const QString text = reader.readElementText();
                bool ok = false;
                const double value = QLocale::c().toDouble(text.trimmed(), &ok);
                if (ok && !isStorable(value)) failed = true;
                record.setValue(index, ok ? value : 0.0);
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == QLatin1String("Object")) {
            // The end tag has no attributes, so the key remembered from the start tag is used,
            // once the values in between have been read.
            reference.insert(key, record);
        }
    }
    // hasError also covers XML that breaks off early and a value element with child elements,
    // which readElementText rejects.
    if (failed || reader.hasError()) reference.clear();
    if (kodachrome) *kodachrome = material;
    return reference;
}
} // namespace NqvIT8ReferenceParser
