#include "sdk/internal/WebConstants/WebEvents.hpp"

#include "platform/Foundation/JSON.hpp"
#include "sdk/public/Offering/VosketOfferingResponse.hpp"
#include "tests/support/LogCapture.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

Dictionary object(std::string_view json) {
    return *parseJSON(json).value().asDictionary();
}

std::shared_ptr<VMetadata> eventOf(std::string_view json) {
    return MobileSDKConstants::WebEvents::event(object(json));
}

template <class Event>
std::shared_ptr<Event> withPayload(std::string_view json) {
    return make<Event>(object(json));
}

TEST(WebEvents, OnlyAnExactNameMakesAnEvent) {
    for (const char* body :
         {R"({"name": "Minimize"})", R"({"name": 5})", R"({"payload": {}})", R"({"name": "initiated"})"}) {
        EXPECT_EQ(eventOf(body), nullptr) << body;
    }
    EXPECT_EQ(VLeaveMetadata::from(object(R"({"name": "loaded"})")), nullptr);
    EXPECT_EQ(VUserInfoMetadata::from(object(R"({"name": "loaded", "localStorage": ""})")), nullptr);
}

TEST(WebEvents, APayloadThatIsNoDictionaryIsEmpty) {
    for (const char* body :
         {R"({"name": "leave"})", R"({"name": "leave", "payload": [1]})", R"({"name": "leave", "payload": "text"})"}) {
        EXPECT_THAT(eventOf(body)->payload(), testing::IsEmpty()) << body;
    }
}

TEST(WebEvents, LocalStorageIsReadBesideThePayloadAndKeptAsItCame) {
    const auto stored = VUserInfoMetadata::from(object(R"({"name": "storeUserData", "localStorage": "{ \"a\":1 }"})"));
    EXPECT_EQ(asText(stored->localStorageData()), R"({ "a":1 })");
    EXPECT_EQ(stored->localStorageJSON(), (Dictionary{{"a", 1}}));
    EXPECT_EQ(make<VUserInfoMetadata>("[1]")->localStorageJSON(), std::nullopt);

    const auto misplaced = eventOf(R"({"name": "storeUserData", "payload": {"localStorage": "{}"}})");
    EXPECT_EQ(misplaced->className(), "VMetadata");
    EXPECT_EQ(misplaced->name(), WebEventName::saveUserData);
}

TEST(WebEvents, EveryModeButMinimizedIsMaximized) {
    EXPECT_EQ(withPayload<VPresentUIMetadata>(R"({"mode": "minimized"})")->displayMode(), ContentMode::minimized);
    for (const char* payload : {R"({"mode": "MINIMIZED"})", R"({"mode": 0})", "{}"}) {
        EXPECT_EQ(withPayload<VPresentUIMetadata>(payload)->displayMode(), ContentMode::maximized) << payload;
    }
}

TEST(WebEvents, ShareTargets) {
    using enum VShareMetadata::SupportedOptions;
    const std::pair<Value, VShareMetadata::SupportedOptions> cases[] = {
        {"whatsapp", whatsapp}, {"clipbord", clipbord}, {"messenger", messenger}, {"facebook", facebook},
        {"email", email},       {"sms", sms},           {"telegram", telegram},   {"snapchat", snapchat},
        {"imessage", imessage}, {"clipboard", unknown}, {"WhatsApp", unknown},    {0, unknown},
    };
    for (const auto& [target, expected] : cases) {
        EXPECT_EQ(make<VShareMetadata>(Dictionary{{"to", target}})->service(), expected) << target.description();
    }
}

TEST(WebEvents, MistypedParametersCountAsMissing) {
    const auto share = withPayload<VShareMetadata>(R"({"link": 1, "shareElements": {"title": 2, "text": "hi"}})");
    EXPECT_EQ(share->shareLink(), "");
    EXPECT_EQ(share->shareData(), VShareMetadata::ShareElementsData{.text = "hi"});
    EXPECT_EQ(withPayload<VShareMetadata>(R"({"shareElements": []})")->shareData(),
              VShareMetadata::ShareElementsData{});

    EXPECT_EQ(withPayload<VClipboardMetadata>(R"({"text": 42})")->textToCopy(), std::nullopt);
    EXPECT_EQ(withPayload<VClipboardMetadata>(R"({"text": ""})")->textToCopy(), "");

    EXPECT_EQ(withPayload<VDMServiceMetadata>(R"({"serviceName": "whatsapp", "number": 7})")->whatsappData(),
              VDMServiceMetadata::WhatsappData{});
    EXPECT_EQ(withPayload<VDMServiceMetadata>(R"({"serviceName": "WhatsApp"})")->whatsappData(), std::nullopt);
}

TEST(WebEvents, AClickGivesAResponseOnlyWithAnOffering) {
    const auto responseTo = [](std::string_view payload) {
        return offeringResponseWithEvent(*withPayload<VOfferingClickedMetadata>(payload));
    };
    const auto whole = responseTo(R"({"offering": {"offeringContent": {"id": 1}, "appNavigationData": {"row": 2}}})");
    EXPECT_EQ(whole->originalOffering(), (Dictionary{{"id", 1}}));
    EXPECT_EQ(whole->extraAppContent(), (Dictionary{{"row", 2}}));

    EXPECT_THAT(responseTo(R"({"offering": {"offeringContent": {}, "appNavigationData": "{}"}})")->extraAppContent(),
                testing::IsEmpty());
    EXPECT_EQ(responseTo(R"({"offering": {"appNavigationData": {}}})"), nullptr);
    EXPECT_EQ(responseTo(R"({"offering": "text"})"), nullptr);
}

TEST(WebEvents, EachLogsItsEndOnceUnderItsOwnName) {
    const support::LogCapture log;
    eventOf(R"({"name": "openShare"})");
    EXPECT_THAT(log.messages(VLogger::Level::debug, Tag::dealloc()),
                testing::ElementsAre("VShareMetadata was deallocated"));
}

} // namespace
} // namespace vosket
