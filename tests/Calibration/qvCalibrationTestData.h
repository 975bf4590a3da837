#pragma once

#include "Colour/qvReferencePatch.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtCore/QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// Shared data of the calibration tests: real surface colours and a synthetic scanner that sees
// them, and a helper that answers the modal dialogs an operation opens.
namespace NqvCalibrationTestData {
// The L*a*b* values of the surface colours of the characterisation data set that Debian ships.
std::vector<std::array<double, 3>> surfaceColours();
// The scanner's measured mean (fractions of full scale, bitmap gamma 1) of a colour: a
// non-linear response with crosstalk between the channels.
std::array<double, 3> scannerResponse(const std::array<double, 3>& lab);
// A standard target: A1 .. L22 from every sixth surface colour, Z0 .. Z23 a neutral scale;
// means from the scanner, deviations of 0.004. The unused surface colours go to `heldOut`.
void standardTarget(CqvReferenceMap& reference, CqvPatchValueMap& means, CqvPatchValueMap& deviations,
    std::vector<std::array<double, 3>>* heldOut);

// Answers each modal dialog in turn with the next action, polling from the event loop. A modal
// dialog that comes once the actions are used up is a failure of the test, named by its title,
// and is rejected, so that the operation behind it ends.
class CqvDialogAnswers
{
public:
    using Action = std::function<void(QWidget* dialog)>;
    explicit CqvDialogAnswers(std::vector<Action> actions);
    ~CqvDialogAnswers();
    // The texts of the dialogs seen, message boxes by their text, file dialogs as "file".
    QStringList seen;
    // The folder each file dialog started in, in turn.
    QStringList fileDialogFolders;
    int remaining() const { return int(mActions.size() - mNext); }
    // A modal window that stays open under the dialogs (a modal wizard) is not answered.
    void ignore(QWidget* window) { mIgnored = window; }

    static Action chooseFile(const QString& path);
    static Action cancel();
    static Action clickButton(const QString& text);

private:
    std::vector<Action> mActions;
    size_t mNext = 0;
    // Guarded: a later dialog may take the address of a deleted one.
    QPointer<QWidget> mLast;
    QPointer<QWidget> mIgnored;
    std::unique_ptr<QTimer> mTimer;
};
} // namespace NqvCalibrationTestData
