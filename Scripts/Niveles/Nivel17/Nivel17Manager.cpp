/*
 * Plays the arrival in the town, changes the scene at each story step and hands over to "Nivel18".
 * OnBegin takes one of two paths: with the arrival counted as seen the hero and the first
 * objective are there at once; otherwise both wait while the helicopter lands, ActivarBurbuja
 * opens the captain's bubble and CapitanSeDespide gives the hero back. DesactivarCursor then fills
 * the square with the spies and moves the objective on, and EspiaSeVa closes the level by starting
 * CambiarAlNivel18. The steps share the scene references and the helicopter sound, which is
 * created in OnBegin and destroyed in CapitanSeDespide.
 */
#include "Scripts/Niveles/Nivel17/Nivel17Manager.h"

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/Canvas/FadeScript.h"
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Player/PlayerBasicoScript.h"
#include "Scripts/SceneTracker/SceneTracker.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneNode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

// Filled in by OnCreate with the manager of the current scene; test it before use, as the code
// here does with the other managers' static references.
engine::Ref<Nivel17Manager> Nivel17Manager::nivel17Manager;

namespace {

// Seconds from OnBegin to the captain's bubble. It has to cover the landing, so change it together
// with the helicopter's clip.
constexpr double kDuracionLlegada = 5.5;
// Seconds the closing camera stays on screen before the fade to the next level starts.
constexpr double kEsperaCambioDeNivel = 5.0;

void OcultarPuntoCentral() {
  if (CanvasScript::canvasScript)
    ConvencionesNivel::Ocultar(CanvasScript::canvasScript->PuntoCentral);
}

// Changes the first mesh renderer found under the node; further meshes below it keep their
// material. An unset node or material leaves the current look as it is.
void PonerMaterial(const engine::Ref<engine::SceneNode>& nodo,
                   const std::shared_ptr<const engine::Material>& material) {
  if (!nodo || !material) return;
  if (auto* malla = nodo->GetInChildren<engine::MeshRenderer>(true))
    malla->SetSharedMaterial(material);
}

}  // namespace

void Nivel17Manager::Describe(engine::ClassBuilder<Nivel17Manager>& c) {
  using M = Nivel17Manager;
  // CallLater and StartSequence are given "ActivarBurbuja" and "CambiarAlNivel18" as strings, so a
  // method renamed here must be renamed in those calls too. SonidoHelicoptero is left out because
  // it is created while the level runs, not set in the scene.
  c.Static("nivel17Manager", &M::nivel17Manager)
      .Field("Mision1VeCasa", &M::Mision1VeCasa)
      .Field("Mision2InvestigaPlaza", &M::Mision2InvestigaPlaza)
      .Field("Helicoptero", &M::Helicoptero)
      .Field("CamaraHelicoptero", &M::CamaraHelicoptero)
      .Field("BurbujaCapitan", &M::BurbujaCapitan)
      .Field("Player", &M::Player)
      .Field("Cinematica1Vista", &M::Cinematica1Vista)
      .Field("ComoLeerNota", &M::ComoLeerNota)
      .Field("PanelMisionSecreta", &M::PanelMisionSecreta)
      .Field("Nota", &M::Nota)
      .Field("NotaMaterialLit", &M::NotaMaterialLit)
      .Field("NotaMaterialStandard", &M::NotaMaterialStandard)
      .Field("HombreEspia", &M::HombreEspia)
      .Field("MujerEspia", &M::MujerEspia)
      .Field("AutoEspia", &M::AutoEspia)
      .Field("BurbujaEspiaTexto", &M::BurbujaEspiaTexto)
      .Field("ComoHablarEspia", &M::ComoHablarEspia)
      .Field("SignoExclamacionEspia", &M::SignoExclamacionEspia)
      .Field("CamaraFinal", &M::CamaraFinal)
      .Field("ComoComerPastel", &M::ComoComerPastel)
      .Field("ComoHablarConVendedor", &M::ComoHablarConVendedor)
      .Field("BurbujaTextoCarrito", &M::BurbujaTextoCarrito)
      .Field("Pastel", &M::Pastel)
      .Field("CheckVerde", &M::CheckVerde)
      .Field("CheckPastel", &M::CheckPastel)
      .Field("CheckCarrito", &M::CheckCarrito)
      .Field("TextoPastel", &M::TextoPastel)
      .Field("TextoCarrito", &M::TextoCarrito)
      .Field("CarritoHotDog", &M::CarritoHotDog)
      .Method("ActivarBurbuja", &M::ActivarBurbuja)
      .Method("DesactivarCursor", &M::DesactivarCursor)
      .Method("CambiarAlNivel18", &M::CambiarAlNivel18)
      .Method("CargarMisionesSecundarias", &M::CargarMisionesSecundarias)
      .Method("CapitanSeDespide", &M::CapitanSeDespide)
      .Method("EspiaSeVa", &M::EspiaSeVa);
}
REGISTER_CLASS(Nivel17Manager)

void Nivel17Manager::OnCreate() {
  nivel17Manager = this;
}

