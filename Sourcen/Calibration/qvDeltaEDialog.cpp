/*
 * Shows the result of a finished IT8 calibration as rich text above an OK button. The constructor
 * builds the form and wires the button; the text appears only once a result is set, when it is
 * composed from the mean deltaE, the patch count, the calibration mode and a help link for the
 * stored language. The dialog itself keeps none of these values, so a later change of mode or
 * language shows only after the result is set again.
 */
#include "Calibration/qvDeltaEDialog.h"

#include "Base/qvMakerWebSite.h"
#include "Control/qvXmlDataHandler.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextBrowser>

namespace {
const char kParagraph[] = "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                          "-qt-block-indent:0; text-indent:0px;\">%1</p>\n";
} // namespace

void SqvDeltaEDialogForm::setupUi(QDialog* dialog)
{
    // A name given by the caller beforehand is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("DeltaEWidget"));
    dialog->resize(562, 278);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    int left = 0, top = 0, right = 0, bottom = 0;
    horizontalLayout->getContentsMargins(&left, &top, &right, &bottom);
    // Only the bottom margin is dropped; the other three keep the values just read from the
    // layout.
    horizontalLayout->setContentsMargins(left, top, right, 0);
    // The expanding spacer takes up the spare width and so pushes the button to the end of the
    // row.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButton = new QPushButton(dialog);
    pushButton->setObjectName(QStringLiteral("pushButton"));
    pushButton->setMinimumSize(QSize(100, 0));
    horizontalLayout->addWidget(pushButton);
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 1);
    textBrowser = new QTextBrowser(dialog);
    textBrowser->setObjectName(QStringLiteral("textBrowser"));
    // Leaves out the editing flag, so the text can be selected and copied but not changed, while
    // links work by mouse and keyboard.
    textBrowser->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Hands web links to the system's browser; otherwise the text browser would try to load the
    // page in place of the result.
    textBrowser->setOpenExternalLinks(true);
    // Row 0 puts the text above the button, although the button was created first.
    gridLayout->addWidget(textBrowser, 0, 0, 1, 1);
    retranslateUi(dialog);
    // Matches slots by object name, so it has to follow the naming of the widgets.
    QMetaObject::connectSlotsByName(dialog);
}

// Looks the texts up under the form's own translation context, not that of the dialog class, so
// catalogue entries must stay under that name.
void SqvDeltaEDialogForm::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(QCoreApplication::translate("DeltaEWidget", "IT8 Calibration finished"));
    pushButton->setToolTip(QCoreApplication::translate("DeltaEWidget", "Click to close dialog and save ICC profile."));
    pushButton->setText(QCoreApplication::translate("DeltaEWidget", "OK"));
}

CqvDeltaEDialog::CqvDeltaEDialog(QWidget* parent) : QDialog(parent), mUi(new SqvDeltaEDialogForm)
{
    mUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The button ends the dialog with the accepted result, which a caller of exec() can tell from
    // closing it with Escape.
    connect(mUi->pushButton, &QPushButton::clicked, this, &QDialog::accept);
}

CqvDeltaEDialog::~CqvDeltaEDialog()
{
    // Frees the form structure with its pointers; the widgets have the dialog as Qt parent and are
    // deleted along with it.
    delete mUi;
}

QTextBrowser* CqvDeltaEDialog::textBrowser() const
{
    return mUi->textBrowser;
}

QPushButton* CqvDeltaEDialog::okButton() const
{
    return mUi->pushButton;
}

// The stored code must match a list entry exactly; a regional form such as "de_AT" is not found
// and falls back to "en".
QString CqvDeltaEDialog::languageCode()
{
    const QString code = CqvXmlDataHandler::storedLanguageCode();
    static const QStringList kPages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};
    return kPages.contains(code) ? code : QStringLiteral("en");
}

QString CqvDeltaEDialog::pageAddress(const QString& languageCode)
{
    return NqvMakerWebSite::pageAddress(QStringLiteral("show/it8-deltaE/%1.html").arg(languageCode));
}

QString CqvDeltaEDialog::documentText(const QPair<double, int>& value)
{
    // Mode 1 names the plain target; every other value names the advanced one.
    const int type = CqvFilterOptions::instance().getIT8CalibrationMode();
    const QString target = type == 1
        ? tr("Color Calibration Target", "type of it8 target used in DeltaE-dialog")
        : tr("Advanced Color Calibration Target", "type of it8 target used in DeltaE-dialog");
    const QString heading = tr("Calibration successfully completed!", "Intro for calibration success");
    // The mean is rounded to one decimal, so 1.26 is shown as 1.3.
    const QString result
        = tr("The profiling with your %1 succeeded with an average deltaE value of %2. %3 patches were used for this calculation.")
              .arg(target, QString::number(value.first, 'f', 1), QString::number(value.second));
    const QString setUp
        = tr("Velmora will now set up an individual color profile for your scanner for improved color accuracy.");
    const QString enjoy = tr("Enjoy accurate colors!");
    const QString recommendation = tr("We recommend to repeat the calibration at regular intervals and after "
                                      "temperature fluctuations in particular. For a deeper understanding of what an "
                                      "average deltaE value is, please find more information ",
        "Leerstelle am Ende beibehalten beim Uebesetzen; Es folgt der Link als here (bzw. die jeweilige "
        "Ueberesetzung von here).");
    const QString here = tr("here!");
    const QString address = pageAddress(languageCode());
    // An empty address leaves the word as plain text instead of a dead link. Address and word go
    // in through a single arg() call, so a percent sequence within the address is not taken for
    // the second place marker.
    const QString link = address.isEmpty()
        ? here.toHtmlEscaped()
        : QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: underline; color:#0000ff;\">%2</span></a>")
              .arg(address.toHtmlEscaped(), here);
    // The heading needs its own span for 14 points, as the shared paragraph would leave it at the
    // body's 10.
    const QString headingBlock = QStringLiteral(
        "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
        "text-indent:0px;\"><span style=\" font-size:14pt;\">%1</span></p>")
                                     .arg(heading);
    const QString paragraph = QString::fromLatin1(kParagraph);
    const QString body = QStringLiteral("%1<br>%2%3%4%5")
                             .arg(headingBlock, paragraph.arg(result), paragraph.arg(setUp), paragraph.arg(enjoy),
                                 paragraph.arg(recommendation + link));
    // The application's font (the platform's own text face is another system's), 10 points.
    return QStringLiteral(
               "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
               "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
               "p, li { white-space: pre-wrap; }\n"
               "</style></head><body style=\" font-size:10pt; font-weight:400; font-style:normal;\">\n%1</body></html>")
        .arg(body);
}

void CqvDeltaEDialog::setDeltaE(const QPair<double, int>& value)
{
    // Replaces the whole document, so repeated calls do not pile up results.
    mUi->textBrowser->setHtml(documentText(value));
}
