#pragma once

#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/public/Export.hpp"

namespace vosket {

/// A transaction that the host reports to the page. It is made with `platform::make` and owns a copy of what it is
/// given. It is not synchronised: do not change it after reporting it.
class VOSKET_EXPORT VosketTransactionRequest : public platform::NSObject {
public:
    VosketTransactionRequest() = default;

    /// Adds the application key as "apiKey", unless that entry is there or the SDK has no key yet.
    explicit VosketTransactionRequest(platform::Dictionary transaction);
    VosketTransactionRequest(const VosketTransactionRequest& request);

    ~VosketTransactionRequest() override;

    /// Null unless the text is a JSON object.
    static std::shared_ptr<VosketTransactionRequest> fromJSON(std::string_view transaction);

    static platform::Class& staticClass();

    const platform::Dictionary& transaction() const { return transaction_; }
    void setTransaction(platform::Dictionary transaction) { transaction_ = std::move(transaction); }

    /// Pretty-printed. Nothing when the transaction holds what JSON cannot carry.
    std::optional<std::string> transactionJSON() const;

    /// The JSON object for the page: as `transactionJSON()`, with the application key added if "apiKey" is missing.
    std::optional<std::string> encode() const;

private:
    platform::Dictionary transaction_;
};

} // namespace vosket
