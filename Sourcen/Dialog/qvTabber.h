#pragma once

#include <QtCore/QPointer>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <memory>

class QButtonGroup;
class QHBoxLayout;
class QIcon;
class QToolButton;

// A row of checkable tool buttons that act as tabs, exactly one checked at a time. It holds no
// pages: whoever shows them connects currentChanged to the page holder.
class CqvTabber : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE slotSetCurrentIndex NOTIFY currentChanged USER true)
    Q_PROPERTY(Qt::ToolButtonStyle toolButtonStyle READ toolButtonStyle WRITE setToolButtonStyle)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)

public:
    explicit CqvTabber(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CqvTabber() override;

    // The new tab's id, its position in the row; the first tab is checked at once.
    int addTab(const QIcon& icon, const QString& text);
    void setTabIconSize(int id, const QSize& size);
    void setSpacing(int spacing);

    Qt::ToolButtonStyle toolButtonStyle() const;
    void setToolButtonStyle(Qt::ToolButtonStyle style);
    QSize iconSize() const;
    void setIconSize(const QSize& size);
    // The checked tab's id, -1 when none is checked.
    int currentIndex() const;

signals:
    void currentChanged(int index);
    void newPageName(QString name);

public slots:
    // Clicks the tab as the user would, so both signals follow, then checks it.
    void slotSetCurrentIndex(int index);
    void slotChangeTitle(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
