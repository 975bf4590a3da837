/*
 * Builds the small frameless window shown during a frame search and keeps pointers to it and its
 * text label, so that the text can be changed and the window taken down later. Showing a new
 * window closes the previous one first, so a single window is tracked at a time. The button and a
 * rejected dialog both lead to slotBreakSearching, while closing from code cuts the dialog's
 * connection first and so does not count as a cancel.
 */
#include "Scan/qvBaseFrameFindingController.h"

#include "Scan/qvFFAnalyseWindow.h"
#include "Scan/qvFrameFindingGraphicsView.h"
#include "Scan/qvFrameFindingLink.h"
#include "Widgets/qvAnimatedLabel.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString trDialog(const char* text)
{
    return QCoreApplication::translate("framefindingdialog", text);
}
} // namespace

void CqvBaseFrameFindingController::showProgressDialog(bool initial)
{
    // The return comes before the close, so a window that is already up stays as it is in this
    // mode.
    if (m_it8Mode) return;
    closeProgressDialog();
    const bool analysisStart = initial && m_analysisMode;

    auto* dialog = new QDialog(nullptr);
    // Without a parent nothing else deletes the dialog, so closing it has to free it together with
    // its child widgets.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("framefindingdialog"));
    dialog->resize(282, 90);
    dialog->setWindowTitle(QString());
    auto* outer = new QHBoxLayout(dialog);
    outer->setObjectName(QStringLiteral("horizontalLayout_3"));
    outer->setSpacing(5);
    outer->setContentsMargins(5, 5, 5, 5);
    auto* icon = new CqvAnimatedLabel(dialog);
    icon->setObjectName(QStringLiteral("iconLabel"));
    icon->setFixedSize(72, 72);
    icon->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    outer->addWidget(icon);
    auto* column = new QVBoxLayout();
    column->setObjectName(QStringLiteral("verticalLayout"));
    auto* textRow = new QHBoxLayout();
    textRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    textRow->setContentsMargins(5, 0, 0, 0);
    auto* label = new QLabel(dialog);
    label->setObjectName(QStringLiteral("textLabel"));
    textRow->addWidget(label);
    textRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(textRow);
    auto* cancel
        = new QPushButton(trDialog(QT_TRANSLATE_NOOP("framefindingdialog", "Cancel frame finding")), dialog);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    column->addWidget(cancel);
    outer->addLayout(column);

    label->setText(analysisStart ? tr("Preparing Analysis Window...") : tr("Preparing ..."));
    cancel->setVisible(!analysisStart);
    icon->loadAnimation(QStringLiteral(":/QV8_items/Animations/FindFramesAnimation.gif"));
    icon->setFrameInterval(60);
    icon->setDisplaySize(64, 64);
    icon->slotPlay();

    // Set before show(), because changing the flags of a visible widget hides it.
    dialog->setWindowFlags(Qt::FramelessWindowHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setMinimumSize(100, 30);
    // The size must be settled here, since the position below is worked out from width and height.
    dialog->adjustSize();

    // centred a little above the middle of the window that ordered the search: the analysis
    // window's picture for its runs
    QWidget* reference = !initial && m_analyseWindow ? m_analyseWindow->graphicsView() : nullptr;
    if (!reference && m_previewUI) reference = frameFindingLink().mainWidget(m_previewUI);
    if (reference) {
        const QPoint centre = reference->rect().center();
        // With the centre at (400, 300) and a dialog of 200 by 80, the corner goes to (300, 240),
        // so the dialog's middle sits 20 pixels above the centre.
        dialog->move(reference->mapToGlobal(
            QPoint(centre.x() - dialog->width() / 2, centre.y() - dialog->height() * 3 / 4)));
    }
    connect(cancel, &QPushButton::clicked, this, &CqvBaseFrameFindingController::slotBreakSearching);
    connect(dialog, &QDialog::rejected, this, &CqvBaseFrameFindingController::slotBreakSearching);
    m_progressDialog = dialog;
    m_progressLabel = label;
    dialog->show();
    // Paints at once instead of waiting for the event loop.
    dialog->repaint();
}

QDialog* CqvBaseFrameFindingController::getProgressDialog() const
{
    return m_progressDialog;
}

QLabel* CqvBaseFrameFindingController::getProgressLabel() const
{
    return m_progressLabel;
}

void CqvBaseFrameFindingController::closeProgressDialog()
{
    // The label is a child of the dialog and dies with it, so its pointer must go too.
    m_progressLabel = nullptr;
    if (QDialog* dialog = m_progressDialog) {
        m_progressDialog = nullptr;
        // Closing a visible QDialog rejects it; still connected, that would run slotBreakSearching
        // and abort the search.
        dialog->disconnect(this);
        dialog->close();
    }
}

void CqvBaseFrameFindingController::setProgressText(const QString& text)
{
    if (m_progressLabel) m_progressLabel->setText(text);
}
