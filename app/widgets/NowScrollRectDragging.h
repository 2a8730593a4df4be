#pragma once

namespace app {

// Which scroll view owns the drag in progress of a LinkedScrollRect.
enum class NowScrollRectDragging { Undetected = 0, This = 1, Linked = 2 };

}  // namespace app
