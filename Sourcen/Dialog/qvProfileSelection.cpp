/*
 * Asks the user for an input profile when an image brings none, and hands the chosen path back as
 * a string. askForInputProfile runs the dialog modally and lends it a string to fill; the source
 * radio buttons decide which profiles the combo box offers, and Apply resolves the choice to a
 * file path. The string stays empty unless Apply is pressed with a profile selected.
 */
#include "Dialog/qvProfileSelection.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Colour/qvEngineList.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Holds plain pointers to widgets and layouts that belong to the dialog through Qt's parent chain.
// Deleting the struct therefore deletes no widget.
struct CqvProfileSelection::SqvForm
{
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* warningLabel = nullptr;
    QLabel* messageLabel = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* sourceLabel = nullptr;
    QRadioButton* scannerRadio = nullptr;
    QRadioButton* otherRadio = nullptr;
    QLabel* profilesLabel = nullptr;
    QComboBox* profilesCombo = nullptr;
    QDialogButtonBox* applyBox = nullptr;
};

namespace {
CqvEngineList& engineList()
{
    return CqvSingleton<CqvEngineList>::instance();
}
// "file:" paths and plain ones name the same file.
QString plainPath(const QString& path)
{
    // Drops the five characters of the prefix: "file:/icc/a.icc" becomes "/icc/a.icc". Other paths
    // pass unchanged.
    return path.startsWith(QLatin1String("file:")) ? path.mid(5) : path;
}
} // namespace

