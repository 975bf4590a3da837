// What the user sees of the workflow wizard: the source and task selectors with their menus,
// the progress plane under the workflow tool bar, the assistant dock, the look of the three
// wizard actions, the auto tool button, and the controls the wizard holds while it is on.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Window/qvDockWidget.h"
#include "Window/qvDocumentWindow.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIActionGroups.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIToolBars.h"
#include "Preview/qvPreviewArea.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Widgets/qvMovieButton.h"

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

namespace {
const char* const kAssistantName = "Routewise Assistant";
// The plane's handle runs this far inside the slider's ends; the handle is about that wide.
constexpr int kPlaneInset = 21;
constexpr int kPlaneWidth = 446;
constexpr int kOstrelPlaneWidth = 250;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvRWSOptions& wizardOptions()
{
    return CqvSingleton<CqvRWSOptions>::instance();
}

bool ostrelMode()
{
    return options().getOstrelModeUI();
}

// A task name "group:name" splits when the colon has text on both sides; else the group is empty.
QString splitTaskName(const QString& name, QString* group)
{
    const int colon = name.indexOf(QLatin1Char(':'));
    if (colon >= 1 && colon <= name.size() - 2) {
        if (group) *group = name.left(colon);
        return name.mid(colon + 1).trimmed();
    }
    if (group) group->clear();
    return name;
}

// A gradient stop as the style sheet takes it: the shorter of fixed and exponent form.
QString stop(double position)
{
    return QString::number(position, 'g', 6);
}

void showIfThere(QWidget* widget, bool visible)
{
    if (widget) widget->setVisible(visible);
}

void enableIfThere(QWidget* widget, bool enabled)
{
    if (widget) widget->setEnabled(enabled);
}
} // namespace

// ---- the selectors ----

void CqvPreviewUI::fillRoutewiseSources(const std::vector<int>& scanModes)
{
    auto* button = mMainFloater ? mMainFloater->findChild<QPushButton*>(QStringLiteral("main_source_PBN")) : nullptr;
    if (!button) {
        qvDebug("CqvPreviewUI::fillRoutewiseSources : Error: Cannot findchild main_source_PBN!");
        return;
    }
    bool reflective = false;
    bool transparency = false;
    for (int mode : scanModes) {
        if (mode == 1 || mode == 9) reflective = true;
        if ((mode >= 2 && mode <= 8) || (mode >= 10 && mode <= 12)) transparency = true;
    }
    if (mCurrentWorkflowSourceMode == 0) mCurrentWorkflowSourceMode = reflective ? 1 : 5;
    options().setAvailableScanModes(QList<int>(scanModes.begin(), scanModes.end()));

    QMenu* menu = button->menu();
    if (menu)
        menu->clear();
    else
        menu = new QMenu(button);
    connect(menu, SIGNAL(aboutToShow()), this, SLOT(slotHighlightCurrentSourceMenuAction()), Qt::UniqueConnection);
    const auto addSource = [menu](int source) {
        QAction* action = menu->addAction(CqvRWSOptions::getSourceName(source));
        action->setData(source);
    };
    if (reflective)
        for (int source : {1, 2}) addSource(source);
    if (transparency)
        for (int source : {3, 4, 5}) addSource(source);
    button->setMenu(menu);
    if (mCurrentWorkflowSourceMode >= 1 && mCurrentWorkflowSourceMode <= 5) {
        const QString name = CqvRWSOptions::getSourceName(mCurrentWorkflowSourceMode);
        button->setText(name);
        button->setToolTip(name);
    }
    connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(slotSetCurrentWorkflowSourceMode(QAction*)),
        Qt::UniqueConnection);
}

