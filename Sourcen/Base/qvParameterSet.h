#pragma once

#include "Base/qvQString.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QPair>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QVector>

#include <map>
#include <string>
#include <type_traits>
#include <vector>

class QColor;
class QRect;
class CqvProfileBase;
class CqvRotatedRectD;
template<class T>
class CqvRectT;
struct SqvSCCPreset;
struct SqvDialogItemState;
class CqvParameterSet;

// Value texts are runs of tokens, each written with one trailing blank and read back by index.
CqvQString intToValueString(qint64 value);
CqvQString sizeToValueString(quint64 value);
CqvQString doubleToValueString(double value);
// Two numbers (a size, a point, a resolution) as two tokens.
CqvQString doublePairToValueString(double first, double second);
CqvQString boolToValueString(bool value);
qint64 valueTokenToInt(const CqvQString& value, int n);
quint64 valueTokenToULongLong(const CqvQString& value, int n);
double valueTokenToDouble(const CqvQString& value, int n);
bool valueTokenToBool(const CqvQString& value, int n);
// One token that may hold blanks, tabs or nothing at all; followed by one blank.
CqvQString escapeValueToken(const CqvQString& text);
CqvQString unescapeValueToken(const CqvQString& value, int n);
// A whole set as one value text: the entry count, then escaped key and value of each entry.
CqvQString parameterSetToValueString(const CqvParameterSet& set);
void valueStringToParameterSet(const CqvQString& value, CqvParameterSet& set);

// The record in which settings groups, filter parameters, presets and per-frame parameters
// travel: keys (settings-key strings) to value texts, in CqvQString order. Typed getters leave
// the caller's variable untouched when the key is absent, so callers set their default first.
class CqvParameterSet
{
public:
    using Map = std::map<CqvQString, CqvQString>;
    using const_iterator = Map::const_iterator;

    CqvParameterSet() = default;
    CqvParameterSet(const CqvParameterSet& other) = default;
    CqvParameterSet(CqvParameterSet&& other) noexcept = default;
    virtual ~CqvParameterSet();
    CqvParameterSet& operator=(const CqvParameterSet& other);
    CqvParameterSet& operator=(CqvParameterSet&& other) noexcept;
    void swap(CqvParameterSet& other) noexcept { m_entries.swap(other.m_entries); }

    bool operator==(const CqvParameterSet& other) const { return m_entries == other.m_entries; }
    bool operator!=(const CqvParameterSet& other) const { return m_entries != other.m_entries; }

