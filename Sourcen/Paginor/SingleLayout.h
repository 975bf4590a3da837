/*
 * Holds the grid settings as properties and computes the cell size and the limits from them on
 * each call, so no derived value can go stale. Rows and columns decide how many sources a page
 * takes, so changing them rebuilds the pages; spacing does not.
 */
#pragma once

#include "Paginor/Layout.h"

#include <QtCore/QSizeF>

namespace paginor {

// A regular grid of rows and columns of cells on every page, filled with the document's
// sources in order.
class SingleLayout : public Layout
{
    Q_OBJECT
    Q_PROPERTY(int mPageRows READ pageRows WRITE setPageRows NOTIFY pageRowsChanged)
    Q_PROPERTY(int mPageColumns READ pageColumns WRITE setPageColumns NOTIFY pageColumnsChanged)
    Q_PROPERTY(qreal mHorizontalSpacing READ horizontalSpacing WRITE setHorizontalSpacing NOTIFY horizontalSpacingChanged)
    Q_PROPERTY(qreal mVerticalSpacing READ verticalSpacing WRITE setVerticalSpacing NOTIFY verticalSpacingChanged)
    Q_PROPERTY(bool mQuadratize READ quadratize WRITE setQuadratize NOTIFY quadratizedChanged)

public:
    // Width in pixels of the screen image that each cell loads.
    static constexpr int kPreviewWidth = 1024;

    explicit SingleLayout(Document* document);

    int pageRows() const { return mPageRows; }
    int pageColumns() const { return mPageColumns; }
    qreal horizontalSpacing() const { return mHorizontalSpacing; }
    qreal verticalSpacing() const { return mVerticalSpacing; }
    bool quadratize() const { return mQuadratize; }

    QSizeF cellSize() const;
    QSizeF maxCellSize() const;
    QtAddons::CqvMarginsF maxMargins() const;
    qreal maxHorizontalSpacing() const;
    // Divides by the number of rows, not of gaps: 500 high with margins of 20 and two rows allows
    // 460 / 2 - 25 = 205.
    qreal maxVerticalSpacing() const;
    // Counts the page width alone, without margins or spacing: a width of 595 allows 23 columns.
    int maxPageColumns() const;
    int maxPageRows() const;

signals:
    void pageRowsChanged();
    void pageColumnsChanged();
    void horizontalSpacingChanged();
    void verticalSpacingChanged();
    void quadratizedChanged();

public slots:
    void setPageRows(int value);
    void setPageColumns(int value);
    void setHorizontalSpacing(qreal value);
    void setVerticalSpacing(qreal value);
    // Sets the spacings, not the cell itself; the passed size matters only by its aspect ratio.
    void setCellSize(QSizeF size);
    void setQuadratize(bool quadratize);
    // Replaces the Page objects and their cells, so plain pointers to them must not be kept across
    // this call.
    void invalidate() override;

private:
    void setSpacingsFor(QSizeF size);

    // Rows and columns are used as divisors and must stay at least 1.
    int mPageRows = 1;
    int mPageColumns = 1;
    qreal mHorizontalSpacing = 0.0;
    qreal mVerticalSpacing = 0.0;
    bool mQuadratize = false;
};

} // namespace paginor
