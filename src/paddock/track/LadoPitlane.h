#pragma once
#include <optional>
#include <string>

// The side of the direction of travel on which a circuit's pit lane, its garages and its exit lie.
// Files that do not say have their pits on the right, as every circuit had before the side was
// written down.
enum class LadoPitlane { derecha, izquierda };

// "izquierda" or "derecha", as the circuit and outline files write it; nothing for any other word.
inline std::optional<LadoPitlane> LeerLadoPitlane(const std::string& palabra) {
    if (palabra == "derecha") return LadoPitlane::derecha;
    if (palabra == "izquierda") return LadoPitlane::izquierda;
    return std::nullopt;
}

inline const char* NombreLadoPitlane(LadoPitlane lado) {
    return lado == LadoPitlane::izquierda ? "izquierda" : "derecha";
}

// What the vector to the right of the direction of travel is multiplied by to point at the pits.
inline float SignoLadoPitlane(LadoPitlane lado) {
    return lado == LadoPitlane::izquierda ? -1.0f : 1.0f;
}
