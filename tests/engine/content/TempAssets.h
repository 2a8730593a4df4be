#pragma once
#include "support/TempAssets.h"

namespace content_test {
using testsupport::PumpUntil;
using testsupport::TempAssets;
}  // namespace content_test
