#pragma once

#include <optional>
#include <vector>

#include "backend/event_hub/data_platform_payload.h"
#include "platform/json/fields.h"

namespace homeroom {

/// One thing that was received or spent.
struct TransactionData {
    double Amount = 0;
    std::string Type;
    std::optional<PayloadContext> Context;
    JSON_FIELDS(Amount, Type, Context);

    /// Whether both are about the same thing. Neither the amount nor the order of the context counts.
    bool operator==(const TransactionData& other) const;
};

struct EconomyTransactionPayload final : NamedPayload<DataPlatformEventName::EconomyTransaction> {
    EconomyTransactionPayload() = default;
    EconomyTransactionPayload(std::vector<TransactionData> received, std::vector<TransactionData> spent,
                              std::string source, std::optional<PayloadContext> sourceContext = {});

    json::Value ToJson() const override;
    /// Both transactions as one. The source is this one's, and so is the value of a context key that both have.
    EconomyTransactionPayload operator+(const EconomyTransactionPayload& other) const;

    std::vector<TransactionData> Received;
    std::vector<TransactionData> Spent;
    std::string Source;
    std::optional<PayloadContext> SourceContext;
};

}  // namespace homeroom
