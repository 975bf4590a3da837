/*
 * Keeps one scan job as an XML tree and moves it between memory and its file in the jobs folder.
 * Saving fills the tree from frames, thumbnails and sources; loading parses the file, and
 * readSession then unpacks the tree into the caller's lists. Frames, IPTC sets and thumbnails are
 * separate lists that belong together by position, so their order must survive both ways. A rename
 * edits the loaded tree in place and writes it back only if something changed. Long steps ask a
 * stop flag between items, and damage noted while loading decides what readSession leaves out.
 */
#include "Jobs/qvXmlSession.h"

#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Base/qvXmlElement.h"
#include "Files/qvIptc.h"
#include "Scan/qvScanFrame.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtGui/QImageReader>

#include <memory>

namespace {
const char kRoot[] = "Session";

QString jobsFolder()
{
    return stripFilePrefix(NqvSystem::getJobsFolder());
}

// Without a flag the work cannot be stopped and runs to its end.
bool flagSaysGo(const std::atomic<bool>* flag)
{
    return !flag || flag->load();
}

// The thumbnail of one "ListItem" text; null when it is too large or not an image.
QImage decodeThumbnail(const QString& text)
{
    // Checked before anything is decoded: 1048576 Base64 characters make at most 786432 bytes.
    if (text.size() > CqvXmlSession::kMaximumThumbnailText) return QImage();
    // The buffer works on this array without owning it, so the array has to live until the reader
    // is done.
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size is asked before the pixels are decoded, so a small text that announces a huge
    // picture costs no memory for it. A side of 1024 passes, 1025 does not, and a format that
    // cannot tell its size is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > CqvXmlSession::kMaximumThumbnailSide
        || size.height() > CqvXmlSession::kMaximumThumbnailSide)
        return QImage();
    return reader.read();
}

// Null gives an empty string, so the result of childByName can be passed in unchecked.
QString elementText(const CqvXmlElement* element)
{
    return element ? element->getTextValue().toQString() : QString();
}
} // namespace

// The flag is borrowed and must outlive this object.
CqvXmlSession::CqvXmlSession(const std::atomic<bool>* keepGoing) : mKeepGoing(keepGoing)
{
}

CqvXmlSession::~CqvXmlSession() = default;

bool CqvXmlSession::shouldContinue()
{
    // Looks at the constructor's flag; writeSession goes by the flag it is given as an argument.
    return flagSaysGo(mKeepGoing);
}

bool CqvXmlSession::isSession() const
{
    return getRoot().getName().toQString() == QLatin1String(kRoot);
}

// The entries of `frames` are used without a check, so none may be null. A stop part way leaves
// the tree with what was added so far, and since nothing is returned the caller learns of it only
// from the flag.
void CqvXmlSession::writeSession(const QList<const CqvScanFrame*>& frames, const QList<QImage>& thumbnails,
    const QList<SqvSourceInfo>& sources, const std::atomic<bool>* keepGoing)
{
    if (!flagSaysGo(keepGoing)) return;
    clear();
    CqvXmlElement& root = getRoot();
    root.setName(kRoot);
    CqvParameterSet version;
    version.setValue("Version", getVersionString(true));
    root.addParameterChildren(version);

    CqvXmlElement* sourceList = root.addChild("SourceList");
    for (const SqvSourceInfo& source : sources) {
        CqvXmlElement* image = sourceList->addChild("SourceImage");
        image->addChildWithText("Path", CqvQString(source.path));
        // Two numbers in one text: three quarter turns with mirroring give "3 1", without it "3
        // 0". readSession splits at the space.
        image->addChildWithText(
            "Orientation", CqvQString(QStringLiteral("%1 %2").arg(source.rotation).arg(source.mirrored ? 1 : 0)));
    }
    CqvXmlElement* frameList = root.addChild("FrameList");
    for (const CqvScanFrame* frame : frames) {
        if (!flagSaysGo(keepGoing)) return;
        frame->saveToXML(frameList->addChild("ScanFrame"));
    }
    // One entry per frame, in the order of the frame list, because nothing else links a set to its
    // frame.
    CqvXmlElement* iptcList = root.addChild("IPTCList");
    for (const CqvScanFrame* frame : frames) {
        if (!flagSaysGo(keepGoing)) return;
        iptcList->addChild("IPTC")->addParameterChildren(frame->getIptc().toParameterSet());
    }
    // All pictures are encoded before their list is added, so a stop in this loop leaves no
    // half-filled "ThumbnailList" in the tree.
    QStringList texts;
    for (const QImage& thumbnail : thumbnails) {
        if (!flagSaysGo(keepGoing)) return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A null image writes nothing and becomes an empty text. It still gets its "ListItem",
        // which reads back as a null image in the same place.
        thumbnail.save(&buffer, "PNG");
        texts << QString::fromLatin1(png.toBase64());
    }
    if (!flagSaysGo(keepGoing)) return;
    CqvXmlElement* thumbnailList = root.addChild("ThumbnailList");
    for (const QString& text : qAsConst(texts)) thumbnailList->addChildWithText("ListItem", CqvQString(text));
}

