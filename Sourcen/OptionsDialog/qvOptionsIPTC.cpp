/*
 * Edits the IPTC values of one CqvIptc record in a Qt dialog: fifteen text values, the date among
 * them, and a list of keywords. One table describes the text values, so a value's widget, page,
 * byte limit and parameter key come from the same row. The edit handlers keep a copy of each value
 * in storedTexts, and the keyword buttons rebuild a packed buffer with its count;
 * collectParameters reads these copies and not the widgets. The collected set goes to the record
 * on OK or on closing, and to a chosen file on Save. Loading runs the other way and needs the form
 * cleared first.
 */
#include "OptionsDialog/qvOptionsIPTC.h"

#include "Base/qvParameterSet.h"
#include "Base/qvXmlParameterSet.h"
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvNonScrollableTabBarTabWidget.h"
#include "Files/qvIptc.h"

#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>

#include <atomic>

namespace {
using EqvField = CqvOptionsIPTC::EqvField;

// The values index both tabs[] and pages[] in buildForm, so their order must match the order of
// the tab descriptions there. A further tab also needs the array size and the loop bound of 5
// raised.
enum EqvTab
{
    kCaptionTab,
    kKeywordsTab,
    kCreditsTab,
    kOriginTab,
    kCopyrightTab
};

// One text value of the form. buildForm makes the widget from it, the edit handlers take the limit
// from it, and collectParameters and loadForm take the key from it.
struct SqvTextField
{
    // Must equal the row's own position in textFields, because fieldInfo uses it as an index.
    EqvField field;
    // Names the value both in the record's parameter set and in saved value files; after a change
    // of the key, files saved earlier no longer fill this field.
    const char* key;
    // The widget's object name without its ending "_LED", "_TED" or "_EDT".
    const char* name;
    // Only marked for translation in the table; buildForm passes it through tr() when it makes the
    // label. The tool tip works the same way.
    const char* label;
    // The longest value of the dataset in the IPTC standard, in UTF-8 bytes; 0 for the date.
    int limit;
    const char* toolTip;
    // Selects the page, and with it the layout: the origin page is a grid, while the other text
    // pages stack each label above its widget.
    EqvTab tab;
};

// The text fields in the order of the form; keywords come between the special instructions and
// the by-line.
const SqvTextField textFields[] = {
    {CqvOptionsIPTC::kCaption, "IPTCCaption", "IPTC_t1_caption", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Caption:"),
        2000, QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for image description"), kCaptionTab},
    {CqvOptionsIPTC::kWriter, "IPTCWriter", "IPTC_t1_writer", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Caption Writer:"),
        32, QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for IPTC data author's name"), kCaptionTab},
    {CqvOptionsIPTC::kHeadline, "IPTCHeadline", "IPTC_t1_headline", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Headline:"),
        256, QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for image headline"), kCaptionTab},
    {CqvOptionsIPTC::kSpecial, "IPTCSpecial", "IPTC_t1_special",
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Special Instructions:"), 256,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for special instructions"), kCaptionTab},
    {CqvOptionsIPTC::kByline, "IPTCByline", "IPTC_t3_byline", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Byline:"), 32,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for the image author's name"), kCreditsTab},
    {CqvOptionsIPTC::kTitle, "IPTCTitle", "IPTC_t3_title", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Byline Title:"), 32,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for the title the image's author has given to his image"),
        kCreditsTab},
    {CqvOptionsIPTC::kCredits, "IPTCCredits", "IPTC_t3_credits", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Credits:"), 32,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for credits, usually photographer and photo agency"),
        kCreditsTab},
    {CqvOptionsIPTC::kSource, "IPTCSource", "IPTC_t3_source", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Source:"), 32,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for this image's first publisher"), kCreditsTab},
    {CqvOptionsIPTC::kObject, "IPTCObject", "IPTC_t4_object", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Object Name:"), 64,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for this image's formal name, often file name"), kOriginTab},
    {CqvOptionsIPTC::kDate, "IPTCDate", "IPTC_t4_date", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Date Created:"), 0,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Select date of creation"), kOriginTab},
    {CqvOptionsIPTC::kCity, "IPTCCity", "IPTC_t4_city", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "City:"), 32,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for city of creation"), kOriginTab},
    {CqvOptionsIPTC::kProvince, "IPTCProvince", "IPTC_t4_province",
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Province-State:"), 32,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for province or state of creation"), kOriginTab},
    {CqvOptionsIPTC::kCountry, "IPTCCountry", "IPTC_t4_country", QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Country Name:"),
        64, QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Text field for country of creation"), kOriginTab},
    {CqvOptionsIPTC::kOtr, "IPTCOTR", "IPTC_t4_otr",
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Original Transmission Reference:"), 32,
        QT_TRANSLATE_NOOP(
            "CqvOptionsIPTC", "Text field for the location from which the image was originally transmitted"),
        kOriginTab},
    {CqvOptionsIPTC::kCopyright, "IPTCCopyright", "IPTC_t5_copyright",
        QT_TRANSLATE_NOOP("CqvOptionsIPTC", "Copyright Notice:"), 128,
        QT_TRANSLATE_NOOP("CqvOptionsIPTC",
            "Text field for copyright notices such as year, fully or partially protected, name of copyright "
            "holder, etc"),
        kCopyrightTab},
};
// The count is stored beside the packed keywords because getKeywordsFromBuffer needs both to split
// the buffer again.
const char keywordCountKey[] = "IPTCKeywordCount";
const char keywordsKey[] = "IPTCKeywords";
// The stored form of the date, which differs from the shown one: 5 March 2024 is stored as
// "20240305" and displayed as 05.03.2024.
const char dateFormat[] = "yyyyMMdd";
// Counted in UTF-8 bytes like the limits in the table, so 64 plain letters fit but only 32
// two-byte ones.
constexpr int keywordLimit = 64;
constexpr int maxKeywords = 100;
constexpr int lengthMessageMilliseconds = 2000;
// A file of the 17 values stays far below this even with 100 keywords of four-byte
// characters, all escaped; anything larger is not one of ours.
constexpr qint64 maxValueFileBytes = 1 << 20;

