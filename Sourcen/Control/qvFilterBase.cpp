/*
 * Gives image filters their default answers and keeps their changed flag, cancel flag and
 * progress. New settings pass through setParameterCommon to setParameterHelper; only if that
 * reports a change are the ranges checked and the filter marked as changed. The default
 * executePostFull clears the mark again, unless the run was cancelled. The remaining defaults
 * describe a filter without a panel, levels or in-place work, and concrete filters override what
 * differs.
 */
#include "Control/qvFilterBase.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QSharedPointer>

CqvFilterBase::CqvFilterBase(const QString& controlId, std::atomic<bool>* cancelFlag)
    : QObject(nullptr), m_controlId(controlId), m_cancelFlag(cancelFlag)
{ }

CqvFilterBase::~CqvFilterBase() = default;

void CqvFilterBase::logNotImplemented() const
{
    qvDebug(QStringLiteral(
        "CqvFilterBase::setParameterHelper : Warning: Method is not implemented in sub class for "
        "filter with ID \"%1\".")
                .arg(m_controlId, 0, QLatin1Char(' ')));
}

bool CqvFilterBase::setParameterHelper(const CqvParameterSet&, bool)
{
    logNotImplemented();
    return false;
}

// The base logs the setParameterHelper text on purpose: both defaults report the same gap.
void CqvFilterBase::checkParameters()
{
    logNotImplemented();
}

bool CqvFilterBase::setupForRun(const std::vector<CqvBitmapBase*>&)
{
    return true;
}

bool CqvFilterBase::executePostFull(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    markRunFinished();
    return true;
}

void CqvFilterBase::afterRun() { }

bool CqvFilterBase::isActiveForLevel(int) const
{
    return isActive();
}

bool CqvFilterBase::hasDefaults(int level) const
{
    // A filter that does nothing at this level is taken to be at its defaults there.
    return !isActiveForLevel(level);
}

int CqvFilterBase::getMaxFilterRadius() const
{
    return -1;
}

CqvFilterInterfaceBase* CqvFilterBase::getInterface()
{
    return nullptr;
}

bool CqvFilterBase::runsInOwnThread() const
{
    return false;
}

bool CqvFilterBase::worksInPlace(bool) const
{
    return false;
}

bool CqvFilterBase::supportsStripProcessing() const
{
    return true;
}

bool CqvFilterBase::supportsIncrementalInPlace() const
{
    return false;
}

void CqvFilterBase::getInputRowRange(int, int, int&, int&) const { }

bool CqvFilterBase::appliesToThumbnails() const
{
    return false;
}

bool CqvFilterBase::isLevelAware() const
{
    return false;
}

bool CqvFilterBase::isLevelActive(int) const
{
    return true;
}

bool CqvFilterBase::setFilterActive(bool, int, bool& changesImage)
{
    changesImage = false;
    return true;
}

QString CqvFilterBase::getDisplayName() const
{
    return typeIdToText();
}

QSharedPointer<CqvBitmapBase> CqvFilterBase::getResultBitmap() const
{
    return {};
}

QString CqvFilterBase::typeIdToText() const
{
    return NqvFilterTypeId::toText(getTypeId());
}

void CqvFilterBase::setCancelled() const
{
    if (m_cancelFlag) m_cancelFlag->store(true);
}

void CqvFilterBase::startProgress(int percentage)
{
    {
        // Offset and sum change under one lock, so that an increment from a renderer thread cannot
        // add the old sum to the new offset.
        QMutexLocker lock(&m_progressMutex);
        m_progressOffset = percentage;
        m_progressSum = 0;
    }
    emit signalFilterProgressUpdate(percentage);
}

void CqvFilterBase::reportProgress(int percentage)
{
    emit signalFilterProgressUpdate(percentage);
}

void CqvFilterBase::slotAlgorithmProgress(int progressUpdate)
{
    // Emitted under the lock so that increments from several renderer threads reach the
    // receiver in the order of their sums.
    QMutexLocker lock(&m_progressMutex);
    // After startProgress(40), increments of 5 and 10 emit 45 and 55. The mutex is not recursive,
    // so a directly connected receiver that calls startProgress or this slot from the signal would
    // block itself.
    m_progressSum += progressUpdate;
    emit signalFilterProgressUpdate(m_progressOffset + m_progressSum);
}

void CqvFilterBase::setParameterCommon(const CqvParameterSet& parameters)
{
    if (setParameterHelper(parameters, false)) {
        checkParameters();
        setChanged(true);
    }
}

void CqvFilterBase::copyParametersInto(CqvFilterBase& copy) const
{
    CqvParameterSet parameters;
    getParameter(parameters);
    copy.setParameter(parameters);
}
