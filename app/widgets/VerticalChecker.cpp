/*
 * Compares the child's top corners (1, 2) with the view's bottom corners (0, 3); merely touching
 * does not count.
 */
#include "app/widgets/VerticalChecker.h"

namespace app {

bool VerticalChecker::NeedAddLast(const Corners& v, const Corners& c) const {
  return c[1].y > v[0].y || c[2].y > v[3].y;
}

}  // namespace app
