/*
 * Gives layouts their common base: a child of the document's root that draws nothing itself,
 * covers the root's geometry and passes margin changes to its pages.
 */
#include "Paginor/Layout.h"

#include "Paginor/Document.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"

#include <QtWidgets/QGraphicsLayout>

namespace paginor {

namespace {

// The static local makes the registration run once, however many layouts are created. It lets both
// types travel through queued signals.
void registerLayoutMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<QtAddons::CqvMarginsF>("QtAddons::CqvMarginsF");
        qRegisterMetaType<LayoutCell*>("LayoutCell*");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

Layout::Layout(int kind, Document* document)
    : QGraphicsObject(document->root())
    , mDocument(document)
    , mKind(kind)
{
    registerLayoutMetaTypes();
    setZValue(1);
    // Tells Qt to skip painting, which is why paint is empty.
    setFlag(QGraphicsItem::ItemHasNoContents);
}

QRectF Layout::boundingRect() const
{
    return mDocument->root() ? mDocument->root()->geometry() : QRectF();
}

void Layout::paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
}

// The stored margins exclude the document's centred ones, which are added per page: 10 centred and
// 20 set give 30. Pages without a layout are passed over.
void Layout::setMargins(QtAddons::CqvMarginsF newMargins)
{
    mMargins = newMargins;
    const QtAddons::CqvMarginsF c = mDocument->centredMargins();
    for (const QSharedPointer<Page>& page : mPages) {
        if (QGraphicsLayout* layout = page->layout())
            layout->setContentsMargins(c.left + newMargins.left, c.top + newMargins.top, c.right + newMargins.right,
                c.bottom + newMargins.bottom);
    }
    emit marginsChanged();
}

} // namespace paginor
