#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

class QToolButton;
class QWidget;

// The log-in page of a web service, the same design for every service: the description, the
// sign-in button, "or" and the sign-up link, which opens in the desktop browser.
struct SqvWebServiceLoginPage
{
    // The form's name and translation context ("flickrLogIn").
    const char* form = "";
    // The prefix of the controls' names ("flickr" gives "flickr_signIn_TBN").
    const char* prefix = "";
    // Texts in the form's context, marked for translation where they are written.
    const char* description = "";
    const char* signUpText = "";
    QUrl signUpUrl;
};

namespace NqvWebServiceLoginPage
{
// A new parentless page; its sign-in button through `signIn`.
QWidget* build(const SqvWebServiceLoginPage& page, QToolButton** signIn);
// The web-site base address of the application setting `key`, else `fallback`, with `path`.
QUrl siteUrl(const QString& key, const QString& fallback, const QString& path);
} // namespace NqvWebServiceLoginPage
