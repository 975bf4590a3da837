// Feeds arbitrary bytes to the job-file reader as a job file's text, reads its four lists and
// renames a file in it. Whatever the text holds, reading must end with lists or none, never a
// crash, and thumbnails are decoded only within their limits.
#include "Base/qvParameterSet.h"
#include "Base/qvXmlElement.h"
#include "Jobs/qvXmlSession.h"

#include <QtGui/QGuiApplication>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_session";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;

    CqvXmlSession session;
    session.parse(CqvQString(QString::fromUtf8(reinterpret_cast<const char*>(data), int(size))));
    QList<CqvXmlElement*> frames;
    QList<QImage> thumbnails;
    QList<CqvParameterSet*> iptcSets;
    QList<SqvSourceInfo> sources;
    session.readSession(frames, thumbnails, iptcSets, sources);
    session.renameSourcePath(QStringLiteral("/a.tif"), QStringLiteral("/b.tif"));
    session.renameInputFile(QStringLiteral("/a.tif"), QStringLiteral("/b.tif"));
    session.toString();
    qDeleteAll(frames);
    qDeleteAll(iptcSets);
    return 0;
}