// Looks the row up by position, without a search. Inserting or moving a row without the same
// change in EqvField would give a field the limit of another.
const SqvTextField& fieldInfo(EqvField field)
{
    return textFields[field];
}

// Returns an empty string when the user cancels, which both callers take as a request to do
// nothing.
QString askWithFileDialog(QWidget* parent, bool forSaving)
{
    return forSaving ? QFileDialog::getSaveFileName(parent, CqvOptionsIPTC::tr("Save File"), QDir::homePath())
                     : QFileDialog::getOpenFileName(parent, CqvOptionsIPTC::tr("Load File"), QDir::homePath());
}

// Shared by all dialogs of the process. Being atomic, the pointer can be replaced on one thread
// while another reads it.
std::atomic<CqvOptionsIPTC::FileNameAsker> s_fileNameAsker {&askWithFileDialog};
} // namespace

// Takes whole characters off the end until the UTF-8 form fits. With a limit of 32, 31 plain
// letters followed by "é" make 33 bytes; the two-byte "é" goes and 31 bytes remain, so the result
// may be shorter than the limit. Text that already fits comes back unchanged, which callers use to
// tell whether anything was cut.
QString limitUtf8Length(const QString& text, int limit)
{
    QString cut = text;
    int bytes = cut.toUtf8().size();
    while (bytes > limit && !cut.isEmpty()) {
        // A character outside the basic plane is two UTF-16 units and must go as one.
        const int units = cut.size() >= 2 && cut.at(cut.size() - 1).isLowSurrogate()
                && cut.at(cut.size() - 2).isHighSurrogate()
            ? 2
            : 1;
        // Subtracting the bytes of the dropped character saves encoding the whole text again on
        // each pass. For an emoji, two UTF-16 units go together and four bytes are subtracted.
        bytes -= cut.right(units).toUtf8().size();
        cut.chop(units);
    }
    return cut;
}

