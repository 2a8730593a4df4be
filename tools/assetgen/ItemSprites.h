#pragma once

#include "BrankovarItems.h"
#include "Image.h"

namespace assetgen {

// 16 x 16 pixel-art item textures in the game's style: a material map shaded from the top
// left and outlined in a dark line.
class ItemSprites {
 public:
  static Image Sprite(ItemKind kind);
  // The 64 x 32 armour layer the pack maps onto the player model (layer 1: helmet, chest, boots;
  // layer 2: leggings).
  static Image ArmourLayer(int layer);
};

}  // namespace assetgen