void CqvPreviewUI::fillRoutewiseDestMenu()
{
    auto* button = mMainFloater ? mMainFloater->findChild<QPushButton*>(QStringLiteral("main_dest_PBN")) : nullptr;
    if (!button) {
        qvDebug("CqvPreviewUI::fillRoutewiseDestMenu : Error: Cannot findchild main_dest_PBN!");
        return;
    }
    QMenu* menu = button->menu();
    if (menu) {
        menu->clear();
    } else {
        menu = new QMenu(button);
        connect(menu, SIGNAL(aboutToShow()), this, SLOT(slotHighlightCurrentDestMenuAction()));
        connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(slotSetCurrentWorkflowDestMode(QAction*)));
    }
    const CqvRWSOptions& wizard = wizardOptions();
    if (mCurrentWorkflowDestMode < 1 || mCurrentWorkflowDestMode >= wizard.getTaskCount()) mCurrentWorkflowDestMode = 2;

    const QString custom = tr("Custom");
    const SqvRWSTask first = wizard.getTaskEntry(0);
    QAction* customSeparator = nullptr;
    QHash<QString, QMenu*> groups;
    const QMap<QString, SqvRWSTask> entries = wizard.getTranslatedTaskMap();
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        if (entry.value() == first && first.mode == 0) continue;
        const int index = wizard.indexOfTask(entry.value());
        QString name = entry.key();
        name.replace(QLatin1String("&"), QLatin1String("&&"));
        QString group;
        const QString text = splitTaskName(name, &group);
        auto* action = new QAction(text, menu);
        action->setToolTip(entry.key());
        action->setData(index);
        if (group.isEmpty()) {
            menu->insertAction(customSeparator, action);
            continue;
        }
        QMenu* submenu = groups.value(group);
        if (submenu) {
            QVariantList indexes = submenu->menuAction()->data().toList();
            indexes << index;
            submenu->menuAction()->setData(indexes);
        } else {
            submenu = new QMenu(group, menu);
            submenu->menuAction()->setData(QVariantList {index});
            groups.insert(group, submenu);
            // The user's own tasks stay last, behind a separator.
            if (group == custom && !customSeparator) {
                customSeparator = menu->addSeparator();
                menu->addMenu(submenu);
            } else {
                menu->insertMenu(customSeparator, submenu);
            }
        }
        submenu->addAction(action);
    }
    button->setMenu(menu);

    const QString current = CqvRWSOptions::translateTaskName(wizard.getTaskEntry(mCurrentWorkflowDestMode).name);
    // Shortened as the user reads it; a single "&" would be taken for a shortcut marker.
    button->setText(elideSelectorText(splitTaskName(current, nullptr)).replace(QLatin1String("&"), QLatin1String("&&")));
    button->setToolTip(current);
}

QString CqvPreviewUI::elideSelectorText(const QString& text)
{
    if (text.size() <= 15) return text;
    return text.left(12) + QStringLiteral("...");
}

void CqvPreviewUI::updateDestMenuVisibility()
{
    auto* button = mMainFloater ? mMainFloater->findChild<QPushButton*>(QStringLiteral("main_dest_PBN")) : nullptr;
    if (!button || !button->menu()) return;
    const QVector<QPair<int, int>> forbidden = wizardOptions().getForbiddenCombinations();
    const std::function<void(QMenu*)> apply = [&](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (QMenu* submenu = action->menu()) {
                apply(submenu);
                continue;
            }
            if (action->isSeparator()) continue;
            action->setVisible(!forbidden.contains(qMakePair(mCurrentWorkflowSourceMode, action->data().toInt())));
        }
    };
    apply(button->menu());
}

void CqvPreviewUI::setWorkflowSelectorsEnabled(bool enabled)
{
    if (!mMainFloater) return;
    for (const char* name : {"main_source_PBN", "main_dest_PBN"})
        enableIfThere(mMainFloater->findChild<QWidget*>(QLatin1String(name)), enabled);
}

