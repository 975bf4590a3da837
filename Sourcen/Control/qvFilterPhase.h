#pragma once

#include <vector>

class CqvBitmapBase;
class CqvFilterBase;
class CqvParameterSet;

// The one way into a filter's phases for the code that runs filters (controls, filter threads,
// temporary filters). An exception thrown by a filter never leaves a phase, because one that
// escapes a thread ends the program: it is caught, logged in one line, the filter's cancel
// flag is set and the phase counts as failed (false).
namespace NqvFilterPhase {
bool setParameter(CqvFilterBase& filter, const CqvParameterSet& parameters);
bool setupForRun(CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs);
bool executePre(
    CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs);
bool executeMain(
    CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs);
bool executePost(
    CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs);
bool executePostFull(
    CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs);
bool afterRun(CqvFilterBase& filter);
// The clones that run a parallel main phase; null when cloning failed.
CqvFilterBase* clone(CqvFilterBase& filter);

// Before a pass: gives the inputs a border as wide as the filter's radius, mirrored from the
// image, so that the filter may read that far beyond every edge. The first input and the ones
// after it that have its size get the border (the loop stops at the first input of another
// size); the pass's view of each gets the radius. False, logged and cancelled, when a border
// cannot be made.
bool applyFilterRadius(CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs,
    const std::vector<CqvBitmapBase*>& inputViews);
} // namespace NqvFilterPhase
