// The window's text tools: the three kinds of text, the toolbar loaded from the current text
// and applied back to it, and the shadow controls as undo steps.
#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/MainWindow.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/Page.h"
#include "Paginor/PreviewPaper.h"
#include "Paginor/ShadowEffect.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"
#include "Paginor/TextWidgetsForm.h"
#include "Paginor/TransformItem.h"
#include "qvPrintViewFixtures.h"

#include <QtGui/QFontInfo>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDial>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QUndoStack>

#include <gtest/gtest.h>

using namespace paginor;

namespace {

// The window with its sample document on A4, shown; the current text item once one is added.
struct TextFixture
{
    MainWindow window;

    explicit TextFixture(bool landscape = false)
    {
        // The orientation is set before fileNew(), so the sample document is laid out on the
        // turned page from the start and no syncPrintSettings() call is needed afterwards.
        if (landscape) window.printer()->setPageOrientation(QPageLayout::Landscape);
        window.fileNew();
        window.resize(1400, 900);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        // Lets events still queued after the window is exposed run before a test reads the page or
        // the step count.
        QTest::qWait(20);
    }
    // The body of a destructor runs before the members are destroyed, so the helper is taken away
    // while the window and its view still exist.
    ~TextFixture() { window.view()->removeTransformHelper(); }

    const MainWindowForm& form() const { return *window.form(); }
    TextWidgetsForm& text() const { return *window.textForm(); }
    QUndoStack* undo() const { return window.document()->undoStack(); }
    // The page is reached as the parent item of the current paper. The cast is unchecked and
    // relies on that parent being a Page; without a current paper the result is null.
    Page* page() const
    {
        PreviewPaper* paper = window.view()->currentPaper();
        return paper ? static_cast<Page*>(paper->parentItem()) : nullptr;
    }
    TextItem* lastText() const
    {
        TextItem* found = nullptr;
        if (!page()) return found;
        // The loop has no break, so the last match wins. Qt returns child items in stacking order,
        // which puts a newly added text after older ones of the same Z value. Only direct children
        // of the page are looked at.
        for (QGraphicsItem* item : page()->childItems())
            if (item->type() == TextItem::Type) found = static_cast<TextItem*>(item);
        return found;
    }
};

} // namespace

TEST(MainWindowText, WithoutATextItemTheToolbarIsOffAndTheToolsDoNothing)
{
    TextFixture f;
    EXPECT_FALSE(f.window.textToolbar()->isEnabled());
    const int steps = f.undo()->count();
    f.text().shadowEnabled->click();
    // setValue() also works on a disabled spin box and emits its signal when the value changes, so
    // a disabled toolbar alone does not stop the edit: the receiving slot has to cope with having
    // no current text.
    f.text().spinBoxSize->setValue(30);
    EXPECT_EQ(f.undo()->count(), steps);
}

TEST(MainWindowText, AHeadlineSpansTheContentWidthAndOneUndoRemovesIt)
{
    TextFixture f;
    ASSERT_NE(f.page(), nullptr);
    const int steps = f.undo()->count();
    f.form().actionAddHeadline->trigger();
    TextItem* item = f.lastText();
    ASSERT_NE(item, nullptr);
    const QRectF content = f.page()->contentRect();
    EXPECT_EQ(item->pos(), content.topLeft());
    EXPECT_EQ(item->size(), QSizeF(content.width(), 60));
    QTextDocument* document = item->textSubItem()->document();
    EXPECT_EQ(document->toPlainText(), QStringLiteral("Headline"));
    // At the start of a block that is not empty, a cursor reports the format of the character
    // after it, here the first letter of the headline.
    const QTextCharFormat format = QTextCursor(document->firstBlock()).charFormat();
    // Both sides go through QFontInfo, so the comparison also holds on a machine without
    // Helvetica, where both names resolve to the same substitute.
    EXPECT_EQ(QFontInfo(format.font()).family(), QFontInfo(QFont(QStringLiteral("Helvetica"))).family());
    EXPECT_EQ(format.font().pointSize(), 32);
    EXPECT_TRUE(document->firstBlock().blockFormat().alignment() & Qt::AlignHCenter);
    // The default text is no step of its own.
    EXPECT_FALSE(document->isUndoAvailable());
    EXPECT_TRUE(f.window.textToolbar()->isEnabled());
    EXPECT_EQ(f.text().spinBoxSize->value(), 32);

    ASSERT_EQ(f.undo()->count(), steps + 1);
    f.undo()->undo();
    // The item is still read after the undo, so the undone step has to take it out of the scene
    // without deleting it.
    EXPECT_EQ(item->scene(), nullptr);
}

