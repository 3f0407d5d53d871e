#include "track/PosicionadorAlturaElementoEditor.h"

#include "platform/Collider.h"
#include "platform/Engine.h"

void PosicionadorAlturaElementoEditor::Awake() {
    if (colider) ActivarColider();
    SetEnabled(false);  // it only works when the editor calls it
}

bool PosicionadorAlturaElementoEditor::PosicionarElemento() {
    engine::Vec3 p = transform().position();
    engine::RaycastHit hit;
    if (!gameObject().engine().physics().Raycast(p + engine::Vec3{0, kAlturaRayo, 0}, engine::Vec3::Down(),
                                                 kLongitudRayo, hit))
        return false;
    if (hit.gameObject->tag != "BaseTierra" && hit.gameObject->tag != "BaseNieve") return false;
    transform().localPosition.y = hit.point.y;
    return true;
}

void PosicionadorAlturaElementoEditor::ActivarColider() {
    SwitchColider(true);
}

void PosicionadorAlturaElementoEditor::DesactivarColider() {
    SwitchColider(false);
}

void PosicionadorAlturaElementoEditor::SwitchColider(bool on) {
    if (!colider) return;
    for (engine::Collider* c : colider->GetComponents<engine::Collider>()) c->SetEnabled(on);
}
