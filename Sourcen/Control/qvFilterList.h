#pragma once

#include "Base/qvSingleton.h"
#include "Control/qvFilterFactoryBase.h"

#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <atomic>
#include <map>
#include <memory>

class CqvFilterBase;

// The factories of all filter classes by type id (EqvFilterTypeId). Filled once when first
// used and read-only afterwards, so any thread may create filters through it.
class CqvFilterList : public CqvSingleton<CqvFilterList>
{
    friend class CqvSingleton<CqvFilterList>;

public:
    // A new filter of the class registered under the type id, owned by the caller; null
    // without a message when no class is registered under it (callers log their own error).
    // `cancelFlag` is the flag of the control that will run the filter, or null for a
    // temporary filter that is only asked questions.
    CqvFilterBase* createFilter(
        quint32 typeId, const QString& controlId, std::atomic<bool>* cancelFlag) const;
    bool hasFactory(quint32 typeId) const { return m_factories.count(typeId) != 0; }

    // Stores the factory under the type id, replacing an earlier one, and hands back the one it
    // replaced (null without one), so that a stand-in can give the system's filter its place
    // back. The constructor registers the system's filters; tests register their own filters.
    // Not for use while other threads create filters.
    std::unique_ptr<CqvFilterFactoryBase> registerFactory(
        quint32 typeId, std::unique_ptr<CqvFilterFactoryBase> factory);
    template<class F>
    std::unique_ptr<CqvFilterFactoryBase> registerFilter(quint32 typeId)
    {
        return registerFactory(typeId, std::make_unique<CqvFilterFactoryBaseT<F>>());
    }

    CqvFilterList(const CqvFilterList&) = delete;
    CqvFilterList& operator=(const CqvFilterList&) = delete;

private:
    CqvFilterList();
    ~CqvFilterList();

    std::map<quint32, std::unique_ptr<CqvFilterFactoryBase>> m_factories;
};
