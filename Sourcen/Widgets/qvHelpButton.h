#pragma once

#include <QtWidgets/QPushButton>

// The small flat button that opens the help document of its panel. It only carries the key of
// the document; the help handler connects its clicked() itself.
class CqvHelpButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QString helpKey READ helpKey WRITE setHelpKey)
public:
    explicit CqvHelpButton(QWidget* parent = nullptr);

    QString helpKey() const { return m_helpKey; }
    void setHelpKey(const QString& key) { m_helpKey = key; }

signals:
    void helpRequested(const QString& helpKey);

private slots:
    void slotButtonClicked();

private:
    QString m_helpKey;
};
