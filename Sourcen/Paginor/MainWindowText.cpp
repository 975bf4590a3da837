// The print-layout window's text tools: the three kinds of text, the text toolbar loaded from
// and applied to the current text item, and the shadow controls as undo steps.
#include "Paginor/MainWindow.h"

#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/ItemLifeCommands.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/Page.h"
#include "Paginor/PreviewPaper.h"
#include "Paginor/ShadowCommands.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"
#include "Paginor/TextWidgetsForm.h"
#include "Paginor/TransformItem.h"

#include <QtGui/QFontInfo>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QDial>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QFontDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

namespace paginor {

namespace {

// a and b are equal when they differ by no more than a millionth of a millionth of the smaller.
bool fuzzyEqual(double a, double b)
{
    // The tolerance scales with the values: 100 and 100.00000000005 differ by 5e-11, which scales
    // to 50 and stays below 100, so they count as equal. Zero equals only zero, since the smaller
    // magnitude is then 0.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

// Keeps an edit that changes nothing from becoming an undo step. The numbers are compared with a
// tolerance, the switch and the colour exactly.
bool sameShadow(const ShadowEffect::Parameters& a, const ShadowEffect::Parameters& b)
{
    return a.enabled == b.enabled && fuzzyEqual(a.distance, b.distance) && fuzzyEqual(a.angle, b.angle)
        && fuzzyEqual(a.radius, b.radius) && a.color == b.color;
}

// The tool tip is the only place where the chosen colour is kept, and shownColour reads it back
// from there. The name has the form #rrggbb, so transparency is lost on the way.
void showColour(QPushButton* button, const QColor& colour)
{
    button->setToolTip(colour.name());
    button->setStyleSheet(colourButtonStyle(colour));
}

// The colour a button shows: its tool tip carries the colour's name.
QColor shownColour(const QPushButton* button)
{
    return QColor(button->toolTip());
}

// The push-button border pictures are drawn as plain borders in this program's own style.
const char kTextToolbarStyle[] = "QToolBar { background: #cccccc; } QToolBar { padding: 4px; }"
                                 "QToolButton { margin: 7px 2px 7px 3px; width: 14px; height: 14px; padding: 0px;"
                                 " border: 3px solid #b8b8b8; background: #eeeeee; }"
                                 "QToolButton:hover { background: #f8f8f8; }"
                                 "QToolButton:pressed, QToolButton:checked { background: #c8c8c8; }"
                                 "QToolButton#rightButton { border-left-width: 0px; }"
                                 "QToolButton#leftButton { border-right-width: 0px; }"
                                 "QToolButton#centerButton { border-left-width: 0px; border-right-width: 0px; }";

} // namespace

QString colourButtonStyle(const QColor& colour)
{
    // The label must stay readable on its own background: #cc0000 averages 204 / 3 = 68 and gets
    // white text, #888888 averages 136 and gets black.
    const int average = (colour.red() + colour.green() + colour.blue()) / 3;
    return QStringLiteral("QPushButton { margin: 0px 4px 0px 7px;min-width: 20px; border-radius: 0; border: 1px "
                          "solid black; padding: 1px; border-image: none; color: %1; background-color:%2; }")
        .arg(average < 128 ? QStringLiteral("white") : QStringLiteral("black"), colour.name());
}

// Runs once, after the form's actions and the view exist, since it connects to both. The start
// values are set before the signals are connected, so filling the controls does not count as an
// edit.
void MainWindow::buildTextToolbar()
{
    // The text controls are first built on an invisible holder of zero size. addWidget then moves
    // the ones in use into the toolbar, and any left behind stay out of sight.
    auto* holder = new QWidget(this);
    holder->setFixedSize(0, 0);
    holder->hide();
    mTextForm->setupUi(holder);
    const MainWindowForm& f = *mForm;
    TextWidgetsForm& t = *mTextForm;

    mTextToolbar = new QToolBar(this);
    mTextToolbar->setObjectName(QStringLiteral("textToolbar"));
    mTextToolbar->setStyleSheet(QString::fromLatin1(kTextToolbarStyle));
    mTextToolbar->addAction(f.actionFontDialog);
    mTextToolbar->addSeparator();
    // Appended to the sheet the box already has, because setStyleSheet alone would replace it.
    t.fontComboBox->setStyleSheet(t.fontComboBox->styleSheet() + QStringLiteral(" QFontComboBox { margin: 0px 4px 0px 5px; }"));
    mTextToolbar->addWidget(t.fontComboBox);
    t.spinBoxSize->setStyleSheet(QStringLiteral("QSpinBox { margin: 0px 10px 0px 4px; }"));
    mTextToolbar->addWidget(t.spinBoxSize);
    mTextToolbar->addSeparator();
    // The button needs a colour from the start, since the colour dialog opens on whatever its tool
    // tip names.
    showColour(t.pushButtonColor, Qt::black);
    t.pushButtonColor->setAutoFillBackground(true);
    mTextToolbar->addWidget(t.pushButtonColor);
    mTextToolbar->addSeparator();
    for (QAction* a : {f.actionTextBold, f.actionTextItalic, f.actionTextUnderlined, f.actionTextStriked})
        mTextToolbar->addAction(a);
    mTextToolbar->addSeparator();
    // Kept as a named list because it is walked twice, once for the toolbar and once for the
    // group. The order here is the order of the buttons.
    const std::initializer_list<QAction*> alignments = {
        f.actionTextAlignLeft, f.actionTextAlignCentered, f.actionTextAlignRight, f.actionTextAlignJustified};
    for (QAction* a : alignments) mTextToolbar->addAction(a);
    mTextToolbar->addSeparator();
    mTextToolbar->addWidget(t.marginWidget);
    mTextToolbar->addSeparator();
    t.shadowWidget->setStyleSheet(QStringLiteral("#shadowWidget { margin: 0px 0px 0px 4px; }"));
    mTextToolbar->addWidget(t.shadowWidget);
    // They stay hidden until updateTextToolbar finds a current text item.
    for (QWidget* control : t.shadowControls()) control->hide();
    showColour(t.shadowColorButton, QColor(QStringLiteral("#888888")));

    // onTextFontEdited(QAction*) turns this number back into a Qt::Alignment, so each action in
    // the group must carry one.
    f.actionTextAlignLeft->setData(int(Qt::AlignLeft));
    f.actionTextAlignCentered->setData(int(Qt::AlignHCenter));
    f.actionTextAlignRight->setData(int(Qt::AlignRight));
    f.actionTextAlignJustified->setData(int(Qt::AlignJustify));
    auto* alignmentGroup = new QActionGroup(this);
    // With an exclusive group, checking one alignment clears the others, and updateTextToolbar
    // only has to check the right one.
    alignmentGroup->setExclusive(true);
    for (QAction* a : alignments) alignmentGroup->addAction(a);
    // triggered comes from user activation and not from setChecked, so loading the toolbar does
    // not write an alignment back to the text.
    connect(alignmentGroup, &QActionGroup::triggered, this, qOverload<QAction*>(&MainWindow::onTextFontEdited));

    // The signals carry different arguments and the slot is overloaded. The lambda drops the
    // arguments and picks the version that reads the whole toolbar.
    const auto edited = [this] { onTextFontEdited(); };
    connect(t.fontComboBox, &QFontComboBox::currentFontChanged, this, edited);
    connect(t.spinBoxSize, qOverload<int>(&QSpinBox::valueChanged), this, edited);
    connect(t.marginSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, edited);
    for (QAction* a : {f.actionTextBold, f.actionTextItalic, f.actionTextUnderlined, f.actionTextStriked})
        connect(a, &QAction::triggered, this, edited);
    const std::pair<QPushButton*, QAction*> styleButtons[] = {{t.pushButtonBold, f.actionTextBold},
        {t.pushButtonItalic, f.actionTextItalic}, {t.pushButtonUnderlined, f.actionTextUnderlined},
        {t.pushButtonStriked, f.actionTextStriked}};
    // trigger flips the action as a click would and emits triggered, so these buttons take the
    // same path as the toolbar's own.
    for (const auto& pair : styleButtons) connect(pair.first, &QPushButton::toggled, pair.second, &QAction::trigger);
    connect(t.pushButtonColor, &QPushButton::clicked, this, &MainWindow::textChangeColor);
    // clicked is used and not toggled: updateEffectToolbar sets this box from code, and that must
    // not push an undo step.
    connect(t.shadowEnabled, &QCheckBox::clicked, this, &MainWindow::onItemEffectEdited);
    // valueChanged also fires when code sets the value, which is why updateEffectToolbar blocks
    // the spin boxes and the dial while it loads them.
    connect(t.shadowDistanceSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &MainWindow::onItemEffectEdited);
    connect(t.shadowRadiusSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &MainWindow::onItemEffectEdited);
    connect(t.shadowAngleSlider, &QDial::valueChanged, this, &MainWindow::onItemEffectEdited);
    connect(t.shadowColorButton, &QPushButton::clicked, this, &MainWindow::changeShadowColor);
    connect(view(), &GraphicsView::transformItemChanged, this, &MainWindow::updateTextToolbar);
    // The step changes the spin box value, and valueChanged then applies the new size to the text.
    connect(f.actionTextBigger, &QAction::triggered, t.spinBoxSize, &QSpinBox::stepUp);
    connect(f.actionTextSmaller, &QAction::triggered, t.spinBoxSize, &QSpinBox::stepDown);
    f.actionTextBigger->setShortcut(QKeySequence::ZoomIn);
    f.actionTextSmaller->setShortcut(QKeySequence::ZoomOut);

    addToolBar(Qt::TopToolBarArea, mTextToolbar);
    mTextToolbar->setAllowedAreas(Qt::TopToolBarArea);
    mTextToolbar->setMovable(false);
    mTextToolbar->setEnabled(false);

    // The style draws the style and alignment buttons as two rows without inner borders.
    f.actionTextBold->setObjectName(QStringLiteral("leftButton"));
    f.actionTextAlignLeft->setObjectName(QStringLiteral("leftButton"));
    for (QAction* a : {f.actionTextItalic, f.actionTextUnderlined, f.actionTextAlignCentered, f.actionTextAlignRight})
        a->setObjectName(QStringLiteral("centerButton"));
    f.actionTextStriked->setObjectName(QStringLiteral("rightButton"));
    f.actionTextAlignJustified->setObjectName(QStringLiteral("rightButton"));
    // Style sheet selectors match widgets, not actions, so the names are copied to the buttons the
    // toolbar made for the actions. This has to follow both the adding and the naming of the
    // actions. Buttons without a default action keep their own names.
    for (QToolButton* button : mTextToolbar->findChildren<QToolButton*>()) {
        if (button->defaultAction()) button->setObjectName(button->defaultAction()->objectName());
    }
}

// Finds the text that the toolbar acts on, or null when there is none; the text handlers here
// start with this check. Only the first selected item counts when several are selected.
TextSubItem* MainWindow::currentTextItem() const
{
    if (!mDocument) return nullptr;
    const QList<QGraphicsItem*> selected = mDocument->scene()->selectedItems();
    if (selected.isEmpty()) return nullptr;
    if (TextSubItem* sub = TextSubItem::fromItem(selected.first())) return sub;
    // While a transform frame is in use, the selected item need not be the text itself, so the
    // text is found through the item the frame tracks. The type check is what makes the cast
    // valid.
    const QPointer<TransformItem> helper = view()->transformHelper();
    if (helper && helper->trackable() && helper->trackable()->type() == TextItem::Type)
        return static_cast<TextItem*>(helper->trackable())->textSubItem();
    return nullptr;
}

void MainWindow::editAddText()
{
    addTextItem(TextKind::Text);
}

void MainWindow::editAddHeadline()
{
    addTextItem(TextKind::Headline);
}

void MainWindow::editAddCopyright()
{
    addTextItem(TextKind::Copyright);
}

// Places a new text box on the current page, fills and formats it, then activates it. Without a
// document, or when the current paper does not sit on a page, nothing is created.
void MainWindow::addTextItem(TextKind kind)
{
    if (!mDocument) return;
    PreviewPaper* paper = view()->currentPaper();
    QGraphicsItem* parent = paper ? paper->parentItem() : nullptr;
    if (!parent || parent->type() != Page::Type) return;
    auto* page = static_cast<Page*>(parent);
    auto* item = new TextItem(page);
    // The checks above come first so that an item is made only when it can be pushed as an undo
    // step.
    mDocument->push(new AddCommand(item, mDocument.data()));
    item->setZValue(page->topZValue() + 1);
    TextSubItem* sub = item->textSubItem();
    sub->setZValue(page->topZValue());
    // From here on, a format change inside the text reloads the toolbar.
    connect(sub, &TextSubItem::formatChanged, this, &MainWindow::updateTextToolbar);

    const QRectF r = page->contentRect();
    // A free text box keeps the sub-item's own placeholder: the transform frame takes an empty
    // box off the page as soon as it lets go of it.
    QString text = sub->document()->toPlainText();
    int pointSize = 22;
    QSizeF size;
    QPointF position = r.topLeft();
    Qt::Alignment alignment;
    switch (kind) {
    case TextKind::Text:
        // The box follows the page's shape: a content area of 500 by 700 gives about 179 by 125,
        // one of 700 by 500 gives 175 by 125. A square page takes the second formula.
        size = r.height() > r.width() ? QSizeF(r.width() / 2.8, r.height() / 5.6)
                                      : QSizeF(r.width() * 0.25, r.height() * 0.25);
        break;
    case TextKind::Headline:
        pointSize = 32;
        size = QSizeF(r.width(), 60);
        text = tr("Headline");
        alignment = Qt::AlignHCenter | Qt::AlignVCenter;
        break;
    case TextKind::Copyright:
        pointSize = 10;
        position = QPointF(r.x(), r.height() - 20);
        size = QSizeF(r.width(), 20);
        text = QStringLiteral("\u00a9 %1").arg(tr("Name"));
        alignment = Qt::AlignRight;
        break;
    }
    item->setPos(position);
    item->resize(size);
    const QFont font(QStringLiteral("Helvetica"), pointSize);
    QTextDocument* document = sub->document();
    // The default font covers text without a format of its own, while the character format below
    // fixes the font on the inserted text itself.
    document->setDefaultFont(font);
    QTextCursor cursor(document);
    // With everything selected, insertText replaces the placeholder instead of adding to it.
    // Insertion drops the selection, so the text is selected again before the format is merged.
    cursor.select(QTextCursor::Document);
    QTextCharFormat format = cursor.charFormat();
    format.setFont(font);
    cursor.insertText(text, format);
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // Free text leaves the alignment empty and keeps the block format the document already has.
    if (alignment) {
        QTextBlockFormat block = cursor.blockFormat();
        block.setAlignment(alignment);
        cursor.setBlockFormat(block);
    }
    // A fresh cursor stands at the start with nothing selected, so the new text does not show up
    // highlighted.
    sub->setTextCursor(QTextCursor(document));
    // Undo inside the text must not step back through this filling and formatting to the
    // placeholder.
    document->clearUndoRedoStacks();
    view()->activate(sub);
}

// Copies the current text's format into the toolbar, the reverse of onTextFontEdited. It runs when
// the view's transform item changes and when a text reports a format change.
void MainWindow::updateTextToolbar()
{
    TextSubItem* sub = currentTextItem();
    mTextToolbar->setEnabled(sub);
    for (QWidget* control : mTextForm->shadowControls()) control->setVisible(sub);
    // updateEffectToolbar still has to run without a text, because it clears the shadow check box.
    if (!sub) {
        updateEffectToolbar();
        return;
    }
    const MainWindowForm& f = *mForm;
    TextWidgetsForm& t = *mTextForm;
    const std::initializer_list<QObject*> quiet = {t.fontComboBox, t.spinBoxSize, t.marginSpinBox, f.actionTextBold,
        f.actionTextItalic, f.actionTextUnderlined, f.actionTextStriked};
    // Unblocked, setCurrentFont would call onTextFontEdited at once and write the previous text's
    // size and style into this one. The signals are released only at the end, so a return in
    // between would leave the controls mute.
    for (QObject* o : quiet) o->blockSignals(true);

    const QTextCursor cursor = sub->textCursor();
    const QTextCharFormat format = cursor.charFormat();
    // The toolbar shows the font the system really uses for the asked one.
    const QFontInfo used(format.font());
    t.fontComboBox->setCurrentFont(QFont(used.family()));
    t.spinBoxSize->setValue(used.pointSize());
    // Only the exact weight QFont::Bold counts as bold here; other weights leave the button
    // unchecked.
    f.actionTextBold->setChecked(format.fontWeight() == QFont::Bold);
    f.actionTextItalic->setChecked(format.fontItalic());
    f.actionTextUnderlined->setChecked(format.fontUnderline());
    f.actionTextStriked->setChecked(format.fontStrikeOut());
    showColour(t.pushButtonColor, sub->textColor());
    const Qt::Alignment alignment = cursor.blockFormat().alignment();
    // The flags are tested as bits because an alignment can hold a vertical part too: a headline's
    // AlignHCenter with AlignVCenter still checks the centred button. The first match wins.
    if (alignment & Qt::AlignLeft)
        f.actionTextAlignLeft->setChecked(true);
    else if (alignment & Qt::AlignHCenter)
        f.actionTextAlignCentered->setChecked(true);
    else if (alignment & Qt::AlignRight)
        f.actionTextAlignRight->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        f.actionTextAlignJustified->setChecked(true);
    t.marginSpinBox->setValue(int(sub->document()->documentMargin()));
    // The spin box gives up selection and keyboard focus, so that typing does not land in the
    // margin field.
    if (QLineEdit* edit = t.marginSpinBox->findChild<QLineEdit*>()) {
        edit->deselect();
        edit->clearFocus();
    }
    updateEffectToolbar();
    for (QObject* o : quiet) o->blockSignals(false);
}

// Handles the alignment group alone; the remaining text controls go through the version without an
// argument.
void MainWindow::onTextFontEdited(QAction* action)
{
    TextSubItem* sub = currentTextItem();
    if (!sub || !action) return;
    sub->setTextAlignment(Qt::Alignment(action->data().toInt()));
}

// Serves font, size, style and margin controls alike and has to work out which kind changed. Only
// one kind is applied per call.
void MainWindow::onTextFontEdited()
{
    TextSubItem* sub = currentTextItem();
    if (!sub) return;
    const MainWindowForm& f = *mForm;
    TextWidgetsForm& t = *mTextForm;
    QTextDocument* document = sub->document();
    // The margin tells the cases apart. With a document margin of 4 and 4 in the spin box, the
    // edit was to the font; with 6 in the box, the margin is applied and the font stays as it is.
    if (fuzzyEqual(document->documentMargin(), t.marginSpinBox->value())) {
        // Starting from the font at the cursor keeps the properties that the toolbar has no
        // control for.
        QFont font = sub->textCursor().charFormat().font();
        font.setFamily(t.fontComboBox->currentFont().family());
        font.setPointSize(t.spinBoxSize->value());
        font.setWeight(f.actionTextBold->isChecked() ? QFont::Bold : QFont::Normal);
        font.setItalic(f.actionTextItalic->isChecked());
        font.setUnderline(f.actionTextUnderlined->isChecked());
        font.setStrikeOut(f.actionTextStriked->isChecked());
        // The text is given the font the system resolves the request to, which is also what
        // updateTextToolbar displays, so text and toolbar agree.
        const QFontInfo used(font);
        QFont applied(font);
        applied.setFamily(used.family());
        applied.setPointSize(used.pointSize());
        // The resolved weight is reduced to the two states of the bold button: 50 becomes Normal,
        // 63 becomes Bold.
        applied.setWeight(used.weight() < 51 ? QFont::Normal : QFont::Bold);
        applied.setItalic(used.italic());
        applied.setUnderline(used.underline());
        applied.setStrikeOut(used.strikeOut());
        sub->setTextFont(applied);
        return;
    }
    if (QLineEdit* edit = t.marginSpinBox->findChild<QLineEdit*>()) {
        edit->deselect();
        edit->clearFocus();
    }
    t.marginSpinBox->clearFocus();
    t.marginSpinBox->update();
    view()->setFocus();
    sub->setTextCursor(sub->textCursor());
    document->setDocumentMargin(t.marginSpinBox->value());
    // A text that is not being edited loses its transform frame first and is then switched to
    // editing.
    if (!sub->isEditable()) {
        view()->removeTransformHelper();
        sub->setEditable(true);
    }
    // Comes after the view has taken the focus, because an item receives keys only while its view
    // has it.
    sub->setFocus();
}

// Takes over only size, family and boldness from the dialog. Italic, underline and strike-out stay
// as they were in the text.
void MainWindow::textChangeFont()
{
    TextSubItem* sub = currentTextItem();
    if (!sub) return;
    QFontDialog dialog(sub->textFont());
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    const QFont selected = dialog.selectedFont();
    QFont font = sub->textFont();
    int size = selected.pointSize();
    // Qt reports a point size of -1 for a font sized in pixels. The dialog's current font is tried
    // next, and if that gives -1 as well, the text keeps its size.
    if (size == -1) size = dialog.currentFont().pointSize();
    if (size != -1) font.setPointSize(size);
    if (selected.family() != font.family()) font.setFamily(selected.family());
    // The weight changes only when the choice crosses the line between 57 and 58. Picking 63 for a
    // text of 50 sets Bold, while picking 63 for a text of 75 leaves 75 alone.
    if ((selected.weight() > 57) != (font.weight() > 57))
        font.setWeight(selected.weight() >= 58 ? QFont::Bold : QFont::Normal);
    sub->setTextFont(font);
}

void MainWindow::textChangeColor()
{
    TextSubItem* sub = currentTextItem();
    if (!sub) return;
    const QColor colour = QColorDialog::getColor(
        shownColour(mTextForm->pushButtonColor), this, tr("Select Color"), QColorDialog::DontUseNativeDialog);
    // A cancelled colour dialog returns an invalid colour, and both button and text then stay
    // unchanged.
    if (!colour.isValid()) return;
    showColour(mTextForm->pushButtonColor, colour);
    sub->setTextColor(colour);
}

// Loads the shadow controls from the current text. setChecked does not emit clicked, so the early
// exits can clear the box without blocking signals.
void MainWindow::updateEffectToolbar()
{
    TextWidgetsForm& t = *mTextForm;
    TextSubItem* sub = currentTextItem();
    if (!sub) {
        t.shadowEnabled->setChecked(false);
        return;
    }
    auto* shadow = static_cast<ShadowEffect*>(sub->shadow());
    if (!shadow) {
        t.shadowEnabled->setChecked(false);
        // Takes back the visibility that updateTextToolbar has just given these controls.
        for (QWidget* control : t.shadowControls()) control->hide();
        return;
    }
    const ShadowEffect::Parameters p = shadow->parameters();
    // A shadow that exists but is switched off clears only the check box; the other controls keep
    // their last values.
    if (!p.enabled) {
        t.shadowEnabled->setChecked(false);
        return;
    }
    const std::initializer_list<QObject*> quiet = {
        t.shadowEnabled, t.shadowDistanceSpinBox, t.shadowRadiusSpinBox, t.shadowAngleSlider};
    // Each setValue would otherwise call onItemEffectEdited with half of the controls still
    // showing old values, and push that mixture as an undo step.
    for (QObject* o : quiet) o->blockSignals(true);
    t.shadowEnabled->setChecked(true);
    for (QWidget* control : t.shadowControls()) control->setEnabled(true);
    showColour(t.shadowColorButton, p.color);
    // The spin boxes hold whole numbers, so a fraction is cut off: 5.7 is shown as 5.
    t.shadowDistanceSpinBox->setValue(int(p.distance));
    t.shadowRadiusSpinBox->setValue(int(p.radius));
    // The dial runs 90 degrees behind the shadow's angle: an angle of 135 puts it at 45, and
    // shadowParametersFromControls adds the 90 again.
    t.shadowAngleSlider->setValue(int(p.angle - 90));
    for (QObject* o : quiet) o->blockSignals(false);
}

// The exact counterpart of updateEffectToolbar. The colour comes from the button's tool tip, so
// the button must show a new colour before this is called.
ShadowEffect::Parameters MainWindow::shadowParametersFromControls() const
{
    const TextWidgetsForm& t = *mTextForm;
    ShadowEffect::Parameters p;
    p.enabled = t.shadowEnabled->isChecked();
    p.distance = t.shadowDistanceSpinBox->value();
    p.angle = t.shadowAngleSlider->value() + 90.0;
    p.radius = t.shadowRadiusSpinBox->value();
    p.color = shownColour(t.shadowColorButton);
    return p;
}

// Compares the shadow the controls describe with the one the text has, and pushes at most one undo
// step for the difference.
void MainWindow::onItemEffectEdited()
{
    TextSubItem* sub = currentTextItem();
    // The shadow commands work on the TextItem around the text, so a text with any other parent,
    // or none, is left alone.
    if (!sub || !mDocument || !sub->parentItem() || sub->parentItem()->type() != TextItem::Type) return;
    auto* item = static_cast<TextItem*>(sub->parentItem());
    QTextCursor cursor = sub->textCursor();
    cursor.clearSelection();
    sub->setTextCursor(cursor);
    const ShadowEffect::Parameters wanted = shadowParametersFromControls();
    auto* shadow = static_cast<ShadowEffect*>(sub->shadow());
    // No shadow and the box checked adds one, a shadow and the box cleared deletes it, and
    // differing values edit it. With no shadow and the box cleared, nothing is pushed, and a
    // colour picked then only stays on the button.
    if (!shadow && wanted.enabled) {
        mDocument->push(new AddShadowCommand(item, mDocument.data(), wanted));
    } else if (shadow && !wanted.enabled) {
        mDocument->push(new DeleteShadowCommand(item, mDocument.data()));
    } else if (shadow && !sameShadow(shadow->parameters(), wanted)) {
        mDocument->push(new EditShadowCommand(item, mDocument.data(), wanted));
    }
    // Shows the shadow's angle rather than the dial's position, so a dial at 45 reads 135.
    mTextForm->shadowAngleSlider->setToolTip(QString::number(mTextForm->shadowAngleSlider->value() + 90.0, 'g', 6));
}

void MainWindow::changeShadowColor()
{
    TextSubItem* sub = currentTextItem();
    if (!sub) return;
    QTextCursor cursor = sub->textCursor();
    cursor.clearSelection();
    sub->setTextCursor(cursor);
    const QColor colour = QColorDialog::getColor(
        shownColour(mTextForm->shadowColorButton), this, tr("Select Color"), QColorDialog::DontUseNativeDialog);
    if (!colour.isValid()) return;
    // Has to precede the call below, which reads the colour back from this button; in the other
    // order the old colour would be applied.
    showColour(mTextForm->shadowColorButton, colour);
    onItemEffectEdited();
}

} // namespace paginor
