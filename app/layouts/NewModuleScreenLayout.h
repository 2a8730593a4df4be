#pragma once
#include "app/screens/NewModule/NewModuleScreenView.h"
#include "engine/scene/GameObject.h"

namespace app {

NewModuleScreenView* BuildNewModuleScreenView(engine::GameObject* parent);

}  // namespace app
