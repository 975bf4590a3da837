#pragma once

#include <QtCore/QString>

#include <cstdint>

// One RGB component of an HSL colour (p, q as in the HSL formulas, t the shifted hue in 0..1).
float hueToRgb(float p, float q, float t);
// Widens an 8-bit RGBA pixel to 16 bits per channel (byte * 257); returns `out`.
uint16_t* widenRgba8To16(uint16_t* out, const uint8_t* in);
// "b2,b1,b0": a colour stored blue, green, red in memory as "red,green,blue".
QString colorToRgbText(const uint8_t* bgr);
// Moves the temporary file targetPath + <process id> onto targetPath, replacing an existing
// target atomically; retries for about 5 s while the target is busy. False when there is no
// temporary file or every attempt failed.
bool renameWithRetry(const QString& targetPath);
// The SHA-1 digest of the UTF-8 text path + "/" + name as 40 lowercase hex digits: a file name
// that stands for one source file wherever it lies.
QString hashPathName(const QString& path, const QString& name);
// The version of the plug-in library that belongs to its file name.
const QString& getPluginVersion();
