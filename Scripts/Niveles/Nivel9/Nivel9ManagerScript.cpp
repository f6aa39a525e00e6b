/*
 * Drives the exam run from the selection screen to the return to the classroom. The choices come
 * first: CambiarAnimatorPlayer dresses and reveals the runner, DefinirEnemigos shows a sample
 * enemy and remembers its type, and DefinirMision shows the objective. ComenzarJuego then enables
 * the runner and the controls and fills the spawn points with the remembered type. During the run
 * enemies add points through SumarPuntos, and the finish line calls TerminarMision, which stops
 * the runner and brings up the closing panels. IrAlNivel7 records the exam and changes scene.
 */
#include "Scripts/Niveles/Nivel9/Nivel9ManagerScript.h"

#include <algorithm>
#include <string>

#include "Scripts/Canvas/CanvasScript.h"
#include "Scripts/GameManager.h"
#include "Scripts/Niveles/Nivel9/PlayerNivel9Script.h"
#include "Scripts/Niveles/NivelComun/ConvencionesNivel.h"
#include "Scripts/Sonidos/SoundsManager.h"
#include "engine/anim/AnimationController.h"
#include "engine/anim/AnimationControllerAsset.h"
#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneNode.h"
#include "engine/locale/LocalizedStrings.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"

engine::Ref<Nivel9ManagerScript> Nivel9ManagerScript::nivel9ManagerScript;

namespace {

constexpr const char* kTabla = "TablaNivel9";
constexpr const char* kClavesDeObjetivo[] = {"I023", "I024", "I025"};
constexpr const char* kClavePuntos = "I026";
constexpr int kPuntosPorLogro = 10;
constexpr double kPausaAntesDeAparecer = 0.2;
constexpr double kEsperaMisionCompleta = 2.5;

// With 3 entries, indices 0 to 2 pass, while -1 or 3 is logged with the list's size and refused.
// The two selection methods test this first, so a bad number leaves the previous choice untouched.
template <class T>
bool IndiceValido(const std::vector<T>& lista, int indice, const char* que) {
  if (indice >= 0 && indice < static_cast<int>(lista.size())) return true;
  engine::log::Error(std::string("Nivel9ManagerScript: no ") + que + " number " +
                     std::to_string(indice) + " (the scene gives " + std::to_string(lista.size()) +
                     ")");
  return false;
}

// Without the localisation service the key itself is returned, so the score would read "I026: 10"
// instead of being blank.
std::string Texto(engine::Engine& motor, const char* clave) {
  if (auto* textos = motor.FindService<engine::LocalizedStrings>())
    return textos->Get(kTabla, clave);
  return clave;
}

}  // namespace

void Nivel9ManagerScript::Describe(engine::ClassBuilder<Nivel9ManagerScript>& c) {
  c.Static("nivel9ManagerScript", &Nivel9ManagerScript::nivel9ManagerScript)
      .Field("Player", &Nivel9ManagerScript::Player)
      .Field("PlayersRuntimeAnimatorController",
             &Nivel9ManagerScript::PlayersRuntimeAnimatorController)
      .Field("Enemigos", &Nivel9ManagerScript::Enemigos)
      .Field("EnemigoSeleccionado", &Nivel9ManagerScript::EnemigoSeleccionado)
      .Field("EnemigoInstanciado", &Nivel9ManagerScript::EnemigoInstanciado)
      .Field("EnemigoPrincipalSpawnPoint", &Nivel9ManagerScript::EnemigoPrincipalSpawnPoint)
      .Field("EnemySpawnPoints", &Nivel9ManagerScript::EnemySpawnPoints)
      .Field("Mision", &Nivel9ManagerScript::Mision)
      .Field("MisionText", &Nivel9ManagerScript::MisionText)
      .Field("PortalAparecePlayer", &Nivel9ManagerScript::PortalAparecePlayer)
      .Field("PortalApareceEnemigo", &Nivel9ManagerScript::PortalApareceEnemigo)
      .Field("PuntosText", &Nivel9ManagerScript::PuntosText)
      .Field("Puntos", &Nivel9ManagerScript::Puntos)
      .Field("ObjetivosMisiones", &Nivel9ManagerScript::ObjetivosMisiones)
      .Field("PanelObjetivoLogrado", &Nivel9ManagerScript::PanelObjetivoLogrado)
      .Field("PanelMisionCompleta", &Nivel9ManagerScript::PanelMisionCompleta)
      .Field("fadeDuration", &Nivel9ManagerScript::fadeDuration)
      .Method("CambiarAnimatorPlayer", &Nivel9ManagerScript::CambiarAnimatorPlayer)
      .Method("DefinirEnemigos", &Nivel9ManagerScript::DefinirEnemigos)
      .Method("DefinirMision", &Nivel9ManagerScript::DefinirMision)
      .Method("ComenzarJuego", &Nivel9ManagerScript::ComenzarJuego)
      .Method("IrAlNivel7", &Nivel9ManagerScript::IrAlNivel7)
      .Method("SumarPuntos", &Nivel9ManagerScript::SumarPuntos)
      .Method("TerminarMision", &Nivel9ManagerScript::TerminarMision)
      .Method("ApareceSpritePlayer", &Nivel9ManagerScript::ApareceSpritePlayer)
      .Method("TiempoApareceSpriteEnemigo", &Nivel9ManagerScript::TiempoApareceSpriteEnemigo)
      .Method("TiempoMostrarMisionCompleta", &Nivel9ManagerScript::TiempoMostrarMisionCompleta);
}
REGISTER_CLASS(Nivel9ManagerScript)

