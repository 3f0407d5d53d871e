#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A moment an object raises for whoever listens, without knowing who that is: the race raises its
// moments this way, and the screen, the sound and the scene subscribe. Subscribers are called in
// the order they subscribed; one added while the moment is being raised is first called next time.
template <class... Args>
class Evento {
public:
    void Suscribir(std::function<void(Args...)> suscriptor) {
        if (suscriptor)
            suscriptores_.push_back(std::make_unique<std::function<void(Args...)>>(std::move(suscriptor)));
    }

    void Emitir(Args... args) const {
        // Each subscriber has a place of its own, so one added meanwhile never moves the one running.
        const std::size_t n = suscriptores_.size();
        for (std::size_t i = 0; i < n; ++i) (*suscriptores_[i])(args...);
    }

private:
    std::vector<std::unique_ptr<std::function<void(Args...)>>> suscriptores_;
};
