#include "app/popups/AddonVersionsPopup.h"

#include <algorithm>
#include <string>

namespace app {

engine::Task<void> AddonVersionsPopup::Open(std::any param) {
  if (auto* versions = std::any_cast<std::string>(&param); versions && versionsText) {
    std::string text = *versions;
    std::replace(text.begin(), text.end(), ' ', '\n');
    versionsText->SetText(text);
  }
  return BasePopup::Open(std::move(param));
}

void AddonVersionsPopup::SetupListeners() {
  if (closeButton) closeButton->onClick.Add([this] { Close(); });
}

}  // namespace app
