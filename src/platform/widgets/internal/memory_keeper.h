#pragma once

#include <QTimer>

class QQuickWindow;

namespace homeroom::widgets {

/// Takes back the memory of closed panels. Qt keeps their textures, and keeps each of its pooled buffers at the largest
/// size it ever had. Letting go makes the next frame slow, so it is done only after the heap has grown by a good deal.
class MemoryKeeper : public QObject {
    Q_OBJECT

public:
    explicit MemoryKeeper(QQuickWindow& window);

Q_SIGNALS:
    /// Hidden items drop their pixels.
    void releasing();

private:
    void Check();

    QQuickWindow& _window;
    QTimer _timer;
    /// The least that the heap has held since the last release; 0 until it has been looked at.
    size_t _lowWater = 0;
};

}  // namespace homeroom::widgets
