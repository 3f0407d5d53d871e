/*
 * Answers the settings panel's buttons and shows the values in force. A setting's button plays the
 * click, works out the new value from the current one, hands it to AjustesJuego and calls
 * Refrescar, which reads everything back, so the panel shows what was kept after clamping and not
 * what was asked for. The panel holds no copy of the settings, just the change count it last
 * showed, which Update compares to catch changes made elsewhere. The language takes its own path,
 * through cambiar_idioma or DatosGenerales and the text tables.
 */
#include "settings/MenuAjustesJuego.h"

#include <algorithm>
#include <cmath>

#include "career/DatosGenerales.h"
#include "common/SonidoClic.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "settings/AjustesJuego.h"
#include "texts/TextoAjustesJuego.h"
#include "texts/TextoJuego.h"
#include "texts/TextoTutoriales.h"

namespace {
using A = AjustesJuego;
const engine::Color kElegido = engine::Color::FromRgb(255, 206, 48);
// The same colour as the builder's dark buttons, so the language not chosen looks like any other
// button.
const engine::Color kSinElegir = engine::Color::FromRgb(52, 62, 80, 240);
// Dark on the chosen language's yellow, light on the others, so both read.
const engine::Color kTextoElegido = engine::Color::FromRgb(18, 24, 36);
const engine::Color kTextoSinElegir = engine::Color::FromRgb(244, 246, 250);

std::string PorCiento(int v) {
    return std::to_string(v) + " %";
}

// Skips a null text, so a menu with some of its fields unset can still be refreshed.
void Poner(engine::Text* t, const std::string& texto) {
    if (t) t->text = texto;
}

// The index of the window size in the panel's list at or just below `ancho`.
int IndiceVentana(int ancho) {
    // The list rises in width, so the last match is the widest that fits: 1700 gives index 1
    // (1600). A width below 1280 matches none and gives 0. The height plays no part.
    int indice = 0;
    for (std::size_t k = 0; k < A::kTamanosVentana.size(); ++k)
        if (A::kTamanosVentana[k].ancho <= ancho) indice = static_cast<int>(k);
    return indice;
}

// Needs an exact match: 8 gives index 3. A speed that is not in the list counts as the first one.
int IndiceVelocidad(int velocidad) {
    for (std::size_t k = 0; k < A::kVelocidadesCarrera.size(); ++k)
        if (A::kVelocidadesCarrera[k] == velocidad) return static_cast<int>(k);
    return 0;
}

// One step of 0.05, kept on the steps so that repeated presses do not drift.
float EscalaTrasPaso(float escala, int paso) {
    // From 1.0 a step up is round(20 + 1) * 0.05 = 1.05. A scale off the steps lands on one: 1.02
    // goes up to round(21.4) * 0.05 = 1.05. The range is left to SetEscalaInterfaz, which clamps.
    return std::round(escala / A::kPasoEscala + static_cast<float>(paso)) * A::kPasoEscala;
}
}  // namespace

void MenuAjustesJuego::Update() {
    if (A::cambios() != cambios_vistos_) Refrescar();
}

// Refreshes whatever the change count says, since the language is kept outside AjustesJuego.
void MenuAjustesJuego::Mostrar() {
    Refrescar();
    if (raiz) raiz->SetActive(true);
}

void MenuAjustesJuego::BotonCerrarAjustes() {
    Pulsado();
    if (raiz) raiz->SetActive(false);
    // Called once the panel is hidden, so the callback can show another menu in its place.
    if (al_cerrar) al_cerrar();
}

// Looks the sound up on the first press and keeps it; while none is found, each press looks again.
void MenuAjustesJuego::Pulsado() {
    // The menus and the race both have their click under this name.
    if (!sonido_pulsacion)
        if (engine::GameObject* o = engine::Engine::Get().Find("SonidoPulsacion"))
            sonido_pulsacion = o->GetComponent<engine::AudioSource>();
    SonidoClic::ActivarSonido(sonido_pulsacion);
}

void MenuAjustesJuego::Refrescar() {
    // Taken first, so Update does not refresh again for a change that is being shown now.
    cambios_vistos_ = A::cambios();
    // Each label reads its table entry again, which is how the titles follow a change of language.
    for (const Etiqueta& e : etiquetas) Poner(e.texto, *e.entrada);
    const A::Valores& v = A::valores();
    Poner(guitext_volumen_general, PorCiento(v.volumen_general));
    Poner(guitext_volumen_musica, PorCiento(v.volumen_musica));
    Poner(guitext_volumen_efectos, PorCiento(v.volumen_efectos));
    // Rounded because a multiple of 0.05 is not exact in a float: truncating a product just under
    // a whole number would show one per cent less.
    Poner(guitext_escala_interfaz, PorCiento(static_cast<int>(std::lround(v.escala_interfaz * 100.0f))));
    Poner(guitext_velocidad_carrera, std::to_string(v.velocidad_carrera) + "\u00d7");
    Poner(guitext_pantalla, v.pantalla_completa ? TextoAjustesJuego::valor_pantalla_completa
                                                : TextoAjustesJuego::valor_ventana);
    Poner(guitext_tamano_ventana,
          std::to_string(v.ancho_ventana) + "\u00d7" + std::to_string(v.alto_ventana));
    Poner(guitext_sincronizacion_vertical,
          v.sincronizacion_vertical ? TextoAjustesJuego::valor_si : TextoAjustesJuego::valor_no);
    Poner(guitext_paneles_descanso,
          A::GetPanelesDescanso() ? TextoAjustesJuego::valor_si : TextoAjustesJuego::valor_no);
    Poner(guitext_aviso, A::guardado_fallido() ? TextoAjustesJuego::aviso_ajustes_no_guardados : "");
    // An index other than 0 or 1 leaves both buttons in the unchosen colours.
    int idioma = DatosGenerales::GetIdiomaSeleccionadoGuardado();
    for (int k = 0; k < 2; ++k) {
        if (boton_idioma[k]) boton_idioma[k]->color = k == idioma ? kElegido : kSinElegir;
        if (texto_idioma[k]) texto_idioma[k]->color = k == idioma ? kTextoElegido : kTextoSinElegir;
    }
}

