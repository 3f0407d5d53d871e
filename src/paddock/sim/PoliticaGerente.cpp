/*
 * Holds the fixed rows of between-race spending, built once on first use, and the lookups over
 * them, which search or list the rows through Tabla().
 */
#include "sim/PoliticaGerente.h"

const std::vector<PoliticaGerente>& PoliticaGerente::Tabla() {
    //  name          reserve  repair<  max upgrade  HQ     sponsors  hire margin    train
    static const std::vector<PoliticaGerente> tabla = {
        {"none", 0, 0, 0, false, false, std::nullopt, false},
        {"thrifty", 40000, 5, 10000, false, true, std::nullopt, true},
        {"balanced", 15000, 7, 100000, true, true, 40, true},
        {"aggressive", 0, 9, 100000, true, true, 10, true},
    };
    return tabla;
}

std::optional<PoliticaGerente> PoliticaGerente::Buscar(const std::string& nombre) {
    for (const PoliticaGerente& p : Tabla())
        if (p.nombre == nombre) return p;
    return std::nullopt;
}

std::vector<std::string> PoliticaGerente::Nombres() {
    std::vector<std::string> nombres;
    for (const PoliticaGerente& p : Tabla()) nombres.push_back(p.nombre);
    return nombres;
}

// The reserve is not tested, since it limits nothing when nothing is bought. A hiring margin of 0
// still counts as active, because the optional then holds a value.
bool PoliticaGerente::Inactiva() const {
    return reparar_por_debajo_de <= 0 && precio_maximo_mejora <= 0 && !sube_sede && !firma_patrocinadores &&
           !contrata_con_ventaja && !entrena_habilidades;
}
