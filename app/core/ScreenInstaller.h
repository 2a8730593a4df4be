#pragma once
#include "app/core/RootCanvas.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace app {

// Base of the per-screen installers: a scene component that binds its screen's model, presenter
// and view. The container injects `_rootCanvas` before any binding is made.
class ScreenInstaller : public engine::Component, public engine::Injectable {
 public:
  void Inject(engine::DiContainer& container) override { _rootCanvas = container.Resolve<RootCanvas>().get(); }
  virtual void InstallBindings(engine::DiContainer& container) = 0;

 protected:
  // Where every new view copy goes.
  engine::GameObject* SaveZone() const { return &_rootCanvas->SaveZoneParent()->gameObject(); }
  RootCanvas* _rootCanvas = nullptr;
};

}  // namespace app
