#pragma once

#include "Colour/qvMemBufferT.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>

// One ICC colour profile as a value: a reference to a profile file (a path, as a rule with the
// "file:" prefix) or a copy of the profile's bytes. Description, colour space and the two
// capability flags are only cached here; an engine class derived from this one reads them from
// the profile. Two profiles are the same profile when their descriptions are equal.
class CqvProfileBase
{
public:
    CqvProfileBase();
    CqvProfileBase(const CqvProfileBase& other);
    CqvProfileBase& operator=(const CqvProfileBase& other);
    virtual ~CqvProfileBase();

    void swap(CqvProfileBase& other);
    bool operator==(const CqvProfileBase& other) const { return mDescription == other.mDescription; }
    bool operator!=(const CqvProfileBase& other) const { return !(*this == other); }

    // The description, or the file's base name without suffix when there is none.
    QString getDisplayName() const;

    virtual void clear();
    virtual bool isValid() const;
    virtual bool isFileProfile() const;
    virtual bool isMemoryProfile() const;
    virtual void clearAndRevalidate();
    virtual void updateValidity();
    virtual bool isSameProfile(const CqvProfileBase* other) const;
    virtual void setFromBuffer(const CqvMemBufferT<uchar>& buffer);
    virtual void setFromMemory(const void* data, quint32 length);
    virtual void setFile(const QString& path, bool loadNow = false);
    virtual bool copyBytesTo(CqvMemBufferT<uchar>& buffer) const;
    virtual void getBytes(const uchar** data, quint32* length) const;
    virtual QString getFilePath() const;
    virtual QString getDescription() const;
    virtual void getDescription(QString& description) const;
    virtual int getColorSpace() const;
    virtual bool isInputProfile() const;
    virtual bool isOutputProfile() const;
    virtual void openHandle() const;
    virtual void closeHandle() const;
    virtual bool loadIntoMemory();
    virtual uchar* getData() const;
    virtual int getDataSize() const;
    virtual bool bufferToFile(const QString& path);
    virtual bool isWritable() const;

protected:
    bool mValid = false;
    bool mInMemory = false;
    QString mFilePath;
    CqvMemBufferT<uchar> mBuffer;
    // the cached fields are filled by engine classes from const queries
    mutable int mColorSpace = 0;
    mutable bool mIsInput = false;
    mutable bool mIsOutput = false;
    QString mDescription;
};

Q_DECLARE_METATYPE(CqvProfileBase)
