#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The equipment of the "Equipment from Brankovar" add-on: what its pack defines and what the
// pictures show.
enum class ItemKind { Sword, Axe, Mace, Shield, Helmet, Chestplate, Leggings, Boots };

struct BrankovarItem {
  std::string id;           // identifier without the namespace, also the texture name
  std::string displayName;  // English name for the pack's language file
  ItemKind kind;
  int damage;               // attack damage for weapons, 0 otherwise
  int protection;           // armour points for armour and shields, 0 otherwise
  int durability;
};

class BrankovarItems {
 public:
  static const std::vector<BrankovarItem>& All();
};

}  // namespace assetgen
