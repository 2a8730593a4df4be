#pragma once

#include <optional>
#include <vector>

#include "BlockTextures.h"
#include "BrankovarItems.h"
#include "Image.h"
#include "TextPainter.h"

namespace assetgen {

// One inventory slot's content: an item of the add-on or a stack of blocks.
struct SlotItem {
  std::optional<ItemKind> item;
  std::optional<Block> block;
  int count = 1;

  static SlotItem Item(ItemKind kind) { return {kind, std::nullopt, 1}; }
  static SlotItem Blocks(Block b, int count) { return {std::nullopt, b, count}; }
};

// The in-game overlay drawn over screenshots at the game's GUI scale: hotbar, hearts, armour and
// hunger, experience bar and crosshair.
class HudPainter {
 public:
  HudPainter(const BlockTextures& textures, TextPainter& text, int guiScale);

  void Hotbar(Image& target, const std::vector<SlotItem>& slots, int selected);
  void Crosshair(Image& target);
  // Draws `item` into a square of 16 GUI pixels at (x, y).
  void SlotIcon(Image& target, const SlotItem& item, int x, int y);

 private:
  void Icon9(Image& target, const char* const rows[9], int x, int y);

  const BlockTextures& _textures;
  TextPainter& _text;
  int _s;
};

}  // namespace assetgen
