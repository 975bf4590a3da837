#pragma once

#include <QtWidgets/QWidget>

class QVBoxLayout;

namespace paginor {

class CellConfigWidget;
class LayoutConfigWidget;
class TransformWidget;

// The side panels of the print-layout window. Each keeps its small designer form.

// The cell and layout settings.
class ConfigPanel : public QWidget
{
    Q_OBJECT

public:
    struct Form
    {
        QVBoxLayout* verticalLayout;
        CellConfigWidget* cellConfig;
        LayoutConfigWidget* layoutConfig;
        void setupUi(QWidget* widget);
    };

    explicit ConfigPanel(QWidget* parent = nullptr);
    ~ConfigPanel() override;

    CellConfigWidget* cellConfig() const { return mForm->cellConfig; }
    LayoutConfigWidget* layoutConfig() const { return mForm->layoutConfig; }

private:
    Form* mForm;
};

// The transform widget.
class EditPanel : public QWidget
{
    Q_OBJECT

public:
    struct Form
    {
        QVBoxLayout* verticalLayout;
        TransformWidget* transformWidget;
        void setupUi(QWidget* widget);
    };

    explicit EditPanel(QWidget* parent = nullptr);
    ~EditPanel() override;

    TransformWidget* transformWidget() const { return mForm->transformWidget; }
    QVBoxLayout* panelLayout() const { return mForm->verticalLayout; }

private:
    Form* mForm;
};

// An empty panel that gives the printing area its background.
class PrintPanel : public QWidget
{
    Q_OBJECT

public:
    struct Form
    {
        QVBoxLayout* verticalLayout;
        void setupUi(QWidget* widget);
    };

    explicit PrintPanel(QWidget* parent = nullptr);
    ~PrintPanel() override;

private:
    Form* mForm;
};

// An empty panel that gives the calibration area its background.
class CalibratePanel : public QWidget
{
    Q_OBJECT

public:
    struct Form
    {
        QVBoxLayout* verticalLayout;
        void setupUi(QWidget* widget);
    };

    explicit CalibratePanel(QWidget* parent = nullptr);
    ~CalibratePanel() override;

private:
    Form* mForm;
};

} // namespace paginor
