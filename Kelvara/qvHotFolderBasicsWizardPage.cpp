/*
 * Builds the form for name, description and priority and writes each edit straight into the hot
 * folder, with no separate commit step. initializePage loads the folder's values into the widgets
 * with their signals blocked, and the slots carry edits the other way. Name and priority changes
 * are also reported with their table column, while a description change is not. The slots and
 * checkHotFolder need a hot folder to be set.
 */
#include "Kelvara/qvHotFolderBasicsWizardPage.h"

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvMainHotFolderWindow.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>

namespace {
// Looks the text up at run time. Callers wrap their literals in QT_TRANSLATE_NOOP, because the
// extraction tool cannot see a string that reaches translate() through a variable.
QString formText(const char* source)
{
    return QCoreApplication::translate("CqvHotFolderBasicsWidget", source);
}

QLabel* rightLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = new QLabel(formText(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

CqvHotFolderBasicsWizardPage::CqvHotFolderBasicsWizardPage(CqvHotFolderSetupWizard* wizard)
    : CqvHotFolderWizardPage(wizard)
{
    setObjectName(QStringLiteral("CqvHotFolderBasicsWizardPage"));
    QGridLayout* grid = createForm("CqvHotFolderBasicsWidget");
    QWidget* form = grid->parentWidget();
    grid->addWidget(rightLabel("name_LBL", QT_TRANSLATE_NOOP("CqvHotFolderBasicsWidget", "Name"), form), 0, 0);
    mName = new QLineEdit(form);
    mName->setObjectName(QStringLiteral("name_LED"));
    mName->setToolTip(QCoreApplication::translate("CqvHotFolderBasicsWidget", "Name of the HotFolder"));
    grid->addWidget(mName, 0, 1);
    grid->addWidget(rightLabel("descr_LBL", QT_TRANSLATE_NOOP("CqvHotFolderBasicsWidget", "Description"), form), 1, 0);
    mDescription = new QTextEdit(form);
    mDescription->setObjectName(QStringLiteral("description_TED"));
    mDescription->setMaximumHeight(50);
    // Tab moves on to the priority instead of being typed into the description.
    mDescription->setTabChangesFocus(true);
    mDescription->setToolTip(QCoreApplication::translate("CqvHotFolderBasicsWidget", "Description of the HotFolder"));
    grid->addWidget(mDescription, 1, 1);
    grid->addWidget(
        rightLabel("prioritySettings_LBL", QT_TRANSLATE_NOOP("CqvHotFolderBasicsWidget", "Priority"), form), 2, 0);
    auto* priorityRow = new QHBoxLayout;
    priorityRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    mPriority = new QComboBox(form);
    mPriority->setObjectName(QStringLiteral("priority_CBB"));
    mPriority->setToolTip(QCoreApplication::translate("CqvHotFolderBasicsWidget", "HotFolder priority; HotFolders with higher priority will be processed before "
                                   "HotFolders with lower priority"));
    priorityRow->addWidget(mPriority);
    priorityRow->addSpacerItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(priorityRow, 2, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);
    auto* error = new QLabel(QCoreApplication::translate("CqvHotFolderBasicsWidget", "error description"), form);
    error->setObjectName(QStringLiteral("error_LBL"));
    error->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    error->setWordWrap(true);
    grid->addWidget(error, 4, 0, 1, 2);
    setTabOrder(mName, mDescription);
    setTabOrder(mDescription, mPriority);
    setErrorLabel(error);

    // Filled before the signals are connected, so populating the list does not count as a choice
    // by the user.
    CqvMainHotFolderWindow::fillPriorityComboBox(mPriority);
    // textEdited fires for the user's typing but not for setText, unlike the two signals connected
    // below, which also fire when code changes the widget.
    connect(mName, &QLineEdit::textEdited, this, &CqvHotFolderBasicsWizardPage::slotHotFolderNameChanged);
    connect(mDescription, &QTextEdit::textChanged, this, &CqvHotFolderBasicsWizardPage::slotHotFolderDescriptionChanged);
    connect(mPriority, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvHotFolderBasicsWizardPage::slotHotFolderPriorityChanged);
    setTitle(tr("Basic Attributes"));
    setSubTitle(tr("Specify some basic attributes for your new HotFolder: Please enter a HotFolder name, a description "
                   "(not mandatory) and pick a priority. If you have multiple HotFolders processing simultaneously, those "
                   "having a higher priority will run faster."));
    setPixmap(QWizard::BackgroundPixmap, QPixmap(QStringLiteral(":/QV8_items/Backgrounds/HFNavrel_Basics.png")));
}

void CqvHotFolderBasicsWizardPage::initializePage()
{
    if (!mHotFolder) return;
    {
        // Without the blockers, filling the widgets could run the description and priority slots,
        // and the fallback to the first entry could replace the folder's own priority. The inner
        // scope ends the blocking as soon as the values are in.
        const QSignalBlocker name(mName);
        const QSignalBlocker description(mDescription);
        const QSignalBlocker priority(mPriority);
        mName->setText(mHotFolder->name());
        mDescription->setPlainText(mHotFolder->description());
        const int index = mPriority->findData(mHotFolder->priority());
        // findData gives -1 for a priority the list does not hold. The first entry is then shown,
        // and the folder keeps its own value until the user picks another.
        mPriority->setCurrentIndex(index >= 0 ? index : 0);
    }
    // Focus given to the page goes on to the name line.
    setFocusProxy(mName);
}

void CqvHotFolderBasicsWizardPage::checkHotFolder()
{
    mHotFolder->checkName();
    // Uniqueness is tested only when checkName has left no error.
    if (!mHotFolder->hasErrors()) mHotFolder->checkNameUnique();
}

void CqvHotFolderBasicsWizardPage::slotHotFolderNameChanged(const QString& newText)
{
    mHotFolder->setNameAsNew(newText);
    notifyHotFolderChanged(2);
}

void CqvHotFolderBasicsWizardPage::slotHotFolderDescriptionChanged()
{
    mHotFolder->setDescription(mDescription->toPlainText());
}

void CqvHotFolderBasicsWizardPage::slotHotFolderPriorityChanged()
{
    mHotFolder->setPriority(mPriority->currentIndex());
    notifyHotFolderChanged(4);
}
