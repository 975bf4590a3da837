#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

// The frame behind the welcome window's pages: it paints the background picture behind the
// welcome page, the concept picture behind the concept page and nothing behind the service
// page, always filling the whole frame.
class CqvWelcomeWindowFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CqvWelcomeWindowFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // 1 the concept picture, 2 none, any other page the background.
    void setPage(int page);
    // The picture now painted; null before the first page is chosen and on the service page.
    const QPixmap* currentPicture() const { return m_current; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QPixmap* m_current = nullptr;
    QPixmap m_background;
    QPixmap m_concept;
};
