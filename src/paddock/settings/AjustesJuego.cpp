/*
 * Keeps the player's settings in memory, applies them to sound and display, and saves them as
 * lines of text. Abrir resets everything, then loads the file through Leer; later changes go
 * through Cambiar, which limits them, applies what differs and calls Guardar. Every path into
 * `valores_` from a file or a change passes Acotar, so the code that applies them can rely on the
 * ranges. An empty `archivo_` means nothing is saved. The rest-panel option stands apart: it lives
 * in a career key.
 */
#include "settings/AjustesJuego.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "career/ClavesCarrera.h"
#include "platform/AudioSystem.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsFile.h"

namespace {
// The whole text must be a number that fits: "80" is 80, while "80%", " 80", an empty text or an
// overflowing number gives no value, and the caller keeps its default.
std::optional<long long> Entero(const std::map<std::string, std::string>& lineas, const char* clave) {
    auto it = lineas.find(clave);
    if (it == lineas.end()) return std::nullopt;
    long long v = 0;
    const std::string& s = it->second;
    auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || fin != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> Decimal(const std::map<std::string, std::string>& lineas, const char* clave) {
    auto it = lineas.find(clave);
    if (it == lineas.end()) return std::nullopt;
    double v = 0;
    const std::string& s = it->second;
    auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars also accepts "inf" and "nan", so the finite check is needed on top of the
    // whole-text check.
    if (ec != std::errc() || fin != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// "1"/"0" and "true"/"false"; anything else is no value.
std::optional<bool> SiNo(const std::map<std::string, std::string>& lineas, const char* clave) {
    auto it = lineas.find(clave);
    if (it == lineas.end()) return std::nullopt;
    if (it->second == "1" || it->second == "true") return true;
    if (it->second == "0" || it->second == "false") return false;
    return std::nullopt;
}

// Clamps while still in long long. Narrowing first could turn 5000000000 into an unrelated int
// inside the range, where this gives `mayor`.
int Acotado(long long v, int menor, int mayor) {
    return static_cast<int>(std::clamp<long long>(v, menor, mayor));
}

// Two decimals are all the panel's steps need, and read back the same.
std::string Texto(float v) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%.2f", static_cast<double>(v));
    return texto;
}
}  // namespace

AjustesJuego::Valores AjustesJuego::Acotar(Valores v) {
    v.volumen_general = std::clamp(v.volumen_general, 0, 100);
    v.volumen_musica = std::clamp(v.volumen_musica, 0, 100);
    v.volumen_efectos = std::clamp(v.volumen_efectos, 0, 100);
    v.ancho_ventana = std::clamp(v.ancho_ventana, kVentanaMinima.ancho, kVentanaMaxima.ancho);
    v.alto_ventana = std::clamp(v.alto_ventana, kVentanaMinima.alto, kVentanaMaxima.alto);
    // std::clamp lets a NaN through, since its comparisons are all false, so a scale that is not
    // finite is replaced first.
    if (!std::isfinite(v.escala_interfaz)) v.escala_interfaz = 1.0f;
    v.escala_interfaz = std::clamp(v.escala_interfaz, engine::Display::kSmallestInterface,
                                   engine::Display::kLargestInterface);
    // Rounds down to an offered speed: the last one not above the request wins, so the list must
    // ascend. With steps of 1, 2 and 4, a 3 would become 2; a request below them all gets the
    // first.
    int velocidad = kVelocidadesCarrera.front();
    for (int paso : kVelocidadesCarrera)
        if (paso <= v.velocidad_carrera) velocidad = paso;
    v.velocidad_carrera = velocidad;
    return v;
}

// Starts from the defaults and replaces only what is present and readable: a master_volume of
// "250" becomes 100, while "loud" leaves the default. The limits here just make the narrowing to
// int and float sound; Acotar then applies the real ones, such as the smallest window and the
// offered speeds.
AjustesJuego::Valores AjustesJuego::Leer(const std::map<std::string, std::string>& lineas) {
    Valores v;
    auto volumen = [&](const char* clave, int& campo) {
        if (auto n = Entero(lineas, clave)) campo = Acotado(*n, 0, 100);
    };
    volumen("master_volume", v.volumen_general);
    volumen("music_volume", v.volumen_musica);
    volumen("effects_volume", v.volumen_efectos);
    if (auto b = SiNo(lineas, "fullscreen")) v.pantalla_completa = *b;
    if (auto n = Entero(lineas, "window_width")) v.ancho_ventana = Acotado(*n, 1, kVentanaMaxima.ancho);
    if (auto n = Entero(lineas, "window_height")) v.alto_ventana = Acotado(*n, 1, kVentanaMaxima.alto);
    if (auto b = SiNo(lineas, "vsync")) v.sincronizacion_vertical = *b;
    if (auto d = Decimal(lineas, "interface_scale"))
        v.escala_interfaz = static_cast<float>(std::clamp(*d, 0.0, 2.0));
    if (auto n = Entero(lineas, "race_speed")) v.velocidad_carrera = Acotado(*n, 1, 16);
    return Acotar(v);
}

// The keys must match those Leer looks up, or a setting would be saved and then come back as its
// default.
std::map<std::string, std::string> AjustesJuego::Escribir(const Valores& v) {
    return {{"master_volume", std::to_string(v.volumen_general)},
            {"music_volume", std::to_string(v.volumen_musica)},
            {"effects_volume", std::to_string(v.volumen_efectos)},
            {"fullscreen", v.pantalla_completa ? "1" : "0"},
            {"window_width", std::to_string(v.ancho_ventana)},
            {"window_height", std::to_string(v.alto_ventana)},
            {"vsync", v.sincronizacion_vertical ? "1" : "0"},
            {"interface_scale", Texto(v.escala_interfaz)},
            {"race_speed", std::to_string(v.velocidad_carrera)}};
}

// Returns whether the folder can be used. A notice or error from loading goes to the log and
// `aviso_` but does not make it false. Sound and interface scale are applied here; no window
// change is requested.
bool AjustesJuego::Abrir(const std::string& carpeta) {
    // Starts from defaults and an empty notice, so a second opening carries nothing over from the
    // first.
    Cerrar();
    std::filesystem::path folder = engine::SettingsFile::Folder(carpeta);
    std::string problema = engine::SettingsFile::FolderProblem(folder);
    engine::SettingsFile::Contents leido;
    // Read even when the folder has a problem, so settings that cannot be saved may still be
    // loaded.
    if (!folder.empty()) leido = engine::SettingsFile::Load(folder / engine::SettingsFile::kFileName);
    valores_ = Leer(leido.values);
    // Joins the messages that are not empty with "; ": a notice A and an error B become "A; B".
    for (const std::string& mensaje : {leido.notice, leido.error})
        if (!mensaje.empty()) aviso_ += (aviso_.empty() ? "" : "; ") + mensaje;
    if (!problema.empty()) {
        aviso_ += (aviso_.empty() ? "" : "; ") + problema + "; the settings will not be kept";
        // `archivo_` stays empty in this branch, so Guardar returns at once and this flag stays
        // set until the next Cerrar.
        guardado_fallido_ = true;
    } else {
        archivo_ = folder / engine::SettingsFile::kFileName;
    }
    if (!aviso_.empty()) engine::Log::Warning(aviso_);
    AplicarSonido();
    engine::Display::SetInterfaceScale(valores_.escala_interfaz);
    engine::Display::toggleFullscreen = AlternarPantallaCompleta;
    return problema.empty();
}

void AjustesJuego::Cerrar() {
    valores_ = {};
    archivo_.clear();
    aviso_.clear();
    guardado_fallido_ = false;
    // Counts up even on a reset, so anyone holding an earlier count can tell the values may have
    // changed.
    ++cambios_;
    AplicarSonido();
    engine::Display::SetInterfaceScale(1.0f);
    engine::Display::toggleFullscreen = nullptr;
}

void AjustesJuego::Cambiar(const Valores& nuevos) {
    Valores antes = valores_;
    valores_ = Acotar(nuevos);
    // Compared after limiting, so asking for volume 150 when it is already 100 applies nothing and
    // writes no file.
    if (valores_ == antes) return;
    ++cambios_;
    AplicarSonido();
    engine::Display::SetInterfaceScale(valores_.escala_interfaz);
    // The window is asked to change only when one of its four values did; a volume step should not
    // disturb it.
    if (antes.pantalla_completa != valores_.pantalla_completa ||
        antes.ancho_ventana != valores_.ancho_ventana || antes.alto_ventana != valores_.alto_ventana ||
        antes.sincronizacion_vertical != valores_.sincronizacion_vertical)
        AplicarPantalla();
    Guardar();
}

void AjustesJuego::AplicarSonido() {
    // With no engine there are no levels to set; the values stay in `valores_` and reach the sound
    // at the next call made while one exists.
    if (!engine::Engine::Exists()) return;
    auto& niveles = engine::Engine::Get().audio().levels;
    niveles.master = static_cast<float>(valores_.volumen_general) / 100.0f;
    niveles.music = static_cast<float>(valores_.volumen_musica) / 100.0f;
    niveles.effects = static_cast<float>(valores_.volumen_efectos) / 100.0f;
}

void AjustesJuego::AplicarPantalla() {
    engine::Display::Request({valores_.pantalla_completa, valores_.ancho_ventana, valores_.alto_ventana,
                              valores_.sincronizacion_vertical});
}

void AjustesJuego::Guardar() {
    if (archivo_.empty()) return;
    std::string error;
    if (engine::SettingsFile::Save(archivo_, Escribir(valores_), error)) {
        // Cleared on success, so a later failure is logged again.
        guardado_fallido_ = false;
        return;
    }
    // Said once per failure, not at every press; the change still holds for this run.
    if (!guardado_fallido_) engine::Log::Warning(error);
    guardado_fallido_ = true;
    aviso_ = error;
}

// Takes the window the game started with into memory alone: nothing is requested from the display
// and nothing is saved at this point.
void AjustesJuego::SetVentanaDeArranque(bool pantalla_completa, int ancho, int alto) {
    valores_.pantalla_completa = pantalla_completa;
    valores_.ancho_ventana = ancho;
    valores_.alto_ventana = alto;
    valores_ = Acotar(valores_);
    ++cambios_;
}

void AjustesJuego::SetVolumenGeneral(int por_ciento) {
    CambiarUno(&Valores::volumen_general, por_ciento);
}

void AjustesJuego::SetVolumenMusica(int por_ciento) {
    CambiarUno(&Valores::volumen_musica, por_ciento);
}

void AjustesJuego::SetVolumenEfectos(int por_ciento) {
    CambiarUno(&Valores::volumen_efectos, por_ciento);
}

void AjustesJuego::SetPantallaCompleta(bool si) {
    CambiarUno(&Valores::pantalla_completa, si);
}

void AjustesJuego::AlternarPantallaCompleta() {
    SetPantallaCompleta(!valores_.pantalla_completa);
}

// Sets both sides in one Cambiar, so a resize costs one display request and one save, not two with
// a half-changed size between them.
void AjustesJuego::SetTamanoVentana(int ancho, int alto) {
    Valores v = valores_;
    v.ancho_ventana = ancho;
    v.alto_ventana = alto;
    Cambiar(v);
}

void AjustesJuego::SetSincronizacionVertical(bool si) {
    CambiarUno(&Valores::sincronizacion_vertical, si);
}

void AjustesJuego::SetEscalaInterfaz(float escala) {
    CambiarUno(&Valores::escala_interfaz, escala);
}

void AjustesJuego::SetVelocidadCarrera(int velocidad) {
    CambiarUno(&Valores::velocidad_carrera, velocidad);
}

// The key stores the opposite sense: 0 means the panels are on, any other number that they are
// off.
bool AjustesJuego::GetPanelesDescanso() {
    return ClavesCarrera::AnunciosDesactivados.LeerEntero() == 0;
}

void AjustesJuego::SetPanelesDescanso(bool si) {
    // Written before the callback, so a listener that asks GetPanelesDescanso gets the new answer.
    // The callback runs even when the value is the same as before.
    ClavesCarrera::AnunciosDesactivados.Escribir(si ? 0 : 1);
    if (al_cambiar_paneles_descanso) al_cambiar_paneles_descanso();
}
