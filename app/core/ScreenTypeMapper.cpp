#include "app/core/ScreenTypeMapper.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace app {

ScreenTypeMapper::ScreenTypeMapper(engine::DiContainer* diContainer, TypeTable map)
    : _map(std::move(map)), _diContainer(diContainer) {}

std::shared_ptr<IScreenModel> ScreenTypeMapper::Resolve(ScreenModelMap screenModelMap) {
  auto it = _map.find(screenModelMap);
  if (it == _map.end()) {
    throw std::out_of_range("The given key '" + std::to_string(static_cast<int>(screenModelMap)) +
                            "' was not present in the dictionary.");
  }
  return _diContainer->ResolveAs<IScreenModel>(it->second);
}

}  // namespace app
