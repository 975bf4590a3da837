/*
 * Builds the widgets and layouts of the report dialog and hands them out as plain pointers.
 * setupUi must run before any pointer is used: it creates the widgets, nests the layouts, calls
 * retranslateUi for the texts and finally connects slots by object name. The dialog owns what is
 * created through Qt's parent relation, so the struct frees nothing itself. The curve column is
 * built every time but starts out of sight, and whoever holds the form shows it when wanted.
 */
#pragma once

#include "Filters/qvGradCurveUI.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

// The settings report's form: the report on the left with its buttons below, the optional
// curve view with its save button on the right.
struct Ui_CqvInfoDialog
{
    QGridLayout* gridLayout_2 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QTextEdit* textEdit = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* show_PBN = nullptr;
    QPushButton* cmyrgb_PBN = nullptr;
    QPushButton* save_PBN = nullptr;
    QPushButton* close_PBN = nullptr;
    QVBoxLayout* optionalCurveLayout = nullptr;
    CqvGradCurveUI* gradCurves = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QPushButton* saveImage_PBN = nullptr;

    void setupUi(QDialog* dialog)
    {
        dialog->setObjectName(QStringLiteral("CqvInfoDialog"));
        dialog->resize(850, 400);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        dialog->setSizePolicy(policy);
        // Given the dialog as parent, this layout becomes the dialog's own. The layouts created
        // without a parent get one when addLayout puts them into another layout.
        gridLayout_2 = new QGridLayout(dialog);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        verticalLayout = new QVBoxLayout();
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        textEdit = new QTextEdit(dialog);
        textEdit->setObjectName(QStringLiteral("textEdit"));
        // Blocks typing, but code can still replace the contents, as writePdf does while it
        // prints.
        textEdit->setReadOnly(true);
        verticalLayout->addWidget(textEdit);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        show_PBN = fixedButton(dialog, "show_PBN");
        show_PBN->setCheckable(true);
        cmyrgb_PBN = fixedButton(dialog, "cmyrgb_PBN");
        cmyrgb_PBN->setCheckable(true);
        save_PBN = fixedButton(dialog, "save_PBN");
        close_PBN = fixedButton(dialog, "close_PBN");
        horizontalLayout->addWidget(show_PBN);
        horizontalLayout->addWidget(cmyrgb_PBN);
        horizontalLayout->addItem(new QSpacerItem(1, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
        horizontalLayout->addWidget(save_PBN);
        horizontalLayout->addWidget(close_PBN);
        horizontalLayout->setStretch(3, 1);
        verticalLayout->addLayout(horizontalLayout);
        gridLayout->addLayout(verticalLayout, 0, 0);

        optionalCurveLayout = new QVBoxLayout();
        optionalCurveLayout->setObjectName(QStringLiteral("optionalCurveLayout"));
        optionalCurveLayout->setSizeConstraint(QLayout::SetFixedSize);
        gradCurves = new CqvGradCurveUI(dialog);
        gradCurves->setObjectName(QStringLiteral("gradCurves"));
        QSizePolicy curvePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        curvePolicy.setHorizontalStretch(1);
        curvePolicy.setVerticalStretch(1);
        gradCurves->setSizePolicy(curvePolicy);
        // Equal minimum and maximum pin the view to 320 by 320 whatever the stretch factors say,
        // so renderCurves gets a picture of that size.
        gradCurves->setMinimumSize(320, 320);
        gradCurves->setMaximumSize(320, 320);
        // Disabled, the view takes no mouse or keyboard input and serves as a display.
        gradCurves->setEnabled(false);
        // An explicit hide() keeps isHidden() true until show() is called, even before the dialog
        // itself appears; writeHtml and writePdf test exactly that.
        gradCurves->hide();
        optionalCurveLayout->addWidget(gradCurves);
        // Takes up the spare height, which keeps the curve view at the top of the column and the
        // save button at the bottom.
        optionalCurveLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        saveImage_PBN = new QPushButton(dialog);
        saveImage_PBN->setObjectName(QStringLiteral("saveImage_PBN"));
        saveImage_PBN->hide();
        horizontalLayout_2->addWidget(saveImage_PBN);
        optionalCurveLayout->addLayout(horizontalLayout_2);
        gridLayout->addLayout(optionalCurveLayout, 0, 1);
        gridLayout_2->addLayout(gridLayout, 0, 0);

        retranslateUi(dialog);
        // Finds slots by names such as on_show_PBN_toggled, so it has to follow the setObjectName
        // calls. Renaming an object breaks such a connection without a compile error.
        QMetaObject::connectSlotsByName(dialog);
    }

    // Sets texts and nothing else, so it can run again after a language change; the buttons must
    // exist by then.
    void retranslateUi(QDialog* dialog)
    {
        dialog->setWindowTitle(tr("Dialog"));
        show_PBN->setText(tr("Show Curves"));
        show_PBN->setToolTip(tr("Show/Hide gradation curve"));
        cmyrgb_PBN->setText(tr("Show CMY"));
        cmyrgb_PBN->setToolTip(tr("Switch curve display (RGB/CMY)"));
        save_PBN->setText(tr("Save"));
        save_PBN->setToolTip(tr("Save this information"));
        close_PBN->setText(tr("Close"));
        close_PBN->setToolTip(tr("Close this information window"));
        saveImage_PBN->setText(tr("Save Image"));
        saveImage_PBN->setToolTip(tr("Save image of curve above"));
    }

private:
    // lupdate files the form's texts under the form's own name
    static QString tr(const char* text) { return QCoreApplication::translate("Ui_CqvInfoDialog", text); }
    static QPushButton* fixedButton(QWidget* parent, const char* name)
    {
        auto* button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return button;
    }
};
