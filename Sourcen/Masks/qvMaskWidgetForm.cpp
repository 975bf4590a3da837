/*
 * Builds a row of a tool button, a label and a combo box into a widget that the caller supplies,
 * and leaves pointers to the controls in the struct. setupUi creates and places the controls and
 * then calls retranslateUi, which sets the translatable texts. retranslateUi uses the stored
 * pointers without a check, so setupUi has to run first; after that it can be called again on its
 * own when the language changes.
 */
#include "Masks/qvMaskWidgetForm.h"

#include "Widgets/qvComboBox.h"
#include "Widgets/qvToolButton.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

void Ui_mask_expert_WDG::setupUi(QWidget* form)
{
    // A name the caller has already given the widget is kept.
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("mask_expert_WDG"));
    form->resize(405, 32);
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    mask_mode_TBN = new CqvToolButton(form);
    mask_mode_TBN->setObjectName(QStringLiteral("mask_mode_TBN"));
    mask_mode_TBN->setFixedSize(26, 26);
    QIcon modeIcon;
    modeIcon.addFile(QStringLiteral(":/QV8_items/Buttons/selection.svg"), QSize(), QIcon::Normal, QIcon::Off);
    mask_mode_TBN->setIcon(modeIcon);
    mask_mode_TBN->setIconSize(QSize(22, 22));
    mask_mode_TBN->setPopupMode(QToolButton::DelayedPopup);
    mask_mode_TBN->setAutoRaise(false);
    mask_mode_TBN->setArrowType(Qt::NoArrow);
    horizontalLayout->addWidget(mask_mode_TBN);

    // This stretch and the one after the combo box share the spare width equally, which keeps the
    // label and the combo box together in the middle of the space right of the button.
    horizontalLayout->addItem(new QSpacerItem(0, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));

    mask_id_LBL = new QLabel(form);
    mask_id_LBL->setObjectName(QStringLiteral("mask_id_LBL"));
    horizontalLayout->addWidget(mask_id_LBL);

    mask_id_CBB = new CqvComboBox(form);
    mask_id_CBB->setObjectName(QStringLiteral("mask_id_CBB"));
    mask_id_CBB->setFixedWidth(110);
    horizontalLayout->addWidget(mask_id_CBB);

    horizontalLayout->addItem(new QSpacerItem(0, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));

    retranslateUi(form);
}

void Ui_mask_expert_WDG::retranslateUi(QWidget* form)
{
    form->setWindowTitle(QCoreApplication::translate("mask_expert_WDG", "Form"));
    mask_mode_TBN->setToolTip(QCoreApplication::translate("mask_expert_WDG", "Mask mode"));
    mask_mode_TBN->setText(QString());
    mask_id_LBL->setText(QCoreApplication::translate("mask_expert_WDG", "Mask"));
    mask_id_CBB->setToolTip(QCoreApplication::translate("mask_expert_WDG", "Select a mask to correct"));
}
