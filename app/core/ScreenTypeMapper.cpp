#include "app/core/ScreenTypeMapper.h"

#include <stdexcept>
#include <string>

#include "app/screens/MainMenu/MainMenuScreenModel.h"
#include "app/screens/StartGame/StartGameScreenModel.h"
#include "app/screens/Instructions/InstructionScreenModel.h"
#include "app/screens/Settings/SettingsScreenModel.h"
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenModel.h"
#include "app/addons/AddonList/AddonListScreenModel.h"
#include "app/addons/AddonPage/AddonScreenModel.h"
#include "app/addons/OpenAddon/OpenAddonScreenModel.h"

namespace app {

ScreenTypeMapper::ScreenTypeMapper(engine::DiContainer* diContainer) : _diContainer(diContainer) {
  _map.emplace(ScreenModelMap::StartGame, typeid(StartGameScreenModel));
  _map.emplace(ScreenModelMap::MainMenu, typeid(MainMenuScreenModel));
  _map.emplace(ScreenModelMap::Instructions, typeid(InstructionScreenModel));
  _map.emplace(ScreenModelMap::Settings, typeid(SettingsScreenModel));
  _map.emplace(ScreenModelMap::PrivacyPolicy, typeid(PrivacyPolicyScreenModel));
  _map.emplace(ScreenModelMap::AddonsList, typeid(AddonListScreenModel));
  _map.emplace(ScreenModelMap::AddonPage, typeid(AddonScreenModel));
  _map.emplace(ScreenModelMap::OpenAddonPage, typeid(OpenAddonScreenModel));
}

std::shared_ptr<IScreenModel> ScreenTypeMapper::Resolve(ScreenModelMap screenModelMap) {
  auto it = _map.find(screenModelMap);
  if (it == _map.end()) {
    throw std::out_of_range("The given key '" + std::to_string(static_cast<int>(screenModelMap)) +
                            "' was not present in the dictionary.");
  }
  return _diContainer->ResolveAs<IScreenModel>(it->second);
}

}  // namespace app
