#include "Control/qvFilterList.h"

// Every filter class registers here with its type id, in the order of EqvFilterTypeId, as
// registerFilter<CqvFilterCMS>(EqvFilterTypeId_CMS). A filter subsystem adds its line when its
// filter exists.
CqvFilterList::CqvFilterList() = default;

CqvFilterList::~CqvFilterList() = default;

CqvFilterBase* CqvFilterList::createFilter(
    quint32 typeId, const QString& controlId, std::atomic<bool>* cancelFlag) const
{
    const auto it = m_factories.find(typeId);
    return it == m_factories.end() ? nullptr : it->second->createFilter(controlId, cancelFlag);
}

std::unique_ptr<CqvFilterFactoryBase> CqvFilterList::registerFactory(
    quint32 typeId, std::unique_ptr<CqvFilterFactoryBase> factory)
{
    if (!factory) return nullptr;
    std::swap(m_factories[typeId], factory);
    return factory;
}
