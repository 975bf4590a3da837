#include "Files/qvPhotoshopAdapter.h"

#include "Files/qvFileSocket.h"
#include "Files/qvHandOffPayload.h"

void CqvPhotoshopAdapter::cancel()
{
    CqvHandOffPayload nothing {QByteArray()};
    CqvFileSocket socket(nothing, 0, 0, 0, 0, 0, 0, 0);
    // Nothing is written, so another user's listener learns no more than that we closed; the
    // connect and the close are bounded like every hand-off wait.
    if (socket.state() != QAbstractSocket::ConnectedState)
        socket.waitForConnected(CqvFileSocket::waitLimits().connectMs);
    socket.disconnectAndWait();
}