TEST(MainWindowText, TextBoxSizeFollowsTheOrientation)
{
    for (bool landscape : {true, false}) {
        TextFixture f(landscape);
        f.form().actionAddText->trigger();
        TextItem* item = f.lastText();
        ASSERT_NE(item, nullptr) << landscape;
        const QRectF r = f.page()->contentRect();
        // On a portrait content area of 560 x 840 the box is 200 x 150; turned to 840 x 560 it is
        // a quarter each way, 210 x 140.
        const QSizeF expected = landscape ? QSizeF(r.width() * 0.25, r.height() * 0.25)
                                          : QSizeF(r.width() / 2.8, r.height() / 5.6);
        EXPECT_EQ(item->size(), expected) << landscape;
        // Guards the fixture itself: if the page had not taken the orientation, the size check
        // above would be testing the wrong case.
        EXPECT_EQ(landscape, r.width() > r.height());
    }
    TextFixture f;
    f.form().actionAddCopyright->trigger();
    const QRectF r = f.page()->contentRect();
    // The vertical position comes from the content height alone: with a height of 800 the line
    // sits at 780, whatever r.y() is.
    EXPECT_EQ(f.lastText()->pos(), QPointF(r.x(), r.height() - 20));
    EXPECT_EQ(f.lastText()->textSubItem()->document()->toPlainText(), QStringLiteral("\u00a9 Name"));
}

TEST(MainWindowText, LoadingABoldTextChecksBoldWithoutAnEdit)
{
    TextFixture f;
    f.form().actionAddText->trigger();
    TextSubItem* sub = f.lastText()->textSubItem();
    QFont bold = sub->textFont();
    bold.setBold(true);
    sub->setTextFont(bold);
    // Counted after the font was set directly on the item, so the comparison at the end covers
    // just the toolbar change and the reactivation.
    const int steps = f.undo()->count();
    // Puts the button in the state opposite to the text. Loading then has to check it again, and
    // neither change may reach the text or the undo stack.
    f.form().actionTextBold->setChecked(false);
    // Dropping the helper first makes the following activation a fresh one, which loads the
    // toolbar from the text.
    f.window.view()->removeTransformHelper();
    f.window.view()->activate(sub);
    EXPECT_TRUE(f.form().actionTextBold->isChecked());
    EXPECT_TRUE(sub->textFont().bold());
    EXPECT_EQ(f.undo()->count(), steps);
}

TEST(MainWindowText, MarginAndFontSizeChangeIndependently)
{
    TextFixture f;
    f.form().actionAddText->trigger();
    TextSubItem* sub = f.lastText()->textSubItem();
    const int size = sub->textFont().pointSize();
    // Each control is changed once and the other's value is read back, so a slot that applied both
    // values from stale state would show up in either direction.
    f.text().marginSpinBox->setValue(12);
    EXPECT_EQ(sub->document()->documentMargin(), 12.0);
    EXPECT_EQ(sub->textFont().pointSize(), size);
    f.text().spinBoxSize->setValue(size + 6);
    EXPECT_EQ(sub->textFont().pointSize(), size + 6);
    EXPECT_EQ(sub->document()->documentMargin(), 12.0);
}

