#include "LightTable/qvZRXVoteArea.h"

#include "LightTable/qvZRXBaseGraphicsObj.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace {
// One star cell of the control in pixels.
constexpr int StarCell = 20;
}

CqvZRXVoteArea::CqvZRXVoteArea(QWidget* parent)
    : QFrame(parent)
    , m_star(starPolygon())
{
}

void CqvZRXVoteArea::setVote(int vote)
{
    if (vote < -1 || vote > 4) return;
    m_vote = vote;
    update();
}

void CqvZRXVoteArea::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.scale(StarCell, StarCell);
    // the clear star: a dark star with a lighter one inside
    painter.translate(0, 0.2);
    painter.setBrush(QColor(100, 100, 100));
    painter.drawPolygon(m_star, Qt::WindingFill);
    painter.translate(0.1, 0.1);
    painter.scale(0.8, 0.8);
    painter.setBrush(QColor(227, 227, 227));
    painter.drawPolygon(m_star, Qt::WindingFill);
    painter.scale(1.2, 1.2);
    painter.translate(0.9, -0.1);
    for (int i = 0; i < 5; ++i) {
        painter.setBrush(i <= m_vote ? QColor(100, 100, 100) : QColor(200, 200, 200));
        painter.drawPolygon(m_star, Qt::WindingFill);
        painter.translate(1, 0);
    }
}

void CqvZRXVoteArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return;
    const int vote = event->pos().x() / StarCell - 1;
    // past the fifth star (a widget wider than its six cells) there is no rating to give
    if (vote < -1 || vote > 4 || vote == m_vote) return;
    m_vote = vote;
    update();
    emit signalVotingChanged(vote);
}
