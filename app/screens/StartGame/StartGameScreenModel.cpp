/*
 * Runs start-up behind a progress view. Run initializes the tween engine, makes sure the built-in
 * command is in the table, then executes the commands one after another, pairing each with a
 * progress update. When the last is done it shows the continue button and finishes once that is
 * pressed.
 */
#include "app/screens/StartGame/StartGameScreenModel.h"

#include "engine/async/WhenAll.h"
#include "engine/tween/TweenManager.h"

namespace app {

StartGameScreenModel::StartGameScreenModel(IScreenController* screenController,
                                           std::shared_ptr<StartGameScreenPresenter> presenter,
                                           TestLongInitializationService* testLongInitializationService)
    : _screenController(screenController),
      _startGameScreenPresenter(std::move(presenter)),
      _testLongInitializationService(testLongInitializationService) {}

void StartGameScreenModel::TweenInit() {
  // Capacity 240 tweens and 30 sequences, no safe-mode messages, recycling on.
  engine::TweenManager::Init(true, true, 240, 30).SetSafeModeMessages(false).SetSmoothDeltaTime(true);
}

// A second call finds the entry and adds nothing. Inserting at the front runs it before commands
// added earlier through AddCommand.
void StartGameScreenModel::RegisterCommands() {
  auto* service = _testLongInitializationService;
  for (auto& [name, command] : _commands)
    if (name == "First Service") return;
  _commands.insert(_commands.begin(), {"First Service", [service] { return service->Init(); }});
}

void StartGameScreenModel::AddCommand(std::string name, Command command) {
  _commands.emplace_back(std::move(name), std::move(command));
}

engine::Task<void> StartGameScreenModel::Run(ScreenParam) {
  _startGameScreenPresenter->Initialize(this);
  TweenInit();
  RegisterCommands();
  // RegisterCommands guarantees at least one entry, so the division is never by zero. Four
  // commands give targets 0.25, 0.5, 0.75 and 1.
  float timing = 1.0f / static_cast<float>(_commands.size());
  float currentTiming = timing;
  for (size_t i = 0; i < _commands.size(); ++i) {
    auto work = _commands[i].second();
    auto progress = _startGameScreenPresenter->UpdateViewWithModelData(currentTiming);
    // Built outside the await: g++ 12 cannot keep an initializer list alive across a suspension.
    std::vector<engine::Task<void>> step;
    step.push_back(work);
    step.push_back(progress);
    // The loop moves to the next command only after both the work and the progress update end.
    co_await engine::WhenAll(std::move(step));
    currentTiming += timing;
  }
  _startGameScreenPresenter->ShowContinueButton();
  co_await _startGameScreenPresenter->WaitForContinueButtonPress();
}

void StartGameScreenModel::RunMainMenuModel() { _screenController->RunModel(ScreenModelMap::MainMenu, {}); }

engine::Task<void> StartGameScreenModel::Stop() { return _startGameScreenPresenter->HideScreenView(); }

// Asks only for listener removal; unlike the main menu's model, it makes no dispose call on the
// presenter.
void StartGameScreenModel::Dispose() { _startGameScreenPresenter->RemoveViewEventListeners(); }

}  // namespace app