TEST(MainWindowText, ShadowControlsBecomeShadowSteps)
{
    TextFixture f;
    f.form().actionAddHeadline->trigger();
    TextSubItem* sub = f.lastText()->textSubItem();
    const int steps = f.undo()->count();

    f.text().shadowEnabled->click();
    ASSERT_EQ(f.undo()->count(), steps + 1);
    auto* shadow = static_cast<ShadowEffect*>(sub->shadow());
    ASSERT_NE(shadow, nullptr);
    const ShadowEffect::Parameters p = shadow->parameters();
    EXPECT_TRUE(p.enabled);
    EXPECT_EQ(p.distance, 6.0);
    // The stored angle is the dial's value plus 90 and is not wrapped at 360: the dial's 315 gives
    // 405, and 200 gives 290 further down. The tooltip shows the stored angle, not the dial's
    // value.
    EXPECT_EQ(p.angle, 405.0);
    EXPECT_EQ(p.radius, 10.0);
    EXPECT_EQ(p.color, QColor(QStringLiteral("#888888")));

    // Only a real change of the dial is a step.
    f.text().shadowAngleSlider->setValue(315);
    EXPECT_EQ(f.undo()->count(), steps + 1);
    f.text().shadowAngleSlider->setValue(200);
    EXPECT_EQ(f.undo()->count(), steps + 2);
    // The effect is fetched again from the text instead of through the earlier pointer, so the
    // test does not depend on a step keeping the same object.
    EXPECT_EQ(static_cast<ShadowEffect*>(sub->shadow())->parameters().angle, 290.0);
    EXPECT_EQ(f.text().shadowAngleSlider->toolTip(), QStringLiteral("290"));

    f.text().shadowEnabled->click();
    EXPECT_EQ(f.undo()->count(), steps + 3);
    // Switching the shadow off removes the effect altogether, so code reading shadow() has to
    // expect null and not an effect with enabled set to false.
    EXPECT_EQ(sub->shadow(), nullptr);
}

TEST(MainWindowText, ColourButtonLetteringStandsOutFromTheColour)
{
    struct Case { QColor colour; const char* lettering; };
    // The two greys pin the change of lettering between 127 and 128. The red keeps white lettering
    // although its strongest channel is 200, so the brightest channel alone cannot decide.
    const Case cases[] = {{QColor(0, 0, 0), "white"}, {QColor(127, 127, 127), "white"},
        {QColor(128, 128, 128), "black"}, {QColor(255, 255, 0), "black"}, {QColor(200, 20, 20), "white"}};
    for (const Case& c : cases) {
        const QString style = colourButtonStyle(c.colour);
        // The blank after the colon matters: the background entry is written without one, so this
        // search cannot match inside "background-color:".
        EXPECT_TRUE(style.contains(QStringLiteral("color: %1;").arg(QLatin1String(c.lettering))))
            << style.toStdString();
        EXPECT_TRUE(style.contains(QStringLiteral("background-color:%1;").arg(c.colour.name())));
    }
}

// The font box is narrower than most family names: it shows their beginnings, also after a change.
TEST(MainWindowText, TheFontBoxShowsTheBeginningOfTheFamilyName)
{
    MainWindow window;
    QFontComboBox* box = window.textForm()->fontComboBox;
    ASSERT_NE(box->lineEdit(), nullptr);
    // A line edit scrolls to keep its cursor visible, and setting its text moves the cursor to the
    // end. Position 0 is therefore what keeps the beginning of a long name in sight.
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 0) << box->currentText().toStdString();
    for (int i = 0; i < box->count() && i < 40; ++i) {
        // Picks the first family of at least 20 characters among the first 40 entries. If there is
        // none, the selection stays and the last check repeats the first.
        if (box->itemText(i).size() < 20) continue;
        box->setCurrentIndex(i);
        break;
    }
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 0) << box->currentText().toStdString();
}
