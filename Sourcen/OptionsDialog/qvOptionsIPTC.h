#pragma once

#include <QtWidgets/QDialog>

#include <array>

class CqvIptc;
class CqvParameterSet;
class CqvNonScrollableTabBarTabWidget;
class QAbstractButton;
class QDate;
class QDateEdit;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

// The text as long as it fits `limit` bytes of UTF-8: characters are removed from its end.
QString limitUtf8Length(const QString& text, int limit);

// The modal dialog in which the user edits the IPTC record of a scan frame. It keeps its own
// copy of every value while open and writes them into the record as a whole when confirmed:
// OK, Escape and the window's close button apply the edits, only Cancel drops them. The
// datasets the record carried through from an opened file stay in either case.
class CqvOptionsIPTC : public QDialog
{
    Q_OBJECT

public:
    // Asks the user for the file to save the values into (`forSaving`) or to load them from;
    // empty when the user cancelled. Tests hand in their own.
    using FileNameAsker = QString (*)(QWidget* parent, bool forSaving);
    // Null restores the file dialog.
    static void setFileNameAsker(FileNameAsker asker);

    // `iptc` must outlive the dialog.
    CqvOptionsIPTC(CqvIptc* iptc, QWidget* parent);
    ~CqvOptionsIPTC() override;

public slots:
    void slotSetCurrentDate();
    void connectUIElements();
    void slotRestoreParameter();
    void slotSaveParameter();
    void slotCustomRestoreParameter();
    void slotCustomSaveParameter();
    void accept() override;
    void reject() override;
    void on_IPTC_ok_BBX_clicked(QAbstractButton* button);
    void on_IPTC_t1_caption_TED_textChanged();
    void on_IPTC_t1_writer_LED_textEdited(const QString& text);
    void on_IPTC_t1_headline_LED_textEdited(const QString& text);
    void on_IPTC_t1_special_LED_textEdited(const QString& text);
    void on_IPTC_t3_byline_LED_textEdited(const QString& text);
    void on_IPTC_t3_title_LED_textEdited(const QString& text);
    void on_IPTC_t3_credits_LED_textEdited(const QString& text);
    void on_IPTC_t3_source_LED_textEdited(const QString& text);
    void on_IPTC_t4_object_LED_textEdited(const QString& text);
    void on_IPTC_t4_date_EDT_dateChanged(const QDate& date);
    void on_IPTC_t4_city_LED_textEdited(const QString& text);
    void on_IPTC_t4_province_LED_textEdited(const QString& text);
    void on_IPTC_t4_country_LED_textEdited(const QString& text);
    void on_IPTC_t4_otr_LED_textEdited(const QString& text);
    void on_IPTC_t5_copyright_LED_textEdited(const QString& text);
    void on_IPTC_t2_keywords_LED_textEdited(const QString& text);
    void on_IPTC_t2_kw_add_PBN_clicked();
    void on_IPTC_t2_kw_replace_PBN_clicked();
    void on_IPTC_t2_kw_delete_PBN_clicked();
    void on_IPTC_t2_keywords_LST_itemDoubleClicked(QListWidgetItem* item);
    void on_IPTC_t2_keywords_LED_returnPressed();

public:
    // The text fields with a stored text, in the order of the form's table.
    enum EqvField
    {
        kCaption,
        kWriter,
        kHeadline,
        kSpecial,
        kByline,
        kTitle,
        kCredits,
        kSource,
        kObject,
        kDate,
        kCity,
        kProvince,
        kCountry,
        kOtr,
        kCopyright,
        kFieldCount
    };

private:
    CqvParameterSet collectParameters() const;
    void clearForm();
    void loadForm(const CqvParameterSet& set);
    void updateKeywordBuffer();
    void styleButtons();
    void buildForm();
    // Cuts a line edit's text to its field's limit and keeps it as the stored text.
    void lineEdited(EqvField field, const QString& text);
    QLineEdit* lineEdit(EqvField field) const;
    void showLengthMessage();

    CqvIptc* iptc;
    bool suppressNextOk = false;
    bool applyOnClose = false;
    QStatusBar* statusBar = nullptr;
    std::array<QString, kFieldCount> storedTexts;
    int keywordCount = 0;
    QString keywordBuffer;

    CqvNonScrollableTabBarTabWidget* tabWidget = nullptr;
    QPlainTextEdit* captionEdit = nullptr;
    std::array<QLineEdit*, kFieldCount> lineEdits {};
    QDateEdit* dateEdit = nullptr;
    QPushButton* todayButton = nullptr;
    QLineEdit* keywordEdit = nullptr;
    QListWidget* keywordList = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* replaceButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};
