#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>

// One entry of a help or movie index: where the document lies and what else the index says of it.
struct SqvXmlDataEntry
{
    QString path;  // relative to the language folder
    QString link;  // the web address used when the file is missing
    QDate revision;
    bool notNeeded = false;
    bool interactive = false;
};
