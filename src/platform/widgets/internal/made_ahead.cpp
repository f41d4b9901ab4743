/*
 * Makes instances of QML files asynchronously, one at a time, a slice per call of Work. Want
 * queues what is missing, StartNext turns the front entry into the current incubation, and Finish
 * passes a completed item through the finish callback into the waiting ones, from which Take
 * removes it. The constructor hands the engine this object's own controller, so an incubation
 * advances only while Work or Take drives it.
 */
#include "platform/widgets/internal/made_ahead.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <limits>

#include "platform/base/error_log.h"
#include "platform/widgets/internal/item_tree.h"

namespace homeroom::widgets {

class MadeAhead::Incubation final : public QQmlIncubator {
public:
    Incubation(QString file, QQuickItem& shelf) : QQmlIncubator(Asynchronous), File(std::move(file)), _shelf(shelf) {}

    const QString File;

private:
    // Its bindings find a parent of the layer's size, as they will where it is shown.
    void setInitialState(QObject* object) override {
        if (auto* item = qobject_cast<QQuickItem*>(object)) Adopt(_shelf, *item);
    }

    QQuickItem& _shelf;
};

MadeAhead::MadeAhead(QQmlEngine& engine, QQuickItem& shelf, Compile compile, std::function<void(QQuickItem&)> finish)
    : _shelf(shelf), _compile(std::move(compile)), _finish(std::move(finish)) {
    engine.setIncubationController(&_controller);
}

MadeAhead::~MadeAhead() {
    if (_current) _current->clear();
}

void MadeAhead::Want(const QString& file, int count) {
    int have = static_cast<int>(_made.count(file)) + (_current && _current->File == file ? 1 : 0);
    for (const auto& [wanted, more] : _wanted) {
        if (wanted == file) have += more;
    }
    // Counts what is made, in the making and queued: with one made and one incubating, a count of
    // 3 queues one more, and asking again adds nothing.
    if (count > have) _wanted.emplace_back(file, count - have);
    _wasWanted = true;
}

QQuickItem* MadeAhead::Take(const QString& file) {
    if (_current && _current->File == file) {
        // Loops until the nested incubations are done too. If the file then failed, Finish stores
        // nothing and the lookup below returns null.
        while (_controller.incubatingObjectCount() > 0)
            _controller.incubateFor(std::numeric_limits<int>::max());
        Finish();
    }
    const auto made = _made.find(file);
    if (made == _made.end()) return nullptr;
    QQuickItem* item = made.value();
    _made.erase(made);
    return item;
}

void MadeAhead::Work(std::chrono::milliseconds budget) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + budget;
    while (Clock::now() < end && (_current || StartNext())) {
        // Rounded up, so that 0.3 ms left becomes 1 rather than 0.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
        _controller.incubateFor(static_cast<int>(left.count()));
        // What the file's loaders and repeaters hold is made by incubations of its own, which finish after the file's.
        if (_controller.incubatingObjectCount() > 0) return;
        Finish();
    }
}

bool MadeAhead::StartNext() {
    if (_wanted.empty()) return false;
    auto& [file, more] = _wanted.front();
    _current = std::make_unique<Incubation>(file, _shelf);
    // Popping destroys the entry that `file` and `more` refer to, so the incubation's own copy of
    // the name is used from here on.
    if (--more == 0) _wanted.pop_front();
    error_log::Guarded([&] { _compile(_current->File).create(*_current); });
    return true;
}

void MadeAhead::Finish() {
    // Taken out first, so that every return below leaves room for the next file.
    const std::unique_ptr<Incubation> done = std::move(_current);
    if (done->isError()) {
        QStringList errors;
        for (const QQmlError& error : done->errors())
            errors += error.toString();
        error_log::Write(
            fmt::format("{} could not be made ahead. {}", done->File.toStdString(), errors.join(' ').toStdString()));
        return;
    }
    auto* item = qobject_cast<QQuickItem*>(done->object());
    if (!item) {
        delete done->object();
        return;
    }
    _finish(*item);
    _made.insert(done->File, item);
}

}  // namespace homeroom::widgets
