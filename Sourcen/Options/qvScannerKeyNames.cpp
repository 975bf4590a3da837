#include "Options/qvScannerKeyNames.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvXml.h"
#include "Base/qvXmlName.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>

#include <algorithm>
#include <iterator>

namespace {
struct SqvScannerKeyName
{
    quint16 vendor;
    quint16 firstModel;
    quint16 lastModel;
    const char* name;
};

// By vendor, then model; a range stands for consecutive model numbers of one name.
// clang-format off
const SqvScannerKeyName keyNames[] = {
    {1, 1000, 1000, "AcerScanPremioST"},
    {1, 1200, 1200, "AgfaArcus1200"},
    {1, 2000, 2000, "AgfaSnapScan1236"},
    {1, 2720, 2720, "AcerScanWit2720S"},
    {1, 2740, 2740, "AcerScanWit2740S"},
    {1, 2750, 2751, "AcerScanWit2750U"},
    {2, 1100, 1100, "AgfaDuoScan"},
    {2, 1200, 1200, "AgfaStudioScanII"},
    {2, 1300, 1300, "AgfaStudioStar"},
    {4, 1000, 1000, "Avision630CS"},
    {4, 1100, 1100, "AvisionProA3"},
    {4, 1200, 1200, "Avision620CSPlus"},
    {4, 1300, 1300, "AvisionProA3Plus"},
    {5, 1000, 1000, "Canon300"},
    {5, 2000, 2000, "Canon600"},
    {5, 3000, 3000, "CanonFB1200s"},
    {5, 4000, 4000, "Canon2700F"},
    {5, 5000, 5000, "CanonFS2710"},
    {5, 6000, 6000, "Canon4000US"},
    {8, 100, 100, "EpsonV100"},
    {8, 200, 200, "EpsonV200"},
    {8, 300, 300, "EpsonV300"},
    {8, 330, 330, "EpsonV330"},
    {8, 350, 350, "EpsonV350"},
    {8, 370, 370, "EpsonV370"},
    {8, 500, 500, "EpsonRX500"},
    {8, 501, 501, "EpsonV500"},
    {8, 550, 550, "EpsonV550"},
    {8, 600, 600, "EpsonV600"},
    {8, 610, 610, "EpsonPerf610"},
    {8, 636, 636, "EpsonPerf636"},
    {8, 640, 640, "EpsonPerf640"},
    {8, 700, 700, "EpsonV700"},
    {8, 800, 800, "EpsonV800"},
    {8, 1050, 1050, "EpsonGTS50"},
    {8, 1200, 1200, "EpsonFS1200"},
    {8, 1201, 1201, "EpsonPerf1200"},
    {8, 1250, 1250, "EpsonPerf1250"},
    {8, 1260, 1260, "EpsonPerf1260"},
    {8, 1600, 1600, "EpsonExpr1600"},
    {8, 1640, 1640, "EpsonExpr1640"},
    {8, 1641, 1641, "EpsonPerf1640"},
    {8, 1670, 1670, "EpsonPerf1670"},
    {8, 1680, 1680, "EpsonExpr1680"},
    {8, 2400, 2400, "EpsonPerf2400"},
    {8, 2580, 2580, "EpsonPerf2580"},
    {8, 3170, 3170, "EpsonPerf3170"},
    {8, 3210, 3210, "EpsonFS3200"},
    {8, 4180, 4180, "EpsonPerf4180"},
    {8, 4490, 4490, "EpsonPerf4490"},
    {8, 4800, 4800, "EpsonDX4850"},
    {8, 4810, 4810, "EpsonRX620"},
    {8, 4812, 4812, "EpsonRX640"},
    {8, 4870, 4870, "EpsonPerf4870"},
    {8, 4990, 4990, "EpsonPerf4990"},
    {8, 5000, 5000, "EpsonGT5000"},
    {8, 5500, 5500, "EpsonGT5500"},
    {8, 6000, 6000, "EpsonGT6000"},
    {8, 6500, 6500, "EpsonGT6500"},
    {8, 8000, 8000, "EpsonGT8000"},
    {8, 8500, 8500, "EpsonGT8500"},
    {8, 9000, 9000, "EpsonGT9000"},
    {8, 9500, 9500, "EpsonGT9500"},
    {8, 9600, 9600, "EpsonGT9600"},
    {8, 9800, 9800, "EpsonPerf3200"},
    {8, 10000, 10000, "EpsonGT10000"},
    {8, 10001, 10001, "EpsonExpr10000"},
    {8, 11001, 11002, "EpsonExpr11000"},
    {8, 12000, 12000, "EpsonGT12000"},
    {8, 15000, 15000, "EpsonGT15000"},
    {8, 20000, 20000, "EpsonGT20000"},
    {13, 2500, 2500, "Howtek2500"},
    {13, 4000, 4000, "Howtek4000"},
    {13, 4500, 4500, "Howtek4500"},
    {13, 5500, 5500, "Howtek5500"},
    {13, 7500, 7500, "Howtek7500"},
    {14, 1, 1, "HPScanJet"},
    {14, 2, 2, "HPScanJetPlus"},
    {14, 3, 3, "HPScanJetIIc"},
    {14, 4, 4, "HPScanJetIIp"},
    {14, 5, 5, "HPScanJetIIcx"},
    {14, 6, 6, "HPScanJet3c"},
    {14, 7, 7, "HPScanJet3p"},
    {14, 8, 8, "HPScanJet8"},
    {14, 9, 9, "HPScanJet4p"},
    {14, 10, 10, "HPScanJet5p"},
    {17, 1000, 1000, "LeicaS1Pro"},
    {17, 1001, 1001, "LeicaS1Alpha"},
    {21, 2000, 2000, "MicroSME6"},
    {21, 2100, 2100, "MicroSMIII"},
    {21, 2200, 2200, "MicroSME3"},
    {21, 2300, 2300, "MicroSMIIsp"},
    {21, 2400, 2400, "MicroSM5"},
    {21, 2500, 2500, "MicroSM2000"},
    {21, 3000, 3000, "MicroSM630"},
    {21, 3100, 3100, "MicroSM330"},
    {21, 3200, 3200, "MicroSM9600XL"},
    {21, 3300, 3300, "MicroSM6400XL"},
    {21, 3400, 3400, "MicroSMX6"},
    {21, 3500, 3500, "MicroSMIV"},
    {21, 3600, 3600, "MicroSM636"},
    {21, 3700, 3700, "MicroSMV6USL"},
    {21, 3800, 3800, "MicroSMX12USL"},
    {21, 4000, 4000, "MicroAS1010"},
    {21, 4100, 4100, "MicroAS1100"},
    {21, 4181, 4181, "MicroAS1800F"},
    {21, 4250, 4250, "MicroAS2500"},
    {21, 4251, 4251, "MicroAS2500F"},
    {21, 4900, 4900, "MicroAS4000t"},
    {21, 4901, 4901, "MicroAS4000tf"},
    {21, 5700, 5700, "MicroSM5700"},
    {21, 6800, 6800, "MicroSM6800"},
    {21, 8700, 8700, "MicroSM8700"},
    {21, 9800, 9800, "MicroSM9800XL"},
    {26, 30, 30, "NikonLS30"},
    {26, 40, 40, "NikonLS40"},
    {26, 50, 50, "NikonLS50"},
    {26, 110, 110, "NikonAX110"},
    {26, 210, 210, "NikonAX210"},
    {26, 1000, 1000, "NikonLS1000"},
    {26, 1200, 1200, "NikonAX1200"},
    {26, 2000, 2000, "NikonLS2000"},
    {26, 4000, 4000, "NikonLS4000"},
    {26, 5000, 5000, "NikonLS5000"},
    {26, 8000, 8000, "NikonLS8000"},
    {26, 9000, 9000, "NikonLS9000"},
    {27, 1000, 1000, "PFUPS4800"},
    {27, 1100, 1100, "PFUPS9600"},
    {27, 1200, 1200, "PFUPS96EH"},
    {27, 1300, 1300, "PFUDL2400"},
    {31, 4512, 4512, "PolaroidCS120"},
    {31, 4950, 4950, "Polaroid4500Ultra"},
    {32, 1000, 1000, "Pentacon2000"},
    {32, 1500, 1500, "Pentacon2000"},
    {32, 3000, 3000, "Pentacon3000"},
    {32, 6000, 6000, "Pentacon6000"},
    {32, 7000, 7000, "Pentacon7000"},
    {35, 1000, 1000, "UmaxMirage"},
    {35, 1010, 1010, "UmaxPL1000"},
    {35, 1100, 1100, "UmaxPL1100"},
    {35, 1120, 1120, "UmaxPL1120"},
    {35, 1200, 1200, "UmaxMirageII"},
    {35, 2000, 2000, "UmaxPL2000"},
    {35, 2030, 2030, "UmaxPL3000"},
    {35, 2100, 2100, "UmaxPL"},
    {35, 2200, 2200, "UmaxPLII"},
    {35, 2210, 2210, "UmaxPL2100"},
    {35, 2300, 2300, "UmaxPLIII"},
    {35, 3000, 3000, "UmaxAstra1200S"},
    {35, 3100, 3100, "UmaxAstra600S"},
    {35, 3200, 3200, "UmaxAstra1220S"},
    {35, 3210, 3210, "UmaxAstra2200S"},
    {35, 3300, 3300, "UmaxAstra2400S"},
    {35, 3400, 3400, "UmaxAstra4000U"},
    {35, 4000, 4000, "HeidelJade"},
    {39, 1000, 1000, "AgfaArcusII"},
    {41, 2000, 2000, "AvisionIVina1200"},
    {45, 1790, 1790, "PIEPF1800U"},
    {45, 1800, 1800, "PIEPF1800AFL"},
    {45, 1810, 1810, "PIEPF1800LAB"},
    {45, 3600, 3600, "PIEPF3600"},
    {45, 3610, 3610, "ReflRPS3600"},
    {45, 3620, 3620, "PIEPF3600PS"},
    {45, 3630, 3630, "PIEPF3600U"},
    {45, 3640, 3640, "PIEPF3650U"},
    {45, 3650, 3650, "PIEPF3650"},
    {45, 4000, 4000, "PIEPS3650"},
    {45, 5000, 5000, "ReflMF5000"},
    {45, 6000, 6000, "PIEDD6000"},
    {45, 7200, 7200, "ProScan7200"},
    {45, 7250, 7250, "PIEPF7250U"},
    {45, 7253, 7253, "PIEPF7250Pro3"},
    {50, 4500, 4500, "Astra4500"},
    {50, 6700, 6700, "Astra6700"},
    {56, 1000, 1000, "ImaconFTI"},
    {56, 2000, 2000, "ImaconFTII"},
    {61, 1024, 1024, "PlustekST24"},
    {61, 1064, 1064, "PlustekST64"},
    {61, 5120, 5120, "PlustekOF120"},
    {61, 7200, 7200, "PlustekOF7200"},
    {61, 7201, 7201, "PlustekOF7200i"},
    {61, 7202, 7202, "QuatoIS5000"},
    {61, 7300, 7300, "PlustekOF7300"},
    {61, 7400, 7400, "PlustekOF7400"},
    {61, 7402, 7402, "PlustekOF7400"},
    {61, 7501, 7501, "PlustekOF7500i"},
    {61, 7502, 7502, "QuatoIS5000"},
    {61, 7503, 7504, "QuatoIS5000LED"},
    {61, 7600, 7600, "PlustekOF7600i"},
    {61, 7602, 7602, "PlustekOF7600i"},
    {61, 7685, 7685, "PlustekOLH850"},
    {61, 8100, 8100, "PlustekOF8100"},
    {61, 8200, 8200, "PlustekOF8200i"},
    {64, 2883, 2883, "MinoltaMulti"},
    {64, 2887, 2887, "MinoltaMultiPro"},
    {64, 2888, 2888, "MinoltaEliteII"},
    {64, 2889, 2889, "MinoltaDualIII"},
    {64, 2890, 2890, "MinoltaE5400"},
    {64, 2891, 2891, "MinoltaDualIV"},
    {64, 2892, 2892, "MinoltaE5400II"},
    {68, 3000, 3000, "MicroSMX6"},
    {68, 3001, 3001, "MicroSM5900"},
    {68, 3002, 3002, "MicroSM6100"},
    {68, 3003, 3003, "MicroSM4600"},
    {68, 3004, 3004, "MicroSMi900"},
    {68, 3005, 3005, "MicroSM3700"},
    {68, 3006, 3006, "MicroSMi700"},
    {68, 3007, 3007, "MicroSMS400"},
    {68, 3008, 3008, "MicroSM1000XL"},
    {68, 3009, 3009, "MicroSMi800"},
    {68, 3010, 3010, "MicroASM1F1"},
    {68, 3011, 3011, "MicroSME900"},
    {68, 3012, 3012, "Microtek9800XLPlus"},
    {68, 3013, 3013, "MicroAS3200XL"},
    {68, 3014, 3016, "MicroSMi800Plus"},
    {68, 3017, 3017, "Microtek9800XLPlus"},
    {68, 3018, 3018, "MicroASF2"},
    {68, 3019, 3019, "MicroSM1000XLPlus"},
    {68, 3021, 3021, "Microtek9800XLPlus"},
    {70, 4000, 4000, "Canon9900F"},
    {70, 4001, 4001, "Canon5000F"},
    {70, 4002, 4002, "Canon8000F"},
    {70, 4003, 4003, "Canon9950F"},
    {70, 4004, 4004, "Canon8400F"},
    {70, 4005, 4005, "Canon8600F"},
    {70, 4006, 4006, "Canon8800F"},
    {70, 4007, 4007, "Canon4400F"},
    {70, 4008, 4008, "Canon5600F"},
    {70, 4009, 4009, "Canon9000F"},
    {70, 4010, 4010, "CanonLiDE100"},
    {70, 4011, 4011, "Canon9000F"},
    {77, 1, 1, "LeafScan45"},
    {77, 2, 2, "LeafScan35"},
    {79, 1000, 1002, "LHproTopaz"},
    {79, 1003, 1003, "LHproCG3300"},
    {79, 1004, 1004, "LHproNexScan"},
    {79, 1005, 1005, "LHproTango"},
    {79, 1006, 1006, "LHproPrimeScan"},
};
// clang-format on

bool operator<(const SqvScannerKeyName& entry, quint32 id)
{
    return ((quint32(entry.vendor) << 16) | entry.lastModel) < id;
}

const char* const scanModeCodes[]
    = {"R", "T", "W", "T6x45", "T6x6", "T6x7", "T6x8", "T6x9", "F", "T35mmSlide", "T35mmFilm", "T6x12"};

// The name part stands inside a file name: a "/" in it would make the name a path.
QString bracketed(QString namePart)
{
    namePart.replace(QLatin1Char('/'), QLatin1Char('_'));
    return namePart.isEmpty() ? QString() : QLatin1Char('(') + namePart + QLatin1Char(')');
}
} // namespace

