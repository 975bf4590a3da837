/*
 * Builds the scaling panel in code and ties its combo box and check box to the filter. A user's
 * change runs a slot that writes the filter, marks it changed and requests an update. The defaults
 * button works through the widgets instead: signals set them, and their own change signals then
 * run those same slots. Whether the section is open is kept in the panel, so it carries over to
 * the next widget built.
 */
#include "Filters/qvFilterInterfaceScale.h"

#include "Base/qvLogFile.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterScale.h"
#include "Filters/qvOpenCloseButton.h"
#include "Render/qvInterpolationBase.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

CqvFilterInterfaceScale::CqvFilterInterfaceScale(CqvFilterScale* filter)
    : CqvFilterInterfaceBase(filter), mScaleFilter(filter)
{ }

CqvFilterInterfaceScale::~CqvFilterInterfaceScale() = default;

// Records the state first and then announces it by signal, so every widget built by this panel
// swaps its two boxes.
void CqvFilterInterfaceScale::slotShowSettings(bool show)
{
    mShowSettings = show;
    if (show)
        emit signalShowSettings();
    else
        emit signalHideSettings();
}

// A state that matches the filter ends here without an edit or an update. The null test matters
// too: getWidget sets the box even when there is no filter.
void CqvFilterInterfaceScale::slotNyquistBoxChanged(int state)
{
    if (!mScaleFilter) return;
    const bool on = state == Qt::Checked;
    if (on == mScaleFilter->getNyquistCorrection()) return;
    editFilter([&] {
        mScaleFilter->setNyquistCorrection(on);
        mScaleFilter->setChanged(true);
    });
    emit signalUpdate();
}

void CqvFilterInterfaceScale::slotInterpolationAlgorithmChanged(int index)
{
    if (!mScaleFilter || index == mScaleFilter->getInterpolationId()) return;
    editFilter([&] {
        mScaleFilter->setInterpolationId(index);
        mScaleFilter->setChanged(true);
    });
    emit signalUpdate();
}

// Each widget reports only a real change. With anti-aliasing already on, the check box stays
// silent and only the kernel slot writes the filter.
void CqvFilterInterfaceScale::slotSetDefaultValues()
{
    emit signalSetNyquistCorrectness(true);
    emit signalSetInterpolationAlgorithm(EqvInterpolation_Lanczos3);
}

