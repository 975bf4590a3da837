#pragma once

#include "Image/qvPointT.h"

#include <QtCore/Qt>
#include <QtGui/QTransform>

// What the preview widget hands on of its keys, pointer and size, and the one mapping it asks
// back (preview pixels to its own, for the 100 % preview's fade-in). The area's input part
// receives it; the widget knows nothing else of the area. Positions are fractions (0..1) of the
// widget's image; drags may leave that range.
class CqvPreviewInput
{
public:
    virtual void keyPressed(int key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void keyReleased(int key, Qt::KeyboardModifiers modifiers) = 0;
    virtual void mouseMoved(const CqvPointD& position, Qt::KeyboardModifiers modifiers) = 0;
    virtual void mousePressed(const CqvPointD& position, Qt::KeyboardModifiers modifiers) = 0;
    virtual void mouseDragged(const CqvPointD& position, Qt::KeyboardModifiers modifiers) = 0;
    virtual void mouseReleased(const CqvPointD& position, Qt::KeyboardModifiers modifiers) = 0;
    // The widget changed its size.
    virtual void previewWidgetResized() = 0;
    virtual QTransform getPreviewTransform() const = 0;

    virtual ~CqvPreviewInput() = default;
};
