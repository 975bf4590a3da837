#pragma once

#include <QtWidgets/QPushButton>

// The small flat button that plays the tutorial movie of its panel; clicking it asks for the
// movie of its key.
class CqvMovieButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString movieKey READ movieKey WRITE setMovieKey)
public:
    explicit CqvMovieButton(QWidget* parent = nullptr);

    QString movieKey() const { return m_movieKey; }
    void setMovieKey(const QString& key) { m_movieKey = key; }
    // The expert edition's movies carry the ending "-Expert": true appends it (again, when
    // called twice), false removes every occurrence.
    void setExpertMode(bool expert);

signals:
    void movieRequested(const QString& key);

private slots:
    void slotButtonClicked();

private:
    QString m_movieKey;
};
