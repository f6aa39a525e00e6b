// A headless world for dialogue scripts: the input module, string tables written per test,
// and a bubble node built the way the dialogue template lays it out (label, two arrows).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/TextLabel.h"

class DialogoFixture : public ::testing::Test {
 protected:
  DialogoFixture();
  ~DialogoFixture() override;

  // Writes <tabla>.csv with one row per key (the same text in every language) and provides the
  // strings.
  void Textos(const std::string& tabla, const std::map<std::string, std::string>& filas);

  // An inactive dialogue node carrying T, its label and its two arrows.
  template <class T>
  T& Crear() {
    engine::SceneNode& nodo = engine_.CreateNode("Dialogo");
    nodo.SetActive(false);
    T* script = nodo.Add<T>();
    ConectarPartes(*script, nodo);
    return *script;
  }

  // One 1/60 s frame; with espacio the Space key goes down in it.
  void Frame(bool espacio = false);
  // Frames until `listo` holds; the number of frames run, or -1 after `limite`.
  template <class F>
  int FramesHasta(F listo, int limite = 2000) {
    for (int frame = 0; frame <= limite; ++frame) {
      if (listo()) return frame;
      Frame();
    }
    return -1;
  }

  engine::Engine engine_{engine::EngineOptions{"tests/data/dialogue"}};
  engine::InputSystem* input_ = nullptr;
  engine::TextLabel* label_ = nullptr;
  engine::SceneNode* continuar_ = nullptr;
  engine::SceneNode* cerrar_ = nullptr;

 private:
  template <class T>
  void ConectarPartes(T& script, engine::SceneNode& nodo) {
    label_ = engine_.CreateNode("Texto", &nodo).Add<engine::TextLabel>();
    continuar_ = &engine_.CreateNode("FlechaContinuar", &nodo);
    cerrar_ = &engine_.CreateNode("FlechaCerrar", &nodo);
    continuar_->SetActive(false);
    cerrar_->SetActive(false);
    script.Texto = label_;
    if constexpr (requires { script.FlechaContinuar; }) script.FlechaContinuar = continuar_;
    script.FlechaCerrar = cerrar_;
  }

  std::filesystem::path carpeta_;
};
