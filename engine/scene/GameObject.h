#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

// A named node of the scene: an active flag, a RectTransform, ordered children and components, all
// owned by it. Roots are owned by Scene::Main(). Destroy is deferred to the end of the frame
// (Scene::FlushDestroyed); until then the object stays reachable, with IsDestroyed() true.
class GameObject {
 public:
  // Creates an active object under `parent` (which owns it), or as a scene root when parent is null.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  // Deferred to the end of the frame; children go too. Null and repeated calls are harmless.
  // At the end of the frame: OnDisable over the subtree (where it was active and enabled), OnDestroy
  // parent first, depth first (only components that had Awake), the destroy tokens cancelled, then
  // the object leaves its parent (whose components hear OnTransformChildrenChanged) and is freed.
  // A child moved out of a doomed parent before then survives, unless it was destroyed itself.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // Destroy was called on it or an ancestor: it goes at the end of the frame.
  bool IsDestroyed() const;

  RectTransform& Transform() { return _transform; }
  const RectTransform& Transform() const { return _transform; }
  GameObject* Parent() const { return _parent; }
  const std::vector<GameObject*>& Children() const { return _children; }
  GameObject* FindChild(std::string_view name) const;
  // The object at the top of this one's hierarchy (itself for a root).
  GameObject* Root();

  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetOrAddComponent();

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
  // Cancelled when this object (or an ancestor) is destroyed.
  CancellationToken DestroyToken() const { return _destroySource.Token(); }
  std::shared_ptr<const bool> AliveFlag() const { return _alive; }

 private:
  friend class Scene;
  friend class RectTransform;
  friend class Component;

  explicit GameObject(std::string name);

  // Set by AddComponent so the component's constructor can reach its owner.
  static GameObject*& ConstructingOwner();
  void AttachComponent(std::unique_ptr<Component> component);

  // Hierarchy plumbing shared by Create, SetParent and sibling moves.
  void InsertChild(std::unique_ptr<GameObject> child, size_t index);
  std::unique_ptr<GameObject> ExtractChild(GameObject* child);
  void NotifyChildrenChanged();
  void NotifyParentChanged();
  // Re-evaluates activeInHierarchy under a parent of the given state, firing Awake/OnEnable/OnDisable.
  void RefreshActive(bool parentActive);
  void MarkDestroyed();
  // Runs the end-of-frame destruction of this subtree: OnDisable, OnDestroy (parent first, depth first),
  // tokens cancelled; the caller detaches and frees.
  void RunDestruction();
  void RunDisablePass();
  void RunDestroyPass();
  void CancelTokens();
  void DestroyComponentNow(Component* component);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string _name;
  bool _activeSelf = true;
  bool _activeInHierarchy = false;
  bool _destroyRequested = false;
  GameObject* _parent = nullptr;
  RectTransform _transform;
  std::vector<GameObject*> _children;               // sibling order
  std::vector<std::unique_ptr<GameObject>> _owned;  // ownership of the children, any order
  std::vector<std::unique_ptr<Component>> _components;
  CancellationTokenSource _destroySource;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  GameObject*& slot = ConstructingOwner();
  GameObject* previous = slot;
  slot = this;
  std::unique_ptr<T> component;
  try {
    component = std::make_unique<T>(std::forward<A>(args)...);
  } catch (...) {
    slot = previous;
    throw;
  }
  slot = previous;
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : _components)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  if (!includeInactive && !_activeInHierarchy) return;
  for (const auto& c : _components) {
    if (auto* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (GameObject* child : _children) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (auto* t = GetComponent<T>()) return t;
  return AddComponent<T>();
}

template <class T>
T* Component::GetComponent() const {
  return _owner->template GetComponent<T>();
}

}  // namespace engine
