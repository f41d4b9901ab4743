#pragma once

#include <chrono>

#include "platform/loop/deferred.h"
#include "platform/widgets/view.h"

namespace homeroom::widgets {

class StageState;

/// The root of the interface. It shows at least 1080 by 1920 units, scaled to the window and extended to its shape.
/// One exists at a time.
class Stage {
public:
    static constexpr Vector2 ReferenceSize{1080, 1920};

    explicit Stage(std::unique_ptr<StageState> state);
    ~Stage();

    static Stage& Current();
    static bool Exists();

    /// Makes a view from its `File`. Without a parent it stands in the layer that the file's root names in a
    /// `sortingLayer` property, as sheets and dialogs do, or else in `Default`. The item ends with the view.
    template <std::derived_from<View> T>
    std::shared_ptr<T> Create(const Item& parent = {}) {
        return MakeDeferred<T>(Load(T::File, parent));
    }
    /// `file` is relative to assets/views. It is compiled only once. Throws `ContentException`.
    Instance Load(std::string_view file, const Item& parent = {});
    /// Makes `count` instances of a file in the spare time of the frames to come, for loads of it to take: for views
    /// that take longer to make than a frame has. Only a window's frames have time to spare.
    void Prepare(std::string_view file, int count = 1);
    /// Spends about this long on what was prepared; once all is made, draws the next of the ways in which the kit
    /// draws, out of sight, so that Qt is ready to draw each. Each frame of a window spends what it leaves unused.
    void MakeAhead(std::chrono::milliseconds budget);
    /// How many instances of the file wait, made ahead.
    int Prepared(std::string_view file) const;
    /// An empty, hidden item that holds what is not in use.
    Item CreateShelf(std::string_view name);
    Item Layer(SortingLayers layer) const;

    /// Resolves every label's `term`. Until there is one, terms show as they are.
    void SetTranslator(std::function<std::string(std::string_view term)> translate);
    /// Resolves them again, after a change of language.
    void Retranslate();
    /// Takes a world point to the screen, for the items that follow one.
    void SetProjection(std::function<Vector2(Vector3)> project);

    Vector2 ScreenSize() const;
    /// Screen pixels to the unit.
    float Scale() const;
    /// How much taller than 9:16 the screen is, and 1 if it is not. A camera that multiplies its height by this keeps
    /// the width that it was set up with.
    float HeightIncreaseFactor() const;
    /// The screen pixels that the kit's `SafeArea` keeps clear.
    void SetSafeInsets(float top, float bottom);

    /// Whether a press here goes to a widget rather than to the world.
    bool TakesPointerAt(Vector2 screenPoint) const;
    /// With more than one finger down, nothing is clicked.
    void SetTouchCount(int count);
    void CancelPresses();
    void SetCursorVisible(bool visible);

    StageState& State() const { return *_state; }

private:
    std::unique_ptr<StageState> _state;
};

}  // namespace homeroom::widgets
