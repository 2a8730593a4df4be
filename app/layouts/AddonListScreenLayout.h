#pragma once
#include "app/addons/AddonList/AddonListScreenView.h"
#include "engine/scene/GameObject.h"

namespace app {

AddonListScreenView* BuildAddonListScreenView(engine::GameObject* parent);

}  // namespace app
