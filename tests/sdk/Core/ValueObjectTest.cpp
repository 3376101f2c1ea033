#include "platform/Foundation/JSON.hpp"
#include "sdk/public/VosketSDK.hpp"

#include <gtest/gtest.h>

namespace vosket {
namespace {

using namespace platform;

Value parsed(const std::optional<std::string>& json) {
    return parseJSON(json.value()).value();
}

const Dictionary notForJSON{{"bytes", Data(1)}};

TEST(OfferingRequest, EncodesTheExtraContentAsATextInsideTheOffering) {
    const auto request = VosketOfferingRequest::fromJSON(R"({"id": 7, "appNavigationData": "old"})", R"({"row": 2})");
    EXPECT_EQ(parsed(request->encode()), parsed(R"({"id": 7, "appNavigationData": "{\"row\":2}"})"));
    EXPECT_EQ(parsed(request->originalOfferingJSON())["appNavigationData"], "old");
    EXPECT_EQ(parsed(request->extraAppContentJSON())["row"], 2);
    EXPECT_EQ(parsed(make<VosketOfferingRequest>()->encode()), parsed(R"({"appNavigationData": "{}"})"));
}

TEST(OfferingRequest, NeedsTwoJSONObjects) {
    EXPECT_EQ(VosketOfferingRequest::fromJSON("{}", "[]"), nullptr);
    EXPECT_EQ(VosketOfferingRequest::fromJSON("{", "{}"), nullptr);
}

TEST(OfferingRequest, LeavesOutExtraContentThatJSONCannotCarryButNotSuchAnOffering) {
    EXPECT_EQ(parsed(make<VosketOfferingRequest>(Dictionary{{"id", 7}}, notForJSON)->encode()), parsed(R"({"id": 7})"));
    EXPECT_EQ(make<VosketOfferingRequest>(notForJSON, Dictionary())->encode(), std::nullopt);
}

TEST(OfferingRequest, GetsItsTouchLocationInACopy) {
    const auto original = VosketOfferingRequest::fromJSON(R"({"id": 7})", R"({"touchLocation": 1, "row": 2})");
    const auto tapped = make<VosketOfferingRequest>(*original, CGPoint{10.5, 20});
    EXPECT_EQ(original->touchLocation(), std::nullopt);
    EXPECT_EQ(make<VosketOfferingRequest>(*tapped)->touchLocation(), (CGPoint{10.5, 20}));
    EXPECT_EQ(tapped->originalOffering(), original->originalOffering());
    EXPECT_EQ(valueFor(tapped->extraAppContent(), "row"), 2);
}

TEST(OfferingResponse, HasADirectURLOnlyWhenThatIsAWellFormedText) {
    const auto directUrl = [](const Value& entry) {
        return make<VosketOfferingResponse>(Dictionary{{"directURL", entry}})->directUrl();
    };
    EXPECT_EQ(directUrl("shop://item/7").value().absoluteString(), "shop://item/7");
    EXPECT_EQ(directUrl("not a URL"), std::nullopt);
    EXPECT_EQ(directUrl(7), std::nullopt);
}

TEST(TransactionRequest, MadeBeforeTheStartGetsTheKeyWhenItIsEncoded) {
    VosketSDK::activate("");
    const auto request = VosketTransactionRequest::fromJSON(R"({"total": 9})");
    EXPECT_EQ(parsed(request->encode()), parsed(R"({"total": 9})"));

    VosketSDK::activate("key");
    EXPECT_EQ(parsed(request->encode()), parsed(R"({"total": 9, "apiKey": "key"})"));
    EXPECT_EQ(parsed(request->transactionJSON()), parsed(R"({"total": 9})"));
    EXPECT_EQ(valueFor(make<VosketTransactionRequest>(*request)->transaction(), "apiKey"), "key");
}

TEST(TransactionRequest, KeepsTheHostsOwnKeyWhateverItIs) {
    VosketSDK::activate("key");
    for (const Value& own : {Value(""), Value(7), Value()}) {
        EXPECT_EQ(parsed(make<VosketTransactionRequest>(Dictionary{{"apiKey", own}})->encode())["apiKey"], own);
    }
}

TEST(TransactionRequest, NeedsWhatJSONCanCarry) {
    EXPECT_EQ(VosketTransactionRequest::fromJSON("[]"), nullptr);
    EXPECT_EQ(make<VosketTransactionRequest>(notForJSON)->encode(), std::nullopt);
}

} // namespace
} // namespace vosket
