#pragma once
#include <memory>
#include <type_traits>

namespace engine {

// A non-owning handle to a GameObject or a Component that turns null once the object is freed
// (at the end of the frame it was destroyed in). Holding one never keeps anything alive.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : _ptr(p) {
    if (p) _alive = p->AliveFlag();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : _ptr(other.Get()) {
    if (_ptr) _alive = other.Flag();
  }

  T* Get() const { return IsAlive() ? _ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return IsAlive(); }
  bool IsAlive() const { return _ptr && _alive && *_alive; }
  void Reset() { _ptr = nullptr; _alive.reset(); }

  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

  const std::shared_ptr<const bool>& Flag() const { return _alive; }

 private:
  T* _ptr = nullptr;
  std::shared_ptr<const bool> _alive;
};

}  // namespace engine
