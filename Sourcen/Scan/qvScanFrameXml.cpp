// The frame's scan parameters and its XML element in the session, frame-settings and
// preview-area files.

#include "Base/qvLogFile.h"
#include "Base/qvXmlElement.h"
#include "Control/qvControl.h"
#include "Control/qvProcessItem.h"
#include "Options/qvDockWidgetStates.h"
#include "Control/qvControlId.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameFilters.h"

#include <QtWidgets/QDockWidget>

namespace {
// "%f": six decimals, the form readers of the numeric value expect.
CqvQString fixedText(double value)
{
    // 12.5 becomes "12.500000"; digits beyond the sixth decimal are rounded away.
    return CqvQString(QString::asprintf("%f", value));
}

} // namespace

// Collects the values from the frame, its geometry, focus and filters into one flat set, which
// writeXml stores as the children of ScanParameter. The names are therefore part of the file
// format: renaming one changes what is written.
CqvParameterSet CqvScanFrame::getParameter() const
{
    CqvParameterSet set;
    const SqvFocusInfo& focus = getFocusInfo();
    // The cast turns a negative value into a very large one, so a single comparison catches both
    // ends of the range 0 to 1: -1 becomes 4294967295. The check only logs; the value is still
    // written below as it is.
    if (unsigned(focus.doFixedFocus) > 1u)
        qvDebug("GqvParam_Warning: CqvScanFrame::getParameter error: mFocusInfo.getSetFocusType input not valid!");
    if (unsigned(focus.doAutoFocus) > 2u)
        qvDebug("GqvParam_Warning: CqvScanFrame::getParameter error: mFocusInfo.autoFocusType input not valid!");
    set.setValue("Name", mName);
    set.setValue("Directory", mDirectory);
    set.setValue("InputFilename", mInputFileName);
    set.setValue("OutResDPI", getOutResDPI());
    set.setValue("PrintResDPI", mGeometry->getPrintResDPI());
    set.setValue("AreaInches", getAreaInches());
    // Width and height share one entry, so both factors are packed into a single value string.
    set.setValue("Scale", doublePairToValueString(getScale().width, getScale().height));
    set.setValue("FlipV", mGeometry->getFlipV());
    set.setValue("FlipH", mGeometry->getFlipH());
    set.setValue("RotationState", unsigned(mGeometry->getRotationState()));
    set.setValue("isWithIR", isWithIR());
    set.setValue("Deepstack", isDeepstack());
    set.setValue("LockScaleXY", mGeometry->getLockScaleXY());
    set.setValue("LockOutSizeX", mGeometry->getLockOutSizeX());
    set.setValue("LockOutSizeY", mGeometry->getLockOutSizeY());
    // Stored as a number: renumbering the formats would change the meaning of files already
    // written.
    set.setValue("ImageFormat", int(mImageFormat));
    set.setValue("AutoFocusX", focus.autoFocusX);
    set.setValue("AutoFocusY", focus.autoFocusY);
    set.setValue("DoAutoFocus", focus.doAutoFocus);
    set.setValue("FixedFocusVal", focus.fixedFocusVal);
    set.setValue("DoFixedFocus", focus.doFixedFocus);
    // The frame info adds its entries to this same set, not to a nested one, so its names and the
    // ones used here must not clash.
    CqvScanFrameInfo info(getScanFrameInfo());
    info.saveToParameterSet(set);
    set.setValue("IsLayerActive_QLRX", mFilters->getLayerActivity(QLatin1String(NqvControlId::qvQLR_)));
    set.setValue("IsLayerActive_IQLR", mFilters->getLayerActivity(QLatin1String(NqvControlId::qvIQLRFilter1_)));
    set.setValue("IsLayerActive_SCC", mFilters->getLayerActivity(QLatin1String(NqvControlId::qvScc_)));
    set.setValue("isRoutewiseFrame", mRoutewiseFrame);
    set.setValue("CheckForAutoUSMFilterActivation", mFilters->getCheckAutoUSM());
    return set;
}

void CqvScanFrame::saveToXML(CqvXmlElement* frameElement) const
{
    if (frameElement) writeXml(*frameElement, false);
}

void CqvScanFrame::saveToPreviewAreaXML(CqvXmlElement* frameElement) const
{
    if (frameElement) writeXml(*frameElement, true);
}

// Common writer of both forms. The flag changes two things only: where the dock states come from
// and the order of the last two elements.
void CqvScanFrame::writeXml(CqvXmlElement& frameElement, bool previewAreaForm) const
{
    frameElement.addChild("ScanParameter")->addParameterChildren(getParameter());
    // Without a control the filter list, black list and process list elements are left out
    // altogether, not written empty; the elements after them are still written.
    if (CqvControl* control = getControl()) {
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        // The complete lists: nothing is left out for being black-listed or a monitor step.
        control->getProcessListAndFilters(processes, filters, false, false, true);
        CqvProcessItem::writeFilterList(*frameElement.addChild("FilterList"), filters);
        CqvXmlElement* blackList = frameElement.addChild("FilterBlackList");
        for (const QString& id : control->getBlackList()) blackList->addChildWithText("ListItem", CqvQString(id));
        CqvProcessItem::writeProcessList(*frameElement.addChild("ProcessList"), processes);
    }
    CqvXmlElement* dialogs = frameElement.addChild("FilterDialogList");
    // The session and frame-settings files take the docks as they stand now; the preview
    // area's file keeps the states the frame holds.
    CqvDockWidgetStates::writeDialogItems(
        *dialogs, previewAreaForm ? mDocks->getStates() : mDocks->currentDialogStates());
    // Both elements are wrapped in lambdas because the two forms write the same content in
    // opposite order; a change to either one then applies to both files.
    auto writeIptc = [&] { frameElement.addChild("IPTC")->addParameterChildren(mIptc.toParameterSet()); };
    auto writeScroll = [&] {
        frameElement.addChildWithText("VerticalScrollbarPosition", fixedText(mDockScrollPosition));
    };
    // The preview area's form puts the scroll position before IPTC, the other form after it.
    if (previewAreaForm) {
        writeScroll();
        writeIptc();
    } else {
        writeIptc();
        writeScroll();
    }
}
