/*
 * Makes artificial calibration data and answers modal dialogs for tests. Lab colours from a table
 * on the system go through a simulated scanner, and standardTarget stores reference, mean and
 * deviation of each patch under one key, keeping unused colours aside for checking.
 * CqvDialogAnswers runs a timer that still fires while a dialog blocks its caller, and hands each
 * new dialog the next action of a script. The script's order must therefore match the order in
 * which the dialogs appear.
 */
#include "qvCalibrationTestData.h"

#include "Colour/qvColorScience.h"
#include "../Dialog/qvModalDriver.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QLineEdit>
#include <QtCore/QTextStream>

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace NqvCalibrationTestData {
namespace {
// Linear RGB (Adobe primaries, D50) from XYZ: the inverse of the matrix the chart measurement uses.
void xyzToLinear(const double* xyz, double* rgb)
{
    // Stored row by row, for XYZ scaled so that white has Y = 1: the D50 white (0.9642, 1, 0.8251)
    // gives about 1 in all three channels. Colours outside the RGB range come out negative and are
    // not clamped here.
    static const double m[9] = {1.96253, -0.61068, -0.34137, -0.97876, 1.91615, 0.03342, 0.02869, -0.14067, 1.34926};
    for (int r = 0; r < 3; ++r) rgb[r] = m[3 * r] * xyz[0] + m[3 * r + 1] * xyz[1] + m[3 * r + 2] * xyz[2];
}
} // namespace

// Reads the Lab columns of each data row. Without the file the result is empty, so callers have to
// cope with no colours.
std::vector<std::array<double, 3>> surfaceColours()
{
    std::vector<std::array<double, 3>> result;
    QFile file(QStringLiteral("/usr/share/color/icc/FOGRA39L.ti3"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return result;
    QTextStream in(&file);
    QStringList format;
    bool data = false;
    while (!in.atEnd()) {
        // Runs of blanks and tabs shrink to one blank, so that the splits below yield no empty
        // words.
        const QString line = in.readLine().simplified();
        // The heading line gives the position of each column, which leaves the column order free.
        // It has to come before the data.
        if (line.startsWith(QLatin1String("SAMPLE_ID"))) format = line.split(' ');
        else if (line == QLatin1String("BEGIN_DATA")) data = true;
        else if (line == QLatin1String("END_DATA")) data = false;
        else if (data) {
            const QStringList words = line.split(' ');
            // Skips rows that do not fit the heading, before any index into them is used.
            if (words.size() != format.size()) continue;
            result.push_back({words[format.indexOf("LAB_L")].toDouble(), words[format.indexOf("LAB_A")].toDouble(),
                words[format.indexOf("LAB_B")].toDouble()});
        }
    }
    return result;
}

std::array<double, 3> scannerResponse(const std::array<double, 3>& lab)
{
    double xyz[3], linear[3];
    NqvColorScience::labToXyz(lab.data(), xyz, nullptr);
    xyzToLinear(xyz, linear);
    // Crosstalk between the colour filters, then a sensor response that is not a power law.
    const double mixed[3] = {0.86 * linear[0] + 0.10 * linear[1] + 0.04 * linear[2],
        0.07 * linear[0] + 0.85 * linear[1] + 0.08 * linear[2], 0.03 * linear[0] + 0.09 * linear[1] + 0.88 * linear[2]};
    std::array<double, 3> m;
    for (int c = 0; c < 3; ++c) {
        // Negative values must go first: pow with a fractional exponent would return NaN for them.
        const double x = std::max(0.0, mixed[c]);
        // Black gives 0.004 and full white 0.974; brighter input is capped at 1.
        m[c] = std::min(1.0, 0.004 + 0.97 * std::pow(x, 0.92) + 0.02 * std::sin(M_PI * x));
    }
    return m;
}

void standardTarget(CqvReferenceMap& reference, CqvPatchValueMap& means, CqvPatchValueMap& deviations,
    std::vector<std::array<double, 3>>* heldOut)
{
    const std::vector<std::array<double, 3>> colours = surfaceColours();
    // Fills the three maps under the same key, so they always describe the same patches.
    auto add = [&](const CqvPatchKey& key, const std::array<double, 3>& lab) {
        double xyz[3];
        NqvColorScience::labToXyz(lab.data(), xyz, nullptr);
        CqvReferencePatch patch;
        patch.setLab(lab[0], lab[1], lab[2]);
        // labToXyz works with Y = 1 for white, the patch with 100.
        patch.setXyz(100 * xyz[0], 100 * xyz[1], 100 * xyz[2]);
        reference.insert(key, patch);
        const std::array<double, 3> m = scannerResponse(lab);
        means.insert(key, {m[0], m[1], m[2]});
        deviations.insert(key, {0.004, 0.004, 0.004});
    };
    // Takes every sixth colour for 12 rows of 22 patches: i = 23 becomes row B, column 2, with
    // colour 138. A shorter table gives fewer patches, an empty one none.
    for (int i = 0; i < 264 && 6 * i < int(colours.size()); ++i)
        add(CqvPatchKey('A' + i / 22, i % 22 + 1), colours[size_t(6 * i)]);
    // A grey scale from L = 4 to L = 96 in steps of 4, numbered from 0.
    for (int j = 0; j < 24; ++j) add(CqvPatchKey('Z', j), {4.0 + 92.0 * j / 23.0, 0.0, 0.0});
    // Optional. Collects up to 500 colours that are not patches: below index 1584 the multiples of
    // 6 are taken, from there on every colour is free.
    if (heldOut)
        for (size_t i = 0; i < colours.size() && heldOut->size() < 500; ++i)
            if (i % 6 != 0 || i >= 6 * 264) heldOut->push_back(colours[i]);
}

CqvDialogAnswers::CqvDialogAnswers(std::vector<Action> actions)
    : mActions(std::move(actions))
    , mTimer(new QTimer)
{
    mTimer->setInterval(20);
    QObject::connect(mTimer.get(), &QTimer::timeout, [this] {
        QWidget* dialog = QApplication::activeModalWidget();
        // The timer keeps ticking while a dialog is open, so one that was already handled must not
        // use up another action.
        if (!dialog || dialog == mLast || dialog == mIgnored) return;
        mLast = dialog;
        if (mNext >= mActions.size()) {
            // A dialog the script did not foresee: the operation would wait for it for ever.
            const auto* box = qobject_cast<QMessageBox*>(dialog);
            ADD_FAILURE() << "no answer is left for the dialog \"" << dialog->windowTitle().toStdString() << "\""
                          << (box ? " (" + box->text().toStdString() + ")" : std::string());
            // With the dialog as context, the call is dropped if the dialog is gone by then.
            QTimer::singleShot(0, dialog, [dialog] {
                if (auto* d = qobject_cast<QDialog*>(dialog))
                    d->reject();
                else
                    dialog->close();
            });
            return;
        }
        // Logs the dialogs in the order they appear: the text of a message box, the word "file"
        // for anything else.
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            seen << box->text();
        else
            seen << QStringLiteral("file");
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) fileDialogFolders << files->directory().absolutePath();
        // The action is copied and mNext moved on before it runs, because an action may open the
        // next dialog, for which the timer fires again.
        Action action = mActions[mNext++];
        // Answer from the event loop, after the dialog has finished showing.
        QTimer::singleShot(0, dialog, [action, dialog] { action(dialog); });
    });
    mTimer->start();
}

// The timer goes with the object, so its callback, which holds this, cannot run afterwards.
CqvDialogAnswers::~CqvDialogAnswers() = default;

// The path is captured by value because the action runs long after this call has returned.
CqvDialogAnswers::Action CqvDialogAnswers::chooseFile(const QString& path)
{
    return [path](QWidget* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) answerFileDialog(files, path);
    };
}

CqvDialogAnswers::Action CqvDialogAnswers::cancel()
{
    return [](QWidget* dialog) {
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    };
}

// The text must match exactly. If no button has it, the dialog is rejected so that the operation
// under test does not wait for ever.
CqvDialogAnswers::Action CqvDialogAnswers::clickButton(const QString& text)
{
    return [text](QWidget* dialog) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == text) {
                // Returns right after the click, which may close the dialog and take its buttons
                // with it.
                button->click();
                return;
            }
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
    };
}
} // namespace NqvCalibrationTestData
