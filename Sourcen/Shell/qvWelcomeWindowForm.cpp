/*
 * Builds the widget tree of the welcome window and fills in its translatable texts. setupUi lays
 * out a left column of labels and page buttons beside a content frame, which holds a two-page
 * stack above a row of device and language controls, and ends by calling retranslateUi. The public
 * member pointers are the access to the finished widgets; Qt's parent-child ownership deletes the
 * widgets with the window, so the pointers must not be used after that. No signals are connected
 * here.
 */
#include "Shell/qvWelcomeWindowForm.h"

#include "Shell/qvWelcomeWindowFrame.h"
#include "Widgets/qvComboBox.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr int kPageButtonHeight = 81;

// Returns the pointer with its own static type, so a widget or layout can be created, named and
// assigned in one expression.
template<class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* pageButton(QWidget* parent, const char* name, bool checked)
{
    auto* button = named(new QPushButton(parent), name);
    button->setMinimumHeight(kPageButtonHeight);
    button->setCheckable(true);
    button->setChecked(checked);
    button->setFlat(true);
    // Push buttons inside a dialog are auto-default, so Enter would press the focused one; this
    // turns that off.
    button->setAutoDefault(false);
    return button;
}

QLabel* whiteLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setStyleSheet(QStringLiteral("background-color: white"));
    return label;
}

// A play button centred between two spacers.
QHBoxLayout* centred(QWidget* button, const char* name)
{
    // The layout starts without a parent; the caller must pass it to addLayout, which takes
    // ownership. The two expanding spacers share the spare width equally, so the button keeps its
    // preferred width in the middle.
    auto* layout = named(new QHBoxLayout, name);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(button);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return layout;
}
} // namespace

