#pragma once

namespace engine {

class DiContainer;

// A component (or any object) with fields the container fills: its Inject resolves them. The
// container calls it when it injects a hierarchy (DiContainer::InjectGameObject), for instance after
// building a copy of a template. C++ has no reflection, so each class writes its own field list here.
class Injectable {
 public:
  virtual ~Injectable() = default;
  virtual void Inject(DiContainer& container) = 0;
};

}  // namespace engine
