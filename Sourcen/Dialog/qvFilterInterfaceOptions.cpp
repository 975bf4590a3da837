/*
 * Fills combo boxes with fixed lists and answers small questions of wording, icons and colour for
 * the dialogs. The functions keep no state of their own: the image-automatics names and icons come
 * from one constant table searched by type number, and the launcher kind is read from the options
 * singleton when the format list is built. Texts are translated at the moment of the call.
 */
#include "Dialog/qvFilterInterfaceOptions.h"

#include "Files/qvFileTypes.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvFilterOptionsTypes.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QComboBox>

namespace {
// One row of the automatics table. The name and comment are the untranslated key that
// imageAutomaticsName hands to tr, and a null comment means the key has none.
struct SqvAutomatics
{
    unsigned type;
    const char* name;
    const char* comment;
    const char* icon;
};

// The menu icon is the same file with "_mnu" before ".svg".
const SqvAutomatics kAutomatics[] = {
    {1, "Auto", nullptr, "auto"},
    {2, "Auto CCR", nullptr, "auto_ccr"},
    {5, "Landscape", "translate this as Landschaft!", "auto_landscape"},
    {6, "Portrait", nullptr, "auto_portrait"},
    {7, "Gold", nullptr, "auto_gold"},
    {8, "Technic", nullptr, "auto_technic"},
    {9, "Evening", nullptr, "auto_evening"},
    {10, "Snow", nullptr, "auto_snow"},
    {11, "Night", nullptr, "auto_night"},
    {12, "HS Cast", nullptr, "auto_LT"},
    {13, "H Cast", nullptr, "auto_L"},
    {14, "S Cast", nullptr, "auto_T"},
    {15, "Skin", nullptr, "auto_skin"},
    {16, "Document", nullptr, "auto_document"},
    {18, "Ostrel", nullptr, "auto_ostrel"},
};

// The type numbers have gaps (3, 4 and 17 are absent), so a type is searched for and not used as
// an index. The result is null for an unlisted type.
const SqvAutomatics* automaticsOf(unsigned type)
{
    for (const SqvAutomatics& a : kAutomatics)
        if (a.type == type) return &a;
    return nullptr;
}

// Type 5 with "_mnu" gives ":/QV8_items/Buttons/auto_landscape_mnu.svg".
QIcon automaticsIcon(unsigned type, const char* suffix)
{
    const SqvAutomatics* a = automaticsOf(type);
    if (!a) return QIcon();
    return QIcon(QStringLiteral(":/QV8_items/Buttons/%1%2.svg").arg(QLatin1String(a->icon), QLatin1String(suffix)));
}

// Each format name is its own translation comment.
void addFormat(QComboBox* box, const char* name, int format)
{
    box->addItem(QIcon(), CqvFilterInterfaceOptions::tr(name, name), format);
}

bool isHostLaunch()
{
    // Tests a range of the enum, so a launcher kind placed between these two counts as a host as
    // well.
    const int kind = CqvSingleton<CqvFilterOptions>::instance().getLauncherKind();
    return kind >= EqvLauncherImageEditor32 && kind <= EqvLauncherTwain;
}
} // namespace

// An 8-bit image without infrared or RIR gets TIFF, PSD, JPEG, JP2 and PDF, a 16-bit one with
// infrared just TIFF. Signals are not blocked here, so a connected slot runs while the list is
// being rebuilt.
void CqvFilterInterfaceOptions::fillImageFormatComboBox(QComboBox* box, int /*colorMode*/, int bitsPerChannel,
    bool rirColorMode, bool withInfrared)
{
    if (!box) return;
    box->clear();
    if (isHostLaunch()) {
        addFormat(box, "Export", CFH_HostExport);
        return;
    }
    if (rirColorMode) addFormat(box, "DNG", CFH_DNG);
    addFormat(box, "TIFF", CFH_TIFF);
    if (!withInfrared && !rirColorMode) addFormat(box, "PSD", CFH_PSD);
    if (bitsPerChannel == 8) addFormat(box, "JPEG", CFH_JPEG);
    if (!withInfrared && bitsPerChannel != 1) addFormat(box, "JP2", CFH_JPEG2000);
    if (bitsPerChannel == 1 || bitsPerChannel == 8) addFormat(box, "PDF", CFH_PDF);
}

void CqvFilterInterfaceOptions::fillPrintResolutionComboBox(QObject* object, bool withExtremes)
{
    // The cast gives null for a null pointer and for an object that is no combo box, and nothing
    // is filled then.
    auto* box = qobject_cast<QComboBox*>(object);
    if (!box) return;
    const QSignalBlocker blocker(box);
    box->clear();
    if (withExtremes) box->addItem(QIcon(), tr("Typesetter (600 ppi)", "Typesetter (600 ppi)"), 600);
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

// Pixels are counted whole. Any other value, even an unknown one, gets two decimals.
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
    return a ? tr(a->name, a->comment) : QString();
}

QString CqvFilterInterfaceOptions::customTaskName(const QString& proposed)
{
    // Looks at the first colon, which needs text before it and at least one character after it:
    // "Art: Oil" stays, "Art:" and ":Oil" get the prefix. The later startsWith test matters for a
    // translated prefix without a colon, which would otherwise be added twice.
    const int colon = proposed.indexOf(QLatin1Char(':'));
    if (colon > 0 && colon <= proposed.size() - 2) return proposed;
    const QString prefix = QCoreApplication::translate("QObject", "Custom: ");
    return proposed.startsWith(prefix) ? proposed : prefix + proposed;
}

QString CqvFilterInterfaceOptions::freeSpaceStyleSheet(const std::pair<qint64, qint64>& capacity)
{
    const qint64 freeKiB = capacity.first;
    const qint64 runs = capacity.second;
    // Either shortage is enough: (300000, 9) is red, (204800, 10) is black. An unknown value of -1
    // falls below its limit and so shows red.
    const bool low = runs < 10 || freeKiB < 204800;
    return QStringLiteral("color: %1").arg(low ? QStringLiteral("red") : QStringLiteral("black"));
}
