#pragma once
#include "app/screens/Instructions/InstructionScreenView.h"
#include "engine/scene/GameObject.h"

namespace app {

InstructionScreenView* BuildInstructionScreenView(engine::GameObject* parent);

}  // namespace app
