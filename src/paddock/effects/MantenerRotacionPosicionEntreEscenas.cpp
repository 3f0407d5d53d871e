#include "effects/MantenerRotacionPosicionEntreEscenas.h"

#include "career/DatosGenerales.h"
#include "platform/GameObject.h"

void MantenerRotacionPosicionEntreEscenas::Start() {
    transform().SetRotation(DatosGenerales::rotacion_camara_menus);
}

void MantenerRotacionPosicionEntreEscenas::LateUpdate() {
    DatosGenerales::rotacion_camara_menus = transform().rotation();
}
