/*
 * Builds the setup page and ties its four line edits to the global options. setupUi creates the
 * widgets and fills the member pointers; the constructor then registers each edit as a wizard
 * field, loads its stored text and connects typing to the matching option slot. Both steps run
 * over a small local table, so a further text needs a row in each of them.
 */
#include "Calibration/qvPC0Setup.h"

#include "Calibration/qvPCWizardPageForm.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

namespace {
// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString formText(const char* text)
{
    // The literal is the lookup key as well as the fallback text, so changing even a tag in it
    // cuts it off from its existing translations. The context must equal the one in the
    // QT_TRANSLATE_NOOP marks.
    return QCoreApplication::translate("pc0setup", text);
}
} // namespace

CqvPC0Setup::CqvPC0Setup(QWidget* parent)
    : QWizardPage(parent)
{
    // Has to come first: the table below copies the four edit pointers, which are null until the
    // widgets exist.
    setupUi();
    CqvFilterOptions& options = CqvFilterOptions::instance();
    struct SqvField
    {
        const char* name;
        QLineEdit* edit;
        QString stored;
        void (CqvFilterOptions::*store)(QString);
    };
    // The stored texts are read while the table is built, before any edit is connected to its
    // option.
    const SqvField fields[] = {
        {"PrinterInfo", mPrinterInfo, options.getPrinterCalibration_Printer(),
            &CqvFilterOptions::slotSetPrinterCalibration_Printer},
        {"PaperInfo", mPaperInfo, options.getPrinterCalibration_Paper(),
            &CqvFilterOptions::slotSetPrinterCalibration_Paper},
        {"InksInfo", mInksInfo, options.getPrinterCalibration_Ink(), &CqvFilterOptions::slotSetPrinterCalibration_Ink},
        {"SettingsInfo", mSettingsInfo, options.getPrinterCalibration_Settings(),
            &CqvFilterOptions::slotSetPrinterCalibration_Settings},
    };
    for (const SqvField& field : fields) {
        // The name is the key under which QWizard's field() finds the text from other pages, so it
        // has to stay unique within the wizard.
        registerField(QString::fromLatin1(field.name), field.edit);
        // setText does not emit textEdited, which reports only input by the user, so loading a
        // text does not write it back to the options.
        field.edit->setText(field.stored);
        // Typing is stored at once: the texts survive a wizard left without finishing.
        connect(field.edit, &QLineEdit::textEdited, &options, field.store);
    }
}

void CqvPC0Setup::setupUi()
{
    setObjectName(QStringLiteral("pc0setup"));
    resize(572, 294);
    auto* layout = new QVBoxLayout(this);
    NqvPCWizardPageForm::addHeader(this, layout,
        formText(QT_TRANSLATE_NOOP("pc0setup", "<b>Printer Profiling</b> - Step 1 of 4 - Setup")));

    auto* description = new QLabel(this);
    description->setObjectName(QStringLiteral("descriptionLBL"));
    description->setMinimumWidth(450);
    description->setWordWrap(true);
    description->setText(formText(QT_TRANSLATE_NOOP("pc0setup",
        "<html><head/><body><p>The following assistant will guide you through the ICC "
        "printer profile creation process.</p></body></html>")));
    layout->addWidget(description);

    auto* contents = new QHBoxLayout();
    contents->addWidget(NqvPCWizardPageForm::createPicture(
        this, QStringLiteral(":/PrinterCalibration/QV8_items/PrinterCalibration/pc_printer.svg"), QSize(149, 117)),
        0, Qt::AlignTop);
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(10);
    grid->setContentsMargins(38, 0, 0, 0);
    auto* info = new QLabel(this);
    info->setObjectName(QStringLiteral("describeInfoLBL"));
    info->setTextFormat(Qt::RichText);
    info->setWordWrap(true);
    info->setText(formText(QT_TRANSLATE_NOOP("pc0setup", "<b>Please specify the following information<b>")));
    grid->addWidget(info, 0, 0, 1, 2);
    struct SqvRow
    {
        const char* labelName;
        const char* text;
        const char* editName;
        // Points to the member pointer itself, so that the loop can store each new edit in its
        // member.
        QLineEdit** edit;
    };
    // QT_TRANSLATE_NOOP only marks the text and leaves it untranslated; formText translates it in
    // the loop, in the language set when the page is built.
    const SqvRow rows[] = {{"PrinterLabel", QT_TRANSLATE_NOOP("pc0setup", "Printer:"), "PrinterInfo", &mPrinterInfo},
        {"PaperLabel", QT_TRANSLATE_NOOP("pc0setup", "Paper:"), "PaperInfo", &mPaperInfo},
        {"InksLabel", QT_TRANSLATE_NOOP("pc0setup", "Inks:"), "InksInfo", &mInksInfo},
        {"SettingsLabel", QT_TRANSLATE_NOOP("pc0setup", "Settings:"), "SettingsInfo", &mSettingsInfo}};
    // Row 0 holds the heading that spans both columns.
    int row = 1;
    for (const SqvRow& r : rows) {
        auto* label = new QLabel(formText(r.text), this);
        label->setObjectName(QString::fromLatin1(r.labelName));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(r.editName));
        edit->setMinimumHeight(20);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        *r.edit = edit;
        ++row;
    }
    // After four rows this is row 5, which is empty and takes the spare height, so the fields stay
    // together at the top.
    grid->setRowStretch(row, 1);
    contents->addLayout(grid, 1);
    layout->addLayout(contents, 1);
}