// A null asker brings back the ordinary file dialogs, so the stored pointer can be called without
// a check.
void CqvOptionsIPTC::setFileNameAsker(FileNameAsker asker)
{
    s_fileNameAsker = asker ? asker : &askWithFileDialog;
}

// The record is read here and written when the dialog closes, so it must not be null and must
// outlive that use. The form has to be built before the values are restored, since restoring
// writes into the widgets.
CqvOptionsIPTC::CqvOptionsIPTC(CqvIptc* record, QWidget* parent)
    : QDialog(parent), iptc(record)
{
    buildForm();
    // With CustomizeWindowHint the window gets just the hints named here: a title and a close
    // button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    styleButtons();
    connect(todayButton, &QPushButton::clicked, this, &CqvOptionsIPTC::slotSetCurrentDate);
    slotRestoreParameter();
    // From here on, closing the window by its title bar or with Escape writes the form into the
    // record; Cancel turns this off.
    applyOnClose = true;
}

CqvOptionsIPTC::~CqvOptionsIPTC() = default;

// Creates the widgets, lays them out and connects them. The object names are part of the wiring:
// connectSlotsByName matches them to the on_<name>_<signal> slots, so renaming a widget without
// its slot silences that handler, with no error from the compiler.
void CqvOptionsIPTC::buildForm()
{
    setObjectName(QStringLiteral("CqvOptionsIPTC"));
    setWindowTitle(tr("IPTC"));
    resize(522, 400);
    auto* grid = new QGridLayout(this);

    tabWidget = new CqvNonScrollableTabBarTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("IPTC_dialog_TAB"));
    tabWidget->setFixedSize(391, 382);
    tabWidget->setToolTip(tr("Image description"));
    struct SqvTab
    {
        const char* name;
        const char* title;
    };
    const SqvTab tabs[] = {{"IPTC_tab_caption_TAB", QT_TR_NOOP("Caption")},
        {"IPTC_tab_keywords_TAB", QT_TR_NOOP("Keywords")}, {"IPTC_tab_credits_TAB", QT_TR_NOOP("Credits")},
        {"IPTC_tab_origin_TAB", QT_TR_NOOP("Origin")}, {"IPTC_tab_copyright_TAB", QT_TR_NOOP("Copyright")}};
    QWidget* pages[5];
    for (int i = 0; i < 5; ++i) {
        pages[i] = new QWidget(tabWidget);
        pages[i]->setObjectName(QLatin1String(tabs[i].name));
        tabWidget->addTab(pages[i], tr(tabs[i].title));
    }
    auto* captionLayout = new QVBoxLayout(pages[kCaptionTab]);
    auto* creditsLayout = new QVBoxLayout(pages[kCreditsTab]);
    auto* copyrightLayout = new QVBoxLayout(pages[kCopyrightTab]);
    auto* originLayout = new QGridLayout(pages[kOriginTab]);
    // Next free row of the origin grid. The object name takes rows 0 and 1, the date row 2, city,
    // province and country rows 3 to 5, and the transmission reference rows 6 and 7, which leaves
    // 8 for the stretch below them.
    int originRow = 0;

    // Within a page, the widgets appear in the order of the table's rows.
    for (const SqvTextField& info : textFields) {
        QWidget* page = pages[info.tab];
        const QString name = QLatin1String(info.name);
        auto* label = new QLabel(tr(info.label), page);
        label->setObjectName(name + QStringLiteral("_LBL"));
        QWidget* widget = nullptr;
        // The caption needs several lines and the date a calendar, so these two get members of
        // their own and no entry in lineEdits; code that walks lineEdits has to allow for the
        // gaps.
        if (info.field == kCaption) {
            captionEdit = new QPlainTextEdit(page);
            captionEdit->setObjectName(name + QStringLiteral("_TED"));
            captionEdit->setMaximumHeight(99);
            widget = captionEdit;
        } else if (info.field == kDate) {
            dateEdit = new QDateEdit(page);
            dateEdit->setObjectName(name + QStringLiteral("_EDT"));
            dateEdit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
            dateEdit->setFrame(true);
            dateEdit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            dateEdit->setCalendarPopup(true);
            // In UTC every day has a midnight, while a local day can lack one when the clocks
            // change.
            dateEdit->setTimeSpec(Qt::UTC);
            widget = dateEdit;
        } else {
            lineEdits[info.field] = new QLineEdit(page);
            lineEdits[info.field]->setObjectName(name + QStringLiteral("_LED"));
            widget = lineEdits[info.field];
        }
        widget->setToolTip(tr(info.toolTip));

        if (info.tab != kOriginTab) {
            auto* column = info.tab == kCaptionTab ? captionLayout
                : info.tab == kCreditsTab          ? creditsLayout
                                                   : copyrightLayout;
            column->addWidget(label);
            column->addWidget(widget);
        } else if (info.field == kDate) {
            todayButton = new QPushButton(tr("Today"), page);
            todayButton->setObjectName(QStringLiteral("IPTC_t4_date_PBN"));
            todayButton->setToolTip(tr("Select 'today' as the date of creation"));
            originLayout->addWidget(label, originRow, 0);
            originLayout->addWidget(widget, originRow, 1);
            // The row advances only with the last of the three widgets, which keeps label, date
            // and button side by side.
            originLayout->addWidget(todayButton, originRow++, 2);
        } else if (info.field == kObject || info.field == kOtr) {
            // These two have the label on a row of its own and the edit below it, each across all
            // three columns.
            originLayout->addWidget(label, originRow++, 0, 1, 3);
            originLayout->addWidget(widget, originRow++, 0, 1, 3);
        } else {
            originLayout->addWidget(label, originRow, 0);
            originLayout->addWidget(widget, originRow++, 1, 1, 2);
        }
    }
    captionLayout->addStretch(1);
    creditsLayout->addStretch(1);
    copyrightLayout->addStretch(1);
    // The empty row after the last field takes the spare height, so the fields stay together at
    // the top.
    originLayout->setRowStretch(originRow, 1);

    QWidget* keywordsPage = pages[kKeywordsTab];
    auto* keywordsLayout = new QGridLayout(keywordsPage);
    keywordEdit = new QLineEdit(keywordsPage);
    keywordEdit->setObjectName(QStringLiteral("IPTC_t2_keywords_LED"));
    keywordEdit->setToolTip(tr("Type in keywords or key phrases and press enter"));
    keywordList = new QListWidget(keywordsPage);
    keywordList->setObjectName(QStringLiteral("IPTC_t2_keywords_LST"));
    keywordList->setToolTip(tr("List of keywords describing this image"));
    addButton = new QPushButton(tr("Add"), keywordsPage);
    addButton->setObjectName(QStringLiteral("IPTC_t2_kw_add_PBN"));
    addButton->setToolTip(tr("Add new keyword"));
    replaceButton = new QPushButton(tr("Replace"), keywordsPage);
    replaceButton->setObjectName(QStringLiteral("IPTC_t2_kw_replace_PBN"));
    replaceButton->setToolTip(tr("Select a keyword, type in a new keyword and click this button to replace it"));
    deleteButton = new QPushButton(tr("Delete"), keywordsPage);
    deleteButton->setObjectName(QStringLiteral("IPTC_t2_kw_delete_PBN"));
    deleteButton->setToolTip(tr("Delete a selected keyword"));
    keywordsLayout->addWidget(keywordEdit, 0, 0, 1, 3);
    keywordsLayout->addWidget(keywordList, 1, 0, 1, 3);
    keywordsLayout->addWidget(addButton, 2, 0);
    keywordsLayout->addWidget(replaceButton, 2, 1);
    keywordsLayout->addWidget(deleteButton, 2, 2);
    // The dialog opens on the keywords page, not on the first tab.
    tabWidget->setCurrentIndex(kKeywordsTab);

    buttonBox = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Save | QDialogButtonBox::Open | QDialogButtonBox::Cancel,
        Qt::Vertical, this);
    buttonBox->setObjectName(QStringLiteral("IPTC_ok_BBX"));
    buttonBox->button(QDialogButtonBox::Open)->setText(tr("Load", "Load IPTC file"));
    // Save and Load have the accept role too; Enter must mean OK.
    buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);

    statusBar = new QStatusBar(this);
    statusBar->setSizeGripEnabled(false);
    statusBar->setStyleSheet(QStringLiteral("background-image: none; border-image: none;"));

    grid->addWidget(tabWidget, 0, 0);
    grid->addItem(new QSpacerItem(22, 22), 0, 1);
    grid->addWidget(buttonBox, 1, 1);
    grid->addWidget(statusBar, 2, 0, 1, 2);

    // Each widget is linked to the one before it, so this list is the whole keyboard order. It
    // must come after all the widgets exist.
    const QList<QWidget*> tabOrder = {captionEdit, lineEdits[kWriter], lineEdits[kHeadline], lineEdits[kSpecial],
        keywordEdit, addButton, replaceButton, deleteButton, lineEdits[kByline], lineEdits[kTitle],
        lineEdits[kCredits], lineEdits[kSource], lineEdits[kObject], dateEdit, lineEdits[kCity],
        lineEdits[kProvince], lineEdits[kCountry], lineEdits[kOtr], lineEdits[kCopyright], buttonBox, tabWidget,
        keywordList, todayButton};
    for (int i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // Searches the existing children by object name, so a widget created or named after this call
    // would stay unconnected.
    QMetaObject::connectSlotsByName(this);
    // The box emits clicked before accepted or rejected, so on_IPTC_ok_BBX_clicked has already
    // acted when accept or reject is called from here.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &CqvOptionsIPTC::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &CqvOptionsIPTC::reject);
}

