// The grey-balance correction of a printer profile's B2A tables, without widgets: one table
// entry, the whole rebuild and the reading of the source file.
#include "Calibration/qvNeutralCorrection.h"

#include "Colour/qvICCLinkedTag.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvICCTag.h"
#include "Platform/qvIcm.h"

#include "qvEditorTestProfiles.h"
#include "qvTestLog.h"
#include "qvTestEnv.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using NqvEditorTestProfiles::gridOf;
using NqvEditorTestProfiles::printerProfile;
using namespace NqvNeutralCorrection;

namespace {
// Range 0, 1 or 2 has its full effect at node 1, 2 or 3, that is at grey level 0.25, 0.5 or 0.75.
// The outer nodes 0 and 1 belong to no range, so black and white stay as they are.
const double kNodes[5] = {0, 0.25, 0.5, 0.75, 1};

// Sets a single correction, so that each case shows the effect of one range on one channel.
SqvCorrectionContext contextWith(int range, int channel, double t)
{
    SqvCorrectionContext c;
    for (int k = 0; k < 5; ++k) c.nodes[k] = kNodes[k];
    c.corrections[range][channel] = t;
    return c;
}
} // namespace

TEST(NeutralCorrection, OneEntryAsOneTable)
{
    struct Case
    {
        const char* what;
        int range, channel;
        double t;
        double in[3];
        double out[3];
    };
    // For the first case 0.1 x 255 is 25.5, so red becomes 153, and the others lose 12.75. A
    // negative correction turns both around: with -0.04 blue loses 10.2 and the others gain 5.1.
    // Level 159.375 / 255 is 0.625, midway between the nodes 0.5 and 0.75, so the weight is one
    // half.
    const Case cases[] = {
        // a grey at a node's level takes the full correction: +t x 255 on the channel, -t x
        // 127.5 on the two others
        {"midtone grey, red", 1, 0, 0.1, {127.5, 127.5, 127.5}, {153, 114.75, 114.75}},
        {"midtone grey, blue", 1, 2, -0.04, {127.5, 127.5, 127.5}, {132.6, 132.6, 117.3}},
        {"shadow grey, green", 0, 1, 0.08, {63.75, 63.75, 63.75}, {53.55, 84.15, 53.55}},
        // halfway to the neighbouring node: half the correction
        {"between midtones and highlights", 1, 0, 0.1, {159.375, 159.375, 159.375},
            {159.375 + 12.75, 159.375 - 6.375, 159.375 - 6.375}},
        // beyond the highlight node the weight falls to 0 at 1, and below shadows to 0 at 0
        {"beyond the highlight node", 2, 0, 0.1, {223.125, 223.125, 223.125},
            {223.125 + 12.75, 223.125 - 6.375, 223.125 - 6.375}},
        {"below the shadow node", 0, 0, 0.1, {31.875, 31.875, 31.875},
            {31.875 + 12.75, 31.875 - 6.375, 31.875 - 6.375}},
        {"white takes no highlight correction", 2, 0, 0.1, {255, 255, 255}, {255, 255, 255}},
        // a channel at 0 and another at full scale: neutrality 0, nothing changes
        {"saturated", 1, 0, 0.1, {0, 255, 100}, {0, 255, 100}},
        {"a range's correction leaves another range's node", 0, 0, 0.1, {127.5, 127.5, 127.5},
            {127.5, 127.5, 127.5}},
    };
    for (const Case& c : cases) {
        SqvCorrectionContext context = contextWith(c.range, c.channel, c.t);
        // Starts with values that no case expects, so a channel the function fails to write is
        // noticed.
        double out[3] = {-1, -1, -1};
        correctNeutralOutput(&context, c.in, out);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[k], c.out[k], 1e-9) << c.what << " channel " << k;
    }
    // a half-saturated entry takes the weight times its neutrality
    SqvCorrectionContext context = contextWith(1, 0, 0.1);
    // The largest and smallest channel differ by 127.5, half of full scale, which leaves a
    // neutrality of 0.5. Their midpoint is 127.5, the midtone node, so the range weight is 1 and
    // red gains 0.5 x 25.5 = 12.75.
    const double in[3] = {191.25, 63.75, 63.75}; // neutrality 0.5, grey level 0.5
    double out[3];
    correctNeutralOutput(&context, in, out);
    EXPECT_NEAR(out[0], 191.25 + 0.5 * 25.5, 1e-9);
    EXPECT_NEAR(out[1], 63.75 - 0.5 * 12.75, 1e-9);
}

