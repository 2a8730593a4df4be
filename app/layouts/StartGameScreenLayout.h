#pragma once
#include "app/screens/StartGame/StartGameScreenView.h"

namespace app {

// The start view: logo, app name, the climbing number and the Continue button (hidden at first).
StartGameScreenView* BuildStartGameScreenView(engine::GameObject* parent);

}  // namespace app
