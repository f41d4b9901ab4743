/*
 * Compares, serialises and joins the received and spent lists of economy events. Joining copies
 * the left payload and appends the right one's entries; amounts of the same type are not added up.
 * Contexts are optional, so the methods allow for an absent one.
 */
#include "backend/event_hub/economy_transaction_payload.h"

#include "platform/json/mapping.h"

namespace homeroom {

bool TransactionData::operator==(const TransactionData& other) const {
    // Past this line both contexts exist or neither does, so the next one may dereference the
    // other's.
    if (Type != other.Type || Context.has_value() != other.Context.has_value()) return false;
    return !Context || std::ranges::is_permutation(*Context, *other.Context);
}

EconomyTransactionPayload::EconomyTransactionPayload(std::vector<TransactionData> received,
                                                     std::vector<TransactionData> spent, std::string source,
                                                     std::optional<PayloadContext> sourceContext)
    : Received(std::move(received)),
      Spent(std::move(spent)),
      Source(std::move(source)),
      SourceContext(std::move(sourceContext)) {}

json::Value EconomyTransactionPayload::ToJson() const {
    return json::Object{{"Received", json::Write(Received)},
                        {"Spent", json::Write(Spent)},
                        {"Source", Source},
                        {"SourceContext", json::Write(SourceContext)}};
}

EconomyTransactionPayload EconomyTransactionPayload::operator+(const EconomyTransactionPayload& other) const {
    // Gives the sum a context even if neither side has one, because the loop dereferences it.
    EconomyTransactionPayload sum(Received, Spent, Source, SourceContext.value_or(PayloadContext()));
    std::ranges::copy(other.Received, std::back_inserter(sum.Received));
    std::ranges::copy(other.Spent, std::back_inserter(sum.Spent));
    for (const auto& [key, value] : other.SourceContext.value_or(PayloadContext())) {
        // Keeps a key that is there: {a: 1} plus {a: 2, b: 3} gives {a: 1, b: 3}.
        sum.SourceContext->try_emplace(key, value);
    }
    return sum;
}

}  // namespace homeroom
