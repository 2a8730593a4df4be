/*
 * Forwards to the global SaveZoneFitter; the leading :: keeps the name from meaning this class.
 */
#include "app/widgets/CoreUISaveZoneFitter.h"

#include "app/widgets/SaveZoneFitter.h"
#include "engine/scene/GameObject.h"

namespace Core::UI {

void SaveZoneFitter::Awake() { ::SaveZoneFitter::Fit(gameObject().Transform()); }

}  // namespace Core::UI
