/*
 * Holds a transaction as a dictionary and turns it into JSON for the page. The application key is
 * added when a request is built from a dictionary and again when it is encoded, which covers a key
 * that arrived late and a transaction replaced in between. In both places an "apiKey" that is
 * already present stays.
 */
#include "sdk/public/Transaction/VosketTransactionRequest.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/Extensions/Foundation/Dictionary.hpp"
#include "sdk/internal/MobileSDKLogger.hpp"
#include "sdk/internal/SDKManager/MobileSDKManager.hpp"

namespace vosket {
namespace {

/// An empty key is not added: it would later pass for the host's own, and keep the real one out.
Dictionary withApiKey(Dictionary transaction) {
    if (std::string key = MobileSDKManager::shared().activationKey(); !key.empty()) {
        transaction.try_emplace("apiKey", std::move(key));
    }
    return transaction;
}

std::shared_ptr<NSObject> initWithString(const std::string& transaction) {
    return VosketTransactionRequest::fromJSON(transaction);
}

} // namespace

VosketTransactionRequest::VosketTransactionRequest(Dictionary transaction)
    : transaction_(withApiKey(std::move(transaction))) {}

// Goes through the dictionary constructor, so the copy gains the key if the source lacks it and
// the SDK has one by now.
VosketTransactionRequest::VosketTransactionRequest(const VosketTransactionRequest& request)
    : VosketTransactionRequest(request.transaction_) {}

VosketTransactionRequest::~VosketTransactionRequest() {
    logDeallocation(*this);
}

std::shared_ptr<VosketTransactionRequest> VosketTransactionRequest::fromJSON(std::string_view transaction) {
    auto dictionary = v_toNSDictionary(transaction);
    return dictionary ? make<VosketTransactionRequest>(std::move(*dictionary)) : nullptr;
}

Class& VosketTransactionRequest::staticClass() {
    // The two initialisers that take a dictionary are one constructor under two names.
    static Class& cls = ClassBuilder<VosketTransactionRequest, NSObject>()
                            .initializer<>("init")
                            .initializer<Dictionary>("initWithTransactionDictionary:")
                            .initializer<Dictionary>("initWithTransaction:")
                            .classMethod("initWithTransactionString:", &initWithString)
                            .initializer<VosketTransactionRequest>("initWithRequest:")
                            .method("transaction", &VosketTransactionRequest::transaction)
                            .method("setTransaction:", &VosketTransactionRequest::setTransaction)
                            .method("transactionJSON", &VosketTransactionRequest::transactionJSON)
                            .method("encode", &VosketTransactionRequest::encode)
                            .build();
    return cls;
}

std::optional<std::string> VosketTransactionRequest::transactionJSON() const {
    // Shows the stored entries as they are, without adding a key.
    return v_toJSON(transaction_);
}

std::optional<std::string> VosketTransactionRequest::encode() const {
    // The key goes into a copy. After setTransaction with {"total": 5}, this gives the total and
    // the SDK's key, while transactionJSON() still gives the total alone.
    return v_toJSON(withApiKey(transaction_));
}

} // namespace vosket
