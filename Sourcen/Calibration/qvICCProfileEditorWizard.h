#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QStackedWidget>

#include <memory>

class QPrinter;

// The ICC profile editor: corrects the grey balance of an RGB printer profile in shadows,
// midtones and highlights. It holds the three pages (profile manager, neutral test chart,
// adjustment) and all their shared data: the source profile, the field numbers the user
// entered, the offsets they give, the grey axis measured through the profile, the printer.
// GUI thread only.
class CqvICCProfileEditorWizard : public QStackedWidget
{
    Q_OBJECT
public:
    explicit CqvICCProfileEditorWizard(QWidget* parent = nullptr, const QString* sourcePath = nullptr);
    ~CqvICCProfileEditorWizard() override;

    void setSourcePath(const QString& path);
    QString sourcePath() const;
    bool hasSourceProfile() const;
    QString sourceProfileDescription() const;
    QString testImagePath() const;
    void setTestImagePath(const QString& path);
    bool hasTestImage() const;
    int stepSize() const;
    void setStepSize(int stepSize);
    int maxFieldIndex() const;
    int fieldIndex(int range, int channel) const;
    void setFieldIndex(int range, int channel, int value);
    void setTargetEnabled(int range, bool enabled);
    bool targetEnabled(int range) const;
    // Centre colour of the wheel of node 1..3 (range + 1); false outside 1..3 or without output.
    bool targetColor(int node, double* red, double* green, double* blue) const;
    void printTestChart();
    void printTestImage();
    // True when the user chose a path (and the profile was written there).
    bool saveEditedProfile();

    // Read access for the pages and tests.
    int appliedOffset(int range, int channel) const;
    int printedOffset(int range, int channel) const;
    double greyNode(int node) const;
    QByteArray sourceProfile() const;
    QByteArray editedProfile() const;
    QByteArray workingSpaceProfile() const;
    QPrinter* printer() const;
    // The chart sheet as printTestChart draws it, on any painter's page rectangle.
    void drawChartSheet(QPainter& painter, const QRect& pageRect);
    // The test image converted through the edited (else the source) profile, as printed.
    QImage convertedTestImage();

signals:
    void signalSourcePathChanged();
    void signalSourceProfChanged();
    void signalRenderIntentChanged();
    void signalVariabilityChanged();
    void signalIndexReset();
    void signalRequestEditProfile();
    void signalSetSamplePixmap(QPixmap pixmap);
    void signalEditorFinished();

public slots:
    void accept();
    void reject();
    void slotSourcePathChanged();
    void slotVariabilityOrIndexChanged();
    void slotTestchartPrinted();
    void slotRequestEditProfile();
    // False (with a message box) when the edited profile could not be written.
    bool slotRequestSaveEditedProfile(QString path);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadTestImage();
    void readTestImageProfile();
    void measureGreyNodes();

    struct SqvPrivate;
    std::unique_ptr<SqvPrivate> d;
};
