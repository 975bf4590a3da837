/*
 * Undoes and redoes a page setup by writing stored print-engine properties back to the printer.
 * The new values are read in the constructor, so the printer must already have them when the
 * command is made. In both directions the settings go in first, then changed is emitted, then the
 * child commands run.
 */
#include "Paginor/PrinterSettingsCommand.h"

#include <QtPrintSupport/QPrintEngine>
#include <QtPrintSupport/QPrinter>

namespace paginor {

// QPrintEngine's keys from PPK_CollateCopies (0) to PPK_PageSize (10).
constexpr int kFirstKey = QPrintEngine::PPK_CollateCopies;
constexpr int kLastKey = QPrintEngine::PPK_PageSize;

PrinterSettingsCommand::PrinterSettingsCommand(
    QSharedPointer<QPrinter> printer, const Settings& oldSettings, QUndoCommand* parent)
    : Command(1, tr("PrinterSettings"), parent)
    , mPrinter(printer)
    , mOldSettings(oldSettings)
{
    if (mPrinter) mNewSettings = currentSettings(*mPrinter);
}

PrinterSettingsCommand::PrinterSettingsCommand(PrinterSource source, const Settings& oldSettings, QUndoCommand* parent)
    : PrinterSettingsCommand(source ? source() : QSharedPointer<QPrinter>(), oldSettings, parent)
{
    // The source has given its printer for the reading above; dropping that pointer keeps the
    // command from holding the printer alive, and apply asks the source afresh.
    mSource = std::move(source);
    mPrinter.reset();
}

PrinterSettingsCommand::Settings PrinterSettingsCommand::currentSettings(QPrinter& printer)
{
    Settings settings;
    QPrintEngine* engine = printer.printEngine();
    // Both ends count, so the map gets eleven entries, invalid ones where there is no engine.
    for (int key = kFirstKey; key <= kLastKey; ++key)
        settings.insert(key, engine ? engine->property(QPrintEngine::PrintEnginePropertyKey(key)) : QVariant());
    return settings;
}

void PrinterSettingsCommand::apply(Settings& settings)
{
    const QSharedPointer<QPrinter> printer = mSource ? mSource() : mPrinter;
    QPrintEngine* engine = printer ? printer->printEngine() : nullptr;
    if (!engine) return;
    for (int key = kFirstKey; key <= kLastKey; ++key)
        engine->setProperty(QPrintEngine::PrintEnginePropertyKey(key), settings[key]);
}

void PrinterSettingsCommand::redo()
{
    apply(mNewSettings);
    emit changed();
    QUndoCommand::redo();
}

void PrinterSettingsCommand::undo()
{
    apply(mOldSettings);
    emit changed();
    QUndoCommand::undo();
}

} // namespace paginor
