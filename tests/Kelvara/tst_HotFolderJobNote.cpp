#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Kelvara/qvHotFolderJobNote.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

// Notes are written by the folders' jobs while other jobs read them (a finishing job looks for
// the marks of its source, a folder's start for what a kill left): a reader must never take a
// note that is still being written for one cut short by a kill, and so remove it.
TEST(HotFolderJobNote, ANoteBeingWrittenIsNeitherReadHalfNorRemovedByAReader)
{
    std::atomic<bool> writing {true};
    std::atomic<int> halfRead {0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 4; ++r)
        readers.emplace_back([&] {
            while (writing.load())
                for (const SqvHotFolderJobNote& note : SqvHotFolderJobNote::notesOf(QString()))
                    if (note.sourcePath.isEmpty() || note.hotFolderName != "Reader") ++halfRead;
        });
    // One note at a time, gone again before the next, as a job's are: the readers go through
    // the folder many times while each note is made.
    int lost = 0;
    for (int i = 0; i < 1000; ++i) {
        SqvHotFolderJobNote note;
        note.hotFolderName = "Reader";
        note.sourcePath = QStringLiteral("/source/picture %1.tif").arg(i);
        note.sourceDevice = 7;
        note.sourceInode = quint64(1000 + i);
        note.sourceSize = 4096;
        // marks and result notes alike
        if (i % 2) note.resultPath = QStringLiteral("/results/picture %1.tif").arg(i);
        ASSERT_TRUE(note.write());
        if (!QFileInfo::exists(note.notePath)) ++lost;
        note.remove();
    }
    writing = false;
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(halfRead.load(), 0);
    EXPECT_EQ(lost, 0) << "notes removed by a reader while they were written";
    // nothing but the notes was ever in their folder
    const QDir folder(plainFilePath(NqvSystem::getFolderPath(NqvSystem::kFolderDatabase)) + "/HotFolderJobs");
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), QStringList());
}
