#pragma once
#include <memory>

#include "app/ads/IAds.h"
#include "engine/sdk/TallowTypes.h"

namespace app::tallow {

// What network B's full-screen adapters share: one placement loaded at a time, a failed load not
// retried (the next load follows the next show result), a completed show Watched (skipped
// included), and the next load after every result.
class TallowFullScreenAdapter : public IAds,
                                public engine::sdk::ITallowLoadListener,
                                public engine::sdk::ITallowShowListener,
                                public std::enable_shared_from_this<TallowFullScreenAdapter> {
 public:
  void ShowAd(AdsResultAction resultAction) override;
  bool IsLoaded() const override { return _isAdLoaded; }
  void LoadAd() override;

  void OnTallowAdsAdLoaded(const std::string& placementId) override;
  void OnTallowAdsFailedToLoad(const std::string& placementId, engine::sdk::TallowLoadError error,
                               const std::string& message) override;
  void OnTallowAdsShowFailure(const std::string& placementId, engine::sdk::TallowShowError error,
                              const std::string& message) override;
  void OnTallowAdsShowStart(const std::string&) override {}
  void OnTallowAdsShowClick(const std::string&) override {}
  void OnTallowAdsShowComplete(const std::string& placementId,
                               engine::sdk::TallowShowCompletionState state) override;

 protected:
  // `kind` names the format in the log ("inter", "reward"); `showFailure` is the result of a
  // failed show.
  TallowFullScreenAdapter(const char* placementId, const char* kind, AdsResult showFailure)
      : _placementId(placementId), _kind(kind), _showFailure(showFailure) {}

  // Around the show: what ShowAd changes, undone before the result is delivered.
  virtual void BeforeShow() {}
  virtual void BeforeResult() {}

 private:
  void OnAdResult(AdsResult result);

  const char* _placementId;
  const char* _kind;
  AdsResult _showFailure;
  bool _isAdLoaded = false;
  AdsResultAction _resultAction;
};

}  // namespace app::tallow
