// Texts a window shows in English while a language is installed: every text a user reads on a
// widget (label, button, group-box title, tab, window title, action and menu, combo-box item,
// column title, list item, tool tip) is compared with the source texts of the language's .ts
// file. A shown text that is a source there with a translation of its own different from it was
// never looked up (no tr(), another context than the one lupdate filed it under, set before the
// translator came and never set again). A source whose translation is the same text ("OK",
// "Name" in German) is not a finding. With a lookup recorder, so is a text asked for under a
// context that the file does not hold it in (lupdate never saw that call).
#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QLibraryInfo>
#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QTranslator>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QTextDocument>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedLayout>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolBox>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

namespace NqvUntranslatedTexts {
// What a language's .ts file holds: each context with its sources, and the sources whose
// translation differs from them.
struct SqvLanguageFile
{
    QSet<QString> translatedSources;
    // Sources that some context keeps as they are ("OK", "mm"): shown as they are, they are right.
    QSet<QString> keptAsTheyAre;
    QSet<QPair<QString, QString>> messages;
};

inline SqvLanguageFile readLanguageFile(const char* code)
{
    SqvLanguageFile language;
    QSet<QString>& keptAsTheyAre = language.keptAsTheyAre;
    QFile file(QStringLiteral(QV_TEST_DATA_DIR "/../../translations/Language_%1.ts").arg(QLatin1String(code)));
    if (!file.open(QIODevice::ReadOnly)) return language;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            language.messages.insert({context, source});
        } else if (xml.name() == QLatin1String("translation")) {
            // A plural message: its forms run together, which differs from the source as any form does.
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (translation.trimmed().isEmpty() || translation == source) keptAsTheyAre.insert(source);
            else language.translatedSources.insert(source);
        }
    }
    // A text that one context keeps as it is may be shown as it is.
    language.translatedSources.subtract(keptAsTheyAre);
    return language;
}

inline QSet<QString> translatedSources(const char* code)
{
    return readLanguageFile(code).translatedSources;
}

// Installed in front of the program's translators, it answers nothing and notes every text the
// program asks for under a context the language file does not hold it in (and Qt's own file does
// not translate): such a text was never seen by lupdate where it is asked for, and shows in
// English in every language.
class CqvLookupRecorder : public QTranslator
{
public:
    CqvLookupRecorder(const char* code, const QString& qtFile)
    {
        const SqvLanguageFile language = readLanguageFile(code);
        mMessages = language.messages;
        mKept = language.keptAsTheyAre;
        mQt.load(qtFile, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        if (!source || !*source) return QString();
        const QString text = QString::fromUtf8(source);
        const QString where = QString::fromUtf8(context);
        if (!mMessages.contains({where, text}) && !mKept.contains(text) && mQt.translate(context, source, disambiguation, n).isEmpty()) {
            // filters' panels ask from their worker threads too
            const QMutexLocker lock(&mMutex);
            mMissed.insert(text, where);
        }
        return QString();
    }
    // Each missed text with the context it was asked for under.
    QHash<QString, QString> missed() const
    {
        const QMutexLocker lock(&mMutex);
        return mMissed;
    }
    // The same, one a line: "\"<text>\" under \"<context>\"".
    QStringList missedLines() const
    {
        QStringList lines;
        const QHash<QString, QString> texts = missed();
        for (auto it = texts.cbegin(); it != texts.cend(); ++it)
            lines << QStringLiteral("\"%1\" under \"%2\"").arg(it.key(), it.value());
        return lines;
    }

private:
    QSet<QPair<QString, QString>> mMessages;
    QSet<QString> mKept;
    QTranslator mQt;
    mutable QMutex mMutex;
    mutable QHash<QString, QString> mMissed;
};

class CqvShownTexts
{
public:
    explicit CqvShownTexts(QSet<QString> sources, const CqvLookupRecorder* recorder = nullptr)
        : mSources(std::move(sources)), mRecorder(recorder)
    {
    }

