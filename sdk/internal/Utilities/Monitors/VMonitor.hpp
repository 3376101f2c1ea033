#pragma once

#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/Diagnostics.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/internal/Namespace.hpp"

namespace vosket {

class VMonitorDelegate {
public:
    virtual ~VMonitorDelegate() = default;

    virtual void didPublish(const Dictionary& event) = 0;
};

/// Something that watches while it is active.
class VMonitorProtocol {
public:
    virtual ~VMonitorProtocol() = default;

    virtual bool isActive() const = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;

    virtual std::shared_ptr<VMonitorDelegate> delegate() const = 0;
    virtual void setDelegate(std::weak_ptr<VMonitorDelegate> delegate) = 0;
};

class VMonitor : public NSObject, public virtual VMonitorProtocol {
public:
    bool isActive() const override { fatalError("Always override"); }
    void activate() override { fatalError("Always override"); }
    void deactivate() override { fatalError("Always override"); }

    std::shared_ptr<VMonitorDelegate> delegate() const override { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VMonitorDelegate> delegate) override { delegate_ = std::move(delegate); }

private:
    std::weak_ptr<VMonitorDelegate> delegate_;
};

} // namespace vosket
