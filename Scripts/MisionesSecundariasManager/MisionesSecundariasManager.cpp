/*
 * Keeps the completion state of the side missions in static flags, so that progress outlives any
 * single scene node, and mirrors it into copies that belong to one node. OnCreate makes the new
 * node the shared instance, looks up the saver on that node and fills the copies from the flags.
 * Each public completion method hands its own pair of flag and copy to Completar, which raises
 * both and passes the manager to the saver. The table in Secundarias ties every flag to its copy,
 * so OnCreate and BorrarPartidaSecundarias can loop over the missions instead of naming them.
 */
#include "Scripts/MisionesSecundariasManager/MisionesSecundariasManager.h"

#include "Scripts/CargarYGuardar/CargarYGuardarMisionesSecundarias.h"
#include "engine/core/ClassBuilder.h"

// Shared by all nodes of this class. OnCreate overwrites it without a check, so when a second
// manager is created the Ref moves on to that one.
engine::Ref<MisionesSecundariasManager> MisionesSecundariasManager::misionesSecundariasManager;
// The flags start false with the program and keep their values when a node goes away. This class
// never reads a save back: OnCreate copies whatever the flags hold at that moment, so saved values
// have to be in place before it runs if the copies are to show them.
bool MisionesSecundariasManager::SecundariaTapasBano = false;
bool MisionesSecundariasManager::SecundariaApagaChimenea = false;
bool MisionesSecundariasManager::SecundariaPrendeTelevisor = false;
bool MisionesSecundariasManager::SecundariaRuedaBrillante = false;
bool MisionesSecundariasManager::SecundariaMonedaVago = false;
bool MisionesSecundariasManager::SecundariaSacaBasuraCalle = false;
bool MisionesSecundariasManager::SecundariaNinoFurro = false;
bool MisionesSecundariasManager::SecundariaMaquinaPremio = false;
bool MisionesSecundariasManager::SecundariaTomarAgua = false;
bool MisionesSecundariasManager::SecundariaAbrirCasillero = false;
bool MisionesSecundariasManager::SecundariaDispararMisiles = false;
bool MisionesSecundariasManager::SecundariaPressBanca = false;
bool MisionesSecundariasManager::SecundariaBlancosTiro = false;
bool MisionesSecundariasManager::SecundariaLanzateDelTecho = false;
bool MisionesSecundariasManager::SecundariaZombiesAbatidos = false;
bool MisionesSecundariasManager::SecundariaLentesMoai = false;
bool MisionesSecundariasManager::SecundariaBasurero = false;
bool MisionesSecundariasManager::SecundariaSilla = false;
bool MisionesSecundariasManager::SecundariaBanana = false;
bool MisionesSecundariasManager::SecundariaPastel = false;
bool MisionesSecundariasManager::SecundariaHotDog = false;
bool MisionesSecundariasManager::SecundariaBasura = false;
bool MisionesSecundariasManager::SecundariaTomaAguaMaquina = false;
bool MisionesSecundariasManager::SecundariaExplota = false;

// Returns the same table on each call, by reference, without copying it. A row holds the address
// of a static flag, which is one for the whole program, and a pointer to member for the copy,
// which names a field but no object. That is why one table serves every manager node: the loop
// supplies the node through this.
const std::array<MisionesSecundariasManager::MisionSecundaria,
                 MisionesSecundariasManager::kNumeroDeSecundarias>&
