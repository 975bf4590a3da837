/*
 * Checks the shared lookup tables behind the Exif and IPTC labels, types and kinds. One test lets
 * eight threads reach them at the same moment and uses a counting translator to see how often the
 * labels were really built; the other looks up single codes. IPTC codes are record * 256 + number.
 */
#include "Files/qvExif.h"
#include "Files/qvIptc.h"
#include "Files/qvMetadataTagTables.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// Answers "Image size" in German and counts how often the Exif labels asked for it.
class CqvCountingTranslator : public QTranslator
{
public:
    // Called from whichever thread fills the table, and const by its base class, hence the mutable
    // atomic counter. A null string means "no translation here".
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "CqvExif") != 0 || qstrcmp(source, "Image size") != 0) return QString();
        ++asked;
        return QStringLiteral("Bildgröße");
    }
    mutable std::atomic<int> asked {0};
};
} // namespace

// Runs in a process of its own (one test per process under CTest), so the tables start empty.
TEST(MetadataTagTables, EightThreadsFillThemExactlyOnce)
{
    CqvCountingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const bool fresh = translator.asked == 0;
    std::vector<std::thread> threads;
    // A starting gate: each thread spins until all eight have arrived, so that they reach the
    // tables as close together as possible.
    std::atomic<int> ready {0};
    // Thread t writes just slots 4 * t to 4 * t + 3, and the vector never grows meanwhile, so no
    // lock is needed.
    std::vector<size_t> sizes(8 * 4);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            ++ready;
            while (ready < 8) std::this_thread::yield();
            const CqvExif exif;
            const CqvIptc iptc;
            sizes[4 * t] = exifTagLabelTable().size();
            sizes[4 * t + 1] = exifTagTypeTable().size();
            sizes[4 * t + 2] = iptcTagLabelTable().size();
            sizes[4 * t + 3] = iptcKindTable().size();
        });
    for (auto& thread : threads) thread.join();
    QCoreApplication::removeTranslator(&translator);
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(sizes[4 * t], 57u);
        EXPECT_EQ(sizes[4 * t + 1], 298u);
        EXPECT_EQ(sizes[4 * t + 2], 60u);
        EXPECT_EQ(sizes[4 * t + 3], 71u);
    }
    // "Image size" labels 256, 40962 and 65285: asked once each when the table was filled.
    if (fresh && exifTagLabelTable().at(256).label == QStringLiteral("Bildgröße")) {
        // Eight separate fillings would have asked 24 times.
        EXPECT_EQ(translator.asked, 3);
        // The translator is already removed here, so a table filled anew would lose the German
        // label.
        const CqvExif later;
        EXPECT_EQ(exifTagLabelTable().at(40962).label, QStringLiteral("Bildgröße")) << "the first language stays";
    }
}

TEST(MetadataTagTables, Lookups)
{
    // count() tests for absence; at() throws on a missing code, so a lost entry fails the test
    // instead of being added.
    EXPECT_EQ(exifTagLabelTable().count(274), 0u);
    EXPECT_EQ(iptcKindTable().at(2 * 256 + 45), 1);
    EXPECT_EQ(iptcKindTable().at(2 * 256 + 0), 2);
    const SqvTagLabel& colour = exifTagLabelTable().at(65302);
    EXPECT_EQ(colour.unit, QStringLiteral(" K"));
    EXPECT_EQ(colour.placeholder, QStringLiteral("%owncoltemp%"));
    EXPECT_EQ(exifTagLabelTable().at(35243).label, QStringLiteral("Quorra"));
    EXPECT_EQ(exifTagLabelTable().at(41991).placeholder, exifTagLabelTable().at(37385).placeholder);
    EXPECT_EQ(exifTagTypeTable().at(33550), 12);
    EXPECT_EQ(exifTagTypeTable().at(30), 3);
    EXPECT_EQ(iptcTagLabelTable().at(632).placeholder, QStringLiteral("%iptccapabstr%"));
}
