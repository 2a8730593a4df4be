#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

// The screens the controller can run.
enum class ScreenModelMap : int32_t {
  StartGame = 0,
  MainMenu = 1,
  Instructions = 2,
  Settings = 3,
  PrivacyPolicy = 4,
  AddonsList = 5,
  AddonPage = 6,
  OpenAddonPage = 7,
};

const char* ScreenModelMapName(ScreenModelMap value);

}  // namespace app