// The note glows until it has been read. A scene that counts the arrival as seen has neither the
// helicopter, nor its camera, nor its sound.
void Nivel17Manager::OnBegin() {
  // Runs before the branch on the arrival because both paths need the finished side missions
  // marked, and the first path returns early.
  CargarMisionesSecundarias();
  PonerMaterial(Nota, NotaMaterialLit);
  if (Cinematica1Vista) {
    ConvencionesNivel::Ocultar(Helicoptero.Get());
    ConvencionesNivel::Ocultar(CamaraHelicoptero.Get());
    ConvencionesNivel::Mostrar(Player.Get());
    ConvencionesNivel::Mostrar(Mision1VeCasa.Get());
    return;
  }
  // The sound node is kept so that CapitanSeDespide can stop it when the helicopter leaves.
  // Without a sound manager the reference stays empty.
  if (SoundsManager* sonidos = SoundsManager::soundsManager.Get())
    SonidoHelicoptero = ConvencionesNivel::ReproducirSonido(sonidos->SonidoHelicoptero);
  ConvencionesNivel::Ocultar(Player.Get());
  OcultarPuntoCentral();
  ConvencionesNivel::OcultarHUDDialogo();  // the landing and the captain's goodbye come first
  if (PlayerBasicoScript::playerBasicoScript)
    PlayerBasicoScript::playerBasicoScript->CongelarPlayer();
  CallLater("ActivarBurbuja", kDuracionLlegada);
}

void Nivel17Manager::ActivarBurbuja() {
  ConvencionesNivel::Mostrar(BurbujaCapitan.Get());
}

// The player stays frozen: the panel's own close control unfreezes him. The note comes back to
// be read again; its prompt is left to the interaction zone, which shows it together with the
// press that reads the note once it finds the note in reach again.
void Nivel17Manager::DesactivarCursor() {
  ConvencionesNivel::CapturarCursor(GetEngine());
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->ActivarControles();
  // The glow ends here: the note counts as read, although it can be read again.
  PonerMaterial(Nota, NotaMaterialStandard);
  ConvencionesNivel::Mostrar(HombreEspia.Get());
  ConvencionesNivel::ReproducirEnHijos(HombreEspia.Get(), "Idle");
  ConvencionesNivel::Mostrar(MujerEspia.Get());
  ConvencionesNivel::ReproducirEnHijos(MujerEspia.Get(), "Sit");
  ConvencionesNivel::Mostrar(AutoEspia.Get());
  // The objectives are swapped by hand, the old one hidden and the new one shown, so a step that
  // forgets either half leaves two lines or none.
  ConvencionesNivel::Ocultar(Mision1VeCasa.Get());
  ConvencionesNivel::Mostrar(Mision2InvestigaPlaza.Get());
  ConvencionesNivel::Mostrar(Nota.Get());
  ConvencionesNivel::Mostrar(SignoExclamacionEspia.Get());
}

engine::TimedSequence Nivel17Manager::CambiarAlNivel18() {
  // The name of the active scene is taken before the wait and the fade, while this level is still
  // the active one.
  if (SceneTracker::sceneTracker)
    SceneTracker::sceneTracker->ActualizarNivel(GetEngine().Scenes().ActiveName());
  co_await engine::WaitSeconds(kEsperaCambioDeNivel);
  if (FadeScript::fadeScript) FadeScript::fadeScript->TeleportCambiaNivel("Nivel18");
}

// Brings the scene into line with side missions that are already complete: each gets its green
// check on the list, and its object changes too. A finished cake disappears, while the cart stays
// in view under another name.
void Nivel17Manager::CargarMisionesSecundarias() {
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaPastelVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckPastel.Get(), CheckVerde, TextoPastel.Get());
    ConvencionesNivel::Ocultar(Pastel.Get());
  }
  if (ConvencionesNivel::SecundariaVisible(&MisionesSecundariasManager::SecundariaHotDogVisible)) {
    ConvencionesNivel::MarcarEntradaSecundaria(CheckCarrito.Get(), CheckVerde, TextoCarrito.Get());
    // The name carries the state: a search for the cart's former name no longer finds it, whereas
    // "CarritoListo" does.
    if (CarritoHotDog) CarritoHotDog->SetName("CarritoListo");
  }
}

// Undoes what OnBegin hid for the arrival: the hero, the HUD and the first objective come back as
// the helicopter's camera goes. The helicopter itself stays shown, since its "Marcha" clip has yet
// to play.
void Nivel17Manager::CapitanSeDespide() {
  ConvencionesNivel::Mostrar(Player.Get());
  ConvencionesNivel::MostrarHUDDialogo();
  ConvencionesNivel::ReproducirEnHijos(Helicoptero.Get(), "Marcha");
  ConvencionesNivel::Mostrar(Mision1VeCasa.Get());
  ConvencionesNivel::Ocultar(CamaraHelicoptero.Get());
  // The reference is empty when the arrival was skipped or no sound was made, hence the test. The
  // Reset after it keeps a second call from destroying the same node again.
  if (SonidoHelicoptero) GetEngine().Destroy(*SonidoHelicoptero);
  SonidoHelicoptero.Reset();
}

void Nivel17Manager::EspiaSeVa() {
  // The level change counts down beside the steps below, so the hero and the HUD vanish and the
  // final camera takes over without waiting for the delay.
  StartSequence("CambiarAlNivel18");
  ConvencionesNivel::Ocultar(Player.Get());
  ConvencionesNivel::OcultarHUDDialogo();
  ConvencionesNivel::Mostrar(CamaraFinal.Get());
}
