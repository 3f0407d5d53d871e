#pragma once
#include "platform/RectTransform.h"

// The anchors the menu scene builders place their pieces by (x, y from the bottom left).
namespace anclas {
inline constexpr engine::Vec2 kCentro{0.5f, 0.5f};
inline constexpr engine::Vec2 kArriba{0.5f, 1.0f};
inline constexpr engine::Vec2 kAbajo{0.5f, 0.0f};
inline constexpr engine::Vec2 kIzquierda{0.0f, 0.5f};
inline constexpr engine::Vec2 kDerecha{1.0f, 0.5f};
inline constexpr engine::Vec2 kArribaIzquierda{0.0f, 1.0f};
inline constexpr engine::Vec2 kArribaDerecha{1.0f, 1.0f};
inline constexpr engine::Vec2 kAbajoDerecha{1.0f, 0.0f};
inline constexpr engine::Vec2 kAbajoIzquierda{0.0f, 0.0f};
}  // namespace anclas
