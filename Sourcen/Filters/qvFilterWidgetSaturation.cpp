/*
 * Builds the saturation form in code and wires it to a panel, when one is given. buildForm creates
 * and lays out the child widgets and hands back those that need connections; the constructor then
 * joins slider and edit in one CqvSliderEdit, which holds the value for the getter and setter.
 * User changes leave through the widget's own signals in either case. With a panel they also go
 * straight into it, and the panel's changes come back into the slider edit.
 */
#include "Filters/qvFilterWidgetSaturation.h"
#include "Files/qvSvgIcon.h"

#include "Filters/qvFilterInterfaceSaturation.h"
#include "Filters/qvPanelSliderEdit.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvQToggle.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvUndoLineEdit.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace {
// Carries only the children that the constructor connects. The pointers are plain because the
// form, as Qt parent, owns and deletes the widgets.
struct SqvSaturationForm
{
    CqvQToggle* adaptive = nullptr;
    CqvSlider* slider = nullptr;
    CqvUndoLineEdit* edit = nullptr;
    CqvMovieButton* movie = nullptr;
    QPushButton* reset = nullptr;
};

SqvSaturationForm buildForm(QWidget* form)
{
    SqvSaturationForm ui;
    // A name that the owner has already set is kept.
    if (form->objectName().isEmpty()) form->setObjectName(QStringLiteral("SaturationWidget"));
    form->resize(294, 126);
    form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString tip = QCoreApplication::translate("SaturationWidget", "Set saturation value");

    auto* grid = new QGridLayout(form);
    grid->setObjectName(QStringLiteral("sat_LYG"));
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSizeConstraint(QLayout::SetMinimumSize);

    auto* name = new QLabel(QCoreApplication::translate("SaturationWidget", "Saturation"), form);
    name->setObjectName(QStringLiteral("sat_name_LBL"));
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    name->setToolTip(tip);
    name->setWhatsThis(QString());
    grid->addWidget(name, 0, 0);

    ui.adaptive = new CqvQToggle(form);
    ui.adaptive->setObjectName(QStringLiteral("sat_adapt_PBN"));
    ui.adaptive->setFixedSize(18, 18);
    ui.adaptive->setCheckable(false);
    ui.adaptive->slotSetState(false);
    ui.adaptive->setText(QCoreApplication::translate("SaturationWidget", "A"));
    ui.adaptive->setToolTip(
        QCoreApplication::translate("SaturationWidget", " Saturation: (A) adaptive or (C) classic behaviour"));
    ui.adaptive->setWhatsThis(QString());
    grid->addWidget(ui.adaptive, 0, 1);

    ui.slider = new CqvSlider(Qt::Horizontal, form);
    ui.slider->setObjectName(QStringLiteral("sat_SLD"));
    ui.slider->setMinimumWidth(110);
    // The one place where the limits stand: the constructor reads them back from the slider to
    // build the validator, so slider and edit accept the same values.
    ui.slider->setRange(-50, 150);
    ui.slider->setTickPosition(QSlider::TicksAbove);
    ui.slider->setTickInterval(10);
    ui.slider->setToolTip(tip);
    grid->addWidget(ui.slider, 0, 2);

    ui.edit = new CqvUndoLineEdit(form);
    ui.edit->setObjectName(QStringLiteral("sat_LED"));
    ui.edit->setFixedWidth(33);
    ui.edit->setToolTip(tip);
    grid->addWidget(ui.edit, 0, 3);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("sat_reset_LYH"));
    // The expanding spacer takes up the free width and so pushes both buttons to the right edge.
    buttons->addItem(new QSpacerItem(42, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui.movie = new CqvMovieButton(form);
    ui.movie->setObjectName(QStringLiteral("sat_movie_MBN"));
    ui.movie->setMaximumSize(26, 26);
    ui.movie->setIconSize(QSize(22, 22));
    ui.movie->setMovieKey(QStringLiteral("MovieHistogram"));
    buttons->addWidget(ui.movie);
    ui.reset = new QPushButton(form);
    ui.reset->setObjectName(QStringLiteral("sat_reset_PBN"));
    ui.reset->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    ui.reset->setMaximumSize(26, 26);
    ui.reset->setLayoutDirection(Qt::LeftToRight);
    ui.reset->setIcon(NqvSvgIcon::resourceIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg")));
    ui.reset->setIconSize(QSize(22, 22));
    ui.reset->setFlat(true);
    ui.reset->setToolTip(QCoreApplication::translate("SaturationWidget", "Reset values to default"));
    buttons->addWidget(ui.reset);
    grid->addLayout(buttons, 1, 0, 1, 4);
    // Matches slots by the children's object names, so it has to run after the children exist and
    // are named.
    QMetaObject::connectSlotsByName(form);
    return ui;
}
} // namespace

CqvFilterWidgetSaturation::CqvFilterWidgetSaturation(CqvFilterInterfaceSaturation* panel, QWidget* parent)
    : CqvFilterWidget(parent)
{
    const SqvSaturationForm ui = buildForm(this);
    // Parented to the widget, so it outlives this constructor and is deleted with the form.
    auto* validator = new CqvIntValidator(ui.slider->minimum(), ui.slider->maximum(), this);
    // Both branches must set mSliderEdit: the connections below and the getter and setter use it
    // unchecked.
    if (panel) {
        mSliderEdit = makePanelSliderEdit(panel, ui.slider, ui.edit, validator, nullptr, panel->legacySaturation(), this);
    } else {
        mSliderEdit = new CqvSliderEdit(ui.slider, ui.edit, this);
        // One validator serves twice, as the check on typed text and as the source of the range.
        mSliderEdit->setValidator(validator);
        mSliderEdit->setRange(validator);
    }
    mSliderEdit->setTrackingInterval(5000);

    // These string-based connections are matched at run time, so a renamed signal or slot still
    // compiles and only fails with a warning. The reset click changes no value here: without a
    // panel, whoever receives the request has to set the new value.
    connect(ui.reset, SIGNAL(clicked()), this, SIGNAL(legacySaturationResetRequested()));
    connect(mSliderEdit, SIGNAL(signalValueChanged(int)), this, SIGNAL(legacySaturationChanged(int)));
    connect(ui.movie, SIGNAL(movieRequested(QString)), this, SLOT(slotRequestMovie(QString)));
    // Everything below needs a panel. Being the receiver or context object, the panel takes these
    // connections with it when it is destroyed, so the reset lambda does not run with a dangling
    // pointer.
    if (!panel) return;
    connect(ui.adaptive, SIGNAL(signalClickedToState(bool)), panel, SLOT(setAdaptive(bool)));
    // Saturation and adaptive flag together, one undo step.
    connect(ui.reset, &QPushButton::clicked, panel, [panel] { panel->resetToDefaultValues(); });
    // The movie and reset buttons are left out and do not follow the panel's active state. The
    // casts give the list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(ui.adaptive), static_cast<QWidget*>(ui.slider), static_cast<QWidget*>(ui.edit)})
        connect(panel, SIGNAL(signalPicSetActive(bool)), w, SLOT(setEnabled(bool)));
    // This line and the next form a ring between slider edit and panel. It comes to rest only as
    // long as one side stays silent when it is given the value it already has.
    connect(mSliderEdit, SIGNAL(signalValueChanged(int)), panel, SLOT(setLegacySaturation(int)));
    connect(panel, SIGNAL(legacySaturationChanged(int)), mSliderEdit, SLOT(slotSetValue(int)));
    connect(mSliderEdit, SIGNAL(signalEditStarted()), panel, SIGNAL(signalEditStarted()));
    connect(mSliderEdit, SIGNAL(signalEditEnded()), panel, SIGNAL(signalEditEnded()));
}

CqvFilterWidgetSaturation::~CqvFilterWidgetSaturation() = default;

int CqvFilterWidgetSaturation::legacySaturation() const
{
    return int(mSliderEdit->value());
}

void CqvFilterWidgetSaturation::setLegacySaturation(int sat)
{
    // Nothing is emitted here directly; legacySaturationChanged follows from the slider edit's own
    // change signal.
    mSliderEdit->slotSetValue(sat);
}
