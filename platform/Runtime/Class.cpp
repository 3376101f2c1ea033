#include "platform/Runtime/Class.hpp"

#include "platform/Runtime/Immortal.hpp"
#include "platform/Runtime/TypeName.hpp"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

namespace platform {
namespace {

struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<Class>> byType;
    std::map<std::string, Class*, std::less<>> byName;
};

Synchronized<Registry>& registry() {
    static Immortal<Synchronized<Registry>> registry;
    return *registry;
}

} // namespace

Class::Class(const std::type_info& type, Class* superclass, std::string_view runtimeName)
    : typeName_(unqualifiedTypeName(type)), runtimeName_(runtimeName.empty() ? typeName_ : runtimeName),
      superclass_(superclass) {}

std::unique_ptr<Class> Class::withMetaclass(const std::type_info& type, Class* superclass,
                                            std::string_view runtimeName) {
    std::unique_ptr<Class> cls(new Class(type, superclass, runtimeName));
    cls->metaclass_.reset(new Class(type, superclass != nullptr ? superclass->class_ : nullptr, runtimeName));
    cls->class_ = cls->metaclass_.get();
    return cls;
}

Class& Class::define(const std::type_info& type, Class* superclass, std::string_view runtimeName) {
    const auto classes = registry().lock();
    auto& cls = classes->byType[type];
    if (!cls) {
        cls = withMetaclass(type, superclass, runtimeName);
    }
    classes->byName.emplace(cls->runtimeName_, cls.get());
    return *cls;
}

Class& classOfType(const std::type_info& type, Class& declared) {
    const auto classes = registry().lock();
    auto& cls = classes->byType[type];
    if (!cls) {
        cls = Class::withMetaclass(type, &declared, {});
    }
    return *cls;
}

Class* NSClassFromString(std::string_view runtimeName) {
    const auto classes = registry().lock();
    const auto entry = classes->byName.find(runtimeName);
    return entry != classes->byName.end() ? entry->second : nullptr;
}

std::optional<Method> class_getInstanceMethod(const Class& cls, const Selector& selector) {
    for (const Class* owner = &cls; owner != nullptr; owner = owner->superclass()) {
        const auto methods = owner->methods_.lock();
        if (const auto method = std::ranges::find(*methods, selector, &Method::name); method != methods->end()) {
            return *method;
        }
    }
    return std::nullopt;
}

std::vector<Method> class_copyMethodList(const Class& cls) {
    return cls.methods_.copy();
}

std::optional<Implementation> class_replaceMethod(Class& cls, const Selector& selector, Implementation implementation) {
    if (const auto current = class_getInstanceMethod(cls, selector)) {
        current->implementation.requireSignature(implementation.signature());
    }
    const auto methods = cls.methods_.lock();
    if (const auto own = std::ranges::find(*methods, selector, &Method::name); own != methods->end()) {
        return std::exchange(own->implementation, std::move(implementation));
    }
    methods->push_back({selector, std::move(implementation)});
    return std::nullopt;
}

Implementation class_getMethodImplementation(const Class& cls, const Selector& selector) {
    if (auto method = class_getInstanceMethod(cls, selector)) {
        return std::move(method->implementation);
    }
    throw MessageError(cls.runtimeName() + " does not answer " + selector.name());
}

} // namespace platform
