/*
 * Stores the model and hides the view before it is shown; there are no listeners to attach.
 */
#include "app/screens/NewModule/NewModuleScreenPresenter.h"

#include "engine/scene/GameObject.h"

namespace app {

void NewModuleScreenPresenter::Initialize(NewModuleScreenModel* newModuleScreenModel) {
  _newModuleScreenModel = newModuleScreenModel;
  _newModuleScreenView->gameObject().SetActive(false);
}

}  // namespace app
