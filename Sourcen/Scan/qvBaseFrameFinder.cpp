#include "Scan/qvBaseFrameFinder.h"

#include "Base/qvLogFile.h"
#include "Scan/qvBaseFrameFindingController.h"

CqvBaseFrameFinder::CqvBaseFrameFinder(CqvBaseFrameFindingController* controller)
    : QObject(nullptr), m_controller(controller), m_cancelFlag(controller ? controller->getCancelFlag() : nullptr)
{
}

CqvBaseFrameFinder::~CqvBaseFrameFinder() = default;

bool CqvBaseFrameFinder::isNotCancelled() const
{
    return !m_cancelFlag || !m_cancelFlag->load(std::memory_order_relaxed);
}

void CqvBaseFrameFinder::slotStartFrameFinding()
{
    qvDebug("CqvBaseFrameFinder::slotStartFrameFinding error: missing implementation of derived class");
}
