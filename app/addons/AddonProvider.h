#pragma once
#include <utility>
#include <vector>

#include "app/addons/AddonDto.h"

namespace app {

// The built-in catalogue, keyed by a small id; insertion order is the list order of the app.
class AddonProvider {
 public:
  AddonProvider();

  // A new list owned by the caller; the records in it are shared.
  std::vector<AddonDtoPtr> GetAllAddonsData() const;
  // Throws std::out_of_range "Addon with id {0} not found." for an unknown id.
  AddonDtoPtr GetAddonData(int addonId) const;

 private:
  std::vector<std::pair<int, AddonDtoPtr>> _addonsToId;
};

}  // namespace app