// Builds a new, parentless widget on each call, which the caller has to own; the controls inside
// are its children and go with it.
QWidget* CqvFilterInterfaceScale::getWidget(int dialogNumber)
{
    auto* widget = new CqvSignalForwardingWidget;
    auto* outer = new QGridLayout(widget);
    if (dialogNumber != 0) return widget;

    auto* openClose = new CqvOpenCloseButton(Qt::black, widget);
    openClose->setFixedSize(15, 15);
    // The second argument only tells equal source texts apart for translators and is never
    // displayed.
    const QString title = tr("Scaling settings", "Skalierungseinstellungen");
    // Shown in place of the full box while the section is closed; its fixed height leaves room for
    // little more than the title.
    auto* collapsed = new QGroupBox(title, widget);
    collapsed->setFixedHeight(21);
    auto* expanded = new QGroupBox(title, widget);

    auto* grid = new QGridLayout(expanded);
    grid->setSpacing(4);
    grid->setContentsMargins(8, 10, 8, 4);
    grid->setSizeConstraint(QLayout::SetMinAndMaxSize);
    auto* label = new QLabel(tr("Interpolation algorithm", "Interpolationsalgorithmus"), expanded);
    label->setFixedHeight(20);
    label->setMinimumWidth(75);
    auto* combo = new QComboBox(expanded);
    combo->setFixedHeight(21);
    // The position in this list is the id handed to setInterpolationId, and getWidget selects an
    // entry by id in return. Lanczos 3 sits at index 4, so choosing it sends 4. Reordering the
    // entries or inserting one would make the ids select other kernels.
    combo->addItems({QStringLiteral("Nearest neighbour"), QStringLiteral("Triangle"), QStringLiteral("Bell"),
        QStringLiteral("B-Spline"), QStringLiteral("Lanczos 3"), QStringLiteral("Hermite"), QStringLiteral("Hamming"),
        QStringLiteral("Hanning"), QStringLiteral("Gaussian"), QStringLiteral("Blackman-sinc()"),
        QStringLiteral("Blackman-Bessel"), QStringLiteral("Catrom"), QStringLiteral("Mitchell")});
    grid->addWidget(label, 0, 0, Qt::AlignBottom);
    grid->addWidget(combo, 0, 1, Qt::AlignBottom);
    auto* nyquist = new QCheckBox(QStringLiteral("Anti-aliasing"), expanded);
    nyquist->setFixedHeight(20);
    auto* reset = new QPushButton(expanded);
    reset->setIcon(QIcon(QStringLiteral(":/paginor/graphics/Paginor/Buttons/auf_nullsetzen.svg")));
    reset->setFixedSize(20, 20);
    grid->addWidget(nyquist, 1, 0, Qt::AlignBottom);
    grid->addWidget(reset, 1, 1, Qt::AlignRight);

    // The controls are filled before they are connected below, so opening the panel does not run
    // the change slots or create an edit. For an id that is not set, the list shows entry 0 while
    // the filter stays as it was.
    if (mScaleFilter) {
        nyquist->setChecked(mScaleFilter->getNyquistCorrection());
        const int id = mScaleFilter->getInterpolationId();
        if (id == EqvInterpolation_NotSet) {
            combo->setCurrentIndex(0);
            qvDebug("CqvFilterInterfaceScale::getWidget : Error: Interpolation to use in filter not set!");
        } else {
            combo->setCurrentIndex(id);
        }
    }
    // Done before signalShow is connected, so the button's report does not come back to
    // slotShowSettings; the flag is already false here.
    if (!mShowSettings) {
        // The button's own toggle: it repaints and reports the closed state.
        openClose->slotChangeSelection();
    }

    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvFilterInterfaceScale::slotInterpolationAlgorithmChanged);
    connect(nyquist, &QCheckBox::stateChanged, this, &CqvFilterInterfaceScale::slotNyquistBoxChanged);
    connect(this, &CqvFilterInterfaceScale::signalSetInterpolationAlgorithm, combo, &QComboBox::setCurrentIndex);
    connect(this, &CqvFilterInterfaceScale::signalSetNyquistCorrectness, nyquist, &QCheckBox::setChecked);
    connect(this, &CqvFilterInterfaceScale::signalShowSettings, collapsed, &QWidget::hide);
    connect(this, &CqvFilterInterfaceScale::signalShowSettings, expanded, &QWidget::show);
    connect(this, &CqvFilterInterfaceScale::signalHideSettings, collapsed, &QWidget::show);
    connect(this, &CqvFilterInterfaceScale::signalHideSettings, expanded, &QWidget::hide);
    connect(openClose, &CqvOpenCloseButton::signalShow, this, &CqvFilterInterfaceScale::slotShowSettings);
    connect(reset, &QPushButton::clicked, this, &CqvFilterInterfaceScale::slotSetDefaultValues);
    connect(this, &CqvFilterInterfaceScale::signalEnableControls, expanded, &QWidget::setEnabled);

    outer->addWidget(openClose, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    outer->addWidget(collapsed, 0, 1);
    // Shares its grid cell with the collapsed box. A hidden widget takes no space in a layout, so
    // the visible one gets the whole cell.
    outer->addWidget(expanded, 0, 1);
    outer->setColumnStretch(0, 0);
    outer->setColumnStretch(1, 1);
    outer->setSizeConstraint(QLayout::SetMinAndMaxSize);

    // Has to follow the connections, since these signals are what set the controls. The change
    // slots do run, but return at their null test, leaving a disabled display of the defaults.
    if (!mScaleFilter) {
        emit signalEnableControls(false);
        emit signalSetNyquistCorrectness(true);
        emit signalSetInterpolationAlgorithm(EqvInterpolation_Lanczos3);
    }
    // An explicit hide lasts when the parent is shown later, so just one of the two boxes appears.
    if (mShowSettings)
        collapsed->hide();
    else
        expanded->hide();
    return widget;
}
