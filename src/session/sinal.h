// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A signal of the sessions: a list of callbacks told, in the order they were
// connected, whenever the session changes what a user sees. Liga() returns a
// handle; the connection lasts as long as the handle (or until Desliga()), so
// a view that goes away takes its callbacks with it. A callback may connect
// or disconnect others (itself included) while the signal is being emitted:
// those connected during an emission are first told at the next one, those
// disconnected are not told again.
//
// No threads: a session and its views live on one thread.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vren::sessao {

// The handle of one connection: moving it moves the connection, dropping it
// ends it.
class TLigacao {
 public:
  TLigacao() = default;
  // A moved-from handle holds nothing: it must not end the connection it
  // gave away (a moved-from std::function need not be empty).
  TLigacao(TLigacao&& outra) noexcept : desliga_(std::exchange(outra.desliga_, nullptr)) {}
  TLigacao& operator=(TLigacao&& outra) noexcept {
    if (this != &outra) {
      Desliga();
      desliga_ = std::exchange(outra.desliga_, nullptr);
    }
    return *this;
  }
  TLigacao(const TLigacao&) = delete;
  TLigacao& operator=(const TLigacao&) = delete;
  ~TLigacao() { Desliga(); }

  void Desliga() {
    if (desliga_) {
      auto d = std::move(desliga_);
      desliga_ = nullptr;
      d();
    }
  }
  bool Ligada() const { return static_cast<bool>(desliga_); }

  // For TSinal.
  explicit TLigacao(std::function<void()> desliga) : desliga_(std::move(desliga)) {}

 private:
  std::function<void()> desliga_;
};

// Several connections that end together (a view's).
class TLigacoes {
 public:
  TLigacoes& operator+=(TLigacao&& l) {
    lista_.push_back(std::move(l));
    return *this;
  }
  void Desliga() { lista_.clear(); }

 private:
  std::vector<TLigacao> lista_;
};

template <class... Args>
class TSinal {
 public:
  using TCallback = std::function<void(Args...)>;

  TSinal() : estado_(std::make_shared<TEstado>()) {}
  TSinal(const TSinal&) = delete;
  TSinal& operator=(const TSinal&) = delete;

  [[nodiscard]] TLigacao Liga(TCallback f) {
    const std::size_t id = ++estado_->proximo;
    estado_->lista.push_back({id, std::make_shared<TCallback>(std::move(f))});
    std::weak_ptr<TEstado> fraco = estado_;
    return TLigacao([fraco, id] {
      if (auto e = fraco.lock()) {
        if (e->emitindo == 0) {
          std::erase_if(e->lista, [id](const TItem& c) { return c.id == id; });
        } else {
          for (auto& c : e->lista)
            if (c.id == id) c.f.reset();
          e->sujo = true;
        }
      }
    });
  }

  void operator()(Args... args) const { Emite(args...); }
  void Emite(Args... args) const {
    // A copy of the pointers: connections made or ended by a callback change
    // the list, not this walk.
    const std::size_t n = estado_->lista.size();
    std::shared_ptr<TEstado> e = estado_;
    ++e->emitindo;
    for (std::size_t i = 0; i < n && i < e->lista.size(); ++i) {
      std::shared_ptr<TCallback> f = e->lista[i].f;
      if (f) (*f)(args...);
    }
    if (--e->emitindo == 0 && e->sujo) {
      std::erase_if(e->lista, [](const TItem& c) { return !c.f; });
      e->sujo = false;
    }
  }
  bool Vazio() const {
    for (const auto& c : estado_->lista)
      if (c.f) return false;
    return true;
  }

 private:
  struct TItem {
    std::size_t id;
    std::shared_ptr<TCallback> f;
  };
  struct TEstado {
    std::vector<TItem> lista;
    std::size_t proximo = 0;
    int emitindo = 0;
    bool sujo = false;
  };
  std::shared_ptr<TEstado> estado_;
};

}  // namespace vren::sessao
