#include "engine/core/StackTrace.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string CurrentStackTrace() {
  void* frames[64];
  int count = backtrace(frames, 64);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
  std::string text;
  // The first frame is this function.
  for (int i = 1; i < count; ++i) {
    text += symbols ? symbols.get()[i] : "?";
    text += '\n';
  }
  return text;
}

}  // namespace engine
