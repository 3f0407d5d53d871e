#include "scenes/MenuEdicionNombres.h"

#include "career/DatosPilotos.h"

void MenuEdicionNombres::Awake() {
    for (std::size_t k = 0; k < texto_nombre.size(); ++k)
        if (texto_nombre[k])
            texto_nombre[k]->text = k == 0 ? DatosPilotos::GetNombrePilotoPlayer()
                                           : DatosPilotos::GetNombresPilotosIA(static_cast<int>(k) - 1);
}

void MenuEdicionNombres::MostrarFila(std::size_t fila, bool editando) const {
    if (fila < array_nombre.size() && array_nombre[fila]) array_nombre[fila]->SetActive(!editando);
    if (fila < array_input_field_nombre.size() && array_input_field_nombre[fila])
        array_input_field_nombre[fila]->gameObject().SetActive(editando);
}

void MenuEdicionNombres::AbrirInputFieldNombre(int indice) {
    for (std::size_t k = 0; k < array_input_field_nombre.size(); ++k) MostrarFila(k, false);
    if (indice < 0 || static_cast<std::size_t>(indice) >= array_input_field_nombre.size()) {
        fila_abierta_ = -1;
        return;
    }
    fila_abierta_ = indice;
    auto fila = static_cast<std::size_t>(indice);
    // The field starts from the name it edits.
    if (engine::InputField* campo = array_input_field_nombre[fila];
        campo && fila < texto_nombre.size() && texto_nombre[fila])
        campo->SetText(texto_nombre[fila]->text);
    MostrarFila(fila, true);
}

void MenuEdicionNombres::FinalizarEdicionNombre() {
    if (fila_abierta_ < 0) return;
    auto fila = static_cast<std::size_t>(fila_abierta_);
    engine::InputField* campo = array_input_field_nombre[fila];
    std::string escrito = campo ? campo->text : std::string{};
    if (fila == 0)
        DatosPilotos::SetNombrePilotoPlayer(escrito);
    else
        DatosPilotos::SetNombresPilotosIA(escrito, fila_abierta_ - 1);
    if (fila < texto_nombre.size() && texto_nombre[fila]) texto_nombre[fila]->text = escrito;
    MostrarFila(fila, false);
    fila_abierta_ = -1;
}
