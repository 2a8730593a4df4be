#pragma once
#include "app/popups/AddonVersionsPopup.h"
#include "app/popups/AdsDialogBoxPopup.h"
#include "app/popups/LoadingQuitDialogPopup.h"
#include "engine/scene/GameObject.h"

namespace app {

AddonVersionsPopup* BuildAddonVersionsPopup(engine::GameObject* parent);
AdsDialogBoxPopup* BuildAdsDialogBoxPopup(engine::GameObject* parent);
LoadingQuitDialogPopup* BuildLoadingQuitDialogPopup(engine::GameObject* parent);

}  // namespace app
