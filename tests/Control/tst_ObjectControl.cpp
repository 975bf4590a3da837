#include "Control/qvObjectControl.h"

#include <gtest/gtest.h>

#include <set>

namespace {
// Counts its own destructions so that a test sees every delete, and a second delete of the
// same object fails loudly instead of corrupting the heap.
class CountedObject
{
public:
    explicit CountedObject(std::multiset<int>& deaths, int id) : m_deaths(deaths), m_id(id)
    {
        alive().insert(this);
    }
    virtual ~CountedObject()
    {
        EXPECT_EQ(alive().erase(this), 1u) << "object " << m_id << " deleted twice";
        m_deaths.insert(m_id);
    }
    static std::set<const CountedObject*>& alive()
    {
        static std::set<const CountedObject*> objects;
        return objects;
    }

private:
    std::multiset<int>& m_deaths;
    int m_id;
};

using Registry = CqvObjectControl<CountedObject*>;

std::list<std::string> namesOf(const Registry& registry)
{
    std::list<std::string> names;
    for (const CqvQString& name : registry.getNames()) names.push_back(name.toStdString());
    return names;
}
} // namespace

TEST(ObjectControl, ObjectWithThreeNamesDiesOnceWithItsLastName)
{
    std::multiset<int> deaths;
    Registry registry;
    auto* x = new CountedObject(deaths, 1);
    ASSERT_TRUE(registry.set("A", x, false));
    ASSERT_TRUE(registry.set("B", x, false));
    ASSERT_TRUE(registry.set("C", x, false));
    EXPECT_EQ(registry.countNames(x), 3);

    registry.remove("B");
    registry.remove("unknown");
    EXPECT_TRUE(deaths.empty());
    EXPECT_EQ(registry.get("A"), x);
    EXPECT_EQ(registry.get("B"), nullptr);
    registry.remove("A");
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(registry.contains(x));
    registry.remove("C");
    EXPECT_EQ(deaths.count(1), 1u);
    EXPECT_TRUE(registry.getNames().empty());
}

TEST(ObjectControl, ClearAndDestructorDeleteEachObjectOnce)
{
    std::multiset<int> deaths;
    {
        Registry registry;
        auto* x = new CountedObject(deaths, 1);
        auto* y = new CountedObject(deaths, 2);
        for (const char* name : {"OutputBitmap00", "InputBitmap00", "qvGradation_OutputBitmap00"})
            registry.set(name, x, false);
        registry.set("other", y, false);
        registry.set("empty", nullptr, false);
        EXPECT_EQ(namesOf(registry),
            (std::list<std::string> {
                "InputBitmap00", "OutputBitmap00", "empty", "other", "qvGradation_OutputBitmap00"}));
        registry.clear();
        EXPECT_EQ(deaths, (std::multiset<int> {1, 2}));
        EXPECT_TRUE(registry.getNames().empty());

        registry.set("z", new CountedObject(deaths, 3), false);
        registry.set("a", registry.get("z"), false);
    }
    EXPECT_EQ(deaths, (std::multiset<int> {1, 2, 3}));
}

TEST(ObjectControl, SetKeepsOrReplaces)
{
    std::multiset<int> deaths;
    Registry registry;
    auto* x = new CountedObject(deaths, 1);
    auto* y = new CountedObject(deaths, 2);
    registry.set("A", x, false);

    // Without replace an existing name stays; the caller keeps y.
    EXPECT_FALSE(registry.set("A", y, false));
    EXPECT_EQ(registry.get("A"), x);
    EXPECT_FALSE(registry.contains(y));

    // The object the name already holds: nothing deleted.
    EXPECT_TRUE(registry.set("A", x, true));
    EXPECT_TRUE(deaths.empty());

    // x had no other name, so it goes when A is given to y.
    EXPECT_TRUE(registry.set("A", y, true));
    EXPECT_EQ(deaths, (std::multiset<int> {1}));
    EXPECT_EQ(registry.get("A"), y);

    // y also named B survives losing A.
    auto* z = new CountedObject(deaths, 3);
    registry.set("B", y, false);
    EXPECT_TRUE(registry.set("A", z, true));
    EXPECT_EQ(deaths, (std::multiset<int> {1}));
    EXPECT_EQ(registry.get("B"), y);

    // A null object replacing one deletes the old one and is itself never deleted.
    EXPECT_TRUE(registry.set("A", nullptr, true));
    EXPECT_EQ(deaths, (std::multiset<int> {1, 3}));
    registry.remove("A");
    EXPECT_EQ(deaths, (std::multiset<int> {1, 3}));
}

TEST(ObjectControl, RemoveObjectHandsOverOrDeletesOnce)
{
    std::multiset<int> deaths;
    Registry registry;
    auto* x = new CountedObject(deaths, 1);
    auto* y = new CountedObject(deaths, 2);
    for (const char* name : {"A", "B", "C"}) registry.set(name, x, false);
    registry.set("D", y, false);

    registry.removeObject(x, false);
    EXPECT_TRUE(deaths.empty());
    EXPECT_FALSE(registry.contains(x));
    EXPECT_EQ(namesOf(registry), (std::list<std::string> {"D"}));

    // x is the caller's again; register it twice more and let the registry delete it.
    registry.set("E", x, false);
    registry.set("F", x, false);
    registry.removeObject(x, true);
    EXPECT_EQ(deaths, (std::multiset<int> {1}));
    EXPECT_EQ(namesOf(registry), (std::list<std::string> {"D"}));

    // An object the registry does not hold stays with its caller.
    auto* stranger = new CountedObject(deaths, 9);
    registry.removeObject(stranger, true);
    EXPECT_EQ(deaths, (std::multiset<int> {1}));
    delete stranger;
}

TEST(ObjectControl, PlainObjectsAndNames)
{
    // The plain instances (paths, sizes, rows) delete with a plain delete; run under the
    // sanitizer build this catches leaks and double frees.
    CqvObjectControl<int*> rows;
    int* row = new int(12);
    rows.set("qvQLR_1", row, false);
    rows.set("qvQLR_2", row, false);
    rows.set("qvGradation", new int(0), false);
    EXPECT_EQ(*rows.get("qvQLR_2"), 12);
    rows.remove("qvQLR_1");
    EXPECT_EQ(*rows.get("qvQLR_2"), 12);

    CqvObjectControl<QString*> sources;
    sources.set("InputBitmap00", new QString("file:/tmp/a.tif"), false);
    sources.set("InputBitmap00", new QString("file:/tmp/b.tif"), true);
    EXPECT_EQ(*sources.get("InputBitmap00"), QStringLiteral("file:/tmp/b.tif"));
}
