#pragma once

#include "Files/qvFileT.h"

// The file object of a path on disk. Deleting it closes the file.
class CqvFileFS : public CqvFileT<QFile>
{
public:
    CqvFileFS() = default;
    // Hands buffered bytes to the operating system.
    bool flush() override;
};
