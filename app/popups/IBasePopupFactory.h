#pragma once

namespace engine {
class GameObject;
}

namespace app {

// Makes one popup of kind T under a parent.
template <class T>
class IBasePopupFactory {
 public:
  virtual ~IBasePopupFactory() = default;
  virtual T* Create(engine::GameObject* parent) = 0;
};

}  // namespace app