void Nivel9ManagerScript::OnCreate() {
  nivel9ManagerScript = this;
}

// The selection screen is pointed at: the cursor is set free, whatever the classroom left it.
void Nivel9ManagerScript::OnBegin() {
  // The runner stays invisible until CambiarAnimatorPlayer enables the sprite, and the controls
  // stay off until ComenzarJuego.
  if (engine::SpriteRenderer* sprite = SpriteDelPlayer()) sprite->SetEnabled(false);
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) canvas->DesactivarControles();
  ConvencionesNivel::LiberarCursor(GetEngine());
}

engine::SpriteRenderer* Nivel9ManagerScript::SpriteDelPlayer() const {
  return Player ? Player->Get<engine::SpriteRenderer>() : nullptr;
}

void Nivel9ManagerScript::CambiarAnimatorPlayer(int Numero) {
  if (!IndiceValido(PlayersRuntimeAnimatorController, Numero, "character")) return;
  // Enabled before the fade starts, because AparecerSprite changes only the alpha and would have
  // no visible effect on a disabled sprite.
  if (engine::SpriteRenderer* sprite = SpriteDelPlayer()) sprite->SetEnabled(true);
  if (Player)
    if (auto* animador = Player->Get<engine::AnimationController>())
      animador->SetController(PlayersRuntimeAnimatorController[Numero]);
  if (PortalAparecePlayer) PortalAparecePlayer->SetTrigger("Aparece");
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoAparecer);
  StartSequence(ApareceSpritePlayer());
}

void Nivel9ManagerScript::DefinirEnemigos(int Numero) {
  if (!IndiceValido(Enemigos, Numero, "enemy type")) return;
  // Only one sample enemy stands on the selection screen, so the one from an earlier choice is
  // removed before the new one is created.
  if (EnemigoInstanciado) Destroy(EnemigoInstanciado.Get());
  const engine::Vec3 lugar =
      EnemigoPrincipalSpawnPoint ? EnemigoPrincipalSpawnPoint->Position() : engine::Vec3{0.0f};
  EnemigoInstanciado = Instantiate(Enemigos[Numero], lugar, engine::kIdentityRotation);
  // PonerEnemigo reads this number when the run starts, so the last valid choice decides the type
  // at every spawn point.
  EnemigoSeleccionado = Numero;
  if (PortalApareceEnemigo) PortalApareceEnemigo->SetTrigger("Aparece");
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoAparecer);
  // Choosing again quickly could leave the earlier fade running; it is stopped so that this handle
  // refers to the fade of the current enemy.
  StopSequence(CoroutineTiempoApareceSpriteEnemigo);
  CoroutineTiempoApareceSpriteEnemigo = StartSequence(TiempoApareceSpriteEnemigo());
}

void Nivel9ManagerScript::DefinirMision(int Numero) {
  ConvencionesNivel::Mostrar(Mision.Get());
  for (const auto& objetivo : ObjetivosMisiones) ConvencionesNivel::Ocultar(objetivo.Get());
  // The objective nodes and the texts have separate limits. If the scene gives 2 nodes, number 2
  // shows no node but still sets the text "I025"; number 3 hides all the nodes and leaves the text
  // as it was.
  if (Numero >= 0 && Numero < static_cast<int>(ObjetivosMisiones.size()))
    ConvencionesNivel::Mostrar(ObjetivosMisiones[Numero].Get());
  if (Numero >= 0 && Numero < static_cast<int>(std::size(kClavesDeObjetivo)) && MisionText)
    MisionText->SetText(Texto(GetEngine(), kClavesDeObjetivo[Numero]));
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoNuevaMision);
}

engine::TimedSequence Nivel9ManagerScript::ApareceSpritePlayer() {
  // This is a plain function, not a coroutine: the sprite is looked up at the call, and the
  // sequence returned is the one from AparecerSprite.
  return AparecerSprite(SpriteDelPlayer());
}

engine::TimedSequence Nivel9ManagerScript::TiempoApareceSpriteEnemigo() {
  // Searched for among the children too, so an enemy template may carry its sprite below the root
  // node.
  engine::SpriteRenderer* sprite =
      EnemigoInstanciado ? EnemigoInstanciado->GetInChildren<engine::SpriteRenderer>() : nullptr;
  return AparecerSprite(sprite);
}

