#pragma once

#include <memory>

class CqvStatusWidget;
class QObject;

// What the queue of final scans needs of the status widget that counts its processes. The widget
// sits in the window layer above the processes: that layer implements this link and registers it
// when the library is loaded, so the queue holds the widget only as a handle it passes back here.
class CqvProcessStatusLink
{
public:
    virtual ~CqvProcessStatusLink() = default;

    virtual int currentCount(const CqvStatusWidget* widget) const = 0;
    virtual void setCount(CqvStatusWidget* widget, int current, int total) = 0;
    virtual void clear(CqvStatusWidget* widget) = 0;
    // The widget as the object whose slotInitAndConnect() a starting process reaches.
    virtual QObject* object(CqvStatusWidget* widget) const = 0;

    static void registerLink(std::unique_ptr<CqvProcessStatusLink> link);
    // Null while none is registered.
    static CqvProcessStatusLink* link();
};

// The registered link, which a queue with a status widget implies.
inline CqvProcessStatusLink& processStatusLink()
{
    return *CqvProcessStatusLink::link();
}
