#pragma once
#include <string>

namespace app {

// The calling thread's stack as text, one frame a line, for error reports.
std::string CurrentStackTrace();

}  // namespace app