MisionesSecundariasManager::Secundarias() {
  // Built on the first call and kept until the program ends. The outer braces belong to std::array
  // and the inner ones to the array inside it. The row count must match kNumeroDeSecundarias: one
  // row too many does not compile, but a missing row does, and leaves an entry with null pointers
  // that the loops in OnCreate and BorrarPartidaSecundarias would dereference.
  static const std::array<MisionSecundaria, kNumeroDeSecundarias> secundarias{{
      {"SecundariaTapasBano", &SecundariaTapasBano,
       &MisionesSecundariasManager::SecundariaTapasBanoVisible},
      {"SecundariaApagaChimenea", &SecundariaApagaChimenea,
       &MisionesSecundariasManager::SecundariaApagaChimeneaVisible},
      {"SecundariaPrendeTelevisor", &SecundariaPrendeTelevisor,
       &MisionesSecundariasManager::SecundariaPrendeTelevisorVisible},
      {"SecundariaRuedaBrillante", &SecundariaRuedaBrillante,
       &MisionesSecundariasManager::SecundariaRuedaBrillanteVisible},
      {"SecundariaMonedaVago", &SecundariaMonedaVago,
       &MisionesSecundariasManager::SecundariaMonedaVagoVisible},
      {"SecundariaSacaBasuraCalle", &SecundariaSacaBasuraCalle,
       &MisionesSecundariasManager::SecundariaSacaBasuraCalleVisible},
      {"SecundariaNinoFurro", &SecundariaNinoFurro,
       &MisionesSecundariasManager::SecundariaNinoFurroVisible},
      {"SecundariaMaquinaPremio", &SecundariaMaquinaPremio,
       &MisionesSecundariasManager::SecundariaMaquinaPremioVisible},
      {"SecundariaTomarAgua", &SecundariaTomarAgua,
       &MisionesSecundariasManager::SecundariaTomarAguaVisible},
      {"SecundariaAbrirCasillero", &SecundariaAbrirCasillero,
       &MisionesSecundariasManager::SecundariaAbrirCasilleroVisible},
      {"SecundariaDispararMisiles", &SecundariaDispararMisiles,
       &MisionesSecundariasManager::SecundariaDispararMisilesVisible},
      {"SecundariaPressBanca", &SecundariaPressBanca,
       &MisionesSecundariasManager::SecundariaPressBancaVisible},
      {"SecundariaBlancosTiro", &SecundariaBlancosTiro,
       &MisionesSecundariasManager::SecundariaBlancosTiroVisible},
      {"SecundariaLanzateDelTecho", &SecundariaLanzateDelTecho,
       &MisionesSecundariasManager::SecundariaLanzateDelTechoVisible},
      {"SecundariaZombiesAbatidos", &SecundariaZombiesAbatidos,
       &MisionesSecundariasManager::SecundariaZombiesAbatidosVisible},
      {"SecundariaLentesMoai", &SecundariaLentesMoai,
       &MisionesSecundariasManager::SecundariaLentesMoaiVisible},
      {"SecundariaBasurero", &SecundariaBasurero,
       &MisionesSecundariasManager::SecundariaBasureroVisible},
      {"SecundariaSilla", &SecundariaSilla, &MisionesSecundariasManager::SecundariaSillaVisible},
      {"SecundariaBanana", &SecundariaBanana, &MisionesSecundariasManager::SecundariaBananaVisible},
      {"SecundariaPastel", &SecundariaPastel, &MisionesSecundariasManager::SecundariaPastelVisible},
      {"SecundariaHotDog", &SecundariaHotDog, &MisionesSecundariasManager::SecundariaHotDogVisible},
      {"SecundariaBasura", &SecundariaBasura, &MisionesSecundariasManager::SecundariaBasuraVisible},
      {"SecundariaTomaAguaMaquina", &SecundariaTomaAguaMaquina,
       &MisionesSecundariasManager::SecundariaTomaAguaMaquinaVisible},
      {"SecundariaExplota", &SecundariaExplota,
       &MisionesSecundariasManager::SecundariaExplotaVisible},
  }};
  return secundarias;
}

// Brings a fresh node in step with progress made earlier. Nothing is saved here, since the flags
// are only read.
void MisionesSecundariasManager::OnCreate() {
  misionesSecundariasManager = this;
  // Get may find no saver on the node. The Ref is then empty and Guardar does nothing, while the
  // flags and copies go on working in memory.
  cargarYGuardarMisionesSecundarias = Get<CargarYGuardarMisionesSecundarias>();
  // Takes the table's pointer to member on this node and writes the static flag's value into it.
  // If SecundariaBanana is true from an earlier scene, the row for it sets SecundariaBananaVisible
  // to true here, although the copy was initialised to false. Later changes to a flag do not reach
  // the copy through this loop, which runs once per OnCreate.
  for (const MisionSecundaria& secundaria : Secundarias())
    this->*secundaria.visible = *secundaria.bandera;
}

