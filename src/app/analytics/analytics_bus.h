/*
 * Declares the bus that features publish to, so that they depend on one small interface and not on
 * the data platform's SDK.
 */
#pragma once

namespace homeroom {

class IDataPlatformPayload;
class IDataPlatformSdk;
class IMVPLogger;

/// The way to the event hub for every feature.
class IAnalyticsBus {
public:
    virtual ~IAnalyticsBus() = default;
    virtual void Publish(const IDataPlatformPayload& payload) = 0;
};

// The bus keeps references only, so both services must outlive it.
struct AnalyticsBusDeps {
    IDataPlatformSdk& _dataPlatformSdk;
    IMVPLogger& _logger;
};

class AnalyticsBus final : public IAnalyticsBus, private AnalyticsBusDeps {
public:
    using Deps = AnalyticsBusDeps;
    explicit AnalyticsBus(Deps deps) : Deps(deps) {}

    void Publish(const IDataPlatformPayload& payload) override;
};

}  // namespace homeroom
