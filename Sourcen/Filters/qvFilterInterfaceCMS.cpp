/*
 * Builds the colour-management section and carries values both ways between its widgets and the
 * filter. getWidget fills the profile box for the filter's current colour mode, connects the
 * signals and then calls updateFromFilter, whose emits supply the label texts. User choices come
 * back through the slots, which change the filter inside editFilter and emit signalUpdate when a
 * new run is wanted. The open or closed state is kept in mShowSettings, so it outlives a single
 * widget. Signals go out from this object, so each living widget connected to it follows them.
 */
#include "Filters/qvFilterInterfaceCMS.h"

#include "Colour/qvEngineList.h"
#include "Colour/qvProfileICM2.h"
#include "Control/qvSignalForwardingWidget.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvOpenCloseButton.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

namespace {
// Indents the group headings and, alone, makes the spacer rows. Both are added without item data,
// which is how slotChooseInputProfile tells them from profiles.
const QString kBlanks = QStringLiteral("     ");

// The description, or the file's name without folder and extension when there is none.
QString profileItemText(const CqvProfileBase& profile)
{
    const QString description = profile.getDescription();
    if (!description.isEmpty()) return description;
    QString path = profile.getFilePath();
    // Drops the five characters of the prefix: "file:scans/Film.v2.icc" becomes
    // "scans/Film.v2.icc", and completeBaseName, which cuts at the last dot, gives "Film.v2".
    if (path.startsWith(QLatin1String("file:"))) path = path.mid(5);
    return QFileInfo(path).completeBaseName();
}

// A heading, the profiles with their paths as item data, and a spacer; nothing for no profiles.
void addProfileGroup(QComboBox* box, const QString& heading, const std::list<CqvProfileBase>& profiles,
    const QString& selectedPath, int& selected)
{
    if (profiles.empty()) return;
    box->addItem(kBlanks + heading);
    for (const CqvProfileBase& profile : profiles) {
        box->addItem(profileItemText(profile), profile.getFilePath());
        // count() - 1 is the index of the item just added. selected is left alone without a match,
        // so the caller's preset stands; if a path occurs in several groups, the last one wins.
        if (!selectedPath.isEmpty() && profile.getFilePath() == selectedPath) selected = box->count() - 1;
    }
    box->addItem(kBlanks);
}

// Captions and values share one height of 20 pixels so that the grid rows line up; the frame marks
// the values.
QLabel* fixedLabel(const QString& text, QWidget* parent, bool framed)
{
    auto* label = new QLabel(text, parent);
    label->setFixedHeight(20);
    if (framed) label->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    return label;
}
} // namespace

CqvFilterInterfaceCMS::CqvFilterInterfaceCMS(CqvFilterCMS* filter)
    : CqvFilterInterfaceBase(filter), mCmsFilter(filter)
{ }

CqvFilterInterfaceCMS::~CqvFilterInterfaceCMS() = default;

void CqvFilterInterfaceCMS::slotShowSettings(bool show)
{
    // Stored before the signal goes out, so that isShowingSettings and the next getWidget agree
    // with what the widgets show.
    mShowSettings = show;
    if (show)
        emit signalShowSettings();
    else
        emit signalHideSettings();
}

void CqvFilterInterfaceCMS::slotChooseInputProfile(int index)
{
    // The box that spoke, when an older widget still lives; else the last one built.
    QComboBox* box = qobject_cast<QComboBox*>(sender());
    if (!box) box = mInputProfileBox;
    if (!mCmsFilter || !box) return;
    // Headings, spacers and "No profile" carry no data, and an index of -1 has none either; they
    // all yield an empty path here.
    const QString path = box->itemData(index).toString();
    CqvProfileICM2 opened;
    if (!path.isEmpty()) opened.setFile(path, false);
    CqvProfileBase chosen;
    // A profile must open as valid and fit the input's colour mode to be taken. Index 0 passes
    // both branches and leaves chosen default-constructed, which clears the input profile; any
    // other index that fails the test returns before the filter is touched.
    if (!path.isEmpty() && opened.isValid()
        && isColorSpaceCompatible(mCmsFilter->getInputColorMode(), opened.getColorSpace())) {
        chosen = CqvProfileBase(opened);
    } else if (index != 0) {
        return;
    }
    // True when no valid embedded profile exists or its use is switched off, thus when the input
    // profile chosen here takes effect. It is read before the edit and decides both the changed
    // flag and the update signal.
    const bool refresh = !mCmsFilter->getEmbeddedProfile().isValid() || !mCmsFilter->getUseEmbedded();
    editFilter([&] {
        mCmsFilter->setInProfile(chosen);
        if (refresh) mCmsFilter->setChanged(true);
    });
    // With a usable embedded profile preferred the change waits for the next run.
    if (refresh) emit signalUpdate();
}

