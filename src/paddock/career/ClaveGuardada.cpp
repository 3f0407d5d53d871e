#include "career/ClaveGuardada.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/InputField.h"
#include "platform/PreferenceStore.h"

namespace {
engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}
}  // namespace

std::string ClaveGuardada::Nombre(std::initializer_list<int> indices) const {
    assert(static_cast<int>(indices.size()) == NumeroIndices());
    std::string clave;
    const int* indice = indices.begin();
    for (char c : patron) {
        if (c != '#') {
            clave += c;
        } else if (indice != indices.end()) {
            clave += std::to_string(*indice++);
        }
    }
    return clave;
}

int ClaveGuardada::NumeroIndices() const {
    return static_cast<int>(std::count(patron.begin(), patron.end(), '#'));
}

double ClaveGuardada::Defecto(std::initializer_list<int> indices) const {
    if (defecto_indice_0 && indices.size() > 0 && *indices.begin() == 0) return *defecto_indice_0;
    return defecto;
}

int ClaveGuardada::LeerEntero(std::initializer_list<int> indices) const {
    assert(tipo == engine::PreferenceKind::Int);
    return Store().GetInt(Nombre(indices), static_cast<int>(Defecto(indices)));
}

float ClaveGuardada::LeerReal(std::initializer_list<int> indices) const {
    assert(tipo == engine::PreferenceKind::Float);
    float por_defecto = static_cast<float>(Defecto(indices));
    float valor = Store().GetFloat(Nombre(indices), por_defecto);
    return RealAdmisible(valor) ? valor : por_defecto;
}

std::string ClaveGuardada::LeerTexto(std::string_view defecto_texto,
                                     std::initializer_list<int> indices) const {
    assert(tipo == engine::PreferenceKind::String);
    return Acotar(Store().GetString(Nombre(indices), defecto_texto));
}

bool ClaveGuardada::Escribir(int valor, std::initializer_list<int> indices) const {
    assert(tipo == engine::PreferenceKind::Int);
    return Store().SetInt(Nombre(indices), valor);
}

bool ClaveGuardada::Escribir(float valor, std::initializer_list<int> indices) const {
    assert(tipo == engine::PreferenceKind::Float);
    return Store().SetFloat(Nombre(indices), valor);
}

bool ClaveGuardada::Escribir(const std::string& valor, std::initializer_list<int> indices) const {
    assert(tipo == engine::PreferenceKind::String);
    return Store().SetString(Nombre(indices), Acotar(valor));
}

engine::PreferenceEntry ClaveGuardada::Entrada(int valor, std::initializer_list<int> indices) const {
    assert(tipo == engine::PreferenceKind::Int);
    return {Nombre(indices), valor};
}

bool ClaveGuardada::RealAdmisible(double valor) const {
    return std::isfinite(valor) && valor >= minimo && valor <= maximo;
}

std::string ClaveGuardada::Acotar(const std::string& texto) const {
    return engine::InputField::Utf8Prefix(texto, static_cast<std::size_t>(kLongitudMaximaTexto));
}
