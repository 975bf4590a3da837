/*
 * Builds a menu from the stored presets and keeps it in step with the store while the user saves
 * and deletes. Each preset's action carries the whole parameter text as its data, so loading and
 * comparing read the action, while saving and deleting change both the store and the actions.
 * getMenu comes first, because it sets the level that forms the store key and creates the submenus
 * that the slots work on. Current values are fetched from the panel through a signal whenever they
 * are needed.
 */
#include "Control/qvParameterSaveMenu.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvPanelHelpers.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"

#include <QtGui/QFont>
#include <QtWidgets/QAction>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>

namespace {
const char* const kLevelKey = "settingLevelAware";
const QString kWarningIcon = QStringLiteral(":/QV8_items/Logos/warning.png");

// The result can be null, so callers test it before use.
CqvParameterSet* presetStore(const QString& key)
{
    return CqvSingleton<CqvFilterOptions>::instance().getFilterParameterSet(key);
}

// Compares the full text, case-sensitively, and returns the first hit or null. Load and delete
// menus hold separate actions for one preset, so the title is what links them.
QAction* findAction(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text) return action;
    return nullptr;
}

QAction* addPresetAction(QMenu* menu, const QString& title, const QString& preset)
{
    QAction* action = menu->addAction(title);
    action->setData(preset);
    return action;
}

// Must follow each change to a submenu's actions, so that an empty submenu is greyed out and the
// first saved preset enables it again.
void enableWhenFilled(QMenu* menu)
{
    menu->setEnabled(!menu->actions().isEmpty());
}
} // namespace

// Without a panel nothing is connected, and currentParameters() then yields just the level. The
// string-based connects are resolved at run time, so a renamed panel slot still compiles but is no
// longer called.
CqvParameterSaveMenu::CqvParameterSaveMenu(const QString& name, QObject* panel) : QObject(panel), m_name(name)
{
    if (!panel) return;
    connect(this, SIGNAL(signalEditStarted()), panel, SLOT(slotEditStarted()));
    connect(this, SIGNAL(signalEditEnded()), panel, SLOT(slotEditEnded()));
    connect(this, SIGNAL(signalNewSettingLoaded(CqvParameterSet)), panel,
        SLOT(slotUpdateUIAndImageFromFilter(CqvParameterSet)));
    connect(this, SIGNAL(signalUpdateParameters(CqvParameterSet&)), panel,
        SLOT(slotUpdateParameterInSaveMenu(CqvParameterSet&)));
}

CqvParameterSaveMenu::~CqvParameterSaveMenu() = default;

// Here no title is protected. An override affects both saving, where the title is refused, and
// getMenu, where it is left out of the delete menu.
bool CqvParameterSaveMenu::isProtectedName(const QString&) const
{
    return false;
}

QString CqvParameterSaveMenu::getPresetKey() const
{
    // With the name "Abc", level 0 gives "Abc0" and level -1 gives "Abc".
    return m_level >= 0 ? m_name + QString::number(m_level) : m_name;
}

bool CqvParameterSaveMenu::isUsedByWizard(const QString& title) const
{
    return CqvSingleton<CqvRWSOptions>::instance().isParameterNameUsed(m_name, m_level, title);
}

CqvParameterSet CqvParameterSaveMenu::currentParameters()
{
    CqvParameterSet parameters;
    parameters.setValue(kLevelKey, m_level);
    // The panel's slot fills the set through the reference, so the call has to be direct for the
    // values to be there on return.
    emit signalUpdateParameters(parameters);
    return parameters;
}

