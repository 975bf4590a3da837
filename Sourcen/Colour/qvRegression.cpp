#include "Colour/qvRegression.h"

#include "Image/qvBitmapRows.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>
#include <new>

namespace {
// A fit never needs more than this many terms; a degree range beyond it is refused rather than
// allocated (the term count grows with the binomial of degree and variables).
constexpr quint64 kMaxTerms = 4096;

// The sums over the samples run in blocks of this many samples, each block in sample order, the
// blocks added in their order: the same bits on any number of threads, and for up to one block
// the bits of one plain pass. Fits of more terms than kMostBlockedTerms (few samples each) keep
// the one pass, whose sums would otherwise be held once per block.
constexpr quint64 kSumBlock = 8192;
constexpr quint64 kMostBlockedTerms = 32;

// Runs work(block) for blocks 0 .. count - 1, on the pool when there is more than one.
template<class Work>
void forEachSumBlock(quint64 count, const Work& work)
{
    if (count <= 1) {
        if (count == 1) work(quint64(0));
        return;
    }
    forEachRowStrip(0, int(count), [&](int first, int end) {
        for (int b = first; b < end; ++b) work(quint64(b));
    });
}

// For every term of the exponents (n terms of v entries): the variable it is, where it is one
// variable to the first power, kConstantTerm for the constant, kGeneralTerm for the rest. The
// sums ask for every term of every sample; most fits are linear, and their terms then cost a
// load instead of a loop over the exponents.
constexpr qint64 kConstantTerm = -1;
constexpr qint64 kGeneralTerm = -2;

std::vector<qint64> simpleTerms(const std::vector<quint64>& exponents, quint64 n, quint64 v)
{
    std::vector<qint64> kinds(size_t(n), kConstantTerm);
    for (quint64 j = 0; j < n; ++j) {
        const quint64* e = exponents.data() + j * v;
        for (quint64 k = 0; k < v; ++k) {
            if (e[k] == 0) continue;
            kinds[size_t(j)] = e[k] == 1 && kinds[size_t(j)] == kConstantTerm ? qint64(k) : kGeneralTerm;
            if (kinds[size_t(j)] == kGeneralTerm) break;
        }
    }
    return kinds;
}

void logFitFailure()
{
    qDebug() << "CqvRegression::fit(..) will return false! This is an error!";
}
} // namespace

CqvRegression::CqvRegression(quint64 capacity, quint64 lowestDegree, quint64 highestDegree, quint64 variableCount)
    : m_lowestDegree(lowestDegree), m_highestDegree(highestDegree), m_variableCount(variableCount), m_capacity(capacity)
{
    allocateSamples();
    prepareCoefficients();
}

CqvRegression::~CqvRegression() = default;

void CqvRegression::allocateSamples()
{
    m_samples.reset();
    m_sampleCount = 0;
    if (m_capacity == 0 || m_variableCount == 0) return;
    // Capacity and variable count come from callers' image sizes; an impossible product leaves
    // no buffer, and addSample then refuses.
    const quint64 row = m_variableCount + 2;
    if (m_capacity > quint64(1) << 40 || row > quint64(1) << 20 || m_capacity * row > quint64(1) << 36) return;
    m_samples.reset(new (std::nothrow) double[size_t(m_capacity * row)]);
}

void CqvRegression::setLowestDegree(quint64 degree)
{
    m_lowestDegree = degree;
    prepareCoefficients();
}

void CqvRegression::setHighestDegree(quint64 degree)
{
    m_highestDegree = degree;
    prepareCoefficients();
}

void CqvRegression::setVariableCount(quint64 count)
{
    m_variableCount = count;
    allocateSamples();
    prepareCoefficients();
}

bool CqvRegression::setCapacity(quint64 capacity)
{
    m_capacity = capacity;
    allocateSamples();
    return bool(m_samples);
}

void CqvRegression::clearSamples()
{
    allocateSamples();
    prepareCoefficients();
}

bool CqvRegression::addSample(const double* x, double y, double weight)
{
    if (!m_samples || !x || m_sampleCount >= m_capacity) return false;
    double* row = m_samples.get() + m_sampleCount * (m_variableCount + 2);
    row[0] = y;
    row[1] = weight;
    for (quint64 k = 0; k < m_variableCount; ++k) row[2 + k] = x[k];
    ++m_sampleCount;
    return true;
}

bool CqvRegression::addSample(double x, double y)
{
    if (m_variableCount != 1) return false;
    return addSample(&x, y, 1.0);
}

