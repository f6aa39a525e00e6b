/*
 * Lets scene data name a key and a method to call, and runs that call when the key goes down. A
 * binding adds itself to the input system's list when it becomes live; InputSystem then calls Poll
 * from its frame update.
 */
#include "engine/input/KeyBinding.h"

#include <algorithm>

#include "engine/core/ClassBuilder.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

template <>
struct FieldCodec<Key> {
  static constexpr const char* kTypeName = "key";
  static void Read(const json& value, Key& out, FieldReadContext*) {
    // A value that isn't a string takes the same error path as an unknown name, and out keeps its
    // old value.
    auto key = value.is_string() ? KeyFromName(value.get<std::string>()) : std::nullopt;
    if (!key)
      throw FieldError("expected a key name such as \"E\" or \"Space\", got " + value.dump());
    out = *key;
  }
  static json Write(Key key) { return std::string(KeyName(key)); }
};

void KeyBinding::Describe(ClassBuilder<KeyBinding>& c) {
  c.Field("Key", &KeyBinding::key)
      .Field("OnPress", &KeyBinding::onPress)
      .Field("WhileBlocked", &KeyBinding::whileBlocked);
}

void KeyBinding::OnLiveChanged(bool live) {
  auto* system = GetEngine().FindSystem<InputSystem>();
  // Going out of live removes nothing, as InputSystem skips bindings that aren't live. The search
  // below stops a second entry on return, which would invoke onPress twice per press.
  if (!live || !system) return;
  auto& list = system->keyBindings_;
  if (std::find(list.begin(), list.end(), Ref<KeyBinding>(this)) == list.end())
    list.push_back(this);
}

void KeyBinding::Poll(const InputState& state) {
  if (state.GetKeyDown(key)) onPress.Invoke();
}

}  // namespace engine
