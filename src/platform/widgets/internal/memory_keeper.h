#pragma once

#include <QTimer>
#include <functional>

class QQuickWindow;

namespace homeroom::widgets {

/// Takes back the memory of closed panels: Qt keeps the textures of hidden items, and the heap keeps what they freed.
/// Letting go makes a few frames slower, so it is done only after the program's resident memory has grown by a good
/// deal, and in steps, a frame apart.
class MemoryKeeper : public QObject {
    Q_OBJECT

public:
    explicit MemoryKeeper(QQuickWindow& window);

Q_SIGNALS:
    /// Hidden items drop their pixels.
    void releasing();

private:
    void Check();
    /// At the end of the frame that is being made, or of the next one if none is.
    void AfterFrame(std::function<void()> step);

    QQuickWindow& _window;
    QTimer _timer;
    /// The least that the program has held in memory since the last release; 0 until it has been looked at.
    size_t _lowWater = 0;
};

}  // namespace homeroom::widgets