TEST(NeutralCorrection, ZeroOffsetsGiveTheSourceTablesAndOffsetsMoveTheGrey)
{
    const QByteArray& source = printerProfile();
    ASSERT_FALSE(source.isEmpty());
    // Row is the range and column the channel, as in the correction context.
    const int zero[3][3] = {};
    QByteArray edited;
    ASSERT_EQ(rebuildEditedProfile(source, kNodes, zero, edited), EqvRebuildResult::Ok);
    for (const char* tag : {"B2A0", "B2A1", "B2A2"}) {
        // Two empty grids would also compare equal, so the source must be shown to have a table
        // first.
        ASSERT_FALSE(gridOf(source, tag).empty());
        EXPECT_EQ(gridOf(edited, tag), gridOf(source, tag)) << tag;
    }
    // Offsets change the three B2A tables and nothing else.
    const int offsets[3][3] = {{0, 0, 0}, {60, 0, 0}, {0, 0, 0}};
    ASSERT_EQ(rebuildEditedProfile(source, kNodes, offsets, edited), EqvRebuildResult::Ok);
    for (const char* tag : {"B2A0", "B2A1", "B2A2"}) EXPECT_NE(gridOf(edited, tag), gridOf(source, tag)) << tag;
    // A2B1 describes what the printer prints and must not follow the correction.
    EXPECT_EQ(gridOf(edited, "A2B1"), gridOf(source, "A2B1"));
    // The tables are replaced by others of the same size, so the length of the profile does not
    // change.
    EXPECT_EQ(edited.size(), source.size());
    // each build starts from the source: the same offsets give the same bytes
    QByteArray again;
    ASSERT_EQ(rebuildEditedProfile(source, kNodes, offsets, again), EqvRebuildResult::Ok);
    EXPECT_EQ(again, edited);
}

