/*
 * Shows the purchase question and the pretend advert as views on the stage, and turns clicks or
 * the passing of time into a single yes or no. Each kind of dialog has its own composite, which
 * holds the view and its subscriptions, so clearing it takes down everything at once. An answer
 * clears the composite first and only then reaches the caller.
 */
#include "platform/device/kit_dialogs.h"

#include "platform/loop/loop.h"
#include "platform/widgets/stage.h"

namespace homeroom::device {
namespace {

constexpr TimeSpan AdvertLength = TimeSpan::FromSeconds(3);

class PurchaseView final : public widgets::View {
public:
    static constexpr std::string_view File = "device/StoreDialog.qml";
    using View::View;

    void SetPrice(std::string_view price) { _price.SetText(price); }
    rx::Observable<bool> OnAnswer() const {
        return rx::Merge(_buyButton.OnClicked().Select([] { return true; }),
                         _cancelButton.OnClicked().Select([] { return false; }));
    }

private:
    widgets::Text _price{*this, "price"};
    widgets::PointerArea _buyButton{*this, "storeBuyButton"};
    widgets::PointerArea _cancelButton{*this, "storeCancelButton"};
};

class AdvertView final : public widgets::View {
public:
    static constexpr std::string_view File = "device/AdvertCard.qml";
    using View::View;

    // `share` runs from 0 to 1 over the advert's length.
    void SetProgress(double share) { _progress.SetValue(static_cast<float>(share)); }
    rx::Observable<Vector2> OnSkipped() const { return _skipButton.OnClicked(); }

private:
    widgets::Bar _progress{*this, "progress"};
    widgets::PointerArea _skipButton{*this, "advertSkipButton"};
};

/// The view stays until `lifetime` ends.
template <class View>
View& Open(widgets::Stage& stage, IDisposer& lifetime) {
    const auto view = stage.Create<View>();
    // In front of the spinner that the game shows while it waits for us.
    view->SetSortingLayer(widgets::SortingLayers::System, std::numeric_limits<short>::max());
    // The view is tied to the same lifetime as the subscriptions that refer to it, so the returned
    // reference holds only until that lifetime is cleared.
    lifetime.Add(rx::Disposable::Create([view] { view->Destroy(); }));
    return *view;
}

// Clearing before `done` lets the callback open another dialog of the same kind, which a later
// clearing would take down again. `Clear` rather than `Dispose` keeps the composite usable for the
// next dialog.
std::function<void(bool)> ClosingFirst(rx::CompositeDisposable lifetime, std::function<void(bool)> done) {
    return [lifetime, done = std::move(done)](bool answer) {
        lifetime.Clear();
        done(answer);
    };
}

}  // namespace

void KitDialogs::AskToBuy(std::string_view price, std::function<void(bool)> done) {
    auto& view = Open<PurchaseView>(_stage, _purchase);
    view.SetPrice(price);
    view.OnAnswer().Subscribe(ClosingFirst(_purchase, std::move(done))).AddTo(_purchase);
}

void KitDialogs::ShowAdvert(std::function<void(bool)> done) {
    auto& view = Open<AdvertView>(_stage, _advert);
    const Loop& loop = Loop::Current();
    loop.On(Phase::Update)
        .Subscribe([&view, &loop, start = loop.Elapsed(Clock::Unscaled)] {
            // The unscaled clock keeps the bar moving when game time is slowed or paused. After
            // 1.5 of the 3 seconds the bar gets 0.5.
            view.SetProgress((loop.Elapsed(Clock::Unscaled) - start).TotalSeconds() / AdvertLength.TotalSeconds());
        })
        .AddTo(_advert);
    // Whichever comes first, the timer with true or the skip button with false, clears `_advert`
    // and with it the other source, so `done` hears one answer.
    rx::Merge(rx::Timer(AdvertLength).Select([] { return true; }), view.OnSkipped().Select([] { return false; }))
        .Subscribe(ClosingFirst(_advert, std::move(done)))
        .AddTo(_advert);
}

void KitDialogs::Dispose() {
    // Disposed rather than cleared: by the usual Rx rule, whatever is added afterwards is disposed
    // of at once, so no new dialog stays up.
    _purchase.Dispose();
    _advert.Dispose();
}

}  // namespace homeroom::device
