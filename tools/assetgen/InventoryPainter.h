#pragma once

#include <vector>

#include "HudPainter.h"
#include "Image.h"
#include "TextPainter.h"

namespace assetgen {

// The game's survival inventory screen over a darkened background, filled with the Brankovar
// equipment, with the tooltip of the hovered sword.
class InventoryPainter {
 public:
  InventoryPainter(HudPainter& hud, TextPainter& text, int guiScale);

  // `preview` is a cut-out render of the player shown in the black box (any size; it is fitted).
  void Paint(Image& target, const Image& preview);

 private:
  void Panel(Image& target, int x, int y, int w, int h);
  void Slot(Image& target, int x, int y);
  void Tooltip(Image& target, int x, int y, const std::vector<std::pair<std::string, Rgba>>& lines);

  HudPainter& _hud;
  TextPainter& _text;
  int _s;
};

}  // namespace assetgen
