#pragma once
#include "app/addons/AddonDto.h"
#include "app/addons/AddonList/AddonListCardView.h"
#include "engine/di/MemoryPool.h"

namespace app {

// Cards of the add-on list, kept across visits: a despawned card waits inactive under the pool's
// parent and is handed the next record on its next spawn.
class AddonListCardViewPool : public engine::MemoryPool<AddonDtoPtr, AddonListCardView> {
 public:
  using MemoryPool::MemoryPool;

 protected:
  void Reinitialize(const AddonDtoPtr& addonData, AddonListCardView& view) override {
    view.SetCardAddonDto(addonData);
    view.SetAddonData();
  }
};

}  // namespace app
