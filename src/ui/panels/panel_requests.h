#pragma once

#include "platform/rx/subject.h"
#include "ui/panels/panel_type.h"

namespace homeroom {

struct OpenPanelServiceException : InvalidOperationException {
    using InvalidOperationException::InvalidOperationException;
};

/// Opens a panel by its view class, without holding its controller.
class IOpenPanelService {
public:
    virtual ~IOpenPanelService() = default;

    virtual rx::Observable<> ObservePanelOpen(PanelType type) = 0;
    /// Throws `OpenPanelServiceException` if no controller has ever listened for it.
    virtual void OpenPanel(PanelType type) = 0;

    template <class TView>
    rx::Observable<> ObservePanelOpen() {
        return ObservePanelOpen(PanelType::Of<TView>());
    }
    template <class TView>
    void OpenPanel() {
        OpenPanel(PanelType::Of<TView>());
    }
};

/// Closes a panel by its view class. Its controller's `OnClosed` stays silent.
class IClosePanelService {
public:
    virtual ~IClosePanelService() = default;

    virtual rx::Observable<> ObservePanelClose(PanelType type) = 0;
    virtual void ClosePanel(PanelType type) = 0;

    template <class TView>
    rx::Observable<> ObservePanelClose() {
        return ObservePanelClose(PanelType::Of<TView>());
    }
    template <class TView>
    void ClosePanel() {
        ClosePanel(PanelType::Of<TView>());
    }
};

class OpenPanelService final : public IOpenPanelService {
public:
    rx::Observable<> ObservePanelOpen(PanelType type) override { return _requests[type.Id()]; }
    void OpenPanel(PanelType type) override;

private:
    std::unordered_map<TypeId, rx::Subject<>> _requests;
};

class ClosePanelService final : public IClosePanelService {
public:
    rx::Observable<> ObservePanelClose(PanelType type) override { return _requests[type.Id()]; }
    void ClosePanel(PanelType type) override { _requests[type.Id()].OnNext(); }

private:
    std::unordered_map<TypeId, rx::Subject<>> _requests;
};

}  // namespace homeroom