void CqvFilterInterfaceCMS::slotChooseEmbedded(bool use)
{
    if (!mCmsFilter) return;
    editFilter([&] {
        mCmsFilter->setUseEmbedded(use);
        mCmsFilter->setChanged(true);
    });
    emit signalUpdate();
}

void CqvFilterInterfaceCMS::updateFromFilter()
{
    if (!mCmsFilter) return;
    QString text = tr("Colormode not known yet", "Farbmodus noch unbekannt");
    const char* prefixes[] = {nullptr, "Gray ", "RGB ", "CMY ", "L*ab ", "CMYK ", "RGB(A) "};
    const int mode = mCmsFilter->getInputColorMode();
    // Maps the colour mode to a row of prefixes: 1 stays 1, and 3 to 7 move down by one because
    // mode 2 has no entry. Mode 6 gives 5, "CMYK ", while 0, 2 or 8 give 0 and keep the "not known
    // yet" text.
    const int prefix = mode == 1 ? 1 : mode >= 3 && mode <= 7 ? mode - 1 : 0;
    if (prefix) text = QLatin1String(prefixes[prefix]) + tr("colormode", "Farbmodus");
    text += QStringLiteral(" (") + QString::number(mCmsFilter->getBitsPerChannel()) + QStringLiteral("bit)");
    emit signalSetColorMode(text);
    const CqvProfileBase embedded = mCmsFilter->getEmbeddedProfile();
    // Without a valid profile nothing is emitted, so the label keeps its previous text; the same
    // holds for the output profile below.
    if (embedded.isValid()) emit signalSetEmbedded(embedded.getDescription());
    const CqvProfileBase out = mCmsFilter->getOutProfile();
    if (out.isValid()) emit signalSetOutProfName(out.getDescription());
}

