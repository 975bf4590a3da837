/*
 * Builds the widget tree of the selective colour correction panel and fills in its texts. setupUi
 * stacks the rows from top to bottom, calls setupMatrixTab once for each colour matrix, then runs
 * retranslateUi, which reaches the widgets through the member pointers and so needs all of them to
 * exist. The six-colour variant comes before the twelve-colour one in the circle stack, the slider
 * stack and the tabs, so one index means the same variant in all three. Object names are part of
 * the interface: a changed name still compiles but is no longer found by a lookup at run time.
 */
#include "Filters/qvSccWidgetForm.h"

#include "Filters/qvAltResetButton.h"
#include "Filters/qvPanelFormParts.h"
#include "Filters/qvSccCircleWidget.h"
#include "Filters/qvSccHSL.h"
#include "Widgets/qvHScrollArea.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvTabWidget.h"
#include "Widgets/qvToolButton.h"

#include <QtCore/QLocale>
#include <QtCore/QMetaObject>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
QIcon buttonIcon(const char* file)
{
    return QIcon(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(file));
}

// Makes a new item on each call, because the layout that receives it takes ownership. A pair of
// these around a widget shares the spare width and keeps the widget centred.
QSpacerItem* expanding()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// The column buttons of one matrix: name suffix and icon file, in column order around the hue
// circle.
struct SqvColumnButton
{
    // Goes between the prefix and "_TBN" in the object name: "RY" gives scc_cm12_RY_TBN.
    const char* suffix;
    const char* icon;
};
const SqvColumnButton kButtons6[] = {{"R", "scc_top_red.svg"}, {"Y", "scc_top_yellow.svg"},
    {"G", "scc_top_green.svg"}, {"C", "scc_top_cyan.svg"}, {"B", "scc_top_blue.svg"},
    {"M", "scc_top_magenta.svg"}};
// Each colour of the six-column table sits here at twice its index, with a blend in between: "G"
// is entry 2 there and entry 4 here. The position in the table becomes the column, so entries
// can't be reordered freely.
const SqvColumnButton kButtons12[] = {{"R", "scc_top_red.svg"}, {"RY", "scc_top_red-yellow.svg"},
    {"Y", "scc_top_yellow.svg"}, {"YG", "scc_top_yellow-green.svg"}, {"G", "scc_top_green.svg"},
    {"GC", "scc_top_green-cyan.svg"}, {"C", "scc_top_cyan.svg"}, {"CB", "scc_top_cyan-blue.svg"},
    {"B", "scc_top_blue.svg"}, {"BM", "scc_top_blue-magenta.svg"}, {"M", "scc_top_magenta.svg"},
    {"MR", "scc_top_magenta-red.svg"}};

QPushButton* barButton(QWidget* parent, const char* name, const QSize& size, const char* icon)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(size);
    button->setIconSize(QSize(22, 22));
    // The numbered layer buttons pass null and get a digit as text in retranslateUi instead.
    if (icon) button->setIcon(buttonIcon(icon));
    return button;
}
} // namespace