double* CqvRegression::appendSamples(quint64 count)
{
    if (!m_samples || count > m_capacity - m_sampleCount) return nullptr;
    double* rows = m_samples.get() + m_sampleCount * (m_variableCount + 2);
    m_sampleCount += count;
    return rows;
}

bool CqvRegression::countTableCovers(quint64 d, quint64 k) const
{
    return d < m_countTable.size() && k >= 1 && k <= m_countTable[size_t(d)].size();
}

void CqvRegression::buildCountTable(quint64 highestDegree)
{
    m_countTable.clear();
    if (m_variableCount == 0 || highestDegree > kMaxTerms || m_variableCount > kMaxTerms) return;
    try {
        m_countTable.assign(size_t(highestDegree + 1), std::vector<quint64>(size_t(m_variableCount), 0));
    } catch (const std::bad_alloc&) {
        m_countTable.clear();
        return;
    }
    for (quint64 d = 0; d <= highestDegree; ++d) {
        for (quint64 k = 0; k < m_variableCount; ++k) {
            if (d == 0 || k == 0) {
                m_countTable[size_t(d)][size_t(k)] = 1;
                continue;
            }
            quint64 sum = 0;
            for (quint64 m = 0; m <= d; ++m) sum += m_countTable[size_t(m)][size_t(k - 1)];
            m_countTable[size_t(d)][size_t(k)] = sum;
        }
    }
}

quint64 CqvRegression::monomialCount(quint64 d, quint64 k) const
{
    if (k == 0) return 0;
    if (d == 0 || k == 1) return 1;
    if (countTableCovers(d, k)) return m_countTable[size_t(d)][size_t(k - 1)];
    quint64 sum = 0;
    for (quint64 i = 0; i <= d; ++i) sum += monomialCount(d - i, k - 1);
    return sum;
}

quint64 CqvRegression::termCount() const
{
    if (m_highestDegree < m_lowestDegree) return 0;
    quint64 n = 0;
    for (quint64 d = m_lowestDegree; d <= m_highestDegree; ++d) {
        n += monomialCount(d, m_variableCount);
        if (n > kMaxTerms) return n;
    }
    return n;
}

void CqvRegression::prepareCoefficients()
{
    m_coefficients.clear();
    m_termCount = 0;
    m_fittedTermCount = 0;
    if (!countTableCovers(m_highestDegree, m_variableCount)) buildCountTable(m_highestDegree);
    // Ranges beyond what a fit can hold get no coefficients, so fit refuses them.
    if (m_highestDegree > kMaxTerms || m_variableCount > kMaxTerms) return;
    const quint64 n = termCount();
    if (n == 0 || n > kMaxTerms) return;
    try {
        m_coefficients.assign(size_t(n), 0.0);
        m_termCount = n;
    } catch (const std::bad_alloc&) {
        m_coefficients.clear();
    }
}

void CqvRegression::termExponents(quint64 j, quint64* e) const
{
    if (m_variableCount == 0) return;
    quint64 d = m_lowestDegree;
    quint64 r = j;
    while (d <= m_highestDegree) {
        const quint64 block = monomialCount(d, m_variableCount);
        if (r < block) break;
        r -= block;
        ++d;
    }
    for (quint64 k = m_variableCount - 1; k >= 1; --k) {
        e[k] = 0;
        while (e[k] <= d && monomialCount(d - e[k], k) <= r) {
            r -= monomialCount(d - e[k], k);
            ++e[k];
        }
        d -= e[k];
    }
    e[0] = d;
}

double CqvRegression::termValue(const double* x, const quint64* e) const
{
    double value = 1.0;
    // pow(x, 1) is x exactly: the linear terms, nearly all of them, skip the library call.
    for (quint64 k = 0; k < m_variableCount; ++k)
        if (e[k] == 1)
            value *= x[k];
        else if (e[k] != 0)
            value *= std::pow(x[k], double(e[k]));
    return value;
}

double CqvRegression::termValue(const double* x, const quint64* exponents, qint64 kind) const
{
    return kind >= 0 ? x[kind] : kind == kConstantTerm ? 1.0 : termValue(x, exponents);
}

