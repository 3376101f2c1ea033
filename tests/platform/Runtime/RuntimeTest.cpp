/*
 * Exercises the object runtime: two-step creation, class names, associated values, messages by
 * selector, guarded calls and in-place storage. Lamp is the registered class that most tests use,
 * and DeskLamp derives from it without registering methods of its own, which shows what is
 * inherited. Changes to a class outlast the test that makes them, so tests that replace methods
 * affect the state shared by the whole process.
 */
#include "platform/Runtime/ClassBuilder.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/OptionalInPlace.hpp"

#include <gmock/gmock.h>

namespace {
using namespace platform;

class Lamp : public NSObject {
public:
    explicit Lamp(std::string* lastWords = nullptr) : lastWords_(lastWords) {}
    // By now the part of a derived class is gone and the dynamic type is Lamp, so the name written
    // here must have been fixed earlier to still be the derived one.
    ~Lamp() override {
        if (lastWords_ != nullptr) {
            *lastWords_ = className();
        }
    }

    static Class& staticClass() {
        // Built on the first call and kept from then on. Lookups use the name given here, which
        // differs from the C++ name on purpose of the tests below.
        static Class& cls = ClassBuilder<Lamp, NSObject>("RuntimeLamp")
                                .initializer<>("init")
                                .method("setLabel:", &Lamp::setLabel)
                                .method("label", &Lamp::label)
                                .classMethod("twice:", [](int number) { return 2 * number; })
                                .build();
        return cls;
    }

    void setLabel(std::string label) { label_ = std::move(label); }
    const std::string& label() const { return label_; }

    std::weak_ptr<Lamp> self;

protected:
    // Runs after construction is complete. In the constructor there would be no owner for a weak
    // reference yet, and firstLabel() would not reach an override.
    void init() override {
        self = weak(this);
        label_ = firstLabel();
    }
    virtual std::string firstLabel() const { return "lamp"; }

private:
    std::string* lastWords_;
    std::string label_;
};

namespace shop {
template <class>
class Shade : public NSObject {};

class DeskLamp : public Lamp {
public:
    using Lamp::Lamp;
    std::string firstLabel() const override { return "desk"; }
};
} // namespace shop

TEST(Objects, SecondStepDispatchesVirtualsAndHandsOutWeakReferences) {
    const auto lamp = make<shop::DeskLamp>();
    EXPECT_EQ(lamp->label(), "desk");
    EXPECT_EQ(lamp->self.lock(), lamp);
}

TEST(Objects, KeepTheirMostDerivedNameIntoTheBasesDestructor) {
    std::string lastWords;
    // The object is a temporary that dies at the end of this statement, so its name is there to
    // check on the next line.
    make<shop::DeskLamp>(&lastWords);
    EXPECT_EQ(lastWords, "DeskLamp");
    EXPECT_EQ(make<Lamp>()->className(), "Lamp");
    // The class's own namespace is left out, but the one within the template argument stays.
    EXPECT_EQ(make<shop::Shade<Selector>>()->className(), "Shade<platform::Selector>");
}

TEST(Objects, AssociatedValuesGoWithTheObjectOrWhenCleared) {
    // The address serves as the key, not the value 0, so the variable must outlive its use.
    static const int key = 0;
    const auto value = std::make_shared<int>(7);
    auto lamp = make<Lamp>();
    lamp->setAssociatedObject(&key, value);
    EXPECT_EQ(*lamp->associatedObject<std::shared_ptr<int>>(&key), value);
    // A lookup with another type than the stored one gives null and not a reinterpreted value.
    EXPECT_EQ(lamp->associatedObject<int>(&key), nullptr);
    lamp->setAssociatedObject(&key, {});
    EXPECT_EQ(value.use_count(), 1);
    lamp->setAssociatedObject(&key, value);
    lamp.reset();
    EXPECT_EQ(value.use_count(), 1);
}

TEST(Messages, ReachAClassAndItsInstancesByName) {
    // Makes sure that the class is registered, as this test may run before any other has asked for
    // it.
    Lamp::staticClass();
    Class* cls = NSClassFromString("RuntimeLamp");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(NSClassFromString("Lamp"), nullptr);

    const auto lamp = send<std::shared_ptr<NSObject>()>(*cls, "init");
    send<void(std::string)>(*lamp, "setLabel:", "hall");
    EXPECT_EQ(send<std::string()>(*lamp, "label"), "hall");
    // DeskLamp registers no "twice:" itself; the class method comes from Lamp.
    EXPECT_EQ(send<int(int)>(classOf<shop::DeskLamp>(), "twice:", 4), 8);
}

TEST(Messages, AnUnknownSelectorOrAWrongSignatureIsRefused) {
    const auto lamp = make<Lamp>();
    EXPECT_FALSE(lamp->respondsTo("twice:"));
    EXPECT_THROW(send<int(int)>(*lamp, "twice:", 1), MessageError);
    EXPECT_THROW(send<void(int)>(*lamp, "setLabel:", 1), MessageError);
    // Returns int where "label" returns a string. The replacement is refused and the old method
    // keeps answering.
    const auto wrong = imp_implementationWithBlock([](Lamp&) { return 1; });
    EXPECT_THROW(class_replaceMethod(Lamp::staticClass(), "label", wrong), MessageError);
    EXPECT_EQ(send<std::string()>(*lamp, "label"), "lamp");
}

TEST(Messages, ReplacingAnInheritedMethodLeavesTheSuperclassAlone) {
    // Calls label() directly in C++ and not by message, so the replacement does not call itself.
    const auto replacement = imp_implementationWithBlock([](Lamp& lamp) { return lamp.label() + "!"; });
    // Nothing is returned because DeskLamp had only the inherited method. The second replacement
    // below finds the first as the class's own and returns it.
    EXPECT_EQ(class_replaceMethod(classOf<shop::DeskLamp>(), "label", replacement), std::nullopt);
    EXPECT_EQ(send<std::string()>(*make<shop::DeskLamp>(), "label"), "desk!");
    EXPECT_EQ(send<std::string()>(*make<Lamp>(), "label"), "lamp");
    EXPECT_EQ(class_replaceMethod(classOf<shop::DeskLamp>(), "label", replacement), replacement);
}

TEST(Diagnostics, AGuardedExceptionIsLoggedAndGoesNoFurther) {
    testing::internal::CaptureStderr();
    runGuarded([] { throw std::runtime_error("out of oil"); });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::EndsWith("] Uncaught exception: out of oil\n"));
}

