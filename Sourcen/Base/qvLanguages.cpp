#include "Base/qvLanguages.h"

#include <QtCore/QLocale>

namespace NqvLanguages {

const std::vector<SqvLanguage>& languages()
{
    static const std::vector<SqvLanguage> list = {
        {kEnglish, ":/QV8_items/Logos/eng.png"},
        {QLocale::German, ":/QV8_items/Logos/de.png"},
        {QLocale::French, ":/QV8_items/Logos/fr.png"},
        {QLocale::Spanish, ":/QV8_items/Logos/es.png"},
        {QLocale::Portuguese, ":/QV8_items/Logos/pt.png"},
        {QLocale::Italian, ":/QV8_items/Logos/it.png"},
        {QLocale::Russian, ":/QV8_items/Logos/ru.png"},
        {QLocale::Japanese, ":/QV8_items/Logos/jap.png"},
        {QLocale::Chinese, ":/QV8_items/Logos/sc.png"},
        {kTraditionalChinese, ":/QV8_items/Logos/tc.png"},
        {QLocale::Korean, ":/QV8_items/Logos/ko.png"},
    };
    return list;
}

QString ownName(int number)
{
    if (number == kEnglish) return QStringLiteral("US/English");
    // QLocale calls both scripts "中文": the two entries are told apart by their script.
    if (number == QLocale::Chinese) return QString::fromUtf8(u8"\u7B80\u4F53\u4E2D\u6587");
    if (number == kTraditionalChinese) return QString::fromUtf8(u8"\u7E41\u9AD4\u4E2D\u6587");
    const QString name = QLocale(QLocale::Language(number)).nativeLanguageName();
    // "français", "español": a list entry begins with a capital, as the language writes one.
    return name.isEmpty() ? QLocale::languageToString(QLocale::Language(number))
                          : name.left(1).toUpper() + name.mid(1);
}

} // namespace NqvLanguages