bool CqvRegression::solveLinearSystem(double* out, double* m, double* b, quint64 n, double tolerance)
{
    if (!out || !m || !b || n == 0 || tolerance < 0.0) return false;
    for (quint64 i = 0; i + 1 < n; ++i) {
        quint64 pivot = i;
        double largest = std::fabs(m[i * n + i]);
        for (quint64 r = i + 1; r < n; ++r) {
            const double magnitude = std::fabs(m[r * n + i]);
            if (magnitude > largest) {
                largest = magnitude;
                pivot = r;
            }
        }
        if (!(largest >= tolerance)) return false;
        if (pivot != i) {
            for (quint64 c = 0; c < n; ++c) std::swap(m[i * n + c], m[pivot * n + c]);
            std::swap(b[i], b[pivot]);
        }
        for (quint64 r = i + 1; r < n; ++r) {
            const double g = -m[r * n + i] / m[i * n + i];
            for (quint64 c = i + 1; c < n; ++c) m[r * n + c] += g * m[i * n + c];
            m[r * n + i] = 0.0;
            b[r] += g * b[i];
        }
    }
    // The last pivot is tested too: without it a system singular only there would divide by
    // (nearly) zero and report non-finite coefficients as a success.
    if (!(std::fabs(m[(n - 1) * n + (n - 1)]) >= tolerance)) return false;
    for (quint64 i = n; i-- > 0;) {
        double sum = b[i];
        for (quint64 c = i + 1; c < n; ++c) sum -= m[i * n + c] * out[c];
        out[i] = sum / m[i * n + i];
    }
    return true;
}

bool CqvRegression::fit(double* correlationOut)
{
    if (m_coefficients.empty() || !m_samples || m_variableCount == 0) {
        logFitFailure();
        return false;
    }
    if (!countTableCovers(m_highestDegree, m_variableCount)) buildCountTable(m_highestDegree);
    const quint64 n = termCount();
    if (n != m_termCount) {
        logFitFailure();
        return false;
    }
    const quint64 v = m_variableCount;
    const quint64 row = v + 2;
    std::vector<quint64> exponents;
    std::vector<double> normal;
    std::vector<double> right;
    std::vector<double> solution;
    try {
        exponents.assign(size_t(n * v), 0);
        normal.assign(size_t(n * n), 0.0);
        right.assign(size_t(n), 0.0);
        solution.assign(size_t(n), 0.0);
    } catch (const std::bad_alloc&) {
        logFitFailure();
        return false;
    }
    for (quint64 j = 0; j < n; ++j) termExponents(j, exponents.data() + j * v);
    const std::vector<qint64> kinds = simpleTerms(exponents, n, v);
    // The normal equations are summed sample by sample, so the design matrix is never held whole:
    // block by block, the blocks then added in order. Only the upper triangle is summed (the
    // products a[i] a[j] and a[j] a[i] are the same number) and mirrored at the end.
    const quint64 blocks = n <= kMostBlockedTerms ? (m_sampleCount + kSumBlock - 1) / kSumBlock : 1;
    const quint64 blockSpan = blocks == 1 ? m_sampleCount : kSumBlock;
    const size_t sums = size_t(n * n + n);
    // One block sums straight into the system.
    std::vector<double> blockSums;
    try {
        if (blocks > 1) blockSums.assign(size_t(blocks) * sums, 0.0);
    } catch (const std::bad_alloc&) {
        logFitFailure();
        return false;
    }
    forEachSumBlock(blocks, [&](quint64 b) {
        std::vector<double> terms(size_t(n), 0.0);
        double* products = blocks > 1 ? blockSums.data() + size_t(b) * sums : normal.data();
        double* rightSums = blocks > 1 ? products + n * n : right.data();
        const quint64 end = std::min(m_sampleCount, (b + 1) * blockSpan);
        for (quint64 s = b * blockSpan; s < end; ++s) {
            const double* sample = m_samples.get() + s * row;
            const double y = sample[0];
            const double w = sample[1];
            for (quint64 j = 0; j < n; ++j)
                terms[j] = termValue(sample + 2, exponents.data() + j * v, kinds[size_t(j)]) * w;
            for (quint64 i = 0; i < n; ++i) {
                for (quint64 j = i; j < n; ++j) products[i * n + j] += terms[i] * terms[j];
                rightSums[i] += w * y * terms[i];
            }
        }
    });
    for (quint64 b = 0; blocks > 1 && b < blocks; ++b) {
        const double* products = blockSums.data() + size_t(b) * sums;
        for (quint64 i = 0; i < n; ++i) {
            for (quint64 j = i; j < n; ++j) normal[i * n + j] += products[i * n + j];
            right[i] += products[n * n + i];
        }
    }
    for (quint64 i = 0; i < n; ++i)
        for (quint64 j = 0; j < i; ++j) normal[i * n + j] = normal[j * n + i];
    if (!solveLinearSystem(solution.data(), normal.data(), right.data(), n, 1e-10)) {
        logFitFailure();
        return false;
    }
    m_coefficients = solution;
    m_fittedTermCount = n;
    if (correlationOut) *correlationOut = correlation();
    return true;
}