// Builds one matrix page and stores its parts in the members for that variant. The page is
// returned without a parent, so the caller has to hand it to the tab widget, which then owns it.
QWidget* Ui_SCCWidget::setupMatrixTab(int columns)
{
    // Every value other than kColumns6 selects the twelve-colour names, table and button array,
    // while the loop below runs to the given count. Pass only kColumns6 or kColumns12, or the loop
    // and the arrays no longer match in length.
    const bool six = columns == kColumns6;
    const QString prefix = six ? QStringLiteral("scc_cm6") : QStringLiteral("scc_cm12");
    auto* page = new QWidget();
    page->setObjectName(six ? QStringLiteral("tab") : QStringLiteral("tab_2"));
    auto* pageGrid = new QGridLayout(page);
    pageGrid->setObjectName(six ? QStringLiteral("gridLayout_4") : QStringLiteral("gridLayout_3"));
    pageGrid->setSpacing(0);
    pageGrid->setContentsMargins(0, 0, 0, 0);
    auto* holder = new QWidget(page);
    holder->setObjectName(six ? QStringLiteral("widget") : QStringLiteral("widget_2"));
    auto* row = new QHBoxLayout(holder);
    row->setObjectName(six ? QStringLiteral("horizontalLayout_4") : QStringLiteral("horizontalLayout_5"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    // Together with the item added after the frame, this keeps the matrix in the middle of a page
    // that is wider than it.
    row->addItem(expanding());

    auto* frame = new QFrame(holder);
    frame->setObjectName(prefix + "_WDG");
    if (six) {
        frame->setMinimumSize(0, 0);
        frame->setStyleSheet(QString());
    }
    auto* frameGrid = new QGridLayout(frame);
    frameGrid->setObjectName(prefix + "_gridLayout");
    frameGrid->setHorizontalSpacing(1);
    frameGrid->setVerticalSpacing(0);
    frameGrid->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QtAddons::HScrollArea(frame);
    scroll->setObjectName(prefix + "_scrollArea");
    if (six) scroll->setStyleSheet(QString());
    auto* container = new QWidget();
    container->setObjectName(prefix + "_container_WDG");
    container->setGeometry(0, 0, six ? 216 : 420, 142);
    container->setMinimumHeight(20);
    auto* cells = new QGridLayout(container);
    cells->setObjectName(prefix + "_led_LYG");
    cells->setSpacing(0);
    cells->setContentsMargins(0, 0, 0, 0);
    const SqvColumnButton* table = six ? kButtons6 : kButtons12;
    CqvToolButton** buttons = six ? cm6Buttons : cm12Buttons;
    // With no spacing between cells, six buttons of 40 pixels make a row of 240 and twelve of 39
    // make 468. The second is wider than the 292 pixels setupUi allows the tab widget, so that row
    // depends on the scroll area.
    const QSize buttonSize(six ? 40 : 39, 20);
    for (int x = 0; x < columns; ++x) {
        auto* button = new CqvToolButton(container);
        button->setObjectName(prefix + "_" + QLatin1String(table[x].suffix) + "_TBN");
        button->setFixedSize(buttonSize);
        button->setIconSize(buttonSize);
        button->setIcon(buttonIcon(table[x].icon));
        // A press opens the button's menu at once, without a delay. No menu is attached here.
        button->setPopupMode(QToolButton::InstantPopup);
        // Only row 0 of the grid is filled here; the rows under the buttons stay empty.
        cells->addWidget(button, 0, x);
        // retranslateUi walks the whole array and dereferences each entry, so no column may be
        // left out.
        buttons[x] = button;
    }
    // The container was made without a parent; the scroll area takes it over here, after its
    // layout and buttons are in place.
    scroll->setWidget(container);
    frameGrid->addWidget(scroll, 0, 0);
    row->addWidget(frame);
    row->addItem(expanding());
    pageGrid->addWidget(holder, 0, 0);
    // The locals are published under the names of the variant. retranslateUi later uses tab and
    // tab_2 to find the index of each page.
    if (six) {
        scc_cm6_WDG = frame;
        scc_cm6_gridLayout = frameGrid;
        scc_cm6_scrollArea = scroll;
        scc_cm6_container_WDG = container;
        scc_cm6_led_LYG = cells;
        tab = page;
    } else {
        scc_cm12_WDG = frame;
        scc_cm12_gridLayout = frameGrid;
        scc_cm12_scrollArea = scroll;
        scc_cm12_container_WDG = container;
        scc_cm12_led_LYG = cells;
        tab_2 = page;
    }
    return page;
}

void Ui_SCCWidget::setupUi(QWidget* SCCWidget)
{
    // A name the caller has already given to the widget is kept.
    if (SCCWidget->objectName().isEmpty()) SCCWidget->setObjectName(QStringLiteral("SCCWidget"));
    SCCWidget->resize(316, 625);
    // Child widgets inherit this locale unless they set their own, so numbers they format through
    // it don't follow the system's regional settings.
    SCCWidget->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    scc_toplayout_LYV = new QVBoxLayout(SCCWidget);
    scc_toplayout_LYV->setObjectName(QStringLiteral("scc_toplayout_LYV"));
    scc_toplayout_LYV->setContentsMargins(6, 6, 6, 6);

    // circles and sliders
    scc_circle_WDG = new QWidget(SCCWidget);
    scc_circle_WDG->setObjectName(QStringLiteral("scc_circle_WDG"));
    horizontalLayout = new QHBoxLayout(scc_circle_WDG);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(expanding());
    scc_circle_STW = new QStackedWidget(scc_circle_WDG);
    scc_circle_STW->setObjectName(QStringLiteral("scc_circle_STW"));
    scc_circle_STW->setEnabled(true);
    // Created without a parent, as are the other pages of both stacks; addWidget makes the stack
    // their owner.
    scc_cm6circle_CST = new CqvSccCircleTwo();
    scc_cm6circle_CST->setObjectName(QStringLiteral("scc_cm6circle_CST"));
    scc_circle_STW->addWidget(scc_cm6circle_CST);
    scc_cm12circle_CST = new CqvSccCircleTwo();
    scc_cm12circle_CST->setObjectName(QStringLiteral("scc_cm12circle_CST"));
    scc_circle_STW->addWidget(scc_cm12circle_CST);
    horizontalLayout->addWidget(scc_circle_STW);
    scc_hsl_STW = new QStackedWidget(scc_circle_WDG);
    scc_hsl_STW->setObjectName(QStringLiteral("scc_hsl_STW"));
    // The constructor leaves this widget empty. Its sliders appear only when setupSliders is
    // called on it, which this form does not do.
    scc_cm6hsl_CST = new CqvSccHSL();
    scc_cm6hsl_CST->setObjectName(QStringLiteral("scc_cm6hsl_CST"));
    scc_hsl_STW->addWidget(scc_cm6hsl_CST);
    scc_cm12hsl_CST = new CqvSccHSL();
    scc_cm12hsl_CST->setObjectName(QStringLiteral("scc_cm12hsl_CST"));
    scc_hsl_STW->addWidget(scc_cm12hsl_CST);
    horizontalLayout->addWidget(scc_hsl_STW);
    horizontalLayout->addItem(expanding());
    scc_toplayout_LYV->addWidget(scc_circle_WDG);

    // adaptive colour restoration
    horizontalLayout_2 = new QHBoxLayout();
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    scc_kvlkvl_PBN = new QPushButton(SCCWidget);
    scc_kvlkvl_PBN->setObjectName(QStringLiteral("scc_kvlkvl_PBN"));
    scc_kvlkvl_PBN->setFixedSize(63, 24);
    scc_kvlkvl_PBN->setIcon(buttonIcon("kvl_BTN.svg"));
    // The icon is given the full size of the button, so the picture serves as its face.
    scc_kvlkvl_PBN->setIconSize(QSize(63, 24));
    horizontalLayout_2->addWidget(scc_kvlkvl_PBN);
    scc_toplayout_LYV->addLayout(horizontalLayout_2);

    scc_kvlLayout_LYG = new QGridLayout();
    scc_kvlLayout_LYG->setObjectName(QStringLiteral("scc_kvlLayout_LYG"));
    // Column 0 stays empty. The spacers in columns 1 and 6 centre the label, slider, label and
    // value between them.
    scc_kvlLayout_LYG->addItem(expanding(), 0, 1);
    label = new QLabel(SCCWidget);
    label->setObjectName(QStringLiteral("label"));
    scc_kvlLayout_LYG->addWidget(label, 0, 2);
    scc_kvlslider_SLD = new CqvSlider(Qt::Horizontal, SCCWidget);
    scc_kvlslider_SLD->setObjectName(QStringLiteral("scc_kvlslider_SLD"));
    // The range includes 0, the value a slider starts with, which agrees with the "0" that
    // retranslateUi writes beside it.
    scc_kvlslider_SLD->setRange(-50, 50);
    scc_kvlslider_SLD->setFixedWidth(220);
    scc_kvlLayout_LYG->addWidget(scc_kvlslider_SLD, 0, 3);
    label_2 = new QLabel(SCCWidget);
    label_2->setObjectName(QStringLiteral("label_2"));
    scc_kvlLayout_LYG->addWidget(label_2, 0, 4);
    scc_kvlval_LBL = new QLabel(SCCWidget);
    scc_kvlval_LBL->setObjectName(QStringLiteral("scc_kvlval_LBL"));
    // A fixed width keeps the row from shifting when the text changes length, as from "0" to
    // "-50".
    scc_kvlval_LBL->setFixedWidth(22);
    scc_kvlval_LBL->setLayoutDirection(Qt::LeftToRight);
    scc_kvlLayout_LYG->addWidget(scc_kvlval_LBL, 0, 5);
    scc_kvlLayout_LYG->addItem(expanding(), 0, 6);
    scc_toplayout_LYV->addLayout(scc_kvlLayout_LYG);

    generic_expert_settings_WDG = makeExpertSeparator(SCCWidget);
    generic_expert_settings_WDG->setStyleSheet(QString());
    scc_toplayout_LYV->addWidget(generic_expert_settings_WDG);

    // colour matrix tabs
    scc_expert_CM612_TAB = new QtAddons::CqvTabWidget(SCCWidget);
    scc_expert_CM612_TAB->setObjectName(QStringLiteral("scc_expert_CM612_TAB"));
    // The form is 316 pixels wide at first and its margins take 6 on each side, which leaves 304,
    // so the tabs fit with a little to spare.
    scc_expert_CM612_TAB->setMaximumWidth(292);
    scc_expert_CM612_TAB->setIconSize(QSize(18, 18));
    scc_expert_CM612_TAB->setStyleSheet(QString());
    // The tab bar draws a selected tab's icon in the "on" state.
    QIcon icon6(QStringLiteral(":/QV8_items/Buttons/scc_cm6_gray.svg"));
    // The grey picture passed to the constructor serves the "off" state; this call adds the
    // coloured one for "on" to the same icon.
    icon6.addFile(QStringLiteral(":/QV8_items/Buttons/scc_cm6.svg"), QSize(), QIcon::Normal, QIcon::On);
    QIcon icon12(QStringLiteral(":/QV8_items/Buttons/scc_cm12_gray.svg"));
    icon12.addFile(QStringLiteral(":/QV8_items/Buttons/scc_cm12.svg"), QSize(), QIcon::Normal, QIcon::On);
    // The page for six colours has to be added first to get index 0, as in the two stacks above.
    // The titles stay blank until retranslateUi finds the pages.
    scc_expert_CM612_TAB->addTab(setupMatrixTab(kColumns6), icon6, QString());
    scc_expert_CM612_TAB->addTab(setupMatrixTab(kColumns12), icon12, QString());
    scc_toplayout_LYV->addWidget(scc_expert_CM612_TAB);

    // layer bar
    generic_layer_expert_WDG = new QWidget(SCCWidget);
    generic_layer_expert_WDG->setObjectName(QStringLiteral("generic_layer_expert_WDG"));
    auto* layerOuter = new QHBoxLayout(generic_layer_expert_WDG);
    layerOuter->setObjectName(QStringLiteral("horizontalLayout_6"));
    layerOuter->setSpacing(0);
    layerOuter->setContentsMargins(0, 0, 0, 0);
    generic_layer_LYH = new QHBoxLayout();
    generic_layer_LYH->setObjectName(QStringLiteral("generic_layer_LYH"));
    QWidget* const layers = generic_layer_expert_WDG;
    const QSize layerSize(26, 26);
    newlayer_PBN = barButton(layers, "newlayer_PBN", layerSize, "layer.svg");
    generic_layer_LYH->addWidget(newlayer_PBN);
    generic_layer_LYH->addItem(expanding());
    layerback_PBN = barButton(layers, "layerback_PBN", layerSize, "backward.svg");
    // Starts disabled, like the forward and delete buttons below; nothing in this form enables
    // them.
    layerback_PBN->setEnabled(false);
    generic_layer_LYH->addWidget(layerback_PBN);
    layer1_PBN = barButton(layers, "layer1_PBN", layerSize, nullptr);
    layer2_PBN = barButton(layers, "layer2_PBN", layerSize, nullptr);
    layer3_PBN = barButton(layers, "layer3_PBN", layerSize, nullptr);
    layer4_PBN = barButton(layers, "layer4_PBN", layerSize, nullptr);
    // Adding them in this order places the layers 1 to 4 from left to right, between the back and
    // forward buttons.
    for (QPushButton* button : {layer1_PBN, layer2_PBN, layer3_PBN, layer4_PBN}) generic_layer_LYH->addWidget(button);
    layerforward_PBN = barButton(layers, "layerforward_PBN", layerSize, "forward.svg");
    layerforward_PBN->setEnabled(false);
    generic_layer_LYH->addWidget(layerforward_PBN);
    generic_layer_LYH->addItem(expanding());
    dellayer_PBN = barButton(layers, "dellayer_PBN", QSize(23, 23), "dellayer.svg");
    dellayer_PBN->setEnabled(false);
    generic_layer_LYH->addWidget(dellayer_PBN);
    layerOuter->addLayout(generic_layer_LYH);
    scc_toplayout_LYV->addWidget(generic_layer_expert_WDG);

    scc_toplayout_LYV->addItem(new QSpacerItem(22, 5, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // button bar
    glob_reset_LYH = new QHBoxLayout();
    glob_reset_LYH->setObjectName(QStringLiteral("glob_reset_LYH"));
    int left = 0, top = 0, right = 0, bottom = 0;
    glob_reset_LYH->getContentsMargins(&left, &top, &right, &bottom);
    // Only the left and top margins are cleared; right and bottom are written back as they were
    // read.
    glob_reset_LYH->setContentsMargins(0, 0, right, bottom);
    // Takes the common base class so that tool buttons and push buttons can share it. Help and
    // movie pass a null icon, and for them the icon is left untouched.
    const auto barFixed = [](QAbstractButton* button, const char* name, const char* icon) {
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(26, 26);
        button->setIconSize(QSize(22, 22));
        if (icon) button->setIcon(buttonIcon(icon));
    };
    scc_save_TBN = new CqvToolButton(SCCWidget);
    barFixed(scc_save_TBN, "scc_save_TBN", "save.svg");
    scc_save_TBN->setPopupMode(QToolButton::InstantPopup);
    // Without auto-raise the button keeps its frame when the mouse is elsewhere, unlike the flat
    // buttons in the same bar.
    scc_save_TBN->setAutoRaise(false);
    scc_save_TBN->setArrowType(Qt::NoArrow);
    glob_reset_LYH->addWidget(scc_save_TBN);
    glob_reset_LYH->addItem(new QSpacerItem(44, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));
    scc_help_PBN = new CqvHelpButton(SCCWidget);
    barFixed(scc_help_PBN, "scc_help_PBN", nullptr);
    // The property is matched by its name as a string, so a misspelt "helpKey" would compile and
    // merely create another property. The same holds for "movieKey" below.
    scc_help_PBN->setProperty("helpKey", QStringLiteral("GuideColSec"));
    glob_reset_LYH->addWidget(scc_help_PBN);
    scc_exp_PBN = new QPushButton(SCCWidget);
    barFixed(scc_exp_PBN, "scc_exp_PBN", "expert.svg");
    // The button holds its own on or off state between clicks, so the expert setting can be read
    // from it.
    scc_exp_PBN->setCheckable(true);
    scc_exp_PBN->setFlat(true);
    glob_reset_LYH->addWidget(scc_exp_PBN);
    scc_movie_MBN = new CqvMovieButton(SCCWidget);
    barFixed(scc_movie_MBN, "scc_movie_MBN", nullptr);
    scc_movie_MBN->setProperty("movieKey", QStringLiteral("MovieColSec"));
    glob_reset_LYH->addWidget(scc_movie_MBN);
    scc_reset_PBN = new CqvAltResetButton(SCCWidget);
    barFixed(scc_reset_PBN, "scc_reset_PBN", "Reset.svg");
    scc_reset_PBN->setFlat(true);
    scc_reset_PBN->setLayoutDirection(Qt::LeftToRight);
    glob_reset_LYH->addWidget(scc_reset_PBN);
    scc_toplayout_LYV->addLayout(glob_reset_LYH);

    // Has to come after the last widget is built, since it dereferences the member pointers
    // without testing them.
    retranslateUi(SCCWidget);
    // Index 0 is the six-colour page in both stacks and in the tabs, so the three start out in
    // agreement. Nothing here keeps them in step afterwards.
    scc_circle_STW->setCurrentIndex(0);
    scc_hsl_STW->setCurrentIndex(0);
    scc_expert_CM612_TAB->setCurrentIndex(0);
    // Connects slots of the panel named on_<object name>_<signal> to the matching children. It
    // searches by object name, so it runs once all children exist and are named.
    QMetaObject::connectSlotsByName(SCCWidget);
}

void Ui_SCCWidget::retranslateUi(QWidget* SCCWidget)
{
    Q_UNUSED(SCCWidget);
    // The English text is the lookup key within the context, so changing even one letter loses its
    // translation until the translation files are updated too.
    scc_kvlkvl_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Automaticaly corrects saturation by using Kevalume"));
    scc_kvlkvl_PBN->setText(QString());
    label->setText(QString());
    label_2->setText(QString());
    scc_kvlslider_SLD->setToolTip(QCoreApplication::translate("SCCWidget", "Set color saturation"));
    scc_kvlval_LBL->setToolTip(QCoreApplication::translate("SCCWidget", "Saturation value"));
    // Writes the starting value, not the slider's current one, so after a later language change
    // the label has to be set again from the slider.
    scc_kvlval_LBL->setText(QCoreApplication::translate("SCCWidget", "0"));
    // The separator is built elsewhere and its label is not a member, so it is looked up by name;
    // if there is none, the title is skipped.
    if (auto* text = generic_expert_settings_WDG->findChild<QLabel*>(QStringLiteral("text")))
        text->setText(QCoreApplication::translate("SCCWidget", "Expert Settings"));
    scc_expert_CM612_TAB->setToolTip(QCoreApplication::translate("SCCWidget", "Color matrix"));
    // The index is looked up from the page, so the titles stay with the right matrix even if the
    // tabs change places.
    scc_expert_CM612_TAB->setTabText(scc_expert_CM612_TAB->indexOf(tab), QCoreApplication::translate("SCCWidget", "6 Color"));
    scc_expert_CM612_TAB->setTabText(scc_expert_CM612_TAB->indexOf(tab_2), QCoreApplication::translate("SCCWidget", "12 Color"));
    for (CqvToolButton* button : cm6Buttons) {
        button->setToolTip(QCoreApplication::translate("SCCWidget", "Select color correction for this color"));
        button->setText(QString());
    }
    for (CqvToolButton* button : cm12Buttons) {
        button->setToolTip(QCoreApplication::translate("SCCWidget", "Select color correction for this color"));
        button->setText(QString());
    }
    newlayer_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Add new layer (4 layers max)"));
    layerback_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Move to previous layer"));
    // These four buttons have no icon, so the digit is all that tells them apart.
    layer1_PBN->setText(QCoreApplication::translate("SCCWidget", "1"));
    layer1_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Select Layer #1"));
    layer2_PBN->setText(QCoreApplication::translate("SCCWidget", "2"));
    layer2_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Select Layer #2"));
    layer3_PBN->setText(QCoreApplication::translate("SCCWidget", "3"));
    layer3_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Select Layer #3"));
    layer4_PBN->setText(QCoreApplication::translate("SCCWidget", "4"));
    layer4_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Select Layer #4"));
    layerforward_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Move to next layer"));
    dellayer_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Delete layer (1 layer min)"));
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(newlayer_PBN), static_cast<QAbstractButton*>(layerback_PBN),
             static_cast<QAbstractButton*>(layerforward_PBN), static_cast<QAbstractButton*>(dellayer_PBN)})
        button->setText(QString());
    // This line and the tool tip of the reset button promise an action with the Alt key; the form
    // only states it, and the handling lies outside this class.
    scc_save_TBN->setToolTip(QCoreApplication::translate("SCCWidget", "Save Settings, hold <ALT> to delete Settings"));
    scc_save_TBN->setText(QString());
    scc_help_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Open PDF help document"));
    scc_exp_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Open/Close expert dialog"));
    scc_exp_PBN->setText(QString());
    scc_movie_MBN->setToolTip(QCoreApplication::translate("SCCWidget", "Open QuickTime tutorial movie"));
    scc_reset_PBN->setToolTip(QCoreApplication::translate("SCCWidget", "Reset correction of current color (Alt key + click = reset all)"));
    scc_reset_PBN->setText(QString());
}
