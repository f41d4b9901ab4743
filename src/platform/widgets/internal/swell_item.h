#pragma once

#include <QPropertyAnimation>
#include <QQuickItem>

namespace homeroom::widgets {

/// What the kit's `Pressable` holds its children in: while `swollen`, it grows to `swollenScale` about its centre, in
/// `duration` milliseconds, and shrinks back as fast. It is one item where an item with a behaviour and an animation
/// were three, in every button.
class SwellItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool swollen MEMBER _swollen NOTIFY swollenChanged)
    Q_PROPERTY(qreal swollenScale MEMBER _swollenScale NOTIFY swollenScaleChanged)
    Q_PROPERTY(int duration MEMBER _duration NOTIFY durationChanged)

public:
    explicit SwellItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void swollenChanged();
    void swollenScaleChanged();
    void durationChanged();

private:
    void componentComplete() override;
    void Swell();

    bool _swollen = false;
    qreal _swollenScale = 1;
    int _duration = 0;
    QPropertyAnimation _swelling{this, "scale"};
};

}  // namespace homeroom::widgets
