#pragma once

#include "Render/qvRenderBase.h"

template<class P>
class CqvBitmapT;

// Turns the first input about its centre by an angle in degrees (positive: counter-clockwise on
// the screen) into an output of the caller's size, bilinearly in sixteenths of a pixel.
// Destination pixels outside the turned source repeat the clamped edge; there is no fill
// colour. Pixel types with the ids 0, 1, 3, 4 and 5. The destination is rendered in tiles; pixels
// of three and four channels take an AVX2 path where the processor has it, which gives the
// same bytes as the plain one.
class CqvRenderRotation : public CqvRenderBase
{
public:
    CqvRenderRotation();
    ~CqvRenderRotation() override;

    // Angle 0.
    void reset() override;
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    template<class P>
    bool renderBitmapT(const CqvBitmapT<P>& source, CqvBitmapT<P>& output) const;

    // Stores the angle reduced into [0, 360); an angle that is not a finite number stores 0.
    void setAngle(double degrees);
    double getAngle() const { return mAngle; }

private:
    double mAngle = 0.0;
};