void CqvWelcomeWindowForm::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("WelcomeWindow"));
    window->resize(1019, 621);
    window->setMinimumHeight(621);
    horizontalLayout = named(new QHBoxLayout(window), "horizontalLayout");
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    selectorsLayout = named(new QVBoxLayout, "selectorsLayout");
    selectorsLayout->setSpacing(0);
    placeholderLBL_1 = whiteLabel(window, "placeholderLBL_1");
    logoLBL = whiteLabel(window, "logoLBL");
    logoLBL->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    copyright_LBL = named(new QLabel(window), "copyright_LBL");
    copyright_LBL->setMinimumWidth(380);
    copyright_LBL->setTextFormat(Qt::RichText);
    copyright_LBL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    copyright_LBL->setWordWrap(true);
    // A clicked link is opened by the label itself through the desktop, and linkActivated is then
    // not emitted.
    copyright_LBL->setOpenExternalLinks(true);
    copyright_LBL->setStyleSheet(QStringLiteral("background-color: white; padding-left: 12px; padding-right: 12px"));
    placeholderLBL_2 = whiteLabel(window, "placeholderLBL_2");
    welcome_PBN = pageButton(window, "welcome_PBN", true);
    routewiseConcept_PBN = pageButton(window, "routewiseConcept_PBN", false);
    service_PBN = pageButton(window, "service_PBN", false);
    service_PBN->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/service.png")));
    service_PBN->setIconSize(QSize(30, 30));
    // The list order is the order from top to bottom. The casts give the mixed QLabel and
    // QPushButton pointers one common type, without which the braced list has no element type to
    // deduce.
    for (QWidget* w : {static_cast<QWidget*>(placeholderLBL_1), static_cast<QWidget*>(logoLBL),
             static_cast<QWidget*>(copyright_LBL), static_cast<QWidget*>(placeholderLBL_2),
             static_cast<QWidget*>(welcome_PBN), static_cast<QWidget*>(routewiseConcept_PBN),
             static_cast<QWidget*>(service_PBN)})
        selectorsLayout->addWidget(w);
    horizontalLayout->addLayout(selectorsLayout);

    // The object name must stay "content_FRM": the frame's own style sheet selects itself by that
    // name to get its white background.
    content_FRM = named(new CqvWelcomeWindowFrame(window), "content_FRM");
    contentLayout = named(new QVBoxLayout(content_FRM), "contentLayout");
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    content_STW = named(new QStackedWidget(content_FRM), "content_STW");
    // The pages ask for at least 635 pixels, so this limit pins the stack to exactly that width.
    // In height, a window of 621 less the 81 of the controls leaves 540, just under the limit of
    // 545.
    content_STW->setMaximumSize(635, 545);
    content_STW->setLineWidth(0);

    // Created without a parent, because addWidget reparents the page to the stack. The order of
    // adding sets the index: this page is 0 and the concept page 1, the numbers for which the
    // frame's setPage picks the matching pictures.
    welcome_F = named(new QFrame, "welcome_F");
    welcome_F->setMinimumWidth(635);
    welcome_F->setFrameShape(QFrame::NoFrame);
    auto* welcomeLayout = named(new QVBoxLayout(welcome_F), "welcomeLayout");
    // The expanding spacer takes the free height and pushes the button to the bottom, leaving the
    // picture that the frame paints visible above it.
    welcomeLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    playMovie_PBN = named(new QPushButton(welcome_F), "playMovie_PBN");
    playMovie_PBN->setMinimumHeight(28);
    welcomeLayout->addLayout(centred(playMovie_PBN, "playMovieLayout"));
    content_STW->addWidget(welcome_F);

    RWSconcept_F = named(new QFrame, "RWSconcept_F");
    RWSconcept_F->setMinimumWidth(635);
    RWSconcept_F->setFrameShape(QFrame::NoFrame);
    auto* conceptLayout = named(new QVBoxLayout(RWSconcept_F), "conceptLayout");
    conceptLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    RWSConceptText_LBL = named(new QLabel(RWSconcept_F), "RWSConceptText_LBL");
    RWSConceptText_LBL->setFixedHeight(136);
    RWSConceptText_LBL->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    RWSConceptText_LBL->setWordWrap(true);
    conceptLayout->addWidget(RWSConceptText_LBL);
    playMovieRWS_PBN = named(new QPushButton(RWSconcept_F), "playMovieRWS_PBN");
    playMovieRWS_PBN->setMinimumHeight(28);
    conceptLayout->addLayout(centred(playMovieRWS_PBN, "playMovieRWSLayout"));
    content_STW->addWidget(RWSconcept_F);
    contentLayout->addWidget(content_STW);

    // The controls are a sibling of the stack, not part of a page, so they stay visible whichever
    // page is current.
    controls_WGT = named(new QWidget(content_FRM), "controls_WGT");
    controls_WGT->setFixedHeight(81);
    auto* controlsLayout = named(new QHBoxLayout(controls_WGT), "controlsLayout");
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    auto* deviceLangLayout = named(new QHBoxLayout, "deviceLangLayout");
    // Of the fixed height of 81, these margins leave 81 - 24 = 57 pixels for the two rows and the
    // gap between them.
    deviceLangLayout->setContentsMargins(12, 12, 12, 12);
    auto* labelsLayout = named(new QVBoxLayout, "labelsLayout");
    auto* comboboxLayout = named(new QVBoxLayout, "comboboxLayout");
    device_LBL = named(new QLabel(controls_WGT), "device_LBL");
    lang_LBL = named(new QLabel(controls_WGT), "lang_LBL");
    // Labels and combo boxes sit in two separate columns, so both must be filled in the same
    // order, device before language, for each label to stand beside its box.
    for (QLabel* label : {device_LBL, lang_LBL}) {
        label->setLayoutDirection(Qt::RightToLeft);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        labelsLayout->addWidget(label);
    }
    splash_device_CBB = named(new CqvComboBox(controls_WGT), "splash_device_CBB");
    splash_device_CBB->setMinimumWidth(239);
    splash_lang_CBB = named(new CqvComboBox(controls_WGT), "splash_lang_CBB");
    splash_lang_CBB->setMinimumWidth(239);
    splash_lang_CBB->setIconSize(QSize(15, 10));
    comboboxLayout->addWidget(splash_device_CBB);
    comboboxLayout->addWidget(splash_lang_CBB);
    deviceLangLayout->addLayout(labelsLayout);
    deviceLangLayout->addLayout(comboboxLayout);
    controlsLayout->addLayout(deviceLangLayout);
    splash_start_TBN = named(new QToolButton(controls_WGT), "splash_start_TBN");
    splash_start_TBN->setFixedSize(70, 70);
    splash_start_TBN->setIconSize(QSize(16, 16));
    controlsLayout->addWidget(splash_start_TBN);
    // Keeps 92 pixels free to the right of the start button, however wide the row becomes.
    controlsLayout->addItem(new QSpacerItem(92, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    contentLayout->addWidget(controls_WGT);
    horizontalLayout->addWidget(content_FRM);

    // Must come after all widgets are created, since retranslateUi dereferences their pointers
    // unchecked.
    retranslateUi(window);
    // Matches welcome_PBN, which starts checked. Only the stack is set: the frame paints no
    // picture until its setPage is called.
    content_STW->setCurrentIndex(0);
}

// Needs a completed setupUi. It only overwrites texts, so it can be called again after a language
// change without touching the layout or the current page.
void CqvWelcomeWindowForm::retranslateUi(QWidget* window)
{
    // The texts are looked up in the context lupdate files them under, the form's class.
    auto tr = [](const char* text) { return QCoreApplication::translate("CqvWelcomeWindowForm", text); };
    window->setWindowTitle(tr("Velmora 8"));
    welcome_PBN->setText(tr("Welcome to Velmora 8"));
    routewiseConcept_PBN->setText(tr("Routewise Concept"));
    routewiseConcept_PBN->setToolTip(tr("Routewise concept"));
    service_PBN->setText(tr("Service Dialog"));
    service_PBN->setToolTip(tr("Velmora exclusive features"));
    playMovie_PBN->setText(tr("Play Movie"));
    playMovie_PBN->setToolTip(tr("Play Velmora 8 introduction movie"));
    // The adjacent literals join into one string before the lookup, so the whole paragraph is the
    // translation key; changing a single word here makes existing translations miss and the
    // English text appear.
    RWSConceptText_LBL->setText(tr("Routewise guides every scan from the first prescan to the archived file: it "
                                   "suggests the settings for each frame, keeps them with the frame and applies "
                                   "them again in every later run, so a whole film gets the same care as its "
                                   "first picture."));
    playMovieRWS_PBN->setText(tr("Play Movie"));
    playMovieRWS_PBN->setToolTip(tr("Play Velmora 8 Routewise introduction movie"));
    device_LBL->setText(tr("Image Source"));
    device_LBL->setToolTip(tr("Select image source"));
    lang_LBL->setText(tr("Language Selection"));
    lang_LBL->setToolTip(tr("Select language"));
    splash_device_CBB->setToolTip(tr("Select image source"));
    splash_lang_CBB->setToolTip(tr("Select language"));
    // The line breaks of the text made room for the play mark above the word; five lines do not
    // fit the 70 pixels of the button in this font, and the word was cut at the bottom. The
    // style sheet's padding keeps the room now, so the word alone is shown.
    splash_start_TBN->setText(tr("\n\n\n\nStart").trimmed());
    splash_start_TBN->setToolTip(tr("Start Velmora"));
}
