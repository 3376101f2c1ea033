#pragma once

#include "platform/Foundation/Decoder.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/public/Export.hpp"

namespace vosket {

/// A piece of a card's styling that can be switched off. Made with `platform::make`; not synchronised.
class VOSKET_EXPORT VUIAttribute : public platform::NSObject {
public:
    explicit VUIAttribute(bool active) : active_(active) {}
    ~VUIAttribute() override;

    /// Throws `platform::DecodingError`.
    static std::shared_ptr<const VUIAttribute> decode(const platform::Decoder& decoder);
    virtual platform::Value encode() const;

    bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }

protected:
    static bool decodeActive(const platform::Decoder& decoder);

    /// A subclass's entries together with the switch.
    platform::Value encodeWithActive(platform::Dictionary entries) const;

private:
    bool active_;
};

} // namespace vosket
