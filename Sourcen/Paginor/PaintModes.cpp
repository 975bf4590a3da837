/*
 * Switches a painter to source mode; a painter that is not active has no engine and is left
 * unchanged.
 */
#include "Paginor/PaintModes.h"

#include <QtGui/QPaintEngine>
#include <QtGui/QPainter>

namespace paginor {

void setSourceComposition(QPainter* painter)
{
    if (painter->paintEngine() && painter->paintEngine()->hasFeature(QPaintEngine::PorterDuff))
        painter->setCompositionMode(QPainter::CompositionMode_Source);
}

} // namespace paginor