QWidget* CqvFilterInterfaceCMS::getWidget(int dialogNumber)
{
    auto* widget = new CqvSignalForwardingWidget;
    auto* outer = new QGridLayout(widget);
    // The bare container already has its layout, but no controls and no connections, and
    // mInputProfileBox still points to the box of an earlier widget.
    if (dialogNumber != 0) return widget;

    auto* openClose = new CqvOpenCloseButton(Qt::black, widget);
    openClose->setFixedSize(15, 15);
    const QString title = tr("CMS settings", "Farbmanagement-Einstellungen, CMS = Colormanagmentsystem");
    auto* collapsed = new QGroupBox(title, widget);
    collapsed->setFixedHeight(21);
    auto* expanded = new QGroupBox(title, widget);

    auto* grid = new QGridLayout(expanded);
    grid->setSpacing(4);
    grid->setContentsMargins(8, 10, 8, 4);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetMinAndMaxSize);
    auto* modeValue = fixedLabel(QString(), expanded, true);
    grid->addWidget(fixedLabel(tr("Image colormode", "Farbmodus des Bildes"), expanded, false), 0, 0);
    grid->addWidget(modeValue, 0, 1);
    mInputProfileBox = new QComboBox(expanded);
    QFont font = mInputProfileBox->font();
    font.setPixelSize(11);
    mInputProfileBox->setFont(font);
    mInputProfileBox->setMinimumWidth(80);
    mInputProfileBox->setFixedHeight(20);
    grid->addWidget(fixedLabel(tr("Input profile", "Eingabeprofil"), expanded, false), 1, 0);
    grid->addWidget(mInputProfileBox, 1, 1);
    auto* embeddedValue
        = fixedLabel(tr("No embedded profile", "Kein eingebettetes Profil"), expanded, true);
    grid->addWidget(fixedLabel(tr("Embedded profile", "Eingebettetes Profil"), expanded, false), 2, 0);
    grid->addWidget(embeddedValue, 2, 1);
    auto* preferEmbedded
        = new QCheckBox(tr("Prefer embedded profile.", "Eingebettetes Profil bevorzugen."), expanded);
    preferEmbedded->setFixedHeight(20);
    grid->addWidget(preferEmbedded, 3, 0, 1, 2);
    auto* outValue = fixedLabel(tr("Not set", "Nicht gesetzt"), expanded, true);
    grid->addWidget(fixedLabel(tr("Output profile", "Ausgabeprofil"), expanded, false), 4, 0);
    grid->addWidget(outValue, 4, 1);

    {
        const QSignalBlocker blocker(mInputProfileBox);
        mInputProfileBox->addItem(tr("No profile", "Kein Profil"));
        mInputProfileBox->addItem(kBlanks);
        if (mCmsFilter) {
            const CqvEngineList& engines = CqvSingleton<CqvEngineList>::instance();
            const int mode = mCmsFilter->getInputColorMode();
            const QString selectedPath = mCmsFilter->getInProfile().getFilePath();
            // Index 0, "No profile", stays selected when the filter has no input profile or its
            // path is in none of the lists added below.
            int selected = 0;
            addProfileGroup(mInputProfileBox, tr("Input profiles", "Eingabeprofile"),
                engines.getInputProfiles(mode, false), selectedPath, selected);
            addProfileGroup(mInputProfileBox, tr("Bidirectional profiles", "Bidirektionale Profile"),
                engines.getBidirectionalProfiles(mode, false), selectedPath, selected);
            // Output profiles are offered as input just for an unknown mode (0), CMY (4) and CMYK
            // (6), going by the mode names in updateFromFilter.
            if (mode == 0 || mode == 4 || mode == 6)
                addProfileGroup(mInputProfileBox, tr("Output profiles", "Ausgabe Profile"),
                    engines.getOutputProfiles(mode, false), selectedPath, selected);
            mInputProfileBox->setCurrentIndex(selected);
            preferEmbedded->setChecked(mCmsFilter->getUseEmbedded());
        }
    }

    if (!mShowSettings) {
        // The button's own toggle: it repaints and reports the closed state.
        openClose->slotChangeSelection();
    }
    // Connected after the box is filled and preset, so that showing the filter's current profile
    // is not taken for a user's choice.
    connect(mInputProfileBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &CqvFilterInterfaceCMS::slotChooseInputProfile);
    // clicked, unlike toggled, is not emitted by setChecked, so a state set from code does not
    // start an update.
    connect(preferEmbedded, &QCheckBox::clicked, this, &CqvFilterInterfaceCMS::slotChooseEmbedded);
    connect(this, &CqvFilterInterfaceCMS::signalShowSettings, collapsed, &QWidget::hide);
    connect(this, &CqvFilterInterfaceCMS::signalShowSettings, expanded, &QWidget::show);
    connect(this, &CqvFilterInterfaceCMS::signalHideSettings, collapsed, &QWidget::show);
    connect(this, &CqvFilterInterfaceCMS::signalHideSettings, expanded, &QWidget::hide);
    // Connected after the toggle above; the closed state it reports therefore does not run
    // slotShowSettings, which would signal other widgets too.
    connect(openClose, &CqvOpenCloseButton::signalShow, this, &CqvFilterInterfaceCMS::slotShowSettings);
    // Being queued, the texts emitted at the end of this method arrive once the event loop runs;
    // until then the labels show their placeholders.
    connect(this, &CqvFilterInterfaceCMS::signalSetEmbedded, embeddedValue, &QLabel::setText,
        Qt::QueuedConnection);
    connect(this, &CqvFilterInterfaceCMS::signalSetOutProfName, outValue, &QLabel::setText,
        Qt::QueuedConnection);
    // Automatic: from the control thread it is queued like the two above, and the text this
    // widget starts with is there at once.
    connect(this, &CqvFilterInterfaceCMS::signalSetColorMode, modeValue, &QLabel::setText);

    outer->addWidget(openClose, 0, 0, Qt::AlignHCenter | Qt::AlignTop);
    // Both boxes occupy the same cell, so one of them must be hidden at any time; the show and
    // hide signals swap them.
    outer->addWidget(collapsed, 0, 1);
    outer->addWidget(expanded, 0, 1);
    outer->setColumnStretch(0, 0);
    outer->setColumnStretch(1, 1);
    outer->setSizeConstraint(QLayout::SetMinAndMaxSize);
    if (mShowSettings)
        collapsed->hide();
    else
        expanded->hide();
    // Must follow the connections, since the values reach the labels through signals and an
    // earlier emit would be lost.
    updateFromFilter();
    return widget;
}