QString scannerKeyName(quint32 scannerId)
{
    const auto it = std::lower_bound(std::begin(keyNames), std::end(keyNames), scannerId);
    if (it != std::end(keyNames) && ((quint32(it->vendor) << 16) | it->firstModel) <= scannerId)
        return QString::fromLatin1(it->name);
    return QStringLiteral("Other");
}

QString scanModeFileCode(int scanMode)
{
    if (scanMode < 1 || scanMode > int(std::size(scanModeCodes))) return QString();
    return QString::fromLatin1(scanModeCodes[scanMode - 1]);
}

QString scannerDisplayName(const QString& vendor, const QString& model)
{
    if (vendor.isEmpty() || model.isEmpty()) return QString();
    return vendor + QLatin1Char(' ') + model;
}

QString scannerVendorAndModel(const QString& vendor, const QString& model)
{
    return vendor + QLatin1Char(' ') + model;
}

QString scannerNamePart(const QString& vendor, const QString& model)
{
    QString part = scannerDisplayName(vendor, model);
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    return part;
}

QString frameSettingsFileNameXML(int scanMode, const QString& namePart)
{
    const QString code = scanModeFileCode(scanMode);
    if (code.isEmpty()) {
        qvDebug("CqvFilterOptions::getFrameSettingsFileNameXML : Error: Unknown scan mode!");
        return QStringLiteral(".xml");
    }
    return code + bracketed(namePart) + QStringLiteral(".xml");
}

