#pragma once

#include "Colour/qvICCEntry.h"
#include "Colour/qvICCLut.h"

// 'mft2': a 16-bit lookup table of i inputs (always 3 here), o outputs and g grid points per
// input: the matrix, n-entry input tables, the g³ grid and m-entry output tables.
class CqvICCLut16Entry : public CqvICCEntry
{
public:
    // All five non-zero and three inputs: an identity table (ramps and identity grid); else
    // only the 52-byte head with the identity matrix, which no fill accepts.
    CqvICCLut16Entry(int inputs, int outputs, int gridPoints, int inputEntries, int outputEntries);
    // From a block in host order; copied when it covers the tables its head announces.
    CqvICCLut16Entry(const uchar* hostBytes, qint64 length);
    CqvICCLut16Entry(const CqvICCLut16Entry& other) = default;
    CqvICCEntry* clone() const override;

    int inputChannels() const { return mInputs; }
    int outputChannels() const { return mOutputs; }
    int gridPoints() const { return mGridPoints; }
    int inputEntries() const { return mInputEntries; }
    int outputEntries() const { return mOutputEntries; }
    // False for the empty head.
    bool hasTables() const { return mBlock && mInputs == 3 && mLength > 52; }
    quint16* inputTable(int channel);
    quint16* grid();
    quint16* outputTable(int channel);
    const quint16* inputTable(int channel) const;
    const quint16* grid() const;
    const quint16* outputTable(int channel) const;

    // Channel -1 means every channel; a channel beyond the count does nothing. Range, offset
    // and scale arrays hold one value per channel of their side.
    bool setInputCurves(NqvICCLut::CurveFunction callback, void* context, int channel);
    bool setOutputCurves(NqvICCLut::CurveFunction callback, void* context, int channel);
    bool setOutputGamma(double gamma, int channel);
    bool fillGrid(NqvICCLut::GridFunction callback, void* context, const double* inputRange,
        const double* outputRange, const double* inputOffset, const double* outputOffset);
    bool fillGridFromFit(const CqvDataInterpolator& fit, const double* inputRange, const double* outputRange,
        const double* inputOffset, const double* outputOffset);
    bool transformGrid(NqvICCLut::GridFunction callback, void* context, const double* outputRange,
        const double* outputOffset);
    // Input curves, grid, output curves; false when a stage fails or a value is not finite.
    bool evaluate(const double* input, double* output, const double* inputCurveScale,
        const double* gridInputScale, const double* gridOutputScale, const double* outputCurveScale) const;
    // The grid fills report to it (not owned).
    void setProgress(NqvICCLut::ProgressFunction progress, void* context);

    // Null with the reason when the data is no usable table; *otherType when it is another
    // layout than this one reads (another type, or not three inputs).
    static CqvICCLut16Entry* read(const uchar* bytes, qint64 available, const char** reason, bool* otherType);
    // 52 + 2(n·i + o·g³ + m·o), in 64 bits.
    static qint64 tableLength(qint64 i, qint64 o, qint64 g, qint64 n, qint64 m);

protected:
    void swapFields(uchar* block) const override;

private:
    CqvICCLut16Entry() = default;
    bool curves(bool output, int channel, NqvICCLut::CurveFunction callback, void* context, double gamma);
    void takeCounts();

    int mInputs = 0;
    int mOutputs = 0;
    int mGridPoints = 0;
    int mInputEntries = 0;
    int mOutputEntries = 0;
    qint64 mInputValues = 0;
    qint64 mGridValues = 0;
    qint64 mOutputValues = 0;
    NqvICCLut::ProgressFunction mProgress = nullptr;
    void* mProgressContext = nullptr;
};
