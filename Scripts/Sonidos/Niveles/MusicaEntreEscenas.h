// MusicaEntreEscenas is the behaviour shared by the music scripts: the node carrying the music
// survives scene loads so the piece does not restart, a copy of the node in a later scene removes
// itself while the first one lives, and the node destroys itself when a scene that ends its music
// loads. Each music script derives from it as MusicaEntreEscenas<Self> and says, with
// `static bool TerminaEn(std::string_view escena)`, which scenes end its music. The music itself
// is the looping AudioEmitter on the same node.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/GameScript.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneLoader.h"

template <class Self>
class MusicaEntreEscenas : public engine::GameScript {
 public:
  // The living music node of this kind, or none.
  static inline engine::Ref<Self> instancia;

  void OnCreate() override {
    if (instancia) {
      Destroy(&Node());
      return;
    }
    instancia = static_cast<Self*>(this);
    KeepAlive(Node());
    suscripcion_ = Scenes().SubscribeSceneLoaded(*this, [this](const engine::SceneInfo& escena) {
      if (Self::TerminaEn(escena.name)) Destroy(&Node());
    });
  }

  void OnDestroyed() override {
    if (suscripcion_ != 0) Scenes().Unsubscribe(suscripcion_);
    suscripcion_ = 0;
  }

 protected:
  static bool EscenaEnLista(std::string_view escena,
                            std::initializer_list<std::string_view> lista) {
    for (std::string_view nombre : lista)
      if (nombre == escena) return true;
    return false;
  }

 private:
  engine::SceneLoader::Subscription suscripcion_ = 0;
};
