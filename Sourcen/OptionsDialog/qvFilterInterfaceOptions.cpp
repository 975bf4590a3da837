/*
 * Supplies fixed lists for combo boxes, lookups for the image automatics, and small rules for task
 * names, decimals and the free-space colour. The automatics functions share one constant table,
 * searched by type, from which icon paths and translated names are built. The fill functions
 * attach each row's value as item data; two of them clear the box first and two only append.
 * Everything is static, and the only program state read is the launcher kind, which decides
 * whether the format list shrinks to the host export.
 */
#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "Files/qvFileTypes.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvFilterOptionsTypes.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>

namespace {
struct SqvAutomatics
{
    unsigned type;
    // The name and its translation comment, marked for lupdate.
    struct
    {
        const char* source;
        const char* comment;
    } name;
    const char* icon;
};

// The menu icon is the same file with "_mnu" before ".svg".
const SqvAutomatics kAutomatics[] = {
    {1, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Auto"), nullptr}, "auto"},
    {2, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Auto CCR"), nullptr}, "auto_ccr"},
    {5, QT_TRANSLATE_NOOP3("CqvFilterInterfaceOptions", "Landscape", "translate this as Landschaft!"),
        "auto_landscape"},
    {6, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Portrait"), nullptr}, "auto_portrait"},
    {7, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Gold"), nullptr}, "auto_gold"},
    {8, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Technic"), nullptr}, "auto_technic"},
    {9, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Evening"), nullptr}, "auto_evening"},
    {10, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Snow"), nullptr}, "auto_snow"},
    {11, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Night"), nullptr}, "auto_night"},
    {12, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "HS Cast"), nullptr}, "auto_LT"},
    {13, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "H Cast"), nullptr}, "auto_L"},
    {14, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "S Cast"), nullptr}, "auto_T"},
    {15, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Skin"), nullptr}, "auto_skin"},
    {16, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Document"), nullptr}, "auto_document"},
    {18, {QT_TRANSLATE_NOOP("CqvFilterInterfaceOptions", "Ostrel"), nullptr}, "auto_ostrel"},
};

// A linear search whose result points into the constant table, so nobody owns it. Types missing
// from the table, such as 3, 4 or 17, give null, and each caller has to handle that.
const SqvAutomatics* automaticsOf(unsigned type)
{
    for (const SqvAutomatics& a : kAutomatics)
        if (a.type == type) return &a;
    return nullptr;
}

QIcon automaticsIcon(unsigned type, const char* suffix)
{
    const SqvAutomatics* a = automaticsOf(type);
    if (!a) return QIcon();
    // Type 12 with the suffix "_mnu" gives ":/QV8_items/Buttons/auto_LT_mnu.svg".
    return QIcon(QStringLiteral(":/QV8_items/Buttons/%1%2.svg").arg(QLatin1String(a->icon), QLatin1String(suffix)));
}

void addFormat(QComboBox* box, const QString& name, int format)
{
    box->addItem(QIcon(), name, format);
}

bool isHostLaunch()
{
    const int kind = CqvSingleton<CqvFilterOptions>::instance().getLauncherKind();
    // This is a range test on the enumeration: a launcher kind placed between these two values
    // counts as a host too.
    return kind >= EqvLauncherPhotoshopX86 && kind <= EqvLauncherTwain;
}
} // namespace

void CqvFilterInterfaceOptions::fillImageFormatComboBox(QComboBox* box, int /*colorMode*/, int bitsPerChannel,
    bool rirColorMode, bool withInfrared)
{
    if (!box) return;
    box->clear();
    // Each format name is its own translation comment.
    if (isHostLaunch()) {
        addFormat(box, tr("Export", "Export"), CFH_HostExport);
        return;
    }
    if (rirColorMode) addFormat(box, tr("DNG", "DNG"), CFH_DNG);
    addFormat(box, tr("TIFF", "TIFF"), CFH_TIFF);
    // The conditions are independent of each other. An 8-bit image without infrared or
    // `rirColorMode` gets TIFF, PSD, JPEG, JP2 and PDF, a 1-bit one TIFF, PSD and PDF, and a
    // 16-bit one with infrared only TIFF.
    if (!withInfrared && !rirColorMode) addFormat(box, tr("PSD", "PSD"), CFH_PSD);
    if (bitsPerChannel == 8) addFormat(box, tr("JPEG", "JPEG"), CFH_JPEG);
    if (!withInfrared && bitsPerChannel != 1) addFormat(box, tr("JP2", "JP2"), CFH_JPEG2000);
    if (bitsPerChannel == 1 || bitsPerChannel == 8) addFormat(box, tr("PDF", "PDF"), CFH_PDF);
}

void CqvFilterInterfaceOptions::fillPrintResolutionComboBox(QObject* object, bool withExtremes)
{
    auto* box = qobject_cast<QComboBox*>(object);
    if (!box) return;
    // Clearing and adding the first row change the current index, which would otherwise run the
    // connected handlers. A caller therefore has to select the wanted row itself afterwards.
    const QSignalBlocker blocker(box);
    box->clear();
    if (withExtremes) box->addItem(QIcon(), tr("Typesetter (600 ppi)", "Typesetter (600 ppi)"), 600);
    // The second argument is part of the key under which the translation is found, so it has to
    // stay as it is even where it differs from the shown text.
    box->addItem(QIcon(), tr("Photo Quality 1 (300 ppi)", "High Quality 1 (300 ppi)"), 300);
    box->addItem(QIcon(), tr("Photo Quality 2 (225 ppi)", "High Quality 2 (225 ppi)"), 225);
    box->addItem(QIcon(), tr("Draft (150 ppi)", "Draft (150 ppi)"), 150);
    if (withExtremes) {
        box->addItem(QIcon(), tr("Web (72 ppi)", "Web (72 ppi)"), 72);
        box->addItem(QIcon(), tr("Custom", "Custom"), 0.0);
    }
}

void CqvFilterInterfaceOptions::fillUnitComboBox(QComboBox* box)
{
    if (!box) return;
    box->addItem(QIcon(), tr("inch", "Zoll"), int(EqvUnitDimension_Inch));
    box->addItem(QIcon(), tr("cm", "cm"), int(EqvUnitDimension_Cm));
    box->addItem(QIcon(), tr("mm", "mm"), int(EqvUnitDimension_Mm));
    box->addItem(QIcon(), tr("pica", "Pica"), int(EqvUnitDimension_Pica));
    box->addItem(QIcon(), tr("point", "Punkt"), int(EqvUnitDimension_Point));
    box->addItem(QIcon(), tr("pixel", "Pixel"), int(EqvUnitDimension_Pixel));
}

void CqvFilterInterfaceOptions::fillResolutionUnitComboBox(QComboBox* box)
{
    if (!box) return;
    box->addItem(QIcon(), tr("ppi", "ppi"), 0);
    box->addItem(QIcon(), tr("lpcm", "lpcm"), 1);
}

int CqvFilterInterfaceOptions::unitDecimals(int unit)
{
    return unit == EqvUnitDimension_Pixel ? 0 : 2;
}

QIcon CqvFilterInterfaceOptions::imageAutomaticsIcon(unsigned type)
{
    return automaticsIcon(type, "");
}

QIcon CqvFilterInterfaceOptions::imageAutomaticsMenuIcon(unsigned type)
{
    return automaticsIcon(type, "_mnu");
}

QString CqvFilterInterfaceOptions::imageAutomaticsName(unsigned type)
{
    const SqvAutomatics* a = automaticsOf(type);
    // Source and comment must be the same pair that was marked in the table, or the translation is
    // not found.
    return a ? tr(a->name.source, a->name.comment) : QString();
}

QString CqvFilterInterfaceOptions::customTaskName(const QString& proposed)
{
    const int colon = proposed.indexOf(QLatin1Char(':'));
    // Only the first colon counts, and it needs text on both sides. "a:b" stays (colon at 1, size
    // 3), while "Scan:" (colon at 4, size 5) and ":x" go on to the prefix.
    if (colon > 0 && colon <= proposed.size() - 2) return proposed;
    const QString prefix = QCoreApplication::translate("QObject", "Custom: ");
    // A translated prefix need not contain a colon, so the test above alone would not stop it from
    // being added twice.
    return proposed.startsWith(prefix) ? proposed : prefix + proposed;
}

QString CqvFilterInterfaceOptions::freeSpaceStyleSheet(const std::pair<qint64, qint64>& capacity)
{
    const qint64 freeKiB = capacity.first;
    const qint64 runs = capacity.second;
    // 204800 KiB are 200 * 1024, that is 200 MiB. Exactly 10 runs with exactly 200 MiB still give
    // black, and an unknown value of -1 lies below its limit and gives red.
    const bool low = runs < 10 || freeKiB < 204800;
    return QStringLiteral("color: %1").arg(low ? QStringLiteral("red") : QStringLiteral("black"));
}