TEST(NeutralCorrection, TablesThatCannotBeCorrectedLeaveNoEditedProfile)
{
    const QByteArray& source = printerProfile();
    const int offsets[3][3] = {{10, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    // Builds a new profile from the untouched source bytes for each case, applies one change and
    // returns the result as bytes. No case sees the damage done for another.
    auto edit = [&](const std::function<void(CqvICCProfile&)>& change) {
        CqvICCProfile profile(reinterpret_cast<const uchar*>(source.constData()), source.size());
        change(profile);
        return NqvEditorTestProfiles::bytesOf(profile);
    };
    // These tables take three inputs like a proper one, but give four outputs or one. The
    // correction works on three output channels and has to refuse them.
    const CqvICCLut16Entry fourOutputs(3, 4, 2, 2, 2);
    const CqvICCLut16Entry oneOutput(3, 1, 2, 2, 2);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        EqvRebuildResult result;
    };
    // An ICC header takes 128 bytes. 100 bytes cannot hold one and count as unreadable, while 300
    // bytes get past that point and fail for lack of tables.
    const Case cases[] = {
        {"no source", QByteArray(), EqvRebuildResult::NoSource},
        {"bytes of no profile", QByteArray(100, 'x'), EqvRebuildResult::Unreadable},
        {"bytes without tables", QByteArray(300, 'x'), EqvRebuildResult::NoTables},
        {"B2A2 missing", edit([](CqvICCProfile& p) {
             CqvICCProfile copy;
             // The copy is needed because deleteTags empties the profile. The loop then puts back
             // everything except B2A2 from the copy, which must outlive it.
             copy = p;
             p.deleteTags();
             for (int i = 0; i < copy.tagCount(); ++i)
                 if (copy.tagAt(i)->signature() != NqvIcm::signature("B2A2"))
                     p.addTag(copy.tagAt(i)->signature(), copy.tagAt(i)->getEntry());
         }),
            EqvRebuildResult::NoTables},
        {"B2A1 of four outputs",
            edit([&](CqvICCProfile& p) { p.addTag(NqvIcm::signature("B2A1"), &fourOutputs); }),
            EqvRebuildResult::NoTables},
        {"B2A0 of one output", edit([&](CqvICCProfile& p) { p.addTag(NqvIcm::signature("B2A0"), &oneOutput); }),
            EqvRebuildResult::NoTables},
    };
    for (const Case& c : cases) {
        // The output starts filled, so the check below proves that a failed rebuild clears it and
        // cannot leave an earlier result behind.
        QByteArray edited("stale");
        CqvLogCapture log;
        EXPECT_EQ(rebuildEditedProfile(c.bytes, kNodes, offsets, edited), c.result) << c.what;
        EXPECT_TRUE(edited.isEmpty()) << c.what;
        // one line of ours (the reader may add its own about the bytes)
        if (c.result == EqvRebuildResult::NoTables)
            EXPECT_EQ(log.lines().filter(QStringLiteral("NqvNeutralCorrection")).size(), 1) << c.what;
    }
}

TEST(NeutralCorrection, SharedTableIsCorrectedOnce)
{
    const QByteArray& source = printerProfile();
    CqvICCProfile linked(reinterpret_cast<const uchar*>(source.constData()), source.size());
    // Keeps the tags at hand while the profile itself is emptied and filled again.
    CqvICCProfile copy;
    copy = linked;
    linked.deleteTags();
    for (int i = 0; i < copy.tagCount(); ++i) {
        const quint32 s = copy.tagAt(i)->signature();
        // Leaves out the two tags that are to become links. B2A0 is put back here, before the
        // links to it are added.
        if (s != NqvIcm::signature("B2A1") && s != NqvIcm::signature("B2A2")) linked.addTag(s, copy.tagAt(i)->getEntry());
    }
    ASSERT_TRUE(linked.addLinkedTag(NqvIcm::signature("B2A1"), NqvIcm::signature("B2A0")));
    ASSERT_TRUE(linked.addLinkedTag(NqvIcm::signature("B2A2"), NqvIcm::signature("B2A0")));
    const QByteArray linkedBytes = NqvEditorTestProfiles::bytesOf(linked);
    // A midtone offset on the first channel. If the shared table were corrected once per tag, the
    // offset would act three times and the grids would differ from those of the separate tables.
    const int offsets[3][3] = {{0, 0, 0}, {50, 0, 0}, {0, 0, 0}};
    QByteArray fromLinked, fromSeparate;
    ASSERT_EQ(rebuildEditedProfile(linkedBytes, kNodes, offsets, fromLinked), EqvRebuildResult::Ok);
    ASSERT_EQ(rebuildEditedProfile(source, kNodes, offsets, fromSeparate), EqvRebuildResult::Ok);
    EXPECT_EQ(gridOf(fromLinked, "B2A0"), gridOf(fromSeparate, "B2A0"));
    // Reading B2A2 through its link must give the same grid as the separately corrected table, so
    // the link still has to lead to the corrected data.
    EXPECT_EQ(gridOf(fromLinked, "B2A2"), gridOf(fromSeparate, "B2A2"));
}

TEST(NeutralCorrection, SourceFilesAreReadWholeUpTo64MiB)
{
    QTemporaryDir dir;
    const QString small = dir.filePath("small.icc");
    ASSERT_TRUE(NqvTestEnv::writeFile(small, printerProfile()));
    EXPECT_EQ(readSourceProfile(small), printerProfile());
    const QString empty = dir.filePath("empty.icc");
    ASSERT_TRUE(NqvTestEnv::writeFile(empty, QByteArray()));
    const QString large = dir.filePath("large.icc");
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte above the limit. Setting the size gives the file its length without writing 64
        // MiB, and the block closes it before it is read.
        ASSERT_TRUE(file.resize(kMaxProfileBytes + 1)); // sparse
    }
    const QString limit = dir.filePath("limit.icc");
    {
        QFile file(limit);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Exactly at the limit, which still counts as allowed and must be read in full.
        ASSERT_TRUE(file.resize(kMaxProfileBytes));
    }
    struct Case
    {
        QString path;
        qint64 size;
        int logLines;
    };
    // Folders, names ending in a separator, a missing file and an empty one give no bytes and no
    // message. Only the file that is too large is reported, with one line.
    const Case cases[] = {{dir.path(), 0, 0}, {dir.path() + "/", 0, 0}, {small + "\\", 0, 0},
        {dir.filePath("missing.icc"), 0, 0}, {empty, 0, 0}, {large, 0, 1}, {limit, kMaxProfileBytes, 0}};
    for (const Case& c : cases) {
        // A new capture per path, so that the lines counted belong to this path alone.
        CqvLogCapture log;
        EXPECT_EQ(readSourceProfile(c.path).size(), c.size) << c.path.toStdString();
        EXPECT_EQ(log.lines().size(), c.logLines) << c.path.toStdString();
    }
}
