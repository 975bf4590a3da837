#pragma once

#include "Files/qvImageFileBase.h"
#include "Files/qvImageFilePSD.h"
#include "Image/qvBitmapHead.h"

#include <vector>

class CqvHandOffPayload;

// Saving "to" this type sends the bitmap to the image-editor or TWAIN host that started the
// program, as one hand-off record over the local TCP connection (CqvFileSocket); no file is
// written. Its reading operations are the Photoshop document's.
class CqvImageFileSocket : public CqvImageFileBase
{
public:
    static constexpr int kTypeId = CFH_HostExport;

    CqvImageFileSocket();
    explicit CqvImageFileSocket(CqvImageFileSocket& other);
    ~CqvImageFileSocket() override;

    void resetState() override;

    using CqvImageFileBase::loadBitmap;
    using CqvImageFileBase::loadImageInformation;
    using CqvImageFileBase::loadThumbnail;
    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override;
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override;
    // True when the record went out whole or the user cancelled it; false for a pixel type
    // that is not sent and for a record the host did not get whole.
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) override;
    CqvImageFileBase* clone() override;
    std::vector<CqvQString> getExtensions() override;
    bool isFileOfType(const QString& path, const unsigned char* header) override;
    bool canLoad() override { return true; }
    bool canSave() override { return true; }
    bool supports16Bit() override { return true; }

    // The number of images of the run under way that every record tells the host; the
    // options live above this layer and hand their getter down. Without one it is 1.
    static void setRunImageCountSource(int (*source)());

    // The payload of a bitmap's record (profile and rows) with the seven header values
    // (height, width, colour mode, bits per channel, resolutions, image count) in `header`;
    // null for a pixel type that is not sent.
    static std::unique_ptr<CqvHandOffPayload> makePayload(const CqvBitmapBase& bitmap, int imageCount, int header[7]);

private:
    CqvImageFilePSD mReader;
    CqvBitmapHead mHead;
};