void CqvPreviewUI::setWorkflowSelectorsVisible(bool visible)
{
    if (!mMainFloater) return;
    for (const char* name : {"main_source_PBN", "main_dest_PBN", "main_dest_LBL", "main_source_LBL"})
        showIfThere(mMainFloater->findChild<QWidget*>(QLatin1String(name)), visible);
}

void CqvPreviewUI::slotHighlightCurrentSourceMenuAction()
{
    auto* menu = qobject_cast<QMenu*>(sender());
    if (!menu) return;
    if (QAction* action = mMenus->findActionByData(menu->actions(), mCurrentWorkflowSourceMode))
        menu->setActiveAction(action);
}

void CqvPreviewUI::slotHighlightCurrentDestMenuAction(QMenu* menu)
{
    if (!menu) menu = qobject_cast<QMenu*>(sender());
    if (!menu) return;
    for (QAction* action : menu->actions()) {
        const QVariant data = action->data();
        if (action->menu() && data.type() == QVariant::List) {
            if (!data.toList().contains(QVariant(mCurrentWorkflowDestMode))) continue;
            menu->setActiveAction(action);
            slotHighlightCurrentDestMenuAction(action->menu());
            return;
        }
        if (!action->isSeparator() && data.isValid() && data.toInt() == mCurrentWorkflowDestMode) {
            menu->setActiveAction(action);
            return;
        }
    }
}

// ---- the panel for the wizard on or off ----

