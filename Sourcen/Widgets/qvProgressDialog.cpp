/*
 * Hands the base an empty set of window flags.
 */
#include "Widgets/qvProgressDialog.h"

CqvProgressDialog::CqvProgressDialog(QWidget* parent) : QProgressDialog(parent, Qt::WindowFlags()) {}
