#pragma once
#include <functional>
#include <stdexcept>
#include <utility>

#include "app/popups/IBasePopupFactory.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"

namespace app {

// A new popup from its template for every open: built under the parent, injected, left inactive.
template <class T>
class BasePopupFactory : public IBasePopupFactory<T> {
 public:
  using Template = std::function<T*(engine::GameObject*)>;

  BasePopupFactory(engine::DiContainer& diContainer, Template basePopupFactoryTemplate)
      : _diContainer(&diContainer), _basePopupFactoryTemplate(std::move(basePopupFactoryTemplate)) {}

  T* Create(engine::GameObject* parent) override {
    if (!_basePopupFactoryTemplate) throw std::logic_error("The popup factory has no template.");
    T* popup = _basePopupFactoryTemplate(parent);
    if (!popup) throw std::logic_error("The popup template built nothing.");
    _diContainer->InjectGameObject(&popup->gameObject());
    popup->gameObject().SetActive(false);
    return popup;
  }

 private:
  engine::DiContainer* _diContainer;
  Template _basePopupFactoryTemplate;
};

}  // namespace app