    // Every widget of `root` that shows when `root` shows, and the non-current pages of its
    // stacks and tab widgets, which a user reaches with one click.
    void walk(QWidget* root)
    {
        take(root, root, QStringLiteral("window title"), root->windowTitle());
        takeWidget(root, root);
        for (QWidget* widget : root->findChildren<QWidget*>())
            if (shows(widget, root)) takeWidget(root, widget);
    }

    // A control whose texts, and its children's, are not this walk's to judge (the language list
    // names each language the same whatever language is chosen).
    void leaveOut(const QString& objectName) { mLeftOut.insert(objectName); }

    // The findings, one a line: "<window> / <object name> (<class>) <what>: \"<text>\"".
    QStringList findings() const { return mFindings; }
    int textCount() const { return mCount; }

private:
    static bool shows(QWidget* widget, QWidget* root)
    {
        for (QWidget* w = widget; w && w != root; w = w->parentWidget()) {
            const bool hidden = w->testAttribute(Qt::WA_WState_ExplicitShowHide) && w->testAttribute(Qt::WA_WState_Hidden);
            const QWidget* parent = w->parentWidget();
            const bool stackedPage = parent && (qobject_cast<const QStackedWidget*>(parent)
                                                   || qobject_cast<QStackedLayout*>(parent->layout()));
            if (hidden && !stackedPage) return false;
            if (w->isWindow() && w != root) return false;
        }
        return true;
    }

    void take(QWidget* root, QObject* object, const QString& what, const QString& text, bool counted = true)
    {
        if (text.isEmpty()) return;
        if (counted) ++mCount;
        QString cause;
        if (const QHash<QString, QString> missed = mRecorder ? mRecorder->missed() : QHash<QString, QString>();
            missed.contains(text))
            cause = QStringLiteral(" [asked for under \"%1\", which the file lacks]").arg(missed.value(text));
        else if (!mSources.contains(text))
            return;
        const QString line = QStringLiteral("%1 / %2 (%3) %4: \"%5\"%6")
                                 .arg(root->objectName().isEmpty() ? QString::fromLatin1(root->metaObject()->className())
                                                                   : root->objectName(),
                                     object->objectName(), QString::fromLatin1(object->metaObject()->className()), what, text, cause);
        if (!mFindings.contains(line)) mFindings << line;
    }