// The common path of all completion methods. Both arguments are references, so the assignments
// change the static flag and this node's field directly. Saving comes last because the saver
// receives the manager itself and must find the new values in it. Calling it again for a finished
// mission leaves both true and saves once more; nothing tells the caller whether the mission was
// already done.
void MisionesSecundariasManager::Completar(bool& bandera, bool& visible) {
  bandera = true;
  visible = true;
  Guardar();
}

// Hands over the whole manager rather than the one flag that changed, so callers need not say what
// is new. Without a saver the call is skipped silently and the change lasts only in memory.
void MisionesSecundariasManager::Guardar() {
  if (cargarYGuardarMisionesSecundarias) cargarYGuardarMisionesSecundarias->Guardar(this);
}

// The completion methods take no arguments, so they can be registered by name in Describe and
// passed around as plain member pointers. Each must pair a flag with its own copy. The compiler
// cannot check that, as both are bool: SecundariaSilla with SecundariaBananaVisible would compile
// and would mark the wrong copy on this node, while the saved flag would be right.
void MisionesSecundariasManager::CompletarMisionSecundariaTapasBano() {
  Completar(SecundariaTapasBano, SecundariaTapasBanoVisible);
}

// BoxInteractDepartamento passes this method by pointer when the fire is put out, and the next one
// when the television is switched on.
void MisionesSecundariasManager::CompletarMisionSecundariaApagaChimenea() {
  Completar(SecundariaApagaChimenea, SecundariaApagaChimeneaVisible);
}

void MisionesSecundariasManager::CompletarMisionSecundariaPrendeTelevisor() {
  Completar(SecundariaPrendeTelevisor, SecundariaPrendeTelevisorVisible);
}

// From here on the method names go without the word Mision that the three above carry. The strings
// in Describe follow the same split, so a lookup by name has to use the exact form.
void MisionesSecundariasManager::CompletarSecundariaRuedaBrillante() {
  Completar(SecundariaRuedaBrillante, SecundariaRuedaBrillanteVisible);
}

void MisionesSecundariasManager::CompletarSecundariaMonedaVago() {
  Completar(SecundariaMonedaVago, SecundariaMonedaVagoVisible);
}

// SecundariaSacaBasuraCalle, SecundariaBasurero and SecundariaBasura are three separate missions
// with a flag each; completing one leaves the other two untouched.
void MisionesSecundariasManager::CompletarSecundariaSacaBasuraCalle() {
  Completar(SecundariaSacaBasuraCalle, SecundariaSacaBasuraCalleVisible);
}

void MisionesSecundariasManager::CompletarSecundariaNinoFurro() {
  Completar(SecundariaNinoFurro, SecundariaNinoFurroVisible);
}

void MisionesSecundariasManager::CompletarSecundariaMaquinaPremio() {
  Completar(SecundariaMaquinaPremio, SecundariaMaquinaPremioVisible);
}

// Not to be confused with SecundariaTomaAguaMaquina, which has its own flag, copy and completion
// method further down.
void MisionesSecundariasManager::CompletarSecundariaTomarAgua() {
  Completar(SecundariaTomarAgua, SecundariaTomarAguaVisible);
}

void MisionesSecundariasManager::CompletarSecundariaAbrirCasillero() {
  Completar(SecundariaAbrirCasillero, SecundariaAbrirCasilleroVisible);
}

void MisionesSecundariasManager::CompletarSecundariaDispararMisiles() {
  Completar(SecundariaDispararMisiles, SecundariaDispararMisilesVisible);
}

void MisionesSecundariasManager::CompletarSecundariaPressBanca() {
  Completar(SecundariaPressBanca, SecundariaPressBancaVisible);
}

void MisionesSecundariasManager::CompletarSecundariaBlancosTiro() {
  Completar(SecundariaBlancosTiro, SecundariaBlancosTiroVisible);
}

void MisionesSecundariasManager::CompletarSecundariaLanzateDelTecho() {
  Completar(SecundariaLanzateDelTecho, SecundariaLanzateDelTechoVisible);
}

