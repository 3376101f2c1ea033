#pragma once

#include "platform/Runtime/Export.hpp"
#include "platform/Runtime/Selector.hpp"

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

namespace platform {

class Class;

/// The root of all objects with identity. They are made with `make<T>(…)` and live in `std::shared_ptr`.
class PLATFORM_EXPORT NSObject : public std::enable_shared_from_this<NSObject> {
public:
    NSObject() = default;
    NSObject(const NSObject&) = delete;
    NSObject& operator=(const NSObject&) = delete;
    virtual ~NSObject();

    /// A class with methods that are reached by name declares this function again; see `ClassBuilder`.
    static Class& staticClass();

    /// The class of the most derived type. It is known from `init()` on, and still in a base's destructor.
    Class& objectClass() const;

    /// The most derived type's name, without namespaces.
    const std::string& className() const;

    bool respondsTo(const Selector& selector) const;

    /// By default the class name and the address.
    virtual std::string description() const;

    /// Keeps a value with the object, under the address of some static variable. An empty value removes the entry.
    /// Not synchronised.
    void setAssociatedObject(const void* key, std::any value);

    /// Null when nothing of that type is kept under the key.
    template <class T>
    const T* associatedObject(const void* key) const {
        if (!associations_) {
            return nullptr;
        }
        const auto entry = associations_->find(key);
        return entry != associations_->end() ? std::any_cast<T>(&entry->second) : nullptr;
    }

protected:
    /// The second step of `make`: virtuals dispatch and `weak(this)` works. An override calls its base first.
    virtual void init() {}

private:
    template <std::derived_from<NSObject> T, class... Arguments>
    friend std::shared_ptr<T> make(Arguments&&... arguments);
    friend class Class;

    Class* class_ = nullptr;
    /// Made with the first entry: few objects have any, and every object pays for the room.
    std::unique_ptr<std::map<const void*, std::any>> associations_;
};

/// The class of a type, given the class of the type itself or of its nearest ancestor that declares one.
PLATFORM_EXPORT Class& classOfType(const std::type_info& type, Class& declared);

/// A type that declares no class of its own gets one with its name and no methods.
template <std::derived_from<NSObject> T>
Class& classOf() {
    static Class& cls = classOfType(typeid(T), T::staticClass());
    return cls;
}

/// Constructs an object, records its class and runs its `init()`.
template <std::derived_from<NSObject> T, class... Arguments>
std::shared_ptr<T> make(Arguments&&... arguments) {
    auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    NSObject& root = *object;
    root.class_ = &classOf<T>();
    root.init();
    return object;
}

/// A strong reference to an object, typed as the pointer is. Null in its constructor and destructor.
template <std::derived_from<NSObject> T>
std::shared_ptr<T> strong(T* object) {
    const auto owner = object != nullptr ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

template <std::derived_from<NSObject> T>
std::weak_ptr<T> weak(T* object) {
    return strong(object);
}

} // namespace platform
