/*
 * Asks for consent in a modal dialog and keeps the outcome in two places: mDecision and mFuture
 * for this object, a QSettings boolean for later runs. The constructor reads the setting, and a
 * stored agreement makes askIfNeeded return at once. Otherwise askIfNeeded builds the form,
 * connects the two boxes to the coupling slots, blocks in exec, turns the boxes into a decision,
 * destroys the form and writes the setting if the agreement is to last. The static functions work
 * on the setting alone and leave the state of existing objects untouched.
 */
#include "Dialog/qvDisclaimer.h"

#include "Base/qvSaveFile.h"
#include "Widgets/qvFormBuilding.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtGui/QIcon>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include <memory>

using namespace NqvFormBuilding;

namespace {
// Reading, storing and removing share this key. Renaming it would orphan agreements already
// stored, and those users would be asked again.
const char kAgreementKey[] = "updateAgreement";

// Opens the settings anew for each use under the organization and application names, which must
// therefore be set before the first CqvDisclaimer is constructed. QSettings cannot be copied;
// returning the temporary directly works because C++17 constructs it in the caller's variable.
QSettings applicationSettings()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString formText(const char* text)
{
    return QCoreApplication::translate("CqvDisclaimerDialog", text);
}


// The page is written for 14-point text; the dialog shows it smaller. The bulleted items are
// what an update request carries to the maker's web service.
QString pageHtml()
{
    // The text "font-size:14pt" is more than styling: askIfNeeded searches for exactly this string
    // to shrink the page. A size written differently here would keep its size in the dialog.
    const QString paragraph = QStringLiteral(
        "<p style=\"margin-top:0px; margin-bottom:8px; font-size:14pt;\">%1</p>");
    // The item texts are escaped before they enter the page, while the heading and the paragraphs
    // are inserted as they are, so markup characters in a translation of those would be read as
    // HTML.
    QString items;
    for (const char* item : {QT_TRANSLATE_NOOP("CqvDisclaimerDialog", "the installed Velmora version and its build identifier"),
             QT_TRANSLATE_NOOP("CqvDisclaimerDialog", "the language of the user interface"),
             QT_TRANSLATE_NOOP("CqvDisclaimerDialog", "the name of the operating system"),
             QT_TRANSLATE_NOOP("CqvDisclaimerDialog", "the product identifier of the connected scanner")})
        items += QStringLiteral("<li style=\"font-size:14pt;\">%1</li>").arg(formText(item).toHtmlEscaped());
    return QStringLiteral("<html><body>")
        + QStringLiteral(
            "<p style=\"margin-top:0px; margin-bottom:8px; font-size:14pt; font-weight:600;\">%1</p>")
              .arg(formText(QT_TRANSLATE_NOOP("CqvDisclaimerDialog", "Velmora Updates")))
        + paragraph.arg(formText(QT_TRANSLATE_NOOP("CqvDisclaimerDialog",
            "We would like to provide you with free software updates which increase the performance and "
            "stability "
            "of the Velmora software, which might fix issues and glitches and which might even contain new "
            "free "
            "software functions. We want you to enjoy our product in the best possible way.")))
        + paragraph.arg(formText(QT_TRANSLATE_NOOP("CqvDisclaimerDialog",
            "Your privacy is important to us. In conformity with data protection laws, we "
            "therefore ask for your approval to send the necessary data to get free updates "
            "for you.")))
        + paragraph.arg(formText(QT_TRANSLATE_NOOP("CqvDisclaimerDialog",
            "The communication is encrypted and data won't be given to third parties. Included data:")))
        + QStringLiteral("<ul>") + items + QStringLiteral("</ul></body></html>");
}
} // namespace

