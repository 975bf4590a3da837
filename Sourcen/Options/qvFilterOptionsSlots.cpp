// The slots of the global options: what the options dialog, the front frame and the light
// table set through connections, the help movies and the export of the preferences.

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvPreferencesSaver.h"

#include <QtCore/QDir>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QWidget>

// A level outside the range opens the first page rather than the nearest: 6 stays 6, while 7 and
// -1 become 0.
void CqvFilterOptions::slotSetLastSelectedLevel(int level)
{
    // The dialog has seven pages.
    mValues.LastSelectedLevel = level >= 0 && level <= 6 ? level : 0;
}

// The help movies of the options dialog's pages.
#define QV_MOVIE_SLOT(Slot, Movie)                                                                           \
    void CqvFilterOptions::Slot()                                                                            \
    {                                                                                                        \
        emit movieRequested(QStringLiteral(Movie));                                                          \
    }
// These slots change no option; they only pass the movie's name on to whoever is connected to
// movieRequested.
QV_MOVIE_SLOT(slotOptGenMovieButtonClicked, "MovieOptionGeneral")
QV_MOVIE_SLOT(slotOptAutMovieButtonClicked, "MovieOptionAuto")
QV_MOVIE_SLOT(slotOptCMSMovieButtonClicked, "MovieOptionCMS")
QV_MOVIE_SLOT(slotOptSpecMovieButtonClicked, "MovieOptionRWSSpecial")
QV_MOVIE_SLOT(slotOptRWSMovieButtonClicked, "MovieOptionRWSPrefs")
QV_MOVIE_SLOT(slotOptZRXMovieButtonClicked, "MovieOptionZRX")
QV_MOVIE_SLOT(slotOptSACMovieButtonClicked, "MovieOptionSAC")
#undef QV_MOVIE_SLOT

void CqvFilterOptions::slotSetFrontFrameScanType(EqvColorMode colorMode, int bitsPerChannel, bool rir, bool)
{
    // Colour mode and bit depth are stored before the signal below, so a receiver that asks for
    // them gets the new values.
    mValues.FrontFrameColorMode = colorMode;
    mValues.FrontFrameBitsPerChannel = bitsPerChannel;
    // The signal reports changes only. Two scan types in a row with the same rir value emit it
    // once at most, even if colour mode or bit depth differ.
    if (mValues.FrontFrameRIR == rir) return;
    mValues.FrontFrameRIR = rir;
    emit signalFrontFrameIsHDRModeChanged(rir);
}

// The slots of the options dialog and the light table store through the setters.
void CqvFilterOptions::slotSetIncludeRoDiru(bool input)
{
    setIncludeRoDiRU(input);
}

void CqvFilterOptions::slotSetJobManagerQuadraticThumbnails(bool quadratic)
{
    setJobManagerQuadraticThumbnails(quadratic);
}

void CqvFilterOptions::slotSetQuorraRAWAllowed(bool saveInsideFile)
{
    setQuorraRAWAllowed(saveInsideFile);
}

void CqvFilterOptions::slotSetOstrelModeUI(bool enableOstrelMode)
{
    setOstrelModeUI(enableOstrelMode);
}

void CqvFilterOptions::slotSetCutNumberAllowed(bool cut)
{
    setCutNumberAllowed(cut);
}

void CqvFilterOptions::slotSetPrinterCalibration_Printer(QString input)
{
    setPrinterCalibration_Printer(input);
}

void CqvFilterOptions::slotSetPrinterCalibration_Ink(QString input)
{
    setPrinterCalibration_Ink(input);
}

void CqvFilterOptions::slotSetPrinterCalibration_Paper(QString input)
{
    setPrinterCalibration_Paper(input);
}

void CqvFilterOptions::slotSetPrinterCalibration_Settings(QString input)
{
    setPrinterCalibration_Settings(input);
}

void CqvFilterOptions::slotSetPrinterCalibration_PrintStatusSheet(bool input)
{
    setPrinterCalibration_PrintStatusSheet(input);
}

void CqvFilterOptions::slotSetPrinterCalibration_ShowCMSExplanation(bool input)
{
    setPrinterCalibration_ShowCMSExplanation(input);
}

void CqvFilterOptions::slotSavePrefs()
{
    // The dialog needs a parent that outlives it; this widget is never shown and goes away when
    // the slot returns.
    QWidget parent;
    const QString fileName = QFileDialog::getSaveFileName(
        &parent, tr("Save Preferences"), QDir::homePath(), tr("QV Preferences (*.zip)"), nullptr, {});
    // An empty name means that the user cancelled, so nothing is saved and no message appears.
    if (fileName.isEmpty()) return;
    // The result can be ignored, because a failure has already been shown to the user.
    exportPreferences(fileName);
}

bool CqvFilterOptions::exportPreferences(const QString& archivePath)
{
    // The archive takes the files as they are on disk: the current options go there first.
    const bool saved = saveOptions();
    // If the options could not be written, no archive is attempted: it would hold older settings
    // than those in use. Both failures end in the same message.
    if (saved && CqvPreferencesSaver(archivePath, mValues.VendorAndScannerID).savePreferences()) return true;
    showMessageBox(nullptr, tr("Save Preferences"), tr("Preferences could not be saved."), QString(),
        QString::fromLatin1(kWarningIconPath));
    return false;
}

// Chains the dialog's signals to the signals of the same name of the options object, so receivers
// need to connect only to the latter.
void CqvFilterOptions::forwardDialogSignals(CqvFilterOptions* options, QObject* dialog)
{
    // Call this once per dialog: Qt keeps duplicate connections, and a second call would make each
    // signal arrive twice. The connections end when either object is destroyed.
    if (!options || !dialog) return;
    // The string form finds the signals at run time, which works although the dialog is known here
    // only as a QObject.
    connect(
        dialog, SIGNAL(signalAnalogGainParamsChanged()), options, SIGNAL(signalAnalogGainParamsChanged()));
    connect(dialog, SIGNAL(signalUpdateSACScanFrameParameter()), options,
        SIGNAL(signalUpdateSACScanFrameParameter()));
}
