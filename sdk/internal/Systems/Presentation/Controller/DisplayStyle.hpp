#pragma once

namespace vosket {

/// A card of the content's size on its anchor, or the whole window.
enum class DisplayStyle { floating = 0, fullScreen = 1 };

} // namespace vosket
