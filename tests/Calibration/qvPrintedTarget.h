#pragma once

#include <QtCore/QString>
#include <QtGui/QImage>

class CqvPC1Print;
class QWidget;

// The profiling target as the user prints it: the print page's button, the print dialog
// accepted, the printer writing one A4 page into a PDF file; and that page as a 300 dpi picture.
namespace NqvPrintedTarget {
// Prints through the page's dialog into `pdf`; false (with a test failure) when no dialog came.
// `modalWizard`, when the page's wizard is shown modally, is left open.
bool printToPdf(CqvPC1Print& page, const QString& pdf, QWidget* modalWizard = nullptr);
// The page of `pdf` at 300 dpi, rendered by pdftoppm into `pdf` with ".png"; null without it.
QImage renderAt300Dpi(const QString& pdf);
} // namespace NqvPrintedTarget
