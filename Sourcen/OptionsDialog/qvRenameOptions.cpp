/*
 * Keeps a naming scheme and the widgets that edit it in step. A user's edit reaches a slot that
 * picks the mode, stores the fields in the scheme and then fills the widgets from it again, so the
 * scheme decides what mode is shown. Beside the scheme the box remembers the name in two forms, as
 * typed and without its trailing digits, so that the cut can be undone. Storing has to come before
 * refreshing, because updateFromScheme() overwrites both the fields and mMode.
 */
#include "OptionsDialog/qvRenameOptions.h"

#include "Files/qvFileNameValidator.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QRegularExpression>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>

namespace {
// Has to equal the context written out in the QT_TRANSLATE_NOOP calls; otherwise the lookup at run
// time does not find the marked texts.
constexpr char kContext[] = "qvRenameOptionsWidget";
// The source a widget's text or tool tip is translated from, kept on the widget so that a
// language chosen at run time sets it again.
constexpr char kTextSource[] = "qvTextSource";
constexpr char kToolTipSource[] = "qvToolTipSource";

// A widget without a source property yields an empty array and is left alone, so this can run over
// every child, line edits and the example included.
void setTranslatedTexts(QWidget* widget)
{
    const QByteArray text = widget->property(kTextSource).toByteArray();
    const QByteArray tip = widget->property(kToolTipSource).toByteArray();
    if (!text.isEmpty()) {
        const QString translated = QCoreApplication::translate(kContext, text.constData());
        if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(translated);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(translated);
    }
    if (!tip.isEmpty()) widget->setToolTip(QCoreApplication::translate(kContext, tip.constData()));
}

template<class T>
T* translated(T* widget, const char* name, const char* text)
{
    widget->setObjectName(QLatin1String(name));
    widget->setProperty(kTextSource, QByteArray(text));
    setTranslatedTexts(widget);
    return widget;
}

// The example is a whole path, mostly longer than the box is wide: it is drawn cut in the middle,
// so the folder's start and the new file name both show, and the tool tip holds all of it.
class CqvPathLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // The text is shortened at each paint, so it follows a resize, while text() keeps the whole
    // path for the tool tip.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
    }
};

