#pragma once

#include "Base/qvQString.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileFactoryBase.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapT.h"
#include "qvTestEnv.h"
#include "qvTestPixels.h"

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QFile>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

// A tiny image format for the tests of the image-file list and its callers, until the real
// formats exist: "QVSI", then width, height, Exif orientation (0: none), maker-note gamma
// times 1000 and the two resolutions, each a big-endian 16-bit number, then one grey byte per
// pixel. The type id decides the signature and the capabilities, like the formats it stands
// in for.
namespace NqvStandIn {
struct SqvImage
{
    int width = 3;
    int height = 2;
    int orientation = 0;
    int gammaTimes1000 = 0;
    int resolutionX = 0;
    int resolutionY = 0;
    // Pixel (x, y) is x + 10 * y unless set.
    std::vector<unsigned char> pixels;
};

inline QByteArray encode(const SqvImage& image)
{
    QByteArray bytes("QVSI");
    QDataStream out(&bytes, QIODevice::Append);
    for (int v : {image.width, image.height, image.orientation, image.gammaTimes1000, image.resolutionX,
             image.resolutionY})
        out << quint16(v);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const size_t i = size_t(y * image.width + x);
            out << quint8(i < image.pixels.size() ? image.pixels[i] : x + 10 * y);
        }
    }
    return bytes;
}

inline bool write(const QString& plainPath, const SqvImage& image)
{
    return NqvTestEnv::writeFile(plainPath, encode(image));
}

// How many loads ran on the stand-ins (thumbnail loads included).
inline std::atomic<int>& loadCount()
{
    static std::atomic<int> count {0};
    return count;
}

template<int Id>
class CqvImageFileStandIn : public CqvImageFileBase
{
public:
    CqvImageFileStandIn() { mInitialised = true; }
    void resetState() override { }

    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override
    {
        return loadBitmap(path, offset);
    }
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override
    {
        CqvBitmapHead head;
        SqvImage image;
        if (!read(path, offset, image)) return head;
        fillHead(head, image);
        return head;
    }
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override
    {
        ++loadCount();
        SqvImage image;
        if (!read(path, offset, image)) return nullptr;
        if (!checkDecodedSize(path, image.width, image.height, 1, 8)) return nullptr;
        auto* bitmap = new CqvBitmapT<NqvTestPixels::G8>;
        if (!bitmap->createBitmap(CqvSizeT<int>(image.width, image.height), EqvColorMode_Gray, 0)) {
            delete bitmap;
            return nullptr;
        }
        for (int y = 0; y < image.height; ++y) {
            auto row = bitmap->getLineRef(y);
            for (int x = 0; x < image.width; ++x) row[x][0] = image.pixels[size_t(y * image.width + x)];
        }
        CqvBitmapHead head = bitmap->getHead();
        fillHead(head, image);
        bitmap->setExif(head.getExif());
        bitmap->setResolutionUnchecked(qMakePair(head.getResolutionX(), head.getResolutionY()));
        return cropLoadedBitmap(bitmap);
    }
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) override
    {
        SqvImage image;
        image.width = bitmap.getWidth();
        image.height = bitmap.getHeight();
        QString temp;
        if (!makeTempFilePath(temp, path) || !write(temp, image)) return false;
        return commitTempFile(temp, path);
    }
    CqvImageFileBase* clone() override { return new CqvImageFileStandIn<Id>; }
    std::vector<CqvQString> getExtensions() override { return {CqvQString("qvsi")}; }
    bool isFileOfType(const QString& path, const unsigned char* header) override
    {
        switch (Id) {
        case 1:
            return path.startsWith(QLatin1String("scnr:"));
        // the 4,096th byte of the header is the last one a format may look at
        case 6:
            return header && std::memcmp(header + 4092, "TAIL", 4) == 0;
        // a TIFF file that carries the stand-in's DNG mark
        case 18:
            return header && isTiff(header) && std::memcmp(header + 8, "DNG", 3) == 0;
        case 21:
            return header && isTiff(header);
        default:
            return header && std::memcmp(header, "QVSI", 4) == 0;
        }
    }
    bool canSave() override { return Id != 1 && Id != 24; }
    bool supports16Bit() override { return Id != 1 && Id != 3 && Id != 20; }
    bool isScanSource() override { return Id == 1; }
    bool supportsColorMode(EqvColorMode mode) override
    {
        if (Id == 20) return mode == 1 || mode == 3 || mode == 4 || mode == 6 || mode == 7;
        if (Id == 3) return mode == 1 || mode == 3 || mode == 7;
        return true;
    }

private:
    static bool isTiff(const unsigned char* header)
    {
        return std::memcmp(header, "II*\0", 4) == 0 || std::memcmp(header, "MM\0*", 4) == 0;
    }
    static bool read(const QString& path, qint64 offset, SqvImage& image)
    {
        QFile file(path.startsWith(QLatin1String("file:")) ? path.mid(5) : path);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(offset) || file.read(4) != "QVSI") return false;
        QDataStream in(&file);
        quint16 v[6];
        for (quint16& value : v) in >> value;
        image.width = v[0];
        image.height = v[1];
        image.orientation = v[2];
        image.gammaTimes1000 = v[3];
        image.resolutionX = v[4];
        image.resolutionY = v[5];
        image.pixels.resize(size_t(image.width) * size_t(image.height));
        return in.readRawData(reinterpret_cast<char*>(image.pixels.data()), int(image.pixels.size()))
            == int(image.pixels.size());
    }
    static void fillHead(CqvBitmapHead& head, const SqvImage& image)
    {
        head.setSize(image.width, image.height);
        head.setColorMode(EqvColorMode_Gray);
        head.setResolutionUnchecked(image.resolutionX, image.resolutionY);
        if (image.orientation) head.exif().setValueByTag(274, int32_t(image.orientation));
        if (image.gammaTimes1000) {
            head.exif().createQVMakerNot();
            head.exif().setQVMakerNotValueByTag(49153, 1, image.gammaTimes1000 / 1000.0);
        }
    }
};

// Puts the program's own formats back after a test that replaced some with stand-ins, so that the
// next test of the same program reads real files under those ids again.
class CqvStandInReset : public ::testing::EmptyTestEventListener
{
public:
    static void armOnce()
    {
        static CqvStandInReset* reset = nullptr;
        if (!reset) {
            reset = new CqvStandInReset;
            ::testing::UnitTest::GetInstance()->listeners().Append(reset);  // gtest owns it
        }
        reset->m_armed = true;
    }
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        if (!m_armed) return;
        m_armed = false;
        CqvImageFileList::instance().registerFormats();
    }

private:
    bool m_armed = false;
};

template<int Id>
void registerStandIn()
{
    CqvStandInReset::armOnce();
    CqvImageFileList::instance().registerImageFileType(
        Id, new CqvImageFileFactoryBaseT<CqvImageFileStandIn<Id>>);
}
} // namespace NqvStandIn
