#include "engine/ui/HostRoot.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

GameObject* HostRoot::Get() {
  GameObject* root = Scene::Main().FindRoot(kName);
  return root && !root->IsDestroyed() ? root : nullptr;
}

GameObject* HostRoot::Create() {
  if (GameObject* existing = Get()) return existing;
  GameObject* root = GameObject::Create(kName);
  root->AddComponent<ui::Canvas>();
  auto* scaler = root->AddComponent<ui::CanvasScaler>();
  scaler->uiScaleMode = ui::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = Vec2(1080.0f, 1920.0f);
  scaler->screenMatchMode = ui::ScreenMatchMode::MatchWidthOrHeight;
  scaler->matchWidthOrHeight = 0.0f;
  scaler->Handle();
  return root;
}

void HostRoot::KeepOnTop() {
  if (GameObject* root = Get()) root->Transform().SetAsLastSibling();
}

}  // namespace engine
