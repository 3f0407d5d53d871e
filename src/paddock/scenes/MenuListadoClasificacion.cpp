#include "scenes/MenuListadoClasificacion.h"

#include <cstdint>
#include <utility>

#include "career/DatosCoches.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "career/EnteroSaturado.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "scenes/KitMenus.h"
#include "texts/TextoJuego.h"

namespace {
void Poner(engine::Text* t, const std::string& texto) {
    if (t) t->text = texto;
}
std::string Leer(const engine::Text* t) {
    return t ? t->text : std::string();
}
}  // namespace

MenuListadoClasificacion::FilaTextos MenuListadoClasificacion::Casillas(const engine::GameObject* fila) {
    FilaTextos casillas{};
    if (!fila) return casillas;
    int n = 0;
    for (engine::GameObject* hijo : fila->children())
        if (auto* t = hijo->GetComponent<engine::Text>(); t && n < numero_columnas)
            casillas[static_cast<std::size_t>(n++)] = t;
    return casillas;
}

void MenuListadoClasificacion::EstablecerCabecera() {
    textos_cabecera = Casillas(cabecera);
    Poner(textos_cabecera[0], "Pos");
    Poner(textos_cabecera[1], TextoJuego::titulo_piloto);
    for (int k = 2; k < numero_columnas - 1; ++k)
        Poner(textos_cabecera[static_cast<std::size_t>(k)], std::to_string(k - 1));
    Poner(textos_cabecera[numero_columnas - 1], "Total");
}

void MenuListadoClasificacion::RecogerCasillas() {
    matriz_textos_filas.clear();
    for (engine::GameObject* fila : array_filas) matriz_textos_filas.push_back(Casillas(fila));
    array_puntuaciones_totales.assign(array_filas.size(), 0);
}

void MenuListadoClasificacion::RellenarFila(std::size_t i) {
    FilaTextos& casillas = matriz_textos_filas[i];
    const int slot = static_cast<int>(i);
    Poner(casillas[1], slot == 0 ? nombre_piloto_player + codigo_comprobador
                                 : DatosPilotos::GetNombresPilotosIA(slot - 1));
    std::int64_t total = 0;
    for (int j = 0; j < DatosGenerales::numero_circuitos; ++j) {
        int puntos = DatosGenerales::GetPuntuacionCircuito(slot, j, coche_seleccionado);
        Poner(casillas[static_cast<std::size_t>(j) + 2], std::to_string(puntos));
        total += puntos;
    }
    // A hand-edited store may hold any points; the total stops at the ends of the int range.
    array_puntuaciones_totales[i] = EnteroSaturado::Acotar(total);
    Poner(casillas[numero_columnas - 1], std::to_string(array_puntuaciones_totales[i]));
}

void MenuListadoClasificacion::ActualizarListado() {
    coche_seleccionado = DatosCoches::GetCocheSeleccionado();
    nombre_piloto_player = DatosPilotos::GetNombrePilotoPlayer();
    RecogerCasillas();
    for (std::size_t i = 0; i < array_filas.size(); ++i) RellenarFila(i);
    OrdenarPorBurbuja();
    EstablecerColorCasillaPlayer();
    for (std::size_t r = 0; r < matriz_textos_filas.size(); ++r)
        Poner(matriz_textos_filas[r][0], std::to_string(r + 1));
    Poner(guitext_titulo, coche_seleccionado == 0   ? TextoJuego::titulo_version_f1
                          : coche_seleccionado == 1 ? TextoJuego::titulo_version_lemans
                                                    : TextoJuego::titulo_version_f1_2022);
}

void MenuListadoClasificacion::OrdenarPorBurbuja() {
    const std::size_t n = matriz_textos_filas.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            if (array_puntuaciones_totales[i] >= array_puntuaciones_totales[j]) continue;
            std::swap(array_puntuaciones_totales[i], array_puntuaciones_totales[j]);
            for (int k = 0; k < numero_columnas; ++k) {
                engine::Text* a = matriz_textos_filas[i][static_cast<std::size_t>(k)];
                engine::Text* b = matriz_textos_filas[j][static_cast<std::size_t>(k)];
                if (a && b) std::swap(a->text, b->text);
            }
        }
}

