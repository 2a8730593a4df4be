#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneCallback.h"

namespace engine {
namespace {

// Children may be added, moved or freed by the callbacks a walk triggers; the walk keeps going over
// the ones that are still there.
struct ChildSnapshot {
  GameObject* object;
  std::shared_ptr<const bool> alive;
};

std::vector<ChildSnapshot> SnapshotChildren(const GameObject& object) {
  std::vector<ChildSnapshot> out;
  out.reserve(object.Children().size());
  for (GameObject* child : object.Children()) out.push_back({child, child->AliveFlag()});
  return out;
}

}  // namespace

GameObject::GameObject(std::string name) : _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
  *_alive = false;
  for (auto& c : _components) *c->_alive = false;
  _components.clear();
  _children.clear();
  _owned.clear();
}

GameObject*& GameObject::ConstructingOwner() {
  static GameObject* owner = nullptr;
  return owner;
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(name));
  GameObject* raw = object.get();
  raw->_activeInHierarchy = parent ? parent->_activeInHierarchy : true;
  if (parent) {
    parent->InsertChild(std::move(object), parent->_children.size());
    parent->NotifyChildrenChanged();
  } else {
    Scene::Main().AddRoot(std::move(object), Scene::Main()._roots.size());
  }
  return raw;
}

// An explicit Destroy sticks even when an ancestor is already doomed, so moving the object out of
// that ancestor does not save it.
void GameObject::Destroy(GameObject* object) {
  if (!object || object->_destroyRequested) return;
  object->_destroyRequested = true;
  ++Scene::Main()._destroyCalls;
  Scene::Main()._pendingObjects.push_back({object, object->_alive});
}

void GameObject::Destroy(Component* component) {
  if (!component || component->_destroyRequested) return;
  component->_destroyRequested = true;
  ++Scene::Main()._destroyCalls;
  Scene::Main()._pendingComponents.push_back({component, component->_alive});
}

bool GameObject::IsDestroyed() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (o->_destroyRequested) return true;
  return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (GameObject* child : _children)
    if (child->_name == name) return child;
  return nullptr;
}

GameObject* GameObject::Root() {
  GameObject* o = this;
  while (o->_parent) o = o->_parent;
  return o;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  RefreshActive(_parent ? _parent->_activeInHierarchy : true);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  _components.push_back(std::move(component));
  if (_activeInHierarchy) {
    raw->RunAwake();
    raw->RunEnable();
  }
}

void GameObject::InsertChild(std::unique_ptr<GameObject> child, size_t index) {
  child->_parent = this;
  index = std::min(index, _children.size());
  _children.insert(_children.begin() + static_cast<std::ptrdiff_t>(index), child.get());
  _owned.push_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::ExtractChild(GameObject* child) {
  auto it = std::find(_children.begin(), _children.end(), child);
  if (it == _children.end()) return nullptr;
  _children.erase(it);
  auto owned = std::find_if(_owned.begin(), _owned.end(), [&](const auto& p) { return p.get() == child; });
  std::unique_ptr<GameObject> out = std::move(*owned);
  _owned.erase(owned);
  out->_parent = nullptr;
  return out;
}

void GameObject::NotifyChildrenChanged() {
  if (IsDestroyed()) return;
  for (size_t i = 0; i < _components.size(); ++i) {
    Component* c = _components[i].get();
    if (c->_enableCalled) SceneCallback([c] { c->OnTransformChildrenChanged(); });
  }
}

void GameObject::NotifyParentChanged() {
  auto alive = _alive;
  for (size_t i = 0; i < _components.size() && *alive; ++i) {
    Component* c = _components[i].get();
    if (c->_enableCalled) SceneCallback([c] { c->OnTransformParentChanged(); });
  }
  for (auto& child : SnapshotChildren(*this))
    if (*child.alive && child.object->_parent == this) child.object->NotifyParentChanged();
}

void GameObject::RefreshActive(bool parentActive) {
  bool now = parentActive && _activeSelf;
  if (now == _activeInHierarchy) return;
  _activeInHierarchy = now;
  auto alive = _alive;
  // Components added by these callbacks run their own Awake/OnEnable in AddComponent.
  size_t count = _components.size();
  for (size_t i = 0; i < count && *alive; ++i) {
    Component* c = _components[i].get();
    if (now) {
      if (!_activeInHierarchy) break;  // a callback switched us off again
      c->RunAwake();
      c->RunEnable();
    } else {
      c->RunDisable();
    }
  }
  if (!*alive) return;
  for (auto& child : SnapshotChildren(*this))
    if (*child.alive && child.object->_parent == this) child.object->RefreshActive(_activeInHierarchy);
}

void GameObject::MarkDestroyed() {
  _destroyRequested = true;
  for (auto& c : _components) c->_destroyRequested = true;
  for (GameObject* child : _children) child->MarkDestroyed();
}

void GameObject::RunDestruction() {
  MarkDestroyed();
  auto alive = _alive;
  // OnDisable over the whole subtree, parent first; then OnDestroy, parent first, so a parent still
  // sees its children intact; then the tokens, which may resume coroutines inline.
  RunDisablePass();
  if (*alive) RunDestroyPass();
  if (*alive) CancelTokens();
}

void GameObject::RunDisablePass() {
  auto alive = _alive;
  for (size_t i = 0; i < _components.size() && *alive; ++i) _components[i]->RunDisable();
  if (!*alive) return;
  for (auto& child : SnapshotChildren(*this))
    if (*child.alive && child.object->_parent == this) child.object->RunDisablePass();
}

void GameObject::RunDestroyPass() {
  MarkDestroyed();  // objects created by the callbacks below go too
  auto alive = _alive;
  for (size_t i = 0; i < _components.size() && *alive; ++i) {
    Component* c = _components[i].get();
    if (c->_awoken && !c->_destroyCalled) {
      c->_destroyCalled = true;
      SceneCallback([c] { c->OnDestroy(); });
    }
  }
  if (!*alive) return;
  for (auto& child : SnapshotChildren(*this))
    if (*child.alive && child.object->_parent == this) child.object->RunDestroyPass();
}

void GameObject::CancelTokens() {
  auto alive = _alive;
  _destroySource.Cancel();
  for (size_t i = 0; i < _components.size() && *alive; ++i) _components[i]->_destroySource.Cancel();
  if (!*alive) return;
  for (auto& child : SnapshotChildren(*this))
    if (*child.alive && child.object->_parent == this) child.object->CancelTokens();
}

void GameObject::DestroyComponentNow(Component* component) {
  auto alive = component->_alive;
  component->RunDisable();
  if (*alive && component->_awoken && !component->_destroyCalled) {
    component->_destroyCalled = true;
    SceneCallback([component] { component->OnDestroy(); });
  }
  if (*alive) component->_destroySource.Cancel();
  if (!*alive) return;
  auto it = std::find_if(_components.begin(), _components.end(),
                         [&](const auto& p) { return p.get() == component; });
  if (it == _components.end()) return;
  std::unique_ptr<Component> doomed = std::move(*it);
  _components.erase(it);
  *doomed->_alive = false;
}

}  // namespace engine
