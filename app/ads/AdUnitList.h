#pragma once
#include <vector>

#include "app/ads/IAds.h"

namespace app {

// The ordered, grow-only list of full-screen units a waterfall holds (not owns).
class AdUnitList {
 public:
  void Append(IAds* ads) { _units.push_back(ads); }
  // The first-added unit that has an ad loaded, or null.
  IAds* FirstLoaded() const {
    for (IAds* unit : _units)
      if (unit && unit->IsLoaded()) return unit;
    return nullptr;
  }
  size_t Count() const { return _units.size(); }

 private:
  std::vector<IAds*> _units;
};

}  // namespace app
