#include "app/layouts/NewModuleScreenLayout.h"

#include "app/layouts/Style.h"

namespace app {

NewModuleScreenView* BuildNewModuleScreenView(engine::GameObject* parent) {
  auto* root = style::ViewRoot("NewModuleScreenView", parent);
  return root->AddComponent<NewModuleScreenView>();
}

}  // namespace app
