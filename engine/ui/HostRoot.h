#pragma once

namespace engine {

class GameObject;

// The "Host" scene root: what the platform draws above the app (ads, the consent form, the native
// message box), with its own canvas and scaler. Kept the last root so it draws on top and gets
// pointers first.
class HostRoot {
 public:
  static constexpr const char* kName = "Host";
  // Creates the root (once; returns the existing one after that).
  static GameObject* Create();
  // The root, or null before Create or after the scene was cleared.
  static GameObject* Get();
  // Moves the root back above every other root (after the app has built its own).
  static void KeepOnTop();
};

}  // namespace engine
