#pragma once

#include "Render/qvGridT.h"
#include "Render/qvRenderBase.h"

#include <QtGui/QColor>

#include <atomic>

template<class P>
class CqvBitmapT;
template<class T, int N, int Max>
class CqvPixelT;

// Selective colour correction: every RGB pixel becomes its complements cyan, magenta and yellow,
// its weight in each colour class of the matrix is measured, and the six correction rows (red,
// green, blue, cyan, magenta, yellow) push those amounts by the class's entries (hundredths)
// scaled by the weight. The matrix width picks the classes: 6 "RYGCBM", 9 the six colours in
// the order red, green, blue, cyan, magenta, yellow with dark, middle and light greys, 12
// "RoYlGaCbBvMp". Rows beyond the sixth are not read; missing rows count 0.
//
// A short-lived value on its caller's stack, run on the calling thread.
class CqvRenderColorMatrix : public CqvRenderBase
{
public:
    using Matrix = CqvGridT<short>;
    using MaskPixel = CqvPixelT<unsigned char, 1, 255>;

    // The per-run form of a matrix: entries / 100 as doubles, the columns that hold any entry,
    // and whether a six-column matrix holds one value per column in all six rows.
    struct SqvRun
    {
        int width = 0;
        bool allZero = true;
        bool uniform = false;
        double entries[6][12] = {};
        double columnEntry[12] = {};
        bool columnUsed[12] = {};
        // Per column the rows whose entry is not 0 (a zero entry adds a rounded 0).
        int rowCount[12] = {};
        int rows[12][6] = {};
    };

    CqvRenderColorMatrix();
    ~CqvRenderColorMatrix() override;

    // A deep copy of `matrix` becomes the renderer's matrix.
    void setMatrix(const Matrix& matrix);
    const Matrix& getMatrix() const { return mMatrix; }
    // Read between rows; when it reads true the pass stops and renderBitmap gives false. The
    // caller keeps it alive; null never cancels.
    void setCancelFlag(const std::atomic<bool>* cancelFlag) { mCancelFlag = cancelFlag; }

    // Empty matrix, no cancel flag.
    void reset() override;
    // inputs[0] is the image (ids 0, 3 and 4), inputs[1], when an 8-bit grey bitmap, the mask
    // (0 leaves the pixel unwritten). The output has the input's pixel type and at least its
    // size; it may be the input. An all-zero matrix copies the input. False for a missing
    // bitmap, a matrix width other than 6, 9 or 12, another pixel type or a cancelled pass.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    // The colour of one pixel of `color` after `matrix` (the renderer's own matrix when `matrix`
    // is empty); an invalid colour when rendering fails.
    QColor renderColor(const QColor& color, const Matrix& matrix);

    template<class P>
    bool renderBitmapSixT(const CqvBitmapT<P>& input, CqvBitmapT<P>& output, const CqvBitmapT<MaskPixel>* mask);
    template<class P>
    bool renderBitmapTwelveT(
        const CqvBitmapT<P>& input, CqvBitmapT<P>& output, const CqvBitmapT<MaskPixel>* mask);

    // The per-run constants of a matrix of width 6, 9 or 12.
    static SqvRun prepare(const Matrix& matrix);
    // One row of the pass: `count` pixels from `in` to `out` (which may be `in`); a null mask
    // takes every pixel. Pixel types of ids 0, 3 and 4.
    template<class P>
    static void renderRowT(const SqvRun& run, const P* in, P* out, const unsigned char* mask, int count);
    // For a uniform six-column run: the row pass and then CqvRenderSaturation::renderBitmapGrey's
    // grey of the corrected pixels into a one-channel row, in one go (the same bytes as the two
    // passes). Pairs of ids 0 -> 1, 3 -> 5, 4 -> 5, 3 -> 1 and 4 -> 1.
    template<class P, class G>
    static void renderGreyRowT(
        const SqvRun& run, const P* in, G* out, const unsigned char* mask, int count, const double* weights);

    // The weight of class k (0 ... 8) of the nine-column set for the amounts C, M, Y with the
    // sample maximum `top`; positive when the colour belongs to the class.
    static int getColorWeightNine(int c, int m, int y, int top, int k);
    // The weight of class k (0 ... 11) of the twelve-column set: the chroma at the class's own
    // hue, falling to 0 at its neighbours.
    static int getColorWeightTwelve(int c, int m, int y, int k);

private:
    template<class P>
    bool renderPassT(const CqvBitmapT<P>& input, CqvBitmapT<P>& output, const CqvBitmapT<MaskPixel>* mask);

    Matrix mMatrix;
    const std::atomic<bool>* mCancelFlag = nullptr;
};
