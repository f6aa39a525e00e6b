// CarInputs wraps the car's input-action set "carInputs" (content/input/carInputs.json): the
// parsed asset, its map "carAction" and that map's four actions moveH (A/D), moveV (S/W),
// brake (Space) and up_down (right/left mouse button). Every member forwards to the asset or the
// map. Construction throws engine::InputError when the text is broken or the map or one of the
// actions is missing, naming the source and what is absent.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AssetsExternos/Vehicles/ICarActionActions.h"
#include "engine/input/InputActionSet.h"

class CarInputs {
 public:
  // source names the text in error messages.
  CarInputs(std::string_view json, std::string_view source);
  // Reads content/input/carInputs.json under the content root.
  static std::unique_ptr<CarInputs> FromContent(const std::filesystem::path& contentRoot);
  ~CarInputs();
  CarInputs(const CarInputs&) = delete;
  CarInputs& operator=(const CarInputs&) = delete;

  // Destroys the asset; the wrapper is unusable afterwards.
  void Dispose();
  engine::InputActionSet& asset() const { return *asset_; }

  const std::optional<std::string>& bindingMask() const { return asset_->BindingMask(); }
  void setBindingMask(std::optional<std::string> group) {
    asset_->SetBindingMask(std::move(group));
  }
  const std::optional<std::vector<engine::InputDevice>>& devices() const {
    return asset_->Devices();
  }
  void setDevices(std::optional<std::vector<engine::InputDevice>> devices) {
    asset_->SetDevices(std::move(devices));
  }
  const std::vector<std::string>& controlSchemes() const { return asset_->ControlSchemes(); }

  bool Contains(const engine::InputAction& action) const { return asset_->Contains(action); }
  std::vector<engine::InputAction*> Actions() const { return asset_->Actions(); }
  void Enable() { asset_->Enable(); }
  void Disable() { asset_->Disable(); }

  // The "carAction" map and its actions.
  class CarActionActions {
   public:
    explicit CarActionActions(CarInputs& wrapper) : wrapper_(wrapper) {}
    engine::InputAction& moveH() const { return *wrapper_.moveH_; }
    engine::InputAction& moveV() const { return *wrapper_.moveV_; }
    engine::InputAction& brake() const { return *wrapper_.brake_; }
    engine::InputAction& up_down() const { return *wrapper_.upDown_; }
    engine::InputActionMap& Get() const { return *wrapper_.map_; }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }
    bool enabled() const { return Get().IsEnabled(); }
    operator engine::InputActionMap&() const { return Get(); }
    // Removes the listeners of the receiver registered before from the four actions, then adds
    // those of this one (none when receiver is nullptr).
    void SetCallbacks(ICarActionActions* receiver) const;

   private:
    CarInputs& wrapper_;
  };
  CarActionActions carAction() { return CarActionActions(*this); }

 private:
  struct Listening {
    engine::InputAction* action;
    engine::InputAction::ListenerId id;
  };
  void Listen(engine::InputAction& action, ICarActionActions* receiver,
              void (ICarActionActions::*hook)(const engine::InputActionContext&));
  void StopListening();

  std::unique_ptr<engine::InputActionSet> asset_;
  engine::InputActionMap* map_ = nullptr;
  engine::InputAction* moveH_ = nullptr;
  engine::InputAction* moveV_ = nullptr;
  engine::InputAction* brake_ = nullptr;
  engine::InputAction* upDown_ = nullptr;
  ICarActionActions* receiver_ = nullptr;
  std::vector<Listening> listening_;
};
