// Every file of the install tree that the build puts beside the program, read with the reader
// the program itself uses for it: a file that only looks right on disk (a film profile one byte
// too long, a picture cut short, a sound the player refuses) fails here instead of silently
// leaving a menu empty or a sound unplayed.
#include "Filters/qvTonaquistProfile.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Widgets/qvAudioPlayer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTextCodec>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
QString installTree()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/share/Quillmoor Labs/Velmora 8");
}

// A film profile: the profile list takes only what this reader gives it.
QString readFilmProfile(const QString& path)
{
    const std::unique_ptr<CqvTonaquistProfile> profile = readProfileFile(path);
    if (!profile) return QStringLiteral("not a profile");
    if (!profile->getData() || getCurveSetCount(profile->getData(), profile->getDataSize()) < 1)
        return QStringLiteral("a profile without curves");
    if (profile->getType().isEmpty()) return QStringLiteral("a profile without a film type");
    return QString();
}

QString readPicture(const QString& path)
{
    const std::unique_ptr<CqvBitmapBase> bitmap(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
    return bitmap && bitmap->getWidth() > 0 && bitmap->getHeight() > 0 ? QString() : QStringLiteral("no picture");
}

// The end-of-process sound goes through the audio player, which answers in test mode whether
// its back end takes the file.
QString readSound(const QString& path)
{
    CqvAudioPlayer& player = CqvAudioPlayer::instance();
    QSignalSpy answers(&player, &CqvAudioPlayer::signalMediaValid);
    player.testSoundFile(path);
    if (answers.isEmpty() && !answers.wait(10000)) return QStringLiteral("no answer from the sound player");
    return answers.first().value(0).toBool() ? QString() : QStringLiteral("refused by the sound player");
}

// The licence texts are opened by the user in his own viewer: plain UTF-8 text.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("unreadable");
    const QByteArray bytes = file.readAll();
    QTextCodec::ConverterState state;
    QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (bytes.trimmed().isEmpty()) return QStringLiteral("empty");
    return state.invalidChars == 0 ? QString() : QStringLiteral("not UTF-8");
}
} // namespace

TEST(InstalledData, EveryShippedFileReadsWithTheProgramsOwnReader)
{
    // Read by the sound back end when the player is made: plays into nothing.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    struct Reader
    {
        const char* folder; // first folder below the product's install folder
        const char* suffix;
        std::function<QString(const QString&)> read;
    };
    const Reader readers[] = {
        {"Tonaquist", "bin", readFilmProfile},
        {"Examples", "jpg", readPicture},
        {"Sounds", "wav", readSound},
        {"3rdLicenses", "txt", readText},
    };
    const QString root = installTree();
    ASSERT_TRUE(QFileInfo(root).isDir()) << root.toStdString();
    int read = 0;
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = QDir(root).relativeFilePath(path);
        const QString folder = relative.section(QLatin1Char('/'), 0, 0);
        const QString suffix = QFileInfo(path).suffix().toLower();
        const Reader* reader = nullptr;
        for (const Reader& r : readers)
            if (folder == QLatin1String(r.folder) && suffix == QLatin1String(r.suffix)) reader = &r;
        if (!reader) {
            ADD_FAILURE() << relative.toStdString() << ": no reader of the program takes this file";
            continue;
        }
        const QString fault = reader->read(path);
        EXPECT_TRUE(fault.isEmpty()) << relative.toStdString() << ": " << fault.toStdString();
        ++read;
    }
    EXPECT_GT(read, 0);
}

TEST(InstalledData, TheShippedStandardFilmProfileIsALinearCurve)
{
    const QString path = installTree() + QStringLiteral("/Tonaquist/Synthetic/Neutral.bin");
    EXPECT_EQ(QFileInfo(path).size(), 300);
    const std::unique_ptr<CqvTonaquistProfile> profile = readProfileFile(path);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->getName(), QStringLiteral("Other <Standard>"));
    EXPECT_EQ(profile->getType(), QStringLiteral("<Standard>"));
    ASSERT_EQ(getCurveSetCount(profile->getData(), profile->getDataSize()), 1);
    const quint8* set = getCurveSet(profile->getData(), profile->getDataSize(), 0);
    ASSERT_EQ(getPointCount(set), 3);
    // Black, middle and white, the same for the three channels: the neutral conversion.
    const qint16 expected[3] = {0, 500, 1000};
    for (int point = 0; point < 3; ++point) {
        qint16 values[6];
        ASSERT_TRUE(getPoint(set, point, values));
        for (qint16 value : values) EXPECT_EQ(value, expected[point]) << "point " << point;
    }
}
