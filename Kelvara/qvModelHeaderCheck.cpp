/*
 * Runs both header lists through one helper that reports a mismatch in its own message box and
 * returns the verdict.
 */
#include "Kelvara/qvModelHeaderCheck.h"

#include "Dialog/qvGuiHelpers.h"

#include <QtCore/QCoreApplication>

namespace {
// Any `what` other than "columns" makes the message name mTooltipHeaderData.
bool checkCount(const QString& modelName, const char* what, int columnCount, int count)
{
    if (count == columnCount) return true;
    showMessageBox(nullptr, QCoreApplication::translate("CqvHotFolderModel", "Error"),
        QStringLiteral("%1::init not enough %2 defined in %3")
            .arg(modelName, QLatin1String(what),
                QLatin1String(qstrcmp(what, "columns") == 0 ? "mDisplayHeaderData" : "mTooltipHeaderData")),
        QStringLiteral("Model wants %1 columns, header data only defines %2 colums!").arg(columnCount).arg(count),
        QString::fromLatin1(kWarningIconPath));
    return false;
}
} // namespace

bool checkModelHeaderTexts(
    const QString& modelName, int columnCount, const QStringList& headers, const QStringList& tooltips)
{
    const bool headersFit = checkCount(modelName, "columns", columnCount, headers.size());
    // The call stands left of && so that it runs even after the headers failed: 7 headers and 6
    // tooltips for 8 columns give two boxes.
    return checkCount(modelName, "tooltips", columnCount, tooltips.size()) && headersFit;
}
