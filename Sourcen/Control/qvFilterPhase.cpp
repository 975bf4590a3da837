/*
 * Wraps each call into a filter so that an exception ends as a logged message, a set cancel flag
 * and a false result. The phase functions pass their call as a lambda to runGuarded, which reports
 * through reportException. applyFilterRadius prepares the input bitmaps before a pass and cancels
 * the filter itself when a border cannot be made.
 */
#include "Control/qvFilterPhase.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Control/qvFilterBase.h"
#include "Image/qvBitmapBase.h"

#include <exception>

namespace {
// Cancels before logging, so the filter is already marked when the message is written.
void reportException(CqvFilterBase& filter, const char* phase, const QString& what)
{
    filter.setCancelled();
    qvDebug(QStringLiteral("CqvFilterBase::%1 : Error: Exception in filter \"%2\" with ID \"%3\": %4")
                .arg(QLatin1String(phase), filter.typeIdToText(), filter.getControlId(), what));
}

// Runs the call on the caller's thread. A false that the call returns itself passes through
// without a log line or a cancel; only an exception causes both.
template<class Call>
bool runGuarded(CqvFilterBase& filter, const char* phase, Call&& call)
{
    try {
        return call();
    } catch (const std::exception& e) {
        reportException(filter, phase, QString::fromLocal8Bit(e.what()));
    } catch (const CqvExceptionBase& e) {
        // The message names the failure; the call trace says where it passed on its way up.
        QString what = e.getMessage();
        if (!e.getCallTrace().isEmpty())
            what += QStringLiteral(" (via %1)").arg(e.getCallTrace().join(QStringLiteral(", ")));
        reportException(filter, phase, what);
    } catch (...) {
        reportException(filter, phase, QStringLiteral("unknown exception"));
    }
    return false;
}
} // namespace

bool NqvFilterPhase::setParameter(CqvFilterBase& filter, const CqvParameterSet& parameters)
{
    return runGuarded(filter, "setParameter", [&] {
        filter.setParameter(parameters);
        // The filter's method gives no result to pass on, so getting here without an exception
        // counts as success.
        return true;
    });
}

bool NqvFilterPhase::setupForRun(CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs)
{
    return runGuarded(filter, "setupForRun", [&] { return filter.setupForRun(inputs); });
}

bool NqvFilterPhase::executePre(
    CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    return runGuarded(filter, "executePre", [&] { return filter.executePre(inputs, outputs); });
}

bool NqvFilterPhase::executeMain(
    CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    return runGuarded(filter, "executeMain", [&] { return filter.executeMain(inputs, outputs); });
}

bool NqvFilterPhase::executePost(
    CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    return runGuarded(filter, "executePost", [&] { return filter.executePost(inputs, outputs); });
}

bool NqvFilterPhase::executePostFull(
    CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    return runGuarded(filter, "executePostFull", [&] { return filter.executePostFull(inputs, outputs); });
}

bool NqvFilterPhase::afterRun(CqvFilterBase& filter)
{
    return runGuarded(filter, "afterRun", [&] {
        filter.afterRun();
        return true;
    });
}

CqvFilterBase* NqvFilterPhase::clone(CqvFilterBase& filter)
{
    // Assigned only once the filter's clone has returned, so it is still null after an exception.
    // That is why the result of runGuarded can be ignored.
    CqvFilterBase* copy = nullptr;
    runGuarded(filter, "clone", [&] {
        copy = filter.clone();
        return copy != nullptr;
    });
    return copy;
}

bool NqvFilterPhase::applyFilterRadius(CqvFilterBase& filter, const std::vector<CqvBitmapBase*>& inputs,
    const std::vector<CqvBitmapBase*>& inputViews)
{
    int radius = 0;
    // Asking for the radius runs filter code too, so it is guarded, and the value comes out
    // through the capture because runGuarded returns only a bool.
    if (!runGuarded(filter, "getFilterRadius", [&] {
            radius = filter.getFilterRadius();
            return true;
        }))
        return false;
    // No radius or no first input means there is nothing to prepare, which counts as success.
    if (radius <= 0 || inputs.empty() || !inputs[0]) return true;

    const CqvSizeT<int> size = inputs[0]->getSize();
    // A null input also ends the loop. With inputs of 100x80, 100x80, 50x40 and 100x80, the first
    // two get the border; the fourth does not, although its size matches.
    for (size_t i = 0; i < inputs.size() && inputs[i] && inputs[i]->getSize() == size; ++i) {
        if (!inputs[i]->changeFilterRadius(radius)) {
            qvDebug("CqvControl::execute : Error: Setting and filling filter radius failed (3)!");
            // A refused border is a false result and not an exception, so the cancel flag must be
            // set here. Inputs handled earlier in the loop keep their new radius.
            filter.setCancelled();
            return false;
        }
        // Views are paired with inputs by index; the list may be shorter or hold null entries.
        if (i < inputViews.size() && inputViews[i]) inputViews[i]->setFilterRadius(radius);
    }
    return true;
}
