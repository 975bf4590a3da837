#pragma once

#include <QtWidgets/QProgressDialog>

// A progress dialog without window flags of its own.
class CqvProgressDialog : public QProgressDialog
{
    Q_OBJECT
public:
    explicit CqvProgressDialog(QWidget* parent = nullptr);
};
