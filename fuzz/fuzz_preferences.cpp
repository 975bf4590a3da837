// Drives the preferences store with arbitrary groups, keys and values through its interface, on
// a database of its own. Whatever the names, a write either is stored exactly (a read gives the
// set back, empty values left out, with the row's id) or is reported and changes nothing; a write
// with history that changes nothing (no value differs, no stored key is left out) writes nothing.
#include "Base/qvPreferences.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {
using R = CqvPreferences::EqvResult;

[[noreturn]] void fail(const char* why, const std::string& group)
{
    std::fprintf(stderr, "fuzz_preferences: %s (group \"%s\")\n", why, group.c_str());
    std::abort();
}

// Takes a length-prefixed text from the input; empty when the input ends.
QString take(const uint8_t*& data, size_t& size)
{
    if (size == 0) return QString();
    const size_t length = std::min<size_t>(data[0] % 24, size - 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(length));
    data += length + 1;
    size -= length + 1;
    return text;
}

// What a read gives for a stored set: empty values are not read back, the id comes with it.
CqvParameterSet expectedRead(const CqvParameterSet& set)
{
    CqvParameterSet expected;
    for (const auto& entry : set)
        if (!entry.second.toQString().isEmpty())
            expected.setValue(entry.first.toStdString(), entry.second.toQString());
    expected.setValue("id", QStringLiteral("101"));
    return expected;
}

struct SqvStore
{
    QTemporaryDir folder {
        QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/qvfuzzprefs-XXXXXX") : QString()};
    std::unique_ptr<CqvPreferences> store;
    int uses = 0;
    int serial = 0;

    CqvPreferences& get()
    {
        // A fresh file now and then, so that the schema does not grow without end.
        if (!store || ++uses > 500) {
            store.reset();
            QFile::remove(folder.filePath("Prefs.db"));
            QFile::remove(folder.filePath("Prefs.db-wal"));
            QFile::remove(folder.filePath("Prefs.db-shm"));
            store = std::make_unique<CqvPreferences>(
                folder.filePath("Prefs.db"), QStringLiteral("fuzz%1").arg(++serial));
            uses = 0;
        }
        return *store;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_preferences";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static SqvStore stores;
    CqvPreferences& store = stores.get();

    std::vector<std::string> groups;
    while (size > 2) {
        const uint8_t operation = data[0];
        ++data;
        --size;
        const std::string group = take(data, size).toStdString();
        groups.push_back(group);
        if (operation % 4 == 3) {
            store.removeGroup(group);
            if (!store.readGroup(group).isEmpty()) fail("a removed group reads back", group);
            continue;
        }
        const CqvParameterSet before = store.readGroup(group);
        CqvParameterSet set;
        const int count = size > 0 ? data[0] % 6 : 0;
        if (size > 0) ++data, --size;
        for (int i = 0; i < count; ++i) {
            const std::string key = take(data, size).toStdString();
            set.setValue(key, take(data, size));
        }
        const bool history = operation & 1;
        const R result = store.writeGroup(group, set, history);
        R readResult = R::kFailed;
        const CqvParameterSet after = store.readGroup(group, &readResult);
        if (readResult != R::kOk || result == R::kBusy) fail("the store was not usable", group);
        // With history, a set that changes no value of the current row writes nothing. A write
        // replaces the whole group, so a stored value whose key the set leaves out is a change.
        bool changed = !history;
        for (const auto& entry : set) {
            QString current;
            before.getString(entry.first.toStdString(), current);
            changed = changed || current != entry.second.toQString();
        }
        for (const auto& entry : before)
            changed = changed || (entry.first.toStdString() != "id" && !set.contains(entry.first.toStdString()));
        if (result == R::kOk && after != (changed ? expectedRead(set) : before))
            fail("a stored write reads back otherwise", group);
        if (result != R::kOk && after != before) fail("a refused write changed the group", group);
    }
    for (const std::string& group : groups) store.removeGroup(group);
    return 0;
}
