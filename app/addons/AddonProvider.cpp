/*
 * Builds the catalogue in the constructor and serves it either as a whole list or by id. Lookups
 * return shared pointers to the same records.
 */
#include "app/addons/AddonProvider.h"

#include <stdexcept>
#include <string>

namespace app {

AddonProvider::AddonProvider() {
  // The versions are one comma-separated string, which the add-on page passes to its popup as it
  // stands. The pictures keep the order written here, 1, 5, 4, 2, 3, which is not numeric.
  _addonsToId.emplace_back(
      1, std::make_shared<AddonDto>(
             "Equipment from Brankovar", "AddonName", "AddonDescription",
             "1.20.80, 1.20.70, 1.20.60, 1.20.50, 1.20.40, 1.20.30, 1.20.12, 1.20.10, 1.20.1, 1.20.0",
             "Assets/Наполнение/1/icon.png",
             std::vector<std::string>{"Assets/Наполнение/1/СКР/1.jpg", "Assets/Наполнение/1/СКР/5.jpg",
                                      "Assets/Наполнение/1/СКР/4.jpg", "Assets/Наполнение/1/СКР/2.jpg",
                                      "Assets/Наполнение/1/СКР/3.jpg"},
             "addons/1/brankovar.mcaddon"));
  std::vector<std::string> pictures2;
  // Yields nine paths, from 1.png to 9.png.
  for (int i = 1; i <= 9; ++i) pictures2.push_back("Assets/Наполнение/2/СКР/" + std::to_string(i) + ".png");
  _addonsToId.emplace_back(2, std::make_shared<AddonDto>("Brankovar (Vellmoor)", "AddonName", "AddonDescription",
                                                         "1.20.1, 1.20.0", "Assets/Наполнение/2/icon.png",
                                                         std::move(pictures2), "addons/2/Vellmoor_BKV.mcworld"));
}

std::vector<AddonDtoPtr> AddonProvider::GetAllAddonsData() const {
  std::vector<AddonDtoPtr> all;
  all.reserve(_addonsToId.size());
  for (const auto& [id, addon] : _addonsToId) all.push_back(addon);
  return all;
}

AddonDtoPtr AddonProvider::GetAddonData(int addonId) const {
  for (const auto& [id, addon] : _addonsToId) {
    // Ids are not checked for duplicates: the first match wins. With entries 1 and 2, asking for 3
    // throws.
    if (id == addonId) return addon;
  }
  throw std::out_of_range("Addon with id " + std::to_string(addonId) + " not found.");
}

}  // namespace app
