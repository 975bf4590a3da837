#pragma once

#include "Platform/qvDnsSd.h"
#include "fakednssd/qvFakeDnsSd.h"

#include <QtCore/QLibrary>
#include <QtCore/QString>

// Points the DNS-SD layer at one of the fake libraries the tests build ("Whole" or "NoSockFD")
// with a fresh state, and back at the file it loaded before when it goes. Holding the library
// loaded keeps its state alive while the layer switches files.
class CqvFakeDnsSdLibrary
{
public:
    explicit CqvFakeDnsSdLibrary(const char* variant = "Whole")
        : m_previous(NqvDnsSd::libraryFileName()),
          m_library(QStringLiteral(QV_FAKE_DNSSD_DIR "/libqvFakeDnsSd%1.so").arg(QLatin1String(variant)))
    {
        if (m_library.load()) {
            m_state = reinterpret_cast<QvFakeDnsSdStateFunction>(m_library.resolve(kFakeDnsSdStateEntry))();
            reinterpret_cast<void (*)()>(m_library.resolve(kFakeDnsSdResetEntry))();
        }
        NqvDnsSd::setLibraryFileName(m_library.fileName());
    }
    ~CqvFakeDnsSdLibrary() { NqvDnsSd::setLibraryFileName(m_previous); }
    CqvFakeDnsSdLibrary(const CqvFakeDnsSdLibrary&) = delete;
    CqvFakeDnsSdLibrary& operator=(const CqvFakeDnsSdLibrary&) = delete;

    bool isLoaded() const { return m_state != nullptr; }
    SqvFakeDnsSdState& state() const { return *m_state; }
    QString errorString() const { return m_library.errorString(); }

private:
    QString m_previous;
    QLibrary m_library;
    SqvFakeDnsSdState* m_state = nullptr;
};
