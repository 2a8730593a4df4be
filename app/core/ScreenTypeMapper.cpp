#include "app/core/ScreenTypeMapper.h"

#include <stdexcept>
#include <string>

#include "app/screens/MainMenu/MainMenuScreenModel.h"
#include "app/screens/StartGame/StartGameScreenModel.h"
#if __has_include("app/screens/Instructions/InstructionScreenModel.h")
#include "app/screens/Instructions/InstructionScreenModel.h"
#define HAS_INSTRUCTIONS 1
#endif
#if __has_include("app/screens/Settings/SettingsScreenModel.h")
#include "app/screens/Settings/SettingsScreenModel.h"
#define HAS_SETTINGS 1
#endif
#if __has_include("app/screens/PrivacyPolicy/PrivacyPolicyScreenModel.h")
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenModel.h"
#define HAS_PRIVACY 1
#endif
#if __has_include("app/addons/AddonList/AddonListScreenModel.h")
#include "app/addons/AddonList/AddonListScreenModel.h"
#define HAS_ADDON_LIST 1
#endif
#if __has_include("app/addons/AddonPage/AddonScreenModel.h")
#include "app/addons/AddonPage/AddonScreenModel.h"
#define HAS_ADDON_PAGE 1
#endif
#if __has_include("app/addons/OpenAddon/OpenAddonScreenModel.h")
#include "app/addons/OpenAddon/OpenAddonScreenModel.h"
#define HAS_OPEN_ADDON 1
#endif

namespace app {

ScreenTypeMapper::ScreenTypeMapper(engine::DiContainer* diContainer) : _diContainer(diContainer) {
  _map.emplace(ScreenModelMap::StartGame, typeid(StartGameScreenModel));
  _map.emplace(ScreenModelMap::MainMenu, typeid(MainMenuScreenModel));
#ifdef HAS_INSTRUCTIONS
  _map.emplace(ScreenModelMap::Instructions, typeid(InstructionScreenModel));
#endif
#ifdef HAS_SETTINGS
  _map.emplace(ScreenModelMap::Settings, typeid(SettingsScreenModel));
#endif
#ifdef HAS_PRIVACY
  _map.emplace(ScreenModelMap::PrivacyPolicy, typeid(PrivacyPolicyScreenModel));
#endif
#ifdef HAS_ADDON_LIST
  _map.emplace(ScreenModelMap::AddonsList, typeid(AddonListScreenModel));
#endif
#ifdef HAS_ADDON_PAGE
  _map.emplace(ScreenModelMap::AddonPage, typeid(AddonScreenModel));
#endif
#ifdef HAS_OPEN_ADDON
  _map.emplace(ScreenModelMap::OpenAddonPage, typeid(OpenAddonScreenModel));
#endif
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
