#include "scenes/MenuListadoEntrenamiento.h"

#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "race/Cronometro.h"
#include "scenes/KitMenus.h"
#include "texts/TextoJuego.h"

namespace {
constexpr float kTiempoSinVuelta = 300.0f;

void Poner(engine::Text* t, const std::string& texto) {
    if (t) t->text = texto;
}

MenuListadoEntrenamiento::FilaTextos Casillas(const engine::GameObject* fila) {
    MenuListadoEntrenamiento::FilaTextos casillas{};
    if (!fila) return casillas;
    std::size_t n = 0;
    for (engine::GameObject* hijo : fila->children())
        if (auto* t = hijo->GetComponent<engine::Text>(); t && n < casillas.size()) casillas[n++] = t;
    return casillas;
}
}  // namespace

float MenuListadoEntrenamiento::Clave(int i) {
    const auto fila = static_cast<std::size_t>(i);
    return DatosGenerales::matriz_datos_entrenamiento[fila][1] == -1
               ? clave_sin_vuelta
               : DatosGenerales::array_tiempos_entrenamiento[fila];
}

MenuListadoEntrenamiento::Orden MenuListadoEntrenamiento::OrdenarPorBurbuja(
    const std::array<float, numero_filas>& claves) {
    Orden orden{};
    std::array<float, numero_filas> k = claves;
    for (int i = 0; i < numero_filas; ++i) orden[static_cast<std::size_t>(i)] = i;
    for (std::size_t j = 0; j < orden.size(); ++j)
        for (std::size_t m = j + 1; m < orden.size(); ++m)
            if (k[j] > k[m]) {
                std::swap(k[j], k[m]);
                std::swap(orden[j], orden[m]);
            }
    return orden;
}

void MenuListadoEntrenamiento::RellenarFila(FilaTextos& casillas, int i) const {
    const auto& datos = DatosGenerales::matriz_datos_entrenamiento[static_cast<std::size_t>(i)];
    for (int d = 0; d < DatosGenerales::columnas_datos_entrenamiento; ++d) {
        const int v = datos[static_cast<std::size_t>(d)];
        engine::Text* casilla = casillas[static_cast<std::size_t>(d == 0 ? 0 : d + 1)];
        if (v == -1)
            Poner(casilla, "--");
        else if (d == 0)
            Poner(casilla, std::to_string(v + 1));
        else if (d == 1)
            Poner(casilla, TextoJuego::GetNombreNeumaticoSeleccionado(v));
        else
            Poner(casilla, "SET " + std::to_string(v + 1));
    }
    const float tiempo = DatosGenerales::array_tiempos_entrenamiento[static_cast<std::size_t>(i)];
    Poner(casillas[1], tiempo == kTiempoSinVuelta ? "--" : Cronometro::FormatearTiempo(tiempo));
}

void MenuListadoEntrenamiento::Start() {
    matriz_textos_filas.clear();
    for (engine::GameObject* fila : array_filas) matriz_textos_filas.push_back(Casillas(fila));
    for (int i = 0; i < numero_filas; ++i) array_tiempos[static_cast<std::size_t>(i)] = Clave(i);
    // Filling row r with the r-th lap of the sorted order is the same as exchanging the rows' texts.
    const Orden orden = OrdenarPorBurbuja(array_tiempos);
    for (std::size_t r = 0; r < matriz_textos_filas.size() && r < orden.size(); ++r)
        RellenarFila(matriz_textos_filas[r], orden[r]);
}

namespace {
constexpr float kAncho = 1200, kAltoFila = 30, kAltoCabecera = 40;
constexpr std::array<float, MenuListadoEntrenamiento::numero_columnas> kAnchos = {100, 160, 220, 180,
                                                                                  180, 180, 180};

void Celdas(engine::GameObject* fila, const std::array<std::string, 7>& textos, bool cabecera) {
    float x = 0;
    for (std::size_t k = 0; k < kAnchos.size(); ++k) {
        engine::Text* t =
            KitMenus::Texto(fila, "Casilla_" + std::to_string(k), textos[k], KitMenus::kLetraMinima,
                            {0, 0.5f}, {x, 0}, {kAnchos[k], kAltoFila}, engine::Text::Align::MiddleCenter,
                            cabecera ? KitMenus::kResalte : KitMenus::kTexto);
        t->bold = !cabecera && k <= 1;
        x += kAnchos[k];
    }
}
}  // namespace

MenuListadoEntrenamiento* MenuListadoEntrenamiento::Construir(engine::GameObject* padre) {
    const float alto = kAltoCabecera + numero_filas * kAltoFila;
    engine::GameObject* raiz = &KitMenus::Imagen(padre, "ListadoEntrenamiento", "", {0.5f, 1}, {0, -110},
                                                 {kAncho, alto}, engine::Color::Clear())
                                    ->gameObject();
    // Built switched off, so the list reads its rows only once they are all there.
    raiz->SetActive(false);
    auto* menu = raiz->AddComponent<MenuListadoEntrenamiento>();
    engine::GameObject* cabecera =
        &KitMenus::Imagen(raiz, "Cabecera", "", {0.5f, 1}, {0, 0}, {kAncho, kAltoCabecera},
                          engine::Color::FromRgb(60, 70, 90, 230))
             ->gameObject();
    Celdas(cabecera,
           {TextoJuego::vuelta, TextoJuego::tiempo, TextoJuego::boton_activar_panel_neumaticos,
            TextoJuego::boton_activar_panel_motor, TextoJuego::boton_activar_panel_transmision,
            TextoJuego::boton_activar_panel_suspension, TextoJuego::boton_activar_panel_aerodinamica},
           true);
    const std::vector<engine::GameObject*> filas =
        KitMenus::Lista(raiz, "Filas", {0.5f, 1}, {0, -kAltoCabecera}, kAncho, kAltoFila, numero_filas);
    for (engine::GameObject* fila : filas) Celdas(fila, {}, false);
    menu->array_filas = filas;
    raiz->SetActive(true);
    return menu;
}