void CqvPreviewUI::applyWorkflowPanelState(bool on)
{
    if (!mMainFloater) return;
    const bool ostrel = ostrelMode();
    const bool imageFiles = NqvSystem::isImageFileMode();

    if (auto* plane = mMainFloater->findChild<QWidget*>(QStringLiteral("doc_workflow_plane_WDG"))) {
        if (plane->layout()) plane->layout()->setAlignment(Qt::AlignLeft);
        if (!on) {
            plane->hide();
        } else {
            if (auto* slider = plane->findChild<QSlider*>(QStringLiteral("doc_workflow_plane_SLD"))) {
                slider->setStyleSheet(QStringLiteral("QSlider::groove{ background: qlineargradient(spread:pad, x1:0, "
                                                     "y1:0, x2:1, y2:0, stop:0 rgb(128, 128, 128), stop:1.0 rgb(128, "
                                                     "128, 128)); }"));
                slider->setValue(slider->minimum());
                slider->setMaximumWidth(kPlaneWidth);
                if (!ostrel) slider->setMinimumWidth(kPlaneWidth);
            }
            plane->show();
        }
    }

    for (QAction* action : {mUi.actionPaginor, mUi.actionOptions, mUi.actionToggleHistory})
        if (action) action->setEnabled(!on);
    if (mUi.actionToggleHistory) mUi.actionToggleHistory->setVisible(!on);
    if (mActionGroups->frameGroup()) mActionGroups->frameGroup()->setEnabled(!on);
    // The assistant asks for the colour mode while source and task are chosen, so its button
    // stays usable; Start holds it with the colour-mode group.
    if (!on) enableIfThere(mMenus->getColorModeToolButton(), true);
    if (mMenus->getFrameToolButton() && mMenus->getFrameToolButton()->menu())
        for (QAction* action : mMenus->getFrameToolButton()->menu()->actions()) {
            // A submenu's entry follows its menu; the menu's own rules may hold it again below.
            if (action->menu())
                action->menu()->setEnabled(!on);
            else
                action->setEnabled(!on);
        }
    // Back from the wizard, the frame commands take their own rules again: copying needs several
    // frames, the others follow what runs (updateOriginalGUIstate at the end of the switch).
    if (!on) slotSetCopyActionEnabled();
    // Switched off, the original and positive/negative controls follow what runs
    // (updateOriginalGUIstate at the end of the switch).
    if (on) {
        enableIfThere(mMenus->getPosNegToolButton(), false);
        enableIfThere(mMenus->getOriginalToolButton(), false);
        if (mActionGroups->posNegGroup()) mActionGroups->posNegGroup()->setEnabled(false);
        if (mActionGroups->originalGroup()) mActionGroups->originalGroup()->setEnabled(false);
    }

    // Image files open through the normal tool bar and the Image menu too, so the command stays
    // there while the wizard is off.
    mUi.actionOpen->setVisible(on || imageFiles);
    mUi.actionOpen->setEnabled(on || imageFiles);
    mUi.actionZRX->setVisible(!on);
    if (imageFiles) {
        mUi.actionZRX->setEnabled(!on);
        // Switched off, the preview commands follow the running preview (updateOriginalGUIstate).
        if (on) {
            mUi.actionPrescanStart->setEnabled(false);
            mUi.actionPrescanCancel->setEnabled(false);
        }
    }

    if (mActionGroups->colorModeGroup()) mActionGroups->colorModeGroup()->setEnabled(true);
    if (mDocumentWindow && mDocumentWindow->isHistoryWidgetVisible()) mDocumentWindow->toggleHistoryWidget();

    showIfThere(mMenus->getPosNegToolButton(), !on);
    showIfThere(mMenus->getFrameToolButton(), !on);
    showIfThere(mMenus->getOriginalToolButton(), !on && !imageFiles);

    if (mAssistantDock) mAssistantDock->setVisible(on);
    mToolBars->buildFilterToolBar();

    QAction* activate = mUi.actionWorkflowActivate;
    activate->setIcon(QIcon(on ? QStringLiteral(":/QV8_items/Buttons/Routewise_on.svg")
                               : QStringLiteral(":/QV8_items/Buttons/Routewise_off.svg")));
    if (ostrel) {
        activate->setText(tr("Ostrel Navrel"));
        activate->setToolTip(on ? tr("Ostrel Navrel active. Click here to deactivate")
                                : tr("Ostrel Navrel inactive. Click here to activate"));
    } else {
        activate->setToolTip(
            on ? tr("Routewise active. Click here to deactivate") : tr("Routewise inactive. Click here to activate"));
    }
    QAction* start = mUi.actionWorkflowStart;
    start->setEnabled(on);
    start->setText(tr("Start"));
    start->setToolTip(ostrel ? tr("Start Ostrel Navrel") : tr("Start Routewise"));
    start->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    QAction* back = mUi.actionWorkflowBackwards;
    if (ostrel) back->setToolTip(tr("Ostrel Navrel - Back to previous step"));
    back->setEnabled(false);
    back->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_Return), QKeySequence(Qt::SHIFT | Qt::Key_Enter)});

    setWorkflowSelectorsVisible(on && !ostrel);
    setWorkflowSelectorsEnabled(on);
    showIfThere(mToolBars->toolButtonOfAction(start), on);
    showIfThere(mToolBars->toolButtonOfAction(back), on);
}

// ---- the progress plane ----

