/*
 * Builds the control tree of the mask panel in two stacked rows, a button row above a check box
 * list, and fills in the translated texts. setupUi creates the widgets under the given form, so
 * Qt's parent ownership deletes them with it, and finishes by calling retranslateUi, which writes
 * to those same controls.
 */
#include "Window/qvMaskAndLayerWidgetForm.h"

#include "Widgets/qvCheckBoxListWidget.h"
#include "Widgets/qvToolButton.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Call this once for each form: a widget can hold one top-level layout, and a second call would
// also overwrite the member pointers.
void Ui_maskAndLayerWidget::setupUi(QWidget* form)
{
    // A name the caller has already given the form is kept.
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("maskAndLayerWidget"));
    form->resize(370, 57);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    // Created without a parent; addLayout below hands this row to verticalLayout, which then owns
    // it.
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(-1, -1, -1, 0);

    pathWidget = new QWidget(form);
    pathWidget->setObjectName(QStringLiteral("pathWidget"));
    // Equal minimum and maximum widths fix this block at 178 pixels. After the margins of 10 and
    // 4, 164 remain for the label, the spacer and the two buttons.
    pathWidget->setMinimumSize(178, 0);
    pathWidget->setMaximumSize(178, QWIDGETSIZE_MAX);
    horizontalLayout_2 = new QHBoxLayout(pathWidget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(8);
    horizontalLayout_2->setContentsMargins(10, 4, 4, 4);
    maskTBNs_LBL = new QLabel(pathWidget);
    maskTBNs_LBL->setObjectName(QStringLiteral("maskTBNs_LBL"));
    maskTBNs_LBL->setMinimumSize(0, 0);
    horizontalLayout_2->addWidget(maskTBNs_LBL);
    horizontalLayout_2->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    maskPolygon_TBN = new CqvToolButton(pathWidget);
    maskPolygon_TBN->setObjectName(QStringLiteral("maskPolygon_TBN"));
    maskPolygon_TBN->setIconSize(QSize(16, 16));
    horizontalLayout_2->addWidget(maskPolygon_TBN);
    maskPath_TBN = new CqvToolButton(pathWidget);
    maskPath_TBN->setObjectName(QStringLiteral("maskPath_TBN"));
    maskPath_TBN->setIconSize(QSize(16, 16));
    horizontalLayout_2->addWidget(maskPath_TBN);
    horizontalLayout->addWidget(pathWidget);

    // Takes up the row's spare width, so the delete button stays at the right edge when the panel
    // grows.
    horizontalLayout->addItem(new QSpacerItem(1, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    maskDelete_PBN = new QPushButton(form);
    maskDelete_PBN->setObjectName(QStringLiteral("maskDelete_PBN"));
    maskDelete_PBN->setMaximumSize(20, 20);
    QIcon deleteIcon;
    deleteIcon.addFile(QStringLiteral(":/QV8_items/Buttons/JobManagerDelete.svg"), QSize(), QIcon::Normal, QIcon::Off);
    maskDelete_PBN->setIcon(deleteIcon);
    maskDelete_PBN->setIconSize(QSize(10, 10));
    horizontalLayout->addWidget(maskDelete_PBN);
    verticalLayout->addLayout(horizontalLayout);

    horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(-1, -1, -1, 0);
    maskList_CBW = new CqvCheckBoxListWidget(form);
    maskList_CBW->setObjectName(QStringLiteral("maskList_CBW"));
    maskList_CBW->setMaximumSize(QWIDGETSIZE_MAX, 25);
    horizontalLayout_5->addWidget(maskList_CBW);
    verticalLayout->addLayout(horizontalLayout_5);

    // Has to come last, as it dereferences controls created above.
    retranslateUi(form);
}

// Can run again after a language change, but only once setupUi has set the pointers. It resets the
// button texts too, so a text set elsewhere is lost.
void Ui_maskAndLayerWidget::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("maskAndLayerWidget", "Form"));
    maskTBNs_LBL->setText(QCoreApplication::translate("maskAndLayerWidget", "Masks"));
    maskPolygon_TBN->setText(QCoreApplication::translate("maskAndLayerWidget", "..."));
    maskPath_TBN->setText(QCoreApplication::translate("maskAndLayerWidget", "..."));
    maskDelete_PBN->setText(QString());
}
