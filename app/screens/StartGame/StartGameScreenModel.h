/*
 * Model of the start screen: it holds a table of named asynchronous commands, runs them in order
 * with progress, then waits for the continue press.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/core/IScreenController.h"
#include "app/core/IScreenModel.h"
#include "app/screens/StartGame/StartGameScreenPresenter.h"
#include "app/screens/StartGame/TestLongInitializationService.h"

namespace app {

class StartGameScreenModel : public IScreenModel {
 public:
  using Command = std::function<engine::Task<void>()>;

  StartGameScreenModel(IScreenController* screenController, std::shared_ptr<StartGameScreenPresenter> presenter,
                       TestLongInitializationService* testLongInitializationService);

  // Extra commands must be added before this starts: the progress step is computed once from the
  // table's size.
  engine::Task<void> Run(ScreenParam param) override;
  engine::Task<void> Stop() override;
  void Dispose() override;

  void TweenInit();
  void RegisterCommands();
  // Adds a command after the table's own (tests use it to run several).
  void AddCommand(std::string name, Command command);
  // Run does not call this; it only waits for the press.
  void RunMainMenuModel();

 private:
  IScreenController* _screenController;
  std::shared_ptr<StartGameScreenPresenter> _startGameScreenPresenter;
  std::vector<std::pair<std::string, Command>> _commands;  // insertion order
  // Not owned; the built-in command captures this pointer and needs it while it runs.
  TestLongInitializationService* _testLongInitializationService;
};

}  // namespace app
