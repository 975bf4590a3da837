#include "Dialog/qvGuiHelpers.h"

#include "Base/qvLogFile.h"
#include "Control/qvPanelHelpers.h"

#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <cmath>

namespace {
const QString kQuestionIcon = QString::fromLatin1(kQuestionIconPath);
const QString kWarningIcon = QString::fromLatin1(kWarningIconPath);

QString boxTitle(const QString& title)
{
    return QStringLiteral("%1 - %2").arg(QCoreApplication::applicationName(), title);
}

// What every box of the program shares: title, texts, icon, placement and cursor.
void prepareBox(QMessageBox& box, const QString& title, const QString& text, const QString& informativeText,
    const QString& iconPath)
{
    box.setWindowTitle(boxTitle(title));
    box.setText(text);
    if (!informativeText.isEmpty()) box.setInformativeText(informativeText);
    if (!iconPath.isEmpty()) box.setIconPixmap(QIcon(iconPath).pixmap(80, 80));
    if (box.parentWidget()) placeMessageBoxOverWidget(box.parentWidget(), &box);
    box.setCursor(Qt::ArrowCursor);
}

// Boxes that offer choices lose the maximise and help buttons; showing and hiding once lets
// them take their final size before they run.
void stripWindowFlags(QMessageBox& box)
{
    box.setWindowFlags(box.windowFlags() & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);
    box.show();
    box.hide();
}

QPushButton* addTextButton(QMessageBox& box, const QString& text, QMessageBox::ButtonRole role)
{
    QPushButton* button = box.addButton(text, role);
    setMinimumSizeFromHint(button);
    return button;
}

// A tick in the button row that does not close the box when clicked.
QCheckBox* addCheckBox(QMessageBox& box, const QString& text)
{
    auto* check = new QCheckBox(text, &box);
    box.addButton(check, QMessageBox::ActionRole);
    check->blockSignals(true);
    return check;
}

QWidget* parentOrPreview(QWidget* parent)
{
    return parent ? parent : findDocumentPreviewWidget();
}
} // namespace

void showMessageBox(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& iconPath, bool richText, bool force)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, informativeText, iconPath);
    box.setTextFormat(richText ? Qt::RichText : Qt::AutoText);
    box.setStyleSheet(compactButtonStyleSheet());
    box.exec();
}

bool showQuestionBox(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& firstButton, const QString& secondButton,
    const QString& thirdButton, bool* thirdChosen)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, informativeText, kQuestionIcon);
    QPushButton* first = addTextButton(box, firstButton, QMessageBox::AcceptRole);
    QPushButton* second = addTextButton(box, secondButton, QMessageBox::RejectRole);
    if (thirdChosen) {
        *thirdChosen = false;
        addTextButton(box, thirdButton, QMessageBox::RejectRole);
    }
    box.setDefaultButton(first);
    stripWindowFlags(box);
    box.exec();
    if (box.clickedButton() == first) return true;
    if (thirdChosen && box.clickedButton() != second) *thirdChosen = true;
    return false;
}

bool showWarningChoice(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, const QString& firstButton, const QString& secondButton)
{
    QMessageBox box(parent);
    box.setWindowTitle(boxTitle(title));
    box.setText(text);
    if (!informativeText.isEmpty()) box.setInformativeText(informativeText);
    box.setIcon(QMessageBox::Warning);
    QPushButton* first = addTextButton(box, firstButton, QMessageBox::AcceptRole);
    addTextButton(box, secondButton, QMessageBox::RejectRole);
    box.setDefaultButton(first);
    stripWindowFlags(box);
    box.exec();
    return box.clickedButton() == first;
}

bool showWarningWithDontWarnAgain(
    QWidget* parent, const QString& title, const QString& text, const QString& informativeText)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, informativeText, kWarningIcon);
    box.setTextFormat(Qt::RichText);
    box.addButton(QMessageBox::Ok);
    QPushButton* dontWarn = addTextButton(
        box, QCoreApplication::translate("QObject", "OK (don't warn again)"), QMessageBox::AcceptRole);
    box.exec();
    return box.clickedButton() == dontWarn;
}

bool showDetailedWarning(
    QWidget* parent, const QString& title, const QString& text, const QString& detailedText)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, QString(), kWarningIcon);
    box.setDetailedText(detailedText);
    QPushButton* ok
        = addTextButton(box, QCoreApplication::translate("QObject", "Ok"), QMessageBox::AcceptRole);
    QCheckBox* check
        = addCheckBox(box, QCoreApplication::translate("QObject", "Do not show warnings again."));
    box.setDefaultButton(ok);
    box.exec();
    return !check->isChecked();
}