// The form "CqvDisclaimerDialog", built in code as the designer would generate it.
struct CqvDisclaimer::SqvForm
{
    // The only owning member. The widgets below are children of this dialog and die with it, so
    // the raw pointers must not be deleted and are valid only as long as the form. The dialog
    // itself has no parent, which leaves its deletion to the unique_ptr alone.
    std::unique_ptr<QDialog> dialog {named(new QDialog(nullptr), "CqvDisclaimerDialog")};
    QLabel* logoLBL = nullptr;
    QTextEdit* textEdit = nullptr;
    QCheckBox* acceptCurrentUpdateCBX = nullptr;
    QCheckBox* acceptFutureUpdatesCBX = nullptr;
    QLabel* changeDecisionLBL = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    SqvForm()
    {
        QDialog* d = dialog.get();
        d->resize(947, 425);
        d->setMinimumWidth(675);
        d->setFont(pointFont(12));
        d->setSizeGripEnabled(false);
        // This is only the initial property; exec in askIfNeeded still runs the dialog modally.
        d->setWindowModality(Qt::NonModal);
        d->setWindowTitle(formText(QT_TRANSLATE_NOOP("CqvDisclaimerDialog", "Check for updates")));

        auto* mainVerticalLayout = named(new QVBoxLayout(d), "mainVerticalLayout");
        mainVerticalLayout->setSpacing(9);
        mainVerticalLayout->setContentsMargins(12, 12, 12, 5);

        // Layouts created without a parent, like this one, are owned by nobody until addLayout
        // hands them to an outer layout.
        auto* introHorizontalLayout = named(new QHBoxLayout, "introHorizontalLayout");
        introHorizontalLayout->setSpacing(5);
        auto* verticalLayout = named(new QVBoxLayout, "verticalLayout");
        verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        logoLBL = named(new QLabel(d), "logoLBL");
        logoLBL->setMinimumHeight(50);
        logoLBL->setMaximumHeight(169);
        logoLBL->setFont(pointFont(14));
        logoLBL->setAlignment(Qt::AlignCenter);
        verticalLayout->addWidget(logoLBL);
        verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        introHorizontalLayout->addLayout(verticalLayout);
        textEdit = named(new QTextEdit(d), "textEdit");
        textEdit->setMinimumWidth(476);
        textEdit->setFont(pointFont(14));
        textEdit->setAcceptDrops(false);
        textEdit->setReadOnly(true);
        textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse);
        introHorizontalLayout->addWidget(textEdit);
        // The stretch of 1 gives extra height to the logo and text row; the boxes and buttons
        // below keep theirs.
        mainVerticalLayout->addLayout(introHorizontalLayout, 1);

        auto* gridLayout = named(new QGridLayout, "gridLayout");
        acceptCurrentUpdateCBX = named(new QCheckBox(d), "acceptCurrentUpdateCBX");
        acceptFutureUpdatesCBX = named(new QCheckBox(d), "acceptFutureUpdatesCBX");
        acceptFutureUpdatesCBX->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        for (QCheckBox* box : {acceptCurrentUpdateCBX, acceptFutureUpdatesCBX}) box->setFont(pointFont(14));
        changeDecisionLBL = named(new QLabel(d), "changeDecisionLBL");
        changeDecisionLBL->setWordWrap(true);
        // Both boxes span the two grid columns, whereas the hint in row 3 starts in column 1,
        // behind a spacer 8 pixels wide, and so appears indented beneath them.
        gridLayout->addWidget(acceptCurrentUpdateCBX, 0, 0, 1, 2);
        gridLayout->addItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);
        gridLayout->addWidget(acceptFutureUpdatesCBX, 2, 0, 1, 2);
        gridLayout->addItem(new QSpacerItem(8, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 3, 0);
        gridLayout->addWidget(changeDecisionLBL, 3, 1);
        gridLayout->setColumnStretch(1, 1);
        mainVerticalLayout->addLayout(gridLayout);

        auto* buttonHorizontalLayout = named(new QHBoxLayout, "buttonHorizontalLayout");
        buttonHorizontalLayout->setSpacing(0);
        buttonHorizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        buttonBox = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d), "buttonBox");
        buttonHorizontalLayout->addWidget(buttonBox);
        mainVerticalLayout->addLayout(buttonHorizontalLayout);

        acceptFutureUpdatesCBX->setText(formText(QT_TRANSLATE_NOOP("CqvDisclaimerDialog",
            "I agree with the transfer of data for the purpose of downloading free Velmora updates in the "
            "future.")));
        acceptCurrentUpdateCBX->setText(formText(QT_TRANSLATE_NOOP("CqvDisclaimerDialog",
            "I agree with the transfer of data for the purpose of downloading the free Velmora update this "
            "time.")));
        changeDecisionLBL->setText(formText(QT_TRANSLATE_NOOP("CqvDisclaimerDialog",
            "(You can reset the data transfer settings in the Velmora preferences > "
            "general tab, if you change your mind later on.)")));
        textEdit->setHtml(pageHtml());
    }
};

// A stored agreement counts as both the current and the future one, so such an object never opens
// the dialog.
CqvDisclaimer::CqvDisclaimer(QObject* parent) : QObject(parent)
{
    if (isAgreementStored()) {
        mDecision = EqvDecision_Agreed;
        mFuture = true;
    }
}