void MisionesSecundariasManager::CompletarSecundariaZombiesAbatidos() {
  Completar(SecundariaZombiesAbatidos, SecundariaZombiesAbatidosVisible);
}

void MisionesSecundariasManager::CompletarSecundariaLentesMoai() {
  Completar(SecundariaLentesMoai, SecundariaLentesMoaiVisible);
}

void MisionesSecundariasManager::CompletarSecundariaBasurero() {
  Completar(SecundariaBasurero, SecundariaBasureroVisible);
}

void MisionesSecundariasManager::CompletarSecundariaSilla() {
  Completar(SecundariaSilla, SecundariaSillaVisible);
}

void MisionesSecundariasManager::CompletarSecundariaBanana() {
  Completar(SecundariaBanana, SecundariaBananaVisible);
}

void MisionesSecundariasManager::CompletarSecundariaPastel() {
  Completar(SecundariaPastel, SecundariaPastelVisible);
}

void MisionesSecundariasManager::CompletarSecundariaHotDog() {
  Completar(SecundariaHotDog, SecundariaHotDogVisible);
}

void MisionesSecundariasManager::CompletarSecundariaBasura() {
  Completar(SecundariaBasura, SecundariaBasuraVisible);
}

void MisionesSecundariasManager::CompletarSecundariaTomaAguaMaquina() {
  Completar(SecundariaTomaAguaMaquina, SecundariaTomaAguaMaquinaVisible);
}

void MisionesSecundariasManager::CompletarSecundariaExplota() {
  Completar(SecundariaExplota, SecundariaExplotaVisible);
}

// Works on the shared flags, yet it is an instance method because saving needs the saver held by
// this node. After SecundariaBanana has been completed and then erased here, the flag is false
// while SecundariaBananaVisible on this node is still true; the two agree again on a node whose
// OnCreate runs afterwards.
void MisionesSecundariasManager::BorrarPartidaSecundarias() {
  for (const MisionSecundaria& secundaria : Secundarias()) *secundaria.bandera = false;
  // One save after the loop covers all the cleared flags. Saving before it would store the old
  // progress again.
  Guardar();
}

