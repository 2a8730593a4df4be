#pragma once
#include <functional>

#include "app/addons/AddonDto.h"
#include "app/core/UIView.h"
#include "app/widgets/ImagesScrollRect.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace app {

class AddonScreenView : public UIView {
 public:
  engine::ui::Text* addonNameText = nullptr;
  engine::ui::Button* backButton = nullptr;
  engine::ui::Button* versionsButton = nullptr;
  engine::ui::Button* installButton = nullptr;
  ImagesScrollRect* imagesScrollRect = nullptr;
  engine::ui::Text* descriptionText = nullptr;
  // The description's own scroll view, if the template has one: shown from its first line.
  engine::ui::ScrollRect* descriptionScroll = nullptr;

  engine::ui::Text* DescriptionText() const { return descriptionText; }
  const AddonDtoPtr& CardAddonDto() const { return _cardAddonDto; }

  // Without a record the template's texts and pictures stay as they are.
  void Initialize(AddonDtoPtr cardAddon);
  engine::Task<void> Show() override;
  void SetAddonData();
  void SetupEventListeners(std::function<void()> onBackButtonClicked, std::function<void()> onInstallButtonClicked,
                           std::function<void()> onVersionsButtonClicked);
  void RemoveEventListeners();
  void Dispose() override;

 private:
  AddonDtoPtr _cardAddonDto;
};

}  // namespace app
