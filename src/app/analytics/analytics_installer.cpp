/*
 * Registers the analytics classes in three groups, because they live in different scopes.
 * Telemetry comes early, as the marketing events of the second group go out through its
 * attribution and crash-reporting providers. The payload factories stand apart because they read
 * the models of the current school, which a project-wide object could not hold.
 */
#include "app/analytics/analytics_installer.h"

#include "app/ads/ad_event_source.h"
#include "app/analytics/analytics_bus.h"
#include "app/analytics/analytics_service.h"
#include "app/analytics/attribution_service.h"
#include "app/analytics/crash_reporting_service.h"
#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/analytics/engine_analytics.h"
#include "app/analytics/progression_milestone_payload_factory.h"
#include "app/analytics/social_sdk_service.h"
#include "extensions/binding_extensions.h"

namespace homeroom {

void InstallTelemetry(di::Container& container) {
    BindConfig<AttributionConfig>(container, "config/attribution.json");
    // `NonLazy` has the service created even if no other class asks for it, so crash reporting
    // does not wait for its first user.
    container.Bind<CrashReportingService>().As<ICrashReportingService>().NonLazy();
    // Bound as itself, since `AttributionService` takes the concrete class as its listener and as
    // its source of streams.
    container.Bind<AttributionCallbackTracker>();
    container.Bind<AttributionService>().As<IAttributionService>();
    container.Bind<AttributionAnalyticsProvider>().As<IAttributionAnalyticsProvider>();
    container.Bind<CrashReportingAnalyticsProvider>().As<ICrashReportingAnalyticsProvider>();
    container.Bind<SocialSdkService>();
}

void InstallAnalytics(di::Container& container) {
    container.Bind<EngineAnalytics>().As<IEngineAnalytics>();
    container.Bind<AnalyticsBus>().As<IAnalyticsBus>();
    container.Bind<AdEventSource>().As<IAdEventLogger>();
    container.Bind<AnalyticsService>().As<IAnalyticsService>();
}

void InstallAnalyticsPayloads(di::Container& container) {
    container.Bind<EconomyTransactionPayloadFactory>()
        .As<IEconomyTransactionPayloadFactory, IIgpTransactionPayloadFactory>();
    container.Bind<IapPackageProcessorReporter>().As<IIapPackageProcessorReporter>();
    container.Bind<ProgressionMilestonePayloadFactory>().As<IProgressionMilestonePayloadFactory>();
}

}  // namespace homeroom
