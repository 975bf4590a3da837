#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// A filter class's type id: four characters packed into 32 bits, the first character in the
// most significant byte ("cms0" is 0x636d7330). The ids are stored in filter lists, presets
// and session files, so their values never change.
namespace NqvFilterTypeId {
constexpr quint32 fromText(const char (&text)[5])
{
    return (quint32(quint8(text[0])) << 24) | (quint32(quint8(text[1])) << 16)
        | (quint32(quint8(text[2])) << 8) | quint32(quint8(text[3]));
}

// The four bytes, most significant first, as Latin-1 characters; a zero byte ends the text early.
QString toText(quint32 typeId);
} // namespace NqvFilterTypeId

// The filter classes known to the filter list, in the order in which it registers them.
enum EqvFilterTypeId : quint32
{
    EqvFilterTypeId_None = 0,
    EqvFilterTypeId_CMS = NqvFilterTypeId::fromText("cms0"),
    EqvFilterTypeId_Flat = NqvFilterTypeId::fromText("fla0"),
    EqvFilterTypeId_Gradation = NqvFilterTypeId::fromText("grd0"),
    EqvFilterTypeId_Rotation = NqvFilterTypeId::fromText("rta0"),
    EqvFilterTypeId_Saturation = NqvFilterTypeId::fromText("sat0"),
    EqvFilterTypeId_CameraRaw = NqvFilterTypeId::fromText("Cam0"),
    EqvFilterTypeId_USM = NqvFilterTypeId::fromText("usm0"),
    EqvFilterTypeId_PLIX = NqvFilterTypeId::fromText("pli0"),
    EqvFilterTypeId_Descreening = NqvFilterTypeId::fromText("dsc0"),
    EqvFilterTypeId_TORM = NqvFilterTypeId::fromText("tor0"),
    EqvFilterTypeId_Scale = NqvFilterTypeId::fromText("scl0"),
    EqvFilterTypeId_Gamma = NqvFilterTypeId::fromText("gam0"),
    EqvFilterTypeId_Alignment = NqvFilterTypeId::fromText("ali0"),
    EqvFilterTypeId_IQLR1 = NqvFilterTypeId::fromText("iql1"),
    EqvFilterTypeId_IQLR2 = NqvFilterTypeId::fromText("iql2"),
    EqvFilterTypeId_IQLR3 = NqvFilterTypeId::fromText("iql3"),
    EqvFilterTypeId_IQLR4 = NqvFilterTypeId::fromText("iql4"),
    EqvFilterTypeId_MarkErrors = NqvFilterTypeId::fromText("err0"),
    EqvFilterTypeId_QLR = NqvFilterTypeId::fromText("qlr1"),
    EqvFilterTypeId_SCC = NqvFilterTypeId::fromText("scc0"),
    EqvFilterTypeId_MZWR = NqvFilterTypeId::fromText("mzw0"),
    EqvFilterTypeId_Tonaquist = NqvFilterTypeId::fromText("tnq0"),
    EqvFilterTypeId_CloneTool = NqvFilterTypeId::fromText("clt0")
};
