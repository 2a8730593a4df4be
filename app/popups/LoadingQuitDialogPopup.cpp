#include "app/popups/LoadingQuitDialogPopup.h"

namespace app {

void LoadingQuitDialogPopup::SetupListeners() {
  if (closePageButton) closePageButton->onClick.Add([this] { IndicateClosePage(); });
  if (closeButton) closeButton->onClick.Add([this] { Close(); });
}

void LoadingQuitDialogPopup::IndicateClosePage() {
  if (IsClosing()) return;
  *_wasDesicionToQuit = true;
  Close();
}

}  // namespace app
