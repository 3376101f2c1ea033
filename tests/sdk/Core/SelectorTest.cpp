#include "platform/Runtime/Class.hpp"
#include "sdk/internal/InitProvider/RuntimeClasses.hpp"
#include "tests/sdk/Core/Doubles.hpp"

namespace vosket {
namespace {

using Object = std::shared_ptr<NSObject>;

class Selectors : public ManagerTest {
protected:
    static Class& classNamed(std::string_view name) {
        registerRuntimeClasses();
        Class* found = NSClassFromString(name);
        return found != nullptr ? *found : throw std::out_of_range(std::string(name));
    }
};

TEST_F(Selectors, NameEachOfTheManagersNotificationsAfterTheLibrary) {
    Class& managerClass = classNamed("VosketMobileSDKManager");
    int count = 0;
    for (const Method& method : class_copyMethodList(managerClass.objectClass())) {
        if (method.name.name().ends_with("Notification")) {
            EXPECT_EQ(send<NotificationName()>(managerClass, method.name), "VosketMobileSDK." + method.name.name());
            ++count;
        }
    }
    EXPECT_EQ(count, 11);
}

TEST_F(Selectors, ReachTheOneManagerDirectlyAndThroughTheFacade) {
    EXPECT_EQ(send<Object()>(classNamed("VosketMobileSDKManager"), "sharedInstance").get(), &manager);
    send<void(std::string)>(classNamed("VosketSDK"), "activateWithActivationKey:", "key");
    EXPECT_EQ(send<std::string()>(manager, "activationKey"), "key");

    completeFirstDisplay();
    for (NSObject* receiver : std::initializer_list<NSObject*>{&manager, &classNamed("VosketSDK")}) {
        for (const char* selector :
             {"appendWithWhiteList:", "removeWithWhiteList:", "appendWithBlackList:", "removeWithBlackList:"}) {
            send<void(std::string)>(*receiver, selector, "A");
        }
        for (const char* selector : {"clearScreensBlackList", "hideDisplay", "showDisplay"}) {
            send<void()>(*receiver, selector);
        }
        EXPECT_THAT(presentation->takeCalls(), testing::ElementsAre("+white A", "-white A", "+black A", "-black A",
                                                                    "clear black", "hide screen", "show screen"));
    }
}

TEST_F(Selectors, MakeAndReadOfferingsAndTransactions) {
    const Object request = send<Object(std::string, std::string)>(
        classNamed("VosketOfferingRequest"), "initWithOfferingString:extraString:", R"({"id": 7})", R"({"row": 2})");
    const Object response = send<Object(const VosketOfferingRequest&)>(
        classNamed("VosketOfferingResponse"), "initWithRequest:", dynamic_cast<VosketOfferingRequest&>(*request));
    EXPECT_EQ(response->className(), "VosketOfferingResponse");
    EXPECT_EQ(send<Dictionary()>(*response, "originalOffering"), (Dictionary{{"id", 7}}));
    EXPECT_EQ(send<Dictionary()>(*response, "extraAppContent"), (Dictionary{{"row", 2}}));

    const Dictionary entries{{"total", 9}};
    const Object transaction =
        send<Object(Dictionary)>(classNamed("VosketTransactionRequest"), "initWithTransaction:", entries);
    EXPECT_EQ(send<Dictionary()>(*transaction, "transaction"), entries);
}

} // namespace
} // namespace vosket
