#pragma once
#include <array>
#include <string>
#include <vector>

#include "achievements/CondicionesLogros.h"
#include "platform/Component.h"

class GestionadorMensajesLogros;

// The achievement check of the results screen: which locked achievements of the selected car the
// career now earns, unlocking them and sending one message each to the message display.
class GestionLogrosDesbloqueados : public engine::Component {
public:
    static constexpr int kNumeroLogros = CondicionesLogros::numero_logros;

    int coche_seleccionado = 0;
    GestionadorMensajesLogros* script_gestionador_mensajes_logros = nullptr;
    // Achievements whose messages this screen has shown, in index order.
    std::vector<int> logros_desbloqueados;

    void Awake() override;
    void Start() override;

    // True when some locked achievement of the car meets its condition; changes nothing.
    bool ComprobarAlgunLogroDesbloqueado() const;
    // Unlocks every such achievement in index order and queues its message; returns their indices.
    std::vector<int> MostrarMensajesLogros();
    // Queues the messages of achievements already unlocked (a race settlement books its own).
    void MostrarMensajes(const std::vector<int>& logros);

    // Whether achievement `logro` of car `coche` meets its condition now (locked or not).
    static bool CondicionCumplida(int logro, int coche);
    // Title of achievement `logro` in the current language (empty outside 0-23).
    static std::string TituloLogro(int logro);

private:
    // The caller may ask before this component's scene-start step has run.
    void BuscarMensajero();
};
