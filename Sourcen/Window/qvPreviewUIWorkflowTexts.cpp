// The assistant dock's explanation of the current workflow step and the tutorial movie that
// goes with it. The rich text is part of the translated texts.
#include "Base/qvSystem.h"
#include "Control/qvMovieHandler.h"
#include "Options/qvRWSOptions.h"
#include "Widgets/qvMovieButton.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIDocks.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>

namespace {
// What the step's text says about the step's state; a step that ran comes first.
enum class EqvStepState { Fresh, Done, Postponed };
} // namespace

// Finds the step by comparing the action pointer with the window's actions, one after the other;
// the first match sets the text and, for most filters, a movie key. Only after the chain are the
// label, the movie row and the infrared warning brought up to date, so a new step needs just its
// own branch. The pointer must be one of the window's own actions: a copy with the same name would
// match nothing.
void CqvPreviewUIWorkflow::showWorkflowStepText(QAction* action)
{
    // Without the label, the movie row or an action nothing changes and the previous step's text
    // stays. The movie button and the dock's contents are checked further down instead, so the
    // text still appears when one of those is absent.
    if (!mAssistantText || !mAssistantMovieRow || !action) return;
    // Every text is looked up through CqvPreviewUI::tr, not through this class, so the
    // translations live in the CqvPreviewUI context. The English source is the lookup key:
    // changing a single character here makes its translation miss until the translation files
    // follow.
    const QString resetHint
        = CqvPreviewUI::tr("<br><br><big>Undo changes using the <b>\"Reset\"</b> button.");
    // Begins with one line break only, because the headings it is appended to already end in one;
    // together they leave a blank line.
    const QString zoomHint = CqvPreviewUI::tr(
        "<br><big>Select a segment of the image by zooming to <b>100%</b> to visualize the "
        "strength of the filter.");
    const QString continueHint
        = CqvPreviewUI::tr("<br><br><big>Click <b>\"Continue\"</b> or press <b>\"Return\"</b> to proceed.");
    // The same actions serve scanning and working on image files; only the wording of the two
    // start steps depends on this.
    const bool imageFiles = NqvSystem::isImageFileMode();
    EqvStepState state = EqvStepState::Fresh;
    // Done is read from the current step's index, while Postponed compares the action itself. The
    // index must therefore already stand on the step of the action passed in, or the text would
    // describe the state of another step.
    if (isWorkflowActionDone(int(mCurrentWorkflowActionIndex)))
        state = EqvStepState::Done;
    else if (action == mPostponedRWSAction)
        state = EqvStepState::Postponed;

    QString text;
    QString movie;
    // Steps offer Continue unless their branch switches it off, which the two start steps do.
    bool withContinue = true;
    if (action == mUI.ui().actionPrescanStart) {
        text = imageFiles ? CqvPreviewUI::tr("<big><b>Preview</b> started.</big>")
                          : CqvPreviewUI::tr("<big><b>Prescan</b> started.</big>");
        // The text announces a process that has just started, so there is nothing for the user to
        // confirm yet.
        withContinue = false;
    } else if (action == mUI.ui().actionScanStart) {
        text = imageFiles ? CqvPreviewUI::tr("<big><b>Final Processing</b> started.</big>")
                          : CqvPreviewUI::tr("<big><b>Final Scan</b> process started.</big>");
        withContinue = false;
    } else if (action == mUI.ui().actionSelectResolution) {
        // The kind of task comes from the options entry of the workflow's destination mode, not
        // from the action, so one resolution step gives different texts for different tasks.
        const int kind = CqvSingleton<CqvRWSOptions>::instance().getTaskEntry(mCurrentWorkflowDestMode).mode;
        text = CqvPreviewUI::tr("<big><b>Resolution</b>")
            + CqvPreviewUI::tr(
                "<br><br>Drag the borders or corners of the red scan frame to adjust its size.");
        // Raw Scan and Print ask for a resolution; every task but Raw Scan for an output format.
        if (kind == 1 || kind == 3) text += CqvPreviewUI::tr("<big> Select the scan resolution.");
        // Kind 3 passes both tests and gets both sentences, resolution first; kind 1 gets only the
        // first, and a kind such as 2 only this one.
        if (kind != 1) text += CqvPreviewUI::tr("<big> Select the output format.");
        // Depends on the source mode, not on the task, so this part can follow any of the
        // combinations above.
        if (mCurrentWorkflowSourceMode == 3)
            text += CqvPreviewUI::tr("<br><br><big><b>Tonaquist</b>")
                + CqvPreviewUI::tr("<br><br><big>Select film vendor, type, and speed.")
                + CqvPreviewUI::tr("<big> CCR (Color Cast Removal) is active, uncheck to deactivate it.")
                + CqvPreviewUI::tr(
                    "<big> Adjust exposure and tolerance (orange mask treshold) values with the sliders.");
    } else if (isManualPipetteAction(action)) {
        // This test stands before the one for automatic corrections; an action that met both would
        // get the pipette text.
        text = CqvPreviewUI::tr("<big><b>Neutral Pipette</b>");
        if (state == EqvStepState::Done)
            text += CqvPreviewUI::tr("<br><br> Neutral Pipette image correction has already been applied. "
                                     "Click its tool button to "
                                     "apply it again.");
        else if (state == EqvStepState::Postponed)
            text += CqvPreviewUI::tr(
                "<br><br> After zoom has been set to the selected scan frame, Neutral Pipette is going to be "
                "applied.");
        else
            text += CqvPreviewUI::tr("<br><br>  Select the Neutral Pipette tool and click on an image area "
                                     "which shows a color cast "
                                     "but should be neutral grey.");
    } else if (isAutoAction(action)) {
        // Unlike the pipette, this step waits for no click in the image, so its Fresh text reports
        // a result instead of asking for one.
        text = CqvPreviewUI::tr("<big><b>Automatic correction</b>");
        if (state == EqvStepState::Done)
            text += CqvPreviewUI::tr("<br><br> Automatic image correction has already been applied. Click "
                                     "its tool button to apply "
                                     "it again.");
        else if (state == EqvStepState::Postponed)
            text += CqvPreviewUI::tr(
                "<br><br> After zoom has been set to the selected scan frame, automatic image correction is "
                "going to be applied.");
        else
            text += CqvPreviewUI::tr("<br><br> Automatic image correction was applied.");
    } else if (action == mUI.ui().actionFilterHistogram) {
        // Only Postponed changes the wording. Done and Fresh share one text, since the sliders can
        // be moved again after the step has run.
        text = CqvPreviewUI::tr("<big><b>Histogram</b>")
            + (state == EqvStepState::Postponed ? CqvPreviewUI::tr(
                   "<br><br> After zoom has been set to the selected scan frame, set shadow, highlight, and "
                   "midtone points using the slider below the graph.")
                                                : CqvPreviewUI::tr(
                                                    "<br><br>Set shadow, highlight, and midtone points using "
                                                    "the slider below the graph."))
            + resetHint;
        // The key does double duty: it names the movie and, by not being empty, makes the movie
        // row visible. A branch that leaves it empty, such as the pipette's, hides the row.
        movie = QStringLiteral("MovieHistogram");
    } else if (action == mUI.ui().actionFilterGradation) {
        // From here on the branches ignore the step's state and read the same whether it is fresh,
        // done or postponed.
        text = CqvPreviewUI::tr("<big><b>Gradation</b>")
            + CqvPreviewUI::tr("<br><br>The black dots in the graph can be moved to modify the curve.")
            + CqvPreviewUI::tr(" <big>The sliders can be used to modify midtone and contrast.")
            + CqvPreviewUI::tr("<br><br><big><b>Warning:</b> adjustments should be made carefully. Sudden "
                               "moves can dramatically "
                               "affect the image.")
            + resetHint;
        movie = QStringLiteral("MovieGradation");
    } else if (action == mUI.ui().actionFilterGlobal_CC) {
        text = CqvPreviewUI::tr("<big><b>Global Color Correction (GCC)</b>")
            + CqvPreviewUI::tr("<br><br>Move the black dot in the color circle, or click any of the color "
                               "fields outside the color "
                               "circle to perform global color corrections.")
            + resetHint;
        movie = QStringLiteral("MovieGlobCorr");
    } else if (action == mUI.ui().actionFilterSelective_CC) {
        // Each sentence is a translation entry of its own, joined at run time. Moving a line break
        // from one piece to another changes two keys, not one.
        text = CqvPreviewUI::tr("<big><b>Selective Color Correction (SCC)</b>")
            + CqvPreviewUI::tr("<br><br>Restore color intensity on the entire image using the KVL button or "
                               "the slider below.")
            + CqvPreviewUI::tr("<br><br><big> Replace, saturate or desaturate individual colors.")
            + CqvPreviewUI::tr("<br><big>Desaturate colors outside the circle by moving them inward.")
            + CqvPreviewUI::tr("<br><big>Saturate or replace any color by clicking it on the image.")
            + CqvPreviewUI::tr(" <big> Move the color from the center of the circle towards the desired "
                               "color outside the circle.")
            + CqvPreviewUI::tr(
                "<br><br><big> Control hue, saturation, and lightness with the vertical sliders.")
            + resetHint;
        movie = QStringLiteral("MovieColSec");
    } else if (action == mUI.ui().actionFilterMZWR) {
        text = CqvPreviewUI::tr("<big><b>Mezwara (MZWR)</b>")
            + CqvPreviewUI::tr("<br><br>Adjust the lightness of any desired color (or its shade of gray) "
                               "using the respective "
                               "vertical slider.")
            + resetHint;
        movie = QStringLiteral("MovieMZWR");
    } else if (action == mUI.ui().actionFilterTORM) {
        text = CqvPreviewUI::tr("<big><b>Tormalux (TORM)</b>")
            + CqvPreviewUI::tr(
                "<br><br><big> Reveals more details in dark areas while maintaining highlight details.")
            + CqvPreviewUI::tr("<big> Control the strength and size of the effect with the sliders.")
            + resetHint;
        movie = QStringLiteral("MovieTORM");
    } else if (action == mUI.ui().actionFilterUSM) {
        // The zoom hint goes between heading and instructions because the filter's strength is to
        // be judged at 100%.
        text = CqvPreviewUI::tr("<big><b>Unsharp Masking (USM)</b><br>") + zoomHint
            + CqvPreviewUI::tr("<br><big> Use the sliders to adjust sharpness power, radius, and treshold.")
            + resetHint;
        movie = QStringLiteral("MovieUSM");
    } else if (action == mUI.ui().actionFilterDescreening) {
        // Descreening is switched on or off, so there is nothing to reset.
        text = CqvPreviewUI::tr("<big><b>Descreening</b>")
            + CqvPreviewUI::tr("<br><br>Descreening recognizes and eliminates the screen used for printing "
                               "the image or document.")
            + CqvPreviewUI::tr("<br><big>Activate to eliminate the screen.")
            + CqvPreviewUI::tr("<br><big>Deactivate to preserve the screen.");
        movie = QStringLiteral("MovieDescreening");
    } else if (action == mUI.ui().actionFilterDSKToggle) {
        // Deepstack is on by itself and is switched by a tool-bar button, so the text has neither
        // a reset hint nor a movie.
        text = CqvPreviewUI::tr("<big><b>Deepstack (Deepstack)</b>")
            + CqvPreviewUI::tr(
                "<br><br>Expands the dynamic range of the scanner and diminishes digital image noise.")
            + CqvPreviewUI::tr("<br>This tool is automatically <b>on</b>.")
            + CqvPreviewUI::tr(
                "<br>Deactivate Deepstack by clicking the button located on the toolbar above the image.");
    } else if (action == mUI.ui().actionFilteriQLR) {
        text = CqvPreviewUI::tr("<big><b>Infrared Quelrin (iQLR)</b><br>") + zoomHint
            + CqvPreviewUI::tr(
                "<br><big>Select an option from the drop down menu and use the respective slider to set the "
                "adjustments.")
            + resetHint;
        // Both Quelrin steps use this movie key, though their texts are separate entries.
        movie = QStringLiteral("MovieQLR");
    } else if (action == mUI.ui().actionFilterQLR) {
        text = CqvPreviewUI::tr("<big><b>Quelrin (QLR)</b><br>") + zoomHint
            + CqvPreviewUI::tr(
                "<br><br>Select an option from the drop down menu and use the respective slider to set the "
                "adjustments.")
            + resetHint;
        movie = QStringLiteral("MovieQLR");
    } else if (action == mUI.ui().actionSelectFile) {
        // The last branch has no else: an action that matches nothing leaves the text empty and
        // shows the Continue hint alone.
        text = CqvPreviewUI::tr("<big><b>File</b>")
            + CqvPreviewUI::tr(
                "<br><br><big>Select the format for the resulting file from the drop down menu.")
            + CqvPreviewUI::tr("<br>Assign a name and select the path for it to be saved.");
    }
    if (withContinue) text += continueHint;

    mAssistantText->setText(text);
    // The height needed depends on the text and the present width, so it is measured after
    // setText. Setting it anew for each step also lets the label shrink again, for example when a
    // short start message follows the long selective colour text.
    mAssistantText->setMinimumHeight(mAssistantText->heightForWidth(mAssistantText->width()));
    // When the row is hidden the button keeps the key of an earlier step; the next step with a
    // movie overwrites it.
    mAssistantMovieRow->setVisible(!movie.isEmpty());
    if (!movie.isEmpty() && mAssistantMovieButton) {
        mAssistantMovieButton->setMovieKey(movie);
        // The dock's contents hold the handler that plays the button's movie.
        auto* handler = mAssistantContents ? mAssistantContents->findChild<CqvMovieHandler*>() : nullptr;
        // The contents widget becomes the parent, so findChild returns this handler at the next
        // step instead of a second one being made, and Qt deletes it together with the dock's
        // contents.
        if (!handler && mAssistantContents) handler = new CqvMovieHandler(mAssistantContents);
        // Runs on every step with a movie, after the key is set, so the button is registered with
        // its current movie.
        if (handler) handler->registerMovieButton(mAssistantMovieButton);
    }

    // Tested again down here so that the dock already describes the tool when the warning comes
    // up.
    if (action == mUI.ui().actionFilteriQLR) {
        // The infrared tool is on screen now: a grey negative may need the black-and-white warning.
        mUI.docks().setIQLRDialogShown(true);
        if (isIQLRBlackAndWhiteCase()) showIQLRBlackAndWhiteWarning(false);
    }
}
