#pragma once

#include "Paginor/Command.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QVariant>

class QPrinter;

namespace paginor {

// A change of the printer's page settings, with the re-fit of the cells as child commands.
class PrinterSettingsCommand : public QObject, public Command
{
    Q_OBJECT

public:
    using Settings = QMap<int, QVariant>;

    PrinterSettingsCommand(QSharedPointer<QPrinter> printer, const Settings& oldSettings, QUndoCommand* parent = nullptr);
    void undo() override;
    void redo() override;

    // The print engine's values of the keys 0 to 10 (collate copies to page size).
    static Settings currentSettings(QPrinter& printer);

signals:
    void changed();

private:
    void apply(Settings& settings);

    QSharedPointer<QPrinter> mPrinter;
    Settings mNewSettings;
    Settings mOldSettings;
};

} // namespace paginor