QString previewFileName(bool zoom, int scanMode, const QString& namePart)
{
    const QString code = scanModeFileCode(scanMode);
    if (code.isEmpty()) {
        qvDebug("CqvFilterOptions::getPreviewFileName : Error: Unknown scan mode!");
        return QString();
    }
    return (zoom ? QStringLiteral("Zoom") : QStringLiteral("Prev")) + code + bracketed(namePart);
}

QString previewFilePath(const QString& previewsFolder, const QString& fileName)
{
    const QString folder = plainFilePath(previewsFolder);
    if (folder.isEmpty() || fileName.isEmpty()) return QString();
    return folder + QLatin1Char('/') + fileName;
}

QString masksFileName(const QString& namePart)
{
    return QStringLiteral("Masks") + bracketed(namePart) + QStringLiteral(".xml");
}

QString optionsFileName(const QString& namePart)
{
    return QStringLiteral("Options") + bracketed(namePart) + QStringLiteral(".xml");
}

QString scanDimensionsFileName(quint32 scannerId)
{
    return QStringLiteral("ScanDimensionsSettings(") + scannerKindText(scannerId) + QStringLiteral(").xml");
}

QString frameSettingsFilePath(const QString& prefsFolder, const QString& frameSettingsFileName, bool frameSets)
{
    return plainFilePath(prefsFolder) + (frameSets ? QStringLiteral("/FrameSets") : QStringLiteral("/FrameSettings"))
        + frameSettingsFileName;
}

