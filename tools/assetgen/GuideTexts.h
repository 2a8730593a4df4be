#pragma once
#include <string>
#include <vector>

namespace assetgen {

// What the guide's pictures say, per interface language: the app's labels as its screens show them
// (kept in step with content/strings/UI.txt and the add-ons' tables) and the game's own menus.
struct GuideTexts {
  std::string locale;
  std::string addonName, description1, description2, versions, install;
  std::string installingTitle, readyTitle, open, rateUs, preparing;
  std::string importSucceeded;
  std::string editWorld, sections[6], active, deactivate, includes, available, noMorePacks, packName, packDetail;
  std::string worlds, createNew, worldName, worldDetail;

  static const std::vector<GuideTexts>& All();
};

}  // namespace assetgen
