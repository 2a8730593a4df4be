#pragma once

#include "GuideTexts.h"
#include "Image.h"
#include "TextPainter.h"

namespace assetgen {

// The pictures of the illustrated installation guide, 960 x 540, one set per interface language,
// drawn in the look of the app's own screens (as they lay out on a landscape screen) and of the
// game: (1) the add-on page with Install tapped, (2) the install screen counting, (3) Open tapped on
// the finished screen and the game's notice that the import succeeded, (4) the pack active in the
// world's settings, (5) the imported world in the game's list of worlds.
class GuidePainter {
 public:
  static constexpr int kWidth = 960, kHeight = 540, kSteps = 5;

  struct Inputs {
    Image addonPicture;  // shown on the add-on page mock-up
    Image packIcon;      // the add-on's icon
    Image worldIcon;     // the imported world's icon, also behind the game's menus
  };

  GuidePainter(TextPainter& text, Inputs inputs);

  // step in 1..kSteps; throws std::out_of_range otherwise.
  Image Step(int step, const GuideTexts& texts);

 private:
  Image AddonPage(const GuideTexts& texts);
  Image InstallScreen(const GuideTexts& texts, int percent);
  Image WorldSettings(const GuideTexts& texts);
  Image WorldList(const GuideTexts& texts);
  void TitleBar(Image& target, const std::string& title, bool share);
  void Ring(Image& target, float cx, float cy, float radius, int percent);
  void Toast(Image& target, const std::string& title, const std::string& detail, bool success);
  void Tap(Image& target, float x, float y);
  void Badge(Image& target, int step);
  void AppButton(Image& target, int x, int y, int w, int h, Rgba face, const std::string& icon, const std::string& label);
  // Draws `text` at the largest size up to `size` that fits `width`.
  void FittedText(Image& target, const std::string& text, int x, int y, int width, int size, Rgba colour, bool bold,
                  TextPainter::Align align);

  TextPainter& _text;
  Inputs _in;
};

}  // namespace assetgen
