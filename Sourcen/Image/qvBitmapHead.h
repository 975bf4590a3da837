#pragma once

#include "Base/qvParameterSet.h"
#include "Colour/qvProfileBase.h"
#include "Files/qvExif.h"
#include "Files/qvIptc.h"
#include "Image/qvColorMode.h"
#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QMetaType>
#include <QtCore/QReadWriteLock>
#include <QtCore/QString>

#include <cstdint>

// The description of an image: size, sample layout, colour mode, resolutions, position,
// profile, metadata and the facts about its source. It is carried by every bitmap and travels
// on its own (file information, scanner descriptions, queued signals) by value.
//
// Only the legal-rect bottom may change while other threads read the header: it is read and
// written under the header's lock, never held across anything else and never together with
// another header's lock. Everything else belongs to the thread that owns the header.
class CqvBitmapHead
{
public:
    CqvBitmapHead();
    CqvBitmapHead(const CqvBitmapHead& other);
    CqvBitmapHead& operator=(const CqvBitmapHead& other);
    virtual ~CqvBitmapHead();

    // Exchanges every field; the locks stay with their headers.
    void swap(CqvBitmapHead& other);
    // Size, layout, colour mode, thumbnail flag, wanted size and time stamp always go and the
    // legal-rect bottom returns to -1; without keepMetadata also gamma, scan mode, resolution,
    // file resolution, origin, parameter set, profile, Exif and IPTC. The preview resolution
    // stays in both forms.
    void clear(bool keepMetadata);
    // No size, layout, profile, metadata, gamma, scan mode, parameters or resolution; origin,
    // spare values, thumbnail flag, time stamp and the other resolutions do not count.
    bool isEmpty() const;

    uint8_t getBitsPerChannel() const { return m_bitsPerChannel; }
    void setBitsPerChannel(uint8_t bits) { m_bitsPerChannel = bits; }
    uint8_t getChannelCount() const { return m_channelCount; }
    void setChannelCount(uint8_t count) { m_channelCount = count; }
    EqvColorMode getColorMode() const { return m_colorMode; }
    void setColorMode(EqvColorMode mode) { m_colorMode = mode; }

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    CqvSizeT<int> getSize() const { return CqvSizeT<int>(m_width, m_height); }
    void setSize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }

    double getResolutionX() const { return m_resolutionX; }
    double getResolutionY() const { return m_resolutionY; }
    // Below this on either axis a resolution counts as missing: writers that know none put 1
    // (or nothing) there, and such a picture taken at its word is inches wide per pixel.
    static constexpr double kLowestResolution = 2.0;
    // A value below kLowestResolution on either axis makes both 72 dpi.
    void setResolution(double x, double y);
    // Both values as they are, for copies that must not apply the 72-dpi rule.
    void setResolutionUnchecked(double x, double y)
    {
        m_resolutionX = x;
        m_resolutionY = y;
    }
    double getPreviewResolutionX() const { return m_previewResolutionX; }
    double getPreviewResolutionY() const { return m_previewResolutionY; }
    void setPreviewResolution(double x, double y)
    {
        m_previewResolutionX = x;
        m_previewResolutionY = y;
    }
    double getFileResolutionX() const { return m_fileResolutionX; }
    double getFileResolutionY() const { return m_fileResolutionY; }
    // The rule of setResolution.
    void setFileResolution(double x, double y);

    // Physical position of pixel (0, 0) in inches.
    CqvPointD getOrigin() const { return CqvPointD(m_originX, m_originY); }
    void setOrigin(double x, double y)
    {
        m_originX = x;
        m_originY = y;
    }
    // Origin plus pixel / resolution per axis; an axis without a resolution stays at the origin.
    CqvPointD pixelToPhysical(const CqvPointT<int>& pixel) const;

    const CqvProfileBase& getProfile() const { return m_profile; }
    CqvProfileBase& profile() { return m_profile; }
    void setProfile(const CqvProfileBase& profile) { m_profile = profile; }
    const CqvExif& getExif() const { return m_exif; }
    CqvExif& exif() { return m_exif; }
    void setExif(const CqvExif& exif) { m_exif = exif; }
    const CqvIptc& getIptc() const { return m_iptc; }
    CqvIptc& iptc() { return m_iptc; }
    void setIptc(const CqvIptc& iptc) { m_iptc = iptc; }

    float getGamma() const { return m_gamma; }
    void setGamma(float gamma) { m_gamma = gamma; }
    // The kind of original (an EqvActionOriginal value); 9 for images read from files.
    int getOriginalScanMode() const { return m_originalScanMode; }
    void setOriginalScanMode(int mode) { m_originalScanMode = mode; }
    const CqvParameterSet& getParameterSet() const { return m_parameterSet; }
    CqvParameterSet& parameterSet() { return m_parameterSet; }
    void setParameterSet(const CqvParameterSet& set) { m_parameterSet = set; }

    // The size a scan was asked for.
    CqvSizeT<int> getWantedSize() const { return CqvSizeT<int>(m_wantedWidth, m_wantedHeight); }
    void setWantedSize(int width, int height)
    {
        m_wantedWidth = width;
        m_wantedHeight = height;
    }
    bool isThumbnail() const { return m_thumbnail; }
    void setThumbnail(bool thumbnail) { m_thumbnail = thumbnail; }
    // Milliseconds since the epoch of the last change of the pixels; 0 when unset.
    int64_t getTimeStamp() const { return m_timeStamp; }
    void setTimeStamp(int64_t stamp) { m_timeStamp = stamp; }

    // While a bitmap is being filled, rows 0 to this value - 1 hold valid pixels; -1 when every
    // row is valid.
    int getLegalRectBottom() const;
    void setLegalRectBottom(int bottom);

    // Facts about the source from the parameter set.
    QString getCreatorVersion() const;
    bool isHDR() const;
    bool isHDRWithIR() const;

    // The program's own maker note (Exif tag 37500); every accessor returns its default when the
    // Exif holds none.
    int getMakerNoteImageKind() const; // an EqvActionPosNeg value
    bool isTransparencyFromMakerNote() const;
    // The same mark read as "this prescan is a raw transparency scan": frame finding in a holder
    // trusts it when the scan mode alone does not say transparency.
    bool isRawScanFromMakerNote() const { return isTransparencyFromMakerNote(); }
    CqvRectD getMakerNoteFrameRect() const; // inches, left <= right and top <= bottom
    int getMakerNoteRotation() const; // quarter turns 0 to 3
    CqvPointD getMakerNoteOffset() const;
    CqvPointD getMakerNoteOrientedOffset() const;

private:
    uint8_t m_bitsPerChannel = 0;
    uint8_t m_channelCount = 0;
    EqvColorMode m_colorMode = EqvColorMode_None;
    int m_width = 0;
    int m_height = 0;
    double m_resolutionX = 0.0;
    double m_resolutionY = 0.0;
    double m_previewResolutionX = 0.0;
    double m_previewResolutionY = 0.0;
    double m_fileResolutionX = 0.0;
    double m_fileResolutionY = 0.0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    CqvProfileBase m_profile;
    CqvExif m_exif;
    CqvIptc m_iptc;
    float m_gamma = 0.0f;
    int m_originalScanMode = 0;
    CqvParameterSet m_parameterSet;
    int m_wantedWidth = 0;
    int m_wantedHeight = 0;
    bool m_thumbnail = false;
    int64_t m_timeStamp = 0;
    int m_legalRectBottom = -1;
    mutable QReadWriteLock m_lock;
};

Q_DECLARE_METATYPE(CqvBitmapHead)
