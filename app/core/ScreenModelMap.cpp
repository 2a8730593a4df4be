#include "app/core/ScreenModelMap.h"

namespace app {

const char* ScreenModelMapName(ScreenModelMap value) {
  switch (value) {
    case ScreenModelMap::StartGame: return "StartGame";
    case ScreenModelMap::MainMenu: return "MainMenu";
    case ScreenModelMap::Instructions: return "Instructions";
    case ScreenModelMap::Settings: return "Settings";
    case ScreenModelMap::PrivacyPolicy: return "PrivacyPolicy";
    case ScreenModelMap::AddonsList: return "AddonsList";
    case ScreenModelMap::AddonPage: return "AddonPage";
    case ScreenModelMap::OpenAddonPage: return "OpenAddonPage";
  }
  return "Unknown";
}

}  // namespace app
