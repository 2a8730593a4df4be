/*
 * Stops time before a show and sets the scale to 1 before the result goes out.
 */
#include "app/ads/tallow/InterAd.h"

#include "engine/core/Time.h"

namespace app::tallow {

void InterAd::BeforeShow() { engine::Time::SetTimeScale(0.0f); }
void InterAd::BeforeResult() { engine::Time::SetTimeScale(1.0f); }

}  // namespace app::tallow