/// Notes, as it is made and destroyed, whether its room says that it holds an object.
struct Witness;
using WitnessRoom = OptionalInPlace<Witness, 48, 8>;

// The room needs its size and alignment while this type is still incomplete, so they are written
// out by hand. Two references and a string take 8 + 8 + 32 = 48 bytes with libstdc++ on a 64-bit
// platform; a new member needs a larger room.
struct Witness {
    Witness(const WitnessRoom& room, std::vector<std::string>& notes, std::string name)
        : room(room), notes(notes), name(std::move(name)) {
        // Uses the member, since the parameter of the same name has been moved from.
        notes.push_back("made " + this->name + (room ? " in a full room" : " in an empty room"));
    }
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;
    ~Witness() { notes.push_back("destroyed " + name + (room ? " in a full room" : " in an empty room")); }

    const WitnessRoom& room;
    std::vector<std::string>& notes;
    std::string name;
};

TEST(OptionalInPlace, HoldsNoObjectWhileOneIsMadeOrDestroyedAndDestroysWhatItHolds) {
    std::vector<std::string> notes;
    {
        WitnessRoom room;
        EXPECT_FALSE(room);
        room.emplace(room, notes, "first");
        EXPECT_TRUE(room);
        EXPECT_EQ(room->name, "first");
        // The old object must be destroyed, and the room report itself empty, before the new one
        // is made.
        room.emplace(room, notes, "second");
        EXPECT_EQ((*room).name, "second");
        room.reset();
        EXPECT_FALSE(room);
        // Resetting an empty room does nothing: the notes contain one destruction of "second".
        room.reset();
        // Left in place so that the room's own destructor has to destroy it at the end of the
        // block. The notes are declared outside and are still there to be written to.
        room.emplace(room, notes, "third");
    }
    EXPECT_THAT(notes, testing::ElementsAre("made first in an empty room", "destroyed first in an empty room",
                                            "made second in an empty room", "destroyed second in an empty room",
                                            "made third in an empty room", "destroyed third in an empty room"));
}

} // namespace
