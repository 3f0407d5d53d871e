#include "race_ui/MiniMap.h"

void MiniMap::Start() { CalcularRectangulo(ancho_pantalla, alto_pantalla); }

// A square a fifth of the screen wide, its top edge 0.3 sides below the top of the screen.
void MiniMap::CalcularRectangulo(float ancho, float alto) {
    float lado = 0.2f * ancho;
    rect_ancho = lado;
    rect_alto = lado;
    rect_x = 0.19f * ancho;
    rect_y = alto - 1.3f * lado;
}