void CqvXmlSession::readSession(QList<CqvXmlElement*>& frames, QList<QImage>& thumbnails,
    QList<CqvParameterSet*>& iptcSets, QList<SqvSourceInfo>& sources)
{
    // Entries already in the lists are deleted, not just removed: on entry the pointers must be
    // valid or null, and nobody else may still use them. This happens even when the document then
    // turns out to hold no session.
    qDeleteAll(frames);
    frames.clear();
    thumbnails.clear();
    qDeleteAll(iptcSets);
    iptcSets.clear();
    sources.clear();
    if (!isSession()) return;
    // In a damaged file the last element read may have lost its end: the last item of the list
    // the damage fell in is dropped.
    const CqvXmlElement* damagedList = mDamaged && !getRoot().getChildren().isEmpty()
        ? getRoot().getChildren().last()
        : nullptr;
    for (const CqvXmlElement* child : getRoot().getChildren()) {
        // A stop keeps what has been read so far; the frames and sets already in the lists belong
        // to the caller then too.
        if (!shouldContinue()) return;
        const QString name = child->getName().toQString();
        QList<CqvXmlElement*> items = child->getChildren();
        // Shortens only the local list; the tree keeps the element. If the damage fell into a
        // frame list of five, four frames are returned, while the lists before it stay complete.
        if (child == damagedList && !items.isEmpty()) items.removeLast();
        if (name == QLatin1String("SourceList")) {
            for (const CqvXmlElement* image : qAsConst(items)) {
                if (image->getName().toQString() != QLatin1String("SourceImage")) continue;
                SqvSourceInfo record;
                record.path = elementText(image->childByName("Path"));
                const QStringList parts =
                    elementText(image->childByName("Orientation")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                if (parts.size() == 2) {
                    bool ok = false;
                    const int rotation = parts.at(0).toInt(&ok);
                    // A quarter-turn count outside 0-3 is not one the preview can show.
                    record.rotation = ok && rotation >= 0 && rotation <= 3 ? rotation : 0;
                    // The left side of && runs first and sets `ok` anew, so the test belongs to
                    // this number and not to the rotation: "1 x" is not mirrored, and "7 1" is
                    // mirrored with rotation 0.
                    record.mirrored = parts.at(1).toInt(&ok) != 0 && ok;
                }
                // Appended even without a usable orientation or path, so that the later sources
                // keep their positions.
                sources.append(record);
            }
        } else if (name == QLatin1String("FrameList")) {
            for (const CqvXmlElement* frame : qAsConst(items)) {
                if (!shouldContinue()) return;
                frames.append(new CqvXmlElement(*frame));
            }
        } else if (name == QLatin1String("IPTCList")) {
            for (const CqvXmlElement* iptc : qAsConst(items)) {
                if (!shouldContinue()) return;
                // The unique_ptr owns the set while it is filled; after that the caller's list
                // does.
                auto set = std::make_unique<CqvParameterSet>();
                iptc->readParameterChildren(*set);
                iptcSets.append(set.release());
            }
        } else if (name == QLatin1String("ThumbnailList")) {
            QVector<QString> texts;
            for (const CqvXmlElement* item : qAsConst(items)) {
                if (item->getName().toQString() != QLatin1String("ListItem")) continue;
                texts.append(item->getTextValue().toQString());
            }
            // The last chance to stop: the decoding below blocks until all texts are done and does
            // not look at the flag. Its results come back in the order of the texts.
            if (!shouldContinue()) return;
            // Frames and thumbnails pair by position: an entry without a readable
            // thumbnail keeps its place as a null image, or every frame after it
            // would take its neighbour's picture and the loader would drop the job.
            // The pictures are independent, so a large job decodes them on all cores.
            const QList<QImage> decoded = QtConcurrent::blockingMapped<QList<QImage>>(texts, decodeThumbnail);
            thumbnails.append(decoded);
        }
    }
}

void CqvXmlSession::loadSession(const QString& jobName)
{
    clear();
    // Reset together with the tree, so that the state of an earlier file does not cost the next
    // one its last item.
    mDamaged = false;
    const QString path = sessionFilePath(jobName);
    if (path.isEmpty()) return;
    // A job that does not exist is not a damaged one: the document stays empty and isDamaged stays
    // false.
    if (!QFileInfo::exists(path)) {
        qvDebug(QStringLiteral("CqvXmlSession::loadSession : %1 is not read: no such file").arg(path));
        return;
    }
    // The result is not judged until the root has been checked, because a file that fails half way
    // may still have given a usable beginning.
    const bool wellFormed = loadFromFile(path);
    if (!isSession()) {
        clear();
        qvDebug(QStringLiteral("CqvXmlSession::loadSession : Error: %1 is not read: empty, unreadable, or the root is "
                               "not Session")
                    .arg(path));
        mDamaged = true;
        return;
    }
    // A file whose end is missing (a kill or a full disk during a save by another program, a
    // copy cut short) parses up to where it ends; one with damaged bytes up to the damage.
    // What comes before is whole and kept. "<Session/>" is a whole job without anything in it.
    if (!wellFormed || !isWhole()) {
        // Makes readSession drop the last item of the last list, the one that may be incomplete.
        mDamaged = true;
        qvDebug(QStringLiteral("CqvXmlSession::loadSession : Error: %1 is cut short or damaged; what comes before "
                               "the damage is read")
                    .arg(path));
    }
}

QString CqvXmlSession::sessionFilePath(const QString& jobName)
{
    // A job name becomes a file name in the jobs folder and nothing else.
    if (jobName.isEmpty() || jobName == QLatin1String(".") || jobName == QLatin1String("..")
        || jobName.contains(QLatin1Char('/')) || jobName.contains(QLatin1Char('\\')) || jobName.contains(QChar(0))) {
        qvDebug(QStringLiteral("CqvXmlSession::sessionFilePath : the job name %1 is not a plain file name")
                    .arg(NqvLogText::quoted(jobName)));
        return QString();
    }
    QString folder = NqvSystem::getJobsFolder();
    folder.remove(QStringLiteral("file:"));
    return folder + QLatin1Char('/') + jobName + QStringLiteral(".xml");
}

// The names still end in ".xml", while loadSession and sessionFilePath add that ending themselves
// and expect the name without it.
QStringList CqvXmlSession::listSessionFiles(bool includeAutoSaved)
{
    QStringList names = QDir(jobsFolder()).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Time);
    if (!includeAutoSaved) names.removeOne(QString::fromLatin1(kAutoSavedJob) + QStringLiteral(".xml"));
    return names;
}

