/*
 * Compares left corners with right ones; either pair passing is enough.
 */
#include "app/widgets/HorizontalChecker.h"

namespace app {

bool HorizontalChecker::NeedAddLast(const Corners& v, const Corners& c) const {
  return c[1].x < v[2].x || c[0].x < v[3].x;
}

}  // namespace app
