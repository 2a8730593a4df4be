/*
 * Decides on the main thread whether a consent form is needed and shows it, then reports the
 * outcome on an SDK thread. The request ends in Answer directly when no form is needed or an error
 * applies; otherwise ShowForm installs a handler that stores the choice, updates the consent
 * status, closes the form and answers.
 */
#include "engine/sdk/CorvidConsentForm.h"

#include "engine/core/PreferenceStore.h"
#include "engine/ui/HostRoot.h"
#include "engine/scene/GameObject.h"
#include "engine/sdk/ConsentFormView.h"
#include "engine/sdk/CorvidConsentInformation.h"
#include "engine/sdk/SdkThread.h"
#include "engine/sdk/SimulatorConfig.h"
#include "engine/sdk/SimulatorRecord.h"

namespace engine::sdk {
namespace {

// Goes through an SDK thread even with no delay, so the callback doesn't run inside the caller's
// stack. An empty callback is allowed, and the answer is still recorded.
void Answer(double delay, const CorvidConsentForm::Callback& callback, std::optional<CorvidFormError> error) {
  SdkThread::OnOwnThread(delay, [callback, error] {
    SimulatorRecord::Main().Add("consent", "answered", error ? "form error" : "form");
    if (callback) callback(error);
  });
}

bool FormOnScreen() {
  GameObject* host = HostRoot::Get();
  GameObject* form = host ? host->FindChild("ConsentForm") : nullptr;
  // A form closed in this frame may still be found under the host until it is freed, and counts as
  // gone.
  return form && !form->IsDestroyed();
}

// Main thread.
void ShowForm(const CorvidConsentForm::Callback& callback) {
  ConsentFormView* view = ConsentFormView::Build();
  view->onDecision = [view, callback](bool consented) {
    PreferenceStore::Main().SetString(CorvidConsentInformation::kDecisionKey, consented ? "consent" : "doNotConsent");
    CorvidConsentInformation::SetStatus(CorvidConsentStatus::Obtained);
    SimulatorRecord::Main().Add("consent", "decision", consented ? "consent" : "doNotConsent");
    // This destroys the stored handler while it runs; the captures used below stay valid because
    // Decide calls a copy.
    view->onDecision = nullptr;  // one answer, even for a second tap in the same frame
    view->Close();
    Answer(0.0, callback, std::nullopt);
  };
}

}  // namespace

void CorvidConsentForm::LoadAndShowConsentFormIfRequired(Callback onDismissed) {
  SimulatorRecord::Main().Add("consent", "loadAndShowIfRequired", "");
  SdkThread::RunOnMain([onDismissed = std::move(onDismissed)] {
    ConsentConfig config = CurrentSimulatorConfig().consent;
    // Comes first, so a configured form error has no effect when consent isn't required.
    if (CorvidConsentInformation::ConsentStatus() != CorvidConsentStatus::Required) {
      Answer(0.0, onDismissed, std::nullopt);
      return;
    }
    if (config.formError) {
      Answer(config.latency, onDismissed, CorvidFormError{CorvidFormError::kInternalError, *config.formError});
      return;
    }
    if (FormOnScreen()) {
      Answer(0.0, onDismissed, CorvidFormError{CorvidFormError::kAlreadyShowing, "A consent form is already showing"});
      return;
    }
    // The latency is spent on a main thread timer because ShowForm creates scene objects.
    SdkThread::OnMainThread(config.latency, [onDismissed] { ShowForm(onDismissed); });
  });
}

}  // namespace engine::sdk
