#pragma once

#include "Files/qvFileT.h"

// The file object of a path on disk. Deleting it closes the file.
class CqvFileFS : public CqvFileT<QFile>
{
public:
    CqvFileFS() = default;
    // Reading is refused for anything but a plain file (a FIFO, a device, a socket named like a
    // picture): a FIFO would hold the reading thread in its open until some writer came, and a
    // device would never end.
    bool open(QIODevice::OpenMode mode) override;
    // Hands buffered bytes to the operating system.
    bool flush() override;
};
