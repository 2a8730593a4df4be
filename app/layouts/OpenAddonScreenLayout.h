#pragma once
#include "app/addons/OpenAddon/OpenAddonScreenView.h"
#include "engine/scene/GameObject.h"

namespace app {

OpenAddonScreenView* BuildOpenAddonScreenView(engine::GameObject* parent);

}  // namespace app
