#include "sdk/internal/Utilities/Swizzler/Interposer.hpp"

#include "platform/Runtime/ClassBuilder.hpp"
#include "sdk/internal/Utilities/Swizzler/Errors.hpp"

#include <gmock/gmock.h>

namespace vosket {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;
using Errors = VSwizzler::Errors;
using Interposer = VSwizzler::Interposer;
using State = VSwizzler::SwizzleHookAny::State;

class Lamp : public NSObject {
public:
    static Class& staticClass() {
        static Class& cls = ClassBuilder<Lamp, NSObject>()
                                .method("colour", [](Lamp&) { return std::string("white"); })
                                .method("shape", [](Lamp&) { return std::string("round"); })
                                .classMethod("maker", [] { return std::string("us"); })
                                .build();
        return cls;
    }
};

class DeskLamp : public Lamp {};
class NSKVONotifying_Lamp : public Lamp {};

std::string ask(NSObject& receiver, const Selector& selector) {
    return send<std::string()>(receiver, selector);
}

/// A replacement that answers what the previous implementation does, and then the suffix.
Interposer::ReplacementHandler appending(const std::string& suffix) {
    return [suffix](const Selector&, const Implementation& previous) {
        return imp_implementationWithBlock(
            [suffix, previous](NSObject& self) { return previous.call<std::string()>(self) + suffix; });
    };
}

std::string failureOf(FunctionRef<void()> work) {
    try {
        work();
    } catch (const Errors& error) {
        return error.errorDescription();
    }
    return "no failure";
}

class Hooks : public testing::Test {
protected:
    std::shared_ptr<Lamp> lamp = make<Lamp>();
    Interposer interposer{Lamp::staticClass()};
};

TEST_F(Hooks, ReplaceInstanceAndClassMethodsAndPutThemBack) {
    auto& colour = interposer.hook("colour", appending("!"));
    auto& maker = interposer.hook("maker", appending("?"), true);
    EXPECT_EQ(ask(*lamp, "colour"), "white!");
    EXPECT_EQ(ask(*make<DeskLamp>(), "colour"), "white!");
    EXPECT_EQ(ask(Lamp::staticClass(), "maker"), "us?");
    EXPECT_EQ(colour.state(), State::interposed());
    EXPECT_EQ(colour.original().value().call<std::string()>(*lamp), "white");
    EXPECT_THAT(colour.debugDescription(), StartsWith("Instance Method: colour -> 0x"));
    EXPECT_THAT(maker.debugDescription(), StartsWith("Class Method: maker -> 0x"));

    interposer.revert();
    EXPECT_EQ(ask(*lamp, "colour"), "white");
    EXPECT_EQ(ask(Lamp::staticClass(), "maker"), "us");
    EXPECT_EQ(colour.state(), State::prepared());

    interposer.apply();
    EXPECT_EQ(ask(*lamp, "colour"), "white!");
}

TEST_F(Hooks, AnInheritedMethodIsAddedToTheSubclassAloneAndForGood) {
    Interposer subclass(classOf<DeskLamp>());
    auto& hook = subclass.hook("colour", appending("!"));
    EXPECT_EQ(ask(*lamp, "colour"), "white");
    EXPECT_FALSE(hook.origIMP());
    EXPECT_THAT(subclass.selectors(), ElementsAre("colour"));

    EXPECT_THAT(failureOf([&] { hook.revert(); }), StartsWith("Reset Unsupported: "));
    EXPECT_EQ(ask(*make<DeskLamp>(), "colour"), "white!");
}

TEST_F(Hooks, NoneIsMadeForAMethodThatTheClassLacksInThatForm) {
    EXPECT_EQ(failureOf([&] { interposer.hook("maker", appending("")); }), "Method not found: -[Lamp maker]");
    EXPECT_EQ(failureOf([&] { interposer.hook("colour", appending(""), true); }), "Method not found: -[Lamp colour]");
    EXPECT_TRUE(interposer.hooks().empty());

    for (const bool isInstanceMethod : {true, false}) {
        EXPECT_EQ(VSwizzler::selectorExistsIn("colour", classOf<DeskLamp>(), isInstanceMethod), isInstanceMethod);
        EXPECT_NE(VSwizzler::selectorExistsIn("maker", classOf<DeskLamp>(), isInstanceMethod), isInstanceMethod);
    }
}

TEST_F(Hooks, AReplacementOfAnotherSignatureIsRefusedAndStopsTheLaterOnes) {
    auto& first = interposer.prepareHook("shape", appending("!"));
    auto& wrong = interposer.prepareHook("colour", [](const Selector&, const Implementation&) {
        return imp_implementationWithBlock([](Lamp&, int) { ADD_FAILURE(); });
    });
    auto& last = interposer.prepareHook("maker", appending("!"), true);

    EXPECT_THAT(failureOf([&] { interposer.apply(); }), StartsWith("Unable to replace -[Lamp.colour]"));
    EXPECT_EQ(ask(*lamp, "colour"), "white");
    EXPECT_EQ(first.state(), State::interposed());
    EXPECT_TRUE(wrong.state().failure());
    EXPECT_EQ(last.state(), State::prepared());
}

TEST_F(Hooks, AStepInTheWrongStateLeavesTheNewestErrorInTheHook) {
    auto& hook = interposer.hook("colour", appending("!"));
    EXPECT_EQ(failureOf([&] { hook.apply(); }), "Method not found: -[Lamp colour]");
    EXPECT_EQ(hook.state(), State::error(Errors::methodNotFound(Lamp::staticClass(), "colour")));
    EXPECT_EQ(ask(*lamp, "colour"), "white!");

    EXPECT_EQ(failureOf([&] { hook.revert(); }), "Unexpected Implementation in -[Lamp colour]: nil");
    EXPECT_NE(hook.state(), State::error(Errors::methodNotFound(Lamp::staticClass(), "colour")));
}

TEST_F(Hooks, AnErrorFromOutsideTheKitLeavesTheStateAlone) {
    auto& hook = interposer.prepareHook(
        "colour", [](const Selector&, const Implementation&) -> Implementation { throw std::range_error("no"); });
    EXPECT_THROW(hook.apply(), std::range_error);
    EXPECT_EQ(hook.state(), State::prepared());
}

TEST_F(Hooks, RevertingFromUnderAnotherHookIsReportedThoughTheOriginalIsBack) {
    auto& lower = interposer.hook("colour", appending("1"));
    const auto& upper = interposer.hook("colour", appending("2"));
    EXPECT_EQ(ask(*lamp, "colour"), "white12");

    EXPECT_EQ(failureOf([&] { lower.revert(); }),
              "Unexpected Implementation in -[Lamp colour]: " + describe(upper.replacementIMP()));
    EXPECT_EQ(ask(*lamp, "colour"), "white");
}

TEST_F(Hooks, AreAppliedOrRevertedTogetherOnlyWhenAllAreInTheRightState) {
    interposer.hook("colour", appending("!"));
    const auto prepareShape = [](Interposer& self) { self.prepareHook("shape", appending("!")); };

    EXPECT_EQ(failureOf([&] { interposer.apply(prepareShape); }), "Invalid State. Expected: prepared");
    EXPECT_EQ(failureOf([&] { interposer.revert(); }), "Invalid State. Expected: interposed");
    EXPECT_EQ(ask(*lamp, "colour") + ask(*lamp, "shape"), "white!round");

    const Interposer built(Lamp::staticClass(), prepareShape);
    EXPECT_EQ(ask(*lamp, "shape"), "round!");
}

TEST_F(Hooks, ObjectsAreRefused) {
    EXPECT_THAT(failureOf([&] { Interposer(lamp).hook("colour", appending("!")); }),
                HasSubstr("object hooks are not supported"));
    EXPECT_EQ(failureOf([] { Interposer(std::shared_ptr<Lamp>(make<DeskLamp>())); }),
              "Unable to hook Lamp posing as DeskLamp/");
    EXPECT_THAT(failureOf([] { Interposer(std::shared_ptr<Lamp>(make<NSKVONotifying_Lamp>())); }),
                StartsWith("Unable to hook object that uses Key Value Observing: "));
}

TEST_F(Hooks, TheErrorsThatNoStepRaisesHaveTheirTexts) {
    const Class& cls = Lamp::staticClass();
    EXPECT_EQ(Errors::classNotFound(cls).errorDescription(), "Method not found: -[Lamp ]");
    EXPECT_EQ(Errors::failedToAllocateClassPair(cls, "Sub").errorDescription(),
              "Failed to allocate class pair: Lamp, Sub");
    EXPECT_EQ(Errors::unableToAddMethod(cls, "glow").errorDescription(), "Unable to add method: -[Lamp glow]");
}

TEST_F(Hooks, TheLogTellsEachStepOnceItIsOnAndHooksOutliveTheirInterposer) {
    testing::internal::CaptureStdout();
    interposer.hook("maker", appending(""), true);
    Interposer::setLoggingEnabled(true);
    Interposer(classOf<DeskLamp>()).hook("colour", appending("!"));
    {
        Interposer passing(Lamp::staticClass());
        passing.hook("shape", appending("!")).revert();
        failureOf([&] { passing.prepareHook("colour", appending("!")).revert(); });
    }
    Interposer::setLoggingEnabled(false);

    std::string expected;
    for (const char* line : {
             R"(Implementation not found: -\[DeskLamp colour\])",
             R"(Swizzled -\[DeskLamp.colour\] Missing IMP, created a new IMP: 0x\w+)",
             R"(Keeping   -\[DeskLamp.colour\] IMP: 0x\w+)",
             R"(Swizzled -\[Lamp.shape\] IMP: 0x\w+ -> 0x\w+)",
             R"(Restored -\[Lamp.shape\] IMP: 0x\w+)",
             R"(Releasing -\[Lamp.shape\] IMP: 0x\w+)",
             R"(Leaking   -\[Lamp.colour\] IMP: nil due to error: unexpectedImplementation\(Lamp, colour, nil\))",
         }) {
        expected.append(R"(\[Interposer\] )").append(line).append("\n");
    }
    EXPECT_THAT(testing::internal::GetCapturedStdout(), MatchesRegex(expected));
    EXPECT_EQ(ask(*make<DeskLamp>(), "colour"), "white!");
}

} // namespace
} // namespace vosket
