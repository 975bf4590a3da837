#pragma once

#include <QtCore/QSharedPointer>
#include <QtCore/QtGlobal>

class CqvBitmapMM_TempData;

// The row handle and pixel pointer of every pixel access: it stands on one pixel of one stored
// row and keeps what the row needs alive while it exists. For rows in a memory-mapped file that
// is the mapped window (the window stays mapped as long as any pointer into it lives); rows in
// RAM need nothing, and the pointer does not keep them alive: every pointer must be gone before
// the memory manager that handed it out is destroyed.
//
// A memory manager hands out pointers at index 0, the first stored pixel of a row (image
// column -23). The null pointer has no row and every field zero; a row that does not exist or
// could not be mapped comes back as the null pointer, which callers test with isNull() before
// use. Stepping never tests the index against the row length: row loops stay within the stored
// row themselves. Copies share the window reference (atomic count), so pointers may be made,
// copied and dropped on any thread.
template<class P>
class CqvSmartPixelPointer
{
public:
    CqvSmartPixelPointer() = default;

    // `row` is the row's first stored pixel; the pointer stands on pixel `index` of it.
    CqvSmartPixelPointer(
        const QSharedPointer<CqvBitmapMM_TempData>& window, P* row, qint64 index, qint64 length)
        : m_row(row), m_pixel(row ? row + index : nullptr), m_index(index), m_length(length), m_window(window)
    { }

    bool isNull() const { return m_row == nullptr; }

    // The pixel the pointer stands on, and pixels relative to it, by plain address.
    P* get() const { return m_pixel; }
    P& operator*() const { return *m_pixel; }
    P* operator->() const { return m_pixel; }
    P& operator[](qint64 n) const { return m_pixel[n]; }

    P* getRow() const { return m_row; }
    qint64 getIndex() const { return m_index; }
    qint64 getLength() const { return m_length; }
    const QSharedPointer<CqvBitmapMM_TempData>& getWindow() const { return m_window; }

    // A pointer n pixels further along the same row (n may be negative), sharing the references.
    CqvSmartPixelPointer operator+(qint64 n) const
    {
        return CqvSmartPixelPointer(m_window, m_row, m_index + n, m_length);
    }
    CqvSmartPixelPointer operator-(qint64 n) const { return *this + (-n); }

    // Postfix step: the pointer as it was, then this one a pixel on.
    CqvSmartPixelPointer operator++(int)
    {
        CqvSmartPixelPointer before(m_window, m_row, m_index, m_length);
        if (m_pixel) ++m_pixel;
        ++m_index;
        return before;
    }

private:
    // The row is a plain address: the reference that marks it never owned anything, so it
    // carries no count. A null row keeps a null pixel address, whatever the index.
    P* m_row = nullptr;
    P* m_pixel = nullptr;
    qint64 m_index = 0;
    qint64 m_length = 0;
    QSharedPointer<CqvBitmapMM_TempData> m_window;
};
