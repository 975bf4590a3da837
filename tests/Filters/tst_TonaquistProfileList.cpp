/*
 * Exercises the shared list of profiles: filling it from a folder tree, looking profiles up by
 * scanner, vendor, brand and type, and taking them out again. Lookups turn the scanner id into its
 * group first, so one profile serves each scanner of that group. Finders receive shared pointers
 * while a taker gets a profile of its own, which lets readers go on while others change the list.
 * The fixture writes small profile files into a temporary folder and empties the list around each
 * test, because the list outlives them.
 */
#include "Filters/qvTonaquistProfile.h"
#include "Filters/qvTonaquistProfileList.h"
#include "qvTonaquistTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace NqvTonaquistTest;

namespace {
// The shared list is emptied before and after each test, so tests start from no profiles.
class TonaquistProfileList : public ::testing::Test
{
protected:
    void SetUp() override { list().deleteAllProfiles(); }
    void TearDown() override { list().deleteAllProfiles(); }
    static CqvTonaquistProfileList& list() { return CqvSingleton<CqvTonaquistProfileList>::instance(); }

    // A profile file with the name and a block whose 32-bit value tells files apart.
    void put(const QString& relative, const QByteArray& name, quint32 mark = 1)
    {
        const QString path = root.path() + "/" + relative;
        // The path has at least the slash after the root, so a file directly in the root works too
        // and only makes sure that the root exists.
        QDir().mkpath(path.left(path.lastIndexOf('/')));
        // A failed assertion leaves only this helper, not the test that called it. The block is
        // written in big endian order, as the reader expects it.
        ASSERT_TRUE(writeProfile(path, name, makeBlock({diagonalSet(3, 100)}, mark, true), 300));
    }
    // A missing profile or one without data gives 0, which no test uses as a mark, so it cannot be
    // mistaken for a match.
    static quint32 markOf(const std::shared_ptr<const CqvTonaquistProfile>& p)
    {
        quint32 v = 0;
        if (p && p->getData()) std::memcpy(&v, p->getData(), 4);
        return v;
    }
    static std::unique_ptr<CqvTonaquistProfile> made(const QString& name, quint32 mark = 1)
    {
        const QByteArray block = makeBlock({diagonalSet(3, 100)}, mark);
        // The Latin-1 bytes need a named variable, since the constructor receives a bare pointer
        // and a length.
        const QByteArray latin1 = name.toLatin1();
        return std::make_unique<CqvTonaquistProfile>(
            latin1.constData(), latin1.size(), block.constData(), quint64(block.size()), EqvTonaquistByteOrder::Host);
    }

    QTemporaryDir root;
};
} // namespace

TEST_F(TonaquistProfileList, EmptyOrMissingFolderGivesEmptyLists)
{
    // Neither a missing nor an empty folder is an error, and the first call does not keep the
    // second from running.
    list().loadProfilesFrom(root.path() + "/missing");
    list().loadProfilesFrom(root.path());
    EXPECT_TRUE(list().getVendors("EpsonV550").isEmpty());
    EXPECT_TRUE(list().getScannersWithProfiles().isEmpty());
    EXPECT_EQ(list().findProfile("Other", "Other", "Other", "<Standard>"), nullptr);
}

TEST_F(TonaquistProfileList, LoadsSubfoldersAtAnyDepthAndMarksCustomFolders)
{
    put("root.bin", "Epson Kodak Gold 100");
    put("Shipped/a.bin", "Epson Kodak Gold 200");
    // The extension counts in any case, and the folder depth does not matter.
    put("Shipped/Deeper/More/b.BIN", "EpsonV500 Fuji Superia 400");
    put("Shipped/notes.txt", "Epson Kodak Gold 300");
    // The word custom may stand anywhere in the folder name and in any case. The mark passes on to
    // the folders inside, which the Portra 400 file in Inner shows.
    put("MyCUSTOMs/c.bin", "Nikon Kodak Portra 160");
    put("MyCUSTOMs/Inner/d.bin", "Nikon Kodak Portra 400");
    put(".hidden/e.bin", "Nikon Kodak Portra 800");
    // Two files with one key: the later one in the walk stays (subfolders before files, names
    // ignoring case).
    put("Shipped/z.bin", "Epson Agfa Vista 100", 1);
    put("Shipped/Deeper/y.bin", "Epson Agfa Vista 100", 2);
    list().loadProfilesFrom(root.path());

    EXPECT_EQ(list().findProfile("EpsonV100", "Kodak", "Gold", "100"), nullptr); // directly in the root
    EXPECT_NE(list().findProfile("EpsonV100", "Kodak", "Gold", "200"), nullptr);
    EXPECT_NE(list().findProfile("EpsonV550", "Fuji", "Superia", "400"), nullptr);
    EXPECT_EQ(list().findProfile("EpsonV100", "Kodak", "Gold", "300"), nullptr);
    EXPECT_EQ(list().findProfile("NikonLS50", "Kodak", "Portra", "800"), nullptr);
    // The file in Deeper is read first with mark 2, then z.bin one level up replaces it with mark
    // 1.
    EXPECT_EQ(markOf(list().findProfile("EpsonV100", "Agfa", "Vista", "100")), 1u);
    EXPECT_FALSE(list().isCustomProfile("EpsonV100", "Kodak", "Gold", "200"));
    // "Nikon" is a group name and no scanner id: found under itself.
    EXPECT_TRUE(list().isCustomProfile("Nikon", "Kodak", "Portra", "160"));
    EXPECT_TRUE(list().isCustomProfile("NikonLS4000", "Kodak", "Portra", "400"));
    EXPECT_EQ(list().getVendors("EpsonV10"), QStringList({"Agfa", "Kodak"}));
    // Three groups hold profiles: Epson, EpsonV500 and Nikon. The result is the sum of their
    // scanners, not the number of profiles, so a new scanner in one of these groups changes it.
    EXPECT_EQ(list().getScannersWithProfiles().size(), 58 + 3 + 10);
    // A second load does nothing while the list holds profiles.
    put("Shipped/x.bin", "Epson Kodak Gold 999");
    list().loadProfilesFrom(root.path());
    EXPECT_EQ(list().findProfile("EpsonV100", "Kodak", "Gold", "999"), nullptr);
}