QLabel* rowLabel(const char* name, const char* text, QWidget* parent)
{
    auto* label = translated(new QLabel(parent), name, text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QCheckBox* checkBox(const char* name, const char* text, QWidget* parent)
{
    return translated(new QCheckBox(parent), name, text);
}

// Modes 1 to 3 carry a running index; 0 or a value out of range counts as none.
bool usesIndex(int mode)
{
    return mode >= 1 && mode <= 3;
}
} // namespace

CqvRenameOptions::CqvRenameOptions(QWidget* parent, bool forColourServer) : QGroupBox(parent)
{
    buildWidgets(forColourServer);
    mCutNumber->setChecked(CqvSingleton<CqvFilterOptions>::instance().getCutNumberAllowed());

    // User edits are handled after the widget's own signal has returned.
    connect(mBaseName, &QLineEdit::textEdited, this, &CqvRenameOptions::slotBaseNameChanged, Qt::QueuedConnection);
    // textEdited and clicked are not sent by setText() and setChecked(), so the code below can
    // fill the widgets without re-entering these slots.
    connect(mStartIndex, &QLineEdit::textEdited, this, &CqvRenameOptions::slotIndexChanged, Qt::QueuedConnection);
    connect(mUseIndex, &QCheckBox::clicked, this, &CqvRenameOptions::slotUseIndexChanged, Qt::QueuedConnection);
    connect(mUseSpace, &QCheckBox::clicked, this, &CqvRenameOptions::slotUseSpaceChanged, Qt::QueuedConnection);
    connect(mCutNumber, &QCheckBox::clicked, this, &CqvRenameOptions::slotCutImageNameNumberChanged,
        Qt::QueuedConnection);
    // The options object keeps the tick, and the constructor of the next box reads it from there.
    connect(mCutNumber, &QCheckBox::clicked, &CqvSingleton<CqvFilterOptions>::instance(),
        &CqvFilterOptions::slotSetCutNumberAllowed);
    // These connections are not queued, so signalValueChanged() goes out before the slots above
    // have brought the scheme up to date.
    for (QLineEdit* edit : {mBaseName, mStartIndex})
        connect(edit, &QLineEdit::textChanged, this, &CqvRenameOptions::signalValueChanged);
    for (QCheckBox* box : {mUseIndex, mUseSpace, mCutNumber})
        connect(box, &QCheckBox::clicked, this, &CqvRenameOptions::signalValueChanged);

    updateFromScheme();
}

CqvRenameOptions::~CqvRenameOptions() = default;

void CqvRenameOptions::buildWidgets(bool forColourServer)
{
    setObjectName(QStringLiteral("qvRenameOptionsWidget"));
    resize(437, 169);
    setAutoFillBackground(false);
    setStyleSheet(forColourServer
            ? QString()
            : QStringLiteral("QGroupBox{ background-color: #DADADA; border: 2px solid #BABABA; border-radius: 3px;}"));

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(15, 13, 50, 18);

    grid->addWidget(rowLabel("renameBaseName_LBL", QT_TRANSLATE_NOOP("qvRenameOptionsWidget", "Name:"), this), 0, 0);
    mBaseName = new QLineEdit(this);
    mBaseName->setObjectName(QStringLiteral("baseName_LED"));
    mBaseName->setMinimumWidth(100);
    mBaseName->setMaximumWidth(500);
    mBaseName->setValidator(new CqvFileNameValidator(mBaseName));
    grid->addWidget(mBaseName, 0, 1);

    grid->addWidget(rowLabel("exampleText_LBL", QT_TRANSLATE_NOOP("qvRenameOptionsWidget", "Example:"), this), 1, 0);
    mExample = new CqvPathLabel(QStringLiteral("/"), this);
    mExample->setObjectName(QStringLiteral("example_LBL"));
    mExample->setMinimumWidth(100);
    mExample->setMaximumWidth(500);
    grid->addWidget(mExample, 1, 1);

    grid->addWidget(rowLabel("startIndexText_LBL", QT_TRANSLATE_NOOP("qvRenameOptionsWidget", "Start Index:"), this), 2, 0);
    auto* row = new QHBoxLayout();
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(20);
    mStartIndex = new QLineEdit(this);
    mStartIndex->setObjectName(QStringLiteral("startIndex_LED"));
    mStartIndex->setFixedWidth(80);
    // One to eight digits, so at most 99999999, which fits an int. The field can still be emptied
    // while typing, which slotIndexChanged() takes as index off. setText() bypasses the validator.
    mStartIndex->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d{1,8}$")), mStartIndex));
    mUseIndex = checkBox("useIndex_CBX", QT_TRANSLATE_NOOP("qvRenameOptionsWidget", "Index active"), this);
    mUseSpace = checkBox("useSpace_CBX", QT_TRANSLATE_NOOP("qvRenameOptionsWidget", "Space"), this);
    mUseSpace->setEnabled(false);
    row->addWidget(mStartIndex);
    row->addWidget(mUseIndex);
    row->addWidget(mUseSpace);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(row, 2, 1);

    mCutNumber = checkBox("cutNumber_CBX", QT_TRANSLATE_NOOP("qvRenameOptionsWidget", "Cut off numbers at the end of file names"), this);
    mCutNumber->setProperty(kToolTipSource,
        QByteArray(QT_TRANSLATE_NOOP("qvRenameOptionsWidget",
            "If activated, already existing numbers at the end of files names will be cut off.\nThis is helpful for "
            "using the automatic index naming option in the \"Save As\" dialog for batch processing.")));
    // checkBox() applied the texts before the tool tip's source was set, so they are applied once
    // more.
    setTranslatedTexts(mCutNumber);
    grid->addWidget(mCutNumber, 3, 1);

    mSelectionLabel = rowLabel("selection_LBL", QT_TRANSLATE_NOOP("qvRenameOptionsWidget", "Selection"), this);
    mSelection = checkBox("selection_CBX", QT_TRANSLATE_NOOP("qvRenameOptionsWidget", "Process in JobManager selected entries"), this);
    grid->addWidget(mSelectionLabel, 4, 0);
    grid->addWidget(mSelection, 4, 1);
    // The row is built in either case and only hidden for the colour server, so the selection
    // methods always have their widgets.
    setSelectionVisible(!forColourServer);
}

void CqvRenameOptions::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    for (QWidget* widget : findChildren<QWidget*>()) setTranslatedTexts(widget);
}

