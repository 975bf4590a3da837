/*
 * Supplies the lookup tables for Exif and IPTC metadata: labels, placeholders and units, the types
 * of Exif tags and the kinds of IPTC datasets. The data stands in constant arrays and is copied
 * into four maps in one static object when first asked for. Exif and IPTC have a once flag each,
 * so either group is filled once even when several threads ask together. The map accessors run
 * that fill before they return a reference, and afterwards the maps are only read. The two
 * directory tests at the end need neither maps nor fill.
 */
#include "Files/qvMetadataTagTables.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <iterator>
#include <mutex>

namespace {
// A text to translate in a given context; `translate` false keeps it as it is.
struct SqvTrText
{
    // QT_TRANSLATE_NOOP3 expands to a braced pair of source text and comment, which fills the
    // first two members by position. Reordering the members would break the rows of exifLabelRows
    // without a compiler error, since both are strings.
    const char* source;
    const char* comment;
    // The macro rows leave this out and so get true. A row whose text must stay the same in every
    // language spells out all three members, as {" K", nullptr, false} does for tag 65302.
    bool translate = true;
};

// What is shown for one Exif tag. Labels and types are independent of each other: tag 307 has a
// label but no type, tag 257 a type but no label, so a tag found in one table may be missing from
// the other.
struct SqvExifLabelRow
{
    uint16_t tag;
    SqvTrText label;
    // Not unique, so it cannot serve as a key back to the tag: 37390 and 41486 share both label
    // and placeholder.
    const char* placeholder;
    // Units that are not empty begin with a blank, as in " mm", so they can be appended directly
    // to the printed value.
    SqvTrText unit;
};

// One tag with its type number. There is an array for each group of tags, and no tag number occurs
// in two of them: the GPS tags end at 30, the image directory starts at 254. That is what allows
// all five arrays to share one map.
struct SqvTagType
{
    uint16_t tag;
    int type;
};

// Simpler than the Exif row: QT_TRANSLATE_NOOP leaves just the source text, so there is no comment
// for translators, and an IPTC dataset has no unit.
struct SqvIptcLabelRow
{
    uint16_t code;
    const char* label;
    const char* placeholder;
};

// Labels marked with a German comment are the ones translators asked about.
const SqvExifLabelRow exifLabelRows[] = {
    {256, QT_TRANSLATE_NOOP3("CqvExif", "Image size", ""), "%tiffsize%", QT_TRANSLATE_NOOP3("CqvExif", " pixel", "")},
    {258, QT_TRANSLATE_NOOP3("CqvExif", "Bits per sample", ""), "%tiffbits%", QT_TRANSLATE_NOOP3("CqvExif", " bits", "")},
    {259, QT_TRANSLATE_NOOP3("CqvExif", "Compression", ""), "%tiffcompr%", {"", nullptr, false}},
    {269, QT_TRANSLATE_NOOP3("CqvExif", "Document name", "Dokumentname"), "%tiffdocname%", {"", nullptr, false}},
    {270, QT_TRANSLATE_NOOP3("CqvExif", "Description", ""), "%tiffimgdscr%", {"", nullptr, false}},
    {271, QT_TRANSLATE_NOOP3("CqvExif", "Make", ""), "%tiffmake%", {"", nullptr, false}},
    {272, QT_TRANSLATE_NOOP3("CqvExif", "Model", ""), "%tiffmodel%", {"", nullptr, false}},
    {277, QT_TRANSLATE_NOOP3("CqvExif", "Samples per pixel", ""), "%tiffsmplppix%", QT_TRANSLATE_NOOP3("CqvExif", " samples", "")},
    {282, QT_TRANSLATE_NOOP3("CqvExif", "Resolution", ""), "%tiffres%", {"", nullptr, false}},
    {305, QT_TRANSLATE_NOOP3("CqvExif", "Software", ""), "%tiffsftwr%", {"", nullptr, false}},
    {306, QT_TRANSLATE_NOOP3("CqvExif", "Date time", ""), "%tiffdttm%", {"", nullptr, false}},
    {307, QT_TRANSLATE_NOOP3("CqvExif", "Date", ""), "%tiffdate%", {"", nullptr, false}},
    {315, QT_TRANSLATE_NOOP3("CqvExif", "Artist", ""), "%tiffartist%", {"", nullptr, false}},
    {33432, QT_TRANSLATE_NOOP3("CqvExif", "Copyright", ""), "%tiffcpyrght%", {"", nullptr, false}},
    {33434, QT_TRANSLATE_NOOP3("CqvExif", "Exposure time", ""), "%exitexptm%", QT_TRANSLATE_NOOP3("CqvExif", " seconds", "")},
    {33437, QT_TRANSLATE_NOOP3("CqvExif", "FNumber", ""), "%exitfnum%", {"", nullptr, false}},
    {34850, QT_TRANSLATE_NOOP3("CqvExif", "Exposure program", ""), "%exitexpprg%", {"", nullptr, false}},
    {34855, QT_TRANSLATE_NOOP3("CqvExif", "ISO speed", ""), "%exitiso%", {"", nullptr, false}},
    {35243, {"Quorra", nullptr, false}, "%tiffquorra%", {"", nullptr, false}},
    {35244, QT_TRANSLATE_NOOP3("CqvExif", "Film Info", ""), "%tifffilm%", {"", nullptr, false}},
    {36867, QT_TRANSLATE_NOOP3("CqvExif", "Date time shot", ""), "%exitdttmshot%", {"", nullptr, false}},
    {36868, QT_TRANSLATE_NOOP3("CqvExif", "Date time digit", ""), "%exitdttmdigit%", {"", nullptr, false}},
    {37377, QT_TRANSLATE_NOOP3("CqvExif", "Shutter speed", ""), "%exitshtspd%", {"", nullptr, false}},
    {37378, QT_TRANSLATE_NOOP3("CqvExif", "Aperture", ""), "%exitaptr%", {"", nullptr, false}},
    {37379, QT_TRANSLATE_NOOP3("CqvExif", "Brightness", ""), "%exitbrght%", {"", nullptr, false}},
    {37380, QT_TRANSLATE_NOOP3("CqvExif", "Exposure bias", ""), "%exitexpbias%", {"", nullptr, false}},
    {37381, QT_TRANSLATE_NOOP3("CqvExif", "Max aperture", ""), "%exitmxap%", {"", nullptr, false}},
    {37382, QT_TRANSLATE_NOOP3("CqvExif", "Subject distance", ""), "%exitsbjdstc%", QT_TRANSLATE_NOOP3("CqvExif", " meter", "")},
    {37383, QT_TRANSLATE_NOOP3("CqvExif", "Metering mode", ""), "%exitmtmd%", {"", nullptr, false}},
    {37384, QT_TRANSLATE_NOOP3("CqvExif", "Light source", ""), "%exitlghtsrc%", {"", nullptr, false}},
    {37385, QT_TRANSLATE_NOOP3("CqvExif", "Flash", ""), "%exitflash%", {"", nullptr, false}},
    {37386, QT_TRANSLATE_NOOP3("CqvExif", "Focal length", ""), "%exitfclenght%", QT_TRANSLATE_NOOP3("CqvExif", " mm", "")},
    {37390, QT_TRANSLATE_NOOP3("CqvExif", "Focal plane resolution", ""), "%exitfcplnres%", {"", nullptr, false}},
    {37510, QT_TRANSLATE_NOOP3("CqvExif", "User comment", ""), "%exifusrcmmnt%", {"", nullptr, false}},
    {40962, QT_TRANSLATE_NOOP3("CqvExif", "Image size", ""), "%exifsize%", QT_TRANSLATE_NOOP3("CqvExif", " pixel", "")},
    {41483, QT_TRANSLATE_NOOP3("CqvExif", "Flash energy", ""), "%exitflashen%", {"", nullptr, false}},
    {41486, QT_TRANSLATE_NOOP3("CqvExif", "Focal plane resolution", ""), "%exitfcplnres%", {"", nullptr, false}},
    {41986, QT_TRANSLATE_NOOP3("CqvExif", "Exposure mode", ""), "%exitexpmd%", {"", nullptr, false}},
    {41987, QT_TRANSLATE_NOOP3("CqvExif", "White balance", ""), "%exitwhtblnc%", {"", nullptr, false}},
    {41988, QT_TRANSLATE_NOOP3("CqvExif", "Digital zoom ratio", ""), "%exitdigitzmrt%", {"", nullptr, false}},
    {41989, QT_TRANSLATE_NOOP3("CqvExif", "Focal length in 35mm film", ""), "%exitfclenght35%", QT_TRANSLATE_NOOP3("CqvExif", " mm", "")},
    {41990, QT_TRANSLATE_NOOP3("CqvExif", "Scene capture type", ""), "%exitsccptyp%", {"", nullptr, false}},
    {41991, QT_TRANSLATE_NOOP3("CqvExif", "Gain control", ""), "%exitflash%", {"", nullptr, false}},
    {41992, QT_TRANSLATE_NOOP3("CqvExif", "Contrast", ""), "%exitcontrast%", {"", nullptr, false}},
    {41993, QT_TRANSLATE_NOOP3("CqvExif", "Saturation", ""), "%exitsaturation%", {"", nullptr, false}},
    {41994, QT_TRANSLATE_NOOP3("CqvExif", "Sharpness", ""), "%exitsharpness%", {"", nullptr, false}},
    {41996, QT_TRANSLATE_NOOP3("CqvExif", "Subject distance range", ""), "%exitsbjdtcrg%", {"", nullptr, false}},
    {42016, QT_TRANSLATE_NOOP3("CqvExif", "Unique image id", ""), "%exitunique%", {"", nullptr, false}},
    {65281, QT_TRANSLATE_NOOP3("CqvExif", "Image name", ""), "%ownimgname%", {"", nullptr, false}},
    {65282, QT_TRANSLATE_NOOP3("CqvExif", "Image title", ""), "%ownimgtitle%", {"", nullptr, false}},
    {65283, QT_TRANSLATE_NOOP3("CqvExif", "Image path", ""), "%ownimgpath%", {"", nullptr, false}},
    {65284, QT_TRANSLATE_NOOP3("CqvExif", "Image format", ""), "%ownimgformat%", {"", nullptr, false}},
    {65285, QT_TRANSLATE_NOOP3("CqvExif", "Image size", ""), "%ownimgsize%", QT_TRANSLATE_NOOP3("CqvExif", " pixel", "")},
    {65296, QT_TRANSLATE_NOOP3("CqvExif", "Facebook user", "Facebook-Benutzer"), "%ownfacebookuser%", {"", nullptr, false}},
    {65298, QT_TRANSLATE_NOOP3("CqvExif", "Flickr user", "Flickr-Benutzer"), "%ownflickruser%", {"", nullptr, false}},
    {65300, QT_TRANSLATE_NOOP3("CqvExif", "Picasa user", "Picasa-Benutzer"), "%ownpicasauser%", {"", nullptr, false}},
    {65302, QT_TRANSLATE_NOOP3("CqvExif", "Color temperature", "Farbtemperatur"), "%owncoltemp%", {" K", nullptr, false}},
};

// TIFF baseline and extensions, TIFF/EP, GeoTIFF and other registered tags, the two private tags
const SqvTagType imageDirectoryTypes[] = {
    {254, 4}, {255, 3}, {256, 3}, {257, 3}, {258, 3}, {259, 3}, {262, 3}, {263, 3}, {264, 3},
    {265, 3}, {266, 3}, {269, 2}, {270, 2}, {271, 2}, {272, 2}, {273, 3}, {274, 3}, {277, 3},
    {278, 4}, {279, 4}, {280, 3}, {281, 3}, {282, 5}, {283, 5}, {284, 3}, {285, 2}, {286, 5},
    {287, 5}, {288, 4}, {289, 4}, {290, 3}, {291, 3}, {292, 4}, {293, 4}, {296, 3}, {297, 3},
    {301, 3}, {305, 2}, {306, 2}, {315, 2}, {316, 2}, {317, 3}, {318, 5}, {319, 5}, {320, 3},
    {321, 3}, {322, 4}, {323, 4}, {324, 4}, {325, 4}, {326, 4}, {327, 3}, {328, 4}, {330, 4},
    {332, 3}, {333, 2}, {334, 3}, {336, 3}, {337, 2}, {338, 3}, {339, 3}, {340, 4}, {341, 4},
    {342, 3}, {343, 1}, {344, 4}, {345, 4}, {346, 3}, {347, 7}, {351, 3}, {400, 4}, {401, 4},
    {402, 1}, {403, 4}, {404, 1}, {405, 1}, {433, 10}, {434, 3}, {512, 3}, {513, 4}, {514, 4},
    {515, 3}, {517, 3}, {518, 3}, {519, 4}, {520, 4}, {521, 4}, {529, 5}, {530, 3}, {531, 3},
    {532, 5}, {559, 4}, {700, 1}, {32781, 2}, {32932, 1}, {33421, 3}, {33422, 1}, {33423, 5},
    {33432, 2}, {33445, 4}, {33446, 5}, {33447, 3}, {33448, 2}, {33449, 2}, {33450, 2}, {33451, 2},
    {33452, 2}, {33550, 12}, {33723, 7}, {33918, 3}, {33919, 4}, {33920, 12}, {33922, 12},
    {34264, 12}, {34377, 1}, {34665, 4}, {34675, 7}, {34732, 4}, {34735, 3}, {34736, 12},
    {34737, 2}, {34853, 4}, {34857, 3}, {34858, 8}, {34859, 3}, {34908, 4}, {34909, 2}, {34910, 4},
    {35243, 1}, {35244, 1}, {37387, 5}, {37388, 7}, {37389, 7}, {37390, 5}, {37391, 5}, {37392, 3},
    {37393, 4}, {37394, 2}, {37395, 2}, {37397, 5}, {37398, 1}, {37399, 3}, {37724, 7}, {40965, 4},
    {42112, 2}, {42113, 2}, {50215, 2}, {50216, 2}, {50217, 2}, {50218, 2}, {50784, 2},
};
// the Exif sub-directory
const SqvTagType exifDirectoryTypes[] = {
    {33434, 5}, {33437, 5}, {34850, 3}, {34852, 2}, {34855, 3}, {34856, 7}, {36864, 7}, {36867, 2},
    {36868, 2}, {37121, 7}, {37122, 5}, {37377, 10}, {37378, 5}, {37379, 10}, {37380, 10},
    {37381, 5}, {37382, 5}, {37383, 3}, {37384, 3}, {37385, 3}, {37386, 5}, {37396, 3}, {37500, 7},
    {37510, 7}, {37520, 2}, {37521, 2}, {37522, 2}, {40960, 7}, {40961, 3}, {40962, 4}, {40963, 4},
    {40964, 2}, {41483, 5}, {41484, 7}, {41486, 5}, {41487, 5}, {41488, 3}, {41492, 3}, {41493, 5},
    {41495, 3}, {41728, 7}, {41729, 7}, {41730, 7}, {41985, 3}, {41986, 3}, {41987, 3}, {41988, 5},
    {41989, 3}, {41990, 3}, {41991, 3}, {41992, 3}, {41993, 3}, {41994, 3}, {41995, 7}, {41996, 3},
    {42016, 2},
};
// the GPS sub-directory
const SqvTagType gpsDirectoryTypes[] = {
    {0, 1}, {1, 2}, {2, 5}, {3, 2}, {4, 5}, {5, 1}, {6, 5}, {7, 5}, {8, 2}, {9, 2}, {10, 2},
    {11, 5}, {12, 2}, {13, 5}, {14, 2}, {15, 5}, {16, 2}, {17, 5}, {18, 2}, {19, 2}, {20, 5},
    {21, 2}, {22, 5}, {23, 2}, {24, 5}, {25, 2}, {26, 5}, {27, 7}, {28, 7}, {29, 2}, {30, 3},
};
// the program's own tags
const SqvTagType ownTagTypes[] = {
    {65281, 2}, {65282, 2}, {65283, 2}, {65284, 2}, {65285, 4}, {65286, 4}, {65296, 2}, {65297, 2},
    {65298, 2}, {65299, 2}, {65300, 2}, {65301, 2}, {65302, 3},
};
// DNG
const SqvTagType dngTagTypes[] = {
    {50706, 1}, {50707, 1}, {50708, 2}, {50709, 2}, {50710, 1}, {50711, 3}, {50712, 3}, {50713, 3},
    {50714, 3}, {50715, 10}, {50716, 10}, {50717, 3}, {50718, 5}, {50719, 5}, {50720, 3},
    {50721, 10}, {50722, 10}, {50723, 10}, {50724, 10}, {50725, 10}, {50726, 10}, {50727, 5},
    {50728, 5}, {50729, 5}, {50730, 10}, {50731, 5}, {50732, 5}, {50733, 4}, {50734, 5}, {50735, 2},
    {50736, 5}, {50737, 5}, {50738, 5}, {50739, 5}, {50740, 1}, {50741, 3}, {50778, 3}, {50779, 3},
    {50780, 5}, {50781, 1}, {50827, 2}, {50828, 7}, {50829, 4}, {50830, 4}, {50831, 7}, {50832, 10},
    {50972, 1},
};

// Each code here also stands in one of the two kind lists below. The reverse does not hold: 346
// and 672 have a kind but no label, so a label lookup for a valid dataset must allow for a miss.
const SqvIptcLabelRow iptcLabelRows[] = {
    {261, QT_TRANSLATE_NOOP("CqvIptc", "Destination"), "%iptcdestination%"},
    {276, QT_TRANSLATE_NOOP("CqvIptc", "File format"), "%iptcfileformat%"},
    {278, QT_TRANSLATE_NOOP("CqvIptc", "File format version"), "%iptcfileformver%"},
    {286, QT_TRANSLATE_NOOP("CqvIptc", "Service identifier"), "%iptcservid%"},
    {296, QT_TRANSLATE_NOOP("CqvIptc", "Envelope number"), "%iptcenvenum%"},
    {306, QT_TRANSLATE_NOOP("CqvIptc", "Product ID"), "%iptcproductid%"},
    {316, QT_TRANSLATE_NOOP("CqvIptc", "Envelope priority"), "%iptcenveprio%"},
    {326, QT_TRANSLATE_NOOP("CqvIptc", "Date sent"), "%iptcdatesent%"},
    {336, QT_TRANSLATE_NOOP("CqvIptc", "Time sent"), "%iptctimesent%"},
    {356, QT_TRANSLATE_NOOP("CqvIptc", "UNO"), "%iptcuno%"},
    {376, QT_TRANSLATE_NOOP("CqvIptc", "ARM identifier"), "%iptcarmid%"},
    {378, QT_TRANSLATE_NOOP("CqvIptc", "ARM Version"), "%iptcarmver%"},
    {515, QT_TRANSLATE_NOOP("CqvIptc", "Object type reference"), "%iptcobjtypref%"},
    {516, QT_TRANSLATE_NOOP("CqvIptc", "Object attribute reference"), "%iptcobjartref%"},
    {517, QT_TRANSLATE_NOOP("CqvIptc", "Object name"), "%iptcobjname%"},
    {519, QT_TRANSLATE_NOOP("CqvIptc", "Edit status"), "%iptcedstat%"},
    {520, QT_TRANSLATE_NOOP("CqvIptc", "Editorial update"), "%iptcedupdate%"},
    {522, QT_TRANSLATE_NOOP("CqvIptc", "Urgency"), "%iptcurgend%"},
    {524, QT_TRANSLATE_NOOP("CqvIptc", "Subject reference"), "%iptcsubjref%"},
    {527, QT_TRANSLATE_NOOP("CqvIptc", "Category"), "%iptccat%"},
    {532, QT_TRANSLATE_NOOP("CqvIptc", "Sublemental category"), "%iptcsubcat%"},
    {534, QT_TRANSLATE_NOOP("CqvIptc", "Fixture identifier"), "%iptcfixid%"},
    {537, QT_TRANSLATE_NOOP("CqvIptc", "Keywords"), "%iptckays%"},
    {538, QT_TRANSLATE_NOOP("CqvIptc", "Content location code"), "%iptccontloccode%"},
    {539, QT_TRANSLATE_NOOP("CqvIptc", "Content location name"), "%iptccontlocname%"},
    {542, QT_TRANSLATE_NOOP("CqvIptc", "Release date"), "%iptcreldate%"},
    {547, QT_TRANSLATE_NOOP("CqvIptc", "Release time"), "%iptcreltime%"},
    {549, QT_TRANSLATE_NOOP("CqvIptc", "Expiration date"), "%iptcexpdate%"},
    {550, QT_TRANSLATE_NOOP("CqvIptc", "Expiration time"), "%iptcexptime%"},
    {552, QT_TRANSLATE_NOOP("CqvIptc", "Special instructions"), "%iptcspcinst%"},
    {554, QT_TRANSLATE_NOOP("CqvIptc", "Action adviced"), "%iptcactadv%"},
    {557, QT_TRANSLATE_NOOP("CqvIptc", "Reference service"), "%iptcrefserv%"},
    {559, QT_TRANSLATE_NOOP("CqvIptc", "Reference date"), "%iptcrefdate%"},
    {562, QT_TRANSLATE_NOOP("CqvIptc", "Reference number"), "%iptcrefnum%"},
    {567, QT_TRANSLATE_NOOP("CqvIptc", "Date created"), "%iptcdatecreat%"},
    {572, QT_TRANSLATE_NOOP("CqvIptc", "Time created"), "%iptctimecreat%"},
    {574, QT_TRANSLATE_NOOP("CqvIptc", "Digital creation date"), "%iptcdigcreadate%"},
    {575, QT_TRANSLATE_NOOP("CqvIptc", "Digital creation time"), "%iptcdigcreatime%"},
    {577, QT_TRANSLATE_NOOP("CqvIptc", "Originating program"), "%iptcorgipro%"},
    {582, QT_TRANSLATE_NOOP("CqvIptc", "Program version"), "%iptcprover%"},
    {587, QT_TRANSLATE_NOOP("CqvIptc", "Object cycle"), "%iptcobjcyc%"},
    {592, QT_TRANSLATE_NOOP("CqvIptc", "By-line"), "%iptcbyline%"},
    {597, QT_TRANSLATE_NOOP("CqvIptc", "By-line title"), "%iptcbylinetit%"},
    {602, QT_TRANSLATE_NOOP("CqvIptc", "City"), "%iptccity%"},
    {604, QT_TRANSLATE_NOOP("CqvIptc", "Sub-location"), "%iptcsubloc%"},
    {607, QT_TRANSLATE_NOOP("CqvIptc", "Province/state"), "%iptcstate%"},
    {612, QT_TRANSLATE_NOOP("CqvIptc", "Country code"), "%iptccountcode%"},
    {613, QT_TRANSLATE_NOOP("CqvIptc", "Country name"), "%iptccountname%"},
    {615, QT_TRANSLATE_NOOP("CqvIptc", "Original transmission reference"), "%iptcorgtranref%"},
    {617, QT_TRANSLATE_NOOP("CqvIptc", "Headline"), "%iptcheadline%"},
    {622, QT_TRANSLATE_NOOP("CqvIptc", "Credit"), "%iptccreadit%"},
    {627, QT_TRANSLATE_NOOP("CqvIptc", "Source"), "%iptcsource%"},
    {628, QT_TRANSLATE_NOOP("CqvIptc", "Copyright notice"), "%iptccopynot%"},
    {630, QT_TRANSLATE_NOOP("CqvIptc", "Contact"), "%iptccontact%"},
    {632, QT_TRANSLATE_NOOP("CqvIptc", "Caption abstract"), "%iptccapabstr%"},
    {634, QT_TRANSLATE_NOOP("CqvIptc", "Writer editor"), "%iptcwrited%"},
    {637, QT_TRANSLATE_NOOP("CqvIptc", "Rasterized caption"), "%iptcrascap%"},
    {642, QT_TRANSLATE_NOOP("CqvIptc", "Image type"), "%iptcimgtyp%"},
    {643, QT_TRANSLATE_NOOP("CqvIptc", "Image orientation"), "%iptcimgor%"},
    {647, QT_TRANSLATE_NOOP("CqvIptc", "Language identifier"), "%iptclangid%"},
};

// These get kind 2, which keeps them out of the text record: CqvIptc::setFromIIMBuffer steps over
// such a dataset. Code 637, for example, is 2 * 256 + 125, the rasterized caption, whose bytes
// must not be decoded as UTF-8.
const uint16_t iptcOtherDataCodes[] = {256, 276, 278, 376, 378, 512, 637, 712, 713, 714};
// These get kind 1. The IIM reader stores a dataset only when its code is listed here, since a
// code in neither list counts as unknown. No code may stand in both lists, because the later fill
// loop would overwrite the kind set by the first.
const uint16_t iptcTextCodes[] = {261, 286, 296, 306, 316, 326, 336, 346, 356, 515, 516, 517, 519, 520, 522, 524, 527, 532, 534, 537, 538, 539, 542, 547, 549, 550, 552, 554, 557, 559, 562, 567, 572, 574, 575, 577, 582, 587, 592, 597, 602, 604, 607, 612, 613, 615, 617, 622, 627, 628, 630, 632, 634, 642, 643, 647, 662, 663, 664, 665, 672};

// Exif and IPTC need maps of their own because their numbers overlap: 306 is "Date time" as an
// Exif tag but "Product ID" as an IPTC code, 1 * 256 + 50.
struct SqvTables
{
    std::map<uint16_t, SqvTagLabel> exifLabels;
    std::map<uint16_t, int> exifTypes;
    std::map<uint16_t, SqvTagLabel> iptcLabels;
    std::map<uint16_t, int> iptcKinds;
};

// Returns the one shared object without filling it, so code outside the fill functions should go
// through the accessors at the end. As a static inside a function it is built on first use, which
// also works when a static object of another source file asks for a table during startup.
SqvTables& tables()
{
    static SqvTables instance;
    return instance;
}

// One flag per group, so making an IPTC record does not cost the Exif fill. The two fills may even
// run at the same time on different threads, as they write to different maps of the shared object.
std::once_flag exifOnce;
std::once_flag iptcOnce;

// Turns one text of a row into its final form. Texts marked as fixed and empty ones are returned
// without a lookup; the rest are looked up in `context`, which must be the same name the macro
// rows use, or no translation is found.
QString translated(const char* context, const SqvTrText& text)
{
    if (!text.translate || !*text.source) return QString::fromUtf8(text.source);
    // An empty comment is passed as null, which means no disambiguation. A real one, such as
    // "Dokumentname", has to be passed on because it is part of what the lookup matches.
    return QCoreApplication::translate(context, text.source, text.comment && *text.comment ? text.comment : nullptr);
}

// Runs under exifOnce. It takes the maps from tables() and must not call exifTagLabelTable() or
// exifTagTypeTable(), since those would enter the same once flag again while it is still busy.
void fillExifTables()
{
    SqvTables& t = tables();
    // Translated here and then stored, so a translator installed later does not change the labels.
    // Writing by index also means that a repeated tag would keep its last row.
    for (const SqvExifLabelRow& row : exifLabelRows)
        t.exifLabels[row.tag] = {translated("CqvExif", row.label), QString::fromLatin1(row.placeholder),
            translated("CqvExif", row.unit)};
    // The parameter is a reference to the array itself, not a pointer, so the loop knows its
    // length; being generic, the lambda takes arrays of different sizes.
    const auto add = [&t](const auto& rows) {
        for (const SqvTagType& row : rows) t.exifTypes[row.tag] = row.type;
    };
    // The order of these five calls does not matter while their tag numbers stay distinct. With a
    // shared number the later array would decide the type.
    add(imageDirectoryTypes);
    add(exifDirectoryTypes);
    add(gpsDirectoryTypes);
    add(ownTagTypes);
    add(dngTagTypes);
}

// The IPTC counterpart, run under iptcOnce, with the same rule: it may use tables() but not the
// IPTC accessors.
void fillIptcTables()
{
    SqvTables& t = tables();
    // The third value is the unit, which stays empty here so that both label maps can use the same
    // entry type.
    for (const SqvIptcLabelRow& row : iptcLabelRows)
        t.iptcLabels[row.code] = {QCoreApplication::translate("CqvIptc", row.label),
            QString::fromLatin1(row.placeholder), QString()};
    // Only listed codes get an entry. A missing one means unknown, which CqvIptc reads as kind 0,
    // so readers must search the map and not expect every code in it.
    for (const uint16_t code : iptcOtherDataCodes) t.iptcKinds[code] = 2;
    for (const uint16_t code : iptcTextCodes) t.iptcKinds[code] = 1;
}
} // namespace

