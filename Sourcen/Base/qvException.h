#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

class CqvQString;

// The text of an exception kind: 0 "Unknown exception" ... 6 "An error in internal system
// occured"; "Unknown exception" for any other kind.
QString exceptionKindText(int kind);

// The common base of the system's exceptions; thrown by value and caught by reference.
class CqvExceptionBase
{
public:
    explicit CqvExceptionBase(const QString& message) : m_message(message) { }
    virtual ~CqvExceptionBase() = default;
    virtual int getKind() const { return 0; }
    const QString& getMessage() const { return m_message; }
    // The functions an exception passed on its way up, innermost first, for the report of
    // whoever catches it last.
    void addToCallTrace(const QString& function) { m_callTrace << function; }
    const QStringList& getCallTrace() const { return m_callTrace; }

protected:
    QString m_message;
    QStringList m_callTrace;
};

// An exception of one kind: 0 unknown, 1 division by zero, 2 bitmap, 3 database, 4 parameter,
// 5 web server, 6 internal system. Built from a QString it writes kind text + " : " + message
// into the log; built from a CqvQString it only stores the message.
template<int Kind>
class CqvExceptionT : public CqvExceptionBase
{
public:
    explicit CqvExceptionT(const QString& message);
    explicit CqvExceptionT(const CqvQString& message);
    int getKind() const override { return Kind; }
};

extern template class CqvExceptionT<0>;
extern template class CqvExceptionT<1>;
extern template class CqvExceptionT<2>;
extern template class CqvExceptionT<3>;
extern template class CqvExceptionT<4>;
extern template class CqvExceptionT<5>;
extern template class CqvExceptionT<6>;