// The volume buttons do no range check; the setters clamp. The step is relative, so from 75 this
// asks for 65, not for a multiple of ten.
void MenuAjustesJuego::BotonBajarVolumenGeneral() {
    Pulsado();
    A::SetVolumenGeneral(A::valores().volumen_general - A::kPasoVolumen);
    Refrescar();
}

void MenuAjustesJuego::BotonSubirVolumenGeneral() {
    Pulsado();
    A::SetVolumenGeneral(A::valores().volumen_general + A::kPasoVolumen);
    Refrescar();
}

void MenuAjustesJuego::BotonBajarVolumenMusica() {
    Pulsado();
    A::SetVolumenMusica(A::valores().volumen_musica - A::kPasoVolumen);
    Refrescar();
}

void MenuAjustesJuego::BotonSubirVolumenMusica() {
    Pulsado();
    A::SetVolumenMusica(A::valores().volumen_musica + A::kPasoVolumen);
    Refrescar();
}

void MenuAjustesJuego::BotonBajarVolumenEfectos() {
    Pulsado();
    A::SetVolumenEfectos(A::valores().volumen_efectos - A::kPasoVolumen);
    Refrescar();
}

void MenuAjustesJuego::BotonSubirVolumenEfectos() {
    Pulsado();
    A::SetVolumenEfectos(A::valores().volumen_efectos + A::kPasoVolumen);
    Refrescar();
}

void MenuAjustesJuego::BotonBajarEscalaInterfaz() {
    Pulsado();
    A::SetEscalaInterfaz(EscalaTrasPaso(A::valores().escala_interfaz, -1));
    Refrescar();
}

void MenuAjustesJuego::BotonSubirEscalaInterfaz() {
    Pulsado();
    A::SetEscalaInterfaz(EscalaTrasPaso(A::valores().escala_interfaz, 1));
    Refrescar();
}

// Moves along the list of speeds, not by a number: 4 is index 2, so a step up gives index 3, which
// is 8. At either end the index is clamped and the same speed is set again.
void MenuAjustesJuego::CambiarVelocidadInicial(int paso) {
    Pulsado();
    int k = std::clamp(IndiceVelocidad(A::valores().velocidad_carrera) + paso, 0,
                       static_cast<int>(A::kVelocidadesCarrera.size()) - 1);
    A::SetVelocidadCarrera(A::kVelocidadesCarrera[static_cast<std::size_t>(k)]);
    Refrescar();
}

void MenuAjustesJuego::BotonBajarVelocidadInicial() {
    CambiarVelocidadInicial(-1);
}

void MenuAjustesJuego::BotonSubirVelocidadInicial() {
    CambiarVelocidadInicial(1);
}

void MenuAjustesJuego::BotonCambiarPantallaCompleta() {
    Pulsado();
    A::SetPantallaCompleta(!A::valores().pantalla_completa);
    Refrescar();
}

// Starts from the list entry at or below the current width, so a window 1700 wide steps up to 1920
// by 1080. Width and height are set together from one entry.
void MenuAjustesJuego::CambiarTamanoVentana(int paso) {
    Pulsado();
    int k = std::clamp(IndiceVentana(A::valores().ancho_ventana) + paso, 0,
                       static_cast<int>(A::kTamanosVentana.size()) - 1);
    const A::TamanoVentana& t = A::kTamanosVentana[static_cast<std::size_t>(k)];
    A::SetTamanoVentana(t.ancho, t.alto);
    Refrescar();
}

void MenuAjustesJuego::BotonBajarTamanoVentana() {
    CambiarTamanoVentana(-1);
}

void MenuAjustesJuego::BotonSubirTamanoVentana() {
    CambiarTamanoVentana(1);
}

void MenuAjustesJuego::BotonCambiarSincronizacionVertical() {
    Pulsado();
    A::SetSincronizacionVertical(!A::valores().sincronizacion_vertical);
    Refrescar();
}

void MenuAjustesJuego::BotonSeleccionIdiomas(int indice_idioma) {
    // Checked before the click, so a wrong index makes no sound and changes nothing.
    if (indice_idioma != 0 && indice_idioma != 1) return;
    Pulsado();
    // The callback replaces the default branch entirely, so it has to save the choice and switch
    // the text tables itself.
    if (cambiar_idioma) {
        cambiar_idioma(indice_idioma);
    } else {
        DatosGenerales::SetIdiomaSeleccionadoGuardado(indice_idioma);
        TextoJuego::EstablecerIdioma(indice_idioma);
        TextoTutoriales::EstablecerIdioma(indice_idioma);
    }
    // Must follow the switch of the tables, whose entries the labels read.
    Refrescar();
}

void MenuAjustesJuego::BotonCambiarPanelesDescanso() {
    Pulsado();
    // Read through its getter because this value is stored in the career and not in valores().
    A::SetPanelesDescanso(!A::GetPanelesDescanso());
    Refrescar();
}
