/*
 * Builds the overview dialog's widget tree in code and sets its texts in a second pass. setupUi
 * creates the scroll area first, then the button row below it, and keeps each widget in a member
 * of the struct, which retranslateUi reads to set captions and tooltips. setupUi therefore has to
 * run first, and it ends by calling retranslateUi. Later, retranslateUi can be called alone to
 * refresh the texts, as it creates nothing.
 */
#include "Preview/Tools/qvOverviewDialog.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace {
QPushButton* makeButton(QDialog* dialog, const char* name)
{
    auto* button = new QPushButton(dialog);
    button->setObjectName(QLatin1String(name));
    // One row of equally tall buttons that may grow sideways with their text.
    button->setMinimumSize(QSize(64, 26));
    // 16777215 is Qt's default maximum widget size, so the width stays unlimited, while equal
    // minimum and maximum heights of 26 keep the layout from stretching the button vertically.
    button->setMaximumSize(QSize(16777215, 26));
    return button;
}
} // namespace

void Ui_overviewDialog::setupUi(QDialog* overviewDialog)
{
    // A name the caller has already set is kept.
    if (overviewDialog->objectName().isEmpty())
        overviewDialog->setObjectName(QStringLiteral("overviewDialog"));
    overviewDialog->resize(831, 126);
    overviewDialog->setMaximumSize(QSize(4096, 4096));

    verticalLayout = new QVBoxLayout(overviewDialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(6, 6, 6, 6);

    scrollArea = new QScrollArea(overviewDialog);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    // The scroll area now fits the contents widget to its viewport, so the 817 x 76 geometry set
    // below is only a starting value.
    scrollArea->setWidgetResizable(true);
    scrollArea->setAlignment(Qt::AlignCenter);
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // deletes it together with layoutWidget and the grid.
    scrollAreaWidgetContents = new QWidget();
    scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    scrollAreaWidgetContents->setGeometry(QRect(0, 0, 817, 76));
    layoutWidget = new QWidget(scrollAreaWidgetContents);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // The contents widget has no layout of its own, so layoutWidget keeps this position and size
    // until code gives it others.
    layoutWidget->setGeometry(QRect(0, 6, 204, 20));
    thumbnailGridLayout = new QGridLayout(layoutWidget);
    thumbnailGridLayout->setObjectName(QStringLiteral("thumbnailGridLayout"));
    thumbnailGridLayout->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidget(scrollAreaWidgetContents);
    verticalLayout->addWidget(scrollArea);

    // Has no parent until addLayout below attaches it to verticalLayout. The buttons can be added
    // before that because makeButton has already made them children of the dialog.
    buttonLayout = new QHBoxLayout();
    buttonLayout->setObjectName(QStringLiteral("buttonLayout"));
    getThumbnails_PBN = makeButton(overviewDialog, "getThumbnails_PBN");
    getThumbnails_PBN->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg")));
    getThumbnails_PBN->setIconSize(QSize(22, 22));
    stop_PBN = makeButton(overviewDialog, "stop_PBN");
    addImagesToJobManager_PBN = makeButton(overviewDialog, "addImagesToJobManager_PBN");
    settings_PBN = makeButton(overviewDialog, "settings_PBN");
    offset_PBN = makeButton(overviewDialog, "offset_PBN");
    reject_PBN = makeButton(overviewDialog, "reject_PBN");
    accept_PBN = makeButton(overviewDialog, "accept_PBN");
    for (QPushButton* button : {getThumbnails_PBN, stop_PBN, addImagesToJobManager_PBN, settings_PBN,
             offset_PBN, reject_PBN, accept_PBN})
        buttonLayout->addWidget(button);
    verticalLayout->addLayout(buttonLayout);

    // Has to follow the last makeButton call, since retranslateUi dereferences all seven button
    // pointers.
    retranslateUi(overviewDialog);
    // accept closes the dialog with the result QDialog::Accepted. The other buttons, reject_PBN
    // included, get no connection here.
    QObject::connect(accept_PBN, &QPushButton::clicked, overviewDialog, &QDialog::accept);
}

// Each text is looked up by its context and English source text, and translate returns the source
// text when it finds no match. Changing a literal here therefore also detaches it from its
// existing translations.
void Ui_overviewDialog::retranslateUi(QDialog* overviewDialog)
{
    overviewDialog->setWindowTitle(QCoreApplication::translate("overviewDialog", "Overview"));
    getThumbnails_PBN->setText(QCoreApplication::translate("overviewDialog", "Refresh thumbnails"));
    getThumbnails_PBN->setToolTip(QCoreApplication::translate(
        "overviewDialog", "Refresh all thumbnails by scanning the inserted holder."));
    stop_PBN->setText(QCoreApplication::translate("overviewDialog", "Stop"));
    stop_PBN->setToolTip(QCoreApplication::translate("overviewDialog", "Stop the current overview-scan"));
    addImagesToJobManager_PBN->setText(QCoreApplication::translate("overviewDialog", "Add selection"));
    addImagesToJobManager_PBN->setToolTip(
        QCoreApplication::translate("overviewDialog", "Add the selected images to the JobManager"));
    settings_PBN->setText(QCoreApplication::translate("overviewDialog", "Settings"));
    settings_PBN->setToolTip(QCoreApplication::translate(
        "overviewDialog", "Additional settings for offset, index, range for BatchScan"));
    offset_PBN->setText(QCoreApplication::translate("overviewDialog", "Adjust offset"));
    offset_PBN->setToolTip(QCoreApplication::translate("overviewDialog", "Move the holder left/right"));
    reject_PBN->setText(QCoreApplication::translate("overviewDialog", "Close dialog"));
    reject_PBN->setToolTip(
        QCoreApplication::translate("overviewDialog", "Close the dialog without a prescan"));
    accept_PBN->setText(QCoreApplication::translate("overviewDialog", "OK"));
    accept_PBN->setToolTip(QCoreApplication::translate("overviewDialog", "Close dialog and prescan"));
}