TEST_F(TonaquistProfileList, ALinkLoopIsReadOnce)
{
    put("A/a.bin", "Epson Kodak Gold 200");
    // The link points back to its own folder, so a walk that does not remember where it has been
    // would go down through loop without end.
    ASSERT_TRUE(QFile::link(root.path() + "/A", root.path() + "/A/loop"));
    // This is a second way into the same folder, this time from the root.
    ASSERT_TRUE(QFile::link(root.path() + "/A", root.path() + "/B"));
    list().loadProfilesFrom(root.path());
    EXPECT_NE(list().findProfile("EpsonV100", "Kodak", "Gold", "200"), nullptr);
}

TEST_F(TonaquistProfileList, ListsFollowTheCaseSensitiveKeyOrder)
{
    const char* const keys[][3] = {{"agfa", "X", "1"}, {"Agfa", "Vista", "2"}, {"Other", "Other", "<Linear>"},
        {"Other", "Other", "<Standard>"}, {"Other", "Other", "A"}, {"Kodak", "Gold", "1"}, {"Kodak", "Gold", "<Standard>"},
        {"Kodak", "Gold", "0"}};
    // The list files a profile under the keys passed here and not under its own name, so eight
    // profiles with the same name can stand side by side.
    for (const auto& k : keys) list().addProfile("Other", k[0], k[1], k[2], 0, made("Other x"));
    // The order goes by character code, where capitals come before small letters, so agfa follows
    // Other and is a different vendor from Agfa.
    EXPECT_EQ(list().getVendors("Other"), QStringList({"Agfa", "Kodak", "Other", "agfa"}));
    // Without vendor and brand the standard type is moved to the front, although L sorts before S.
    // Under Kodak Gold it gets no such place and follows the digits, as its bracket has the higher
    // code.
    EXPECT_EQ(list().getTypes("Other", "Other", "Other"), QStringList({"<Standard>", "<Linear>", "A"}));
    EXPECT_EQ(list().getTypes("Other", "Kodak", "Gold"), QStringList({"0", "1", "<Standard>"}));
    // Canon300 belongs to the group Other, so it finds the profiles added there.
    EXPECT_EQ(list().getBrands("Canon300", "Kodak"), QStringList({"Gold"}));
    EXPECT_EQ(list().getScannersWithProfiles().size(), 55);

    // A null profile is ignored and must not leave an empty vendor A behind.
    list().addProfile("Other", "A", "B", "C", 0, nullptr);
    EXPECT_EQ(list().getVendors("Other").size(), 4);
    EXPECT_EQ(list().takeProfile("Other", "No", "Such", "Key"), nullptr);
    std::shared_ptr<const CqvTonaquistProfile> held = list().findProfile("Other", "Kodak", "Gold", "1");
    ASSERT_NE(held, nullptr);
    // Someone still holds this profile through a shared pointer, which cannot give up its object,
    // so the taker has to receive a separate one.
    std::unique_ptr<CqvTonaquistProfile> taken = list().takeProfile("Other", "Kodak", "Gold", "1");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(list().findProfile("Other", "Kodak", "Gold", "1"), nullptr);
    // The holder's profile stays valid and unchanged while the taker changes its own.
    taken->setKeys("Nikon", "X", "Y", "Z");
    // The type is the x from the name Other x, neither the 1 it was filed under nor the Z set on
    // the taken profile.
    EXPECT_EQ(held->getType(), QString("x"));
}

TEST_F(TonaquistProfileList, FindersRunWhileProfilesAreTakenAndAdded)
{
    list().addProfile("Nikon", "Kodak", "Gold", "200", 0, made("Nikon Kodak Gold 200", 7));
    std::atomic<bool> stop {false};
    std::atomic<int> wrong {0};
    // Do not put a fatal assertion between starting and joining these threads: leaving the test
    // early would destroy running threads and end the program.
    std::vector<std::thread> finders;
    for (int t = 0; t < 8; ++t)
        finders.emplace_back([&] {
            while (!stop.load()) {
                const auto p = list().findProfile("NikonLS4000", "Kodak", "Gold", "200");
                // Finding nothing is fine, as the profile is out of the list between take and add.
                // What is found must be whole, with its mark and its single curve set, and the
                // shared pointer keeps it alive during the check.
                if (p && (markOf(p) != 7u || getCurveSetCount(p->getData(), p->getDataSize()) != 1)) ++wrong;
                // The result does not matter; the call walks the list while the main thread
                // changes it.
                list().getTypes("Nikon", "Kodak", "Gold");
            }
        });
    for (int i = 0; i < 2000; ++i) {
        std::unique_ptr<CqvTonaquistProfile> p = list().takeProfile("Nikon", "Kodak", "Gold", "200");
        if (p) list().addProfile("Nikon", "Kodak", "Gold", "200", 1, std::move(p));
    }
    // The finders loop until they see this flag, so it has to be set before the joins or they
    // would wait forever.
    stop = true;
    for (auto& t : finders) t.join();
    EXPECT_EQ(wrong.load(), 0);
}
