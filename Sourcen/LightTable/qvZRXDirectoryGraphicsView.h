/*
 * Keeps the paging state of a folder strip: the page, the entries per page and the offset of a
 * running slide. The page methods change this state, and the layout and offset overrides read it.
 * Two buttons from outside can drive the paging, while setPage places the strip without a slide.
 */
#pragma once

#include "LightTable/qvZRXBaseGraphicsView.h"

class QAbstractButton;
class QTimeLine;

// A one-row strip of folder cells shown page by page; a page change slides the row.
class CqvZRXDirectoryGraphicsView : public CqvZRXBaseGraphicsView
{
    Q_OBJECT
public:
    static constexpr int FolderCellSize = 60;
    static constexpr int PageAnimationMs = 700;

    explicit CqvZRXDirectoryGraphicsView(QWidget* parent = nullptr);
    ~CqvZRXDirectoryGraphicsView() override;

    double itemOpacity() const override { return m_itemOpacity; }
    void setItemOpacity(double opacity) { m_itemOpacity = opacity; }
    int contentOffset() const override;
    void layoutItems() override;
    CqvZRXThumbnailObj* objectAtRow(int row) const override;
    QList<CqvZRXThumbnailObj*> objectsForIndexes(const QModelIndexList& indexes) const override;
    CqvZRXBaseGraphicsObj* graphicsObjForIndex(const QModelIndex& index) override;
    QModelIndex modelIndex(int row, int column) const override;
    CqvZRXBaseGraphicsObj* createGraphicsObj(CqvZRXThumbnailObj* object) override;
    void setObjectsSelected(const QList<CqvZRXThumbnailObj*>& objects, bool selected) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // Both buttons must be non-null. The view keeps plain pointers to them and does not notice
    // their deletion.
    void setPageButtons(QAbstractButton* forward, QAbstractButton* backward);
    void enableKeys() { m_keysEnabled = true; }
    int currentPage() const { return m_page; }
    // Neither animates nor repaints; a page past the end is corrected by the next layoutItems of a
    // visible strip.
    void setPage(int page) { m_page = qMax(0, page); }
    int entriesPerPage() const { return m_entriesPerPage; }
    int pageCount() const;
    bool isAnimating() const { return m_animating; }
    QTimeLine* pageTimeLine() const { return m_pageTimeLine; }
    void showLastPage();
    void pageForward(int pages);
    void pageBackward(int pages);

public slots:
    void slotDoubleClicked(const QModelIndex& modelIndex) override;
    void slotOnePageForward();
    void slotOnePageBackward();
    void slotAnimationTimeLineChanged(int value);
    void slotAnimationTimeLineFinished();

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updatePageButtons();
    void updateEntriesPerPage();
    void animatePage(int start, bool forward);
    int pageWidth() const;

    // Counts from zero; during a slide it is already the target page.
    int m_page = 0;
    // Used as a divisor, so it must be at least 1; the 5 holds until the first show event.
    int m_entriesPerPage = 5;
    // Read only while m_animating is set.
    int m_animatedOffset = 0;
    bool m_animating = false;
    // Until enableKeys sets it, plus, minus and delete go to the base class like other keys.
    bool m_keysEnabled = false;
    double m_itemOpacity = 1.0;
    QAbstractButton* m_forwardButton = nullptr;
    QAbstractButton* m_backwardButton = nullptr;
    QTimeLine* m_pageTimeLine = nullptr;
};
