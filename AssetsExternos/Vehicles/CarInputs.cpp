/*
 * Loads the action set, keeps direct pointers to its map and actions, and connects one receiver at
 * a time to them. The set owns everything the pointers refer to, so they are valid only until
 * Dispose. Each registered listener is recorded, which lets a new receiver or Dispose remove
 * exactly those added here.
 */
#include "AssetsExternos/Vehicles/CarInputs.h"

#include <fstream>
#include <sstream>

#include "engine/input/InputError.h"

namespace {

constexpr const char* kMapName = "carAction";

}  // namespace

CarInputs::CarInputs(std::string_view json, std::string_view source)
    : asset_(std::make_unique<engine::InputActionSet>(
          engine::InputActionSet::FromJson(json, source))) {
  map_ = &asset_->Map(kMapName);
  moveH_ = &map_->Action("moveH");
  moveV_ = &map_->Action("moveV");
  brake_ = &map_->Action("brake");
  upDown_ = &map_->Action("up_down");
}

std::unique_ptr<CarInputs> CarInputs::FromContent(const std::filesystem::path& contentRoot) {
  const std::filesystem::path file = contentRoot / "input" / "carInputs.json";
  std::ifstream in(file);
  if (!in) throw engine::InputError(file.string() + ": cannot open the car's input actions");
  std::stringstream text;
  text << in.rdbuf();
  return std::make_unique<CarInputs>(text.str(), file.string());
}

CarInputs::~CarInputs() {
  Dispose();
}

// A second call returns at once, so the destructor can follow an explicit Dispose. The listeners
// go first because their records point at actions inside the set.
void CarInputs::Dispose() {
  if (!asset_) return;
  StopListening();
  asset_->Disable();
  asset_.reset();
  map_ = nullptr;
  moveH_ = moveV_ = brake_ = upDown_ = nullptr;
}

// Adds the same hook for all three phases, so the receiver must read the phase from the context.
// Four actions give twelve records. The lambda keeps the plain receiver pointer, so the receiver
// must outlive its registration.
void CarInputs::Listen(engine::InputAction& action, ICarActionActions* receiver,
                       void (ICarActionActions::*hook)(const engine::InputActionContext&)) {
  for (auto phase : {engine::InputActionPhase::Started, engine::InputActionPhase::Performed,
                     engine::InputActionPhase::Canceled}) {
    auto id =
        action.AddListener(phase, [receiver, hook](const engine::InputActionContext& context) {
          (receiver->*hook)(context);
        });
    listening_.push_back({&action, id});
  }
}

void CarInputs::StopListening() {
  for (const Listening& entry : listening_) entry.action->RemoveListener(entry.id);
  listening_.clear();
  receiver_ = nullptr;
}

void CarInputs::CarActionActions::SetCallbacks(ICarActionActions* receiver) const {
  // The old listeners are removed even for a null receiver, which is how a receiver unregisters.
  wrapper_.StopListening();
  if (!receiver) return;
  wrapper_.receiver_ = receiver;
  wrapper_.Listen(moveH(), receiver, &ICarActionActions::OnMoveH);
  wrapper_.Listen(moveV(), receiver, &ICarActionActions::OnMoveV);
  wrapper_.Listen(brake(), receiver, &ICarActionActions::OnBrake);
  wrapper_.Listen(up_down(), receiver, &ICarActionActions::OnUp_down);
}
