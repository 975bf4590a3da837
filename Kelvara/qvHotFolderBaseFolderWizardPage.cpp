/*
 * Builds one form with a folder line, a browse button and an error label, and drives it for
 * whichever folder a subclass stands for. A user's edit goes from the line through the overridden
 * slotDirChanged to storeFolder, which writes the attribute before it reports the changed column.
 * Text set by code bypasses that path, so initializePage stores a proposal itself. The hot folder
 * must be set before checkHotFolder runs.
 */
#include "Kelvara/qvHotFolderBaseFolderWizardPage.h"

#include "Base/qvLogFile.h"
#include "Files/qvSvgIcon.h"
#include "Kelvara/qvFolderSelectionLineEdit.h"
#include "Kelvara/qvHotFolder.h"
#include "Render/qvCursors.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

CqvHotFolderBaseFolderWizardPage::CqvHotFolderBaseFolderWizardPage(
    CqvHotFolderSetupWizard* wizard, const SqvFolderPage& folderPage)
    : CqvHotFolderWizardPage(wizard), mFolderPage(folderPage)
{
    QGridLayout* grid = createForm("CqvHotFolderBaseFolderWidget");
    QWidget* form = grid->parentWidget();
    mDir = new CqvFolderSelectionLineEdit(form);
    mDir->setObjectName(QStringLiteral("dir_LED"));
    mDir->setToolTip(QCoreApplication::translate("CqvHotFolderBaseFolderWidget", "Source Folder which the HotFolder should monitor for incoming files"));
    grid->addWidget(mDir, 0, 0, 1, 2);
    mBrowse = new QToolButton(form);
    mBrowse->setObjectName(QStringLiteral("dir_TBN"));
    // The icon is rendered in device pixels and then tagged with the ratio, so it still covers 24
    // logical pixels: at a ratio of 1.5 the pixmap is 36 by 36.
    const double ratio = getDevicePixelRatio(0);
    QPixmap browse = NqvSvgIcon::svgPixmap(QSize(int(24 * ratio), int(24 * ratio)), QStringLiteral(":/QV8_items/Buttons/browse.svg"));
    browse.setDevicePixelRatio(ratio);
    mBrowse->setIcon(QIcon(browse));
    mBrowse->setIconSize(QSize(24, 24));
    mBrowse->setToolTip(QCoreApplication::translate("CqvHotFolderBaseFolderWidget", "Open native file browser for specifying a folder"));
    grid->addWidget(mBrowse, 0, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);
    auto* error = new QLabel(QCoreApplication::translate("CqvHotFolderBaseFolderWidget", "error"), form);
    error->setObjectName(QStringLiteral("error_LBL"));
    error->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    error->setWordWrap(true);
    grid->addWidget(error, 2, 0, 1, 3);
    setErrorLabel(error);
    mDir->setBrowseButton(mBrowse);
    // the source page's chooser starts in the remembered folder, the others in its parent
    mDir->setStartAtParent(folderPage.id != 2);
    // The connection names the base slot, but the slot is virtual, so the subclass's override is
    // what runs.
    connect(mDir, &QLineEdit::textChanged, this, &CqvHotFolderBaseFolderWizardPage::slotDirChanged);
    setPixmap(QWizard::BackgroundPixmap, QPixmap(QString::fromLatin1(folderPage.background)));
}

QString CqvHotFolderBaseFolderWizardPage::folderText() const
{
    return mDir->text();
}

void CqvHotFolderBaseFolderWizardPage::setFolderText(const QString& text)
{
    // Without the blocker, setText would emit textChanged and the text would be stored as though
    // the user had typed it.
    const QSignalBlocker blocker(mDir);
    mDir->setText(text);
}

void CqvHotFolderBaseFolderWizardPage::setFolderToolTip(const QString& text)
{
    mDir->setToolTip(text);
}

QString CqvHotFolderBaseFolderWizardPage::siblingOfSourceFolder(const QString& current, const QString& name) const
{
    if (!current.isEmpty()) return current;
    // By its name, not through the file system: the wizard creates a new source folder and its
    // parents only after this page is set up, and a step up into a missing folder would stay in
    // the source itself.
    const QString parent = QFileInfo(QDir::cleanPath(mHotFolder->sourceFolder())).absolutePath();
    // With the source /data/in/ and the name Archive, cleanPath drops the trailing slash,
    // absolutePath gives /data and the result is /data/Archive. With the slash left on, /data/in
    // itself would count as the parent.
    return QDir::cleanPath(parent + QDir::separator() + name);
}

void CqvHotFolderBaseFolderWizardPage::initializePage()
{
    if (!mHotFolder) return;
    const QString current = folderAttribute();
    const QString proposal = current.isEmpty() ? defaultProposal() : current;
    setFolderText(proposal);
    // Only a proposal has to be stored and reported; a path the folder already holds is just
    // shown, so coming back to the page overwrites nothing.
    if (current.isEmpty()) {
        setFolderAttribute(proposal);
        notifyHotFolderChanged(mFolderPage.column);
    }
}

void CqvHotFolderBaseFolderWizardPage::checkHotFolder()
{
    mHotFolder->checkFolder(folderAttribute(), QCoreApplication::translate("CqvHotFolder", mFolderPage.checkPrefix),
        mFolderPage.missingBit, mFolderPage.notWritableBit);
    // The folders are compared with each other only when no error has been recorded so far.
    if (!mHotFolder->hasErrors()) mHotFolder->checkFoldersDiffer();
}

void CqvHotFolderBaseFolderWizardPage::slotDirChanged(const QString& text)
{
    Q_UNUSED(text);
    qvDebug("CqvHotFolderBaseFolderWizardPage::slotDirChanged should not being called but derived by subclasses");
}

void CqvHotFolderBaseFolderWizardPage::storeFolder(const QString& text)
{
    setFolderAttribute(text);
    notifyHotFolderChanged(mFolderPage.column);
}
