#pragma once

#include <QObject>
#include <QThreadPool>
#include <functional>

namespace homeroom::widgets {

/// Paints on other threads, and hands each result back on the main thread, between two frames.
class Painters : public QObject {
    Q_OBJECT

public:
    /// What waits to be painted goes in this order.
    enum class Urgency { Later, Soon };

    explicit Painters(int threads);
    ~Painters() override;

    /// `paint` runs on another thread, so it must hold copies of what it reads, or read what any thread may. `deliver`
    /// then gets its result, unless the painters have stopped.
    template <typename Result>
    void Order(std::function<Result()> paint, std::function<void(const Result&)> deliver, Urgency urgency) {
        _pool.start(
            [this, paint = std::move(paint), deliver = std::move(deliver)] {
                // The painters live on the main thread, and take undelivered results with them when they go.
                QMetaObject::invokeMethod(this, [deliver, result = paint()] { deliver(result); });
            },
            static_cast<int>(urgency));
    }
    /// Drops what has not begun, and waits for the rest.
    void Stop();

private:
    QThreadPool _pool;
};

}  // namespace homeroom::widgets
