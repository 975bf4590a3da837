#pragma once

#include <QtCore/QUrl>

// What a web page does with a link it is asked to follow.
enum class EqvLinkHandling {
    Navigate, // the page decides as usual
    Desktop,  // opened by the desktop's default handler
    Popup,    // shown in a popup window of the program
    Refused   // not followed at all
};

struct SqvLinkDecision
{
    EqvLinkHandling handling = EqvLinkHandling::Navigate;
    QUrl link; // without its fragment for Desktop and Popup
};

// The rule of the program's web pages: a fragment containing "external" hands the link to the
// desktop, one containing "popup" asks for a popup window, anything else navigates. Only http
// and https links go to the desktop; other schemes ("file:", "javascript:", ...) are refused
// with one log line, so that a page can never start a local program.
SqvLinkDecision decideLinkHandling(const QUrl& link);