void MenuListadoClasificacion::EstablecerColorCasillaPlayer() {
    const std::string marcado = nombre_piloto_player + codigo_comprobador;
    for (std::size_t r = 0; r < array_filas.size(); ++r) {
        engine::Text* nombre = matriz_textos_filas[r][1];
        const bool es_player = Leer(nombre) == marcado;
        if (es_player) Poner(nombre, nombre_piloto_player);
        if (auto* imagen = array_filas[r] ? array_filas[r]->GetComponent<engine::Image>() : nullptr)
            imagen->color = es_player ? color_casilla_player : color_casilla_ia;
        // Dark on the player's yellow row, light on the others.
        for (engine::Text* t : matriz_textos_filas[r])
            if (t) t->color = es_player ? KitMenus::kEtiquetaBoton : KitMenus::kTexto;
    }
}

namespace {
constexpr float kAltoFila = 34, kAltoCabecera = 38, kSeparacion = 3, kArribaLista = 96;
constexpr float kAnchoPos = 64, kAnchoNombre = 270, kAnchoCarrera = 46, kAnchoTotal = 96;
constexpr float kAncho = kAnchoPos + kAnchoNombre + 24 * kAnchoCarrera + kAnchoTotal + 16;

// The 27 cells of one row, left to right.
void Celdas(engine::GameObject* fila) {
    float x = 8;
    for (int k = 0; k < MenuListadoClasificacion::numero_columnas; ++k) {
        const float ancho = k == 0    ? kAnchoPos
                            : k == 1  ? kAnchoNombre
                            : k == 26 ? kAnchoTotal
                                      : kAnchoCarrera;
        auto alineacion = k == 1 ? engine::Text::Align::MiddleLeft : engine::Text::Align::MiddleCenter;
        // Race cells carry the smallest readable size; the name and total stand out in bold.
        engine::Text* t = KitMenus::Texto(fila, "Casilla_" + std::to_string(k), "", KitMenus::kLetraMinima,
                                          {0, 0.5f}, {x, 0}, {ancho, kAltoFila}, alineacion);
        t->bold = k <= 1 || k == 26;
        x += ancho;
    }
}

engine::GameObject* Barra(engine::GameObject* padre, const std::string& nombre, float y, float alto,
                          engine::Color color) {
    return &KitMenus::Imagen(padre, nombre, "", {0.5f, 1}, {0, -y}, {kAncho, alto}, color)->gameObject();
}
}  // namespace

MenuListadoClasificacion* MenuListadoClasificacion::Construir(engine::GameObject* padre) {
    const float alto = kArribaLista + kAltoCabecera + numero_filas * (kAltoFila + kSeparacion) + 24;
    engine::GameObject* raiz =
        KitMenus::Panel(padre, "MenuListadoClasificacion", {0.5f, 0.5f}, {0, 0}, {kAncho + 40, alto});
    // Built switched off, so the header is filled and the rows read only once everything is there.
    raiz->SetActive(false);
    auto* menu = raiz->AddComponent<MenuListadoClasificacion>();
    menu->guitext_titulo = KitMenus::Texto(raiz, "Titulo", "", 40, {0.5f, 1}, {0, -18}, {kAncho, 60},
                                           engine::Text::Align::MiddleCenter, KitMenus::kResalte);
    menu->guitext_titulo->bold = true;
    menu->cabecera =
        Barra(raiz, "Cabecera", kArribaLista, kAltoCabecera, engine::Color::FromRgb(60, 70, 90, 230));
    Celdas(menu->cabecera);
    for (int i = 0; i < numero_filas; ++i) {
        float y =
            kArribaLista + kAltoCabecera + kSeparacion + static_cast<float>(i) * (kAltoFila + kSeparacion);
        engine::GameObject* fila =
            Barra(raiz, "Fila_" + std::to_string(i), y, kAltoFila, menu->color_casilla_ia);
        Celdas(fila);
        menu->array_filas.push_back(fila);
    }
    raiz->SetActive(true);
    return menu;
}
