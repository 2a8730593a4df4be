#pragma once
#include "app/screens/MainMenu/MainMenuScreenView.h"

namespace app {

MainMenuScreenView* BuildMainMenuScreenView(engine::GameObject* parent);

}  // namespace app