CqvDisclaimer::~CqvDisclaimer()
{
    // Null outside askIfNeeded, where the delete does nothing.
    delete mForm;
}

// A missing key means no agreement. The answer comes from the settings and not from mDecision:
// after an agreement for this time only, isAgreed is true while this stays false.
bool CqvDisclaimer::isAgreementStored()
{
    const QSettings settings = applicationSettings();
    return settings.contains(QLatin1String(kAgreementKey)) && settings.value(QLatin1String(kAgreementKey)).toBool();
}

// Removes the key instead of storing false. An object that has already agreed stays agreed, so the
// withdrawal takes effect with the next object constructed.
void CqvDisclaimer::resetAgreement()
{
    QSettings settings = applicationSettings();
    settings.remove(QLatin1String(kAgreementKey));
    NqvSaveFile::syncSettings(settings);
}

void CqvDisclaimer::askIfNeeded()
{
    // Both other states go on to the dialog, so a user who declined is asked again at the next
    // call.
    if (mDecision == EqvDecision_Agreed) return;
    mForm = new SqvForm;
    QDialog* dialog = mForm->dialog.get();
    mForm->logoLBL->setPixmap(QIcon(QStringLiteral(":/QV8_items/Logos/QMR-Logo-Web.svg")).pixmap(100, 83));
    mForm->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Proceed"));
    dialog->setStyleSheet(QStringLiteral("QPushButton {padding: 2px 5px 2px 5px; min-width: 60px}"));
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Works on the HTML that the text edit writes out itself, turning the 14-point sizes set by
    // pageHtml into 10-point ones.
    mForm->textEdit->setHtml(mForm->textEdit->toHtml().replace(QLatin1String("font-size:14pt"), QLatin1String("font-size:10pt")));
    // The minimum width leaves the layout no say: a wide system font would cut the boxes' texts.
    dialog->resize(dialog->size().expandedTo(dialog->minimumSizeHint()));
    connect(mForm->buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(mForm->buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // clicked fires for user action only, not for setChecked, so one slot changing the other box
    // does not call the other slot in turn.
    connect(mForm->acceptCurrentUpdateCBX, &QCheckBox::clicked, this, &CqvDisclaimer::slotCurrentAgreementChecked);
    connect(mForm->acceptFutureUpdatesCBX, &QCheckBox::clicked, this, &CqvDisclaimer::slotFutureAgreementChecked);

    // OK with the current box ticked agrees, OK without it declines. Cancel or closing the window
    // skips this block, so an earlier "declined" also survives.
    if (dialog->exec() == QDialog::Accepted) {
        if (mForm->acceptCurrentUpdateCBX->isChecked()) {
            mDecision = EqvDecision_Agreed;
            // Read only under a ticked current box, which keeps the rule that mFuture implies an
            // agreed decision.
            mFuture = mForm->acceptFutureUpdatesCBX->isChecked();
        } else {
            mDecision = EqvDecision_Declined;
            mFuture = false;
        }
    }
    // The boxes must have been read by now, since this destroys the dialog with its widgets.
    // Clearing the pointer keeps the destructor from deleting the form twice and lets the public
    // slots see that no form is open.
    delete mForm;
    mForm = nullptr;
    // Only true is ever written. Agreeing for this time alone leaves the settings as they are.
    if (mDecision == EqvDecision_Agreed && mFuture) {
        QSettings settings = applicationSettings();
        settings.setValue(QLatin1String(kAgreementKey), true);
        NqvSaveFile::syncSettings(settings);
    }
}

// Unticking the current box clears the future one; ticking it changes nothing else. Together with
// the slot below this allows neither box, the current one alone, or both, but not the future one
// alone.
void CqvDisclaimer::slotCurrentAgreementChecked()
{
    if (!mForm || mForm->acceptCurrentUpdateCBX->isChecked()) return;
    // Keeps the box's other signals, such as toggled, from going out for a change the user did not
    // make on it.
    const QSignalBlocker blocker(mForm->acceptFutureUpdatesCBX);
    mForm->acceptFutureUpdatesCBX->setChecked(false);
}

// The reverse direction: ticking the future box ticks the current one, while unticking it leaves
// the current agreement in place.
void CqvDisclaimer::slotFutureAgreementChecked()
{
    if (!mForm || !mForm->acceptFutureUpdatesCBX->isChecked()) return;
    const QSignalBlocker blocker(mForm->acceptCurrentUpdateCBX);
    mForm->acceptCurrentUpdateCBX->setChecked(true);
}
