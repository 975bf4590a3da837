// The processing template of a hot folder: its preset adjusted by the folder's colour,
// automatics and output settings. Every job starts from a copy of it.
#include "Kelvara/qvHotFolder.h"

#include "Colour/qvProfileBase.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"
#include "Kelvara/qvHotFolderChain.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Options/qvFilterOptions.h"

namespace {
// Adds the filter in its place of the standard order when the list does not hold it yet.
void addWhenMissing(SqvProcessParameters& p, const char* id, bool atEnd = false)
{
    if (NqvProcessList::hasProcessItem(QString::fromLatin1(id), p.processList)) return;
    const QString before = atEnd ? QString::fromLatin1(NqvProcessList::endMarker)
                                 : NqvProcessList::getInsertBeforeFilterID(
                                     QString::fromLatin1(id), NqvHotFolderChain::controlIds(p));
    if (before == QLatin1String("?")) return;
    NqvHotFolderChain::addStep(p, id, before);
}

CqvProfileBase profileAt(const QString& path)
{
    CqvProfileBase profile;
    profile.setFile(path);
    return profile;
}

void setColourConversion(SqvProcessParameters& p, const QString& id, int intent, const QString& in,
    const QString& out, const bool* useEmbedded)
{
    CqvParameterSet settings = NqvProcessList::getFilterSettingsFromList(id, p.filterList);
    settings.setValue("RenderingIntent", intent);
    settings.setValue("InProfile", profileAt(in));
    if (useEmbedded) settings.setValue("UseEmbedded", *useEmbedded);
    settings.setValue("OutProfile", profileAt(out));
    NqvProcessList::setFilterSettingsInList(id, p.filterList, settings);
}

} // namespace

void CqvHotFolder::updateProcessingTemplate()
{
    SqvProcessParameters& p = *mTemplate;
    const SqvProcessParameters* preset = CqvHotFolderController::instance().presetParameters(mGeneral.presetName);
    p = preset ? *preset : SqvProcessParameters();
    p.detectBorders = mExport.frameFinding;

    if (!mCms.workingSpace.isEmpty()) {
        addWhenMissing(p, NqvControlId::qvCMSInToWork);
        setColourConversion(p, NqvControlId::qvCMSInToWork, mCms.renderingIntent, mCms.inputProfile,
            mCms.workingSpace, &mCms.preferEmbedded);
    }
    if (!mCms.outputProfile.isEmpty()) {
        addWhenMissing(p, NqvControlId::qvCMSWorkToOut, true);
        setColourConversion(
            p, NqvControlId::qvCMSWorkToOut, mCms.renderingIntent, mCms.workingSpace, mCms.outputProfile, nullptr);
    }
    // Colour to grey ends the chain in grey: a conversion to a colour output space would undo it.
    if (NqvProcessList::hasProcessItem(NqvControlId::qvMzwr, p.processList)) {
        NqvProcessList::removeFilterGroup(NqvControlId::qvCMSWorkToOut, p.processList, p.filterList);
    }

    if (mExport.imageAutomatics != 0) {
        addWhenMissing(p, NqvControlId::qvGradation);
        CqvParameterSet settings = NqvProcessList::getFilterSettingsFromList(NqvControlId::qvGradation, p.filterList);
        const std::pair<int, int> pair = CqvFilterOptions::automaticsForType(mExport.imageAutomatics);
        settings.setValue("PerformedAutoPip", pair.first);
        settings.setValue("Motive", pair.second);
        settings.setValue("IsImageAutomaticsUsed", true);
        settings.setValue("IsGradActive", true);
        settings.setValue("IsHistActive", true);
        NqvProcessList::setFilterSettingsInList(NqvControlId::qvGradation, p.filterList, settings);
    }

    p.fileFormat = mExport.fileType;
    const bool eightBitOnly = mExport.fileType == 20 || mExport.fileType == 24;
    p.bitmapHead.setBitsPerChannel(uint8_t(eightBitOnly ? 8 : mExport.bitDepth));
    CqvParameterSet options;
    if (mExport.fileType == 20) {
        options.setValue("JPEGFormat", 0);
        options.setValue("JPEGQuality", mExport.jpegQuality);
    } else if (mExport.fileType == 6) {
        options.setValue("JPEG2000IsLossless", mExport.jpegQuality == 100);
        options.setValue("JPEG2000LossyOption", 0);
        options.setValue("JPEG2000LossyQuality", mExport.jpegQuality);
    }
    p.bitmapHead.setParameterSet(options);
    p.wantedWidth = mExport.outputSize.width();
    p.wantedHeight = mExport.outputSize.height();
    p.outputResolutionX = mExport.resolution;
    p.outputResolutionY = mExport.resolution;
}

void CqvHotFolder::takeUpReloadedPreset()
{
    if (mGeneral.presetName.isEmpty() || !CqvHotFolderController::instance().presetParameters(mGeneral.presetName))
        return;
    updateProcessingTemplate();
    for (CqvRunningHotFolderProcess* job : std::as_const(mPending)) job->adoptTemplate(*mTemplate);
}