void CqvOptionsIPTC::styleButtons()
{
    const QString style = flatButtonStyleSheet();
    buttonBox->setStyleSheet(style);
    addButton->setStyleSheet(style);
    replaceButton->setStyleSheet(style);
    deleteButton->setStyleSheet(style);
}

// Repeats the constructor's connection; UniqueConnection refuses the duplicate, so one click still
// sets the date once.
void CqvOptionsIPTC::connectUIElements()
{
    connect(todayButton, &QPushButton::clicked, this, &CqvOptionsIPTC::slotSetCurrentDate, Qt::UniqueConnection);
}

// Caption and date have no line edit, so callers must deal with those two fields before asking for
// one.
QLineEdit* CqvOptionsIPTC::lineEdit(EqvField field) const
{
    return lineEdits[field];
}

void CqvOptionsIPTC::showLengthMessage()
{
    statusBar->showMessage(tr("Max. length reached"), lengthMessageMilliseconds);
}

// Cuts the typed text to the field's limit and stores it. The text is written back only if it was
// cut, because setText moves the cursor to the end, which would disturb typing in the middle.
void CqvOptionsIPTC::lineEdited(EqvField field, const QString& text)
{
    const QString cut = limitUtf8Length(text, fieldInfo(field).limit);
    if (cut != text) {
        lineEdit(field)->setText(cut);
        showLengthMessage();
    }
    // Stored here in either case: setText emits no textEdited, so the shortened text would not
    // come back through this handler.
    storedTexts[field] = cut;
}

