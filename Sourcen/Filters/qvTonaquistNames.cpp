#include "Filters/qvTonaquistNames.h"

#include <map>
#include <mutex>

const std::vector<SqvTonaquistScannerRow>& tonaquistScannerRows()
{
    // id, profile group, the product name as its maker sells it (blanks kept as printed on
    // the scanner's own labels).
    static const std::vector<SqvTonaquistScannerRow> rows {
        {"AcerScanPremioST", "Other", "BenQ(Acer) ScanPremio ST"},
        {"AgfaSnapScan1236", "Other", "Agfa SnapScan 1236"},
        {"AcerScanWit2720S", "Other", "BenQ(Acer) ScanWit 2720S"},
        {"AcerScanWit2740S", "Other", "BenQ(Acer) ScanWit 2740S"},
        {"AcerScanWit2750U", "Other", "BenQ(Acer) ScanWit 2750U"},
        {"AgfaArcus1200", "Other", "Agfa Arcus 1200"},
        {"AgfaArcusII", "Other", "Agfa Arcus II"},
        {"Apple300", "Other", "Apple OneScanner  300"},
        {"Apple600", "Other", "Apple OneScanner  600"},
        {"Astra4500", "Other", "Umax Astra 4500"},
        {"Astra6700", "Other", "Umax Astra 6700"},
        {"Avision630CS", "Other", "Avision AV630CS"},
        {"AvisionProA3", "Other", "Avision FB6000E ProA3"},
        {"Avision620CSPlus", "Other", "Avision AV620CS Plus"},
        {"AvisionProA3Plus", "Other", "Avision FB6080E ProA3 Plus"},
        {"AvisionIVina1200", "Other", "Avision iVina FB1200"},
        {"Canon300", "Other", "Canon CanoScan  300"},
        {"Canon600", "Other", "Canon CanoScan  600"},
        {"CanonFB1200s", "Other", "Canon CanoScan FB 1200S"},
        {"Canon2700F", "Other", "Canon CanoScan 2700F"},
        {"CanonFS2710", "Other", "Canon CanoScan FS 2710"},
        {"Canon4000US", "Other", "Canon CanoScan FS 4000US"},
        {"Canon8000F", "Other", "Canon CanoScan 8000F"},
        {"Canon9900F", "Other", "Canon CanoScan 9900F"},
        {"Canon9950F", "Other", "Canon CanoScan 9950F"},
        {"HeidelCircon", "Other", "Heidelberg Circon"},
        {"HeidelLS2400XL", "Other", "Heidelberg Linoscan 2400 XL"},
        {"HeidelLS2650", "Other", "Heidelberg Linoscan 2650"},
        {"HeidelQuickStep", "Other", "Heidelberg QuickStep"},
        {"Howtek2500", "Other", "Howtek HiResolve 2500"},
        {"Howtek4000", "Other", "Howtek HiResolve 4000"},
        {"Howtek4500", "Other", "Howtek HR 4500"},
        {"Howtek5500", "Other", "Howtek HR 5500"},
        {"Howtek6500", "Other", "Howtek HR 6500"},
        {"Howtek7500", "Other", "Howtek HR 7500"},
        {"ImaconFTI", "Other", "Imacon Flextight Photo"},
        {"ImaconFTII", "Other", "Imacon Flextight II"},
        {"LeicaS1Pro", "Other", "Leica S1 Pro"},
        {"LeicaS1Alpha", "Other", "Leica S1 Alpha"},
        {"PFUPS4800", "Other", "PFU ScanPartner 4800"},
        {"PFUPS9600", "Other", "PFU ScanPartner 9600"},
        {"PFUPS96EH", "Other", "PFU ScanPartner 96EH"},
        {"PFUDL2400", "Other", "PFU DL 2400"},
        {"QuatoXFpro", "Other", "Quato X-Finity Pro"},
        {"QuatoXFpro36", "Other", "Quato X-Finity Pro 36"},
        {"QuatoXFpro42", "Other", "Quato X-Finity Pro 42"},
        {"QuatoXFpro48", "Other", "Quato X-Finity Pro 48"},
        {"QuatoXFXL", "Other", "Quato X-Finity XL"},
        {"Pentacon2000", "Other", "Pentacon Scan 2000"},
        {"Pentacon3000", "Other", "Pentacon Scan 3000"},
        {"Pentacon5000", "Other", "Pentacon Scan 5000"},
        {"Pentacon6000", "Other", "Pentacon Scan 6000"},
        {"Pentacon7000", "Other", "Pentacon Scan 7000"},
        {"UmaxPL270", "Other", "Umax PowerLook 270"},
        {"Other", "Other", "Other"},
        {"AgfaDuoScan", "AgfaMicrotekPolaroid", "Agfa DuoScan"},
        {"AgfaDuoScanF40", "AgfaMicrotekPolaroid", "Agfa DuoScan f40"},
        {"AgfaDuoScanHiD", "AgfaMicrotekPolaroid", "Agfa DuoScan HiD"},
        {"AgfaDuoScanT1200", "AgfaMicrotekPolaroid", "Agfa DuoScan T1200"},
        {"AgfaDuoScanT2000", "AgfaMicrotekPolaroid", "Agfa DuoScan T2000 XL"},
        {"AgfaDuoScanT2500XL", "AgfaMicrotekPolaroid", "Agfa DuoScan T2500 XL"},
        {"AgfaStudioScanII", "AgfaMicrotekPolaroid", "Agfa StudioScan II"},
        {"AgfaStudioStar", "AgfaMicrotekPolaroid", "Agfa StudioStar"},
        {"LaCieBS48", "AgfaMicrotekPolaroid", "LaCie BlueScan 48"},
        {"MicroSME6", "AgfaMicrotekPolaroid", "Microtek ScanMaker E6"},
        {"MicroSMIII", "AgfaMicrotekPolaroid", "Microtek ScanMaker III"},
        {"MicroSME3", "AgfaMicrotekPolaroid", "Microtek ScanMaker E3"},
        {"MicroSMIIsp", "AgfaMicrotekPolaroid", "Microtek ScanMaker IISP"},
        {"MicroSM5", "AgfaMicrotekPolaroid", "Microtek ScanMaker 5"},
        {"MicroSM2000", "AgfaMicrotekPolaroid", "Microtek ScanMaker 2000"},
        {"MicroSM630", "AgfaMicrotekPolaroid", "Microtek ScanMaker  630"},
        {"MicroSM330", "AgfaMicrotekPolaroid", "Microtek ScanMaker  330"},
        {"MicroSM9800XL", "AgfaMicrotekPolaroid", "Microtek ScanMaker 9800XL"},
        {"MicroSM9600XL", "AgfaMicrotekPolaroid", "Microtek ScanMaker 9600XL"},
        {"MicroSM6400XL", "AgfaMicrotekPolaroid", "Microtek ScanMaker 6400XL"},
        {"MicroSMX6", "AgfaMicrotekPolaroid", "Microtek ScanMaker X6"},
        {"MicroSMIV", "AgfaMicrotekPolaroid", "Microtek ScanMaker IV"},
        {"MicroSM636", "AgfaMicrotekPolaroid", "Microtek ScanMaker  636"},
        {"MicroSMV6USL", "AgfaMicrotekPolaroid", "Microtek ScanMaker V6USL"},
        {"MicroSMX12USL", "AgfaMicrotekPolaroid", "Microtek ScanMaker X12USL"},
        {"MicroAS120tf", "AgfaMicrotekPolaroid", "Microtek ArtixScan  120tf"},
        {"MicroAS1010", "AgfaMicrotekPolaroid", "Microtek ArtixScan 1010"},
        {"MicroAS1100", "AgfaMicrotekPolaroid", "Microtek ArtixScan 1100"},
        {"MicroAS1800F", "AgfaMicrotekPolaroid", "Microtek ArtixScan 1800f"},
        {"MicroAS2020", "AgfaMicrotekPolaroid", "Microtek ArtixScan 2020"},
        {"MicroAS2500", "AgfaMicrotekPolaroid", "Microtek ArtixScan 2500"},
        {"MicroAS2500F", "AgfaMicrotekPolaroid", "Microtek ArtixScan 2500f"},
        {"MicroAS4000t", "AgfaMicrotekPolaroid", "Microtek ArtixScan 4000t"},
        {"MicroAS4000tf", "AgfaMicrotekPolaroid", "Microtek ArtixScan 4000tf"},
        {"MicroAS4500t", "AgfaMicrotekPolaroid", "Microtek ArtixScan 4500t"},
        {"MicroSM5700", "AgfaMicrotekPolaroid", "Microtek ScanMaker 5700"},
        {"MicroSM8700", "AgfaMicrotekPolaroid", "Microtek ScanMaker 8700"},
        {"MicroSM6800", "AgfaMicrotekPolaroid", "Microtek ScanMaker 6800"},
        {"MicroSM5900", "AgfaMicrotekPolaroid", "Microtek ScanMaker 5900"},
        {"MicroSM6100", "AgfaMicrotekPolaroid", "Microtek ScanMaker 6100"},
        {"MicroSM4600", "AgfaMicrotekPolaroid", "Microtek ScanMaker 4600"},
        {"MicroSMi900", "AgfaMicrotekPolaroid", "Microtek ScanMaker i900"},
        {"MicroSM3700", "AgfaMicrotekPolaroid", "Microtek ScanMaker 3700"},
        {"MicroSMi700", "AgfaMicrotekPolaroid", "Microtek ScanMaker i700"},
        {"MicroSMS400", "AgfaMicrotekPolaroid", "Microtek ScanMaker S400"},
        {"MicroSM1000XL", "AgfaMicrotekPolaroid", "Microtek ScanMaker 1000XL"},
        {"MicroSM1000XLPlus", "AgfaMicrotekPolaroid", "Microtek ScanMaker 1000XL Plus"},
        {"MicroASM1F1", "AgfaMicrotekPolaroid", "Microtek ArtixScan M1"},
        {"MicroASF2", "AgfaMicrotekPolaroid", "Microtek ArtixScan F2"},
        {"MicroSME900", "AgfaMicrotekPolaroid", "Microtek ScanMaker 900"},
        {"QuatoIS1600", "AgfaMicrotekPolaroid", "Quato IntelliScan 1600"},
        {"QuatoXFUltra", "AgfaMicrotekPolaroid", "Quato X-Finity Ultra"},
        {"PolaroidCS120", "AgfaMicrotekPolaroid", "Polaroid SprintScan 120"},
        {"Polaroid4500Ultra", "AgfaMicrotekPolaroid", "Polaroid SprintScan 4000 Plus Ultra"},
        {"PolaroidSS4000", "AgfaMicrotekPolaroid", "Polaroid SprintScan 4000"},
        {"BraunMMSS3600", "KodakPieReflecta", "Braun Multimag SlideScan 3600"},
        {"BraunMMSS4000", "KodakPieReflecta", "Braun Multimag SlideScan 4000"},
        {"BraunMMSS6000", "KodakPieReflecta", "Braun Multimag SlideScan 6000"},
        {"KodakRFS3600", "KodakPieReflecta", "Kodak RFS 3600"},
        {"MediaxSS1800AFL", "KodakPieReflecta", "Mediax SlideScan 1800 AFL"},
        {"MediaxSS1800", "KodakPieReflecta", "Mediax SlideScan 1800"},
        {"MediaxSS2700Pro", "KodakPieReflecta", "Mediax SlideScan 2700 Pro"},
        {"MediaxSS7200Pro", "KodakPieReflecta", "Mediax SlideScan 7200 Pro"},
        {"MediaxWS3600pro", "KodakPieReflecta", "Mediax WorkScan 3600 Pro"},
        {"MicroFS35", "KodakPieReflecta", "Microtek FilmScan   35"},
        {"MicroFS1800", "KodakPieReflecta", "Microtek FilmScan 1800"},
        {"MicroFS2700", "KodakPieReflecta", "Microtek FilmScan 2700"},
        {"MicroFS3600", "KodakPieReflecta", "Microtek FilmScan 3600"},
        {"PIEPS3600OEM", "KodakPieReflecta", "PIE PowerSlide 3600 (OEM)"},
        {"PIEPS3650OEM", "KodakPieReflecta", "PIE PowerSlide 3650 (OEM)"},
        {"PIEPF1800U", "KodakPieReflecta", "PIE PrimeFilm 1800u"},
        {"PIEPF1800AFL", "KodakPieReflecta", "PIE PrimeFilm 1800 AFL"},
        {"PIEPF1800LAB", "KodakPieReflecta", "PIE PrimeFilm 1800 LAB"},
        {"PIEPF2700OEM", "KodakPieReflecta", "PIE PrimeFilm 2700 (OEM)"},
        {"PIEPF3600OEM", "KodakPieReflecta", "PIE PrimeFilm 3600 (OEM)"},
        {"PIEPF3650OEM", "KodakPieReflecta", "PIE PrimeFilm 3650 (OEM)"},
        {"PIEPF3650POEM", "KodakPieReflecta", "PIE PrimeFilm 3650 Pro (OEM)"},
        {"PIEPF7250OEM", "KodakPieReflecta", "PIE PrimeFilm 7250 (OEM)"},
        {"PIEPF7250POEM", "KodakPieReflecta", "PIE PrimeFilm 7250 Pro (OEM)"},
        {"PIEPFXA", "KodakPieReflecta", "PIE PrimeFilm XA"},
        {"PIEPF3650U", "KodakPieReflecta", "PIE PrimeFilm 3650u"},
        {"PIEPF7250U", "KodakPieReflecta", "PIE PrimeFilm 7250u"},
        {"PIEPFX", "KodakPieReflecta", "PIE PrimeFilm XAs"},
        {"PIEPS5000", "KodakPieReflecta", "PIE PowerSlide 5000"},
        {"ReflIS1800", "KodakPieReflecta", "Reflecta iScan 1800"},
        {"ReflIS3600", "KodakPieReflecta", "Reflecta iScan 3600"},
        {"ReflCS2700", "KodakPieReflecta", "Reflecta CrystalScan 2700"},
        {"ReflRPS3600", "KodakPieReflecta", "Reflecta RPS 3600"},
        {"ReflRPS10M", "KodakPieReflecta", "Reflecta RPS 10M"},
        {"PIEPF3600PS", "KodakPieReflecta", "PIE PrimeFilm 3600 Pro Series"},
        {"ReflSS1800", "KodakPieReflecta", "Reflecta SlideScan 1800"},
        {"PIEPF3600U", "KodakPieReflecta", "PIE PrimeFilm 3600u"},
        {"ReflPS3600", "KodakPieReflecta", "Reflecta ProScan 3600"},
        {"PIEPF3650", "KodakPieReflecta", "PIE PrimeFilm 3650"},
        {"PIEPS3650", "KodakPieReflecta", "PIE PowerSlide 3650"},
        {"PIEDD6000", "KodakPieReflecta", "PIE DigitDia 6000"},
        {"PIEPF7250Pro3", "KodakPieReflecta", "PIE PrimeFilm 7250 Pro3"},
        {"SmartDiskSS2700", "KodakPieReflecta", "SmartDisk FlashPath SlideScan 2700"},
        {"SmartDiskSS3600", "KodakPieReflecta", "SmartDisk FlashPath SlideScan 3600"},
        {"UmaxAstra180", "KodakPieReflecta", "Umax Astra  180"},
        {"UmaxPL180", "KodakPieReflecta", "Umax PowerLook  180"},
        {"BraunFS120", "ReflectaMF5000", "Braun FS 120"},
        {"PIEPF120", "ReflectaMF5000", "PIE PrimeFilm 120"},
        {"ReflMF5000", "ReflectaMF5000", "Reflecta MF 5000"},
        {"Canon4400F", "Canon4400F", "Canon CanoScan 4400F"},
        {"Canon5600F", "Canon8800F", "Canon CanoScan 5600F"},
        {"Canon8800F", "Canon8800F", "Canon CanoScan 8800F"},
        {"Canon9000F", "Canon8800F", "Canon CanoScan 9000F"},
        {"Canon9000FMk2", "Canon8800F", "Canon CanoScan 9000F Mark II"},
        {"Canon8400F", "Canon8400F", "Canon CanoScan 8400F"},
        {"Canon8600F", "Canon8600F", "Canon CanoScan 8600F"},
        {"EpsonV100", "Epson", "Epson Perf. V100 (GT-F650)"},
        {"EpsonV10", "Epson", "Epson Perf. V10 (GT-S600)"},
        {"EpsonV30", "Epson", "Epson Perf. V30 (GT-F520)"},
        {"EpsonV33", "Epson", "Epson Perf. V33 (GT-S630)"},
        {"EpsonV37", "Epson", "Epson Perf. V37 (GT-S650)"},
        {"EpsonV200", "Epson", "Epson Perf. V200 (GT-F670)"},
        {"EpsonV300", "Epson", "Epson Perf. V300 (GT-F720)"},
        {"EpsonV330", "Epson", "Epson Perf. V330 (GT-F730)"},
        {"EpsonV350", "Epson", "Epson Perf. V350 (GT-F700)"},
        {"EpsonV370", "Epson", "Epson Perf. V370 (GT-F740)"},
        {"EpsonRX500", "Epson", "Epson Stylus Photo RX500"},
        {"EpsonPerf610", "Epson", "Epson Perf.  610"},
        {"EpsonPerf636", "Epson", "Epson Perf.  636"},
        {"EpsonPerf640", "Epson", "Epson Perf.  640"},
        {"EpsonGTS50", "Epson", "Epson GT-S50"},
        {"EpsonFS1200", "Epson", "Epson FilmScan 1200"},
        {"EpsonPerf1200", "Epson", "Epson Perf. 1200"},
        {"EpsonPerf1240", "Epson", "Epson Perf. 1240"},
        {"EpsonPerf1250", "Epson", "Epson Perf. 1250"},
        {"EpsonPerf1260", "Epson", "Epson Perf. 1260"},
        {"EpsonExpr636OEM", "Epson", "Epson Expr.  636 (OEM)"},
        {"EpsonExpr800OEM", "Epson", "Epson Expr.  800 (OEM)"},
        {"EpsonExpr1600", "Epson", "Epson Expr. 1600"},
        {"EpsonExpr1640", "Epson", "Epson Expr. 1640XL"},
        {"EpsonPerf1640", "Epson", "Epson Perf. 1640SU"},
        {"EpsonPerf1650", "Epson", "Epson Perf. 1650"},
        {"EpsonPerf1660", "Epson", "Epson Perf. 1660"},
        {"EpsonPerf1670", "Epson", "Epson Perf. 1670"},
        {"EpsonExpr1680", "Epson", "Epson Expr. 1680"},
        {"EpsonPerf2400", "Epson", "Epson Perf. 2400"},
        {"EpsonPerf2450", "Epson", "Epson Perf. 2450"},
        {"EpsonPerf2580", "Epson", "Epson Perf. 2580"},
        {"EpsonPerf3170", "Epson", "Epson Perf. 3170"},
        {"EpsonPerf3200", "Epson", "Epson Perf. 3200"},
        {"EpsonPerf4180", "Epson", "Epson Perf. 4180"},
        {"EpsonPerf4490", "Epson", "Epson Perf. 4490"},
        {"EpsonDX4850", "Epson", "Epson Stylus DX4850"},
        {"EpsonRX620", "Epson", "Epson Stylus Photo RX620"},
        {"EpsonRX640", "Epson", "Epson Stylus Photo RX640"},
        {"EpsonPerf4870", "Epson", "Epson Perf. 4870"},
        {"EpsonPerf4990", "Epson", "Epson Perf. 4990"},
        {"EpsonGT5000", "Epson", "Epson GT-5000"},
        {"EpsonGT5500", "Epson", "Epson GT-5500"},
        {"EpsonGT6000", "Epson", "Epson GT-6000"},
        {"EpsonGT6500", "Epson", "Epson GT-6500"},
        {"EpsonGT8000", "Epson", "Epson GT-8000"},
        {"EpsonGT8500", "Epson", "Epson GT-8500"},
        {"EpsonGT9000", "Epson", "Epson GT-9000"},
        {"EpsonGT9500", "Epson", "Epson GT-9500"},
        {"EpsonGT9600", "Epson", "Epson GT-9600"},
        {"EpsonGT10000", "Epson", "Epson GT-10000"},
        {"EpsonExpr10000", "Epson", "Epson Expr. 10000XL"},
        {"EpsonExpr11000", "Epson", "Epson Expr. 11000XL"},
        {"EpsonExpr836XL", "Epson", "Epson Expr.  836XL"},
        {"EpsonGT12000", "Epson", "Epson GT-12000"},
        {"EpsonGT15000", "Epson", "Epson GT-15000"},
        {"EpsonGT20000", "Epson", "Epson GT-20000"},
        {"EpsonGT30000", "Epson", "Epson GT-30000"},
        {"EpsonV500", "EpsonV500", "Epson Perf. V500 (GT-X770)"},
        {"EpsonV550", "EpsonV500", "Epson Perf. V550 (GT-X820)"},
        {"EpsonV600", "EpsonV500", "Epson Perf. V600 (GT-X820)"},
        {"EpsonPerf600", "LinohellUmax", "Epson Perf.  600"},
        {"HeidelJade", "LinohellUmax", "Heidelberg Linoscan Jade"},
        {"HeidelJadeII", "LinohellUmax", "Heidelberg Linoscan Jade II"},
        {"HeidelOpalUltra", "LinohellUmax", "Heidelberg Opal Ultra"},
        {"HeidelSaphir", "LinohellUmax", "Heidelberg Saphir"},
        {"HeidelSaphirHiRes", "LinohellUmax", "Heidelberg Saphir HiRes"},
        {"HeidelSaphirUltra", "LinohellUmax", "Heidelberg Saphir Ultra"},
        {"HeidelSaphirUltraII", "LinohellUmax", "Heidelberg Saphir Ultra II"},
        {"HeidelLS1400", "LinohellUmax", "Heidelberg Linoscan 1400"},
        {"HeidelLS1450", "LinohellUmax", "Heidelberg Linoscan 1450"},
        {"HeidelLS1800", "LinohellUmax", "Heidelberg Linoscan 1800"},
        {"HeidelLS2200", "LinohellUmax", "Heidelberg Linoscan 2200"},
        {"QuatoXF3k", "LinohellUmax", "Quato X-Finity 3k"},
        {"UmaxMirage", "LinohellUmax", "Umax Mirage"},
        {"UmaxPL1000", "LinohellUmax", "Umax PowerLook 1000"},
        {"UmaxPL1100", "LinohellUmax", "Umax PowerLook 1100"},
        {"UmaxPL1120", "LinohellUmax", "Umax PowerLook 1120"},
        {"UmaxMirageII", "LinohellUmax", "Umax Mirage II"},
        {"UmaxPL", "LinohellUmax", "Umax PowerLook"},
        {"UmaxPLII", "LinohellUmax", "Umax PowerLook II"},
        {"UmaxPL2000", "LinohellUmax", "Umax PowerLook 2000"},
        {"UmaxPL2100", "LinohellUmax", "Umax PowerLook 2100"},
        {"UmaxPLIII", "LinohellUmax", "Umax PowerLook III"},
        {"UmaxPL3000", "LinohellUmax", "Umax PowerLook 3000"},
        {"UmaxAstra1200S", "LinohellUmax", "Umax Astra 1200S"},
        {"UmaxAstra600S", "LinohellUmax", "Umax Astra  600S"},
        {"UmaxAstra1220S", "LinohellUmax", "Umax Astra 1220S"},
        {"UmaxAstra2200S", "LinohellUmax", "Umax Astra 2200S"},
        {"UmaxAstra2400S", "LinohellUmax", "Umax Astra 2400S"},
        {"UmaxAstra4000U", "LinohellUmax", "Umax Astra 4000U"},
        {"EpsonV700", "EpsonV700", "Epson Perf. V700 (GT-X970)"},
        {"EpsonV750Pro", "EpsonV700", "Epson Perf. V750 Pro"},
        {"EpsonV800", "EpsonV700", "Epson Perf. V800 (GT-X980)"},
        {"EpsonFS3200", "EpsonF3200", "Epson FS 3200"},
        {"HPScanJet", "HPsdk", "HP ScanJet"},
        {"HPScanJetPlus", "HPsdk", "HP ScanJet Plus"},
        {"HPScanJetIIc", "HPsdk", "HP ScanJet IIc"},
        {"HPScanJetIIp", "HPsdk", "HP ScanJet IIp"},
        {"HPScanJetIIcx", "HPsdk", "HP ScanJet IIcx"},
        {"HPScanJet3c", "HPsdk", "HP ScanJet 3c"},
        {"HPScanJet3p", "HPsdk", "HP ScanJet 3p"},
        {"HPScanJet8", "HPsdk", "HP ScanJet 8200 Series"},
        {"HPScanJet4p", "HPsdk", "HP ScanJet 4p"},
        {"HPScanJet5p", "HPsdk", "HP ScanJet 5p"},
        {"HP8200", "HPsdk", "HP ScanJet 8200"},
        {"HP4600", "HPsdk", "HP ScanJet 4600"},
        {"HP3970", "HPsdk", "HP ScanJet 3970"},
        {"HP3800", "HPsdk", "HP ScanJet 3800"},
        {"HP4370", "HPsdk", "HP ScanJet 4370"},
        {"HP4070", "HPsdk", "HP ScanJet 4070"},
        {"HP8300", "HPsdk", "HP ScanJet 8300"},
        {"HPPS3300", "HPsdk", "HP PhotoSmart S20 (3300)"},
        {"HP3770", "HPsdk", "HP ScanJet 3770"},
        {"HP5590", "HPsdk", "HP ScanJet 5590"},
        {"HP7100", "HPsdk", "HP ScanJet 7100"},
        {"HP4050", "HPsdk", "HP ScanJet 4050"},
        {"HP4800", "HP4890", "HP ScanJet 4800"},
        {"LeafScan45", "Leaf", "Leaf Lumina Scan 45"},
        {"LeafScan35", "Leaf", "Leaf Lumina Scan 35"},
        {"LHproTopaz", "LinohellPro", "Heidelberg Topaz"},
        {"LHproCG3300", "Chromagraph", "Heidelberg ChromaGraph 3300"},
        {"LHproNexScan", "NexScan", "Heidelberg NexScan"},
        {"LHproTango", "Tango", "Heidelberg Tango/XL"},
        {"LHproPrimeScan", "Tango", "Heidelberg PrimeScan"},
        {"MicroSMi800", "MicrotekI800", "Microtek ScanMaker i800"},
        {"Microtek9800XLPlus", "Microtek9800XLPlus", "Microtek ScanMaker 9800XL Plus"},
        {"MicroAS3200XL", "MicrotekI800Plus", "Microtek ArtixScan 3200XL"},
        {"MicroSMi800Plus", "MicrotekI800Plus", "Microtek ScanMaker i800 Plus"},
        {"MinoltaMulti", "Minolta", "Minolta Dimage Scan Multi"},
        {"MinoltaMultiII", "Minolta", "Minolta Dimage Scan Multi II"},
        {"MinoltaMultiPro", "Minolta", "Minolta Dimage Scan Multi Pro"},
        {"MinoltaEliteII", "Minolta", "Minolta Dimage Scan Elite II"},
        {"MinoltaDualIII", "Minolta", "Minolta Dimage Scan Dual III"},
        {"MinoltaE5400", "Minolta", "Minolta Dimage Scan Elite 5400"},
        {"MinoltaDualIV", "Minolta", "Minolta Dimage Scan Dual IV"},
        {"MinoltaE5400II", "Minolta", "Minolta Dimage Scan Elite 5400 II"},
        {"NikonAX110", "Nikon", "Nikon AX  110"},
        {"NikonAX210", "Nikon", "Nikon AX  210"},
        {"NikonAX1200", "Nikon", "Nikon AX 1200"},
        {"NikonLS30", "Nikon", "Nikon LS 30 / CoolScan III"},
        {"NikonLS40", "Nikon", "Nikon LS 40 / CoolScan IV"},
        {"NikonLS1000", "Nikon", "Nikon LS 1000"},
        {"NikonLS2000", "Nikon", "Nikon LS 2000"},
        {"NikonLS4000", "Nikon", "Nikon LS 4000 / Super CoolScan 4000"},
        {"NikonLS4500", "Nikon", "Nikon LS 4500"},
        {"NikonLS8000", "Nikon", "Nikon LS 8000 / Super CoolScan 8000"},
        {"NikonLS50", "NikonLS5000", "Nikon LS 50 / CoolScan V"},
        {"NikonLS5000", "NikonLS5000", "Nikon LS 5000 / Super CoolScan 5000"},
        {"NikonLS9000", "NikonLS9000", "Nikon LS 9000 / Super CoolScan 9000"},
        {"PIEPFXE", "ProScan7200", "PIE PrimeFilm XE"},
        {"PIEPF7200", "ProScan7200", "PIE PrimeFilm 7200"},
        {"ProScan7200", "ProScan7200", "Reflecta ProScan 7200"},
        {"ReflPS10T", "ProScan7200", "Reflecta ProScan 10T"},
        {"PlustekST24", "Plustek", "Plustek OpticPro ST24"},
        {"PlustekST64", "Plustek", "Plustek OpticPro ST64"},
        {"PlustekOF7200", "PlustekFilmscanner", "Plustek OpticFilm 7200"},
        {"PlustekOF7200i", "PlustekFilmscanner", "Plustek OpticFilm 7200i"},
        {"PlustekOF7300", "PlustekFilmscanner", "Plustek OpticFilm 7300"},
        {"PlustekOF7500i", "PlustekFilmscanner", "Plustek OpticFilm 7500i"},
        {"PlustekOLH850", "PlustekFilmscanner", "Plustek OpticLab H850"},
        {"QuatoIS5000", "PlustekFilmscanner", "Quato IntelliScan 5000"},
        {"PlustekOF7400", "PlustekOF7600", "Plustek OpticFilm 7400"},
        {"PlustekOF7600i", "PlustekOF7600", "Plustek OpticFilm 7600i"},
        {"PlustekOF8100", "PlustekOF7600", "Plustek OpticFilm 8100"},
        {"PlustekOF8200i", "PlustekOF7600", "Plustek OpticFilm 8200i"},
        {"QuatoIS5000LED", "PlustekOF7600", "Quato IntelliScan 5000 LED"},
        {"UniScanFS7200", "PlustekOF7600", "UniScan FS 7200"},
        {"PlustekOF120", "PlustekOF120", "Plustek OpticFilm 120"},
    };
    return rows;
}

