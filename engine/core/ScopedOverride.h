#pragma once
#include <utility>

namespace engine {

// Puts a value into a process-wide seam (a launcher, a stand-in handler) for the life of the
// object, then puts back the value it replaced, so a test that ends early leaves nothing behind.
template <typename Value>
class ScopedOverride {
 public:
  using Getter = Value (*)();
  using Setter = void (*)(Value);

  ScopedOverride(Getter get, Setter set, Value value) : _set(set), _previous(get()) { _set(std::move(value)); }
  ~ScopedOverride() { _set(std::move(_previous)); }
  ScopedOverride(const ScopedOverride&) = delete;
  ScopedOverride& operator=(const ScopedOverride&) = delete;

 private:
  Setter _set;
  Value _previous;
};

}  // namespace engine
