#include "Online/qvShareDialog.h"

#include "Base/qvSingleton.h"
#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"
#include "Dialog/qvTabber.h"
#include "Online/qvCurrentWebService.h"
#include "Online/qvDropboxExport.h"
#include "Online/qvFlickrExport.h"
#include "Online/qvWebService.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

namespace {
constexpr int kFlickrPage = 0;
constexpr int kDropboxPage = 1;

// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString formText(const char* text)
{
    return QCoreApplication::translate("shareWidget", text);
}

CqvFlickrExport& flickr()
{
    return CqvSingleton<CqvFlickrExport>::instance();
}

CqvDropboxExport& dropbox()
{
    return CqvSingleton<CqvDropboxExport>::instance();
}

CqvCurrentWebService& holder()
{
    return CqvSingleton<CqvCurrentWebService>::instance();
}
} // namespace

CqvShareDialog::CqvShareDialog(QWidget* parent)
    : QWidget(parent)
    , mMovieHandler(std::make_unique<CqvMovieHandler>())
    , mHelpHandler(std::make_unique<CqvHelpHandler>())
{
    buildForm();
    listenTo(&flickr(), kFlickrPage);
    listenTo(&dropbox(), kDropboxPage);
    mPages->insertWidget(kFlickrPage, flickr().getWidget());
    mPages->insertWidget(kDropboxPage, dropbox().getWidget());
    mPages->setCurrentIndex(kFlickrPage);
}

CqvShareDialog::~CqvShareDialog() = default;

void CqvShareDialog::buildForm()
{
    setObjectName(QStringLiteral("shareWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("shareWidget", "Form")));
    resize(596, 486);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumWidth(330);
    auto* main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("verticalLayout_2"));

    auto* tabBackground = new QWidget(this);
    tabBackground->setObjectName(QStringLiteral("share_tabberBackground_WGT"));
    tabBackground->setMaximumHeight(37);
    auto* tabRow = new QHBoxLayout(tabBackground);
    tabRow->setObjectName(QStringLiteral("horizontalLayout"));
    tabRow->setContentsMargins(0, 0, 0, 0);
    auto* tabColumn = new QVBoxLayout;
    tabColumn->setObjectName(QStringLiteral("verticalLayout"));
    auto* tabber = new CqvTabber(tabBackground);
    tabber->setObjectName(QStringLiteral("shareWidget_tabber_TAB"));
    tabber->setMinimumSize(50, 36);
    tabber->setMaximumHeight(36);
    tabber->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tabber->setSpacing(0);
    tabColumn->addWidget(tabber);
    tabColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    tabRow->addLayout(tabColumn);
    tabRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    main->addWidget(tabBackground);

    auto* pageRow = new QHBoxLayout;
    pageRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    mPages = new QStackedWidget(this);
    mPages->setObjectName(QStringLiteral("shareWidget_content_SWGT"));
    pageRow->addWidget(mPages);
    main->addLayout(pageRow);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("share_bottomLine"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    main->addWidget(line);

    auto* accountRow = new QHBoxLayout;
    accountRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mDescription = new QLabel(formText(QT_TRANSLATE_NOOP("shareWidget", "Account<br>description:")), this);
    mDescription->setObjectName(QStringLiteral("share_accountDescription_LBL"));
    mDescription->setStyleSheet(QStringLiteral("color: #808080;"));
    mDescription->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mDescription->setWordWrap(true);
    accountRow->addWidget(mDescription);
    auto* accountColumn = new QVBoxLayout;
    accountColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    accountColumn->setSpacing(0);
    mAccountId = new QLabel(formText(QT_TRANSLATE_NOOP("shareWidget", "TextLabel")), this);
    mAccountId->setObjectName(QStringLiteral("share_accountId_LBL"));
    // Account names come from the service: shown as typed, never as markup.
    mAccountId->setTextFormat(Qt::PlainText);
    mChangeAccount = new QLabel(this);
    mChangeAccount->setObjectName(QStringLiteral("share_changeAccount_LBL"));
    mChangeAccount->setTextFormat(Qt::RichText);
    accountColumn->addWidget(mAccountId);
    accountColumn->addWidget(mChangeAccount);
    accountRow->addLayout(accountColumn);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* movie = new CqvMovieButton(this);
    movie->setObjectName(QStringLiteral("share_movie_MBN"));
    movie->setProperty("movieKey", QStringLiteral("MovieShare"));
    movie->setToolTip(formText(QT_TRANSLATE_NOOP("shareWidget", "Open QuickTime tutorial movie")));
    auto* help = new CqvHelpButton(this);
    help->setObjectName(QStringLiteral("share_help_PBN"));
    help->setProperty("helpKey", QStringLiteral("GuideShare"));
    help->setToolTip(formText(QT_TRANSLATE_NOOP("shareWidget", "Open PDF help document")));
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(movie), static_cast<QAbstractButton*>(help)}) {
        button->setMaximumSize(27, 27);
        button->setIconSize(QSize(22, 22));
        buttonRow->addWidget(button);
    }
    buttonRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    accountRow->addLayout(buttonRow);
    accountRow->setStretch(0, 1);
    accountRow->setStretch(1, 2);
    accountRow->setStretch(2, 1);
    main->addLayout(accountRow);

    mMovieHandler->registerMovieButton(movie);
    mHelpHandler->registerHelpButton(help);

    connect(tabber, &CqvTabber::currentChanged, mPages, &QStackedWidget::setCurrentIndex, Qt::UniqueConnection);
    connect(tabber, &CqvTabber::currentChanged, this, &CqvShareDialog::slotCurrentTabChanged, Qt::UniqueConnection);
    connect(mChangeAccount, &QLabel::linkActivated, this, &CqvShareDialog::slotResetCurrentTab, Qt::UniqueConnection);
    // Adding tabs emits nothing; the first one is selected.
    for (const char* icon : {":/QV8_items/Logos/flickr.png", ":/QV8_items/Logos/dropbox.png"}) {
        const int id = tabber->addTab(QIcon(QLatin1String(icon)), QString());
        tabber->setTabIconSize(id, QSize(65, 37));
    }
}

