#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/async/UnobservedExceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneCallback.h"

namespace engine {

Component::Component() : _owner(GameObject::ConstructingOwner()) {
  if (!_owner) throw std::logic_error("A component is made by GameObject::AddComponent, never on its own");
}

Component::~Component() { *_alive = false; }

RectTransform& Component::rectTransform() const { return _owner->Transform(); }

bool Component::IsDestroyed() const { return _destroyRequested || _owner->IsDestroyed(); }

bool Component::IsActiveAndEnabled() const { return _enableCalled; }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (enabled) RunEnable();
  else RunDisable();
}

void Component::RunAwake() {
  if (_awoken) return;
  _awoken = true;
  SceneCallback([this] { Awake(); });
}

void Component::RunEnable() {
  if (!_awoken || !_enabled || _enableCalled || !_owner->ActiveInHierarchy()) return;
  _enableCalled = true;
  SceneCallback([this] { OnEnable(); });
}

void Component::RunDisable() {
  if (!_enableCalled) return;
  _enableCalled = false;
  SceneCallback([this] { OnDisable(); });
}

void Component::RunStart() {
  if (_started) return;
  _started = true;
  SceneCallback([this] { Start(); });
}

}  // namespace engine
