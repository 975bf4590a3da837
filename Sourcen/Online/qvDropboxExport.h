#pragma once

#include "Base/qvSingleton.h"
#include "Online/qvWebService.h"

// The Dropbox export: it uploads the frame in the frame's own image format. Through
// CqvSingleton<CqvDropboxExport>::instance.
class CqvDropboxExport : public CqvWebService, public CqvSingleton<CqvDropboxExport>
{
    Q_OBJECT

public:
    // This system has no Dropbox client yet: the upload is refused, which cancels the export.
    void uploadImage(const QString& path) override;

private:
    friend class CqvSingleton<CqvDropboxExport>;
    CqvDropboxExport() = default;
};
