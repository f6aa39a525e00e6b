/*
 * Turns a prize dropping through the trigger into the end of the machine game. The zone handler
 * latches the first prize, stores its name and switches off the machine's script, then starts a
 * timed sequence that passes that name to Nivel6Manager after a short pause. Managers are fetched
 * through their static references and checked for null, so a missing one costs only its own step.
 */
#include "Scripts/Niveles/Nivel6/PremioBoxNivel6.h"

#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/Nivel6/MaquinaPremiosNivel6Script.h"
#include "Scripts/Niveles/Nivel6/Nivel6Manager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/SceneNode.h"

namespace {

constexpr double kEsperaAntesDelPeluche = 0.3;

}  // namespace

void PremioBoxNivel6::Describe(engine::ClassBuilder<PremioBoxNivel6>& c) {
  c.Method("MostrarPremio", &PremioBoxNivel6::MostrarPremio);
}
REGISTER_CLASS(PremioBoxNivel6)

void PremioBoxNivel6::OnZoneEnter(engine::SceneNode& other) {
  // PremioObtenido is not cleared in this class, so a second prize, or the same one entering
  // again, does nothing.
  if (!other.CompareTag("Respawn") || PremioObtenido) return;
  PremioObtenido = true;
  NombreDelPremio = other.Name();
  Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get();
  if (manager) ConvencionesNivel::Ocultar(manager->ControlesMaquinaPremio.Get());
  if (auto* maquina = MaquinaPremiosNivel6Script::maquinaPremiosNivel6Script.Get())
    maquina->SetEnabled(false);
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    ConvencionesNivel::ReproducirSonido(sonidos->SonidoWin);
  auto* secundarias = MisionesSecundariasManager::misionesSecundariasManager.Get();
  if (secundarias && !secundarias->SecundariaMaquinaPremioVisible) {
    secundarias->CompletarSecundariaMaquinaPremio();
    ConvencionesNivel::AnunciarSecundariaCompletada({}, [] {
      if (Nivel6Manager* m = Nivel6Manager::nivel6Manager.Get()) m->CargarMisionesSecundarias();
    });
  }
  StartSequence(MostrarPremio());
}

engine::TimedSequence PremioBoxNivel6::MostrarPremio() {
  co_await engine::WaitSeconds(kEsperaAntesDelPeluche);
  auto* maquina = MaquinaPremiosNivel6Script::maquinaPremiosNivel6Script.Get();
  Nivel6Manager* manager = Nivel6Manager::nivel6Manager.Get();
  // The player may have left the machine during the 0.3 s wait, so PlayerEnMaquina is read only
  // now; the claw is hidden either way.
  if (maquina && maquina->PlayerEnMaquina && manager)
    manager->InstanciarPeluchesEnPlayer(NombreDelPremio);
  if (manager) manager->MostrarMallaGarra(false);
}
