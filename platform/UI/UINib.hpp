#pragma once

#include "platform/Foundation/NSBundle.hpp"
#include "platform/UI/UIView.hpp"

namespace platform {

/// "<name>.nib" of a bundle: a short JSON file of views, constraints and outlets.
class PLATFORM_EXPORT UINib {
public:
    UINib(std::string name, NSBundle bundle) : name_(std::move(name)), bundle_(std::move(bundle)) {}

    const std::string& name() const { return name_; }
    const NSBundle& bundle() const { return bundle_; }

    /// Makes the views and answers those at the top. The outlet "title" is connected by sending the owner
    /// "setTitle:", `void(std::shared_ptr<UIView>)`. A missing or malformed nib is logged and gives no views.
    std::vector<std::shared_ptr<UIView>> instantiate(NSObject* owner) const;

private:
    std::string name_;
    NSBundle bundle_;
};

} // namespace platform
