/*
 * Checks a text box on a page: the default font and the colouring of its text, the clipping at the
 * box, and the way in and out of editing. The outer item carries position and size, while an inner
 * text item holds the document, the cursor and the editable state. Keys go straight to the inner
 * item through the scene or, like the double clicks, through a shown view.
 */
#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"

#include <QtCore/QDir>

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QTextCursor>
#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QGraphicsView>
#include <gtest/gtest.h>

using paginor::TextItem;
using paginor::TextSubItem;

namespace {

// The format given is that of the character before the position, or of the first character when
// the position is 0. Position 5 in "one two Text" thus reports the "t" of "two".
QTextCharFormat formatAt(const TextSubItem& text, int position)
{
    QTextCursor cursor(text.document());
    cursor.setPosition(position);
    return cursor.charFormat();
}

} // namespace

TEST(TextItem, NewTextIsHelveticaFourteenWithNoUndoHistory)
{
    paginor::Document document(QStringLiteral("Untitled"));
    auto* item = new TextItem(document.root());
    TextSubItem* text = item->textSubItem();
    EXPECT_EQ(item->type(), 65538);
    EXPECT_EQ(text->type(), 65539);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Text"));
    const QFont font = formatAt(*text, 2).font();
    EXPECT_EQ(font.family(), QStringLiteral("Helvetica"));
    EXPECT_EQ(font.pointSizeF(), 14.0);
    EXPECT_FALSE(font.italic());
    // The starting text and font must not count as an edit, or the first undo would take them
    // away.
    EXPECT_FALSE(text->document()->isUndoAvailable());
    EXPECT_FALSE(text->isEditable());

    EXPECT_EQ(TextSubItem::fromItem(text), text);
    // fromItem accepts the inner text but not the box around it, so a caller holding the box has
    // to go through textSubItem.
    EXPECT_EQ(TextSubItem::fromItem(item), nullptr);
    EXPECT_EQ(TextSubItem::fromItem(new paginor::LayoutCell(document.root())), nullptr);
    EXPECT_EQ(TextSubItem::fromItem(new paginor::Page(&document, document.root())), nullptr);
    EXPECT_EQ(TextSubItem::fromItem(nullptr), nullptr);
}

TEST(TextItem, ColourGoesToAllTextOrToTheSelectedWord)
{
    paginor::Document document(QStringLiteral("Untitled"));
    auto* item = new TextItem(document.root());
    TextSubItem* text = item->textSubItem();
    // A new cursor stands at position 0, so the words go in ahead of the default text and give
    // "one two Text".
    QTextCursor(text->document()).insertText(QStringLiteral("one two "));
    text->setTextColor(Qt::red);
    for (int position : {1, 5, 10}) EXPECT_EQ(formatAt(*text, position).foreground().color(), QColor(Qt::red)) << position;

    text->setEditable(true);
    EXPECT_TRUE(text->isEditable());
    QTextCursor word(text->document());
    word.setPosition(4);
    word.setPosition(7, QTextCursor::KeepAnchor); // "two"
    text->setTextCursor(word);
    // With a selection the colour is applied to it alone: positions 2 and 10 lie on either side of
    // the word and stay red.
    text->setTextColor(Qt::blue);
    EXPECT_EQ(formatAt(*text, 2).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(formatAt(*text, 6).foreground().color(), QColor(Qt::blue));
    EXPECT_EQ(formatAt(*text, 10).foreground().color(), QColor(Qt::red));
    EXPECT_EQ(text->textColor(), QColor(Qt::blue));

    // Escape leaves editing and clears the selection
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    document.scene()->sendEvent(text, &escape);
    EXPECT_FALSE(text->isEditable());
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_EQ(text->toPlainText(), QStringLiteral("one two Text"));
}

TEST(TextItem, TextIsClippedAtItsBox)
{
    paginor::Document document(QStringLiteral("Untitled"));
    document.scene()->setSceneRect(0, 0, 200, 100);
    auto* item = new TextItem(document.root());
    item->setPos(10, 10);
    item->resize(60, 20);
    TextSubItem* text = item->textSubItem();
    text->setPlainText(QStringLiteral("WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW WWWWWWWWWW"));
    text->setTextFont(QFont(QStringLiteral("Helvetica"), 14));
    ASSERT_GT(text->boundingRect().height(), 20); // it overflows its box
    // One scene unit becomes one pixel, so the box at (10, 10) can be found in the image with the
    // same numbers.
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        document.scene()->render(&painter, QRectF(0, 0, 200, 100), QRectF(0, 0, 200, 100));
    }
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    image.save(QStringLiteral(QV_SCREENS_DIR "/text_clip.png"));
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            if (qGray(image.pixel(x, y)) > 128) continue;
            if (QRect(10, 10, 60, 20).contains(x, y)) ++inside;
            else ++outside;
        }
    // Without a lower bound for the dark pixels inside, a text that was not drawn at all would
    // pass as clipped.
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

TEST(TextItem, ADoubleClickEditsAndEscapeOrLosingTheSelectionEnds)
{
    paginor::Document document(QStringLiteral("Untitled"));
    auto* item = new TextItem(document.root());
    item->resize(200, 60);
    TextSubItem* text = item->textSubItem();
    text->setPlainText(QStringLiteral("alpha beta"));
    QGraphicsView view(document.scene());
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    const auto pointOnText = [&](int position) {
        QTextCursor cursor(text->document());
        cursor.setPosition(position);
        const QTextLayout* line = cursor.block().layout();
        const QPointF at = line->lineAt(0).position()
            + QPointF(line->lineAt(0).cursorToX(position) + 2, line->lineAt(0).height() / 2);
        return view.mapFromScene(text->mapToScene(at + text->document()->documentLayout()->blockBoundingRect(cursor.block()).topLeft()));
    };

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, pointOnText(7));
    EXPECT_TRUE(text->isEditable());
    EXPECT_TRUE(text->isSelected());
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("beta")) << "the double click also selects its word";
    // a second double click in editing only selects again
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, pointOnText(2));
    EXPECT_TRUE(text->isEditable());
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("alpha"));

    // arrows move the cursor and tell the toolbar; Escape ends editing and goes no further
    QSignalSpy formats(text, &TextSubItem::formatChanged);
    QTest::keyClick(view.viewport(), Qt::Key_Right);
    // The spy is made after both double clicks, so the one signal counted is the arrow key's.
    EXPECT_EQ(formats.count(), 1);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    document.scene()->sendEvent(text, &escape);
    EXPECT_TRUE(escape.isAccepted());
    EXPECT_FALSE(text->isEditable());
    EXPECT_FALSE(text->isSelected());
    EXPECT_FALSE(text->textCursor().hasSelection());
    EXPECT_EQ(text->textInteractionFlags(), Qt::NoTextInteraction);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("alpha beta"));

    // editing ends too when the selection moves away
    text->setEditable(true);
    // Editing has to be on here, or the check after clearSelection would hold without any change.
    ASSERT_TRUE(text->isEditable());
    document.scene()->clearSelection();
    EXPECT_FALSE(text->isEditable());
}
