/*
 * Moves its own object into the minimap layer at start.
 */
#include "race_ui/EstablecerLayerCircuitoMinimap.h"

#include "platform/GameObject.h"
#include "race_ui/MiniMap.h"

void EstablecerLayerCircuitoMinimap::Start() {
    gameObject().layer = MiniMap::kLayerMinimapa;
}
