/*
 * Builds the common frame of an editor page: a vertical layout holding the title row, a line, the
 * content row, a second line and the footer row. The content and footer rows are left empty, and
 * the pointers stay in the members so that a page can fill them once setupUi has run. The widgets
 * get the page as their parent and are deleted with it, so this class owns nothing.
 */
#include "Calibration/qvICCProfEditWizPageTemplate.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

void CqvICCProfEditWizPageTemplate::setupUi(QWidget* page)
{
    // A name the page has already set is kept.
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("iccProfEditWizPageTemplate"));
    page->resize(640, 360);
    page->setWindowTitle(QCoreApplication::translate("iccProfEditWizPageTemplate", "Form"));

    verticalLayout = new QVBoxLayout(page);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    titleLayout = new QHBoxLayout();
    titleLayout->setObjectName(QStringLiteral("titleLayout"));
    // Read first so that just the left and top margins change; the other two keep their present
    // values.
    const QMargins margins = titleLayout->contentsMargins();
    titleLayout->setContentsMargins(28, 12, margins.right(), margins.bottom());
    titleLBL = new QLabel(page);
    titleLBL->setObjectName(QStringLiteral("titleLBL"));
    titleLBL->setTextFormat(Qt::RichText);
    titleLBL->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    titleLBL->setText(QCoreApplication::translate(
        "iccProfEditWizPageTemplate", "<b>Profile Editor</b> - Step 1 of 2 - Printing Neutral Target"));
    titleLayout->addWidget(titleLBL);
    titleLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleLayout->setStretch(0, 5);
    titleLayout->setStretch(1, 1);
    verticalLayout->addLayout(titleLayout);

    auto line = [page](const char* name) {
        auto* frame = new QFrame(page);
        frame->setObjectName(QString::fromLatin1(name));
        frame->setFrameShape(QFrame::HLine);
        frame->setFrameShadow(QFrame::Sunken);
        return frame;
    };
    topLine = line("topLine");
    verticalLayout->addWidget(topLine);
    contentsLayout = new QHBoxLayout();
    contentsLayout->setObjectName(QStringLiteral("contentsLayout"));
    verticalLayout->addLayout(contentsLayout);
    bottomLine = line("bottomLine");
    verticalLayout->addWidget(bottomLine);
    footerLayout = new QHBoxLayout();
    footerLayout->setObjectName(QStringLiteral("footerLayout"));
    verticalLayout->addLayout(footerLayout);

    // title row 1, content 8, footer 1; the two lines take no share
    verticalLayout->setStretch(0, 1);
    // The indices count the items in the order they were added, lines included: 0 title, 2
    // content, 4 footer. An item inserted above would shift them.
    verticalLayout->setStretch(2, 8);
    verticalLayout->setStretch(4, 1);
}
