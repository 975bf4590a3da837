#pragma once

#include <QtCore/QLocale>
#include <QtWidgets/QDialog>

// The online support request of the welcome window's Help menu. This program sends no support
// requests: the dialog holds nothing but its close button.
class CqvOnlineSupport : public QDialog
{
    Q_OBJECT

public:
    CqvOnlineSupport(const QString& requestParameters, const QLocale& locale, QWidget* parent = nullptr);
};