QStringList frameSettingsNames(const QString& prefsFolder, const QString& frameSettingsFileName, bool frameSets)
{
    const QString path = frameSettingsFilePath(prefsFolder, frameSettingsFileName, frameSets);
    QStringList names;
    if (!QFileInfo(path).isFile()) return names;
    CqvXml xml;
    xml.loadFromFile(path);
    if (xml.getRoot().getName() != (frameSets ? "FrameSet" : "FrameSettings")) return names;
    for (const CqvXmlElement* child : xml.getRoot().getChildren())
        names << NqvXmlName::decode(child->getName().toQString());
    return names;
}

QString standardInputProfileName(
    quint32 scannerId, const QString& modelName, bool transparency, bool kodachrome)
{
    struct SqvFixedModel
    {
        quint32 id;
        const char* text;
    };
    static const SqvFixedModel fixedModels[]
        = {{0x1A0028, "LS-40 ED"}, {0x1A0032, "LS-50 ED"}, {0x1A0FA0, "LS-4000 ED"}, {0x1A1388, "LS-5000 ED"},
            {0x1A1F40, "LS-8000 ED"}, {0x1A2328, "LS-9000 ED"}, {0x3D1C22, "IntelliScan 5000"},
            {0x3D1D4E, "IntelliScan 5000"}, {0x3D1D4F, "IntelliScan 5000L"}, {0x3D1D50, "IntelliScan 5000L"},
            {0x400B4A, "Minolta Elite 5400"}, {0x400B4C, "Minolta Elite 5400II"}};
    // Model names that hold a "/" and are shortened in the profile's file name.
    static const char* const renamedModels[][2] = {{"Perfection V700/V750", "PerfectionV700"},
        {"Perfection V800/V850", "Perfection V800"}, {"ArtixScan M1/F1", "ArtixScanF1"}};

    QString model = modelName;
    for (const auto& renamed : renamedModels)
        if (modelName == QLatin1String(renamed[0])) model = QString::fromLatin1(renamed[1]);
    for (const SqvFixedModel& fixed : fixedModels)
        if (fixed.id == scannerId) model = QString::fromLatin1(fixed.text);

    const QChar kind = transparency && kodachrome ? QLatin1Char('K')
        : transparency                            ? QLatin1Char('T')
                                                  : QLatin1Char('R');
    return QStringLiteral("QVprof") + kind + QStringLiteral(" (") + model + QStringLiteral(").icc");
}

bool createIT8LogFolder(QString& folder)
{
    const QStringList desktops = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    if (desktops.isEmpty()) return false;
    const QString desktop = desktops.first();
    QString name = QStringLiteral("IT8Calibration_") + QDateTime::currentDateTime().toString(Qt::TextDate);
    name.replace(QLatin1Char(':'), QLatin1Char('_'));
    if (!QDir(desktop).mkpath(name))
        qvDebug(QStringLiteral("Failed to create sub directory %1 in %2").arg(name, desktop));
    const QFileInfo target(desktop + QDir::separator() + name);
    if (!target.isDir()) {
        qvDebug(QStringLiteral(
            "createNewIT8LogDirectory error: target dir %1 does notexist and could not be created")
                    .arg(target.absoluteFilePath()));
        return false;
    }
    folder = target.absoluteFilePath();
    return true;
}
