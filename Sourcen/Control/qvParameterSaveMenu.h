#pragma once

#include "Base/qvParameterSet.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class QAction;
class QMenu;
class QWidget;

// A panel's presets menu: saves the filter's settings under a title, loads and deletes saved
// ones. The presets live in the global options' preset store of the filter (the control ID,
// followed by the level when there is one), as parameter-set texts keyed by title, so they
// survive restarts. Presets that the workflow wizard uses are listed apart and are not deleted.
//
// The menu reaches the panel only through its four signals, which the constructor connects to
// the panel's slots; both live on the main thread, so the panel has acted when an emit returns.
class CqvParameterSaveMenu : public QObject
{
    Q_OBJECT

public:
    CqvParameterSaveMenu(const QString& name, QObject* panel);
    ~CqvParameterSaveMenu() override;

    // Builds the top menu (a child of `parent`): "Save Settings", "RwS Presets" when the wizard
    // uses a preset, "Load settings" and "Delete settings".
    QMenu* getMenu(QWidget* parent, int level);
    virtual bool isProtectedName(const QString& title) const;

    const QString& getName() const { return m_name; }
    int getLevel() const { return m_level; }
    // The store key: the name, followed by the level when there is one.
    QString getPresetKey() const;

signals:
    void signalEditStarted();
    void signalEditEnded();
    void signalNewSettingLoaded(CqvParameterSet parameters);
    void signalUpdateParameters(CqvParameterSet& parameters);

public slots:
    void slotSaveActionTriggered();
    void slotLoadActionTriggered(QAction* filterSaveAction);
    void slotDeleteActionTriggered(QAction* filterSaveAction);
    void slotUpdateActions();

private:
    // Asks for a title until one may be stored; empty when the user cancelled. `existing`
    // receives the load-menu action of that title when the user chose to overwrite it.
    QString askForTitle(QAction*& existing);
    bool isUsedByWizard(const QString& title) const;
    CqvParameterSet currentParameters();

    QString m_name;
    QMenu* m_wizardMenu = nullptr;
    QMenu* m_loadMenu = nullptr;
    QMenu* m_deleteMenu = nullptr;
    int m_level = -1;
    QMenu* m_topMenu = nullptr;
    QString m_lastTitle;
};
