// The progress bar with a line of text: the text keeps clear of the percentage at the right
// whatever its length, shortened with an ellipsis when it does not fit.
#include "Widgets/qvDetailProgressBar.h"

#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

TEST(DetailProgressBar, aLongTextEndsInAnEllipsisBeforeThePercentageAndAShortOneStaysWhole)
{
    CqvDetailProgressBar bar;
    bar.resize(200, 15);
    bar.setValue(55);
    bar.show();
    auto* label = bar.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    // The percentage, right-aligned, begins where its widest text would begin.
    const int percentLeft = bar.width() - bar.fontMetrics().horizontalAdvance(QStringLiteral("100%  "));
    struct Case { const char* text; bool whole; };
    const Case cases[] = {{"Processing", true},
        {"Processing Gradation, Global Color Correction and Unsharp Masking", false}};
    for (const Case& c : cases) {
        bar.setText(QLatin1String(c.text));
        EXPECT_LT(label->geometry().right(), percentLeft) << c.text;
        const int drawn = label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LE(label->x() + drawn, percentLeft) << c.text;
        EXPECT_EQ(label->text() == QLatin1String(c.text), c.whole) << label->text().toStdString();
        EXPECT_EQ(label->toolTip().isEmpty(), c.whole) << c.text;
    }
    // Narrower, the same text is shortened again.
    bar.resize(120, 15);
    EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()),
        bar.width() - bar.fontMetrics().horizontalAdvance(QStringLiteral("100%  ")));
    // Without a percentage a short text stays whole.
    bar.resize(200, 15);
    bar.setPlainStyle();
    bar.setText(QStringLiteral("Processing"));
    EXPECT_EQ(label->text(), QStringLiteral("Processing"));
}
