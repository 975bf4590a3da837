#pragma once

#include <cstdint>
#include <vector>

// One source sample that contributes to a target sample. Without reflection the index may lie
// outside the source, in the bitmap's border.
struct SqvContribution
{
    int32_t index = 0;
    float weight = 0.0f;
};

// The contributions of one target sample, in increasing order of their unreflected source
// position; zero weights stay in the list. Copies are deep.
class CqvContributionList
{
public:
    CqvContributionList() = default;

    uint32_t getCount() const { return uint32_t(mContributions.size()); }
    bool isEmpty() const { return mContributions.empty(); }
    // Drops the old contents and holds n contributions of index 0 and weight 0.
    void resize(uint32_t n) { mContributions.assign(n, SqvContribution {}); }

    SqvContribution& operator[](uint32_t i) { return mContributions[i]; }
    const SqvContribution& operator[](uint32_t i) const { return mContributions[i]; }
    const SqvContribution* data() const { return mContributions.data(); }
    SqvContribution* data() { return mContributions.data(); }

private:
    std::vector<SqvContribution> mContributions;
};

// One list per target sample: its size is the target length it was computed for.
using CqvWeightTable = std::vector<CqvContributionList>;