// Changes the first source whose path matches exactly and stops there. False means that no source
// matched or that no session is loaded.
bool CqvXmlSession::renameSourcePath(const QString& oldPath, const QString& newPath)
{
    if (!isSession()) return false;
    for (CqvXmlElement* list : getRoot().getChildren()) {
        if (list->getName().toQString() != QLatin1String("SourceList")) continue;
        for (CqvXmlElement* image : list->getChildren()) {
            if (image->getName().toQString() != QLatin1String("SourceImage")) continue;
            for (CqvXmlElement* path : image->getChildren()) {
                if (path->getName().toQString() == QLatin1String("Path") && elementText(path) == oldPath) {
                    path->setText(CqvQString(newPath));
                    return true;
                }
            }
        }
    }
    return false;
}

// Unlike renameSourcePath this goes through all frames, since several can come from one file.
// After a rename of /scans/a.tif to /scans/b.tif, a frame named "a 2" is called "b 2".
bool CqvXmlSession::renameInputFile(const QString& oldPath, const QString& newPath)
{
    if (!isSession()) return false;
    const QString oldBase = QFileInfo(oldPath).completeBaseName();
    const QString newBase = QFileInfo(newPath).completeBaseName();
    // The frames store their input with the "file:" prefix, the source list stores plain paths;
    // hence the two forms of the same path.
    const QString oldInput = QStringLiteral("file:") + oldPath;
    bool changed = false;
    for (CqvXmlElement* list : getRoot().getChildren()) {
        if (list->getName().toQString() != QLatin1String("FrameList")) continue;
        for (CqvXmlElement* frame : list->getChildren()) {
            if (frame->getName().toQString() != QLatin1String("ScanFrame")) continue;
            for (CqvXmlElement* parameters : frame->getChildren()) {
                if (parameters->getName().toQString() != QLatin1String("ScanParameter")) continue;
                CqvXmlElement* input = parameters->childByName("InputFilename");
                if (!input || elementText(input) != oldInput) continue;
                input->setText(CqvQString(QStringLiteral("file:") + newPath));
                changed = true;
                CqvXmlElement* name = parameters->childByName("Name");
                const QString frameName = elementText(name);
                // Only the leading base name is exchanged and the rest kept. A frame whose name
                // starts differently keeps it, though its input path has changed.
                if (name && frameName.startsWith(oldBase)) name->setText(CqvQString(newBase + frameName.mid(oldBase.size())));
            }
        }
    }
    return changed;
}

