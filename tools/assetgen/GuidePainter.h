#pragma once

#include "Image.h"
#include "TextPainter.h"

namespace assetgen {

// The pictures of the illustrated installation guide, 960 x 540: (1) Install in the app with the
// percentage counting, (2) Open handing the file to the game, (3) the game's notice that the
// import succeeded, (4) the pack active in the world's settings, (5) playing with the equipment.
class GuidePainter {
 public:
  static constexpr int kWidth = 960, kHeight = 540, kSteps = 5;

  struct Inputs {
    Image addonPicture;  // shown on the add-on page mock-up
    Image packIcon;      // the add-on's icon
    Image gameBackdrop;  // a view of the world behind the game's menus
    Image playing;       // a screenshot of the game with the new equipment
  };

  GuidePainter(TextPainter& text, Inputs inputs);

  // step in 1..kSteps; throws std::out_of_range otherwise.
  Image Step(int step);

 private:
  Image AppPage(bool finished);
  Image GameMenu();
  Image WorldSettings();
  void Toast(Image& target, const std::string& title, const std::string& detail, bool success);
  void Tap(Image& target, float x, float y);
  void Badge(Image& target, int step);
  void Button(Image& target, int x, int y, int w, int h, Rgba face, const std::string& label, Rgba labelColour);

  TextPainter& _text;
  Inputs _in;
};

}  // namespace assetgen
