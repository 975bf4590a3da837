#pragma once

#include "Paginor/ShadowEffect.h"

#include <QtCore/QSharedPointer>
#include <QtWidgets/QMainWindow>

class QPrinter;
class QSignalMapper;
class QToolBar;
class QUndoCommand;
class QUndoGroup;

namespace paginor {

class Document;
class GraphicsView;
class Preview;
class TextSubItem;
class TransformWidget;
struct MainWindowForm;
struct TextWidgetsForm;

// The print-layout window: the form with its side dock and panels, the page preview, the main
// and text toolbars, the undo group, the printer and the document shown.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void setDocument(QSharedPointer<Document> document);
    QSharedPointer<Document> document() const { return mDocument; }
    void setResolution(int dpi) { mResolution = dpi; }
    int resolution() const { return mResolution; }
    QSharedPointer<QPrinter> printer() const { return mPrinter; }

    MainWindowForm* form() const { return mForm; }
    TextWidgetsForm* textForm() const { return mTextForm; }
    TransformWidget* transformWidget() const { return mTransformWidget; }
    Preview* preview() const { return mPreview; }
    GraphicsView* view() const;
    QToolBar* textToolbar() const { return mTextToolbar; }
    QToolBar* mainToolbar() const { return mMainToolbar; }
    QUndoGroup* undoGroup() const { return mUndoGroup; }

    // The name of the printer list's entry that prints into a PDF file.
    static QString pdfFileEntry();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void printRequested();
    void printerChanged();
    void visibilityChanged(bool isWindowVisible);

public slots:
    void setDirty(bool on);
    void setDirty();
    void fileNew();
    void fitHeight();
    void fitWidth();
    void fitAll(QUndoCommand* parentCommand);
    void fitAll();
    void renderPrint();
    void editCropMode(bool on);
    void syncPrintSettings();
    void fireStatus(const QString& status, int ms);
    void fireStatus(const QString& status);
    void clearUndo();
    void activateWindowWrapper();

private slots:
    bool fileSave();
    void editAddText();
    void editAddCaption(QRectF rect);
    void editAddHeadline();
    void editAddCopyright();
    void slotShowMovie();
    void textChangeFont();
    void textChangeColor();
    void updateTextToolbar();
    void onTextFontEdited(QAction* action);
    void onTextFontEdited();
    void updateEffectToolbar();
    void onItemEffectEdited();
    void updateActive(int index);
    void printPageSetup();
    void print();
    void updateToolbar();
    void viewExpressHelp(bool on);
    void changePrinter(int index);
    void changePrinterResolution(int index);
    void updatePrinterResolutions();
    void changeShadowColor();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class TextKind { Text, Headline, Copyright };

    void buildSidePanels();
    void connectActions();
    void buildMainToolbar();
    void setUpPrinter();
    void buildTextToolbar();
    void readSettings();
    void writeSettings();
    // The printer for entry `index` of the printer list, or none for an index out of it.
    QSharedPointer<QPrinter> printerForEntry(int index) const;
    TextSubItem* currentTextItem() const;
    void addTextItem(TextKind kind);
    ShadowEffect::Parameters shadowParametersFromControls() const;

    MainWindowForm* mForm;
    TextWidgetsForm* mTextForm;
    QSignalMapper* mPanelMapper = nullptr;
    TransformWidget* mTransformWidget = nullptr;
    Preview* mPreview = nullptr;
    QToolBar* mTextToolbar = nullptr;
    QToolBar* mMainToolbar = nullptr;
    QUndoGroup* mUndoGroup = nullptr;
    QSharedPointer<QPrinter> mPrinter;
    QSharedPointer<Document> mDocument;
    int mResolution = 300;
};

// The style of a colour button showing `colour`, with lettering that stands out on it.
QString colourButtonStyle(const QColor& colour);

} // namespace paginor
