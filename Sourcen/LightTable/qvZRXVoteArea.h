#pragma once

#include <QtGui/QPolygonF>
#include <QtWidgets/QFrame>

// The rating control of the light table's lower handle: a clear star and five stars, 20 pixels
// each. A vote changes on release only, so a press that slides over the stars changes nothing.
class CqvZRXVoteArea : public QFrame
{
    Q_OBJECT
public:
    explicit CqvZRXVoteArea(QWidget* parent = nullptr);

    int vote() const { return m_vote; }
    // −1 no stars, 0..4 one to five stars; other values are ignored.
    void setVote(int vote);

signals:
    void signalVotingChanged(int vote);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_vote = -1;
    QPolygonF m_star;
};
