#pragma once
#include <string>

namespace engine {

// The calling thread's stack as text, one frame a line, for error reports.
std::string CurrentStackTrace();

}  // namespace engine
