#include "effects/SiguePlayer.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

void SiguePlayer::Start() {
    if (!player) player = engine::Engine::Get().FindWithTag("Player");
}

void SiguePlayer::Update() {
    if (!player) return;
    transform().SetPosition(player->transform().TransformPoint({1.0f, 1.0f, 1.0f}));
}