QMenu* CqvParameterSaveMenu::getMenu(QWidget* parent, int level)
{
    // Set before the store is read, since getPresetKey() and isUsedByWizard() both depend on the
    // level.
    m_level = level;
    m_topMenu = new QMenu(parent);
    m_loadMenu = new QMenu(tr("Load settings"), m_topMenu);
    m_deleteMenu = new QMenu(tr("Delete settings"), m_topMenu);
    // Reset because this submenu is created on demand; a pointer from an earlier call would
    // otherwise receive the new presets.
    m_wizardMenu = nullptr;

    QAction* save = m_topMenu->addAction(tr("Save Settings", "Save Settings Menu Item"));
    // Empty data marks an entry that is no preset, which slotUpdateActions() skips.
    save->setData(QString());
    connect(save, &QAction::triggered, this, &CqvParameterSaveMenu::slotSaveActionTriggered);

    if (const CqvParameterSet* store = presetStore(getPresetKey())) {
        for (const auto& [key, value] : *store) {
            const QString title = key.toQString();
            const QString preset = value.toQString();
            if (isUsedByWizard(title)) {
                // Created at the first such preset, so the entry appears above the load menu and
                // is absent when there is nothing to list.
                if (!m_wizardMenu) {
                    m_wizardMenu = new QMenu(tr("RwS Presets"), m_topMenu);
                    m_topMenu->addMenu(m_wizardMenu);
                    connect(m_wizardMenu, &QMenu::triggered, this,
                        &CqvParameterSaveMenu::slotLoadActionTriggered);
                }
                addPresetAction(m_wizardMenu, title, preset);
                continue;
            }
            addPresetAction(m_loadMenu, title, preset);
            // A protected preset can still be loaded but gets no delete entry.
            if (!isProtectedName(title)) addPresetAction(m_deleteMenu, title, preset);
        }
    } else {
        qvDebug("CqvFilterInterfaceBase::getMenu : Error: did not get settings parameterset!");
    }

    m_topMenu->addMenu(m_loadMenu);
    enableWhenFilled(m_loadMenu);
    connect(m_loadMenu, &QMenu::triggered, this, &CqvParameterSaveMenu::slotLoadActionTriggered);
    m_topMenu->addMenu(m_deleteMenu);
    enableWhenFilled(m_deleteMenu);
    connect(m_deleteMenu, &QMenu::triggered, this, &CqvParameterSaveMenu::slotDeleteActionTriggered);
    connect(m_topMenu, &QMenu::aboutToShow, this, &CqvParameterSaveMenu::slotUpdateActions);
    return m_topMenu;
}

QString CqvParameterSaveMenu::askForTitle(QAction*& existing)
{
    QString title;
    for (;;) {
        // Cleared on each round: if the user declines to overwrite "A" and then enters "B", the
        // action of "A" must not be returned with the new title.
        existing = nullptr;
        bool accepted = false;
        // The blanks widen the dialog so that longer titles fit.
        title = QInputDialog::getText(nullptr, tr("Save current settings", "Title of save current settings"),
            tr("Settings title:", "Save settings label") + QString(75, QLatin1Char(' ')), QLineEdit::Normal,
            title, &accepted);
        if (!accepted) return QString();
        // An empty title asks again, which leaves the empty return value to mean cancelled.
        if (title.isEmpty()) continue;
        if (isProtectedName(title)) {
            NqvPanelBoxes::showMessage(nullptr, tr("Warning"),
                QLatin1Char('"') + title + QStringLiteral("\" ")
                    + tr("is protected by Velmora and can not be overwritten. Please choose another name."),
                QString(), kWarningIcon);
            continue;
        }
        existing = findAction(m_loadMenu, title);
        if (existing
            && !NqvPanelBoxes::askQuestion(nullptr, tr("Question"),
                tr("A parameter set with the selected name already exists. Overwrite ? "), QString(),
                tr("Yes"), tr("No")))
            continue;
        return title;
    }
}

