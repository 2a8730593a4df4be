#pragma once
#include "engine/async/Task.h"
#include "engine/content/Locale.h"
#include "engine/content/LocalizedAssetReference.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace app {

// One flag of the language row: shows the picture its asset-table entry holds for its own locale.
class LanguageScrollImage : public engine::Component {
 public:
  engine::ui::Image* image = nullptr;
  engine::LocalizedAssetReference sprites{"Flags", "Flag"};

  // Completes when the flag shows its picture; fails when the picture cannot be fetched.
  engine::Task<void> SetLocale(engine::Locale locale);
  const engine::Locale& ShownLocale() const { return _locale; }

 private:
  engine::Locale _locale;
};

}  // namespace app
