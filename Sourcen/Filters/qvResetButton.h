#pragma once

#include <QtGui/QIcon>
#include <QtWidgets/QPushButton>

// The reset button of the filter panels. While a modifier key is held it may show an
// alternative icon that tells what a click resets then (the application event filter switches
// it).
class CqvResetButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CqvResetButton(QWidget* parent = nullptr);

    void setAlternativeIcon(const QString& file);
    // A visible button shows the alternative icon while `on` and the normal one otherwise;
    // a hidden button keeps the icon it has.
    virtual void setModifierIcon(bool on);

private:
    QIcon m_normalIcon;
    QIcon m_alternativeIcon;
};
