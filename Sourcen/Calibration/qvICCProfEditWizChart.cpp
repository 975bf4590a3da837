/*
 * Builds the page on which the user picks the chart's step size and tonal ranges, sets up the
 * paper and prints the neutral chart. The constructor assembles a content and a footer widget,
 * sets both into the shared page frame and connects the controls to the slots. Each choice goes
 * straight to the wizard given to setWizard(); until then the choice and print slots do nothing,
 * while Next still works. Printing therefore uses whatever the wizard has been told so far.
 * Leaving the page is only requested, by a signal with the index of the page to follow.
 */
#include "Calibration/qvICCProfEditWizChart.h"

#include "Calibration/qvICCProfEditWizPageTemplate.h"
#include "Calibration/qvICCProfileEditorWizard.h"
#include "Dialog/qvGuiHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtPrintSupport/QPageSetupDialog>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace {
// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString contentText(const char* text)
{
    return QCoreApplication::translate("iccProfEditWizChartContent", text);
}

// The grid labels' font, set both as font and as style sheet.
void styleGridLabel(QLabel* label)
{
    QFont font(QStringLiteral("Lucida Grande"));
    // The size stands here and in the style sheet, which wins where both apply, so change the two
    // together.
    font.setPointSize(13);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("font: 13pt \"Lucida Grande\";"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}
} // namespace

// The pointers own nothing: Qt's parent-child tree deletes the widgets, and the wizard is not
// deleted here.
struct CqvICCProfEditWizChart::SqvPrivate
{
    QWidget* content = nullptr;
    QLabel* label = nullptr;
    QLabel* instructionTextLBL = nullptr;
    QLabel* incrementLBL = nullptr;
    QComboBox* incrementCBB = nullptr;
    QLabel* targetLBL = nullptr;
    QComboBox* targetCBB = nullptr;
    QLabel* printPageSetupLBL = nullptr;
    QPushButton* printPageSetupPBN = nullptr;
    QPushButton* printTestchartPBN = nullptr;
    QWidget* footer = nullptr;
    QLabel* footerLBL = nullptr;
    QPushButton* nextPBN = nullptr;
    CqvICCProfileEditorWizard* wizard = nullptr;
};

