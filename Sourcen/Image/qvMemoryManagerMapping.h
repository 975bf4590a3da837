#pragma once

#include <QtCore/QtGlobal>

#include <cstddef>

class CqvBitmapMM_MappedFile;

// What a row handle knows of the mapped window that holds its row: the file-backed store it
// belongs to, where the window lies in the file and where it is mapped. Row handles refer to a
// window through this part only, so that handles of RAM rows (no window) and of file rows have
// the same shape.
class CqvBitmapMM_TempData
{
public:
    const CqvBitmapMM_MappedFile* getOwner() const { return m_owner; }
    qint64 getStart() const { return m_start; } // byte offset in the file
    qint64 getLength() const { return m_length; } // bytes
    unsigned char* getAddress() const { return m_address; } // the byte at getStart()

protected:
    CqvBitmapMM_TempData(const CqvBitmapMM_MappedFile* owner, qint64 start, qint64 length)
        : m_owner(owner), m_start(start), m_length(length)
    { }
    // Windows are only ever deleted as what they are (the mapping below), never through this part.
    ~CqvBitmapMM_TempData() = default;

    const CqvBitmapMM_MappedFile* m_owner;
    qint64 m_start;
    qint64 m_length;
    unsigned char* m_address = nullptr;
};

// One mapped window of a store's temporary file. The constructor maps it and throws the int 4711
// (after two log lines) when that fails; the destructor unmaps it. Windows are made and
// deleted only by their CqvBitmapMM_MappedFile, which counts the handles into each; a handle's
// shared reference hands its count back to the owner instead of deleting the window.
class CqvBitmapMM_MMF_Mapping : public CqvBitmapMM_TempData
{
public:
    CqvBitmapMM_MMF_Mapping(const CqvBitmapMM_MappedFile* owner, qint64 start, qint64 length);
    virtual ~CqvBitmapMM_MMF_Mapping();

    CqvBitmapMM_MMF_Mapping(const CqvBitmapMM_MMF_Mapping&) = delete;
    CqvBitmapMM_MMF_Mapping& operator=(const CqvBitmapMM_MMF_Mapping&) = delete;

private:
    // mmap wants a page-aligned file offset: the mapping starts at the page that holds getStart().
    void* m_mapBase = nullptr;
    std::size_t m_mapLength = 0;
};