void CqvShareDialog::listenTo(CqvWebService* service, int page)
{
    connect(service, &CqvWebService::signalServiceDescription, this, &CqvShareDialog::slotSetDescription,
        Qt::UniqueConnection);
    connect(service, &CqvWebService::signalAccountName, this, &CqvShareDialog::slotSetAccountName, Qt::UniqueConnection);
    connect(service, &CqvWebService::signalAccountResetText, this, &CqvShareDialog::slotSetResetText,
        Qt::UniqueConnection);
    connect(service, &CqvWebService::signalLoggedInChanged, this, &CqvShareDialog::slotUpdateDialogContent,
        Qt::UniqueConnection);
    connect(service, &CqvWebService::signalStartProcessingForWebExport, this,
        &CqvShareDialog::signalStartProcessingForWebExport, Qt::UniqueConnection);
    connect(service, &CqvWebService::signalUploadComplete, this, &CqvShareDialog::signalUploadComplete,
        Qt::UniqueConnection);
    connect(service, &CqvWebService::signalCancelProcessForWebService, this,
        &CqvShareDialog::signalCancelProcessForWebService, Qt::UniqueConnection);
    if (page == kFlickrPage)
        connect(&flickr(), &CqvFlickrExport::signalProgressBarUpload, this, &CqvShareDialog::signalProgressBarUpload,
            Qt::UniqueConnection);
    else
        connect(&dropbox(), &CqvDropboxExport::signalUploadProgress, this, &CqvShareDialog::signalProgressBarUpload,
            Qt::UniqueConnection);
}

int CqvShareDialog::pageOf(const QObject* service)
{
    return service == &dropbox() ? kDropboxPage : kFlickrPage;
}

bool CqvShareDialog::isCurrentServiceSender(const QObject* sender) const
{
    return std::max(mPages->currentIndex(), 0) == pageOf(sender);
}

void CqvShareDialog::slotSetDescription(QString description)
{
    if (!isCurrentServiceSender(sender())) return;
    const int blank = description.indexOf(QLatin1Char(' '));
    QString shown = description.toHtmlEscaped();
    if (blank >= 0) shown = description.left(blank).toHtmlEscaped() + QStringLiteral("<br>") + description.mid(blank + 1).toHtmlEscaped();
    mDescription->setText(shown);
}

void CqvShareDialog::slotSetAccountName(QString accountName)
{
    if (!isCurrentServiceSender(sender())) return;
    mAccountId->setText(accountName);
}

void CqvShareDialog::slotSetResetText(QString resetText, QString toolTip)
{
    if (!isCurrentServiceSender(sender())) return;
    mChangeAccount->setText(QStringLiteral("<a href=\"http://\">%1</a>").arg(resetText.toHtmlEscaped()));
    mChangeAccount->setToolTip(toolTip);
}

void CqvShareDialog::slotCurrentTabChanged(int currentTab)
{
    if (currentTab == kFlickrPage)
        holder().setCurrentService(&flickr());
    else if (currentTab == kDropboxPage)
        holder().setCurrentService(&dropbox());
    if (CqvWebService* service = holder().currentService()) service->notifyLoggedInChanged();
}

void CqvShareDialog::slotResetCurrentTab()
{
    if (CqvWebService* service = holder().currentService()) service->resetAccount();
}

void CqvShareDialog::replacePage(CqvWebService* service, int page)
{
    if (QWidget* old = mPages->widget(page)) {
        mPages->removeWidget(old);
        delete old;
    }
    mPages->insertWidget(page, service->getWidget());
    mPages->setCurrentIndex(page);
}

void CqvShareDialog::slotUpdateDialogContent()
{
    mPages->setUpdatesEnabled(false);
    if (sender() == &flickr())
        replacePage(&flickr(), kFlickrPage);
    else if (sender() == &dropbox())
        replacePage(&dropbox(), kDropboxPage);
    if (CqvWebService* service = holder().currentService()) service->updateAccountInfo();
    mPages->setUpdatesEnabled(true);
}
