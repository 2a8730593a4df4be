#pragma once
#include "app/addons/AddonPage/AddonScreenView.h"
#include "app/widgets/AssetImageLoader.h"
#include "engine/scene/GameObject.h"

namespace app {

AddonScreenView* BuildAddonScreenView(engine::GameObject* parent);
// One page of the picture strip.
AssetImageLoader* BuildAddonPicture(engine::GameObject* parent);

}  // namespace app
