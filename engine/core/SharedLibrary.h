#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// A shared library opened at run time rather than by the loader at start: for a dependency that
// the first frame does not need (the web transfers, the sound mixer), whose dependencies would
// otherwise all be loaded and relocated before the window can show anything. Kept loaded until
// the process ends: libraries such as these register exit handlers.
class SharedLibrary {
 public:
  // Opens the first of `names` that loads. Ok() tells whether one did, Error() why not.
  explicit SharedLibrary(std::initializer_list<const char*> names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool Ok() const { return _handle != nullptr && _error.empty(); }
  const std::string& Error() const { return _error; }

  // Sets `function` to the library's `symbol`; a missing one makes the library not Ok.
  template <class Function>
  void Bind(Function*& function, const char* symbol) {
    function = reinterpret_cast<Function*>(Find(symbol));
  }

 private:
  void* Find(const char* symbol);

  void* _handle = nullptr;
  std::string _error;
};

}  // namespace engine