void CqvPreviewUI::slotSyncWorkflowPlane(uint currentWorkflowActionIndex)
{
    quint64 visibleCount = 0;
    for (const QAction* action : mWorkflowActions)
        if (action && action->isVisible()) ++visibleCount;
    const bool changed = mVisibleWorkflowActionCount == 0 || mVisibleWorkflowActionCount != visibleCount;
    mVisibleWorkflowActionCount = visibleCount;

    auto* slider = mMainFloater ? mMainFloater->findChild<QSlider*>(QStringLiteral("doc_workflow_plane_SLD")) : nullptr;
    QToolBar* bar = mToolBars->findDocumentToolBar("doc_workflow_TBR");
    // The index may come in as "one before the first step" wrapped round; it only recounts then.
    if (!slider || !bar || currentWorkflowActionIndex >= mWorkflowActions.size()) return;
    QAction* step = mWorkflowActions[currentWorkflowActionIndex];
    if (!step || !step->isVisible()) return;

    if (changed) {
        // The bar lays its buttons out anew for the new set of steps.
        bar->hide();
        bar->show();
        if (bar->layout()) bar->layout()->activate();
    }
    const auto barWidgets = [bar](const QAction* action) {
        QList<QWidget*> widgets;
        for (QWidget* widget : action->associatedWidgets())
            if (widget->parentWidget() == bar) widgets << widget;
        return widgets;
    };
    const QList<QWidget*> stepWidgets = barWidgets(step);
    QWidget* button = stepWidgets.isEmpty() ? nullptr : stepWidgets.last();
    if (!button) return;
    QWidget* rightmost = nullptr;
    int rightmostCentre = 0;
    for (const QAction* action : mWorkflowActions) {
        if (!action) continue;
        for (QWidget* widget : barWidgets(action)) {
            const int centre = widget->mapToGlobal(widget->rect().center()).x();
            if (!rightmost || centre > rightmostCentre) {
                rightmost = widget;
                rightmostCentre = centre;
            }
        }
    }

    const int sliderLeft = slider->mapToGlobal(QPoint(0, 0)).x();
    const int left = sliderLeft + kPlaneInset;
    int width = slider->width();
    if (rightmost && changed) {
        // The inner range ends just right of the last step's centre, so that step stays below the end.
        width = ostrelMode() ? kOstrelPlaneWidth : rightmostCentre - left + 2 * kPlaneInset + 1;
        slider->setMinimumWidth(width);
        slider->setMaximumWidth(width);
    }
    const int right = sliderLeft + width - kPlaneInset;
    const int centre = button->mapToGlobal(button->rect().center()).x();

    const int minimum = slider->minimum();
    const int maximum = slider->maximum();
    int value = minimum;
    if (centre <= left)
        value = minimum;
    else if (centre >= right)
        value = maximum;
    else
        value = minimum + int(double(centre - left) * double(maximum - minimum) / double(right - left));

    const double share = maximum != 0 ? double(value) / double(maximum) : 0.0;
    slider->setStyleSheet(QStringLiteral("QSlider::groove{ background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, "
                                         "y2:0, stop:0 rgb(128, 128, 255), stop:%1 rgb(255, 128, 128), stop:%2 rgb(128, "
                                         "255, 128), stop:%3 rgb(128, 128, 128), stop:1.0 rgb(128, 128, 128)); }")
                              .arg(stop(share * 0.5), stop(share * 0.98), stop(share * 0.99)));
    slider->setValue(value);
}

// ---- the assistant dock ----

