/*
 * Builds the panel of a colour-to-grey filter and keeps six hue sliders and a weight bar in step
 * with the filter. getWidget lays out the form, connects it and only then has values and arrows
 * shown, because they reach the widgets through signals of the panel object. An edit comes back
 * through a slot, is compared with the value the filter holds, is written inside editFilter and is
 * followed by signalUpdate. For the sliders this comparison also stops a shown value from
 * returning as a new edit. The tables, signal lists and switch that are indexed by hue class share
 * one order, so a change of order must be made in all of them together.
 */
#include "Filters/qvFilterInterfaceMZWR.h"

#include "Base/qvLogFile.h"
#include "Control/qvPanelHelpers.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterMZWR.h"
#include "Filters/qvPanelFormParts.h"
#include "Filters/qvSatWeightWidget.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvToolButton.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtSvg/QSvgRenderer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// The translation context for lookups at run time. It must equal the literal in the
// QT_TRANSLATE_NOOP marks: lupdate reads those from the source text, so the marks cannot use this
// constant.
const char* const kContext = "MZWRWidget";
// The weights of the usual luma sum, the reset's values.
constexpr double kDefaultWeights[3] = {0.299, 0.587, 0.114};
// A new weight is taken only when it differs from the stored one by this share or more.
constexpr double kWeightTolerance = 0.01;

// One column of the slider grid. The tip is kept as marked source text and translated when the
// form is built, because a static table is filled before a translator can be installed.
struct SqvHueClass
{
    // Becomes part of the object names: "red" gives mzwr_lumi_red_SLD for the slider and
    // mzwr_lumi_red_LBL for its number.
    const char* name;
    const char* tip;
    int spacerHeight;
    const char* rowLayout;
};
// The position in this table is the hue class number that hueClassOf returns, emitLuminance
// switches on and the filter's luminance values are indexed by. Reordering the rows alone would
// put the wrong tip and name on a slider.
const SqvHueClass kClasses[6] = {
    {"red", QT_TRANSLATE_NOOP("MZWRWidget", "Set grayscale for Red"), 25, "horizontalLayout_2"},
    {"yellow", QT_TRANSLATE_NOOP("MZWRWidget", "Set grayscale for Yellow"), 22, "horizontalLayout_4"},
    {"green", QT_TRANSLATE_NOOP("MZWRWidget", "Set grayscale for Green"), 19, "horizontalLayout_5"},
    {"cyan", QT_TRANSLATE_NOOP("MZWRWidget", "Set grayscale for Cyan"), 19, "horizontalLayout_6"},
    {"blue", QT_TRANSLATE_NOOP("MZWRWidget", "Set grayscale for Blue"), 16, "horizontalLayout_7"},
    {"magenta", QT_TRANSLATE_NOOP("MZWRWidget", "Set grayscale for Magenta"), 16, "horizontalLayout_8"},
};

// Not named tr: lupdate would take a call of that name for a lookup of its own and pass over
// the texts marked inside it.
QString formText(const char* text)
{
    // The source text is the key of the lookup. When the catalogue has no entry for it, Qt returns
    // the source text itself, so an edited text shows up untranslated until the catalogue follows.
    return QCoreApplication::translate(kContext, text);
}

// Draws the active or inactive arrow from the SVG resource into a fixed 15 x 16 pixmap. The
// picture is rendered anew on each call, nothing is cached.
QPixmap arrow(bool active)
{
    QPixmap pixmap(15, 16);
    // A new QPixmap has undefined content, and the SVG does not have to cover all of it, so the
    // background is cleared to transparent before painting.
    pixmap.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/QV8_items/Buttons/arrow_%1_v.svg").arg(active ? "active" : "inactive"));
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}

// Makes a named label as a child of the form, which then owns it. Besides the numbers it serves
// for the arrows, the colour titles and the percent signs.
QLabel* valueLabel(QWidget* form, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, form);
    label->setObjectName(name);
    return label;
}