// Unlike textEdited of the line edits, textChanged also comes when the program sets the text, so a
// caption put in by loadForm is cut to 2000 bytes here as well.
void CqvOptionsIPTC::on_IPTC_t1_caption_TED_textChanged()
{
    const QString text = captionEdit->toPlainText();
    const QString cut = limitUtf8Length(text, fieldInfo(kCaption).limit);
    if (cut != text) {
        // Sets off this handler once more, with a text that fits.
        captionEdit->setPlainText(cut);
        // setPlainText leaves the cursor at the start; without this, further typing would go in
        // front of the text.
        captionEdit->moveCursor(QTextCursor::End);
        showLengthMessage();
    }
    storedTexts[kCaption] = cut;
}

// This slot and those below are connected by name and pass their field on to lineEdited.
// textEdited comes from the user's edits and not from setText, so loadForm has to fill storedTexts
// itself.
void CqvOptionsIPTC::on_IPTC_t1_writer_LED_textEdited(const QString& text) { lineEdited(kWriter, text); }
void CqvOptionsIPTC::on_IPTC_t1_headline_LED_textEdited(const QString& text) { lineEdited(kHeadline, text); }
void CqvOptionsIPTC::on_IPTC_t1_special_LED_textEdited(const QString& text) { lineEdited(kSpecial, text); }
void CqvOptionsIPTC::on_IPTC_t3_byline_LED_textEdited(const QString& text) { lineEdited(kByline, text); }
void CqvOptionsIPTC::on_IPTC_t3_title_LED_textEdited(const QString& text) { lineEdited(kTitle, text); }
void CqvOptionsIPTC::on_IPTC_t3_credits_LED_textEdited(const QString& text) { lineEdited(kCredits, text); }
void CqvOptionsIPTC::on_IPTC_t3_source_LED_textEdited(const QString& text) { lineEdited(kSource, text); }
void CqvOptionsIPTC::on_IPTC_t4_object_LED_textEdited(const QString& text) { lineEdited(kObject, text); }
void CqvOptionsIPTC::on_IPTC_t4_city_LED_textEdited(const QString& text) { lineEdited(kCity, text); }
void CqvOptionsIPTC::on_IPTC_t4_province_LED_textEdited(const QString& text) { lineEdited(kProvince, text); }
void CqvOptionsIPTC::on_IPTC_t4_country_LED_textEdited(const QString& text) { lineEdited(kCountry, text); }
void CqvOptionsIPTC::on_IPTC_t4_otr_LED_textEdited(const QString& text) { lineEdited(kOtr, text); }
void CqvOptionsIPTC::on_IPTC_t5_copyright_LED_textEdited(const QString& text) { lineEdited(kCopyright, text); }

