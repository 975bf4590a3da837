/*
 * Builds the parts that filter panels share: a titled separator, a slider row, a preview row and a
 * button bar. The three add functions put their widgets into the caller's grid, in columns 0 to 2,
 * and return a struct of pointers for the panel to work with; makeExpertSeparator returns its
 * widget unplaced. The widgets are children of the form, directly or through the separator, so Qt
 * deletes them with it and the pointers are valid no longer than the form. Connecting signals is
 * left to the caller.
 */
#include "Filters/qvPanelFormParts.h"

#include "Files/qvSvgIcon.h"
#include "Widgets/qv100PercentOptionButton.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvToolButton.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

QWidget* makeExpertSeparator(QWidget* form)
{
    auto* separator = new QWidget(form);
    separator->setObjectName(QStringLiteral("generic_expert_settings_WDG"));
    // The layout has no gaps or margins, so that the line pieces run right up to the end pictures
    // beside the text.
    auto* row = new QHBoxLayout(separator);
    row->setObjectName(QStringLiteral("horizontalLayout_3"));
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    const auto picture = [&](const char* name, const char* file) {
        auto* label = new QLabel(separator);
        label->setObjectName(QLatin1String(name));
        label->setPixmap(QPixmap(QStringLiteral(":/QV8_items/Buttons/") + QLatin1String(file)));
        return label;
    };
    const auto line = [&](const char* name) {
        auto* w = new QWidget(separator);
        w->setObjectName(QLatin1String(name));
        w->setAttribute(Qt::WA_StyledBackground);
        w->setStyleSheet(QStringLiteral("background-image: url(:/QV8_items/Buttons/expert_LR.svg);\n"
                                        "background-repeat: repeat-x;\nbackground-position: left;\n\n"));
        // The widget has no content to give it a height, so the minimum keeps a strip of 4 pixels
        // visible.
        w->setMinimumHeight(4);
        return w;
    };
    auto* text = new QLabel(QCoreApplication::translate("CqvPanelFormParts", "Expert Settings"), separator);
    text->setObjectName(QStringLiteral("text"));
    text->setMargin(4);
    // Both lines have stretch 1 and the other pieces 0, so the spare width is halved and the text
    // stays in the middle.
    row->addWidget(line("line_L"), 1);
    row->addWidget(picture("ldetail", "expert_L.svg"));
    row->addWidget(text);
    row->addWidget(picture("rdetail", "expert_R.svg"));
    row->addWidget(line("line_R"), 1);
    return separator;
}

// Object names come from `name`: "radius" gives radius_LBL, radius_SLD and radius_LED, so it has
// to differ between the rows of a form if they are to be found by name. The slider and the edit
// are not linked here.
SqvPanelSliderRow addPanelSliderRow(QWidget* form, QGridLayout* grid, int row, const QString& name,
    const QString& text, const QString& tip, const QString& editTip, int maximum, int ticks)
{
    SqvPanelSliderRow r;
    r.label = new QLabel(text, form);
    r.label->setObjectName(name + "_LBL");
    r.label->setToolTip(tip);
    r.slider = new CqvSlider(Qt::Horizontal, form);
    r.slider->setObjectName(name + "_SLD");
    r.slider->setMaximum(maximum);
    if (ticks > 0) {
        r.slider->setTickInterval(ticks);
        r.slider->setTickPosition(QSlider::TicksAbove);
    }
    r.slider->setToolTip(tip);
    r.edit = new CqvUndoLineEdit(form);
    r.edit->setObjectName(name + "_LED");
    r.edit->setToolTip(editTip);
    r.edit->setFixedWidth(44);
    grid->addWidget(r.label, row, 0);
    grid->addWidget(r.slider, row, 1);
    grid->addWidget(r.edit, row, 2);
    return r;
}

namespace {
QIcon panelIcon(const QString& name, const QString& disabled = {})
{
    const QString folder = QStringLiteral(":/QV8_items/Buttons/");
    // An empty `disabled` has to be passed on as empty; with the folder put in front it would look
    // like a path.
    return NqvSvgIcon::resourceIcon(folder + name, disabled.isEmpty() ? QString() : folder + disabled);
}
} // namespace

