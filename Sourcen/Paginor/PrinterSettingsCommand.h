#pragma once

#include "Paginor/Command.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QVariant>

#include <functional>

class QPrinter;

namespace paginor {

// A change of the printer's page settings, with the re-fit of the cells as child commands.
class PrinterSettingsCommand : public QObject, public Command
{
    Q_OBJECT

public:
    using Settings = QMap<int, QVariant>;
    using PrinterSource = std::function<QSharedPointer<QPrinter>()>;

    PrinterSettingsCommand(QSharedPointer<QPrinter> printer, const Settings& oldSettings, QUndoCommand* parent = nullptr);
    // Acts on whatever printer `source` gives when it is done or undone, so that a window that
    // renews its printer after every job keeps its page-setup steps working on the next job.
    PrinterSettingsCommand(PrinterSource source, const Settings& oldSettings, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

    // The print engine's values of the keys 0 to 10 (collate copies to page size).
    static Settings currentSettings(QPrinter& printer);
    // False for a command made without a printer: it has nothing to apply.
    bool holdsSettings() const { return !mNewSettings.isEmpty(); }

signals:
    void changed();

private:
    void apply(Settings& settings);

    QSharedPointer<QPrinter> mPrinter;
    PrinterSource mSource;
    Settings mNewSettings;
    Settings mOldSettings;
};

} // namespace paginor