void CqvXmlSession::renameFileInSession(const QString& jobName, const QString& oldPath, const QString& newPath)
{
    // Both renames run before the results are joined; called directly inside the || the second
    // would be skipped whenever the first succeeds. They work on the tree already loaded, and
    // `jobName` only says where it is written.
    const bool sources = renameSourcePath(oldPath, newPath);
    const bool inputs = renameInputFile(oldPath, newPath);
    if (sources || inputs) saveXMLAfterThumbnailChange(jobName);
}

bool CqvXmlSession::saveXMLAfterThumbnailChange(const QString& jobName)
{
    const QString target = sessionFilePath(jobName);
    if (target.isEmpty()) return false;
    // The old job stays whole until the new one is complete beside it.
    QSaveFile file(target);
    // The text goes to a temporary file first. Leaving without commit discards that file, so the
    // early return below leaves the old job in place.
    const SqvSaveStatus staged = NqvSaveFile::stage(file, toString().toQString().toUtf8());
    if (!staged) {
        qvDebug(QStringLiteral("CqvXmlSession::saveXMLAfterThumbnailChange: could not write session file %1: %2")
                    .arg(target, staged.reason));
        NqvSaveFile::reportFailure(target, staged.reason);
        return false;
    }
    // Only here does the new file take the old one's name.
    if (!file.commit()) {
        NqvSaveFile::reportFailure(target, file.errorString());
        qvDebug(QStringLiteral("CqvXmlSession::saveXMLAfterThumbnailChange: could not rename temp session file to final file name %1: %2")
                    .arg(target, file.errorString()));
        return false;
    }
    return true;
}
