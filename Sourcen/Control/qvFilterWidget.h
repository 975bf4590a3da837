#pragma once

#include <QtCore/QString>
#include <QtWidgets/QWidget>

// A widget base of panel forms that hands the tutorial-movie requests of its movie buttons on.
class CqvFilterWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CqvFilterWidget(QWidget* parent = nullptr) : QWidget(parent) { }

signals:
    void movieRequested(QString movieKey);

protected slots:
    // A subclass connects its movie button's movieRequested(QString) here.
    void slotRequestMovie(QString movieKey) { emit movieRequested(movieKey); }
};
