#pragma once

#include <QHash>
#include <QQmlIncubationController>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>

class QQmlComponent;
class QQmlContext;
class QQuickItem;

namespace homeroom::widgets {

/// Makes instances of the dearest views in the spare time of drawn frames, so that the first opening of a panel does
/// not have to make all of it in one frame. What is made waits on a hidden shelf until a load of its file takes it.
class MadeAhead {
public:
    using Compile = std::function<QQmlComponent&(const QString& file)>;
    /// `finish` is called on each item that is made, before it waits.
    MadeAhead(QQmlEngine& engine, QQuickItem& shelf, Compile compile, std::function<void(QQuickItem&)> finish);
    ~MadeAhead();

    /// Keeps this many instances of the file made or being made, until loads take them.
    void Want(const QString& file, int count);
    /// An instance of the file that was made ahead, finishing it now if it is still being made; null if there is none.
    /// It still stands on the shelf.
    QQuickItem* Take(const QString& file);
    int Waiting(const QString& file) const { return static_cast<int>(_made.count(file)); }
    bool HasWork() const { return _current || !_wanted.empty(); }
    /// Whether anything has been wanted yet.
    bool WasWanted() const { return _wasWanted; }
    /// Goes on making for about this long, if anything is wanted.
    void Work(std::chrono::milliseconds budget);

private:
    class Incubation;
    struct Controller : QQmlIncubationController {};

    bool StartNext();
    /// Moves what the current incubation has made to the waiting items, or logs why it failed.
    void Finish();

    QQuickItem& _shelf;
    Compile _compile;
    std::function<void(QQuickItem&)> _finish;
    Controller _controller;
    /// Files in the order they were asked for, with how many more of each to start.
    std::deque<std::pair<QString, int>> _wanted;
    std::unique_ptr<Incubation> _current;
    QMultiHash<QString, QQuickItem*> _made;
    bool _wasWanted = false;
};

}  // namespace homeroom::widgets
