#pragma once
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/MemoryPoolSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// A pool of template copies. Spawn(param) takes a despawned copy if there is one, else builds a new
// one under the pool's parent (and injects it); then activates it (OnSpawned) and hands it the
// parameter (Reinitialize). Despawn(item) deactivates it and moves it back under the pool's parent
// (OnDespawned), so it survives whatever it was placed in, and keeps it for the next spawn.
// Subclasses override Reinitialize (and the other hooks when they need more). Copies destroyed
// from outside simply drop out of the pool. Main thread only.
template <class TParam, class TItem>
class MemoryPool {
 public:
  using Builder = std::function<TItem*(GameObject* parent)>;
  using ParentGetter = std::function<GameObject*()>;

  MemoryPool(DiContainer& container, Builder builder, ParentGetter parent, MemoryPoolSettings settings = {})
      : _container(container), _builder(std::move(builder)), _parent(std::move(parent)), _settings(settings) {
    if (!_builder) throw DiError("The pool of " + TypeName<TItem>() + " was given an empty template builder.");
  }
  virtual ~MemoryPool() = default;
  MemoryPool(const MemoryPool&) = delete;
  MemoryPool& operator=(const MemoryPool&) = delete;

  TItem* Spawn(TParam param) {
    Prewarm();
    Prune();
    TItem* item = nullptr;
    if (!_inactive.empty()) {
      item = _inactive.back().Get();
      _inactive.pop_back();
    } else {
      item = Create();
    }
    _active.emplace_back(item);
    OnSpawned(*item);
    Reinitialize(param, *item);
    return item;
  }

  void Despawn(TItem* item) {
    if (!item) throw DiError("A null " + TypeName<TItem>() + " cannot be returned to its pool.");
    auto it = std::find_if(_active.begin(), _active.end(), [item](const Ref<TItem>& r) { return r.Get() == item; });
    if (it == _active.end()) {
      bool idle = std::any_of(_inactive.begin(), _inactive.end(), [item](const Ref<TItem>& r) { return r.Get() == item; });
      throw DiError(idle ? "This " + TypeName<TItem>() + " was already returned to its pool."
                         : "This " + TypeName<TItem>() + " was not spawned by this pool.");
    }
    _active.erase(it);
    OnDespawned(*item);
    if (_settings.maxSize >= 0 && static_cast<int>(_inactive.size()) >= _settings.maxSize) {
      GameObject::Destroy(&item->gameObject());
      return;
    }
    _inactive.emplace_back(item);
  }

  size_t NumActive() const { return CountAlive(_active); }
  size_t NumInactive() const { return CountAlive(_inactive); }
  size_t NumTotal() const { return NumActive() + NumInactive(); }

 protected:
  // A new copy was built and injected: it waits inactive until spawned.
  virtual void OnCreated(TItem& item) { item.gameObject().SetActive(false); }
  virtual void OnSpawned(TItem& item) { item.gameObject().SetActive(true); }
  virtual void OnDespawned(TItem& item) {
    item.gameObject().SetActive(false);
    item.gameObject().Transform().SetParent(_parent ? _parent() : nullptr, false);
  }
  // Gives a spawned copy its parameter; the default does nothing.
  virtual void Reinitialize(const TParam& /*param*/, TItem& /*item*/) {}

  DiContainer& Container() const { return _container; }

 private:
  TItem* Create() {
    TItem* item = _builder(_parent ? _parent() : nullptr);
    if (!item) throw DiError("The template builder of the pool of " + TypeName<TItem>() + " returned nothing.");
    _container.InjectGameObject(&item->gameObject());
    OnCreated(*item);
    return item;
  }
  void Prewarm() {
    if (_prewarmed) return;
    _prewarmed = true;
    for (int i = 0; i < _settings.initialSize; ++i) _inactive.emplace_back(Create());
  }
  // Copies destroyed from outside (with a parent they were left under) are forgotten.
  void Prune() {
    auto gone = [](const Ref<TItem>& r) { return !r || r->gameObject().IsDestroyed(); };
    _inactive.erase(std::remove_if(_inactive.begin(), _inactive.end(), gone), _inactive.end());
    _active.erase(std::remove_if(_active.begin(), _active.end(), gone), _active.end());
  }
  static size_t CountAlive(const std::vector<Ref<TItem>>& list) {
    return static_cast<size_t>(std::count_if(list.begin(), list.end(), [](const Ref<TItem>& r) {
      return r && !r->gameObject().IsDestroyed();
    }));
  }

  DiContainer& _container;
  Builder _builder;
  ParentGetter _parent;
  MemoryPoolSettings _settings;
  bool _prewarmed = false;
  std::vector<Ref<TItem>> _active;
  std::vector<Ref<TItem>> _inactive;
};

}  // namespace engine
