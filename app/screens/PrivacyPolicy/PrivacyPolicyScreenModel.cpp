/*
 * Runs the privacy policy screen: set up, show, then wait until RunSettingsScreen completes the
 * source.
 */
#include "app/screens/PrivacyPolicy/PrivacyPolicyScreenModel.h"

namespace app {

engine::Task<void> PrivacyPolicyScreenModel::Run(ScreenParam) {
  _privacyPolicyScreenPresenter->Initialize(this);
  co_await _privacyPolicyScreenPresenter->ShowView();
  co_await _completionSource.GetTask();
}

}  // namespace app
