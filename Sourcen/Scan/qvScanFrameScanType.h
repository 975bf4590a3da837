#pragma once

#include "Colour/qvProfileBase.h"
#include "Image/qvPointT.h"
#include "Options/qvFilterOptionsTypes.h"
#include "Options/qvFocusInfo.h"
#include "Scan/qvProcessAndFilterListFactory.h"

#include <QtCore/QString>

class CqvParameterSet;
class CqvScanFrame;

// What a frame is scanned as: the embedded frame information (scanner, colour mode, bit depth,
// film type, RIR mode, creator version) with the filters that follow it, the infrared and
// Deepstack flags, and the focus record. Built by the frame in its constructor, before anything
// can ask for its scan type; changed on the main thread only. The frame's signals announce its
// changes, so that outside connections stay on the frame.
class CqvScanFrameScanType
{
public:
    CqvScanFrameScanType(const CqvScanFrameInfo& info, CqvScanFrame& frame);
    // A copy's scan type: the other's frame information, flags and focus, bound to `owner`.
    CqvScanFrameScanType(const CqvScanFrameScanType& other, CqvScanFrame& owner);
    CqvScanFrameScanType(const CqvScanFrameScanType&) = delete;
    CqvScanFrameScanType& operator=(const CqvScanFrameScanType&) = delete;

    // The frame's reset: no infrared, no source support for it, no Deepstack. The frame
    // information and the focus stay.
    void reset();

    const CqvProcessAndFilterListFactory& getScanFrameInfo() const { return mInfo; }
    int getColorMode() const { return mInfo.getColorMode(); }
    int getBitDepth() const { return mInfo.getBitDepth(); }
    bool getHdrMode() const { return mInfo.getHdrMode(); }
    int getFilmType() const { return mInfo.mFilmType; }
    // The settings copy's multiple-exposure key: only stored; the copy announces it, nothing renders.
    void setDeepstackFlag(bool on) { mDeepstack = on; }
    // The source check's infrared key: only stored, as the check writes it before it reports.
    void setWithIRFlag(bool on) { mWithIR = on; }
    bool isWithIR() const { return mWithIR; }
    bool getScanModeSupportsIR() const { return mScanModeSupportsIR; }
    void setScanModeSupportsIR(bool on) { mScanModeSupportsIR = on; }
    bool isDeepstack() const { return mDeepstack; }
    // Multiple exposure on or off: a positive's preview is rendered anew (a negative's
    // conversion renders it anyway), and the frame announces the change.
    void setDeepstack(bool on);
    // Colour mode (1 grey, 3 colour) and bit depth; the gradation, saturation, colour-to-grey
    // and input-matching filters follow, and the frame announces its new scan type.
    void setColorMode(int mode, int bitDepth);
    void setBitDepth(int depth);
    // The job manager's paste: colour mode and bit depth stored as they are, with no filter
    // following and nothing announced.
    void setColorModeAndBitDepthSilently(int mode, int bitDepth);
    // Unless forced, an unchanged RIR mode does nothing.
    void setHdrMode(bool hdr, bool force);
    void setWithIR(bool withIR);
    // The same from a scanner colour mode (EqvActionCMode): the channel count, the RIR mode
    // and the infrared flag that the mode stands for are returned.
    int setScanTypeFromColorMode(int scanColorMode);
    bool setHdrModeFromColorMode(int scanColorMode);
    bool setWithIRFromColorMode(int scanColorMode);
    // Film type 1 positive, 2 Kodachrome, 3 negative: the input profile, the negative conversion
    // and the gamma follow; false when the type is unchanged.
    bool setFilmType(int type);
    // The job manager's reset to a film type: the type is set up anew even when it is unchanged
    // (what it leaves behind, then what it sets up), and the filters hear of it.
    void resetFilmType(int type);
    // The filters hear of a change of either value.
    void setScannerIDAndVersion(int scannerID, const QString& version);
    // Whether the scan reads infrared: the scan type asks for it, or the bound control's first
    // infrared dust layer changes the image.
    bool isInfraredUsed() const;

    // The keys of a parameter set: "isWithIR" and "Deepstack", each taken when present; nothing
    // is announced.
    void readFlags(const CqvParameterSet& set);
    // The frame information of a parameter set (a missing key keeps its field). The depth was
    // written past the filters: forced, the gradation's curves and the saturation follow the
    // loaded depth even when it equals the old one; the scan-type filters follow, the filters
    // hear of the information and the frame announces its scan type.
    void loadFromParameterSet(const CqvParameterSet& set);
    // The settings copy's share: the frame information keys of `info` (the copy leaves out what
    // it does not take), and the other frame's infrared and Deepstack flags and its focus.
    // Nothing follows and nothing is announced; the copy does that.
    void copySettingsFrom(const CqvScanFrameScanType& source, const CqvParameterSet& info);

    const SqvFocusInfo& getFocusInfo() const { return mFocusInfo; }
    // The focus modes and dialogs write the whole record; nothing observes it.
    void setFocusInfo(const SqvFocusInfo& info) { mFocusInfo = info; }
    // A new frame's fixed focus value, the one its scanner's vendor starts from.
    void setFixedFocusValue(double value) { mFocusInfo.fixedFocusVal = value; }
    void setAutoFocusToCentre(int type, bool setType);
    // A new frame's focus: the options' automatic focus type at the centre of its area, no point
    // picked by the user.
    void applyDefaultFocusSettings();
    // The focus tool's point (inches) becomes the focus point; `chosen` marks it as picked by
    // the user, so that moving the frame keeps it while it stays inside the area.
    void setManualFocusPoint(const CqvPointD& point, bool chosen);
    bool isManualFocusPointChosen() const { return mFocusInfo.userPoint; }

    // Both profiles valid: the filter gets them; otherwise it leaves the chain. Unless quiet,
    // the frame announces its lists and renders anew.
    void setCMSFilter(const QString& controlID, const CqvProfileBase& in, const CqvProfileBase& out,
        EqvCMMIntent intent, bool quiet);

private:
    // Whether the depth changed; the gradation and saturation follow it.
    bool setBitDepthInternal(int depth, bool force);
    void setColorModeInternal(int mode);
    // What a film type leaves behind and what a new one sets up (qvScanFrameFilmType.cpp).
    void leaveFilmType(int old);
    void enterFilmType(int type);
    CqvProfileBase inputProfileForFilmType(bool kodachrome) const;
    void sendInputProfile(const CqvProfileBase& profile);
    // After a colour-mode or RIR change: what the scan type leaves switched on.
    void updateScanTypeFilters();
    void emitScanTypeChanged();

    CqvScanFrame& mFrame;
    // Bound to the frame, whose soft proof decides the default monitor matching.
    CqvProcessAndFilterListFactory mInfo;
    bool mWithIR = false;
    bool mScanModeSupportsIR = false;
    bool mDeepstack = false;
    SqvFocusInfo mFocusInfo;
};
