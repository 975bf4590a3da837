/*
 * Checks what registered type names give to Qt's meta-type system: lookup by text, the same id as
 * the C++ type, containers readable element by element in a QVariant, copies made by id, and a
 * bitmap pointer carried across threads. The registry is shared by the whole program, so the ids
 * are compared before and after a second registration. The last test emits in a worker thread,
 * waits for that thread to end and then processes the receiver's events, so the slot runs when the
 * sender is already gone.
 */
#include "Image/qvArrayT.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPixelT.h"
#include "Image/qvRectT.h"
#include "Window/qvSharedMetaTypes.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMetaType>
#include <QtCore/QSequentialIterable>
#include <QtCore/QThread>
#include <QtCore/QVariant>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {
// The registered names that exist now; the session sources arrive with their type.
const char* const kSharedNames[] = {"CqvArray", "CqvArrayF", "CqvBitmapBaseSPtr", "CqvBitmapBase*",
    "CqvPointD", "QVector<CqvPointD>", "CqvPolygonD", "CqvRect", "CqvRectD", "CqvRotatedRectD",
    "QVector<CqvRotatedRectD>", "CqvSizeD", "EqvColorMode", "EqvCMSMonitorMatch", "EqvMarkerBrush",
    "std::list<std::pair<QString, SqvFileInfo> >", "std::vector<bool>", "QVector<float>", "QVector<double>",
    "std::vector<std::pair<CqvPixelF,CqvPixelF> >", "CqvXmlElement", "CqvParameterSet",
    "QVector<QPair<double,CqvPointD> >", "SqvSourceInfo", "QList<SqvSourceInfo>"};
} // namespace

TEST(SharedMetaTypes, everyNameResolvesAndRepeatedCallsChangeNothing)
{
    registerSharedMetaTypes();
    for (const char* name : kSharedNames) {
        // An unknown name gives UnknownType instead of an error, so a misspelt entry shows up here
        // with its name in the message.
        const int id = QMetaType::type(name);
        EXPECT_NE(id, int(QMetaType::UnknownType)) << name;
        EXPECT_TRUE(QMetaType::isRegistered(id)) << name;
    }
    const int before = QMetaType::type("CqvRectD");
    registerSharedMetaTypes();
    EXPECT_EQ(QMetaType::type("CqvRectD"), before);
    // The spelled-out names are aliases of the types Qt and the headers know.
    EXPECT_EQ(QMetaType::type("CqvArray"), qMetaTypeId<CqvArrayT<int>>());
    EXPECT_EQ(QMetaType::type("QVector<float>"), qMetaTypeId<QVector<float>>());
    EXPECT_EQ(
        QMetaType::type("std::vector<std::pair<CqvPixelF,CqvPixelF> >"), qMetaTypeId<CqvPixelFPairList>());
}

TEST(SharedMetaTypes, flagContainersKeepTheirElementWiseView)
{
    const QVariant flags = QVariant::fromValue(std::vector<bool> {true, false, true});
    const QVariant floats = QVariant::fromValue(QVector<float> {1.5f, 2.5f});
    const QVariant doubles = QVariant::fromValue(QVector<double> {0.25});
    for (const QVariant& value : {flags, floats, doubles}) {
        ASSERT_TRUE(value.canConvert<QVariantList>()) << value.typeName();
    }
    const QSequentialIterable iterable = flags.value<QSequentialIterable>();
    ASSERT_EQ(iterable.size(), 3);
    EXPECT_FALSE(iterable.at(1).toBool());
    // 2.5 is exact both as float and as double; a value such as 0.1f would differ after widening.
    EXPECT_DOUBLE_EQ(floats.value<QVariantList>().at(1).toDouble(), 2.5);
}

TEST(SharedMetaTypes, registeredTypesConstructCopiesByName)
{
    CqvRectD rect(1.0, 2.0, 3.0, 4.0);
    // Given a source pointer, create() copy-constructs on the heap; the copy has to go back
    // through destroy() with the same type id.
    void* copy = QMetaType::create(QMetaType::type("CqvRectD"), &rect);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*static_cast<CqvRectD*>(copy), rect);
    QMetaType::destroy(QMetaType::type("CqvRectD"), copy);
}

namespace {
class CqvBitmapSender : public QObject
{
    Q_OBJECT
signals:
    void signalBitmap(CqvBitmapBaseSPtr bitmap);
};

class CqvBitmapReceiver : public QObject
{
    Q_OBJECT
public:
    std::atomic<bool>* deleted = nullptr;
    bool aliveInSlot = false;
    int widthInSlot = 0;
    bool received = false;

public slots:
    void slotBitmap(CqvBitmapBaseSPtr bitmap)
    {
        aliveInSlot = !deleted->load() && !bitmap.isNull();
        // A null pointer also gives 0, so the 7 expected later proves that a real bitmap arrived.
        widthInSlot = bitmap ? bitmap->getWidth() : 0;
        received = true;
    }
};
} // namespace

TEST(SharedMetaTypes, queuedBitmapFromAThreadOutlivesTheSenderUntilTheSlotRan)
{
    std::atomic<bool> deleted {false};
    CqvBitmapReceiver receiver;
    receiver.deleted = &deleted;

    QThread* thread = QThread::create([&] {
        CqvBitmapSender sender;
        // Old-style connection: the argument type is looked up by its text in the signature.
        QObject::connect(&sender, SIGNAL(signalBitmap(CqvBitmapBaseSPtr)), &receiver,
            SLOT(slotBitmap(CqvBitmapBaseSPtr)), Qt::QueuedConnection);
        CqvBitmapBaseSPtr bitmap(
            createBitmapByPixelType(0, EqvColorMode_RGB, CqvSizeT<int>(7, 3), 0), [&](CqvBitmapBase* b) {
                deleted = true;
                delete b;
            });
        // A failed ASSERT returns from this lambda only; the test body goes on and then fails at
        // the missing slot call.
        ASSERT_FALSE(bitmap.isNull());
        emit sender.signalBitmap(bitmap);
        // The control thread lets go of its own reference before the slot can run.
    });
    thread->start();
    // The receiver lives in this waiting thread, so its slot cannot run yet. When wait() returns,
    // the sender and the local pointer are gone, and the queued event holds the last reference.
    thread->wait();
    delete thread;
    EXPECT_FALSE(deleted.load());

    QElapsedTimer timer;
    timer.start();
    while (!receiver.received && timer.elapsed() < 5000) QCoreApplication::processEvents();
    ASSERT_TRUE(receiver.received);
    EXPECT_TRUE(receiver.aliveInSlot);
    EXPECT_EQ(receiver.widthInSlot, 7);
    QCoreApplication::processEvents();
    // The event and the slot's argument are destroyed by now, so the custom deleter has run.
    EXPECT_TRUE(deleted.load());
}

#include "tst_SharedMetaTypes.moc"
