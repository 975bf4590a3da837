/*
 * Builds and shows the about box: product, version and build number on the left, the maker's notes
 * on the right. setupUi creates the widgets with placeholder texts, the constructor then fills in
 * the facts of the running program, and fitToContents measures the finished texts and fixes the
 * size. This order matters, because the size depends on the final texts. showAboutBox goes through
 * all the steps with a new dialog each time, so the options are read afresh at every opening.
 */
#include "Window/qvAboutDialog.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvWidgetHelpers.h"
#include "Window/qvAboutFacts.h"
#include "Window/qvMainFloater.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Pointers to the widgets that are used again after they are made. The dialog owns the widgets as
// their parent; the struct only refers to them.
struct CqvAboutDialog::SqvForm
{
    QLabel* logo = nullptr;
    QLabel* versionLabel = nullptr;
    QLabel* versionRevisionLabel = nullptr;
    QLabel* dateTimeLabel = nullptr;
    QLabel* scannerNameLabel = nullptr;
    QPushButton* licenseButton = nullptr;
    QLabel* licenseLabel = nullptr;
    QPushButton* okButton = nullptr;
};

namespace {
// Lets the user copy the texts, such as the build number, with the mouse and click the links.
constexpr Qt::TextInteractionFlags kSelectable = Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse;

// Makes one of the text labels of the left column. The parent owns it; the caller still has to put
// it into a layout. `wrap` is true for texts that may be wider than the column.
QLabel* centredLabel(QWidget* parent, const char* name, const char* style, const QString& text, bool wrap)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QLatin1String(style));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(wrap);
    label->setTextInteractionFlags(kSelectable);
    return label;
}

// The opening link tag of the home page, exactly as setupUi's notes contain it once their
// placeholder is filled. The constructor finds the tag by comparing text, so a change to the tag
// in the notes or in a translation has to be made here too, or the link would stay.
QString homePageAnchor()
{
    return QStringLiteral("<a href=\"%1\">").arg(QStringLiteral(QV_ABOUT_MAKER_HOMEPAGE).toHtmlEscaped());
}
} // namespace

