#pragma once
#include <map>
#include <memory>
#include <typeindex>

#include "app/core/IScreenModel.h"
#include "app/core/ScreenModelMap.h"
#include "engine/di/DiContainer.h"

namespace app {

// Turns a screen value into a freshly built model through the container. The composition root
// gives the table of model types, so this layer knows no screen.
class ScreenTypeMapper {
 public:
  using TypeTable = std::map<ScreenModelMap, std::type_index>;
  explicit ScreenTypeMapper(engine::DiContainer* diContainer, TypeTable map = {});
  virtual ~ScreenTypeMapper() = default;
  virtual std::shared_ptr<IScreenModel> Resolve(ScreenModelMap screenModelMap);
  bool Maps(ScreenModelMap screenModelMap) const { return _map.count(screenModelMap) != 0; }

 private:
  std::map<ScreenModelMap, std::type_index> _map;
  engine::DiContainer* _diContainer;
};

}  // namespace app