// Fills two grid rows, the buttons in `row` and the status in row + 1, so the next part goes to
// row + 2.
SqvPanelPreviewRow addPanelPreviewRow(QWidget* form, QGridLayout* grid, int row, const QString& prefix,
    const QString& offTip, const QString& normalTip)
{
    SqvPanelPreviewRow r;
    // Made without a parent; grid->addLayout takes it over below.
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setSpacing(0);
    // A fixed indent as wide as the option button keeps the three mode buttons centred over
    // the panel; the two stretches share the rest.
    buttons->addItem(new QSpacerItem(33, 15, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addStretch(1);
    // Adds the button to the layout at once, so the order of the calls is the order on screen. The
    // icon name "preview100" stands for preview100.svg and preview100_disabled.svg.
    const auto toolButton = [&](const char* name, const QString& tip, const char* icon, QSize iconSize) {
        auto* button = new CqvToolButton(form);
        button->setObjectName(prefix + QLatin1String(name));
        button->setToolTip(tip);
        button->setIcon(panelIcon(QLatin1String(icon) + ".svg", QLatin1String(icon) + "_disabled.svg"));
        button->setMinimumSize(42, 27);
        button->setMaximumHeight(27);
        button->setIconSize(iconSize);
        buttons->addWidget(button);
        return button;
    };
    r.off = toolButton("off100_TBN", offTip, "preview100off", QSize(32, 25));
    r.normal = toolButton("preview100_TBN", normalTip, "preview100", QSize(32, 25));
    r.fullArea = toolButton("preview100FullArea_TBN",
        QCoreApplication::translate("CqvPanelFormParts",
            "<html><head/><body><p align=\"justify\">Switch to high-quality 1:1 zoom, adjustments are displayed. "
            "The effects of all active filters will be calculated for the whole image instead of just for the "
            "visible area. Moving the yellow navigation rectangle will then immediately show the result. For "
            "large images, this calculation may take some time.</p></body></html>"),
        "preview100FullArea", QSize(25, 25));
    buttons->addStretch(1);
    r.options = new Cqv100PercentOptionButton(form);
    r.options->setObjectName(prefix + "preview100_options_PBN");
    r.options->setToolTip(QCoreApplication::translate("CqvPanelFormParts", "Automatic 100% preview option"));
    r.options->setIcon(panelIcon(QStringLiteral("options.svg")));
    r.options->setFixedSize(33, 18);
    r.options->setIconSize(QSize(18, 14));
    buttons->addWidget(r.options);
    grid->addLayout(buttons, row, 0, 1, 3);

    // The warning sign and the mode text sit together in the middle of the row.
    auto* status = new QHBoxLayout;
    status->setObjectName(QStringLiteral("horizontalLayout_2"));
    r.warning = new CqvAnimatedLabel(form);
    r.warning->setObjectName(prefix + "warning_LBL");
    r.modeLabel = new QLabel(QCoreApplication::translate("CqvPanelFormParts", "Quick"), form);
    r.modeLabel->setObjectName(prefix + "cur_previewmode_LBL");
    r.modeLabel->setAlignment(Qt::AlignCenter);
    // The two expanding spacers share the spare width and so centre the sign and the text; their
    // height of 22 keeps the row from getting lower than that.
    status->addItem(new QSpacerItem(0, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    status->addWidget(r.warning);
    status->addWidget(r.modeLabel);
    status->addItem(new QSpacerItem(0, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(status, row + 1, 0, 1, 3);
    return r;
}

// Only the save, expert and reset buttons are returned; help and movie carry their keys as the
// dynamic properties helpKey and movieKey. `resetTip` is untranslated text, looked up here in the
// caller's `context`, whereas the other tips use the context of these parts.
SqvPanelButtonBar addPanelButtonBar(QWidget* form, QGridLayout* grid, int row, const QString& prefix,
    const char* context, const QString& helpKey, const QString& movieKey, int size, const char* resetTip)
{
    SqvPanelButtonBar bar;
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(prefix + "default_LYH");
    // the bar's own tips are the same in every panel; the reset tip is the panel's
    const auto fit = [&](QAbstractButton* b, const char* name, const QString& tip, const char* icon) {
        b->setObjectName(prefix + QLatin1String(name));
        b->setToolTip(tip);
        b->setMaximumSize(size, size);
        b->setIconSize(QSize(22, 22));
        // Null leaves the icon as the button's class set it up, as for help and movie.
        if (icon) b->setIcon(panelIcon(QLatin1String(icon)));
    };
    bar.save = new CqvToolButton(form);
    fit(bar.save, "save_TBN", QCoreApplication::translate("CqvPanelFormParts", "Save Settings, hold <ALT> to delete Settings"), "save.svg");
    // The menu opens on the press itself; it is not set here and is up to the caller.
    bar.save->setPopupMode(QToolButton::InstantPopup);
    auto* help = new CqvHelpButton(form);
    fit(help, "help_PBN", QCoreApplication::translate("CqvPanelFormParts", "Open PDF help document"), nullptr);
    help->setProperty("helpKey", helpKey);
    auto* expert = new QPushButton(form);
    fit(expert, "exp_PBN", QCoreApplication::translate("CqvPanelFormParts", "Open/Close expert dialog"), "expert.svg");
    // Checkable, so that the button stays down until it is clicked again; reset below is a plain
    // push button.
    expert->setCheckable(true);
    expert->setFlat(true);
    auto* movie = new CqvMovieButton(form);
    fit(movie, "movie_MBN", QCoreApplication::translate("CqvPanelFormParts", "Open QuickTime tutorial movie"), nullptr);
    movie->setProperty("movieKey", movieKey);
    auto* reset = new QPushButton(form);
    fit(reset, "default_PBN", QCoreApplication::translate(context, resetTip), "Reset.svg");
    reset->setFlat(true);
    buttons->addWidget(bar.save);
    // Takes up the spare width, which leaves save at the left edge and pushes the other four to
    // the right.
    buttons->addItem(new QSpacerItem(44, 18, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (QWidget* w : {static_cast<QWidget*>(help), static_cast<QWidget*>(expert), static_cast<QWidget*>(movie),
             static_cast<QWidget*>(reset)})
        buttons->addWidget(w);
    grid->addLayout(buttons, row, 0, 1, 3);
    bar.expert = expert;
    bar.reset = reset;
    return bar;
}