// The result string is borrowed and must outlive the dialog, since it is written when Apply is
// pressed.
CqvProfileSelection::CqvProfileSelection(QString* result, bool kodachromeMode, QWidget* parent)
    : QDialog(parent), mResult(result), mUi(new SqvForm), mSourceGroup(new QButtonGroup(this))
{
    // Has to run first: the form's pointers are null until then, and the lines below use them.
    setupUi();
    mUi->warningLabel->setPixmap(QPixmap(QStringLiteral(":/QV8_items/Animations/warning.gif"))
                                     .scaled(15, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    mSourceGroup->setExclusive(true);
    mSourceGroup->addButton(mUi->scannerRadio);
    mSourceGroup->addButton(mUi->otherRadio);
    // idClicked reports user clicks only, not setChecked, so the first filling of the combo box
    // needs the explicit call further down.
    connect(mSourceGroup, &QButtonGroup::idClicked, this,
        &CqvProfileSelection::slotEnrichSelection);
    // The mode goes in front of the text set by setupUi, giving for instance "Positive mode: No
    // embedded profile found. Select one."
    mUi->messageLabel->setText((kodachromeMode ? tr("Kodachrome mode:") : tr("Positive mode:")) + QLatin1Char(' ')
                               + mUi->messageLabel->text());
    // An Apply button raises clicked but not accepted, so slotApplyClicked has to close the dialog
    // itself.
    connect(mUi->applyBox, &QDialogButtonBox::clicked, this, &CqvProfileSelection::slotApplyClicked);
    slotEnrichSelection();
    // Comes last, once the longer message and the profile names are in place and count towards the
    // size.
    adjustSize();
}

CqvProfileSelection::~CqvProfileSelection()
{
    delete mUi;
}

void CqvProfileSelection::setupUi()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CqvProfileSelection"));
    resize(301, 154);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(tr("Profile Selection"));

    mUi->verticalLayout = new QVBoxLayout(this);
    mUi->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    mUi->horizontalLayout = new QHBoxLayout();
    mUi->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mUi->warningLabel = new QLabel(this);
    mUi->warningLabel->setObjectName(QStringLiteral("icc_warning_LBL"));
    mUi->warningLabel->setFrameShape(QFrame::NoFrame);
    mUi->warningLabel->setAlignment(Qt::AlignCenter);
    mUi->horizontalLayout->addWidget(mUi->warningLabel);
    mUi->messageLabel = new QLabel(tr("No embedded profile found. Select one."), this);
    mUi->messageLabel->setObjectName(QStringLiteral("icc_message_LBL"));
    mUi->messageLabel->setAlignment(Qt::AlignCenter);
    mUi->horizontalLayout->addWidget(mUi->messageLabel);
    mUi->verticalLayout->addLayout(mUi->horizontalLayout);

    mUi->gridLayout = new QGridLayout();
    mUi->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    mUi->sourceLabel = new QLabel(tr("Source:"), this);
    mUi->sourceLabel->setObjectName(QStringLiteral("icc_source_LBL"));
    mUi->sourceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUi->gridLayout->addWidget(mUi->sourceLabel, 0, 0);
    mUi->scannerRadio = new QRadioButton(tr("Scanner"), this);
    mUi->scannerRadio->setObjectName(QStringLiteral("icc_scanner_RDB"));
    // Set before the first slotEnrichSelection, which reads this button to choose the list; the
    // dialog thus opens with the scanner's input profiles.
    mUi->scannerRadio->setChecked(true);
    mUi->gridLayout->addWidget(mUi->scannerRadio, 0, 1);
    mUi->otherRadio = new QRadioButton(tr("Other"), this);
    mUi->otherRadio->setObjectName(QStringLiteral("icc_other_RDB"));
    mUi->gridLayout->addWidget(mUi->otherRadio, 0, 2);
    mUi->profilesLabel = new QLabel(tr("Profiles:"), this);
    mUi->profilesLabel->setObjectName(QStringLiteral("icc_profiles_LBL"));
    mUi->profilesLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mUi->gridLayout->addWidget(mUi->profilesLabel, 1, 0);
    mUi->profilesCombo = new QComboBox(this);
    mUi->profilesCombo->setObjectName(QStringLiteral("icc_profiles_CBB"));
    // Spans two columns, so the combo box takes the width of both radio buttons above it.
    mUi->gridLayout->addWidget(mUi->profilesCombo, 1, 1, 1, 2);
    mUi->verticalLayout->addLayout(mUi->gridLayout);

    mUi->verticalLayout->addItem(new QSpacerItem(22, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    mUi->applyBox = new QDialogButtonBox(this);
    mUi->applyBox->setObjectName(QStringLiteral("iccApplyPBN"));
    mUi->applyBox->setLayoutDirection(Qt::LeftToRight);
    mUi->applyBox->setOrientation(Qt::Horizontal);
    mUi->applyBox->setStandardButtons(QDialogButtonBox::Apply);
    mUi->applyBox->setCenterButtons(false);
    mUi->verticalLayout->addWidget(mUi->applyBox);

    connect(mUi->applyBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mUi->applyBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);
}

// Blocks until the dialog closes. An empty return covers both "<None>" and closing without Apply,
// so a caller cannot tell the two apart.
QString CqvProfileSelection::askForInputProfile(bool kodachromeMode)
{
    QString result;
    auto* dialog = new CqvProfileSelection(&result, kodachromeMode, nullptr);
    dialog->exec();
    delete dialog;
    return result;
}

// Rebuilds the combo box for the chosen source: input profiles for the scanner, bidirectional ones
// otherwise. It runs once at construction and again on every click on a radio button, and each run
// drops the previous selection.
void CqvProfileSelection::slotEnrichSelection()
{
    mUi->profilesCombo->clear();
    const CqvEngineList& list = engineList();
    const std::list<CqvProfileBase> profiles = mUi->scannerRadio->isChecked()
        ? list.getInputProfiles(3, false)
        : list.getBidirectionalProfiles(3, false);
    // Carries an empty string as its data, which slotApplyClicked takes as no choice.
    mUi->profilesCombo->addItem(tr("<None>"), QString());
    list.fillProfileComboBoxForProfile(
        mUi->profilesCombo, profiles, CqvSingleton<CqvFilterOptions>::instance().getCMSInputProfile());
    // Selects "<None>" whatever the filling has left current, so a profile is applied only after a
    // deliberate choice.
    mUi->profilesCombo->setCurrentIndex(0);
}

// Resolves the entry's data to a path, then closes with accept in every case. With "<None>" the
// result string is left untouched.
void CqvProfileSelection::slotApplyClicked()
{
    const QString chosen = mUi->profilesCombo->currentData().toString();
    if (!chosen.isEmpty()) {
        // Two failures end in the same fallback: a profile the list does not find, and one whose
        // file is gone. If "file:/icc/a.icc" was deleted, the check on "/icc/a.icc" fails, the
        // path is cleared and the standard input profile's path is returned instead. The prefix is
        // stripped for the check only; a path that passes is handed back as the list gave it.
        QString path = engineList().findProfilePath(chosen);
        // The list is read once; a file removed since then cannot be applied either.
        if (!path.isEmpty() && !QFileInfo::exists(plainPath(path))) path.clear();
        if (path.isEmpty()) {
            qvDebug("CqvProfileSelection::slotApplyClicked(): applied profile is not valid! Will reset to default "
                    "input profile.");
            path = engineList().getStandardInputProfile().getFilePath();
        }
        if (mResult) *mResult = path;
    }
    accept();
}
