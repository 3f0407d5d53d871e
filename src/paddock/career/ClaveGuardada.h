#pragma once
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PreferenceEntry.h"

// One key of the save format as ClavesCarrera.def declares it: how its name is built, the kind it
// is stored in and what a read yields when it is absent or damaged. Reads and writes go to the
// current preference store at once.
struct ClaveGuardada {
    // Every stored string, the game's names or any other, is kept this short: a name is shown in
    // one line of the interface (the name editor's field takes as many), and a huge one would be
    // copied into every race and report.
    static constexpr int kLongitudMaximaTexto = 20;

    std::string_view patron;  // fixed text with '#' where each decimal index goes
    engine::PreferenceKind tipo = engine::PreferenceKind::Int;
    double defecto = 0;                      // ints and floats (exact for both)
    std::optional<double> defecto_indice_0;  // the default when the first index is 0
    double minimo = -std::numeric_limits<double>::infinity();
    double maximo = std::numeric_limits<double>::infinity();

    // The key for these indices, in pattern order ("NivelMejora#Coche#", {3, 2} -> "NivelMejora3Coche2").
    std::string Nombre(std::initializer_list<int> indices = {}) const;
    int NumeroIndices() const;
    double Defecto(std::initializer_list<int> indices = {}) const;

    int LeerEntero(std::initializer_list<int> indices = {}) const;
    // Not finite or outside minimo..maximo reads as the default, as an absent key would.
    float LeerReal(std::initializer_list<int> indices = {}) const;
    // Strings take their default from the caller (built-in names); cut to kLongitudMaximaTexto.
    std::string LeerTexto(std::string_view defecto_texto, std::initializer_list<int> indices = {}) const;

    bool Escribir(int valor, std::initializer_list<int> indices = {}) const;
    bool Escribir(float valor, std::initializer_list<int> indices = {}) const;
    bool Escribir(const std::string& valor, std::initializer_list<int> indices = {}) const;
    // The entry a write of `valor` makes, for writes of many keys in one transaction.
    engine::PreferenceEntry Entrada(int valor, std::initializer_list<int> indices = {}) const;

    // Whether a stored float is one the game can use (finite and within minimo..maximo).
    bool RealAdmisible(double valor) const;
    // `texto` cut to kLongitudMaximaTexto characters (UTF-8), whole characters kept.
    std::string Acotar(const std::string& texto) const;
};