namespace {
struct SqvFilmTables
{
    std::vector<QString> vendors;
    std::map<QString, std::vector<QString>> brands;
};

// A brand that is another brand plus more words stands before it: the first brand that fits
// wins.
const SqvFilmTables& filmTables()
{
    static SqvFilmTables tables;
    static std::once_flag filled;
    std::call_once(filled, [] {
        const std::vector<std::pair<const char*, std::vector<const char*>>> table {
            {"Agfa",
                {"APX", "Futura", "HDC Plus", "Optima II Prestige", "Optima II", "Optima Prestige", "Optima",
                    "Portrait", "Ultra", "Vista"}},
            {"Boots", {}},
            {"Ferrania", {"FG", "HP"}},
            {"Fotolabo", {"Club"}},
            {"Fuji",
                {"Neopan", "Nexia", "NHG II", "NPC", "NPH", "NPS", "NPZ", "Press", "Pro", "ProH", "ProPlus",
                    "Reala", "Super HG", "Super HQ", "Superia Reala", "Superia"}},
            {"Ilford", {"Delta", "FP4 Plus", "HP5 Plus", "Pan-F", "SFX", "XP2 Super", "XP2"}},
            {"Kodak",
                {"Advantix B&W+", "Advantix", "Aerocolor", "B&W+", "BW", "Ektapress Plus", "Ektapress", "Ektar",
                    "FarbWelt", "Gold Max", "Gold", "Max Zoom", "Max", "Plus-X", "Portra", "Professional",
                    "Pro Image", "Royal Gold", "Supra", "T400", "T-Max", "TP", "Tri-X", "Ultra Color",
                    "VPS III", "VR"}},
            {"Konica", {"Centuria Super", "Centuria", "Impresa", "Monochrome VX", "Professional", "VX"}},
            {"Lucky", {"GBR Plus"}},
            {"Macophot", {"UP"}},
            {"Mitsubishi", {"MX-II", "MX-III"}},
            {"Perutz", {"Primera"}},
            {"Polaroid", {"HD", "OneFilm"}},
            {"Tudor", {"TPX"}},
        };
        for (const auto& entry : table) {
            const QString vendor = QString::fromLatin1(entry.first);
            tables.vendors.push_back(vendor);
            std::vector<QString>& brands = tables.brands[vendor];
            for (const char* brand : entry.second) brands.push_back(QString::fromLatin1(brand));
        }
    });
    return tables;
}

bool isNamed(const QString& part)
{
    return !part.isEmpty() && part != QLatin1String("Other");
}

// The rest of `text` after `head` and one blank, when it starts so.
bool afterHead(const QString& text, const QString& head, QString& rest)
{
    if (text.size() <= head.size() || !text.startsWith(head) || text.at(head.size()) != QLatin1Char(' '))
        return false;
    rest = text.mid(head.size() + 1);
    return true;
}
} // namespace

