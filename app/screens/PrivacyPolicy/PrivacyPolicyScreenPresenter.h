/*
 * Link between the privacy policy model and view: lifecycle calls go down to the view, clicks come
 * up to the model.
 */
#pragma once
#include "app/core/IScreenModel.h"
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenView.h"

namespace app {

// The model's header includes this one, so only a declaration is possible here.
class PrivacyPolicyScreenModel;

class PrivacyPolicyScreenPresenter : public IPresenter {
 public:
  explicit PrivacyPolicyScreenPresenter(PrivacyPolicyScreenView* view) : _privacyPolicyScreenView(view) {}

  void Initialize(PrivacyPolicyScreenModel* privacyPolicyScreenScreenModel);
  engine::Task<void> ShowView() { return _privacyPolicyScreenView->Show(); }
  engine::Task<void> HideScreenView() { return _privacyPolicyScreenView->Hide(); }
  void Dispose() { _privacyPolicyScreenView->Dispose(); }

  void OnBackButtonClicked();

  PrivacyPolicyScreenView* View() const { return _privacyPolicyScreenView; }

 private:
  PrivacyPolicyScreenView* _privacyPolicyScreenView;
  // Set by Initialize, before any handler is attached.
  PrivacyPolicyScreenModel* _privacyPolicyScreenModel = nullptr;
};

}  // namespace app
