#pragma once
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenView.h"
#include "engine/scene/GameObject.h"

namespace app {

PrivacyPolicyScreenView* BuildPrivacyPolicyScreenView(engine::GameObject* parent);

}  // namespace app