// Alpha from 0 to 1 over fadeDuration seconds of game time, after a short pause; the colour
// itself is kept. A sprite destroyed meanwhile ends the fade.
engine::TimedSequence Nivel9ManagerScript::AparecerSprite(
    engine::Ref<engine::SpriteRenderer> sprite) {
  // The reference is passed by value, so the sequence keeps its own copy across the waits and can
  // test after each one whether the sprite still exists.
  if (!sprite) co_return;
  // Cleared before the pause; otherwise the sprite would show in full for 0.2 seconds and then
  // vanish to fade in.
  sprite->color.a = 0.0f;
  co_await engine::WaitSeconds(kPausaAntesDeAparecer);
  double transcurrido = 0.0;
  while (sprite) {
    transcurrido += Time().DeltaTime();
    // Tested before the division, so a fadeDuration of 0 leaves the loop without dividing by zero.
    // With 1 second and frames of 0.25, alpha takes 0.25, 0.5 and 0.75, then the loop ends and the
    // last line sets 1.
    if (transcurrido >= fadeDuration) break;
    sprite->color.a = std::clamp(static_cast<float>(transcurrido / fadeDuration), 0.0f, 1.0f);
    co_await engine::WaitFrame();
  }
  if (sprite) sprite->color.a = 1.0f;
}

void Nivel9ManagerScript::ComenzarJuego() {
  if (Player) {
    if (auto* animador = Player->Get<engine::AnimationController>()) animador->SetTrigger("Run");
    // The runner's script is switched on here and off again in TerminarMision, which brackets the
    // playable part of the scene.
    if (auto* corredor = Player->Get<PlayerNivel9Script>()) corredor->SetEnabled(true);
  }
  if (CanvasScript* canvas = CanvasScript::canvasScript.Get()) {
    canvas->ActivarControles();
    // Hidden after ActivarControles, so that whatever that call turns on, the centre point and the
    // joystick graphics stay out of the side view.
    ConvencionesNivel::Ocultar(canvas->PuntoCentral.Get());
    if (canvas->BackgroundJosytick) canvas->BackgroundJosytick->SetEnabled(false);
    if (canvas->HandleJosytick) canvas->HandleJosytick->SetEnabled(false);
  }
  for (const auto& lugar : EnemySpawnPoints)
    if (lugar) PonerEnemigo(*lugar);
}

void Nivel9ManagerScript::PonerEnemigo(engine::SceneNode& lugar) {
  // An invalid type is logged once for each spawn point and places no enemy there.
  if (IndiceValido(Enemigos, EnemigoSeleccionado, "enemy type"))
    Instantiate(Enemigos[EnemigoSeleccionado], lugar.Position(), engine::kIdentityRotation);
  // The spawn point's own sprite is hidden whether or not an enemy was placed.
  if (auto* marca = lugar.Get<engine::SpriteRenderer>()) marca->SetEnabled(false);
}

void Nivel9ManagerScript::SumarPuntos() {
  // The total grows even when there is no label to show it; three calls from 0 give 30.
  Puntos += kPuntosPorLogro;
  if (PuntosText)
    PuntosText->SetText(Texto(GetEngine(), kClavePuntos) + ": " + std::to_string(Puntos));
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoCoin);
}

void Nivel9ManagerScript::TerminarMision() {
  if (Player) {
    if (auto* animador = Player->Get<engine::AnimationController>()) animador->SetTrigger("Idle");
    if (auto* corredor = Player->Get<PlayerNivel9Script>()) {
      // The speed is cleared as well as the script disabled, so no old value remains if the script
      // is enabled again.
      corredor->velocidad = 0.0f;
      corredor->SetEnabled(false);
    }
    if (auto* cuerpo = Player->Get<engine::RigidBody2D>()) {
      // Only horizontal movement is locked, so a runner who crosses the line in mid-air can still
      // fall.
      cuerpo->FreezePosition(true, false);
      cuerpo->FreezeRotation(true);
    }
  }
  ConvencionesNivel::ReproducirSonido(&SoundsManager::SonidoWin);
  ConvencionesNivel::Mostrar(PanelObjetivoLogrado.Get());
  // The sequence belongs to this manager, so it continues after the finish line has destroyed its
  // own node.
  StartSequence(TiempoMostrarMisionCompleta());
}

engine::TimedSequence Nivel9ManagerScript::TiempoMostrarMisionCompleta() {
  // The first panel stays up for 2.5 seconds before the mission-complete panel takes its place.
  co_await engine::WaitSeconds(kEsperaMisionCompleta);
  ConvencionesNivel::Ocultar(PanelObjetivoLogrado.Get());
  ConvencionesNivel::Mostrar(PanelMisionCompleta.Get());
}

void Nivel9ManagerScript::IrAlNivel7() {
  // Recorded before the scene change, so that the classroom already finds the exam completed when
  // it arranges itself; without a GameManager the scene still changes.
  if (GameManager* juego = GameManager::gameManager.Get())
    juego->CompletarMision12ExamenDeHistoria();
  ConvencionesNivel::CambiarDeEscena("Nivel7");
}