// Runs for dates set by the program too, which is why loadForm puts its own text back after
// calling setDate.
void CqvOptionsIPTC::on_IPTC_t4_date_EDT_dateChanged(const QDate& date)
{
    storedTexts[kDate] = date.toString(QLatin1String(dateFormat));
}

void CqvOptionsIPTC::slotSetCurrentDate()
{
    dateEdit->setDate(QDate::currentDate());
    // An unchanged date edit signals nothing, and the stored text may hold a date it could not show.
    storedTexts[kDate] = dateEdit->date().toString(QLatin1String(dateFormat));
}

// Only shortens the input. The text here is not yet one of the values; it becomes a keyword
// through Add or Replace.
void CqvOptionsIPTC::on_IPTC_t2_keywords_LED_textEdited(const QString& text)
{
    const QString cut = limitUtf8Length(text, keywordLimit);
    if (cut == text) return;
    keywordEdit->setText(cut);
    showLengthMessage();
}

// Adds the input as it stands, even if the list already has the same keyword. Empty input, or a
// list that already has 100 entries, adds nothing. The focus goes back to the input so that
// several keywords can be typed in a row.
void CqvOptionsIPTC::on_IPTC_t2_kw_add_PBN_clicked()
{
    if (keywordList->count() < maxKeywords && !keywordEdit->text().isEmpty())
        keywordList->addItem(keywordEdit->text());
    keywordEdit->setFocus();
    updateKeywordBuffer();
    keywordEdit->clear();
}

