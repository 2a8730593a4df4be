#pragma once
#include "support/TempAssets.h"

namespace screens_test {
using testsupport::PumpUntil;
using testsupport::TempAssets;
}  // namespace screens_test
