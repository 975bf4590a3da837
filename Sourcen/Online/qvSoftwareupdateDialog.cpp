#include "Online/qvSoftwareupdateDialog.h"

#include "Online/qvSoftwareUpdateChecker.h"
#include "Render/qvCursors.h"
#include "Widgets/qvFormBuilding.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>
#include <QtGui/QTextCursor>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <iterator>

using namespace NqvFormBuilding;

// The form "CqvSoftwareupdateDialog" as far as the waiting state shows it.
struct CqvSoftwareupdateDialog::SqvForm
{
    QLabel* logoLBL = nullptr;
    QTextEdit* textEdit = nullptr;
    QLabel* updateMethodLBL = nullptr;
    QGroupBox* updateGroupBox = nullptr;
    QRadioButton* downloadAndInstallRBN = nullptr;
    QRadioButton* downloadAndSaveRBN = nullptr;
    QPushButton* selectFolderPBN = nullptr;
    QPushButton* cancelPBN = nullptr;
    QPushButton* okPBN = nullptr;

    explicit SqvForm(QDialog* d)
    {
        auto tr = [](const char* text) { return QCoreApplication::translate("CqvSoftwareupdateDialog", text); };
        d->setObjectName(QStringLiteral("CqvSoftwareupdateDialog"));
        d->setWindowTitle(tr("Check for updates"));
        d->resize(675, 554);
        d->setMinimumWidth(675);
        d->setFont(pointFont(12));
        d->setSizeGripEnabled(false);

        auto* mainVerticalLayout = named(new QVBoxLayout(d), "mainVerticalLayout");
        mainVerticalLayout->setSpacing(5);
        mainVerticalLayout->setContentsMargins(9, 9, 9, 12);
        auto* introHorizontalLayout = named(new QHBoxLayout, "introHorizontalLayout");
        introHorizontalLayout->setSpacing(5);
        logoLBL = named(new QLabel(d), "logoLBL");
        logoLBL->setMinimumHeight(50);
        logoLBL->setMaximumHeight(169);
        logoLBL->setFont(pointFont(14));
        logoLBL->setAlignment(Qt::AlignCenter);
        introHorizontalLayout->addWidget(logoLBL);
        textEdit = named(new QTextEdit(d), "textEdit");
        textEdit->setMinimumWidth(476);
        textEdit->setMaximumHeight(160);
        textEdit->setFont(pointFont(14));
        textEdit->setAcceptDrops(false);
        introHorizontalLayout->addWidget(textEdit);
        mainVerticalLayout->addLayout(introHorizontalLayout);

        updateMethodLBL = named(new QLabel(tr("Choose your update method for this version:"), d), "updateMethodLBL");
        mainVerticalLayout->addWidget(updateMethodLBL);
        updateGroupBox = named(new QGroupBox(d), "updateGroupBox");
        updateGroupBox->setFont(pointFont(14));
        auto* verticalLayout_3 = named(new QVBoxLayout(updateGroupBox), "verticalLayout_3");
        verticalLayout_3->setSpacing(10);
        verticalLayout_3->setContentsMargins(9, 9, 9, 10);
        downloadAndInstallRBN = named(new QRadioButton(tr("Install update automatically "), updateGroupBox),
            "downloadAndInstallRBN");
        downloadAndSaveRBN = named(new QRadioButton(tr("Download update for me, but let me choose when to install them"),
                                       updateGroupBox),
            "downloadAndSaveRBN");
        for (QRadioButton* button : {downloadAndInstallRBN, downloadAndSaveRBN}) {
            button->setMinimumHeight(25);
            verticalLayout_3->addWidget(button);
        }
        auto* updateHorizontalLayout = named(new QHBoxLayout, "updateHorizontalLayout");
        updateHorizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        selectFolderPBN = named(new QPushButton(tr("Select Folder"), updateGroupBox), "selectFolderPBN");
        selectFolderPBN->setMinimumSize(160, 25);
        updateHorizontalLayout->addWidget(selectFolderPBN);
        verticalLayout_3->addLayout(updateHorizontalLayout);
        mainVerticalLayout->addWidget(updateGroupBox);

        auto* buttonHorizontalLayout = named(new QHBoxLayout, "buttonHorizontalLayout");
        buttonHorizontalLayout->setSpacing(0);
        buttonHorizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        cancelPBN = named(new QPushButton(tr("Cancel"), d), "cancelPBN");
        cancelPBN->setMinimumWidth(100);
        buttonHorizontalLayout->addWidget(cancelPBN);
        buttonHorizontalLayout->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        okPBN = named(new QPushButton(tr("OK"), d), "okPBN");
        okPBN->setMinimumWidth(100);
        okPBN->setFont(pointFont(14));
        okPBN->setDefault(false);
        okPBN->setAutoDefault(false);
        buttonHorizontalLayout->addWidget(okPBN);
        mainVerticalLayout->addLayout(buttonHorizontalLayout, 1);
        mainVerticalLayout->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
};

CqvSoftwareupdateDialog::CqvSoftwareupdateDialog(const QString& clientQuery, const QLocale& locale, int productId,
    CqvSoftwareUpdateChecker* checker, QWidget* parent)
    : QDialog(parent), mChecker(checker)
{
    if (mChecker) disconnect(mChecker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, nullptr, nullptr);
    else mChecker = new CqvSoftwareUpdateChecker(clientQuery, locale, productId, this);
    connect(mChecker, &CqvSoftwareUpdateChecker::signalGotHTTPAnswer, this,
        &CqvSoftwareupdateDialog::slotUpdateWidgetsAfterRequest);
}

CqvSoftwareupdateDialog::~CqvSoftwareupdateDialog()
{
    delete mUi;
}

bool CqvSoftwareupdateDialog::hasUpdateAgreement()
{
    return mChecker->ensureUpdateAgreement();
}

void CqvSoftwareupdateDialog::setupDialog()
{
    if (mUi) return;
    mUi = new SqvForm(this);
    showWaitingState();
    setCursor(getCursor(1, 0));
    mUi->okPBN->setEnabled(false);
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint)
        & ~(Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint));
    mUi->textEdit->setReadOnly(true);
    mUi->textEdit->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    mUi->logoLBL->setPixmap(QIcon(QStringLiteral(":/QV8_items/Logos/QMR-Logo-Web.svg")).pixmap(100, 83));
    connect(mUi->cancelPBN, &QPushButton::clicked, this, &QDialog::accept);
    // The checker has no parsed answer to show: the text waits for one.
    slotUpdateWidgetsAfterRequest();
}

void CqvSoftwareupdateDialog::slotUpdateWidgetsAfterRequest()
{
    if (!mUi) return;
    writeLoadingText();
    showWaitingState();
}

void CqvSoftwareupdateDialog::showWaitingState()
{
    mUi->updateGroupBox->hide();
    mUi->updateMethodLBL->hide();
    mUi->downloadAndInstallRBN->setEnabled(false);
    mUi->downloadAndSaveRBN->setEnabled(false);
    mUi->selectFolderPBN->setEnabled(false);
    const int height = minimumSizeHint().height();
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void CqvSoftwareupdateDialog::writeLoadingText()
{
    QTextCursor cursor(mUi->textEdit->document());
    cursor.movePosition(QTextCursor::End);
    const char* const parts[] = {QT_TR_NOOP("Dear Velmora user, "),
        QT_TR_NOOP("Currently loading content from the internet..."),
        QT_TR_NOOP("If this message remains there is a problem with the internet"),
        QT_TR_NOOP("connection and/or firewall setting.")};
    for (size_t i = 0; i < std::size(parts); ++i) {
        if (i > 0 || !mUi->textEdit->document()->isEmpty()) cursor.insertBlock();
        cursor.insertHtml(tr(parts[i]));
    }
}
