/*
 * The contract for receiving a new sound volume as a float.
 */
#pragma once

namespace app {

class ISoundsVolumeObserver {
 public:
  virtual ~ISoundsVolumeObserver() = default;
  virtual void ChangeVolume(float volume) = 0;
};

}  // namespace app
