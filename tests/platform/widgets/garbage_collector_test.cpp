/*
 * Watches when a QML engine frees what nothing refers to, while a collector in front of it holds
 * collection off, lets it resume or runs it on demand. Objects owned by the script engine serve as
 * probes: their QPointer turns null once a collection has found them and their deferred deletion
 * has been delivered.
 */
#include "platform/widgets/internal/garbage_collector.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

#include "platform/host/internal/qt_application.h"

namespace homeroom::widgets {
namespace {

class GarbageCollectorTest : public testing::Test {
protected:
    /// An object that only the script engine owns, and that nothing refers to.
    QPointer<QObject> Litter() {
        auto* object = new QObject;
        QQmlEngine::setObjectOwnership(object, QQmlEngine::JavaScriptOwnership);
        // The wrapper makes the object known to the engine's heap, and as the returned value is
        // dropped at once, the next collection may take it.
        _engine.newQObject(object);
        return object;
    }

    /// Enough to make the engine collect several times over, unless it is held off.
    void Allocate() { _engine.evaluate("for (let i = 0; i < 200000; ++i) ({ value: [i, { i }] })"); }

    static void DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared first because members are built in this order, and the engine needs the application
    // to exist.
    const bool _qt = (host::EnsureQtApplication(), true);
    QQmlEngine _engine;
    GarbageCollector _collector{_engine};
};

TEST_F(GarbageCollectorTest, WhileHeldTheHeapGrowsAndThenItIsCollectedAsBefore) {
    const QPointer<QObject> before = Litter();
    Allocate();
    DeleteDeferred();
    EXPECT_FALSE(before) << "The engine collects by itself.";

    _collector.Hold();
    const QPointer<QObject> held = Litter();
    Allocate();
    DeleteDeferred();
    EXPECT_TRUE(held);

    _collector.Release();
    Allocate();
    DeleteDeferred();
    EXPECT_FALSE(held);
}

TEST_F(GarbageCollectorTest, WhatIsMadeWhileHeldLivesThroughTheCollectionsAfter) {
    _engine.evaluate("var kept = []; var old = { value: 1 }");
    _collector.Hold();
    _engine.evaluate("for (let i = 0; i < 50000; ++i) kept.push({ inner: { value: i }, old }); old = null");
    _collector.Collect();
    _collector.Release();
    Allocate();
    _collector.Collect();
    // The numbers 0 to 49999 add up to 1249975000, and the shared old object adds 1 for each of
    // the 50000 entries, so the sum is 1250025000 only if nothing was lost.
    EXPECT_EQ(_engine.evaluate("kept.reduce((sum, o) => sum + o.inner.value + o.old.value, 0)").toNumber(),
              49999.0 * 50000 / 2 + 50000);
}

TEST_F(GarbageCollectorTest, ACollectionIsWorthwhileOnceTheHeapHasGrownByAQuarter) {
    _collector.Collect();
    EXPECT_FALSE(_collector.Worthwhile());
    _engine.evaluate("var few = [1, 2, 3].map(i => ({ i }))");
    EXPECT_FALSE(_collector.Worthwhile());

    _collector.Hold();
    _engine.evaluate("var many = []; for (let i = 0; i < 50000; ++i) many.push({ i })");
    EXPECT_FALSE(_collector.Worthwhile()) << "Not while it is held.";
    _collector.Release();
    EXPECT_TRUE(_collector.Worthwhile());

    _collector.Collect();
    EXPECT_FALSE(_collector.Worthwhile()) << "What grew is alive.";
}

}  // namespace
}  // namespace homeroom::widgets
