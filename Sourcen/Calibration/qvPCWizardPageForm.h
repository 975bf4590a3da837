#pragma once

#include <QtCore/QSize>
#include <QtCore/QString>

class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

// What the four pages of the printer profiling wizard share in their forms: the title line
// with the sunken line under it, and the picture at the left drawn from its SVG.
namespace NqvPCWizardPageForm {
// The title label `headerLBL` (rich text, at most 40 high) and the line `lineTop`, appended to
// `layout`; returns the label.
QLabel* addHeader(QWidget* page, QVBoxLayout* layout, const QString& title);
// The picture label `iconLBL` with the SVG at `resource` drawn at `size` (sharp on high-DPI
// screens).
QLabel* createPicture(QWidget* page, const QString& resource, const QSize& size);
} // namespace NqvPCWizardPageForm
