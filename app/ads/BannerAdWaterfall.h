#pragma once
#include <mutex>
#include <vector>

#include "app/ads/IBanner.h"

namespace app {

// Banners: the first unit to report a load becomes the banner for the rest of the run, whatever the
// order of addition; later loads of other units are kept hidden. Show and Hide apply to the chosen
// banner and are remembered for one that loads later.
class BannerAdWaterfall {
 public:
  void AddLastToWaterfall(IBanner* banner);
  void Show();
  void Hide();

  IBanner* FirstLoadedBanner() const;
  bool IsShow() const;
  // What the banner on screen takes of the screen's height, in pixels; 0 while none is shown.
  float ShownHeightInPixels() const;

 private:
  void InitializeFirstLoadedBanner(IBanner* firstLoadedBanner);

  struct Entry {
    IBanner* banner;
    engine::Event<IBanner*>::Id subscription;
  };
  std::vector<Entry> _bannerAds;
  IBanner* _firstLoadedBanner = nullptr;
  bool _isShow = true;
  // One network reports its banner on its own thread, the other on the main thread: the choice of
  // the first must be made once, whichever comes.
  mutable std::mutex _mutex;
};

}  // namespace app