double CqvRegression::evaluate(const double* x) const
{
    if (m_coefficients.empty() || !x || m_variableCount == 0) return 0.0;
    std::vector<quint64> e(size_t(m_variableCount), 0);
    double sum = 0.0;
    for (quint64 j = 0; j < m_termCount; ++j) {
        termExponents(j, e.data());
        sum += m_coefficients[size_t(j)] * termValue(x, e.data());
    }
    return sum;
}

bool CqvRegression::getCoefficients(double* destination, quint64 n) const
{
    if (!destination || m_coefficients.empty() || n == 0 || n > m_fittedTermCount) return false;
    for (quint64 i = 0; i < n; ++i) destination[i] = m_coefficients[size_t(i)];
    return true;
}

double CqvRegression::correlation() const
{
    if (m_coefficients.empty() || !m_samples || m_sampleCount == 0 || m_termCount != m_fittedTermCount)
        return 0.0;
    const quint64 row = m_variableCount + 2;
    // Each sample's own value is written before it is read: no zeros needed.
    const std::unique_ptr<double[]> fitted(new double[size_t(m_sampleCount)]);
    // The terms' exponents once, not again for every sample as evaluate finds them.
    std::vector<quint64> exponents(size_t(m_termCount * m_variableCount), 0);
    for (quint64 j = 0; j < m_termCount; ++j) termExponents(j, exponents.data() + j * m_variableCount);
    const std::vector<qint64> kinds = simpleTerms(exponents, m_termCount, m_variableCount);
    // The sums in blocks as fit sums them; the fitted values are each the sample's own.
    const quint64 blocks = (m_sampleCount + kSumBlock - 1) / kSumBlock;
    std::vector<double> blockSums(size_t(blocks) * 5, 0.0);
    const auto span = [&](quint64 b) {
        return std::make_pair(b * kSumBlock, std::min(m_sampleCount, (b + 1) * kSumBlock));
    };
    forEachSumBlock(blocks, [&](quint64 b) {
        double sumF = 0.0;
        double sumY = 0.0;
        for (quint64 s = span(b).first; s < span(b).second; ++s) {
            const double* sample = m_samples.get() + s * row;
            double sum = 0.0;
            for (quint64 j = 0; j < m_termCount; ++j)
                sum += m_coefficients[size_t(j)]
                    * termValue(sample + 2, exponents.data() + j * m_variableCount, kinds[size_t(j)]);
            fitted[size_t(s)] = sum;
            sumF += sum;
            sumY += sample[0];
        }
        blockSums[size_t(b) * 5] = sumF;
        blockSums[size_t(b) * 5 + 1] = sumY;
    });
    double meanF = 0.0;
    double meanY = 0.0;
    for (quint64 b = 0; b < blocks; ++b) {
        meanF += blockSums[size_t(b) * 5];
        meanY += blockSums[size_t(b) * 5 + 1];
    }
    meanF /= double(m_sampleCount);
    meanY /= double(m_sampleCount);
    forEachSumBlock(blocks, [&](quint64 b) {
        double yy = 0.0;
        double ff = 0.0;
        double fy = 0.0;
        for (quint64 s = span(b).first; s < span(b).second; ++s) {
            const double dy = m_samples[size_t(s * row)] - meanY;
            const double df = fitted[size_t(s)] - meanF;
            yy += dy * dy;
            ff += df * df;
            fy += df * dy;
        }
        blockSums[size_t(b) * 5 + 2] = yy;
        blockSums[size_t(b) * 5 + 3] = ff;
        blockSums[size_t(b) * 5 + 4] = fy;
    });
    double syy = 0.0;
    double sff = 0.0;
    double sfy = 0.0;
    for (quint64 b = 0; b < blocks; ++b) {
        syy += blockSums[size_t(b) * 5 + 2];
        sff += blockSums[size_t(b) * 5 + 3];
        sfy += blockSums[size_t(b) * 5 + 4];
    }
    if (syy == 0.0 || sff == 0.0) return 0.0;
    return sfy / std::sqrt(syy * sff);
}