// Publishes the shared instance, the static flags and the public operations under string names.
// The per-node copies are not registered, nor is the Ref to the saver, which OnCreate finds for
// itself.
void MisionesSecundariasManager::Describe(engine::ClassBuilder<MisionesSecundariasManager>& c) {
  c.Static("misionesSecundariasManager", &misionesSecundariasManager);
  // These names repeat those in Secundarias, and both lists are kept by hand. A new mission needs
  // its static and copy in the class, the definition above, a table row with a higher
  // kNumeroDeSecundarias, a completion method and its two entries here.
  c.Static("SecundariaTapasBano", &SecundariaTapasBano);
  c.Static("SecundariaApagaChimenea", &SecundariaApagaChimenea);
  c.Static("SecundariaPrendeTelevisor", &SecundariaPrendeTelevisor);
  c.Static("SecundariaRuedaBrillante", &SecundariaRuedaBrillante);
  c.Static("SecundariaMonedaVago", &SecundariaMonedaVago);
  c.Static("SecundariaSacaBasuraCalle", &SecundariaSacaBasuraCalle);
  c.Static("SecundariaNinoFurro", &SecundariaNinoFurro);
  c.Static("SecundariaMaquinaPremio", &SecundariaMaquinaPremio);
  c.Static("SecundariaTomarAgua", &SecundariaTomarAgua);
  c.Static("SecundariaAbrirCasillero", &SecundariaAbrirCasillero);
  c.Static("SecundariaDispararMisiles", &SecundariaDispararMisiles);
  c.Static("SecundariaPressBanca", &SecundariaPressBanca);
  c.Static("SecundariaBlancosTiro", &SecundariaBlancosTiro);
  c.Static("SecundariaLanzateDelTecho", &SecundariaLanzateDelTecho);
  c.Static("SecundariaZombiesAbatidos", &SecundariaZombiesAbatidos);
  c.Static("SecundariaLentesMoai", &SecundariaLentesMoai);
  c.Static("SecundariaBasurero", &SecundariaBasurero);
  c.Static("SecundariaSilla", &SecundariaSilla);
  c.Static("SecundariaBanana", &SecundariaBanana);
  c.Static("SecundariaPastel", &SecundariaPastel);
  c.Static("SecundariaHotDog", &SecundariaHotDog);
  c.Static("SecundariaBasura", &SecundariaBasura);
  c.Static("SecundariaTomaAguaMaquina", &SecundariaTomaAguaMaquina);
  c.Static("SecundariaExplota", &SecundariaExplota);
  // Completar and Guardar stay out of this list: they are private helpers, and Completar needs
  // references that only the methods above supply.
  c.Method("CompletarMisionSecundariaTapasBano",
           &MisionesSecundariasManager::CompletarMisionSecundariaTapasBano);
  c.Method("CompletarMisionSecundariaApagaChimenea",
           &MisionesSecundariasManager::CompletarMisionSecundariaApagaChimenea);
  c.Method("CompletarMisionSecundariaPrendeTelevisor",
           &MisionesSecundariasManager::CompletarMisionSecundariaPrendeTelevisor);
  c.Method("CompletarSecundariaRuedaBrillante",
           &MisionesSecundariasManager::CompletarSecundariaRuedaBrillante);
  c.Method("CompletarSecundariaMonedaVago",
           &MisionesSecundariasManager::CompletarSecundariaMonedaVago);
  c.Method("CompletarSecundariaSacaBasuraCalle",
           &MisionesSecundariasManager::CompletarSecundariaSacaBasuraCalle);
  c.Method("CompletarSecundariaNinoFurro",
           &MisionesSecundariasManager::CompletarSecundariaNinoFurro);
  c.Method("CompletarSecundariaMaquinaPremio",
           &MisionesSecundariasManager::CompletarSecundariaMaquinaPremio);
  c.Method("CompletarSecundariaTomarAgua",
           &MisionesSecundariasManager::CompletarSecundariaTomarAgua);
  c.Method("CompletarSecundariaAbrirCasillero",
           &MisionesSecundariasManager::CompletarSecundariaAbrirCasillero);
  c.Method("CompletarSecundariaDispararMisiles",
           &MisionesSecundariasManager::CompletarSecundariaDispararMisiles);
  c.Method("CompletarSecundariaPressBanca",
           &MisionesSecundariasManager::CompletarSecundariaPressBanca);
  c.Method("CompletarSecundariaBlancosTiro",
           &MisionesSecundariasManager::CompletarSecundariaBlancosTiro);
  c.Method("CompletarSecundariaLanzateDelTecho",
           &MisionesSecundariasManager::CompletarSecundariaLanzateDelTecho);
  c.Method("CompletarSecundariaZombiesAbatidos",
           &MisionesSecundariasManager::CompletarSecundariaZombiesAbatidos);
  c.Method("CompletarSecundariaLentesMoai",
           &MisionesSecundariasManager::CompletarSecundariaLentesMoai);
  c.Method("CompletarSecundariaBasurero", &MisionesSecundariasManager::CompletarSecundariaBasurero);
  c.Method("CompletarSecundariaSilla", &MisionesSecundariasManager::CompletarSecundariaSilla);
  c.Method("CompletarSecundariaBanana", &MisionesSecundariasManager::CompletarSecundariaBanana);
  c.Method("CompletarSecundariaPastel", &MisionesSecundariasManager::CompletarSecundariaPastel);
  c.Method("CompletarSecundariaHotDog", &MisionesSecundariasManager::CompletarSecundariaHotDog);
  c.Method("CompletarSecundariaBasura", &MisionesSecundariasManager::CompletarSecundariaBasura);
  c.Method("CompletarSecundariaTomaAguaMaquina",
           &MisionesSecundariasManager::CompletarSecundariaTomaAguaMaquina);
  c.Method("CompletarSecundariaExplota", &MisionesSecundariasManager::CompletarSecundariaExplota);
  c.Method("BorrarPartidaSecundarias", &MisionesSecundariasManager::BorrarPartidaSecundarias);
}
REGISTER_CLASS(MisionesSecundariasManager)
