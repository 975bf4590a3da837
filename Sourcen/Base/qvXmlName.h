#pragma once

#include <QtCore/QString>

// Names that users give (preset titles, frame settings, frame sets) stored as XML element
// names. A name that is not a plain XML name (a blank, a bracket, a slash, a leading digit, a
// letter outside ASCII) would be dropped by the writer or break other readers, so it is
// written as "_-" followed by the name with every character but an ASCII letter or digit
// written as "_" and four hex digits of its UTF-16 code; "_" itself is escaped too, which keeps
// the form reversible. Plain names are written as they are, so files written before the
// escaping read unchanged.
namespace NqvXmlName {
// The element name that holds `name`.
QString encode(const QString& name);
// The user's name behind an element name; a name that is not in the escaped form, or is
// damaged, stays as it is.
QString decode(const QString& elementName);
} // namespace NqvXmlName
