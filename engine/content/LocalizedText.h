#pragma once
#include <cstdint>
#include <string>

#include "engine/content/LocalizedString.h"
#include "engine/scene/Component.h"

namespace engine {

namespace ui {
class Text;
}

// Keeps the ui::Text on the same object showing a string-table entry in the selected locale.
// While enabled it follows every language change; when enabled again it catches up with a change
// it missed. Before the localisation has loaded it starts the loading and fills the text when the
// tables arrive, without blocking the frame.
class LocalizedText : public Component {
 public:
  LocalizedText() = default;
  explicit LocalizedText(LocalizedString reference) : _reference(std::move(reference)) {}
  ~LocalizedText() override;

  const LocalizedString& Reference() const { return _reference; }
  // Binds to another entry and shows it at once (when enabled). An empty reference leaves the text alone.
  void SetReference(LocalizedString reference);
  void SetReference(std::string table, std::string entry) { SetReference(LocalizedString(std::move(table), std::move(entry))); }
  // Reads the entry again now (also when nothing seems to have changed).
  void RefreshString();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void Show();

  LocalizedString _reference;
  uint64_t _subscription = 0;
  // What the text shows now, to skip needless re-layouts on re-enable.
  std::string _shownLocale;
  LocalizedString _shownReference;
};

}  // namespace engine