// A thread that arrives while another is filling waits until the maps are complete. Should a fill
// throw, the flag stays unset and the next call starts again, overwriting the entries already
// made.
void exifTagTable()
{
    std::call_once(exifOnce, fillExifTables);
}

// Cheap after the first call, which is why CqvIptc can call it from its constructors and from
// clear(). That first call also settles the language of the IPTC labels.
void iptcTagTable()
{
    std::call_once(iptcOnce, fillIptcTables);
}

// The reference stays valid as long as the static object lives, and nothing changes the map after
// the fill, so callers can read it from several threads without a lock. Being const it offers no
// operator[]; use find and expect a miss.
const std::map<uint16_t, SqvTagLabel>& exifTagLabelTable()
{
    exifTagTable();
    return tables().exifLabels;
}

// Holds the tags of all groups together, so an entry does not tell which directory a tag belongs
// to. The two tests below answer that for the Exif and GPS directories.
const std::map<uint16_t, int>& exifTagTypeTable()
{
    exifTagTable();
    return tables().exifTypes;
}

// Keyed by the combined code, not by the dataset number alone: the city, 2:90, is found under 602,
// while 90 finds nothing.
const std::map<uint16_t, SqvTagLabel>& iptcTagLabelTable()
{
    iptcTagTable();
    return tables().iptcLabels;
}

// The values are 1 for text and 2 for other data. CqvIptc uses them to decide which datasets of a
// stream enter the record.
const std::map<uint16_t, int>& iptcKindTable()
{
    iptcTagTable();
    return tables().iptcKinds;
}

// Searches the constant array directly, so it works before any fill and needs no lock. The numbers
// of the Exif and image directories interleave, so a range test would not do: 37386 is an Exif
// tag, 37387 belongs to the image directory and 37396 is an Exif tag again.
bool isExifDirectoryTag(uint16_t tag)
{
    return std::any_of(std::begin(exifDirectoryTypes), std::end(exifDirectoryTypes),
        [tag](const SqvTagType& row) { return row.tag == tag; });
}

// A range is enough here because gpsDirectoryTypes lists every number from 0 to 30 and the type is
// unsigned. A tag added to that array above 30 needs this limit raised as well.
bool isGpsDirectoryTag(uint16_t tag)
{
    return tag <= 30;
}