CqvAboutDialog::CqvAboutDialog(QWidget* parent) : QDialog(parent), mUi(new SqvForm)
{
    // Must come first: until it has run, the pointers in mUi are null.
    setupUi();
    const bool colourServer = NqvSystem::isColourServerProgram();
    if (colourServer) setWindowTitle(tr("About Kelvara"));
    mUi->versionLabel->setText(colourServer ? QStringLiteral("Kelvara ") + getShortVersionString()
                                            : makeWindowTitle(false, true));
    mUi->versionRevisionLabel->setText(tr("Version") + QLatin1Char(' ') + getVersionString());
    mUi->logo->setPixmap(QIcon(QStringLiteral(":/QV8_items/Logos/QMR-Logo-Web.svg")).pixmap(200, 166));
    mUi->dateTimeLabel->setText(tr("Buildnumber") + QStringLiteral(": ") + getBuildNumber());
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    mUi->scannerNameLabel->setText(options.getScannerDisplayName());
    // Only the opening tag is taken out, so the address stays readable as plain text but can no
    // longer be clicked.
    if (options.isHttpDisabled())
        mUi->licenseLabel->setText(mUi->licenseLabel->text().remove(homePageAnchor(), Qt::CaseSensitive));
    // Changing the window flags hides a widget that is already visible, so this belongs in the
    // constructor, before the dialog is shown.
    setWindowFlags((windowFlags() & ~(Qt::WindowContextHelpButtonHint | Qt::WindowMaximizeButtonHint))
                   | Qt::CustomizeWindowHint);
    connect(mUi->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(mUi->licenseButton, &QPushButton::clicked, this, &CqvAboutDialog::openLicenseFolder);
}

CqvAboutDialog::~CqvAboutDialog()
{
    // Frees only the struct; the widgets go with the dialog, which is their parent.
    delete mUi;
}

// Shows the box modally: exec returns when the user closes it, and the dialog on the stack ends
// with the function.
void CqvAboutDialog::showAboutBox()
{
    CqvAboutDialog dialog;
    dialog.fitToContents();
    dialog.exec();
}

void CqvAboutDialog::fitToContents()
{
    // The style sheets' font sizes apply once the labels are polished; only then do the sizes
    // of the texts count.
    ensurePolished();
    // Takes the size from the layout's hint, which replaces the starting size set in setupUi.
    adjustSize();
    // The notes wrap: their height at the width they got decides the dialog's height.
    const int wrapped = layout()->totalHeightForWidth(width());
    // The height only grows here. If the dialog came out at 700 x 400 and the notes need 450 at
    // that width, it becomes 700 x 450.
    if (wrapped > height()) resize(width(), wrapped);
    // Comes last, since a fixed size would hold back the resizing above.
    setFixedSize(size());
}

// Creates the widgets and layouts. The version, build and scanner texts are placeholders that the
// constructor replaces, while the notes are complete. Their six facts are HTML-escaped, so an
// ampersand in a name shows as such, and go in with a single arg call, so a percent sign inside
// one fact is not taken for the place of another.
void CqvAboutDialog::setupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CqvAboutDialog"));
    resize(681, 380);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMaximumSize(950, 16777215);
    setStyleSheet(QString());
    setWindowTitle(tr("About Velmora"));

    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(9);
    // The style's own margins are read first so that only the bottom one changes, to 12.
    int left = 0, top = 0, right = 0, bottom = 0;
    gridLayout->getContentsMargins(&left, &top, &right, &bottom);
    gridLayout->setContentsMargins(left, top, right, 12);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));

    auto* leftColumn = new QVBoxLayout();
    leftColumn->setObjectName(QStringLiteral("left_verticalLayout"));
    leftColumn->setSizeConstraint(QLayout::SetFixedSize);
    mUi->logo = new QLabel(this);
    mUi->logo->setObjectName(QStringLiteral("logo"));
    mUi->logo->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    leftColumn->addWidget(mUi->logo);
    mUi->versionLabel = centredLabel(this, "versionLabel", "font-size: 18pt;", tr("Version"), true);
    leftColumn->addWidget(mUi->versionLabel);
    mUi->versionRevisionLabel
        = centredLabel(this, "versionRevisionLabel", "font-size: 15pt;", tr("VersionRevision"), false);
    leftColumn->addWidget(mUi->versionRevisionLabel);
    mUi->dateTimeLabel = centredLabel(this, "dateTimeLabel", "font-size: 12pt;", tr("Build number: NOTDEF"), false);
    mUi->dateTimeLabel->setToolTip(tr("This is the current and unique buildnumber"));
    leftColumn->addWidget(mUi->dateTimeLabel);
    mUi->scannerNameLabel = centredLabel(this, "scannerNameLabel", "font-size: 12pt;", tr("ScannerName"), true);
    leftColumn->addWidget(mUi->scannerNameLabel);
    // Takes up the spare height, which keeps the texts at the top and the license button at the
    // foot of the column.
    leftColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    mUi->licenseButton = new QPushButton(tr("Third-party licenses"), this);
    mUi->licenseButton->setObjectName(QStringLiteral("licenseButton"));
    // As the form has it: the minimum is wider than the maximum, so the button is 180 wide.
    mUi->licenseButton->setMinimumSize(180, 0);
    mUi->licenseButton->setMaximumSize(140, 16777215);
    leftColumn->addWidget(mUi->licenseButton);
    horizontalLayout->addLayout(leftColumn);

    auto* rightColumn = new QVBoxLayout();
    rightColumn->setObjectName(QStringLiteral("right_verticalLayout"));
    mUi->licenseLabel = new QLabel(this);
    mUi->licenseLabel->setObjectName(QStringLiteral("licenseLabel"));
    mUi->licenseLabel->setStyleSheet(QStringLiteral("font-size: 11pt;"));
    // Set explicitly, so that Qt does not have to guess from the text whether it is HTML.
    mUi->licenseLabel->setTextFormat(Qt::RichText);
    mUi->licenseLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    mUi->licenseLabel->setWordWrap(true);
    // wide enough that the contact table keeps each label on one line
    mUi->licenseLabel->setMinimumWidth(scaledPixels(430));
    // A clicked link is opened by the label itself through the desktop's handler, so no slot is
    // needed. It relies on the link flag in kSelectable, set next.
    mUi->licenseLabel->setOpenExternalLinks(true);
    mUi->licenseLabel->setTextInteractionFlags(kSelectable);
    //: The about box's notes: %1 maker, %2 patents, %3 telephone, %4 fax, %5 branch fax, %6 home page
    mUi->licenseLabel->setText(
        tr("<p>Copyright &copy; %1. All rights reserved. Velmora and Kelvara are trademarks of %1.</p>"
           "<p>Protected by the following patents of %1: %2.</p>"
           "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">"
           "<tr><td><b>Head office telephone:</b></td><td><b>%3</b></td></tr>"
           "<tr><td><b>Head office fax:</b></td><td><b>%4</b></td></tr>"
           "<tr><td><b>Branch office fax:</b></td><td><b>%5</b></td></tr>"
           "<tr><td><b>Homepage:</b></td><td><b><a href=\"%6\">%6</a></b></td></tr>"
           "</table>"
           "<p><b>JPEG</b><br>This software is based in part on the work of the Independent JPEG Group.<br>"
           "<b>Adobe Software Developer's Kit</b><br>The image-editor plug-in of this software is built with "
           "the Adobe Software Developer's Kit.<br>"
           "<b>Flickr and Dropbox</b><br>This product uses the Flickr API but is not endorsed or certified by "
           "Flickr. This product uses the Dropbox API but is not endorsed or certified by Dropbox.</p>")
            .arg(QStringLiteral(QV_ABOUT_MAKER_NAME).toHtmlEscaped(),
                QStringLiteral(QV_ABOUT_MAKER_PATENTS).toHtmlEscaped(),
                QStringLiteral(QV_ABOUT_MAKER_TELEPHONE).toHtmlEscaped(),
                QStringLiteral(QV_ABOUT_MAKER_FAX).toHtmlEscaped(),
                QStringLiteral(QV_ABOUT_MAKER_BRANCH_FAX).toHtmlEscaped(),
                QStringLiteral(QV_ABOUT_MAKER_HOMEPAGE).toHtmlEscaped()));
    rightColumn->addWidget(mUi->licenseLabel);
    auto* okRow = new QHBoxLayout();
    okRow->setObjectName(QStringLiteral("okbutton_horizontalLayout"));
    // Takes up the spare width and so pushes the button to the right edge.
    okRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mUi->okButton = new QPushButton(tr("   Ok   "), this);
    mUi->okButton->setObjectName(QStringLiteral("okButton"));
    mUi->okButton->setMinimumWidth(140);
    okRow->addWidget(mUi->okButton);
    rightColumn->addLayout(okRow);
    horizontalLayout->addLayout(rightColumn);
    gridLayout->addLayout(horizontalLayout, 0, 0);
    // Looks up the children by their object names, so it has to follow their creation. The two
    // buttons are connected explicitly in the constructor.
    QMetaObject::connectSlotsByName(this);
}

// Opens the folder with the license texts in the desktop's file manager.
void CqvAboutDialog::openLicenseFolder()
{
    // The first five characters of the returned string are dropped. The rest must be a plain local
    // path, because fromLocalFile makes the URL from it; a string of five characters or fewer
    // leaves an empty path.
    const QString folder = NqvSystem::getLicenseTextsFolder().mid(5);
    // openUrl returns false when the desktop could not open the folder; that goes to the debug log
    // and the dialog stays open.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        qvDebug(QStringLiteral("Cannot open location: ") + folder);
}