// The mode that rememberBaseName() works out is dropped here: the mode of the given scheme counts.
void CqvRenameOptions::setScheme(const CqvRenameScheme& scheme)
{
    mScheme = scheme;
    // A scheme from outside (a hot folder's) brings its name: mode 0 shows it and switching the
    // index back on must not lose it.
    rememberBaseName(scheme.baseName());
    updateFromScheme();
}

// setText() sends no textEdited, so the slot is called by hand, and it runs at once instead of
// queued.
void CqvRenameOptions::setBaseName(const QString& name)
{
    mBaseName->setText(name);
    slotBaseNameChanged(name);
}

void CqvRenameOptions::setExampleSource(const QString& path)
{
    mExampleSource = path;
    updateFromScheme();
}

// The index is stored only in modes 1 to 3. In mode 0 the text is dropped and updateFromScheme()
// clears the field again.
void CqvRenameOptions::setStartIndex(const QString& index, bool advance)
{
    mStartIndex->setText(index);
    storeFromWidgets();
    if (advance) mScheme.advanceIndex();
    updateFromScheme();
}

void CqvRenameOptions::setMode(int mode)
{
    applyScheme(mode, mScheme.baseName(), mScheme.startIndex());
}

void CqvRenameOptions::setSelectionVisible(bool visible)
{
    // Hidden, not merely invisible, so a form that is shown later keeps the row out.
    mSelection->setVisible(visible);
    mSelectionLabel->setVisible(visible);
}

bool CqvRenameOptions::isSelectionVisible() const
{
    return !mSelection->isHidden();
}

bool CqvRenameOptions::isSelectionChecked() const
{
    return mSelection->isChecked();
}

void CqvRenameOptions::setSelectionChecked(bool checked)
{
    mSelection->setChecked(checked);
}

// A refusal leaves the widgets as they are. A later success does not clear lastError(), so read it
// only right after false.
bool CqvRenameOptions::applyScheme(int mode, const QString& baseName, const QString& startIndex)
{
    // The scheme refuses a negative index and a name with a folder separator or colon alike.
    if (!mScheme.set(mode, baseName, startIndex)) {
        mLastError = mScheme.errorText();
        return false;
    }
    updateFromScheme();
    return true;
}

void CqvRenameOptions::updateFromScheme()
{
    // Without the blockers, filling the line edits would send signalValueChanged() although the
    // user changed nothing.
    const QSignalBlocker b1(mBaseName), b2(mStartIndex), b3(mUseIndex), b4(mUseSpace), b5(mCutNumber);
    mBaseName->setText(mScheme.baseName());
    // Reading the mode back drops one that a slot had picked but the scheme refused.
    mMode = mScheme.mode();
    if (usesIndex(mMode)) {
        mUseIndex->setChecked(true);
        mUseSpace->setEnabled(true);
        mUseSpace->setChecked(mMode == 2);
        mCutNumber->setEnabled(true);
        mStartIndex->setText(mScheme.startIndex());
    } else {
        mUseIndex->setChecked(false);
        mUseSpace->setEnabled(false);
        mUseSpace->setChecked(false);
        mCutNumber->setEnabled(false);
        // Without an index the name is shown as typed, digits included, in place of the scheme's
        // name set above.
        mBaseName->setText(mFullBaseName);
        mStartIndex->clear();
    }
    mExample->setText(mScheme.makeName(mExampleSource));
    mExample->setToolTip(mExample->text());
}

