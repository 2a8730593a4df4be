#include "HudPainter.h"

#include <string>

#include "BlockIconPainter.h"
#include "ItemSprites.h"

namespace assetgen {

namespace {

Rgba IconColour(char c) {
  switch (c) {
    case 'k': return MakeRgba(0x1A0A0A);
    case 'r': return MakeRgba(0xD8202A);
    case 'w': return MakeRgba(0xFFD0D0);
    case 'a': return MakeRgba(0xE8ECF0);  // armour light
    case 's': return MakeRgba(0x9CA6B0);  // armour shade
    case 'b': return MakeRgba(0xB5651D);  // meat
    case 'B': return MakeRgba(0x7A3E10);
    case 'o': return MakeRgba(0xF2EEDC);  // bone
    default: return {};
  }
}

const char* const kHeart[9] = {".kk...kk.", "kwrk.krrk", "kwrrkrrrk", "krrrrrrrk", ".krrrrrk.",
                               "..krrrk..", "...krk...", "....k....", "........."};
const char* const kArmour[9] = {"kkk...kkk", "kaakkkask", "kaaaaassk", ".kaaaask.", ".kaaassk.",
                                ".kaaassk.", ".kaassk..", ".kkkkkk..", "........."};
const char* const kFood[9] = {"....kkk..", "...kbbbk.", "..kbbbbBk", "..kbbbBBk", "..kbbBBk.",
                              ".kokkkk..", "kok......", ".k.......", "........."};

}  // namespace

HudPainter::HudPainter(const BlockTextures& textures, TextPainter& text, int guiScale)
    : _textures(textures), _text(text), _s(guiScale) {}

void HudPainter::Icon9(Image& target, const char* const rows[9], int x, int y) {
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      Rgba colour = IconColour(rows[r][c]);
      if (colour.a) target.FillRect(x + c * _s, y + r * _s, _s, _s, colour);
    }
}

void HudPainter::SlotIcon(Image& target, const SlotItem& slot, int x, int y) {
  if (slot.item) {
    target.DrawScaled(ItemSprites::Sprite(*slot.item), x, y, 16 * _s, 16 * _s);
  } else if (slot.block) {
    Image icon = BlockIconPainter::Paint(_textures, *slot.block, 14 * _s);
    target.Draw(icon, x + _s, y + _s);
    if (slot.count > 1) {
      TextPainter::Style style{7 * _s, MakeRgba(0xFFFFFF), true, TextPainter::Align::Right, true};
      _text.Draw(target, std::to_string(slot.count), x + 17 * _s, y + 8 * _s, style);
    }
  }
}

void HudPainter::Hotbar(Image& target, const std::vector<SlotItem>& slots, int selected) {
  const int w = 182 * _s, h = 22 * _s;
  const int x0 = (target.Width() - w) / 2, y0 = target.Height() - h - _s;
  target.FillRect(x0, y0, w, h, MakeRgba(0x000000, 120));
  target.StrokeRect(x0, y0, w, h, _s, MakeRgba(0x1E1E1E, 230));
  for (int i = 0; i < 9; ++i) {
    int sx = x0 + _s + i * 20 * _s, sy = y0 + _s;
    target.StrokeRect(sx, sy, 20 * _s, 20 * _s, _s, MakeRgba(0x8C8C8C, 200));
    target.FillRect(sx + _s, sy + _s, 18 * _s, 18 * _s, MakeRgba(0x262626, 110));
    if (i < static_cast<int>(slots.size())) SlotIcon(target, slots[static_cast<size_t>(i)], sx + 2 * _s, sy + 2 * _s);
  }
  int sel = x0 - _s + selected * 20 * _s;
  target.StrokeRect(sel, y0 - _s, 24 * _s, 24 * _s, _s, MakeRgba(0x000000, 220));
  target.StrokeRect(sel + _s, y0, 22 * _s, 22 * _s, _s, MakeRgba(0xF0F0F0));

  // Experience bar, then hearts and armour on the left and hunger on the right.
  int xpY = y0 - 6 * _s;
  target.FillRect(x0, xpY, w, 5 * _s, MakeRgba(0x111111, 220));
  target.FillRect(x0 + _s, xpY + _s, (w - 2 * _s) * 7 / 10, 3 * _s, MakeRgba(0x7CE23A));
  TextPainter::Style level{8 * _s, MakeRgba(0x80FF20), true, TextPainter::Align::Centre, true};
  _text.Draw(target, "30", target.Width() / 2, xpY - 9 * _s, level);
  int heartsY = xpY - 10 * _s, armourY = heartsY - 10 * _s;
  for (int i = 0; i < 10; ++i) {
    Icon9(target, kHeart, x0 + i * 8 * _s, heartsY);
    Icon9(target, kArmour, x0 + i * 8 * _s, armourY);
    Icon9(target, kFood, x0 + w - 9 * _s - i * 8 * _s, heartsY);
  }
}

void HudPainter::Crosshair(Image& target) {
  int cx = target.Width() / 2, cy = target.Height() / 2, len = 5 * _s, t = _s;
  Rgba c = MakeRgba(0xF4F4F4, 220);
  // One horizontal bar and the two halves of the vertical one, so the centre is not blended twice.
  const int top = cy - t / 2, bottom = top + t;
  target.FillRect(cx - len, top, 2 * len, t, c);
  target.FillRect(cx - t / 2, cy - len, t, top - (cy - len), c);
  target.FillRect(cx - t / 2, bottom, t, cy + len - bottom, c);
}

}  // namespace assetgen