// A button of the bottom row: at most 26 x 26 with a 22 x 22 icon, no text.
template <class Button> Button* barButton(QWidget* form, const char* name, const char* icon, const char* tip)
{
    auto* button = new Button(form);
    button->setObjectName(QLatin1String(name));
    button->setMaximumSize(26, 26);
    // The help and movie buttons pass a null icon name and so keep whatever icon their own class
    // gives them.
    if (icon) button->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(icon)));
    button->setIconSize(QSize(22, 22));
    button->setToolTip(formText(tip));
    return button;
}

// The widgets that getWidget has to connect after the form is built. The pointers own nothing:
// Qt's parent chain deletes the widgets with the form. Sliders, values and markers are indexed by
// hue class, percent by 0 red, 1 green, 2 blue.
struct SqvMzwrForm
{
    QPushButton* preview = nullptr;
    CqvSlider* sliders[6] = {};
    QLabel* values[6] = {};
    QLabel* markers[6] = {};
    CqvSatWeightWidget* weights = nullptr;
    QLabel* percent[3] = {};
    CqvToolButton* save = nullptr;
    CqvHelpButton* help = nullptr;
    QPushButton* expert = nullptr;
    CqvMovieButton* movie = nullptr;
    QPushButton* reset = nullptr;
};

// Creates and arranges the widgets without connecting any or reading the filter, so it can be
// changed for looks alone. What has to react later must be returned in the struct.
SqvMzwrForm buildForm(QWidget* form)
{
    SqvMzwrForm ui;
    // A name the form already carries is kept; the default is only for a form without one.
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("MZWRWidget"));
    form->resize(360, 395);
    form->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    form->setWindowTitle(formText(QT_TRANSLATE_NOOP("MZWRWidget", "Form")));
    auto* top = new QVBoxLayout(form);
    top->setObjectName(QStringLiteral("verticalLayout_2"));
    top->setContentsMargins(6, 6, 6, 6);

    auto* previewRow = new QHBoxLayout();
    previewRow->setObjectName(QStringLiteral("horizontalLayout"));
    previewRow->addItem(new QSpacerItem(44, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui.preview = new QPushButton(form);
    ui.preview->setObjectName(QStringLiteral("mzwr_rgb_preview_PBN"));
    ui.preview->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/mzwr_rgbprev.svg")));
    ui.preview->setIconSize(QSize(121, 24));
    ui.preview->setToolTip(formText(QT_TRANSLATE_NOOP("MZWRWidget", "Click and hold to get RGB preview")));
    previewRow->addWidget(ui.preview);
    previewRow->addItem(new QSpacerItem(44, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    top->addLayout(previewRow);

    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    // Each hue class takes one grid column: arrow in row 0, slider in row 1, number in row 2.
    for (int k = 0; k < 6; ++k) {
        const SqvHueClass& c = kClasses[k];
        ui.markers[k] = valueLabel(form, QStringLiteral("mzwr_active%1_LBL").arg(k), QString());
        ui.markers[k]->setAlignment(Qt::AlignCenter);
        grid->addWidget(ui.markers[k], 0, k);
        auto* row = new QHBoxLayout();
        row->setObjectName(QLatin1String(c.rowLayout));
        // Expanding spacers of equal policy on both sides keep the narrow slider centred below its
        // arrow when the panel grows wider.
        row->addItem(new QSpacerItem(0, c.spacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
        ui.sliders[k] = new CqvSlider(Qt::Vertical, form);
        ui.sliders[k]->setObjectName(QStringLiteral("mzwr_lumi_%1_SLD").arg(c.name));
        // This range is the only place that sets the limits. getWidget reads them back from the
        // slider for the validator.
        ui.sliders[k]->setRange(-100, 100);
        // Inverted, a vertical slider has its minimum -100 at the top and its maximum 100 at the
        // bottom.
        ui.sliders[k]->setInvertedAppearance(true);
        ui.sliders[k]->setMinimumHeight(132);
        ui.sliders[k]->setToolTip(formText(c.tip));
        row->addWidget(ui.sliders[k]);
        row->addItem(new QSpacerItem(0, c.spacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
        grid->addLayout(row, 1, k);
        // Starts as "0" to agree with a fresh slider, which stands at 0. valueChanged is not sent
        // while the value stays the same, so a stored 0 would never fill an empty label.
        ui.values[k] = valueLabel(form, QStringLiteral("mzwr_lumi_%1_LBL").arg(c.name), QStringLiteral("0"));
        ui.values[k]->setAlignment(Qt::AlignCenter);
        ui.values[k]->setMinimumWidth(28);
        grid->addWidget(ui.values[k], 2, k);
    }
    top->addLayout(grid);

    QWidget* expertHeader = makeExpertSeparator(form);
    expertHeader->setStyleSheet(QString());
    // This panel's header reads its texts from the panel's own catalogue, with its tip.
    if (auto* text = expertHeader->findChild<QLabel*>(QStringLiteral("text"))) {
        text->setText(formText(QT_TRANSLATE_NOOP("MZWRWidget", "Expert Settings")));
        text->setToolTip(formText(QT_TRANSLATE_NOOP("MZWRWidget", "Expoert settings")));
    }
    top->addWidget(expertHeader);

    // The weight bar and its numbers share one container, so they can be shown or hidden as a
    // unit.
    auto* expert = new QWidget(form);
    expert->setObjectName(QStringLiteral("mzwr_rgbmix_expert_WDG"));
    auto* expertLayout = new QVBoxLayout(expert);
    expertLayout->setObjectName(QStringLiteral("verticalLayout"));
    expertLayout->setContentsMargins(0, 0, 0, 0);
    ui.weights = new CqvSatWeightWidget(expert);
    ui.weights->setObjectName(QStringLiteral("mzwr_weights_CST"));
    ui.weights->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui.weights->setFixedHeight(27);
    ui.weights->setToolTip(formText(QT_TRANSLATE_NOOP("MZWRWidget", "Set RGB mixing factors")));
    expertLayout->addWidget(ui.weights);
    auto* mix = new QGridLayout();
    mix->setObjectName(QStringLiteral("gridLayout"));
    // Per colour: object name of the title, its text, object name of the number. The order red,
    // green, blue has to match the percent connections in getWidget.
    const char* titles[3][3] = {{"mzwr_title_red_LBL", QT_TRANSLATE_NOOP("MZWRWidget", "Red"), "mzwr_red_LBL"},
        {"mzwr_title_green_LBL", QT_TRANSLATE_NOOP("MZWRWidget", "Green"), "mzwr_green_LBL"},
        {"mzwr_title_blue_LBL", QT_TRANSLATE_NOOP("MZWRWidget", "Blue"), "mzwr_blue_LBL"}};
    const char* percentNames[3] = {"label", "label_2", "label_3"};
    for (int i = 0; i < 3; ++i) {
        // Each colour uses three columns, title at 3 * i, number at 3 * i + 1 and percent sign at
        // 3 * i + 2. Blue, with i = 2, lands in columns 6, 7 and 8.
        mix->addWidget(valueLabel(expert, QLatin1String(titles[i][0]), formText(titles[i][1])), 0, 3 * i);
        ui.percent[i] = valueLabel(expert, QLatin1String(titles[i][2]), QString());
        ui.percent[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mix->addWidget(ui.percent[i], 0, 3 * i + 1);
        mix->addWidget(valueLabel(expert, QLatin1String(percentNames[i]), QStringLiteral("%")), 0, 3 * i + 2);
    }
    expertLayout->addLayout(mix);
    top->addWidget(expert);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("mzwr_reset_LYH"));
    // Only the left and top margins are set to 0; the right and bottom ones are read back and kept
    // as the layout has them.
    buttons->setContentsMargins(0, 0, buttons->contentsMargins().right(), buttons->contentsMargins().bottom());
    ui.save = barButton<CqvToolButton>(
        form, "mzwr_save_TBN", "save.svg", QT_TRANSLATE_NOOP("MZWRWidget", "Save Settings, hold <ALT> to delete Settings"));
    // InstantPopup opens the button's menu on the press itself, with no click action of its own in
    // between.
    ui.save->setPopupMode(QToolButton::InstantPopup);
    ui.save->setAutoRaise(false);
    ui.save->setArrowType(Qt::NoArrow);
    buttons->addWidget(ui.save);
    buttons->addItem(new QSpacerItem(44, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui.help = barButton<CqvHelpButton>(form, "mzwr_help_PBN", nullptr, QT_TRANSLATE_NOOP("MZWRWidget", "Open PDF help document"));
    ui.help->setHelpKey(QStringLiteral("GuideMZWR"));
    buttons->addWidget(ui.help);
    ui.expert = barButton<QPushButton>(form, "mzwr_exp_PBN", "expert.svg", QT_TRANSLATE_NOOP("MZWRWidget", "Open/Close expert dialog"));
    ui.expert->setCheckable(true);
    ui.expert->setFlat(true);
    buttons->addWidget(ui.expert);
    ui.movie = barButton<CqvMovieButton>(form, "mzwr_movie_MBN", nullptr, QT_TRANSLATE_NOOP("MZWRWidget", "Open QuickTime tutorial movie"));
    ui.movie->setProperty("movieKey", QStringLiteral("MovieMZWR"));
    buttons->addWidget(ui.movie);
    ui.reset = barButton<QPushButton>(form, "mzwr_reset_PBN", "Reset.svg", QT_TRANSLATE_NOOP("MZWRWidget", "Reset values to default"));
    ui.reset->setFlat(true);
    ui.reset->setLayoutDirection(Qt::LeftToRight);
    buttons->addWidget(ui.reset);
    top->addLayout(buttons);
    return ui;
}
} // namespace

// The base class receives the same filter. The panel keeps a plain pointer and does not delete it,
// and the methods that use it return early when it is null.
CqvFilterInterfaceMZWR::CqvFilterInterfaceMZWR(CqvFilterMZWR* filter)
    : CqvFilterInterfaceBase(filter), mMzwrFilter(filter)
{
}

CqvFilterInterfaceMZWR::~CqvFilterInterfaceMZWR() = default;

// Turns the colour into its complements cyan, magenta and yellow and measures how far each of the
// six hues stands out. Red needs magenta and yellow above cyan, so its amount is min(m, y) - c;
// yellow is y above the larger of the other two. The colour (1, 0.25, 0) gives c = 0, m = 49151, y
// = 65535, hence red 49151 and yellow 16384, and the result is 0.
int CqvFilterInterfaceMZWR::hueClassOf(float red, float green, float blue)
{
    const int c = int((1.0f - red) * 65535.0f), m = int((1.0f - green) * 65535.0f), y = int((1.0f - blue) * 65535.0f);
    const int amounts[6] = {std::min(m, y) - c, y - std::max(c, m), std::min(c, y) - m, c - std::max(m, y),
        std::min(c, m) - y, m - std::max(c, y)};
    // max_element returns the first of equal maxima. A grey has c = m = y, all six amounts are 0,
    // and the answer is 0, red.
    return int(std::max_element(amounts, amounts + 6) - amounts);
}

// The order of the steps matters: build, connect, then finishSettingsWidget, which runs
// updateFromFilter. Values sent before the connections exist would reach no widget.
QWidget* CqvFilterInterfaceMZWR::getWidget(int bare)
{
    // The plain widget has no parent, so the caller has to take ownership of it.
    if (bare) return new QWidget;
    CqvSignalForwardingWidget* form = beginSettingsWidget();
    const SqvMzwrForm ui = buildForm(form);
    mWeights = ui.weights;

    // These three lists follow the order of kClasses, so one loop index picks the matching signal,
    // slot and marker. SIGNAL and SLOT are strings checked only at run time: a misspelt signature
    // compiles and merely fails to connect with a warning.
    const char* lumiSignals[6] = {SIGNAL(signalSetLumiRed(int)), SIGNAL(signalSetLumiYellow(int)),
        SIGNAL(signalSetLumiGreen(int)), SIGNAL(signalSetLumiCyan(int)), SIGNAL(signalSetLumiBlue(int)),
        SIGNAL(signalSetLumiMagenta(int))};
    const char* lumiSlots[6] = {SLOT(slotSetLumiRed(int)), SLOT(slotSetLumiYellow(int)), SLOT(slotSetLumiGreen(int)),
        SLOT(slotSetLumiCyan(int)), SLOT(slotSetLumiBlue(int)), SLOT(slotSetLumiMagenta(int))};
    const char* selectorSignals[6] = {SIGNAL(signalSetPixmapSelector0(QPixmap)), SIGNAL(signalSetPixmapSelector1(QPixmap)),
        SIGNAL(signalSetPixmapSelector2(QPixmap)), SIGNAL(signalSetPixmapSelector3(QPixmap)),
        SIGNAL(signalSetPixmapSelector4(QPixmap)), SIGNAL(signalSetPixmapSelector5(QPixmap))};

    // mWeights is a raw pointer to a widget inside the form, so it has to be cleared when the form
    // goes; otherwise a later reset would call into a deleted object.
    connect(form, SIGNAL(destroyed()), this, SLOT(slotClearObjectPtrs()));
    connect(ui.preview, SIGNAL(pressed()), this, SLOT(slotRgbPreviewEnable()));
    connect(ui.preview, SIGNAL(released()), this, SLOT(slotRgbPreviewDisable()));
    for (int k = 0; k < 6; ++k) {
        auto* edit = new CqvSliderEdit(ui.sliders[k], ui.sliders[k]);
        auto* validator = new CqvIntValidator(ui.sliders[k]->minimum(), ui.sliders[k]->maximum(), edit);
        edit->setValidator(validator);
        edit->setRange(validator);
        // The two directions of one slider: the filter's value goes to the edit here, and the
        // user's value returns to the slot of the same hue class in the next line.
        connect(this, lumiSignals[k], edit, SLOT(slotSetValue(int)));
        connect(edit, SIGNAL(signalInstantValueEdited(int)), this, lumiSlots[k]);
        connect(edit, SIGNAL(signalEditStarted()), this, SLOT(slotEditStarted()));
        connect(edit, SIGNAL(signalEditEnded()), this, SLOT(slotEditEnded()));
        connect(ui.sliders[k], SIGNAL(signalClicked()), this, SIGNAL(signalHistThumbNotNeededAnymore()));
        // The number follows the slider itself and not the filter, so it is right during a drag as
        // well as after an update from the filter.
        connect(ui.sliders[k], SIGNAL(valueChanged(int)), ui.values[k], SLOT(setNum(int)));
        connect(this, selectorSignals[k], ui.markers[k], SLOT(setPixmap(QPixmap)));
    }
    connect(this, SIGNAL(signalSetWeights(double, double, double)), ui.weights, SLOT(slotSet(double, double, double)));
    connect(ui.weights, SIGNAL(signalChanged(double, double, double)), this,
        SLOT(slotWeightsChanged(double, double, double)));
    // The weight bar supplies finished texts for the three numbers; the labels stay empty until it
    // sends the first.
    connect(ui.weights, SIGNAL(signalChangedRed(QString)), ui.percent[0], SLOT(setText(QString)));
    connect(ui.weights, SIGNAL(signalChangedGreen(QString)), ui.percent[1], SLOT(setText(QString)));
    connect(ui.weights, SIGNAL(signalChangedBlue(QString)), ui.percent[2], SLOT(setText(QString)));
    connect(ui.weights, SIGNAL(signalEditStarted()), this, SLOT(slotEditStarted()));
    connect(ui.weights, SIGNAL(signalEditEnded()), this, SLOT(slotEditEnded()));
    connect(ui.reset, SIGNAL(clicked()), this, SLOT(slotSetDefaultValues()));

    // The expert toggle, the presets menu on the save button, the movie and help buttons, the
    // update forwarding and updateFromFilter.
    finishSettingsWidget(ui.expert, ui.save, -1);
    // Red is marked at the start, until a picked pixel chooses another class. The markers get
    // their pixmaps only through signals, so this has to come after the connections.
    markHueClass(0);
    setExpertWidgetsVisible(ui.expert, ui.expert->isChecked());
    return form;
}

// Sends the stored values to the widgets and writes nothing itself. If a slider echoes its value
// as an edit, setLuminance finds it equal to the stored one and returns.
void CqvFilterInterfaceMZWR::updateFromFilter()
{
    if (!mMzwrFilter) return;
    const std::vector<int> values = mMzwrFilter->getLuminanceValues();
    // Stops at the shorter of six classes and the list the filter returns; sliders without a
    // stored value keep their position.
    for (int k = 0; k < 6 && size_t(k) < values.size(); ++k) emitLuminance(k, values[size_t(k)]);
    float r = 0, g = 0, b = 0;
    mMzwrFilter->getWeights(r, g, b);
    emit signalSetWeights(double(r), double(g), double(b));
}

// Maps a class number to its signal. The default branch takes 5 and whatever else arrives, so
// callers must keep the number within 0 to 5.
void CqvFilterInterfaceMZWR::emitLuminance(int hueClass, int value)
{
    switch (hueClass) {
    case 0: emit signalSetLumiRed(value); break;
    case 1: emit signalSetLumiYellow(value); break;
    case 2: emit signalSetLumiGreen(value); break;
    case 3: emit signalSetLumiCyan(value); break;
    case 4: emit signalSetLumiBlue(value); break;
    default: emit signalSetLumiMagenta(value); break;
    }
}

// Sends a pixmap to all six markers on each call, which removes the previous mark without having
// to remember it. A number outside 0 to 5 would leave every arrow inactive.
void CqvFilterInterfaceMZWR::markHueClass(int active)
{
    const QPixmap on = arrow(true), off = arrow(false);
    emit signalSetPixmapSelector0(active == 0 ? on : off);
    emit signalSetPixmapSelector1(active == 1 ? on : off);
    emit signalSetPixmapSelector2(active == 2 ? on : off);
    emit signalSetPixmapSelector3(active == 3 ? on : off);
    emit signalSetPixmapSelector4(active == 4 ? on : off);
    emit signalSetPixmapSelector5(active == 5 ? on : off);
}

void CqvFilterInterfaceMZWR::slotClearObjectPtrs()
{
    mWeights = nullptr;
}

// Writes one luminance value, then shows it and asks for a new picture. An unchanged value ends
// here, which also breaks the circle of slider, filter and slider.
void CqvFilterInterfaceMZWR::setLuminance(int hueClass, int value)
{
    if (!mMzwrFilter) return;
    const std::vector<int> values = mMzwrFilter->getLuminanceValues();
    // The cast turns a negative class into a huge number, so this one test rejects both ends of
    // the range before the element is read.
    if (size_t(hueClass) >= values.size() || values[size_t(hueClass)] == value) return;
    editFilter([&] {
        mMzwrFilter->setLuminanceValue(hueClass, value);
        mMzwrFilter->setChanged(true);
    });
    emitLuminance(hueClass, value);
    emit signalUpdate();
}

// The connected signal carries only the value, so each slider has its own slot that adds the class
// number in the order of kClasses.
void CqvFilterInterfaceMZWR::slotSetLumiRed(int value) { setLuminance(0, value); }
void CqvFilterInterfaceMZWR::slotSetLumiYellow(int value) { setLuminance(1, value); }
void CqvFilterInterfaceMZWR::slotSetLumiGreen(int value) { setLuminance(2, value); }
void CqvFilterInterfaceMZWR::slotSetLumiCyan(int value) { setLuminance(3, value); }
void CqvFilterInterfaceMZWR::slotSetLumiBlue(int value) { setLuminance(4, value); }
void CqvFilterInterfaceMZWR::slotSetLumiMagenta(int value) { setLuminance(5, value); }

// Switches the conversion in the filter without slotEditStarted and slotEditEnded. A call that
// changes nothing emits no signalUpdate.
void CqvFilterInterfaceMZWR::setConvert(bool convert)
{
    if (!mMzwrFilter || mMzwrFilter->isConvert() == convert) return;
    editFilter([&] {
        mMzwrFilter->setConvert(convert);
        mMzwrFilter->setChanged(true);
    });
    emit signalUpdate();
}

void CqvFilterInterfaceMZWR::slotRgbPreviewEnable()
{
    // Held down: the chain runs without the conversion, so the preview shows the colour image.
    setConvert(false);
}

void CqvFilterInterfaceMZWR::slotRgbPreviewDisable()
{
    setConvert(true);
}

// Takes the weights from the bar, or from the reset when there is no bar, and stores all three
// together as soon as one of them differs enough.
void CqvFilterInterfaceMZWR::slotWeightsChanged(double red, double green, double blue)
{
    if (!mMzwrFilter) return;
    float r = 0, g = 0, b = 0;
    mMzwrFilter->getWeights(r, g, b);
    // All three weights are compared: a change of red and blue alone must not be dropped.
    const double stored[3] = {r, g, b}, given[3] = {red, green, blue};
    // The difference is relative to the new weight. Stored 0.5 against 0.51 gives 1 - 0.980 =
    // 0.020 and is taken; against 0.502 it gives 0.004 and is dropped. The stored value stays put
    // on a drop, so a slow drag still gets through once it has moved far enough. A new weight of 0
    // counts as different without the division.
    bool differs = false;
    for (int i = 0; i < 3; ++i)
        differs = differs || given[i] == 0.0 || std::abs(1.0 - stored[i] / given[i]) >= kWeightTolerance;
    if (!differs) return;
    editFilter([&] {
        mMzwrFilter->setWeights(float(red), float(green), float(blue));
        mMzwrFilter->setChanged(true);
    });
    emit signalUpdate();
}

// Ends a running colour preview first, then resets luminance and weights between slotEditStarted
// and slotEditEnded.
void CqvFilterInterfaceMZWR::slotSetDefaultValues()
{
    if (!mMzwrFilter) return;
    setConvert(true);
    slotEditStarted();
    editFilter([&] {
        // Written straight to the filter and not through setLuminance, which would emit
        // signalUpdate for each class. The sliders catch up in updateFromFilter below.
        for (int k = 0; k < 6; ++k) mMzwrFilter->setLuminanceValue(k, 0);
    });
    if (mWeights)
        mWeights->slotSet(kDefaultWeights[0], kDefaultWeights[1], kDefaultWeights[2]);
    else
        slotWeightsChanged(kDefaultWeights[0], kDefaultWeights[1], kDefaultWeights[2]);
    updateFromFilter();
    // Needed here because the luminance loop does not mark the filter, and slotWeightsChanged
    // returns without marking it when the weights already are the default ones.
    editFilter([&] { mMzwrFilter->setChanged(true); });
    emit signalUpdate();
    slotEditEnded();
}

// Reacts only to requests with this filter's control id and action type 14. It moves the arrow and
// leaves the filter's values alone.
void CqvFilterInterfaceMZWR::slotPerformAction(QString inControlIdRef, SqvFilterActionRequestCPtr request)
{
    if (!mMzwrFilter || !request || inControlIdRef != mMzwrFilter->getControlId() || request->actionType != 14) return;
    // The action type alone does not prove the class of the request, so the cast is checked before
    // the colour is read.
    const auto* pixel = dynamic_cast<const SqvFilterActionRequestFromPixel*>(request.get());
    if (!pixel) {
        qvDebug("CqvFilterInterfaceMZWR::slotPerformAction : Warning: Could not cast action request!");
        return;
    }
    markHueClass(hueClassOf(pixel->colour[0], pixel->colour[1], pixel->colour[2]));
}
