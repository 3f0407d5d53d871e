#include "effects/NivelDetalleCoche.h"

#include "platform/GameObject.h"

void NivelDetalleCoche::Start() {
    SwitchElementosCoche(kEstadoCamaraInicial);
}

void NivelDetalleCoche::SwitchElementosCoche(int estado_camara) {
    bool detallado = estado_camara == 2 || estado_camara == 3;
    if (ruedas_alta_calidad) ruedas_alta_calidad->SetActive(detallado);
    if (piloto) piloto->SetActive(detallado);
    if (ruedas_baja_calidad) ruedas_baja_calidad->SetActive(!detallado);
}
