#pragma once
#include <optional>
#include <string>
#include <vector>

// How a simulated team manager spends between races: one row of a small table. Every manager
// visits the same scenes and presses the same buttons; only these figures tell them apart.
struct PoliticaGerente {
    std::string nombre;
    // Money the manager never spends below (a repair, an upgrade, a level or a hire that would
    // leave less is not bought).
    int reserva = 0;
    // Components in a worse state than this (0-10) are repaired, one step per press, up to it.
    int reparar_por_debajo_de = 0;
    // Upgrades dearer than this are not bought (0: none are).
    int precio_maximo_mejora = 0;
    bool sube_sede = false;
    bool firma_patrocinadores = false;
    // A driver is hired when their skills add up to at least this much more than the current
    // one's; empty: the manager keeps the driver.
    std::optional<int> contrata_con_ventaja;
    bool entrena_habilidades = false;

    // The rows of the table, `none` first (a manager that does nothing between races).
    static const std::vector<PoliticaGerente>& Tabla();
    // The row of that name, if any.
    static std::optional<PoliticaGerente> Buscar(const std::string& nombre);
    // Every row's name, as the command line lists them.
    static std::vector<std::string> Nombres();
    // True for the row that visits nothing.
    bool Inactiva() const;
};
