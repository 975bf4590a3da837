#include "qvCalibrationTestData.h"

#include "qvTestEnv.h"

#include <QtCore/QTimer>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using NqvCalibrationTestData::CqvDialogAnswers;

// The script answers the first box; a second box it has no answer for fails the test with the
// box's title and is closed, instead of leaving the operation behind it waiting for ever.
TEST(DialogAnswers, ADialogAfterTheLastAnswerFailsWithItsTitleAndIsClosed)
{
    CqvDialogAnswers answers({CqvDialogAnswers::clickButton(QStringLiteral("OK"))});
    QMessageBox first(QMessageBox::Information, QStringLiteral("Foreseen"), QStringLiteral("The first question."),
        QMessageBox::Ok);
    EXPECT_EQ(first.exec(), int(QMessageBox::Ok));
    EXPECT_EQ(answers.remaining(), 0);

    QMessageBox second(QMessageBox::Warning, QStringLiteral("Unforeseen question"),
        QStringLiteral("A question the script does not know."), QMessageBox::Ok | QMessageBox::Cancel);
    // Only for a helper that waits: the box is closed after the patience, so that the test
    // ends and says so.
    constexpr int kStillWaiting = 4711;
    QTimer::singleShot(NqvTestEnv::kPatienceMs, &second, [&second] { second.done(kStillWaiting); });
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = second.exec(), "Unforeseen question");
    EXPECT_NE(result, kStillWaiting) << "the box waited for an answer";
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(answers.seen, QStringList {QStringLiteral("The first question.")});
}
