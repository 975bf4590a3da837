#pragma once

#include <QtCore/QString>

#include <vector>

// The names of negative-film profiles: four strings (profile group, vendor, brand, type), the
// built-in scanner table that maps a scanner id to the profile group its profiles are made
// for, and the film vendor and brand tables that split a typed or stored film name.

struct SqvTonaquistScannerEntry
{
    QString group;
    QString displayName;
};

// One row of the built-in scanner table.
struct SqvTonaquistScannerRow
{
    const char* id;
    const char* group;
    const char* displayName;
};

// Every row of the built-in table (334 scanners and "Other").
const std::vector<SqvTonaquistScannerRow>& tonaquistScannerRows();

// The film vendors in the order a split tries them, and the brands of one vendor in the order
// a split tries them (empty for an unknown vendor or one without brands). Both tables fill
// once, whichever thread asks first.
const std::vector<QString>& tonaquistFilmVendors();
const std::vector<QString>& tonaquistFilmBrands(const QString& vendor);

// Vendor, brand and type joined by blanks; an empty part or a vendor or brand "Other" is left
// out.
QString makeFilmName(const QString& vendor, const QString& brand, const QString& type);
// The group, a blank, then the film name (the blank also when the film name is empty).
QString makeProfileName(const QString& group, const QString& vendor, const QString& brand, const QString& type);
// Undoes makeProfileName as far as the film name splits back: a text without a blank is the
// type of group, vendor and brand "Other".
void splitProfileName(const QString& text, QString& group, QString& vendor, QString& brand, QString& type);
// Splits a film name at the first listed vendor followed by a blank, then at the first of its
// brands followed by a blank; what is not found is "Other". The special types "<Standard>",
// "<Linear>" and "Monochrome" are never split.
void splitFilmName(const QString& text, QString& vendor, QString& brand, QString& type);
