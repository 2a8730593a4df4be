#pragma once
#include "app/core/IApplicationService.h"
#include "engine/scene/Component.h"

namespace app {

class ApplicationService : public engine::Component, public IApplicationService {
 public:
  Id AddApplicationPause(Callback callback) override { return ApplicationPause.Add(std::move(callback)); }
  void RemoveApplicationPause(Id id) override { ApplicationPause.Remove(id); }
  Id AddApplicationResume(Callback callback) override { return ApplicationResume.Add(std::move(callback)); }
  void RemoveApplicationResume(Id id) override { ApplicationResume.Remove(id); }
  Id AddApplicationFocus(Callback callback) override { return ApplicationFocus.Add(std::move(callback)); }
  void RemoveApplicationFocus(Id id) override { ApplicationFocus.Remove(id); }
  Id AddApplicationFocusLost(Callback callback) override { return ApplicationFocusLost.Add(std::move(callback)); }
  void RemoveApplicationFocusLost(Id id) override { ApplicationFocusLost.Remove(id); }

  void OnApplicationPause(bool pauseStatus) override;
  void OnApplicationFocus(bool focus) override;

 private:
  engine::Event<> ApplicationPause;
  engine::Event<> ApplicationResume;
  engine::Event<> ApplicationFocus;
  engine::Event<> ApplicationFocusLost;
};

}  // namespace app
