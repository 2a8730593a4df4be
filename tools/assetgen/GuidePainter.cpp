#include "GuidePainter.h"

#include <stdexcept>
#include <string>

#include "ImageShapes.h"
#include "UiIconPainter.h"

namespace assetgen {

namespace {
constexpr int W = GuidePainter::kWidth, H = GuidePainter::kHeight;
const Rgba kWhite = MakeRgba(0xFFFFFF), kGreen = MakeRgba(0x45C255), kGreenDark = MakeRgba(0x2E8C3C);
const std::string kAddonName = "Equipment from Brankovar";

Image Tinted(const Image& icon, Rgba colour, int size) {
  Image scaled(size, size);
  scaled.DrawSmooth(icon, 0, 0, size, size);
  for (Rgba& p : scaled.Pixels()) p = {colour.r, colour.g, colour.b, p.a};
  return scaled;
}
}  // namespace

GuidePainter::GuidePainter(TextPainter& text, Inputs inputs) : _text(text), _in(std::move(inputs)) {}

void GuidePainter::Button(Image& t, int x, int y, int w, int h, Rgba face, const std::string& label, Rgba labelColour) {
  ImageShapes::RoundedRect(t, static_cast<float>(x), static_cast<float>(y + 4), static_cast<float>(w),
                           static_cast<float>(h), 14, MakeRgba(0x000000, 90));
  ImageShapes::RoundedRect(t, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), 14, face);
  _text.Draw(t, label, x + w / 2, y + h / 2 - 17, {28, labelColour, true, TextPainter::Align::Centre, false});
}

void GuidePainter::Tap(Image& t, float x, float y) {
  // A fingertip: a solid dot inside two fading rings.
  ImageShapes::Ring(t, x, y, 46, 4, MakeRgba(0xFFFFFF, 70));
  ImageShapes::Ring(t, x, y, 32, 5, MakeRgba(0xFFFFFF, 130));
  ImageShapes::Circle(t, x, y, 20, MakeRgba(0xFFFFFF, 200));
}

void GuidePainter::Badge(Image& t, int step) {
  // Top right, clear of every screen's own controls.
  const float cx = static_cast<float>(W - 40), cy = 34;
  ImageShapes::Circle(t, cx, cy + 2, 25, MakeRgba(0x000000, 110));
  ImageShapes::Circle(t, cx, cy, 24, kGreen);
  ImageShapes::Ring(t, cx, cy, 24, 2.5f, MakeRgba(0xFFFFFF, 200));
  _text.Draw(t, std::to_string(step), static_cast<int>(cx), static_cast<int>(cy) - 18, {28, kWhite, true, TextPainter::Align::Centre, false});
}

Image GuidePainter::AppPage(bool finished) {
  Image t(W, H);
  ImageShapes::VerticalGradient(t, MakeRgba(0x22304D), MakeRgba(0x111726));
  // Top bar with the back button and the add-on's name.
  t.FillRect(0, 0, W, 72, MakeRgba(0x0D1220, 200));
  t.Draw(Tinted(UiIconPainter::Paint("back"), kWhite, 40), 22, 16);
  _text.Draw(t, kAddonName, W / 2, 18, {30, kWhite, true, TextPainter::Align::Centre, false});
  // The add-on's picture on the left.
  ImageShapes::RoundedPicture(t, _in.addonPicture, 36, 100, 520, 292, 18);
  _text.Draw(t, "Minecraft 1.20.0 \xE2\x80\x93 1.20.80", 36, 410, {22, MakeRgba(0xAEB9D1), false, TextPainter::Align::Left, false});
  _text.Draw(t, "Swords, axes, maces, shields and full", 36, 444, {20, MakeRgba(0xD6DDED), false, TextPainter::Align::Left, false});
  _text.Draw(t, "knightly armour for your world.", 36, 472, {20, MakeRgba(0xD6DDED), false, TextPainter::Align::Left, false});
  // Progress card on the right.
  ImageShapes::RoundedRect(t, 590, 100, 334, 230, 20, MakeRgba(0x1A2338, 235));
  t.Draw(Tinted(UiIconPainter::Paint("download"), MakeRgba(0x8FA0C4), 34), 614, 124);
  _text.Draw(t, finished ? "Ready" : "Installing\xE2\x80\xA6", 660, 126, {24, MakeRgba(0xC9D3EA), false, TextPainter::Align::Left, false});
  const int percent = finished ? 100 : 67;
  _text.Draw(t, std::to_string(percent) + "%", 757, 170, {72, finished ? kGreen : kWhite, true, TextPainter::Align::Centre, false});
  ImageShapes::RoundedRect(t, 614, 282, 286, 18, 9, MakeRgba(0x2B3650));
  ImageShapes::RoundedRect(t, 614, 282, 286.0f * static_cast<float>(percent) / 100.0f, 18, 9, kGreen);
  if (finished) {
    Button(t, 590, 356, 334, 70, kGreen, "Open", kWhite);
    Button(t, 590, 440, 334, 62, MakeRgba(0x33405E), "Rate us", MakeRgba(0xDDE4F3));
    Tap(t, 860, 398);
  } else {
    Button(t, 590, 356, 334, 70, kGreenDark, "Install", MakeRgba(0xE6F6E8));
    Tap(t, 860, 398);
  }
  return t;
}

