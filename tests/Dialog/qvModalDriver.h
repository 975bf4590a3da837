#pragma once

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

// Acts once on the first modal dialog of type D that comes up while it lives, so that code
// which runs a dialog with exec() can be driven from a test.
template<class D>
class CqvModalDriver
{
public:
    explicit CqvModalDriver(std::function<void(D*)> act) : m_act(std::move(act))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
                m_timer.stop();
                seen = true;
                m_act(dialog);
            }
        });
        m_timer.start(5);
    }
    bool seen = false;

private:
    std::function<void(D*)> m_act;
    QTimer m_timer;
};

// Answers an open file dialog with that path, as a user who types it into the name field and
// presses the button. selectFile alone leaves the name field as it is while the field has the
// focus, which the dialog gives it once its window is active; under load that can happen first,
// and the dialog then takes its folder for the answer and stays open.
inline void answerFileDialog(QFileDialog* dialog, const QString& path)
{
    dialog->selectFile(path);
    if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
    static_cast<QDialog*>(dialog)->accept();
}

// The child of the dialog with that object name, or null.
template<class W>
W* childNamed(QWidget* parent, const char* name)
{
    return parent->findChild<W*>(QLatin1String(name));
}

// The log lines since the capture began, without the "qvDebug: " that the log puts first.
template<class Capture>
QStringList logTexts(const Capture& log)
{
    QStringList texts;
    for (QString line : log.lines())
        if (!line.startsWith(QLatin1String("CqvLogCapture"))) texts << line.remove(QRegularExpression(QStringLiteral("^qvDebug: ")));
    return texts;
}
