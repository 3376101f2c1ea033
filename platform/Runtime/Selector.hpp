#pragma once

#include <compare>
#include <string>
#include <utility>

namespace platform {

/// The name of a method, such as "viewDidAppear:".
class Selector {
public:
    Selector(const char* name) : name_(name) {}
    explicit Selector(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    auto operator<=>(const Selector&) const = default;

private:
    std::string name_;
};

inline Selector NSSelectorFromString(std::string name) {
    return Selector(std::move(name));
}

} // namespace platform
