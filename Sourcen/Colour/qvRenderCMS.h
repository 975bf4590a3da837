#pragma once

#include "Colour/qvConvertBase.h"
#include "Colour/qvProfileBase.h"
#include "Image/qvPixelT.h"
#include "Render/qvRenderBase.h"

#include <QtGui/QImage>

#include <vector>

class CqvBitmapBase;

// Converts bitmaps, single 16-bit pixels and monitor images between an input and an output
// profile. The converter is made lazily from the engine list and made again after any change
// of profiles, intent or flag; a profile held by its file counts as changed when the file was
// written over since (a profile made anew, or damaged, under the same path). One thread at a
// time uses a renderer.
class CqvRenderCMS : public CqvRenderBase
{
public:
    using Pixel16x4 = CqvPixelT<unsigned short, 4, 65535>;

    CqvRenderCMS();
    ~CqvRenderCMS() override;
    // Takes the other renderer's settings and a clone of its converter: the copy is prepared
    // exactly when the other one is.
    CqvRenderCMS& operator=(const CqvRenderCMS& other);

    // Deletes the converter, clears both profiles, intent 0, engine 1, no black point
    // compensation; the flag stays.
    void reset() override;
    // Converts the first input into the output, border included.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    // The same, writing only the stored pixels `area` names.
    bool renderBitmap(
        const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output, EqvConvertArea area);

    // Stores what differs and then needs a new converter, a profile file written over since it
    // was handed in included; returns the flag.
    bool setProfiles(const CqvProfileBase& input, const CqvProfileBase& output, int intent, bool flag);
    // A different engine id needs a new converter.
    void setEngine(int engineId);
    // Black point compensation for the transform (off after construction and reset).
    void setBlackPointCompensation(bool on);
    // True when a converter with a transform for the current settings is ready; false when the
    // engine list has no engine of the id or the engine can make no transform between the two
    // profiles (the renderer then holds no converter, and the caller chooses what to do without
    // one). A failed preparation is not tried again until a setting changes.
    bool prepareTransform();
    // Why the last preparation failed; empty when it did not.
    const QString& getPreparationFailure() const { return mFailure; }
    // A converter is held, prepared or not.
    bool hasTransform() const { return mConverter != nullptr; }
    bool convertPixel(const Pixel16x4* pixel, Pixel16x4* result);
    // The bitmap in its working space (the input profile) shown through the output profile.
    QImage toRGBMonitorQImage(const CqvBitmapBase* bitmap);

    const CqvProfileBase& getInputProfile() const { return mInputProfile; }
    const CqvProfileBase& getOutputProfile() const { return mOutputProfile; }
    int getEngine() const { return mEngineId; }

private:
    // A setting changed: the converter is made again, and a failure may not repeat.
    void settingsChanged();
    void forgetFailure();

    int mEngineId = 1;
    CqvProfileBase mInputProfile;
    CqvProfileBase mOutputProfile;
    // the profiles' files as they were when handed in (size and times); empty for profiles in
    // memory
    QString mInputFileState;
    QString mOutputFileState;
    int mIntent = 0;
    uchar mFlag = 0;
    bool mBlackPointCompensation = false;
    CqvConvertBase* mConverter = nullptr;
    bool mPrepared = false;
    QString mFailure;
    // The unconverted monitor image of the failure above has been logged: a display asks for
    // one at every repaint.
    bool mFailureLogged = false;
};