CqvICCProfEditWizChart::CqvICCProfEditWizChart(QWidget* parent) : QWidget(parent), d(new SqvPrivate)
{
    d->content = new QWidget();
    d->content->setObjectName(QStringLiteral("iccProfEditWizChartContent"));
    auto* contentLayout = new QHBoxLayout(d->content);
    d->label = new QLabel(d->content);
    d->label->setObjectName(QStringLiteral("label"));
    d->label->setPixmap(QPixmap(QStringLiteral(":/PrinterCalibration/QV8_items/PrinterCalibration/NeutralchartD.svg")));
    d->label->setScaledContents(true);
    // Ignored lets the layout disregard the picture's own size, so the drawing is scaled into the
    // space it gets instead of widening the page.
    d->label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    contentLayout->addWidget(d->label, 1);

    auto* right = new QVBoxLayout();
    d->instructionTextLBL = new QLabel(d->content);
    d->instructionTextLBL->setObjectName(QStringLiteral("instructionTextLBL"));
    d->instructionTextLBL->setText(contentText(QT_TRANSLATE_NOOP("iccProfEditWizChartContent",
        "For correcting color casts in your calibration ICC profile, you may "
        "print a neutral target and adjust your profile manually.")));
    d->instructionTextLBL->setWordWrap(true);
    d->instructionTextLBL->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    right->addWidget(d->instructionTextLBL);

    auto* grid = new QGridLayout();
    grid->setVerticalSpacing(15);
    // Puts a caption into column 0 of the given row; its control goes into column 1 of the same
    // row. The text must be marked for the content context, since contentText() looks it up there.
    auto gridLabel = [this, grid](const char* name, const char* text, int row) {
        auto* l = new QLabel(d->content);
        l->setObjectName(QString::fromLatin1(name));
        l->setText(contentText(text));
        styleGridLabel(l);
        grid->addWidget(l, row, 0);
        return l;
    };
    d->incrementLBL
        = gridLabel("incrementLBL", QT_TRANSLATE_NOOP("iccProfEditWizChartContent", "Select increment:"), 0);
    // The html tags turn the tip into rich text, which Qt wraps over several lines; they stay
    // outside the translated string, so its key is the bare sentence.
    d->incrementLBL->setToolTip(QStringLiteral("<html>")
        + contentText(QT_TRANSLATE_NOOP("iccProfEditWizChartContent",
            "Step size determines the magnitude of steps from color patch to color patch of the Neutrality "
            "Test Chart. A higher number produces larger color steps while a smaller number produces finer "
            "steps."))
        + QStringLiteral("</html>"));
    d->incrementCBB = new QComboBox(d->content);
    d->incrementCBB->setObjectName(QStringLiteral("incrementCBB"));
    grid->addWidget(d->incrementCBB, 0, 1);
    d->targetLBL
        = gridLabel("targetLBL", QT_TRANSLATE_NOOP("iccProfEditWizChartContent", "Select target:"), 1);
    d->targetCBB = new QComboBox(d->content);
    d->targetCBB->setObjectName(QStringLiteral("targetCBB"));
    grid->addWidget(d->targetCBB, 1, 1);
    d->printPageSetupLBL
        = gridLabel("printPageSetupLBL", QT_TRANSLATE_NOOP("iccProfEditWizChartContent", "Adjust:"), 2);
    d->printPageSetupPBN = new QPushButton(
        contentText(QT_TRANSLATE_NOOP("iccProfEditWizChartContent", "Paper and Printing Settings")),
        d->content);
    d->printPageSetupPBN->setObjectName(QStringLiteral("printPageSetupPBN"));
    grid->addWidget(d->printPageSetupPBN, 2, 1);
    d->printTestchartPBN = new QPushButton(
        contentText(QT_TRANSLATE_NOOP("iccProfEditWizChartContent", "Print neutral targets*")), d->content);
    d->printTestchartPBN->setObjectName(QStringLiteral("printTestchartPBN"));
    d->printTestchartPBN->setStyleSheet(QString::fromLatin1(kICCProfEditWizActionStyle));
    grid->addWidget(d->printTestchartPBN, 3, 1);
    right->addLayout(grid);
    right->addStretch(1);
    contentLayout->addLayout(right, 2);

    d->footer = new QWidget();
    d->footer->setObjectName(QStringLiteral("iccProfEditWizChartFooter"));
    auto* footerLayout = new QHBoxLayout(d->footer);
    d->footerLBL = new QLabel(d->footer);
    d->footerLBL->setObjectName(QStringLiteral("footerLBL"));
    d->footerLBL->setText(QCoreApplication::translate("iccProfEditWizChartFooter",
        "* Make sure to disable all color management features in the printer driver before printing your neutral "
        "target."));
    d->footerLBL->setWordWrap(true);
    d->footerLBL->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    footerLayout->addWidget(d->footerLBL, 7);
    footerLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // addItem() takes no stretch, so it is set by position: the label is item 0, the spacer item
    // 1, the button item 2. The row is shared 7:1:1; an item inserted before the spacer would
    // shift this index.
    footerLayout->setStretch(1, 1);
    d->nextPBN = new QPushButton(QCoreApplication::translate("iccProfEditWizChartFooter", "Next"), d->footer);
    d->nextPBN->setObjectName(QStringLiteral("nextPBN"));
    d->nextPBN->setStyleSheet(flatButtonStyleSheet());
    footerLayout->addWidget(d->nextPBN, 1);

    CqvICCProfEditWizPageTemplate frame;
    frame.setupUi(this);
    frame.titleLBL->setStyleSheet(QString::fromLatin1(kICCProfEditWizTitleStyle));
    frame.titleLBL->setText(
        QStringLiteral("<b>%1</b> - %2 - %3").arg(tr("Profile editor"), tr("Step 1 of 2"), tr("Printing Neutral Target")));
    frame.contentsLayout->addWidget(d->content);
    frame.footerLayout->addWidget(d->footer);

    // The item data holds the step in tenths, which keeps 0.5 an integer: the label "5" carries
    // 50, "0.5" carries 5.
    d->incrementCBB->addItem(QStringLiteral("5"), 50);
    d->incrementCBB->addItem(QStringLiteral("2 (") + tr("Default") + QStringLiteral(")"), 20);
    d->incrementCBB->addItem(QStringLiteral("1"), 10);
    d->incrementCBB->addItem(QStringLiteral("0.5"), 5);
    d->incrementCBB->setCurrentIndex(1);
    // The order matters: entry 0 means all ranges and entry n means range n - 1, as
    // onTargetCBBActivated() reads it.
    d->targetCBB->addItems({tr("All targets (Default)"), tr("Shadows"), tr("Midtones"), tr("Highlights")});
    d->targetCBB->setCurrentIndex(0);

    // activated reports choices made by the user, not setCurrentIndex(), so the defaults set above
    // are not sent to the wizard.
    connect(d->incrementCBB, QOverload<int>::of(&QComboBox::activated), this,
        &CqvICCProfEditWizChart::onIncrementCBBActivated);
    connect(d->targetCBB, QOverload<int>::of(&QComboBox::activated), this,
        &CqvICCProfEditWizChart::onTargetCBBActivated);
    connect(d->printPageSetupPBN, &QPushButton::clicked, this, &CqvICCProfEditWizChart::onPrintPageSetupBtnClicked);
    connect(d->printTestchartPBN, &QPushButton::clicked, this, &CqvICCProfEditWizChart::onPrintTestchartBtnClicked);
    connect(d->nextPBN, &QPushButton::clicked, this, &CqvICCProfEditWizChart::slotOnNextBtnClicked);
}

