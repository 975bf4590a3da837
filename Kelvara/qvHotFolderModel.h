#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QStringList>

class CqvHotFolder;
class QAbstractItemView;
class QAbstractProxyModel;

// The program's list of hot folders, one table row each (the controller keeps no list of its
// own), with the folders the user selected.
class CqvHotFolderModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kColumnCount = 9;

    explicit CqvHotFolderModel(QObject* parent = nullptr);
    ~CqvHotFolderModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QList<CqvHotFolder*> hotFolders() const { return mHotFolders; }
    void setHotFolders(const QList<CqvHotFolder*>& folders);
    void addHotFolder(CqvHotFolder* folder);
    void removeHotFolder(CqvHotFolder* folder);
    int rowOf(const CqvHotFolder* folder) const { return mHotFolders.indexOf(const_cast<CqvHotFolder*>(folder)); }
    // A new folder (state New) named "Untitled", "Untitled_1", ...: added and selected.
    CqvHotFolder* newHotFolder();
    bool nameExists(const QString& name) const;
    // What makes the folder invalid, one text per problem; empty for none or no folder.
    QStringList errorTexts(const CqvHotFolder* folder) const;
    // The folders of the registered view's selected rows in selection order; without a view
    // the folders set by setSelectedHotFolders (the tests' stand-in for a view).
    QList<CqvHotFolder*> selectedHotFolders() const;
    bool hasSelection() const { return !selectedHotFolders().isEmpty(); }
    void selectHotFolder(CqvHotFolder* folder);
    void setSelectedHotFolders(const QList<CqvHotFolder*>& folders) { mSelected = folders; }
    void setView(QAbstractItemView* view) { mView = view; }
    QAbstractItemView* view() const { return mView; }
    const QStringList& headerTexts() const { return mHeaders; }
    const QStringList& tooltipTexts() const { return mTooltips; }
    void refresh(CqvHotFolder* folder, int column);
    void setProxy(QAbstractProxyModel* proxy) { mProxy = proxy; }
    QAbstractProxyModel* proxy() const { return mProxy; }
    void retranslate();

public slots:
    void slotUpdateItem(int column = -1);

private:
    void updateGuide() const;

    QList<CqvHotFolder*> mHotFolders;
    QList<CqvHotFolder*> mSelected;
    QStringList mHeaders;
    QStringList mTooltips;
    QString mMissingText;
    QAbstractProxyModel* mProxy = nullptr;
    QAbstractItemView* mView = nullptr;
};
