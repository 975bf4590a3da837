#pragma once

#include <QtCore/QString>

#include <vector>

// The interface languages the programs offer, in the order their language boxes list them.
// The numbers are QLocale's languages, but for the programs' own codes 1 (English) and 208
// (Traditional Chinese); they are what the settings store.
namespace NqvLanguages {
inline constexpr int kEnglish = 1;
inline constexpr int kTraditionalChinese = 208;

struct SqvLanguage
{
    int number;
    // the resource path of the language's flag
    const char* icon;
};

const std::vector<SqvLanguage>& languages();

// The language's name of itself ("Deutsch", "Français", "日本語"), as a user who reads only
// that language looks for it in the list.
QString ownName(int number);
} // namespace NqvLanguages
