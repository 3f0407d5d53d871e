#pragma once

// Which side of the player's car the chase camera looks from.
enum class TipoVistaCamara : int { frontal = 0, trasera = 1 };
