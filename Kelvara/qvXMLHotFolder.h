#pragma once

#include "Base/qvXml.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class CqvHotFolder;

// The definition file of a hot folder: "<name>.xml" in the hot-folder folder, root
// "HotFolder", one element per attribute.
class CqvXMLHotFolder : public CqvXml
{
public:
    // The names of all definitions, sorted, each less its final ".xml".
    static QStringList hotFolderFileNames();
    static QString folderPath();
    // folder + "/" + name + ".xml"; empty (logged) for a name that is not a single entry of
    // the folder.
    static QString filePath(const QString& name);

    // Parses the definition of that name; false when it cannot be read or parsed.
    bool loadFile(const QString& name);
    // A new folder from the parsed document (the caller owns it); null for another root and for
    // a value a field cannot take (a file type 99999, a bit depth 7, a NaN), with what is wrong
    // in `problem`.
    CqvHotFolder* load(QString* problem = nullptr) const;
    // The first value of the parsed definition that its field cannot take; empty when none.
    QString valueProblem() const;
    void writeHotFolder(const CqvHotFolder& folder);
};
