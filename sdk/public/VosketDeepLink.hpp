#pragma once

namespace vosket {

/// A link is a deep link of the SDK when its query has an item of exactly this name, with any value or none.
inline constexpr const char* invitationQueryItemName = "vosket_invitation";

} // namespace vosket
