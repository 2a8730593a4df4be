#pragma once

#include "Image.h"

namespace assetgen {

// Antialiased flat shapes drawn straight onto an image (coverage from the distance to the edge).
class ImageShapes {
 public:
  static void RoundedRect(Image& target, float x, float y, float w, float h, float radius, Rgba colour);
  // Outline of `thickness` inside the rounded rectangle.
  static void RoundedFrame(Image& target, float x, float y, float w, float h, float radius, float thickness, Rgba colour);
  static void Circle(Image& target, float cx, float cy, float r, Rgba colour);
  static void Ring(Image& target, float cx, float cy, float r, float thickness, Rgba colour);
  // Vertical gradient over the whole image.
  static void VerticalGradient(Image& target, Rgba top, Rgba bottom);
  // Copies `picture` scaled into the rounded rectangle, cut to its corners.
  static void RoundedPicture(Image& target, const Image& picture, int x, int y, int w, int h, float radius);
};

}  // namespace assetgen
