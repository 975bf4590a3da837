#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <type_traits>

// Enumerations of the global options, stored in the options files as plain numbers.

// The kind of original being scanned (the "scan mode").
enum EqvActionOriginal : int
{
    EqvActionOriginal_none = 0,
    EqvActionOriginal_reflective = 1,
    EqvActionOriginal_transparency = 2,
    EqvActionOriginal_flatbedW = 3, // third flatbed mode, code letter "W"
    EqvActionOriginal_MF645 = 4,
    EqvActionOriginal_MF66 = 5,
    EqvActionOriginal_MF67 = 6,
    EqvActionOriginal_MF68 = 7,
    EqvActionOriginal_MF69 = 8,
    EqvActionOriginal_file = 9,
    EqvActionOriginal_slide35 = 10,
    EqvActionOriginal_filmStrip35 = 11,
    EqvActionOriginal_MF612 = 12
};

enum EqvUnitDimension : int
{
    EqvUnitDimension_Inch = 0,
    EqvUnitDimension_Cm = 1,
    EqvUnitDimension_Mm = 2,
    EqvUnitDimension_Pica = 3,
    EqvUnitDimension_Point = 4,
    EqvUnitDimension_Pixel = 5
};

enum EqvCMSInputMatch : int
{
    EqvCMSInputMatch_none = 0,
    EqvCMSInputMatch_matched = 1,
    EqvCMSInputMatch_secondMode = 2
};

enum EqvCMSOutputMatch : int
{
    EqvCMSOutputMatch_none = 0,
    EqvCMSOutputMatch_matched = 1,
    // Converted to the output space without embedding a profile in the saved file.
    EqvCMSOutputMatch_secondMode = 2
};

enum EqvCMSMonitorMatch : int
{
    EqvCMSMonitorMatch_none = 0,
    EqvCMSMonitorMatch_matched = 1
};
Q_DECLARE_METATYPE(EqvCMSMonitorMatch)

// The four ICC rendering intents in ICC order.
enum EqvCMMIntent : int
{
    qvCMMIntent_Perceptual = 0,
    qvCMMIntent_RelativeColorimetric = 1,
    qvCMMIntent_Saturation = 2,
    qvCMMIntent_AbsoluteColorimetric = 3
};

enum EqvDisplayPrecision : int
{
    EqvDisplayPrecision8Bit = 0,
    EqvDisplayPrecisionHigh = 1
};

// Who started the scanning program.
enum EqvLauncherKind : int
{
    EqvLauncherNone = 0,
    EqvLauncherPhotoshopX86 = 1,
    EqvLauncherPhotoshopX64 = 2,
    EqvLauncherPhotoshop = 3,
    EqvLauncherTwain = 4,
    EqvLauncherAutoScan = 5
};

enum EqvMultiImageType : int
{
    EqvMultiImageTypeNone = 0,
    EqvMultiImageTypeLast = 3
};

enum EqvAutoFocusType : int
{
    EqvAutoFocusTypeNone = 0,
    EqvAutoFocusTypeLast = 2
};

enum EqvActionGradAuto : int
{
    EqvActionGradAuto_none = 0,
    EqvActionGradAuto_last = 18
};

// The stored filter presets that the options keep, one parameter set each, in the order of
// their files.
enum EqvOptionsPresetSet : int
{
    EqvPresetSet_SCC = 0,
    EqvPresetSet_MZWR,
    EqvPresetSet_USM,
    EqvPresetSet_Gradation,
    EqvPresetSet_Histogram,
    EqvPresetSet_GCC,
    EqvPresetSet_TORM,
    EqvPresetSet_Descreening,
    EqvPresetSet_PLIX,
    EqvPresetSet_QLRX,
    EqvPresetSet_IQLR,
    EqvPresetSet_Tonaquist,
    EqvPresetSet_ScanDimensions,
    EqvPresetSet_IPTC,
    EqvPresetSet_Count
};

// Building blocks of the option tables (qvFilterOptionsTables.h).

// The range that a validating setter accepts; `bounded` false for options without a fixed one.
struct SqvOptionRange
{
    bool bounded = false;
    double minimum = 0.0;
    double maximum = 0.0;

    bool contains(double value) const { return !bounded || (value >= minimum && value <= maximum); }
};

// Marks an option that the reset to defaults leaves alone.
struct SqvOptionKeep
{ };

// The value type of each option row, as persistence and tests need to know it.
enum EqvOptionType : int
{
    EqvOptionType_Bool,
    EqvOptionType_Int,
    EqvOptionType_UInt,
    EqvOptionType_Float,
    EqvOptionType_Double,
    EqvOptionType_String,
    EqvOptionType_StringList,
    EqvOptionType_Profile
};

// One row of an option table as the code outside the class sees it.
struct SqvOptionInfo
{
    const char* name;
    const char* key; // nullptr for options that are not saved
    EqvOptionType type;
    SqvOptionRange range;
};

template<class T>
constexpr EqvOptionType optionTypeOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return EqvOptionType_Bool;
    else if constexpr (std::is_same_v<T, float>)
        return EqvOptionType_Float;
    else if constexpr (std::is_same_v<T, double>)
        return EqvOptionType_Double;
    else if constexpr (std::is_same_v<T, QString>)
        return EqvOptionType_String;
    else if constexpr (std::is_same_v<T, QStringList>)
        return EqvOptionType_StringList;
    else if constexpr (std::is_enum_v<T> || std::is_signed_v<T>)
        return EqvOptionType_Int;
    else if constexpr (std::is_unsigned_v<T>)
        return EqvOptionType_UInt;
    else
        return EqvOptionType_Profile;
}

// Getters hand out numbers and texts by value and larger objects (profiles) by reference.
template<class T>
using QvOptionGetT = std::conditional_t<
    std::is_arithmetic_v<
        T> || std::is_enum_v<T> || std::is_same_v<T, QString> || std::is_same_v<T, QStringList>,
    T, const T&>;
