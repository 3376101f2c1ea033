#pragma once

namespace platform {

class Canvas;
class UIView;

/// Draws a view and its subviews as they appear at this moment, in the coordinates of its superview.
void render(const UIView& view, Canvas& canvas);

} // namespace platform
