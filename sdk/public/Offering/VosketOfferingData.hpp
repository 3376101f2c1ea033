#pragma once

#include "platform/Foundation/Value.hpp"
#include "platform/Runtime/NSObject.hpp"
#include "sdk/public/Export.hpp"

namespace vosket {

/// What an offering request and an offering response have in common. Both are made with `platform::make` and own
/// copies of what they are given. They are not synchronised: change none after handing it to the SDK.
class VOSKET_EXPORT _VosketOfferingData : public platform::NSObject {
public:
    _VosketOfferingData() = default;

    static platform::Class& staticClass();

    /// The offering as the page knows it.
    const platform::Dictionary& originalOffering() const { return originalOffering_; }
    void setOriginalOffering(platform::Dictionary offering) { originalOffering_ = std::move(offering); }

    /// The host's own data about where and how the offering was chosen.
    const platform::Dictionary& extraAppContent() const { return extraAppContent_; }
    void setExtraAppContent(platform::Dictionary extra) { extraAppContent_ = std::move(extra); }

    // Pretty-printed. Nothing when the dictionary holds what JSON cannot carry.
    std::optional<std::string> originalOfferingJSON() const;
    std::optional<std::string> extraAppContentJSON() const;

protected:
    _VosketOfferingData(platform::Dictionary offering, platform::Dictionary extra);

private:
    platform::Dictionary originalOffering_;
    platform::Dictionary extraAppContent_;
};

} // namespace vosket
