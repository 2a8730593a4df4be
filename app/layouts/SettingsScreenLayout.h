#pragma once
#include "app/screens/Settings/SettingsScreenView.h"
#include "engine/scene/GameObject.h"

namespace app {

SettingsScreenView* BuildSettingsScreenView(engine::GameObject* parent);

}  // namespace app
