#pragma once

class QLocale;
class QObject;
class QWidget;

// The support request and the software-update dialog as the scanning window opens them. Both live
// in the online layer above the window, which registers their makers at start; while none is
// registered the commands do nothing.
namespace NqvOnlineDialogs {

// Runs the support request for the product identifier modally.
using SupportRequestMaker = void (*)(const QLocale& locale, int productId, QWidget* parent);
// Asks for the update consent and, once given, runs the update dialog modally; `checker` is the
// automatic check's checker (it keeps its owner) or null for a check of the dialog's own.
using SoftwareUpdateMaker = void (*)(QObject* checker, const QLocale& locale, int productId, QWidget* parent);

void registerMakers(SupportRequestMaker support, SoftwareUpdateMaker update);

// False when no maker is registered.
bool runSupportRequest(const QLocale& locale, int productId, QWidget* parent);
bool runSoftwareUpdate(QObject* checker, const QLocale& locale, int productId, QWidget* parent);

} // namespace NqvOnlineDialogs
