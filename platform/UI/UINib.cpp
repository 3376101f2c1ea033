/*
 * Turns a JSON nib into views and connects them to an owner. A loader made for one call builds the
 * view tree depth first, collecting ids and outlets on the way, then adds the constraints, which
 * may name any of those ids. Only then does it send the outlets to the owner and wake the views.
 * An error on the way is thrown, and instantiate turns it into a log line and an empty result.
 */
#include "platform/UI/UINib.hpp"

#include "platform/Foundation/Coding.hpp"
#include "platform/Foundation/FileManager.hpp"
#include "platform/Foundation/JSON.hpp"
#include "platform/Foundation/NSCoder.hpp"
#include "platform/Runtime/Class.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/UI/UIButton.hpp"
#include "platform/UI/detail/NibProperties.hpp"

namespace platform {
namespace {

using Views = std::vector<std::shared_ptr<UIView>>;
using Attribute = NSLayoutConstraint::Attribute;
using Relation = NSLayoutConstraint::Relation;
using SetOutlet = void(std::shared_ptr<UIView>);

// Being noreturn, it lets callers go on below their checks without a branch for the bad value.
[[noreturn]] void reject(const Decoder& value, const std::string& reason) {
    value.fail(DecodingError::Kind::dataCorrupted, reason);
}

// A missing key reads as an empty list, which makes "constraints" and "subviews" optional.
std::vector<Decoder> listAt(const Decoder& object, std::string_view key) {
    const auto list = object.memberIfPresent(key);
    return list ? list->elements() : std::vector<Decoder>{};
}

// Whatever is not named here counts as vertical, so a new horizontal attribute or dimension has to
// be added to these tests.
NSLayoutAnchorKind kindOf(Attribute attribute) {
    if (attribute == Attribute::width || attribute == Attribute::height) {
        return NSLayoutAnchorKind::dimension;
    }
    const bool isHorizontal =
        attribute == Attribute::leading || attribute == Attribute::trailing || attribute == Attribute::centerX;
    return isHorizontal ? NSLayoutAnchorKind::xAxis : NSLayoutAnchorKind::yAxis;
}

Selector setterOf(std::string outlet) {
    // Only an ASCII small letter is raised. Other first characters stay: "_title" becomes
    // "set_title:".
    if (!outlet.empty() && outlet[0] >= 'a' && outlet[0] <= 'z') {
        outlet[0] += 'A' - 'a';
    }
    return NSSelectorFromString("set" + outlet + ":");
}

/// Makes the views of one nib. The owner hears nothing of them unless the whole nib is sound.
class Loader {
public:
    Loader(const NSBundle& bundle, NSObject* owner) : bundle_(bundle), owner_(owner) {
        // Each staticClass builds its class on the first call. Calling them here lets a nib name
        // these classes even if the program has not used them yet.
        for (const auto define : {&UILabel::staticClass, &UIImageView::staticClass, &UIButton::staticClass}) {
            define();
        }
    }

    Views load(const Decoder& nib) {
        Views topViews;
        for (const Decoder& entry : nib.member("views").elements()) {
            topViews.push_back(loadView(entry));
        }
        for (const Decoder& entry : listAt(nib, "constraints")) {
            loadConstraint(entry);
        }
        // The list is filled only when there is an owner, so the pointer is not null inside this
        // loop.
        for (const auto& [setter, view] : outlets_) {
            send<SetOutlet>(*owner_, setter, view);
        }
        // Views wake after all outlets are set, and subviews before the view that holds them.
        std::ranges::for_each(allViews_, &UIView::awakeFromNib);
        return topViews;
    }

private:
    std::shared_ptr<UIView> loadView(const Decoder& entry) {
        const auto view = makeView(entry);
        applyNibProperties(*view, entry, bundle_);
        // A second view with the same id makes emplace fail. Without this check, constraints would
        // silently go to the first one.
        if (const auto id = entry.decodeIfPresent<std::string>("id"); id && !viewsByID_.emplace(*id, view).second) {
            reject(entry, "the id \"" + *id + "\" is taken");
        }
        // Without an owner, outlets are neither checked nor connected.
        if (const auto outlet = entry.memberIfPresent("outlet"); outlet && owner_ != nullptr) {
            addOutlet(*outlet, view);
        }
        for (const Decoder& subviewEntry : listAt(entry, "subviews")) {
            const auto subview = loadView(subviewEntry);
            // A subview with a "frame" is placed by it and its autoresizing mask. One without is
            // left to the constraints of the nib.
            subview->setTranslatesAutoresizingMaskIntoConstraints(subviewEntry.memberIfPresent("frame").has_value());
            view->addSubview(subview);
        }
        // Added after the recursion: a view A holding B and C gives the order B, C, A.
        allViews_.push_back(view);
        return view;
    }

