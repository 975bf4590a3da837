// The status widget's side of the process-status link: the queue of final scans below the window
// counts its processes in the widget through it. Registered when the library is loaded, before
// any window can make a queue with a widget.
#include "Control/qvProcessBase.h"
#include "Control/qvProcessStatusLink.h"
#include "Preview/Scanner/qvStatusWidget.h"

namespace {

class CqvStatusWidgetProcessLink : public CqvProcessStatusLink
{
public:
    int currentCount(const CqvStatusWidget* widget) const override { return widget->currentCount(); }
    void setCount(CqvStatusWidget* widget, int current, int total) override
    {
        widget->setCount(current, total);
    }
    void clear(CqvStatusWidget* widget) override { widget->slotClearStatusWidget(); }
    QObject* object(CqvStatusWidget* widget) const override { return widget; }
};

const bool kRegistered = [] {
    CqvProcessStatusLink::registerLink(std::make_unique<CqvStatusWidgetProcessLink>());
    return true;
}();

} // namespace
