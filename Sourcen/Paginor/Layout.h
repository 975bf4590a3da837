#pragma once

#include "Paginor/qvMarginsF.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtWidgets/QGraphicsObject>

namespace paginor {

class Document;
class Page;

// Decides which pages a document has and where its pictures lie on them. Lengths in points.
class Layout : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(QtAddons::CqvMarginsF mMargins READ margins WRITE setMargins NOTIFY marginsChanged)

public:
    enum { Type = QGraphicsItem::UserType + 8 };
    // The layout kinds.
    enum { SingleKind = 0, CustomKind = 2 };

    Layout(int kind, Document* document);

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    int kind() const { return mKind; }
    Document* document() const { return mDocument; }
    const QList<QSharedPointer<Page>>& pages() const { return mPages; }
    QtAddons::CqvMarginsF margins() const { return mMargins; }

    // Rebuilds pages and placement; emits invalidated first.
    virtual void invalidate() = 0;

signals:
    void marginsChanged();
    void invalidated();

public slots:
    void setMargins(QtAddons::CqvMarginsF newMargins);

protected:
    Document* mDocument;
    QList<QSharedPointer<Page>> mPages;
    QtAddons::CqvMarginsF mMargins;
    int mKind;
};

} // namespace paginor