    static std::shared_ptr<UIView> makeView(const Decoder& entry) {
        const auto name = entry.decodeIfPresent<std::string>("class").value_or("UIView");
        Dictionary values = *entry.value().asDictionary();
        // The subviews are made by loadView, so the initialiser gets the entry without them.
        values.erase("subviews");
        Class* cls = NSClassFromString(name);
        const bool canBeMade = cls != nullptr && cls->respondsTo("initWithCoder:");
        const auto object =
            canBeMade ? send<std::shared_ptr<NSObject>(NSCoder)>(*cls, "initWithCoder:", NSCoder(std::move(values)))
                      : nullptr;
        // An inherited initialiser makes an object of the base class.
        auto view = std::dynamic_pointer_cast<UIView>(object);
        // A subclass of UILabel that lacks its own initialiser would come back as a plain UILabel.
        // Comparing the classes catches that, and a null view covers an unknown class.
        if (!view || &view->objectClass() != cls) {
            reject(entry, "\"" + name + "\" is no class of views with an initWithCoder: of its own");
        }
        return view;
    }

    // Checks the setter now but only notes it down, so a wrong outlet is found before the owner is
    // sent anything. The signature tested must be the one that load sends with.
    void addOutlet(const Decoder& outlet, const std::shared_ptr<UIView>& view) {
        const Selector setter = setterOf(outlet.decode<std::string>());
        const auto method = class_getInstanceMethod(owner_->objectClass(), setter);
        if (!method || !method->implementation.hasSignature<SetOutlet>()) {
            reject(outlet, owner_->className() + " has no method " + setter.name() + " that takes a view");
        }
        outlets_.emplace_back(setter, view);
    }

    void loadConstraint(const Decoder& entry) const {
        const NSLayoutConstraint::Item first = loadItem(entry.member("first"));
        const auto other = entry.memberIfPresent("second");
        const auto second = other ? loadItem(*other) : NSLayoutConstraint::Item{};
        // Without a second item the constraint is against a constant, which only a dimension can
        // be. "title.width" may stand alone, "title.leading" may not.
        if (kindOf(first.attribute) != (other ? kindOf(second.attribute) : NSLayoutAnchorKind::dimension)) {
            reject(entry, "it relates attributes of different kinds");
        }
        const auto relation = entry.memberIfPresent("relation");
        const auto constraint = make<NSLayoutConstraint>(
            first,
            relation ? static_cast<Relation>(decodeChoice(*relation, NSLayoutConstraint::relationNames))
                     : Relation::equal,
            second, entry.decodeIfPresent<CGFloat>("multiplier").value_or(1),
            entry.decodeIfPresent<CGFloat>("constant").value_or(0));
        // The priority is set before the constraint is activated, so it already counts when the
        // constraint takes effect.
        constraint->setPriority(entry.decodeIfPresent<UILayoutPriority>("priority").value_or(UILayoutPriorityRequired));
        constraint->setActive(true);
        // Activation reports failure only through this flag.
        if (!constraint->isActive()) {
            reject(entry, "its views have no common ancestor");
        }
    }

    /// From "id.attribute".
    NSLayoutConstraint::Item loadItem(const Decoder& value) const {
        const auto text = value.decode<std::string>();
        // The last full stop divides the text, so ids may contain some themselves:
        // "form.title.width" is the width of "form.title".
        const std::size_t dot = text.rfind('.');
        const auto view = viewsByID_.find(text.substr(0, dot));
        // With no full stop, substr takes the whole text, which could happen to be an id. The
        // first test rejects it all the same.
        if (dot == std::string::npos || view == viewsByID_.end()) {
            reject(value, "\"" + text + "\" is not the id of a view, a full stop and an attribute");
        }
        const Value attribute = text.substr(dot + 1);
        // The coding path of the original value is passed on, so an error about the attribute
        // points to its place in the nib. The cast needs attributeNames to stay in step with the
        // enum.
        return {view->second, static_cast<Attribute>(decodeChoice(Decoder(attribute, value.codingPath()),
                                                                  NSLayoutConstraint::attributeNames))};
    }

    const NSBundle& bundle_;
    // May be null.
    NSObject* owner_;
    Views allViews_;
    std::map<std::string, std::shared_ptr<UIView>> viewsByID_;
    std::vector<std::pair<Selector, std::shared_ptr<UIView>>> outlets_;
};

} // namespace

Views UINib::instantiate(NSObject* owner) const {
    // Logs and answers an empty list, so that each way of failing can return it directly.
    const auto failure = [this](const std::string& reason) {
        NSLog("Cannot load the nib \"" + name_ + "\" of " + bundle_.bundlePath().string() + ": " + reason);
        return Views{};
    };
    const auto path = bundle_.pathForResource(name_, "nib");
    if (!path) {
        return failure("there is no such file");
    }
    try {
        const auto document = parseJSON(asText(FileManager::read(*path)));
        return document ? Loader(bundle_, owner).load(Decoder(*document)) : failure("it is not JSON");
    } catch (const std::exception& error) {
        return failure(error.what());
    }
}

} // namespace platform
