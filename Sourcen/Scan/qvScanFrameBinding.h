#pragma once

#include "Control/qvProcessList.h"

#include <QtCore/QStringList>

#include <string>

class CqvControl;
class CqvScanFrame;

// The scan frame's binding to its processing control: the control's ID in the task control
// and the connections between the frame and that control, all made and removed from one
// table. Built by the frame in its constructor; a copy of a frame is never bound to the
// source's control. Binding and releasing run on the main thread.
class CqvScanFrameBinding
{
public:
    explicit CqvScanFrameBinding(CqvScanFrame& frame) : mFrame(frame) { }
    CqvScanFrameBinding(const CqvScanFrameBinding&) = delete;
    CqvScanFrameBinding& operator=(const CqvScanFrameBinding&) = delete;

    const std::string& getControlID() const { return mControlID; }
    // Binds the frame to the control of that ID in the task control (main thread only).
    void setControlID(const std::string& controlID);
    void releaseControl();
    // The bound control, or null.
    CqvControl* getControl() const;
    // The number of connections that binding makes between a frame and its control.
    static int bindingConnectionCount();
    // A bound frame's control takes the lists, its filter interfaces are connected and the new
    // colour mode is announced; the black-listed IDs it holds join its black list.
    void installLists(
        const CqvProcessList& processes, const CqvFilterSettingsList& filters, const QStringList& blackList);
    // The frame, a fresh copy of `source`, leaves the source's preview area and is bound to a
    // new control holding the source's lists and black list, and announces its scan type.
    void bindCopyToNewControl(const CqvScanFrame& source);

    // While held, the frame's lists go to their listeners once, when the last hold ends, and
    // only if some step asked for it: a change made of several steps (a film type with its
    // filters switched, inserted and set up) would otherwise copy every filter's settings for
    // each step, and the listeners would redo their work for lists the next step replaces.
    // Main thread.
    void holdLists() { ++mListsHeld; }
    void releaseLists();
    // True, and the sending noted for the hold's end, while the lists are held.
    bool deferListsWhileHeld();

private:
    CqvScanFrame& mFrame;
    std::string mControlID;
    int mListsHeld = 0;
    bool mListsPending = false;
};