void CqvParameterSaveMenu::slotSaveActionTriggered()
{
    if (!m_loadMenu || !m_deleteMenu) return;
    QAction* existing = nullptr;
    const QString title = askForTitle(existing);
    if (title.isEmpty()) return;

    const QString preset = parameterSetToValueString(currentParameters()).toQString();
    if (CqvParameterSet* store = presetStore(getPresetKey()))
        store->setValue(title.toStdString(), preset);
    else
        qvDebug("CqvParameterSaveMenu::slotActionTriggered : Error: did not get settings parameterset!");

    // Overwriting reuses the action, so a title is listed once; its data must be renewed or
    // loading would bring back the old values.
    QAction* load = existing ? existing : m_loadMenu->addAction(title);
    load->setData(preset);
    enableWhenFilled(m_loadMenu);
    QAction* remove = findAction(m_deleteMenu, title);
    if (!remove) remove = m_deleteMenu->addAction(title);
    remove->setData(preset);
    enableWhenFilled(m_deleteMenu);
}

void CqvParameterSaveMenu::slotLoadActionTriggered(QAction* filterSaveAction)
{
    if (!filterSaveAction) return;
    emit signalEditStarted();
    CqvParameterSet preset;
    valueStringToParameterSet(CqvQString(filterSaveAction->data().toString()), preset);
    // Set after parsing, so the action's title is the name the panel receives.
    if (!filterSaveAction->text().isEmpty())
        preset.setValue("ScanDimenionSettingName", filterSaveAction->text());
    emit signalNewSettingLoaded(preset);
    emit signalEditEnded();
}

void CqvParameterSaveMenu::slotDeleteActionTriggered(QAction* filterSaveAction)
{
    if (!filterSaveAction) return;
    const QString title = filterSaveAction->text();
    if (!NqvPanelBoxes::askQuestion(nullptr, tr("Question"), tr("Do you really want to remove this setting?"),
            title, tr("Yes"), tr("No"))
        || !m_loadMenu || !m_deleteMenu)
        return;
    // Checked again at the click, because the wizard's use of a preset may have changed since the
    // menu was built.
    if (isUsedByWizard(title)) {
        NqvPanelBoxes::showMessage(nullptr, tr("Removing parameter set"),
            tr("Parameter set cannot be removed because it is used in Routewise options."), QString(),
            kWarningIcon);
        return;
    }
    // The actions are dropped later: this slot runs inside the deleted action's own signal.
    m_deleteMenu->removeAction(filterSaveAction);
    filterSaveAction->deleteLater();
    if (QAction* load = findAction(m_loadMenu, title)) {
        m_loadMenu->removeAction(load);
        load->deleteLater();
    }
    enableWhenFilled(m_loadMenu);
    enableWhenFilled(m_deleteMenu);
    if (CqvParameterSet* store = presetStore(getPresetKey())) store->remove(title.toStdString());
}

void CqvParameterSaveMenu::slotUpdateActions()
{
    // Works only when invoked by a menu's signal; a direct call has no sender and returns.
    if (!qobject_cast<QMenu*>(sender()) || !m_topMenu) return;
    const CqvParameterSet current = currentParameters();
    bool matched = false;
    for (QMenu* menu : {m_topMenu, m_loadMenu, m_wizardMenu}) {
        if (!menu) continue;
        for (QAction* action : menu->actions()) {
            const QString preset = action->data().toString();
            if (preset.isEmpty()) continue;
            QFont font = action->font();
            font.setWeight(isUsedByWizard(action->text()) ? QFont::Bold : QFont::Normal);
            action->setFont(font);
            // The first match ends the comparing, but the loop goes on so that the remaining
            // actions still get their font weight.
            if (matched) continue;
            CqvParameterSet stored;
            valueStringToParameterSet(CqvQString(preset), stored);
            // Stored presets may carry how they were made; that does not make them differ.
            stored.remove("useRelative");
            // A one-way test: stored {A=1} matches current {A=1, B=2}, as additional current
            // values do not count against it.
            if (current.containsAll(stored)) {
                m_topMenu->setActiveAction(action);
                matched = true;
            }
        }
    }
}
