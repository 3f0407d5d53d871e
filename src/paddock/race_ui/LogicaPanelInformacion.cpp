#include "race_ui/LogicaPanelInformacion.h"

#include "platform/GameObject.h"

void LogicaPanelInformacion::Desaparecer() {
    gameObject().SetActive(false);
}