bool showQuestionWithDontShowAgain(QWidget* parent, const QString& title, const QString& text,
    const QString& informativeText, bool* dontShowAgain)
{
    QMessageBox box(parentOrPreview(parent));
    prepareBox(box, title, text, informativeText, kQuestionIcon);
    addTextButton(box, QCoreApplication::translate("QObject", "No"), QMessageBox::RejectRole);
    QPushButton* ok
        = addTextButton(box, QCoreApplication::translate("QObject", "Ok"), QMessageBox::AcceptRole);
    QCheckBox* check
        = addCheckBox(box, QCoreApplication::translate("QObject", "Do not show this message again."));
    box.setDefaultButton(ok);
    box.exec();
    if (dontShowAgain) *dontShowAgain = check->isChecked();
    return box.clickedButton() == ok;
}

void placeMessageBoxOverWidget(QObject* widget, QMessageBox* box)
{
    auto* w = qobject_cast<QWidget*>(widget);
    if (!w || !box) return;
    box->setWindowModality(Qt::NonModal);
    box->adjustSize();
    box->move(popupPositionOverWidget(w, box->size()));
}

QPoint popupPositionOverWidget(QWidget* widget, const QSize& popupSize)
{
    if (!widget) return QPoint(0, 0);
    const int halfWidth = qRound(widget->width() / 2.0);
    const int halfHeight = qRound(widget->height() / 2.0);
    return widget->mapToGlobal(
        QPoint(halfWidth - int(popupSize.width() * 0.5), halfHeight - int(popupSize.height() * 3 * 0.25)));
}

QPoint rightAlignedPopupPosition(QWidget* widget, const QSize& popupSize)
{
    if (!widget) return QPoint(0, 0);
    const QPoint corner
        = widget->mapToGlobal(widget->mapFromParent(QPoint(widget->x() + widget->width(), widget->y())));
    return corner - QPoint(popupSize.width(), 0);
}

QWidget* findDocumentPreviewWidget()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() != QLatin1String("Velmora8_mainWindow")) continue;
        auto* document = top->findChild<QWidget*>(QStringLiteral("DocumentWindow"));
        return document ? document->findChild<QWidget*>(QStringLiteral("document_preview_WDG")) : nullptr;
    }
    return nullptr;
}

QString paddedButtonStyleSheet()
{
    return QStringLiteral(
        "QPushButton {border-image: none; border-color:none; padding: 3px 10px 3px 10px; "
        "min-width: 60px} QPushButton:hover {border-image: none; border-color:none;padding: "
        "3px 10px 3px 10px; min-width: 60px}");
}

QString flatButtonStyleSheet()
{
    return QStringLiteral(
        "QPushButton {border-image: none; border-color:none; padding: 1px 10px 1px 10px; "
        "min-width: 60px} QPushButton:hover {border-image: none; border-color:none;padding: "
        "1px 10px 1px 10px; min-width: 60px}");
}

QString compactButtonStyleSheet()
{
    return QStringLiteral(
        "QPushButton {padding: 1px 5px 1px 5px; min-width: 60px} QPushButton:hover {padding: "
        "1px 5px 1px 5px; min-width: 60px}");
}

void setMinimumSizeFromHint(QWidget* widget)
{
    if (!widget) return;
    QSize size = widget->minimumSizeHint() + QSize(30, 2);
    size.setWidth(qMax(size.width(), 70));
    widget->setMinimumSize(size);
}

QString formatByteSize(double bytes)
{
    const double kiB = bytes / 1024.0;
    if (kiB < 1024.0)
        return QString::number(qMax(1L, std::lround(kiB)))
            + QCoreApplication::translate("CqvFrameEditorUI", "kB");
    const double miB = bytes / 1048576.0;
    if (miB < 1024.0)
        return QString::number(miB, 'f', 1) + QLatin1Char(' ')
            + QCoreApplication::translate("CqvFrameEditorUI", "MB");
    return QString::number(bytes / 1073741824.0, 'f', 2) + QLatin1Char(' ')
        + QCoreApplication::translate("CqvFrameEditorUI", "GB");
}

void registerLogOpenFailureBox()
{
    NqvLogHooks::setOpenFailureReporter([](const QString& path) {
        showMessageBox(nullptr, QObject::tr("Warning"),
            QObject::tr("Attention! The logfile could not be opened."),
            QObject::tr("File path is %1. Please check your permissions in that folder. The "
                        "application may not run correctly with such permission problems!")
                .arg(path),
            QString::fromLatin1(kWarningIconPath), false, false);
    });
}

// ---- filter panels ----

void registerPanelMessageBoxes()
{
    NqvPanelBoxes::setQuestionBox([](QWidget* parent, const QString& title, const QString& text,
                                      const QString& informativeText, const QString& firstButton,
                                      const QString& secondButton) {
        return showQuestionBox(parent, title, text, informativeText, firstButton, secondButton, QString());
    });
    NqvPanelBoxes::setMessageBox(
        [](QWidget* parent, const QString& title, const QString& text, const QString& informativeText,
            const QString& iconPath) { showMessageBox(parent, title, text, informativeText, iconPath); });
}
