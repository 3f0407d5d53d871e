#pragma once

// The circuit dressing pictures, in the sets the track dressing chooses from by index:
//   "Circuito/Texturas/Asfalto_<i>"           5 road surfaces (0 grey, 1 dark, 2 warm, 3 worn, 4 new)
//   "Circuito/Texturas/BordeRecta_<i>",
//   "Circuito/Texturas/BordeCurva_<i>",
//   "Circuito/Texturas/BordeCurvaCerrada_<i>" 6 kerb and edge sets (the stripes repeat along the road)
//   "Circuito/Texturas/Arboles_<i>"           6 foliage colours, indexed with the edge sets
//   "Circuito/Texturas/Publicidad_<i>"        3 advertising boards
//   "Circuito/Texturas/Fondo_<i>"             4 skies wrapped round the view (clear, hazy, cloudy, dusk)
// plus "Circuito/Texturas/Asfalto" and "Circuito/Texturas/Hierba" used when nothing is chosen.
class TexturasCircuito {
public:
    static constexpr int kAsfaltos = 5;
    static constexpr int kBordes = 6;
    static constexpr int kPublicidad = 3;
    static constexpr int kFondos = 4;
    static void Registrar();
};
