/*
 * Gives the exception kinds their texts and constructors, of which the QString one also writes to
 * the log.
 */
#include "Base/qvException.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"

QString exceptionKindText(int kind)
{
    static const char* const texts[]
        = {"Unknown exception", "Division by zero", "Bitmap could not be used correctly",
            "A error in Database is occured", "Parameter is set / used wrong",
            "The web server indicates an error", "An error in internal system occured"};
    return QString::fromLatin1(kind >= 0 && kind < 7 ? texts[kind] : texts[0]);
}

template<int Kind>
CqvExceptionT<Kind>::CqvExceptionT(const QString& message) : CqvExceptionBase(message)
{
    // The static question comes before instance(), so an exception built after the log has stopped
    // leaves the log object alone.
    if (!CqvLogFile::isStopped())
        CqvSingleton<CqvLogFile>::instance().writeLine(
            exceptionKindText(Kind) + QStringLiteral(" : ") + message);
}

template<int Kind>
CqvExceptionT<Kind>::CqvExceptionT(const CqvQString& message) : CqvExceptionBase(message.toQString())
{ }

// The constructors are defined here and not in the header, so a further kind needs its own line or
// will not link.
template class CqvExceptionT<0>;
template class CqvExceptionT<1>;
template class CqvExceptionT<2>;
template class CqvExceptionT<3>;
template class CqvExceptionT<4>;
template class CqvExceptionT<5>;
template class CqvExceptionT<6>;
