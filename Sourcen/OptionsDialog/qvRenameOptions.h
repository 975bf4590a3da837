#pragma once

#include "Files/qvRenameScheme.h"

#include <QtCore/QString>
#include <QtWidgets/QGroupBox>

class QCheckBox;
class QLabel;
class QLineEdit;

// The group box that edits how batch-processed files are named: a base name, an optional
// running index with its start value, an optional blank before the index and whether digits at
// the end of a name are cut off; it shows the name the scheme gives an example source. The file
// dialog of the scanning program embeds it with its selection row; the colour server's window
// builds it without that row and without the grey box style.
//
// Modes as in CqvRenameScheme; the box itself sets 0, 2 and 3 and shows a scheme of mode 1 like
// mode 3. User edits reach the slots queued, so a test has to let events run.
class CqvRenameOptions : public QGroupBox
{
    Q_OBJECT

public:
    explicit CqvRenameOptions(QWidget* parent = nullptr, bool forColourServer = false);
    ~CqvRenameOptions() override;

    void setScheme(const CqvRenameScheme& scheme);
    const CqvRenameScheme& scheme() const { return mScheme; }
    // Puts the text into the name field and handles it as if it had been typed.
    void setBaseName(const QString& name);
    void setExampleSource(const QString& path);
    QString exampleSource() const { return mExampleSource; }
    // Stores the widgets with `index` as start index; `advance` steps the scheme on by one.
    void setStartIndex(const QString& index, bool advance);
    // The mode with the scheme's own base name and start index.
    void setMode(int mode);
    int mode() const { return mMode; }
    void setSelectionVisible(bool visible);
    bool isSelectionVisible() const;
    bool isSelectionChecked() const;
    void setSelectionChecked(bool checked);
    // False, with the reason in lastError() and the scheme unchanged, for a negative start index
    // or a base name that cannot be part of a file name (which would put the output elsewhere).
    bool applyScheme(int mode, const QString& baseName, const QString& startIndex);
    QString lastError() const { return mLastError; }

    void updateFromScheme();
    void storeFromWidgets();

signals:
    void signalValueChanged();

public slots:
    void slotBaseNameChanged(const QString& text);
    void slotIndexChanged(const QString& text);
    void slotUseIndexChanged(bool on);
    void slotUseSpaceChanged(bool on);
    void slotCutImageNameNumberChanged(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Remembers the name as typed and with its trailing digits cut; returns the mode it asks for.
    int rememberBaseName(const QString& name);
    void buildWidgets(bool forColourServer);
    // The name to show for the current state of "Cut off numbers".
    QString rememberedBaseName() const;

    int mMode = 0;
    QString mCutBaseName;
    QString mFullBaseName;
    QString mExampleSource;
    CqvRenameScheme mScheme;
    QString mLastError;

    QLineEdit* mBaseName = nullptr;
    QLabel* mExample = nullptr;
    QLineEdit* mStartIndex = nullptr;
    QCheckBox* mUseIndex = nullptr;
    QCheckBox* mUseSpace = nullptr;
    QCheckBox* mCutNumber = nullptr;
    QLabel* mSelectionLabel = nullptr;
    QCheckBox* mSelection = nullptr;
};
