/*
 * Checks how event payloads become JSON and how economy transactions are added and compared.
 * Values that are absent are written as null rather than left out, so a reader of the events finds
 * the same keys each time.
 */
#include "backend/event_hub/payloads.h"

#include <gtest/gtest.h>

#include "backend/event_hub/economy_transaction_payload.h"
#include "backend/event_hub/reserved_payloads.h"

namespace homeroom {
namespace {

TEST(Payloads, WhatIsAbsentIsWrittenAsNull) {
    EXPECT_EQ(SessionStartPayload().ToJson().ToString(), "{}");
    EXPECT_TRUE(AdWatchedPayload(true, "AdBoost").ToJson()["MediationInformation"].IsNull());
    EXPECT_TRUE(EconomyTransactionPayload().ToJson()["SourceContext"].IsNull());
    for (const auto* key : {"OfferId", "OfferName", "Content", "PredictionContext"}) {
        EXPECT_TRUE(IapImpressionPayload().ToJson()[key].IsNull()) << key;
    }
}

TEST(Payloads, AddedTransactionsKeepTheFirstSourceAndItsValues) {
    const EconomyTransactionPayload first({{1, "A"}}, {}, "First", PayloadContext{{"Day", "1"}});
    const EconomyTransactionPayload second({{2, "B"}}, {{3, "C"}}, "Second",
                                           PayloadContext{{"Tier", "0"}, {"Day", "2"}});
    // Items are joined in order, first then second. The source is the first one's, and of two
    // values for Day the first's 1 wins over 2, while Tier, known only to the second, is added.
    const auto sum = first + second;
    EXPECT_EQ(sum.Received, (std::vector<TransactionData>{{1, "A"}, {2, "B"}}));
    EXPECT_EQ(sum.Spent, second.Spent);
    EXPECT_EQ(sum.Source, "First");
    EXPECT_EQ(sum.SourceContext, (PayloadContext{{"Day", "1"}, {"Tier", "0"}}));
}

TEST(Payloads, TransactionItemsCompareByTypeAndContextAlone) {
    const TransactionData item{1, "Gems", PayloadContext{{"a", "1"}, {"b", "2"}}};
    // The numbers 1 and 5 and the order of the context's entries make no difference. A missing
    // entry does, and so does having no context.
    EXPECT_EQ(item, (TransactionData{5, "Gems", PayloadContext{{"b", "2"}, {"a", "1"}}}));
    EXPECT_NE(item, (TransactionData{1, "Gems", PayloadContext{{"a", "1"}}}));
    EXPECT_NE(item, (TransactionData{1, "Gems"}));
}

}  // namespace
}  // namespace homeroom