void CqvOptionsIPTC::on_IPTC_t2_keywords_LED_returnPressed()
{
    on_IPTC_t2_kw_add_PBN_clicked();
    // The same key press clicks the default button next.
    suppressNextOk = true;
}

// Changes the selected entry in place, so its position in the list stays. Without a selection or
// with empty input the list is unchanged; the input keeps its text afterwards.
void CqvOptionsIPTC::on_IPTC_t2_kw_replace_PBN_clicked()
{
    QListWidgetItem* current = keywordList->currentItem();
    if (keywordList->count() > 0 && !keywordEdit->text().isEmpty() && current) current->setText(keywordEdit->text());
    keywordEdit->setFocus();
    updateKeywordBuffer();
}

void CqvOptionsIPTC::on_IPTC_t2_kw_delete_PBN_clicked()
{
    const int row = keywordList->currentRow();
    // takeItem hands the item over to the caller, so it has to be deleted here. The row is -1 when
    // nothing is selected.
    if (row >= 0) delete keywordList->takeItem(row);
    keywordEdit->setFocus();
    updateKeywordBuffer();
}

// Brings a keyword back for editing. The double click also makes it the current item, so Replace
// then changes the same entry.
void CqvOptionsIPTC::on_IPTC_t2_keywords_LST_itemDoubleClicked(QListWidgetItem* item)
{
    if (item) keywordEdit->setText(item->text());
}

// Packs the whole list anew. It must run after each change the user makes to the list, because
// collectParameters reads the buffer and the count and never the list; the two are set together so
// that they describe the same keywords.
void CqvOptionsIPTC::updateKeywordBuffer()
{
    QStringList keywords;
    for (int i = 0; i < keywordList->count(); ++i) keywords << keywordList->item(i)->text();
    keywordBuffer = CqvIptc::makeKeywordBuffer(keywords);
    keywordCount = keywords.size();
}

// Builds the one set used for both the record and value files: fifteen texts, the keyword count
// and the keyword buffer. Reading storedTexts and not the widgets preserves a date that the date
// edit cannot show.
CqvParameterSet CqvOptionsIPTC::collectParameters() const
{
    CqvParameterSet set;
    for (const SqvTextField& info : textFields) set.setValue(info.key, storedTexts[info.field]);
    set.setValue(keywordCountKey, keywordCount);
    set.setValue(keywordsKey, keywordBuffer);
    return set;
}

// Empties widgets and stored copies alike, since clearing a line edit does not update storedTexts.
void CqvOptionsIPTC::clearForm()
{
    for (QString& text : storedTexts) text.clear();
    for (QLineEdit* edit : lineEdits)
        if (edit) edit->clear();
    captionEdit->clear();
    keywordList->clear();
    keywordEdit->clear();
    keywordBuffer.clear();
    keywordCount = 0;
    // Has to follow the clearing of storedTexts, or the date would be shown but not stored. Today
    // is thus the starting value: if loadForm finds no date, today's is what a later save writes.
    slotSetCurrentDate();
}

// Expects a cleared form: empty values are skipped and keywords are appended, so contents from
// before would otherwise remain or mix with the new ones.
void CqvOptionsIPTC::loadForm(const CqvParameterSet& set)
{
    for (const SqvTextField& info : textFields) {
        QString value;
        set.getString(info.key, value);
        if (value.isEmpty()) continue;
        storedTexts[info.field] = value;
        if (info.field == kCaption) {
            captionEdit->setPlainText(value);
        } else if (info.field == kDate) {
            // A text such as "20240000" gives no valid date. The edit then goes on showing today,
            // while storedTexts keeps "20240000" and writes it back unless the user picks a date.
            const QDate date = QDate::fromString(value, QLatin1String(dateFormat));
            if (date.isValid()) dateEdit->setDate(date);
            // The value stays even where the date edit cannot show it.
            storedTexts[kDate] = value;
        } else {
            lineEdit(info.field)->setText(value);
        }
    }
    int count = 0;
    set.getValue(keywordCountKey, count);
    if (count > 0) keywordCount = count;
    QString buffer;
    set.getString(keywordsKey, buffer);
    if (!buffer.isEmpty() && keywordCount > 0) {
        keywordBuffer = buffer;
        keywordList->addItems(CqvIptc::getKeywordsFromBuffer(buffer, keywordCount));
    }
}