const std::vector<QString>& tonaquistFilmVendors()
{
    return filmTables().vendors;
}

const std::vector<QString>& tonaquistFilmBrands(const QString& vendor)
{
    static const std::vector<QString> none;
    const auto& brands = filmTables().brands;
    const auto it = brands.find(vendor);
    return it == brands.end() ? none : it->second;
}

QString makeFilmName(const QString& vendor, const QString& brand, const QString& type)
{
    QString name;
    const auto append = [&name](const QString& part) {
        if (!name.isEmpty()) name += QLatin1Char(' ');
        name += part;
    };
    if (isNamed(vendor)) append(vendor);
    if (isNamed(brand)) append(brand);
    if (!type.isEmpty()) append(type);
    return name;
}

QString makeProfileName(const QString& group, const QString& vendor, const QString& brand, const QString& type)
{
    return group + QLatin1Char(' ') + makeFilmName(vendor, brand, type);
}

void splitProfileName(const QString& text, QString& group, QString& vendor, QString& brand, QString& type)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        group = vendor = brand = QStringLiteral("Other");
        type = text;
        return;
    }
    group = text.left(blank);
    splitFilmName(text.mid(blank + 1), vendor, brand, type);
}

void splitFilmName(const QString& text, QString& vendor, QString& brand, QString& type)
{
    const bool special = text == QLatin1String("<Standard>") || text == QLatin1String("<Linear>")
        || text == QLatin1String("Monochrome");
    if (!special) {
        for (const QString& v : tonaquistFilmVendors()) {
            QString rest;
            if (!afterHead(text, v, rest)) continue;
            vendor = v;
            for (const QString& b : tonaquistFilmBrands(v)) {
                if (afterHead(rest, b, type)) {
                    brand = b;
                    return;
                }
            }
            brand = QStringLiteral("Other");
            type = rest;
            return;
        }
    }
    vendor = brand = QStringLiteral("Other");
    type = text;
}
