#include "Control/qvControlId.h"
#include "Control/qvFilterList.h"
#include "qvTestFilter.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {
class CqvOtherTestFilter : public CqvTestFilter
{
public:
    using CqvTestFilter::CqvTestFilter;
};

constexpr quint32 unusedTypeId = NqvFilterTypeId::fromText("zzz9");
} // namespace

TEST(FilterList, CreatesRegisteredFiltersByTypeId)
{
    CqvFilterList& list = CqvSingleton<CqvFilterList>::instance();
    list.registerFilter<CqvTestFilter>(CqvTestFilter::typeId);
    ASSERT_TRUE(list.hasFactory(CqvTestFilter::typeId));

    std::atomic<bool> cancel {false};
    std::unique_ptr<CqvFilterBase> filter(list.createFilter(CqvTestFilter::typeId, "qvQLR_3", &cancel));
    ASSERT_NE(filter, nullptr);
    EXPECT_NE(dynamic_cast<CqvTestFilter*>(filter.get()), nullptr);
    EXPECT_EQ(filter->getControlId(), QStringLiteral("qvQLR_3"));
    EXPECT_EQ(filter->getCancelFlagPointer(), &cancel);
    EXPECT_EQ(filter->getTypeId(), CqvTestFilter::typeId);

    // Each call makes a new filter, and a temporary one may have no cancel flag.
    std::unique_ptr<CqvFilterBase> second(list.createFilter(CqvTestFilter::typeId, "qvTest", nullptr));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second.get(), filter.get());
    EXPECT_EQ(second->getCancelFlagPointer(), nullptr);

    // No class under the id: null, and no filter from a control ID that names no filter.
    EXPECT_EQ(list.createFilter(unusedTypeId, "qvTest", nullptr), nullptr);
    EXPECT_EQ(list.createFilter(0, "qvTest", nullptr), nullptr);
    EXPECT_EQ(
        list.createFilter(NqvControlId::getFilterClass(NqvControlId::qvNavigator), "qvNavigator", nullptr),
        nullptr);
}

TEST(FilterList, LaterRegistrationReplacesEarlier)
{
    CqvFilterList& list = CqvSingleton<CqvFilterList>::instance();
    const quint32 id = NqvFilterTypeId::fromText("tst1");
    list.registerFilter<CqvTestFilter>(id);
    // The replaced factory is handed back, so that a stand-in can put it back.
    std::unique_ptr<CqvFilterFactoryBase> replaced = list.registerFilter<CqvOtherTestFilter>(id);
    std::unique_ptr<CqvFilterBase> filter(list.createFilter(id, "qvTest", nullptr));
    EXPECT_NE(dynamic_cast<CqvOtherTestFilter*>(filter.get()), nullptr);
    ASSERT_NE(replaced, nullptr);
    std::unique_ptr<CqvFilterBase> earlier(replaced->createFilter("qvTest", nullptr));
    EXPECT_NE(dynamic_cast<CqvTestFilter*>(earlier.get()), nullptr);
    EXPECT_EQ(list.registerFilter<CqvTestFilter>(NqvFilterTypeId::fromText("tst2")), nullptr);

    // A null factory does not wipe out the registered one.
    EXPECT_EQ(list.registerFactory(id, nullptr), nullptr);
    EXPECT_TRUE(list.hasFactory(id));
}

// The filters sit above the list and hand their factories down when the library loads: every
// control ID that names a filter yields one of its class, and the two classes that no control
// ID names are there by their type ids.
TEST(FilterList, EverySystemFilterIsThereUnderItsTypeId)
{
    using namespace NqvControlId;
    const CqvFilterList& list = CqvSingleton<CqvFilterList>::instance();
    const QString controlIds[] = {qvScaling, qvGamma, qvCMSInToWork, qvCMSWorkToMoni, qvCMSWorkToOut,
        qvCMSWorkToProof, qvCMSProofToWork, makeControlId(qvIQLRFilter1_, 1),
        makeControlId(qvIQLRFilter2_, 1), makeControlId(qvIQLRFilter3_, 1), makeControlId(qvIQLRFilter4_, 1),
        makeControlId(qvQLR_, 2), qvGradation, qvGradMZWR, qvSaturation, qvDescreening, qvUSM, qvTORM,
        qvRotation, makeControlId(qvScc_, 1), qvMzwr, qvTonaquist, makeControlId(qvMarkErrorsIQLR_, 1),
        makeControlId(qvMarkErrorsQLR_, 1), qvAlignmentIQLR, qvAlignmentDeepstack, qvPLIX, qvCloneTool};
    std::set<quint32> seen;
    for (const QString& id : controlIds) {
        const quint32 typeId = getFilterClass(id);
        ASSERT_NE(typeId, 0u) << id.toStdString();
        std::unique_ptr<CqvFilterBase> filter(list.createFilter(typeId, id, nullptr));
        ASSERT_NE(filter, nullptr) << id.toStdString();
        EXPECT_EQ(NqvFilterTypeId::toText(filter->getTypeId()), NqvFilterTypeId::toText(typeId))
            << id.toStdString();
        EXPECT_EQ(filter->getControlId(), id);
        seen.insert(typeId);
    }
    for (const quint32 typeId : {quint32(EqvFilterTypeId_Flat), quint32(EqvFilterTypeId_CameraRaw)}) {
        std::unique_ptr<CqvFilterBase> filter(list.createFilter(typeId, QString(), nullptr));
        ASSERT_NE(filter, nullptr) << NqvFilterTypeId::toText(typeId).toStdString();
        EXPECT_EQ(filter->getTypeId(), typeId);
        seen.insert(typeId);
    }
    EXPECT_EQ(seen.size(), 23u) << "every filter class of the list";
}
