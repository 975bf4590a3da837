#pragma once

#include "Files/qvRenameScheme.h"

#include <QtCore/QSize>
#include <QtCore/QString>

// The three groups of a hot folder's definition, exchanged as copies between the folder, the
// controller and the main window. The defaults are those of a new folder; the standard
// profile paths are filled in by the folder (they depend on the installed profiles).

struct SqvHotFolderGeneralAttributes
{
    QString name;
    QString description;
    QString presetName;
    int priority = 1;
    QString sourceFolder;
    QString destinationFolder;
    QString errorFolder;
    QString archiveFolder;

    bool operator==(const SqvHotFolderGeneralAttributes& o) const
    {
        return name == o.name && description == o.description && presetName == o.presetName
            && priority == o.priority && sourceFolder == o.sourceFolder && destinationFolder == o.destinationFolder
            && errorFolder == o.errorFolder && archiveFolder == o.archiveFolder;
    }
};

struct SqvHotFolderCmsAttributes
{
    QString inputProfile;
    bool preferEmbedded = true;
    QString workingSpace;
    QString outputProfile;
    // 0 perceptual, 1 relative colorimetric, 2 saturation, 3 absolute colorimetric
    int renderingIntent = 0;

    bool operator==(const SqvHotFolderCmsAttributes& o) const
    {
        return inputProfile == o.inputProfile && preferEmbedded == o.preferEmbedded
            && workingSpace == o.workingSpace && outputProfile == o.outputProfile
            && renderingIntent == o.renderingIntent;
    }
};

struct SqvHotFolderExportAttributes
{
    bool frameFinding = false;
    int imageAutomatics = 0;
    // Invalid: the result is not scaled.
    QSize outputSize;
    // 20 JPEG, 6 JPEG 2000, 21 TIFF, 24 PDF, 4 PSD
    int fileType = 21;
    // dpi; 0 keeps the input resolution
    double resolution = 0.0;
    CqvRenameScheme renameScheme;
    int jpegQuality = 100;
    int bitDepth = 8;

    bool operator==(const SqvHotFolderExportAttributes& o) const
    {
        return frameFinding == o.frameFinding && imageAutomatics == o.imageAutomatics
            && outputSize == o.outputSize && fileType == o.fileType && resolution == o.resolution
            && renameScheme == o.renameScheme && jpegQuality == o.jpegQuality && bitDepth == o.bitDepth;
    }
};