void CqvPreviewUI::showRoutewiseAssistant()
{
    const bool ostrel = ostrelMode();
    const QString text = QStringLiteral("<big>%1<br><br>%2<br><br>%3<br><br>%4</big>")
                             .arg(ostrel ? tr("<b>Ostrel Navrel active</b>, it will guide you through the image "
                                              "acquisition process.")
                                         : tr("<b>Routewise active</b>, it will guide you through the image "
                                              "acquisition process."),
                                 ostrel ? tr("Select <b>Color Mode</b> (bit depth).")
                                        : tr("Select <b>Source</b>, <b>Task</b>, and <b>Color Mode</b> (bit depth)."),
                                 tr("Click the <b>\"Start\"</b> button or press <b>\"Return\"</b> to proceed."),
                                 ostrel ? tr("To exit Ostrel Navrel mode, simply click the blue <b>\"Ostrel "
                                             "Navrel\"</b> icon in the top left corner. This would switch to "
                                             "regular user interface.")
                                        : tr("To exit Routewise mode, simply click the blue <b>\"Routewise\"</b> "
                                             "icon in the top left corner. This would switch to regular user "
                                             "interface."));
    if (mAssistantDock && mAssistantText && mAssistantMovieRow) {
        mAssistantText->setText(text);
        mAssistantText->setMinimumHeight(mAssistantText->heightForWidth(mAssistantText->width()));
        mAssistantMovieRow->hide();
        mAssistantContents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        mAssistantDock->show();
        return;
    }
    if (!mMainFloater) return;

    mAssistantText = new QLabel(text);
    mAssistantText->setWordWrap(true);
    mAssistantText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mAssistantText->setMaximumWidth(290);
    mAssistantText->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);

    mAssistantMovieRow = new QWidget;
    auto* rowLayout = new QHBoxLayout(mAssistantMovieRow);
    rowLayout->setAlignment(Qt::AlignRight);
    rowLayout->addWidget(new QLabel(tr("Movie tutorial"), mAssistantMovieRow));
    mAssistantMovieButton = new CqvMovieButton(mAssistantMovieRow);
    rowLayout->addWidget(mAssistantMovieButton);
    mAssistantMovieRow->hide();

    mAssistantContents = new QWidget;
    mAssistantContents->setObjectName(QStringLiteral("RoutewiseAssistantContents"));
    auto* layout = new QVBoxLayout(mAssistantContents);
    layout->addWidget(mAssistantText);
    layout->addWidget(mAssistantMovieRow);

    const QString name = QLatin1String(kAssistantName);
    CqvPreviewArea* area = previewArea();
    bool expanded = true;
    bool floating = false;
    QRect geometry;
    if (area) {
        const auto saved = area->getDialogList().findState(name);
        if (saved != area->getDialogList().getStates().cend()) {
            expanded = saved->expanded;
            floating = saved->floating;
            geometry = saved->geometry;
        }
    }
    mAssistantDock = new CqvDockWidget(name, ostrel ? tr("Ostrel Navrel Assistant") : tr("Routewise Assistant"),
        mAssistantContents, 0, expanded, false, false, 0, true, false, false, nullptr, mMainFloater, Qt::WindowFlags(),
        QIcon(QStringLiteral(":/QV8_items/Buttons/Routewise_on.svg")), true, true, nullptr);
    mAssistantDock->setObjectName(name);
    // The floater owns the dock; the window forgets it when it goes.
    connect(mAssistantDock, &QObject::destroyed, this, [this]() {
        mAssistantDock = nullptr;
        mAssistantContents = nullptr;
        mAssistantText = nullptr;
        mAssistantMovieRow = nullptr;
        mAssistantMovieButton = nullptr;
    });
    mAssistantDock->hide();
    mMainFloater->addDockWidget(mAssistantDock);
    if (floating) mMainFloater->applyDockWidgetState(mAssistantDock, false, false, false, true, geometry);
    if (area) area->getDialogList().registerDockWidget(name, mAssistantDock);
    // Made while the wizard is already on (no set-up call came first), the dock shows at once.
    if (wizardOptions().isActive()) showRoutewiseAssistant();
}

// ---- the auto tool button ----

void CqvPreviewUI::updateAutoToolButton()
{
    QAction* action = mToolBars->currentAutoAction();
    if (!mToolBars->getAutoToolButton() || !action) return;
    const int preset = action->data().toInt();
    QIcon icon = CqvFilterInterfaceOptions::imageAutomaticsIcon(unsigned(preset));
    if (icon.isNull())
        icon = CqvFilterInterfaceOptions::imageAutomaticsIcon(unsigned(wizardOptions().getPreviousAutomaticOverride()));
    mToolBars->getAutoToolButton()->setIcon(icon);
    // 3 is the user's reset of the automatic.
    mToolBars->getAutoToolButton()->setText(preset == 3 ? tr("No Automatic") : action->text());
}

void CqvPreviewUI::setAutoToolButtonAction(QAction* action)
{
    if (!mToolBars->getAutoToolButton() || !action) return;
    mToolBars->getAutoToolButton()->setDefaultAction(action);
    mToolBars->getAutoToolButton()->setIcon(
        CqvFilterInterfaceOptions::imageAutomaticsIcon(action->data().toUInt()));
    mToolBars->getAutoToolButton()->setText(action->text());
}
