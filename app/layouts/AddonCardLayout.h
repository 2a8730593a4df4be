#pragma once
#include "app/addons/AddonList/AddonListCardView.h"
#include "engine/scene/GameObject.h"

namespace app {

AddonListCardView* BuildAddonListCardView(engine::GameObject* parent);

}  // namespace app