void CqvRenameOptions::storeFromWidgets()
{
    QString baseName = mScheme.baseName();
    QString startIndex = mScheme.startIndex();
    // In mode 0 with the cut ticked, the scheme can still hold the cut name, so the full one put
    // back into the field has to be stored. Otherwise mode 0 keeps the scheme's name, as mode 1
    // does.
    if (mMode == 2 || mMode == 3 || (!mUseIndex->isChecked() && mCutNumber->isChecked())) baseName = mBaseName->text();
    if (usesIndex(mMode)) startIndex = mStartIndex->text();
    if (!mScheme.set(mMode, baseName, startIndex)) mLastError = mScheme.errorText();
}

// "Scan 012" is cut to "Scan" and gives mode 2, because a blank stands before the digits;
// "Scan012" is also cut to "Scan" but gives 3. "2024" keeps its first character and becomes "2".
// For an empty name `kept` is -1, which the last line checks before it reads a character.
int CqvRenameOptions::rememberBaseName(const QString& name)
{
    // The last kept character: digits are walked over from the end, the first character never.
    int kept = name.size() - 1;
    while (kept > 0 && name.at(kept).isDigit()) --kept;
    mFullBaseName = name;
    mCutBaseName = name.left(kept + 1).trimmed();
    const bool endedInDigits = kept < name.size() - 1;
    // A name without trailing digits asks for an index only if the scheme already has a start
    // value.
    if (!endedInDigits && mScheme.startIndex().isEmpty()) return 0;
    return (kept >= 0 && name.at(kept) == QLatin1Char(' ')) ? 2 : 3;
}

QString CqvRenameOptions::rememberedBaseName() const
{
    return mCutNumber->isChecked() ? mCutBaseName : mFullBaseName;
}

void CqvRenameOptions::slotBaseNameChanged(const QString& text)
{
    const int cursor = mBaseName->cursorPosition();
    // Text equal to the remembered name brings no new digits to judge, so the index is switched
    // off and the remembered forms stay.
    if (text == rememberedBaseName())
        mMode = 0;
    else
        mMode = rememberBaseName(text);
    if (!mScheme.set(mMode, text, mScheme.startIndex())) mLastError = mScheme.errorText();
    updateFromScheme();
    // The refresh calls setText(), which moves the cursor to the end; without this, typing in the
    // middle of a name would jump.
    mBaseName->setCursorPosition(cursor);
}

void CqvRenameOptions::slotIndexChanged(const QString& text)
{
    const int cursor = mStartIndex->cursorPosition();
    const bool on = !text.isEmpty();
    mUseIndex->setChecked(on);
    // setChecked() sends no clicked, so the slot for the box has to be called directly. Emptying
    // the field thus ends in mode 0.
    slotUseIndexChanged(on);
    mStartIndex->setCursorPosition(cursor);
}

void CqvRenameOptions::slotUseIndexChanged(bool on)
{
    {
        // The field changes before the scheme does, so signalValueChanged() is held back for this
        // step.
        const QSignalBlocker blocker(mBaseName);
        if (on) {
            // Switching the index off also unticks the space box, so switching it on again starts
            // in mode 3 even if it was 2 before.
            mMode = mUseSpace->isChecked() ? 2 : 3;
            mBaseName->setText(rememberedBaseName());
        } else {
            mMode = 0;
            mBaseName->setText(mFullBaseName);
        }
    }
    storeFromWidgets();
    updateFromScheme();
}

void CqvRenameOptions::slotUseSpaceChanged(bool on)
{
    // The box is enabled only while an index is active, so there is no case for mode 0.
    mMode = on ? 2 : 3;
    storeFromWidgets();
    updateFromScheme();
}

void CqvRenameOptions::slotCutImageNameNumberChanged(bool on)
{
    mMode = mUseSpace->isChecked() ? 2 : 3;
    // With "Scan 012" remembered, ticking shows "Scan" and unticking brings "Scan 012" back.
    // setText() sends no textEdited, so the cut name is not remembered in place of the full one.
    mBaseName->setText(on && mUseIndex->isChecked() ? mCutBaseName : mFullBaseName);
    storeFromWidgets();
    updateFromScheme();
}
