#pragma once

#include <string>

#include "platform/rx/property.h"

namespace homeroom {

class IMVPLogger;
namespace files {
class Preferences;
}
namespace widgets {
class Stage;
}
namespace text {
struct Culture;
}

class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    virtual rx::ReadOnlyProperty<std::string> CurrentLanguageCode() const = 0;
    virtual const text::Culture& CurrentCulture() const = 0;
    /// Switches the language and remembers it on this device.
    virtual void SetCurrentLanguageCode(std::string_view code) = 0;
    /// A missing term is logged, and stands in for its own text.
    virtual std::string GetTranslation(std::string_view termKey) const = 0;
};

/// Attached to the log line of a missing term. Its message is the term.
struct TranslationKeyMissingException : Exception {
    using Exception::Exception;
};

struct LocalizationServiceDeps {
    IMVPLogger& _logger;
    files::Preferences& _preferences;
    widgets::Stage& _stage;
};

class LocalizationService final : public ILocalizationService, private LocalizationServiceDeps {
public:
    using Deps = LocalizationServiceDeps;
    explicit LocalizationService(Deps deps);

    rx::ReadOnlyProperty<std::string> CurrentLanguageCode() const override { return _currentLanguageCode; }
    const text::Culture& CurrentCulture() const override;
    void SetCurrentLanguageCode(std::string_view code) override;
    std::string GetTranslation(std::string_view termKey) const override;

private:
    rx::Property<std::string> _currentLanguageCode;
};

/// Starts in the language that the player chose last, or else in the device's.
void RestoreLanguage(const files::Preferences& preferences, std::string_view deviceLocale);

}  // namespace homeroom
