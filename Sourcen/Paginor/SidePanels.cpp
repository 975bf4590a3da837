/*
 * Builds the four side panels, each from a Form whose setupUi creates the layout and any child
 * widgets. The panel constructors run setupUi at once, because the accessors read the pointers it
 * fills in. The child widgets belong to the panel through Qt's parent relation, while the Form
 * itself is deleted by hand.
 */
#include "Paginor/SidePanels.h"

#include "Paginor/CellConfigWidget.h"
#include "Paginor/LayoutConfigWidget.h"
#include "Paginor/TransformWidget.h"

#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace paginor {

namespace {

// Constructing the layout with w installs it on the panel, so callers only add to it. A name
// already set on the widget is kept.
QVBoxLayout* formLayout(QWidget* w, const char* name, const QSize& size)
{
    if (w->objectName().isEmpty()) w->setObjectName(QString::fromLatin1(name));
    w->resize(size);
    auto* layout = new QVBoxLayout(w);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    return layout;
}

} // namespace

void ConfigPanel::Form::setupUi(QWidget* w)
{
    verticalLayout = formLayout(w, "ConfigPanel", QSize(690, 639));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    cellConfig = new CellConfigWidget(w);
    cellConfig->setObjectName(QStringLiteral("cellConfig"));
    verticalLayout->addWidget(cellConfig);
    layoutConfig = new LayoutConfigWidget(w);
    layoutConfig->setObjectName(QStringLiteral("layoutConfig"));
    verticalLayout->addWidget(layoutConfig);
    // The expanding spacer takes the spare height, keeping the two widgets at the top.
    verticalLayout->addItem(new QSpacerItem(20, 572, QSizePolicy::Minimum, QSizePolicy::Expanding));
    w->setWindowTitle(ConfigPanel::tr("Form"));
    // Matches slots to children by object name, so it runs after they have been created and named.
    QMetaObject::connectSlotsByName(w);
}

ConfigPanel::ConfigPanel(QWidget* parent)
    : QWidget(parent)
    , mForm(new Form)
{
    mForm->setupUi(this);
}

ConfigPanel::~ConfigPanel()
{
    // Frees only the struct of pointers; the QWidget destructor deletes the layout and widgets
    // afterwards.
    delete mForm;
}

void EditPanel::Form::setupUi(QWidget* w)
{
    verticalLayout = formLayout(w, "EditPanel", QSize(514, 510));
    transformWidget = new TransformWidget(w);
    verticalLayout->addWidget(transformWidget);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    w->setWindowTitle(EditPanel::tr("Form"));
    QMetaObject::connectSlotsByName(w);
}

EditPanel::EditPanel(QWidget* parent)
    : QWidget(parent)
    , mForm(new Form)
{
    mForm->setupUi(this);
}

EditPanel::~EditPanel()
{
    delete mForm;
}

void PrintPanel::Form::setupUi(QWidget* w)
{
    verticalLayout = formLayout(w, "PrintPanel", QSize(400, 300));
    verticalLayout->setSpacing(0);
    // The selector matches the object name set by formLayout, so the rule does not spread to child
    // widgets, and renaming the panel would stop it matching.
    w->setStyleSheet(QStringLiteral("#PrintPanel {\n  background-color: #a7a7a7;\n}"));
    w->setWindowTitle(PrintPanel::tr("Form"));
    QMetaObject::connectSlotsByName(w);
}

PrintPanel::PrintPanel(QWidget* parent)
    : QWidget(parent)
    , mForm(new Form)
{
    mForm->setupUi(this);
}

PrintPanel::~PrintPanel()
{
    delete mForm;
}

void CalibratePanel::Form::setupUi(QWidget* w)
{
    verticalLayout = formLayout(w, "CalibratePanel", QSize(400, 300));
    verticalLayout->setSpacing(0);
    // Zero margins let added content reach the panel's edges, whereas PrintPanel keeps the style's
    // default margins.
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    w->setStyleSheet(QStringLiteral("#CalibratePanel {\n\tbackground-color:#a7a7a7;\n}"));
    w->setWindowTitle(CalibratePanel::tr("Form"));
    QMetaObject::connectSlotsByName(w);
}

CalibratePanel::CalibratePanel(QWidget* parent)
    : QWidget(parent)
    , mForm(new Form)
{
    mForm->setupUi(this);
}

CalibratePanel::~CalibratePanel()
{
    delete mForm;
}

} // namespace paginor
