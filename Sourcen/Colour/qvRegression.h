#pragma once

#include <QtCore/QtGlobal>

#include <memory>
#include <vector>

// Weighted least-squares fit of a polynomial in v variables whose terms are every monomial with
// a total degree between the lowest and the highest degree. Terms come by total degree, lowest
// first; within a degree by the exponent of the last variable ascending, then of the one before
// it, the first variable taking the rest (three variables, degree 2: x0^2, x0 x1, x1^2, x0 x2,
// x1 x2, x2^2). A linear fit in v variables therefore has (constant, x0, ..., x[v-1]).
//
// The infrared defect filter fits the infrared against the colour channels with it; the
// calibration fits lines and profile polynomials.
class CqvRegression
{
public:
    CqvRegression(quint64 capacity, quint64 lowestDegree, quint64 highestDegree, quint64 variableCount);
    ~CqvRegression();
    CqvRegression(const CqvRegression&) = delete;
    CqvRegression& operator=(const CqvRegression&) = delete;

    // A degree change keeps the samples and forgets the last fit.
    void setLowestDegree(quint64 degree);
    void setHighestDegree(quint64 degree);
    // Drops the samples and the last fit.
    void setVariableCount(quint64 count);
    // Drops the samples; whether a sample buffer exists afterwards.
    bool setCapacity(quint64 capacity);

    // Stores (y, weight, x[0..v-1]); false without a buffer, without x or when the buffer is full.
    bool addSample(const double* x, double y, double weight);
    // The one-variable form with weight 1; false for another variable count.
    bool addSample(double x, double y);
    // Room for count more samples after the last: count rows of variableCount() + 2 values,
    // each (y, weight, x[0..v-1]), for the caller to fill (from as many threads as it likes)
    // before the next fit. Null, adding nothing, without a buffer or where they do not fit.
    double* appendSamples(quint64 count);
    // Drops samples and the last fit.
    void clearSamples();

    // Minimises the sum of (weight (y - f(x)))^2 over the samples. On success keeps the
    // coefficients and writes the correlation between fitted and observed values (when the
    // pointer is not null); on failure logs and leaves the last fit as it was.
    bool fit(double* correlation);
    // The polynomial of the last fit at x; 0 without a fit.
    double evaluate(const double* x) const;
    // The first n coefficients; false without a fit, for n 0 or n beyond the fitted terms.
    bool getCoefficients(double* destination, quint64 n) const;
    quint64 fittedTermCount() const { return m_fittedTermCount; }
    quint64 sampleCount() const { return m_sampleCount; }
    quint64 variableCount() const { return m_variableCount; }
    // The number of terms of the degree range; 0 when the highest degree is below the lowest.
    quint64 termCount() const;
    // Pearson correlation of the fitted against the observed values over the samples; 0 without
    // a fit or when either varies not at all.
    double correlation() const;

    // The number of monomials of total degree exactly d in k variables.
    quint64 monomialCount(quint64 d, quint64 k) const;
    // The exponents of term j, v entries.
    void termExponents(quint64 j, quint64* exponents) const;

    // Gaussian elimination with partial pivoting of the n x n matrix m (row-major, changed in
    // place) and right side b. Fails when any pivot, the last one included, is below the
    // tolerance in magnitude, so a singular system never yields non-finite coefficients.
    static bool solveLinearSystem(double* out, double* m, double* b, quint64 n, double tolerance);

private:
    void prepareCoefficients();
    void buildCountTable(quint64 highestDegree);
    bool countTableCovers(quint64 d, quint64 k) const;
    void allocateSamples();
    double termValue(const double* x, const quint64* exponents) const;
    // The same by the term's kind as the sums sort them: x[kind] for a term of one variable to
    // the first power, otherwise 1 for the constant or the product of powers.
    double termValue(const double* x, const quint64* exponents, qint64 kind) const;

    quint64 m_lowestDegree = 0;
    quint64 m_highestDegree = 0;
    quint64 m_variableCount = 0;
    quint64 m_capacity = 0;
    quint64 m_sampleCount = 0;
    // Left unset where no sample was stored: the buffer is sized for the most samples a caller
    // may add, and zeroing it cost more than the fit.
    std::unique_ptr<double[]> m_samples;
    quint64 m_termCount = 0;
    quint64 m_fittedTermCount = 0;
    std::vector<double> m_coefficients;
    // [d][k]: monomials of total degree d in k + 1 variables, for d up to the highest degree.
    std::vector<std::vector<quint64>> m_countTable;
};
