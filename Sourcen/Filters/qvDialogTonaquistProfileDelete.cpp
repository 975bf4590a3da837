/*
 * Lists the custom profiles by name and deletes the selected ones from the shared profile list
 * and, where they have a file, from disk. A listed name is split back into the four keys under
 * which the profile is taken out, and the profile then supplies its own path. Each deletion takes
 * effect at once, and the list is rebuilt afterwards.
 */
#include "Filters/qvDialogTonaquistProfileDelete.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Filters/qvTonaquistNames.h"
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
CqvTonaquistProfileList& profileList()
{
    return CqvSingleton<CqvTonaquistProfileList>::instance();
}
} // namespace

CqvDialogTonaquistProfileDelete::CqvDialogTonaquistProfileDelete(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupDialog();
}

CqvDialogTonaquistProfileDelete::~CqvDialogTonaquistProfileDelete() = default;

void CqvDialogTonaquistProfileDelete::setupDialog()
{
    auto* layout = new QVBoxLayout;
    mList = new QListWidget;
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    auto* deleteButton = new QPushButton(tr("Delete"));
    mList->setSelectionBehavior(QAbstractItemView::SelectItems);
    mList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Needs mList, which is created above; without it the call would return and leave the dialog
    // empty.
    refreshList();
    setWindowTitle(tr("Delete Tonaquist Profiles"));
    // A button with the action role does not emit accepted(), so pressing it leaves the dialog
    // open.
    buttons->addButton(deleteButton, QDialogButtonBox::ActionRole);
    layout->addWidget(mList);
    layout->addWidget(buttons);
    setLayout(layout);
    connect(buttons, &QDialogButtonBox::accepted, this, &CqvDialogTonaquistProfileDelete::slotAcceptButtonClicked);
    connect(deleteButton, &QPushButton::clicked, this, &CqvDialogTonaquistProfileDelete::slotDeleteSelections);
}

void CqvDialogTonaquistProfileDelete::refreshList()
{
    if (!mList) return;
    mList->clear();
    for (const QString& name : profileList().getCustomProfileNames())
        if (!name.isEmpty()) mList->addItem(name);
}

void CqvDialogTonaquistProfileDelete::slotAcceptButtonClicked()
{
    // Nothing to commit here: the deletions are already done.
    accept();
}

void CqvDialogTonaquistProfileDelete::slotDeleteSelections()
{
    if (!mList) return;
    for (const QListWidgetItem* item : mList->selectedItems()) {
        const QString text = item->text();
        // A name without a blank is looked up as "Other" three times with the whole text as type.
        // For "A B C" the group is "A" and "B C" is split further.
        QString group = QStringLiteral("Other"), vendor = group, brand = group, type = text;
        const int blank = text.indexOf(QLatin1Char(' '));
        if (blank >= 0) {
            group = text.left(blank);
            splitFilmName(text.mid(blank + 1), vendor, brand, type);
        }
        // The file comes from the profile itself, never from the listed text: names come from
        // outside files and may hold anything.
        if (std::unique_ptr<CqvTonaquistProfile> profile = profileList().takeProfile(group, vendor, brand, type)) {
            // Copied, because the profile is destroyed before its file is removed.
            const QString path = profile->getFilePath();
            profile.reset();
            if (!path.isEmpty()) removeCustomProfileFile(path);
        }
    }
    // Only after the loop: clear() deletes the very items the selection points to.
    refreshList();
}

bool removeCustomProfileFile(const QString& path)
{
    const QFileInfo file(path);
    // canonicalFilePath() is empty for a path that does not exist, so a missing folder or file is
    // refused below. The slash added in the comparison keeps out a sibling such as "Custom2".
    const QString folder = QFileInfo(NqvSystem::getTonaquistFolder().mid(5) + QStringLiteral("/Custom")).canonicalFilePath();
    const QString real = file.canonicalFilePath();
    // A link is never followed: its target may lie anywhere.
    if (folder.isEmpty() || real.isEmpty() || file.isSymLink() || !real.startsWith(folder + QLatin1Char('/'))) {
        qvDebug(QStringLiteral("removeCustomProfileFile : Warning: \"%1\" is not a file of the Custom folder and "
                               "stays.")
                    .arg(path));
        return false;
    }
    // Removes the resolved path that was checked, not the text passed in.
    return QFile::remove(real);
}

void showDeleteProfilesDialog(QWidget* parent)
{
    CqvDialogTonaquistProfileDelete dialog(parent);
    dialog.exec();
}
