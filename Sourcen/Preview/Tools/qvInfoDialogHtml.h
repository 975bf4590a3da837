#pragma once

#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"

#include <QtCore/QString>

// The pieces of the settings report's HTML and its number conventions, shared by the report's
// section builders.
namespace NqvInfoDialogHtml {
inline const QString kTableStart = QStringLiteral(R"(<table class="user"><table border="0"><table cellspacing="0">)");
inline const QString kRowStart = QStringLiteral(R"(<tr><td align="right">)");
inline const QString kLabelEnd = QStringLiteral(R"(: </td><td align="left">)");
inline const QString kRowEnd = QStringLiteral("</td></tr>");
inline const QString kTableEnd = QStringLiteral("</table>");
inline const QString kEmptySpacer = QStringLiteral("<tr><td></td><td></td></tr>");
inline const QString kBlankSpacer = QStringLiteral("<tr><td> </td><td> </td></tr>");
inline const QString kGridStart = QStringLiteral(R"(<table class="user"><table border="1">)");
inline const QString kMatrixStart = QStringLiteral(
    R"(<table class="user"><table border="1"><colgroup width="200" span="3"></colgroup>)");
inline const QString kCheck = QStringLiteral("&#10004;");

// Label and value go in as they are: callers escape what comes from data.
inline QString row(const QString& label, const QString& value)
{
    return kRowStart + label + kLabelEnd + value + kRowEnd;
}

// Half away from zero.
inline long long nearest(double v)
{
    return static_cast<long long>(v >= 0.0 ? v + 0.5 : v - 0.5);
}
inline QString integer(double v)
{
    return QString::number(nearest(v));
}
inline QString number(double v)
{
    return QString::number(v, 'g', 6);
}

// The whole value text as a number, 0 when it is none (or missing).
inline float floatOf(const CqvParameterSet& set, const std::string& key)
{
    QString text;
    set.getString(key, text);
    return CqvQString(text).toFloat();
}
inline QString textOf(const CqvParameterSet& set, const std::string& key)
{
    QString text;
    set.getString(key, text);
    return text;
}
} // namespace NqvInfoDialogHtml
