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

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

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

// The standard film is a film's response: its density grows with the logarithm of the
// exposure over 2.4 decades, so the curve, read along the density from the film base (0) to the
// dense end (1), gives the exposure (R^x - 1) / (R - 1), R = 10^2.4, for the film's own set, a
// darker set below it and a brighter one above it, all rising from black to white.
TEST(InstalledData, TheShippedStandardFilmProfileIsAFilmsResponse)
{
    const QString path = installTree() + QStringLiteral("/Tonaquist/Synthetic/Standard.bin");
    EXPECT_EQ(QFileInfo(path).size(), 700);
    const std::unique_ptr<CqvTonaquistProfile> profile = readProfileFile(path);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->getName(), QStringLiteral("Other <Standard>"));
    EXPECT_EQ(profile->getType(), QStringLiteral("<Standard>"));
    ASSERT_EQ(getCurveSetCount(profile->getData(), profile->getDataSize()), 3);
    const double latitude = std::pow(10.0, 2.4);
    std::vector<double> exposures[3];
    for (int s = 0; s < 3; ++s) {
        const quint8* set = getCurveSet(profile->getData(), profile->getDataSize(), s);
        const int count = getPointCount(set);
        ASSERT_GT(count, 2);
        qint16 last[6];
        ASSERT_TRUE(getPoint(set, count - 1, last));
        for (int point = 0; point < count; ++point) {
            qint16 v[6];
            ASSERT_TRUE(getPoint(set, point, v));
            // the same for the three channels: the film's layers differ only in contrast, which
            // the analysis measures on the picture
            EXPECT_TRUE(v[0] == v[2] && v[2] == v[4] && v[1] == v[3] && v[3] == v[5]) << "set " << s << ", point " << point;
            const double x = double(v[0]) / last[0], y = double(v[1]) / last[1];
            exposures[s].push_back(y);
            if (s == 1) EXPECT_NEAR(y, (std::pow(latitude, x) - 1.0) / (latitude - 1.0), 1e-4) << "point " << point;
            if (point > 0) EXPECT_GT(y, exposures[s][size_t(point - 1)]) << "set " << s << ", point " << point;
        }
        EXPECT_EQ(exposures[s].front(), 0.0);
        EXPECT_EQ(exposures[s].back(), 1.0);
    }
    for (size_t point = 1; point + 1 < exposures[1].size(); ++point) {
        EXPECT_LT(exposures[0][point], exposures[1][point]) << "the darker set, point " << point;
        EXPECT_GT(exposures[2][point], exposures[1][point]) << "the brighter set, point " << point;
    }
}