void GuidePainter::Toast(Image& t, const std::string& title, const std::string& detail, bool success) {
  const int w = 620, h = 92, x = (W - w) / 2, y = 22;
  ImageShapes::RoundedRect(t, static_cast<float>(x), static_cast<float>(y + 5), w, h, 10, MakeRgba(0x000000, 110));
  ImageShapes::RoundedRect(t, static_cast<float>(x), static_cast<float>(y), w, h, 10, MakeRgba(0x242526, 245));
  ImageShapes::RoundedFrame(t, static_cast<float>(x), static_cast<float>(y), w, h, 10, 2, MakeRgba(0x5A5B5C));
  ImageShapes::RoundedPicture(t, _in.packIcon, x + 14, y + 14, 64, 64, 6);
  if (success) {
    ImageShapes::Circle(t, static_cast<float>(x + 72), static_cast<float>(y + 72), 15, kGreen);
    t.Draw(Tinted(UiIconPainter::Paint("check"), kWhite, 22), x + 61, y + 61);
  }
  _text.Draw(t, title, x + 96, y + 16, {24, kWhite, true, TextPainter::Align::Left, false});
  _text.Draw(t, detail, x + 96, y + 52, {20, MakeRgba(0xC6C6C6), false, TextPainter::Align::Left, false});
}

Image GuidePainter::GameMenu() {
  Image t(W, H);
  t.DrawSmooth(_in.gameBackdrop.Blurred(2, 2), 0, 0, W, H);
  t.FillRect(0, 0, W, H, MakeRgba(0x000000, 70));
  // Menu buttons in the game's grey, block-edged style.
  const char* labels[] = {"Play", "Settings", "Marketplace"};
  for (int i = 0; i < 3; ++i) {
    int x = W / 2 - 170, y = 250 + i * 74, w = 340, h = 58;
    t.FillRect(x - 2, y - 2, w + 4, h + 4, MakeRgba(0x1E1E1F));
    t.FillRect(x, y, w, h, MakeRgba(0xD0D1D4));
    t.FillRect(x, y + h - 6, w, 6, MakeRgba(0x58585A));
    t.FillRect(x, y, w, 2, MakeRgba(0xECEDEE));
    _text.Draw(t, labels[i], W / 2, y + 13, {26, MakeRgba(0x1E1E1F), false, TextPainter::Align::Centre, false});
  }
  return t;
}

Image GuidePainter::WorldSettings() {
  Image t(W, H, MakeRgba(0x48494A));
  t.FillRect(0, 0, W, 64, MakeRgba(0x313233));
  t.FillRect(0, 62, W, 2, MakeRgba(0x1E1E1F));
  t.Draw(Tinted(UiIconPainter::Paint("back"), kWhite, 34), 18, 15);
  _text.Draw(t, "Edit World", W / 2, 16, {28, kWhite, true, TextPainter::Align::Centre, false});
  // Sections on the left, Behavior Packs selected.
  const char* sections[] = {"Game", "Multiplayer", "Cheats", "Resource Packs", "Behavior Packs", "Experiments"};
  t.FillRect(0, 64, 280, H - 64, MakeRgba(0x3A3B3C));
  for (int i = 0; i < 6; ++i) {
    int y = 82 + i * 66;
    bool selected = i == 4;
    t.FillRect(16, y, 248, 54, selected ? MakeRgba(0x3C8527) : MakeRgba(0x58585A));
    t.FillRect(16, y + 50, 248, 4, selected ? MakeRgba(0x1D4D13) : MakeRgba(0x2E2E2F));
    _text.Draw(t, sections[i], 34, y + 13, {22, kWhite, selected, TextPainter::Align::Left, false});
  }
  // The active list holds the Brankovar pack.
  _text.Draw(t, "Active", 308, 84, {24, kWhite, true, TextPainter::Align::Left, false});
  t.FillRect(300, 122, 636, 104, MakeRgba(0x313233));
  t.FillRect(300, 122, 6, 104, MakeRgba(0x3C8527));
  ImageShapes::RoundedPicture(t, _in.packIcon, 320, 134, 80, 80, 4);
  _text.Draw(t, "Brankovar Equipment BP", 418, 140, {24, kWhite, true, TextPainter::Align::Left, false});
  _text.Draw(t, "Knight weapons and armour \xC2\xB7 v1.0.0", 418, 176, {19, MakeRgba(0xBDBEBF), false, TextPainter::Align::Left, false});
  t.FillRect(770, 150, 146, 46, MakeRgba(0xD0D1D4));
  t.FillRect(770, 192, 146, 4, MakeRgba(0x58585A));
  _text.Draw(t, "Deactivate", 843, 160, {19, MakeRgba(0x1E1E1F), false, TextPainter::Align::Centre, false});
  _text.Draw(t, "Includes the resource pack: Brankovar Equipment RP", 308, 238, {18, MakeRgba(0xBDBEBF), false, TextPainter::Align::Left, false});
  _text.Draw(t, "Available", 308, 290, {24, kWhite, true, TextPainter::Align::Left, false});
  t.FillRect(300, 328, 636, 70, MakeRgba(0x3A3B3C));
  _text.Draw(t, "No more packs to activate", 320, 350, {20, MakeRgba(0xA0A1A2), false, TextPainter::Align::Left, false});
  Tap(t, 230, 370);
  return t;
}

Image GuidePainter::Step(int step) {
  Image t;
  switch (step) {
    case 1: t = AppPage(false); break;
    case 2:
      t = AppPage(true);
      Toast(t, "Import started\xE2\x80\xA6", kAddonName, false);
      break;
    case 3:
      t = GameMenu();
      Toast(t, "Successfully imported", "\xE2\x80\x9C" + kAddonName + "\xE2\x80\x9D", true);
      break;
    case 4: t = WorldSettings(); break;
    case 5:
      t = Image(W, H);
      t.DrawSmooth(_in.playing, 0, 0, W, H);
      break;
    default: throw std::out_of_range("guide has no step " + std::to_string(step));
  }
  Badge(t, step);
  return t;
}

}  // namespace assetgen
