/*
 * Builds the sample identifiers once, on first use; the initialiser is positional, so its order
 * must match the struct's fields.
 */
#include "app/ads/corvid/CorvidKeys.h"

#include "engine/sdk/CorvidSampleUnits.h"

namespace app {

const CorvidKeys& CorvidKeys::TestKeys() {
  using Units = engine::sdk::CorvidSampleUnits;
  static const CorvidKeys keys{Units::kAppOpen, Units::kBanner, Units::kInterstitial, Units::kRewarded, Units::kNative};
  return keys;
}

}  // namespace app
