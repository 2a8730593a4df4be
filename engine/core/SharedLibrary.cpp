#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    _handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (_handle) {
      _error.clear();  // the names tried before do not matter
      return;
    }
    const char* reason = dlerror();
    if (!_error.empty()) _error += "; ";
    _error += reason ? reason : std::string("cannot open ") + name;
  }
  if (_error.empty()) _error = "no library named";
}

void* SharedLibrary::Find(const char* symbol) {
  if (!_handle) return nullptr;
  dlerror();
  void* found = dlsym(_handle, symbol);
  if (!found && _error.empty()) {
    const char* reason = dlerror();
    _error = reason ? reason : std::string("no symbol ") + symbol;
  }
  return found;
}

}  // namespace engine
