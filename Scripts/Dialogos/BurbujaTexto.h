// BurbujaTexto is the two-page dialogue shared by every speech bubble and by the two-page
// narration panels. The node is inactive as authored; a level script opens it by activating it:
//
//   opening (OnActivated): bubble sound; ElegirDialogo fetches both pages; PasosAlAbrir; type
//     page 1. When page 1 is typed, TextoLeido1 and the continue arrow.
//   advance (Avanzar: the Tocar/Pulsar a subclass binds to a HUD control, the tap on the bubble,
//     and in either form each Space or Enter key-down or pad south press): with page 1 read and
//     page 2 not, type page 2 (TypeText2); then, if page 2 is read, close. An advance while a page
//     is typing does nothing: page 1 can't be skipped, and a second page 2 start stops at the
//     Leyendo guard. An empty page 2 completes inside the advance that starts it, which then also
//     closes.
//   closing (Cerrar): AntesDelReset, the reset, DespuesDelReset, the node deactivates itself.
//   reset (LimpiarBurbujatexto): typed texts and read flags cleared, arrows hidden, and the
//     on-screen controls, which every bubble takes at its opening, given back: always by a HUD
//     control bubble, by a Space bubble only if they were showing when it opened.
//     The label keeps its text until the next typing replaces it.
//
// Fields keep their values between openings of the same scene; the page texts stay those of the
// last dialogue fetched, so an opening whose dialogue conditions all fail shows them again.
// Subclasses register the shared fields with DescribeBurbuja (BurbujaTextoDescribe.h, for their
// .cpp) and their advance method by name.
#pragma once

#include <string>
#include <string_view>

#include "Scripts/Dialogos/DialogoTipeado.h"

namespace engine {
template <class T>
class ClassBuilder;
}

class BurbujaTexto : public DialogoTipeado {
 public:
  enum class Avance { ControlDelHud, TeclaEspacio };

  void OnActivated() override;
  void OnTick() override;

  engine::TimedSequence TypeText();
  engine::TimedSequence TypeText2();
  void LimpiarBurbujatexto();

  // One advance, as the bubble's HUD control or the Space key gives it.
  void Avanzar();

  Avance FormaDeAvance() const { return avance_; }

  // Typing state, read by level scripts and tests.
  float letterPause = 0.025f;
  std::string fullText;
  std::string currentText;
  std::string fullText2;
  std::string currentText2;
  engine::Ref<engine::TextLabel> Texto;
  engine::Ref<engine::SceneNode> FlechaContinuar;
  engine::Ref<engine::SceneNode> FlechaCerrar;
  bool TextoLeido1 = false;
  bool TextoLeido2 = false;
  bool Leyendo = false;

  // The fields every bubble shares are registered by DescribeBurbuja (BurbujaTextoDescribe.h).

 protected:
  BurbujaTexto(std::string tabla, Avance avance)
      : DialogoTipeado(std::move(tabla)), avance_(avance) {}

  // Sets both pages from the script's table.
  void Paginas(std::string_view clave1, std::string_view clave2);

  // The dialogue whose conditions hold, by Paginas (and the dialogue's own extra steps).
  virtual void ElegirDialogo() = 0;
  // The script's other opening steps (hiding HUD parts, freezing the player...).
  virtual void PasosAlAbrir() {}
  // Before page 1 types its first character.
  virtual void AlEmpezarPagina1() {}
  // Page 2 after its guard and sound, before its first character.
  virtual void AlEmpezarPagina2() {}
  // Right after an advance has started page 2.
  virtual void AlPasarAPagina2() {}
  virtual void AntesDelReset() {}
  virtual void DespuesDelReset() {}
  // The whole closing; a script that does not end by hiding itself overrides it.
  virtual void Cerrar();

  // Page 2 clears the typed page 1 text before its guard (the panels that keep it say false).
  bool limpiaPagina1AlEmpezarPagina2_ = true;

 private:
  Avance avance_;
  bool controlesAlAbrir_ = false;  // the on-screen controls were showing when it opened
};