    void takeActions(QWidget* root, const QList<QAction*>& actions)
    {
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible() || mSeenActions.contains(action)) continue;
            mSeenActions.insert(action);
            take(root, action, QStringLiteral("action"), action->text());
            take(root, action, QStringLiteral("action tool tip"), action->toolTip());
            if (QMenu* menu = action->menu()) {
                take(root, menu, QStringLiteral("menu title"), menu->title());
                takeActions(root, menu->actions());
            }
        }
    }

    void takeModel(QWidget* root, QObject* view, const QAbstractItemModel* model, Qt::Orientation orientation,
        const QHeaderView* header)
    {
        if (!model) return;
        const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < count; ++section) {
            if (header && header->isSectionHidden(section)) continue;
            take(root, view, QStringLiteral("column title"), model->headerData(section, orientation).toString());
            take(root, view, QStringLiteral("column tool tip"),
                model->headerData(section, orientation, Qt::ToolTipRole).toString());
        }
    }

    // A label may be rich text and may join texts ("Current Job: Untitled", "Patents: none
    // registered"): each of its paragraphs, and the parts of one around a colon, are texts too.
    void takeLabel(QWidget* root, QWidget* label, const QString& text)
    {
        take(root, label, QStringLiteral("text"), text);
        QString plain = text;
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            plain = document.toPlainText();
        }
        for (const QString& line : plain.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            const QString paragraph = line.trimmed();
            if (paragraph != text) take(root, label, QStringLiteral("text"), paragraph, false);
            const int colon = paragraph.indexOf(QLatin1String(": "));
            if (colon <= 0) continue;
            take(root, label, QStringLiteral("text part"), paragraph.left(colon + 1), false);
            take(root, label, QStringLiteral("text part"), paragraph.left(colon), false);
            take(root, label, QStringLiteral("text part"), paragraph.mid(colon + 2).trimmed(), false);
        }
    }

    void takeWidget(QWidget* root, QWidget* widget)
    {
        for (const QWidget* w = widget; w; w = w->parentWidget())
            if (mLeftOut.contains(w->objectName())) return;
        take(root, widget, QStringLiteral("tool tip"), widget->toolTip());
        // a tool bar shows its actions as the tool buttons walked on their own, and a tool button
        // its default action (below)
        if (!qobject_cast<QToolBar*>(widget) && !qobject_cast<QToolButton*>(widget))
            takeActions(root, widget->actions());
        if (auto* label = qobject_cast<QLabel*>(widget)) takeLabel(root, widget, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            auto* tool = qobject_cast<QToolButton*>(widget);
            // a tool button that shows its icon alone shows its tool tip, never its text
            const bool iconOnly
                = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull();
            if (!iconOnly) take(root, widget, QStringLiteral("text"), button->text());
            if (tool) {
                if (QAction* action = tool->defaultAction(); action && iconOnly)
                    take(root, action, QStringLiteral("action tool tip"), action->toolTip());
                else if (action)
                    takeActions(root, {action});
                if (tool->menu()) takeActions(root, tool->menu()->actions());
            } else if (auto* push = qobject_cast<QPushButton*>(widget); push && push->menu())
                takeActions(root, push->menu()->actions());
        }
        if (auto* group = qobject_cast<QGroupBox*>(widget)) take(root, widget, QStringLiteral("title"), group->title());
        if (auto* dock = qobject_cast<QDockWidget*>(widget)) take(root, widget, QStringLiteral("title"), dock->windowTitle());
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            take(root, widget, QStringLiteral("placeholder"), edit->placeholderText());
        if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                take(root, widget, QStringLiteral("tab"), tabs->tabText(i));
                take(root, widget, QStringLiteral("tab tool tip"), tabs->tabToolTip(i));
            }
        if (auto* box = qobject_cast<QToolBox*>(widget))
            for (int i = 0; i < box->count(); ++i) take(root, widget, QStringLiteral("page"), box->itemText(i));
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i) {
                // an entry that stands for a file (a profile, a preset) shows the file's own name
                const QString data = combo->itemData(i).toString();
                if (data.contains(QLatin1Char('/')) || data.endsWith(QLatin1String(".icc"), Qt::CaseInsensitive)
                    || data.endsWith(QLatin1String(".icm"), Qt::CaseInsensitive))
                    continue;
                take(root, widget, QStringLiteral("item"), combo->itemText(i));
                take(root, widget, QStringLiteral("item tool tip"), combo->itemData(i, Qt::ToolTipRole).toString());
            }
        if (auto* menu = qobject_cast<QMenu*>(widget)) take(root, widget, QStringLiteral("menu title"), menu->title());
        if (auto* header = qobject_cast<QHeaderView*>(widget))
            takeModel(root, widget->parentWidget() ? static_cast<QObject*>(widget->parentWidget()) : widget,
                header->model(), header->orientation(), header);
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int i = 0; i < list->count(); ++i) {
                take(root, widget, QStringLiteral("item"), list->item(i)->text());
                take(root, widget, QStringLiteral("item tool tip"), list->item(i)->toolTip());
            }
        if (auto* tree = qobject_cast<QTreeWidget*>(widget))
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                for (int column = 0; column < tree->columnCount(); ++column) {
                    take(root, widget, QStringLiteral("item"), (*it)->text(column));
                    take(root, widget, QStringLiteral("item tool tip"), (*it)->toolTip(column));
                }
    }

    QSet<QString> mSources;
    QSet<QString> mLeftOut;
    const CqvLookupRecorder* mRecorder = nullptr;
    QSet<QAction*> mSeenActions;
    QStringList mFindings;
    int mCount = 0;
};
} // namespace NqvUntranslatedTexts
