#pragma once
#include <any>

namespace app {

// The untyped parameter a screen receives: empty, an AddonDto pointer, or an add-on key string.
using ScreenParam = std::any;

}  // namespace app
