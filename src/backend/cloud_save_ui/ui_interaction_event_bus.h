/*
 * Describes button presses in the cloud-save flow and the bus that publishes them. A UiInteraction
 * is built from an element or from a reason alone, and its constructors fill in the rest; the bus
 * then sends it on to analytics. The enums carry name tables because the names, not the numbers,
 * are what gets sent, so renaming an enumerator changes the data.
 */
#pragma once

#include "platform/base/enum_names.h"

namespace homeroom {

class IAnalyticsBus;

// All four are sent by name.

enum class UiInteractionParentElementType { CloudSave = 1, Settings = 2 };
ENUM_NAMES(UiInteractionParentElementType, CloudSave, Settings);

enum class UiInteractionElementType {
    OpenCloudSaveButton = 1,
    GoBackButton = 2,
    ConnectButton = 3,
    UpdateButton = 4,
    AwesomeButton = 5,
    TakeLocalButton = 6,
    TakeRemoteButton = 7,
    ConfirmButton = 8,
    CancelButton = 9,
};
ENUM_NAMES(UiInteractionElementType, OpenCloudSaveButton, GoBackButton, ConnectButton, UpdateButton, AwesomeButton,
           TakeLocalButton, TakeRemoteButton, ConfirmButton, CancelButton);

// Tells apart the pages that share the one back button, which would otherwise all send the same
// element.
enum class UiInteractionGoBackReason {
    NoInternetConnection = 1,
    NoGamePlatformConnection = 2,
    NoGameCenterConnection = 3,
    GameNeedsUpdate = 4,
    CancelDownloadSavegame = 5,
    CancelUploadSavegame = 6,
    CancelQuitCloudSave = 7,
};
ENUM_NAMES(UiInteractionGoBackReason, NoInternetConnection, NoGamePlatformConnection, NoGameCenterConnection,
           GameNeedsUpdate, CancelDownloadSavegame, CancelUploadSavegame, CancelQuitCloudSave);

// Does the same for the shared confirm button.
enum class UiInteractionConfirmReason {
    DownloadSavegame = 1,
    UploadSavegame = 2,
    GenericError = 3,
    BackToSettings = 4
};
ENUM_NAMES(UiInteractionConfirmReason, DownloadSavegame, UploadSavegame, GenericError, BackToSettings);

/// A press of a button. A reason alone stands for the cloud-save panel's back or confirm button.
struct UiInteraction {
    UiInteraction(UiInteractionParentElementType parent, UiInteractionElementType element)
        : Parent(parent), Element(element) {}
    // This and the two reason constructors are deliberately usable as implicit conversions:
    // callers can pass a bare enumerator where an interaction is expected.
    UiInteraction(UiInteractionElementType element) : Element(element) {}
    // For example, CancelDownloadSavegame alone gives the parent CloudSave, the element
    // GoBackButton and the reason "CancelDownloadSavegame".
    UiInteraction(UiInteractionGoBackReason reason)
        : Element(UiInteractionElementType::GoBackButton), Reason(ToString(reason)) {}
    UiInteraction(UiInteractionConfirmReason reason)
        : Element(UiInteractionElementType::ConfirmButton), Reason(ToString(reason)) {}

    static UiInteraction OpenCloudSave() {
        // The one interaction here whose parent is Settings, as the button that opens the panel is
        // not part of it.
        return {UiInteractionParentElementType::Settings, UiInteractionElementType::OpenCloudSaveButton};
    }

    UiInteractionParentElementType Parent = UiInteractionParentElementType::CloudSave;
    // Has no default, so every constructor must set it.
    UiInteractionElementType Element;
    // Kept as text, so that one field can hold a name from either reason enum. Empty for elements
    // that need no reason.
    std::optional<std::string> Reason;
};

class IUiInteractionEventBus {
public:
    virtual ~IUiInteractionEventBus() = default;
    virtual void Publish(const UiInteraction& interaction) = 0;
};

struct UiInteractionEventBusDeps {
    IAnalyticsBus& _analyticsBus;
};

/// Sends each interaction to the event hub.
class UiInteractionEventBus final : public IUiInteractionEventBus, private UiInteractionEventBusDeps {
public:
    using Deps = UiInteractionEventBusDeps;
    explicit UiInteractionEventBus(Deps deps) : Deps(deps) {}

    void Publish(const UiInteraction& interaction) override;
};

}  // namespace homeroom
