#pragma once

#include "Control/qvFilterList.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

// A test's filter class standing in for a system filter holds the filter list's place only
// while that test runs: the factory it replaced goes back when the test ends, after its
// fixture is gone, so that a later test of the same program creates the system's filter again.
class CqvFilterStandIns : public ::testing::EmptyTestEventListener
{
public:
    // Registers `F` under the type id for the running test.
    template<class F>
    static void standIn(quint32 typeId)
    {
        CqvFilterStandIns& self = instance();
        std::unique_ptr<CqvFilterFactoryBase> replaced = CqvSingleton<CqvFilterList>::instance().registerFilter<F>(typeId);
        // A second stand-in in the same test replaces the first; the system's factory is the one kept.
        if (replaced && !self.mReplaced.count(typeId)) self.mReplaced[typeId] = std::move(replaced);
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        CqvFilterList& list = CqvSingleton<CqvFilterList>::instance();
        for (auto& entry : mReplaced) list.registerFactory(entry.first, std::move(entry.second));
        mReplaced.clear();
    }

private:
    // GoogleTest owns the listener and deletes it when the program ends.
    static CqvFilterStandIns& instance()
    {
        static CqvFilterStandIns* const listener = [] {
            auto* created = new CqvFilterStandIns;
            ::testing::UnitTest::GetInstance()->listeners().Append(created);
            return created;
        }();
        return *listener;
    }

    std::map<quint32, std::unique_ptr<CqvFilterFactoryBase>> mReplaced;
};