// Drops the form's contents and reads the record again; unsaved edits are lost.
void CqvOptionsIPTC::slotRestoreParameter()
{
    clearForm();
    loadForm(iptc->toParameterSet());
}

void CqvOptionsIPTC::slotSaveParameter()
{
    iptc->setNamedFromParameterSet(collectParameters());
}

// Writes the current form to a file and leaves the record alone. A failure is reported here, with
// the path and the reason, and the dialog stays open.
void CqvOptionsIPTC::slotCustomSaveParameter()
{
    const QString path = s_fileNameAsker.load()(this, true);
    if (path.isEmpty()) return;
    const SqvSaveStatus saved
        = saveParameterSetFile(path, collectParameters(), NqvSaveFile::EqvReport_callerOnly);
    if (saved) return;
    showMessageBox(this, tr("Save File"), tr("The IPTC values could not be saved."),
        QDir::toNativeSeparators(path) + QStringLiteral(": ") + saved.reason,
        QString::fromLatin1(kWarningIconPath));
}

// Fills the form from a value file. The record changes only when the form is saved or the dialog
// is closed other than by Cancel.
void CqvOptionsIPTC::slotCustomRestoreParameter()
{
    const QString path = s_fileNameAsker.load()(this, false);
    if (path.isEmpty()) return;
    // A value file comes from anywhere: it is checked in full before the form is touched.
    QString problem;
    CqvXmlParameterSet xml;
    const QFileInfo info(path);
    // The first failing check gives the message, and the order matters: the size is tested before
    // the file is parsed, so an oversized file is not read in. A file of exactly 1048576 bytes
    // still passes.
    if (!info.isFile() || !info.isReadable())
        problem = tr("The file cannot be read.");
    else if (info.size() > maxValueFileBytes)
        problem = tr("The file is too large for IPTC values.");
    else if (!xml.loadFromFile(path) || xml.getRoot().getName() != "ParameterSet")
        problem = tr("The file holds no IPTC values.");
    if (!problem.isEmpty()) {
        showMessageBox(this, tr("Load File"), problem, QDir::toNativeSeparators(path),
            QString::fromLatin1(kWarningIconPath));
        return;
    }
    clearForm();
    loadForm(xml.toParameterSet());
}

// Does the work of all four buttons. Save and Load leave the dialog open.
void CqvOptionsIPTC::on_IPTC_ok_BBX_clicked(QAbstractButton* button)
{
    switch (buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        // The flag is set when Enter was pressed in the keyword input; that one click is used up
        // and the flag cleared below, so a later OK works normally.
        if (!suppressNextOk) {
            slotSaveParameter();
            close();
        }
        suppressNextOk = false;
        break;
    case QDialogButtonBox::Save:
        slotCustomSaveParameter();
        break;
    case QDialogButtonBox::Open:
        slotCustomRestoreParameter();
        break;
    case QDialogButtonBox::Cancel:
        // Must come before close(): closing a visible dialog calls reject(), which would otherwise
        // write the form into the record. The box's rejected signal then calls reject() once more
        // and finds the flag still false.
        applyOnClose = false;
        close();
        break;
    default:
        break;
    }
}

// The button box's accepted signal comes with Save and Load as well; the dialog ends only by
// closing.
void CqvOptionsIPTC::accept() { }

// The common way out for OK, Cancel, Escape and the title bar's close button. The record is
// written before QDialog::reject, so whoever reacts to the rejected or finished signal finds the
// new values in it.
void CqvOptionsIPTC::reject()
{
    if (applyOnClose) slotSaveParameter();
    QDialog::reject();
}