    void clear() { m_entries.clear(); }
    bool isEmpty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }
    bool contains(const std::string& key) const;
    void remove(const std::string& key);
    CqvQString& operator[](const std::string& key);
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    // Every key of `other` is here with an equal value.
    bool containsAll(const CqvParameterSet& other) const;
    // The values of keys that both sets hold but differ; true when there is at least one.
    bool getDifferences(
        const CqvParameterSet& other, CqvParameterSet& thisValues, CqvParameterSet& otherValues) const;
    // Entries of `other` are added or overwrite.
    void merge(const CqvParameterSet& other);

    // Untyped text.
    void getString(const std::string& key, QString& value) const;
    void getValue(const std::string& key, CqvQString& value) const;
    void getValue(const std::string& key, QByteArray& value) const;
    void setValue(const std::string& key, const QString& value);
    void setValue(const std::string& key, const CqvQString& value);
    void setValue(const std::string& key, const QByteArray& value);
    void setValue(const std::string& key, const char* value) { setValue(key, CqvQString(value)); }

    // Integers and enumerations: token 0 as a decimal number, narrowed to the target type.
    template<class T,
        std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>, int> = 0>
    void setValue(const std::string& key, T value)
    {
        if constexpr (std::is_enum_v<T>)
            setRaw(key, intToValueString(qint64(value)));
        else if constexpr (std::is_unsigned_v<T> && sizeof(T) == 8)
            setRaw(key, sizeToValueString(value));
        else
            setRaw(key, intToValueString(qint64(value)));
    }
    template<class T,
        std::enable_if_t<(std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>, int> = 0>
    void getValue(const std::string& key, T& value) const
    {
        if (const CqvQString* v = find(key)) {
            // Bytes (bit depths, plane counts) are read as unsigned numbers, of which the low 8
            // bits are kept; a negative token fails that parse and reads 0.
            if constexpr (std::is_unsigned_v<T> && (sizeof(T) == 8 || sizeof(T) == 1))
                value = T(valueTokenToULongLong(*v, 0));
            else
                value = static_cast<T>(valueTokenToInt(*v, 0));
        }
    }
    void setValue(const std::string& key, double value);
    void setValue(const std::string& key, float value) { setValue(key, double(value)); }
    void getValue(const std::string& key, double& value) const;
    void getValue(const std::string& key, float& value) const;
    void setValue(const std::string& key, bool value);
    void getValue(const std::string& key, bool& value) const;

    // Count, then x and y of each point; read points are appended to the caller's list.
    void setValue(const std::string& key, const QVector<QPoint>& points);
    void getPointList(const std::string& key, QVector<QPoint>& points) const;
    void setValue(const std::string& key, const QColor& color);
    void getValue(const std::string& key, QColor& color) const;
    void setValue(const std::string& key, const QRect& rect);
    // Defined with the rectangle in the image layer.
    void setValue(const std::string& key, const CqvRotatedRectD& rect);
    void getValue(const std::string& key, CqvRotatedRectD& rect) const;
    void getValue(const std::string& key, QRect& rect) const;
    // Tokens 0 to 3 as top, left, bottom, right (a missing token reads 0; a missing key leaves
    // the rectangle as it is). Defined with the clone tool, whose scan-frame enclosure uses them.
    void getRectD(const std::string& key, CqvRectT<double>& rect) const;
    void setRectD(const std::string& key, const CqvRectT<double>& rect);
    // Two numbers, x then y.
    void setValue(const std::string& key, const QPointF& point);
    void getValue(const std::string& key, QPointF& point) const;
    // Tokens 0 and 1 read as numbers and truncated toward zero into the first and the second
    // member (a missing token, or one beyond the int range, reads 0; a missing key leaves the
    // pair as it is).
    void getValue(const std::string& key, QPair<int, int>& pair) const;
    // Lists: a count, then that many entries (numbers or flags). A read list replaces the
    // caller's. A count beyond the tokens present is cut to them, with one log line, so a
    // damaged count cannot ask for gigabytes.
    void setValue(const std::string& key, const std::vector<float>& values);
    void getValue(const std::string& key, std::vector<float>& values) const;
    void setValue(const std::string& key, const std::vector<double>& values);
    void getValue(const std::string& key, std::vector<double>& values) const;
    void setValue(const std::string& key, const std::vector<int>& values);
    void getValue(const std::string& key, std::vector<int>& values) const;
    void setValue(const std::string& key, const std::vector<bool>& flags);
    void getValue(const std::string& key, std::vector<bool>& flags) const;
    // A file profile is kept by its path; a memory profile stores an empty text.
    void setValue(const std::string& key, const CqvProfileBase& profile);
    void getProfile(const std::string& key, CqvProfileBase& profile) const;
    void setValue(const std::string& key, const QList<SqvSCCPreset>& presets);
    void getValue(const std::string& key, QList<SqvSCCPreset>& presets) const;
    void setValue(const std::string& key, const QList<SqvDialogItemState>& states);
    void getValue(const std::string& key, QList<SqvDialogItemState>& states) const;
    void setValue(const std::string& key, const CqvParameterSet& nested);
    void getValue(const std::string& key, CqvParameterSet& nested) const;

private:
    const CqvQString* find(const std::string& key) const;
    void setRaw(const std::string& key, const CqvQString& value);

    Map m_entries;
};
Q_DECLARE_METATYPE(CqvParameterSet)
