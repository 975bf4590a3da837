/*
 * Prepares the buttons, heading style and warning picture that options pages share, and reads
 * combo box data for their slots. The functions that take a widget do nothing when it is null, so
 * a page may lack one. Clicks go straight to the CqvFilterOptions singleton; no state is kept
 * here.
 */
#include "OptionsDialog/qvOptionsPageFurniture.h"

#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtGui/QMovie>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace NqvOptionsPageFurniture {

void setUpMovieButton(QPushButton* button, void (CqvFilterOptions::*slot)(), bool withToolTip)
{
    if (!button) return;
    button->setMaximumSize(28, 28);
    button->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/Movie.svg")));
    button->setIconSize(QSize(24, 24));
    button->setFlat(true);
    if (withToolTip)
        button->setToolTip(
            QCoreApplication::translate("CqvFilterInterfaceOptions", "Open QuickTime tutorial movie"));
    QObject::connect(button, &QPushButton::clicked, &CqvSingleton<CqvFilterOptions>::instance(), slot);
}

void setUpExportButton(QPushButton* button)
{
    if (!button) return;
    button->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/JobManagerSaveBTN.svg")));
    QObject::connect(button, &QPushButton::clicked, &CqvSingleton<CqvFilterOptions>::instance(),
        &CqvFilterOptions::slotSavePrefs);
    button->hide();
}

QString headingStyleSheet()
{
    return QStringLiteral("font: bold normal 11px \"Helvetica\"");
}

void showWarningPicture(QLabel* label)
{
    if (!label) return;
    // The animated warning, drawn at the size the pages leave for it.
    auto* movie = new QMovie(QStringLiteral(":/QV8_items/Animations/warning.gif"), QByteArray(), label);
    movie->setScaledSize(QSize(17, 16));
    // setMovie() takes no ownership; the movie is freed with the label because the label is its
    // parent.
    label->setMovie(movie);
    movie->start();
}

bool senderItemData(const QObject* sender, int index, QVariant& data)
{
    const auto* box = qobject_cast<const QComboBox*>(sender);
    // An empty box has count 0, so even index 0 fails, and `data` stays as it was.
    if (!box || index < 0 || index >= box->count()) return false;
    data = box->itemData(index);
    return true;
}

// A refused sender or index leaves `value` untouched, but data that is no integer sets it to 0, so
// use it only on true.
bool senderIntData(const QObject* sender, int index, int& value)
{
    QVariant data;
    if (!senderItemData(sender, index, data)) return false;
    bool ok = false;
    value = data.toInt(&ok);
    return ok;
}

} // namespace NqvOptionsPageFurniture
