#pragma once
#include <vector>

#include "platform/GameObject.h"

// Hides every element of a variant list and shows element `indice`; an index outside the list
// (a short list, or none wanted) leaves them all hidden.
inline void MostrarElemento(const std::vector<engine::GameObject*>& elementos, int indice) {
    for (std::size_t i = 0; i < elementos.size(); ++i)
        if (elementos[i]) elementos[i]->SetActive(static_cast<int>(i) == indice);
}
