#pragma once

#include <string>

#include "platform/rx/subject.h"

namespace homeroom {

/// Shows one short message for a few seconds. A new one replaces it; without a level it is lost.
class ITextBannerService {
public:
    virtual ~ITextBannerService() = default;

    virtual rx::Observable<std::string> OnNextBannerText() const = 0;
    virtual void ShowBanner(const std::string& text) = 0;
};

class TextBannerService final : public ITextBannerService {
public:
    rx::Observable<std::string> OnNextBannerText() const override { return _onNextBannerText; }
    void ShowBanner(const std::string& text) override { _onNextBannerText.OnNext(text); }

private:
    rx::Subject<std::string> _onNextBannerText;
};

}  // namespace homeroom
