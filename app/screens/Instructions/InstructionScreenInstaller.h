#pragma once
#include <functional>

#include "app/core/ScreenInstaller.h"
#include "app/screens/Instructions/InstructionScreenView.h"

namespace app {

class InstructionScreenInstaller : public ScreenInstaller {
 public:
  std::function<InstructionScreenView*(engine::GameObject*)> instructionScreenView;
  void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace app
