#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class CqvParameterSet;
struct SqvProcessParameters;

// The chain edits that the hot folders' processing template and their jobs share.
namespace NqvHotFolderChain {
// The control IDs of the process list, in order.
QStringList controlIds(const SqvProcessParameters& parameters);
// Inserts a default process item for the ID before `before` (a control ID or a position
// marker; empty: its place in the standard order, and none when that answer is "?"), and appends
// `settings` with the filter's name and type code to the filter list unless it holds the filter.
void addStep(SqvProcessParameters& parameters, const char* controlId, const QString& before,
    const CqvParameterSet& settings);
void addStep(SqvProcessParameters& parameters, const char* controlId, const QString& before);
} // namespace NqvHotFolderChain
