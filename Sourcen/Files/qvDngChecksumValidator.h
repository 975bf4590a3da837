#pragma once

#include "Files/qvChecksumValidator.h"
#include "Files/qvExif.h"

#include <QtCore/QByteArray>

#include <cstdint>

// Checks a linear DNG's RawImageDigest against the MD5 of its main image's decoded rows, 16-bit
// samples taken little-endian as the writer hashed them. Holds no open file between calls.
class CqvDngChecksumValidator : public CqvChecksumValidator
{
    Q_OBJECT

public:
    CqvDngChecksumValidator(const QString& path, int directory, bool isSubDirectory, uint64_t subDirectoryOffset,
        const CqvExif& mainTags, const CqvExif& firstDirectoryTags, QObject* parent = nullptr);

    // The stored digest, 16 bytes, or empty.
    QByteArray readDngChecksumTag();

public slots:
    void slotValidate() override;

private:
    // The digest of the main image's samples; empty (logged) when a strip cannot be decoded.
    QByteArray computeDigest();

    QString mPath;
    int mDirectory = 0;
    bool mIsSubDirectory = false;
    uint64_t mSubDirectoryOffset = 0;
    CqvExif mMainTags;
    CqvExif mFirstDirectoryTags;
};
