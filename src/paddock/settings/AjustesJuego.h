#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "settings/ValoresAjustes.h"

// The player's settings, kept apart from the career in settings.ini: the volumes, the window, the
// interface size and the speed every race starts at. Each change is clamped to its range, takes
// effect at once (audio levels, window, interface scale) and is written at once. Until Abrir names a
// folder the settings are the defaults and nothing is written (tests, the headless tools). The
// language and the break panels are career values; the panel shows them beside these.
class AjustesJuego {
public:
    AjustesJuego() = delete;

    static constexpr std::array<int, 5> kVelocidadesCarrera{1, 2, 4, 8, 16};
    struct TamanoVentana {
        int ancho;
        int alto;
    };
    // The window sizes the panel steps through.
    static constexpr std::array<TamanoVentana, 5> kTamanosVentana{
        {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};
    static constexpr int kPasoVolumen = 10;  // in per cent
    static constexpr float kPasoEscala = 0.05f;
    static constexpr TamanoVentana kVentanaMinima{640, 360};
    static constexpr TamanoVentana kVentanaMaxima{7680, 4320};

    using Valores = ValoresAjustes;

    // Reads the settings of `carpeta` (SettingsFile::Folder when empty) and applies them. A missing
    // folder is created; a damaged file is moved aside; a folder that cannot be written leaves the
    // defaults in force (what is readable is still read). Every such problem is logged and kept in
    // aviso(). False when the settings cannot be written there.
    static bool Abrir(const std::string& carpeta);
    // Back to the defaults with no file behind them.
    static void Cerrar();

    static const Valores& valores() { return valores_; }
    static const std::filesystem::path& archivo() { return archivo_; }
    // What went wrong reading or writing the file (empty when nothing did).
    static const std::string& aviso() { return aviso_; }
    static bool guardado_fallido() { return guardado_fallido_; }
    // Counts the changes, so a panel that is open sees one made elsewhere (F11).
    static int cambios() { return cambios_; }

    // The window the game opened with when the command line chose it: shown as the setting in force
    // for this run, asked of nobody and written only with the next change.
    static void SetVentanaDeArranque(bool pantalla_completa, int ancho, int alto);
    static void SetVolumenGeneral(int por_ciento);
    static void SetVolumenMusica(int por_ciento);
    static void SetVolumenEfectos(int por_ciento);
    static void SetPantallaCompleta(bool si);
    // F11: the other window mode, kept as a setting as the panel's button does.
    static void AlternarPantallaCompleta();
    static void SetTamanoVentana(int ancho, int alto);
    static void SetSincronizacionVertical(bool si);
    static void SetEscalaInterfaz(float escala);
    // A speed between two of the control's steps takes the lower one.
    static void SetVelocidadCarrera(int velocidad);
    // The break panels, stored in the career (AnunciosDesactivados) as before.
    static bool GetPanelesDescanso();
    static void SetPanelesDescanso(bool si);
    // Set by the game: installs or removes the break panels when the setting changes.
    static inline std::function<void()> al_cambiar_paneles_descanso;

    // The values of a file's lines, each clamped to its range, the default for one missing or unreadable.
    static Valores Leer(const std::map<std::string, std::string>& lineas);
    static std::map<std::string, std::string> Escribir(const Valores& v);
    // The values clamped to their ranges.
    static Valores Acotar(Valores v);

private:
    static void Cambiar(const Valores& nuevos);
    // The values in force with one of them changed.
    template <class T>
    static void CambiarUno(T Valores::*campo, T valor) {
        Valores v = valores_;
        v.*campo = valor;
        Cambiar(v);
    }
    static void AplicarSonido();
    static void AplicarPantalla();
    static void Guardar();

    static inline Valores valores_{};
    static inline std::filesystem::path archivo_;
    static inline std::string aviso_;
    static inline bool guardado_fallido_ = false;
    static inline int cambios_ = 0;
};
