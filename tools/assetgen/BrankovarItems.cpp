#include "BrankovarItems.h"

namespace assetgen {

const std::vector<BrankovarItem>& BrankovarItems::All() {
  static const std::vector<BrankovarItem> items{
      {"knight_sword", "Brankovar Knight Sword", ItemKind::Sword, 8, 0, 1200},
      {"war_axe", "Brankovar War Axe", ItemKind::Axe, 9, 0, 1100},
      {"royal_mace", "Brankovar Royal Mace", ItemKind::Mace, 10, 0, 900},
      {"guard_shield", "Brankovar Guard Shield", ItemKind::Shield, 0, 2, 640},
      {"knight_helmet", "Brankovar Knight Helmet", ItemKind::Helmet, 0, 3, 407},
      {"knight_chestplate", "Brankovar Knight Chestplate", ItemKind::Chestplate, 0, 8, 592},
      {"knight_leggings", "Brankovar Knight Leggings", ItemKind::Leggings, 0, 6, 555},
      {"knight_boots", "Brankovar Knight Boots", ItemKind::Boots, 0, 3, 481},
  };
  return items;
}

}  // namespace assetgen