CqvICCProfEditWizChart::~CqvICCProfEditWizChart() = default;

// Stores the pointer without taking ownership, so the wizard has to stay alive while the page can
// use it. The boxes are not adjusted to its values here.
void CqvICCProfEditWizChart::setWizard(CqvICCProfileEditorWizard* wizard)
{
    d->wizard = wizard;
}

// Counted from 0, thus the third page. It is virtual, so a derived page can lead elsewhere;
// slotOnNextBtnClicked() asks it at each click.
int CqvICCProfEditWizChart::nextPageIndex() const
{
    return 2;
}

QComboBox* CqvICCProfEditWizChart::incrementBox() const
{
    return d->incrementCBB;
}

QComboBox* CqvICCProfEditWizChart::targetBox() const
{
    return d->targetCBB;
}

QPushButton* CqvICCProfEditWizChart::pageSetupButton() const
{
    return d->printPageSetupPBN;
}

QPushButton* CqvICCProfEditWizChart::printButton() const
{
    return d->printTestchartPBN;
}

QPushButton* CqvICCProfEditWizChart::nextButton() const
{
    return d->nextPBN;
}

// Passes on the item data, not the label: choosing "2 (Default)" at index 1 sends 20. An index
// without an entry would send 0, as an invalid QVariant converts to 0.
void CqvICCProfEditWizChart::onIncrementCBBActivated(int index)
{
    if (!d->wizard)
        return;
    d->wizard->setStepSize(d->incrementCBB->itemData(index).toInt());
}

// Sets all three ranges at every choice, so an earlier one is undone. Index 0 turns all on; index
// 2 gives off for range 0 (2 is not 1), on for range 1 (2 equals 2) and off for range 2 (2 is not
// 3), thus midtones only.
void CqvICCProfEditWizChart::onTargetCBBActivated(int index)
{
    if (!d->wizard)
        return;
    for (int range = 0; range < 3; ++range) d->wizard->setTargetEnabled(range, index == 0 || index == range + 1);
}

void CqvICCProfEditWizChart::onPrintPageSetupBtnClicked(bool)
{
    // The page setup acts on the editor's own printer, so what the user sets here is what the
    // chart and the test image are printed with.
    if (!d->wizard)
        return;
    // exec() returns once the user has closed the dialog, which then ends with this scope.
    QPageSetupDialog dialog(d->wizard->printer(), this);
    dialog.exec();
}

void CqvICCProfEditWizChart::onPrintTestchartBtnClicked(bool)
{
    if (d->wizard)
        d->wizard->printTestChart();
}

void CqvICCProfEditWizChart::slotOnNextBtnClicked()
{
    emit signalNextPageRequested(nextPageIndex());
}
