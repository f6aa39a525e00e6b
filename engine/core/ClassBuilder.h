// ClassBuilder<T> is what a class's Describe function fills in: its scene fields, its methods
// callable by name, its statics and its tick order (see ClassRegistry.h for an example).
// Include this header only in the .cpp that registers a class.
#pragma once

#include <optional>
#include <type_traits>

#include "engine/core/ClassRegistry.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/GameScript.h"

namespace engine {

namespace detail {

// Turns a call's argument into the parameter type A: the matching alternative is tried first, then
// the conversions listed for that type. An argument left out (monostate) becomes zero, false or an
// empty string. An empty result means no conversion applies, for example a bool given to a float
// parameter, and Method reports it as BadArgument.
template <class A>
std::optional<A> ConvertArgument(const MethodArg& argument) {
  if constexpr (std::is_same_v<A, float> || std::is_same_v<A, double>) {
    if (auto* f = std::get_if<float>(&argument)) return static_cast<A>(*f);
    if (auto* i = std::get_if<int>(&argument)) return static_cast<A>(*i);
    if (std::holds_alternative<std::monostate>(argument)) return A{};
  } else if constexpr (std::is_same_v<A, int>) {
    if (auto* i = std::get_if<int>(&argument)) return *i;
    // The cast drops the fraction, so 2.9 arrives as 2 and -2.9 as -2.
    if (auto* f = std::get_if<float>(&argument)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&argument)) return *b ? 1 : 0;
    if (std::holds_alternative<std::monostate>(argument)) return 0;
  } else if constexpr (std::is_same_v<A, bool>) {
    if (auto* b = std::get_if<bool>(&argument)) return *b;
    if (auto* i = std::get_if<int>(&argument)) return *i != 0;
    if (std::holds_alternative<std::monostate>(argument)) return false;
  } else if constexpr (std::is_same_v<A, std::string>) {
    if (auto* s = std::get_if<std::string>(&argument)) return *s;
    if (std::holds_alternative<std::monostate>(argument)) return std::string{};
  } else {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it needs
    // exactly type A: nothing is converted here, and a missing argument is refused.
    if (auto* any = std::get_if<std::any>(&argument))
      if (auto* value = std::any_cast<A>(any)) return *value;
  }
  return std::nullopt;
}

// Tells whether T or a class between T and Base declares the hook. The expression &T::OnTick has
// the type of the class that declares the function, so for a script that only inherits it the
// first parameter deduces to Base itself and the answer is false.
template <class T, class Base, class Hook>
constexpr bool Overrides(Hook T::*, Hook Base::*) {
  return !std::is_same_v<T, Base>;
}

}  // namespace detail

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Owner is deduced apart from T because a pointer to an inherited member carries the base
  // class's type; the constraint then admits only bases of T or T itself.
  template <class M, class Owner>
  requires std::is_base_of_v<Owner, T> ClassBuilder& Field(std::string name, M Owner::*member) {
    FieldInfo field;
    field.name = std::move(name);
    field.typeName = FieldCodec<M>::kTypeName;
    // The closures keep the member pointer, not an object, so one FieldInfo serves all instances.
    // The unchecked cast relies on being handed a component whose class is T.
    field.read = [member](Component& component, const json& value, FieldReadContext& context) {
      FieldCodec<M>::Read(value, static_cast<T&>(component).*member, &context);
    };
    field.write = [member](const Component& component) {
      return FieldCodec<M>::Write(static_cast<const T&>(component).*member);
    };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  template <class R, class Owner, class... Args>
  requires std::is_base_of_v<Owner, T> &&
      (sizeof...(Args) <= 1) ClassBuilder& Method(std::string name, R (Owner::*method)(Args...)) {
    MethodInfo info;
    info.name = std::move(name);
    info.returnsSequence = std::is_same_v<R, TimedSequence>;
    info.invoke = [method](Component& component, const MethodArg& argument) -> InvokeResult {
      T& self = static_cast<T&>(component);
      if constexpr (sizeof...(Args) == 0) {
        Finish(self, [&] { return (self.*method)(); });
        return InvokeResult::Called;
      } else {
        // The pack holds exactly one type here. Removing const and reference lets a const
        // std::string& parameter be converted as std::string, and the local value outlives the
        // call that refers to it.
        auto value = detail::ConvertArgument<std::remove_cvref_t<Args>...>(argument);
        if (!value) return InvokeResult::BadArgument;
        Finish(self, [&] { return (self.*method)(*value); });
        return InvokeResult::Called;
      }
    };
    info_.methods.push_back(std::move(info));
    return *this;
  }

  template <class V>
  ClassBuilder& Static(std::string name, V* variable) {
    StaticInfo info;
    info.name = std::move(name);
    // The init capture copies the value now, while the pointer reaches the variable at reset time;
    // the variable must outlive the registry entry.
    info.reset = [variable, start = *variable] { *variable = start; };
    info.write = [variable] { return FieldCodec<V>::Write(*variable); };
    info.read = [variable](const json& value) { FieldCodec<V>::Read(value, *variable, nullptr); };
    info_.statics.push_back(std::move(info));
    return *this;
  }

  ClassBuilder& TickOrder(int order) {
    info_.tickOrder = order;
    return *this;
  }

 private:
  template <class Call>
  static void Finish(T& self, Call&& call) {
    using R = decltype(call());
    // R comes from decltype, which does not run the call, so the method runs once at most. Results
    // other than a sequence are dropped.
    if constexpr (std::is_same_v<R, TimedSequence>) {
      if constexpr (std::is_base_of_v<GameScript, T>) self.StartSequence(call());
    } else {
      call();
    }
  }

  ClassInfo& info_;
};

template <class T>
bool ClassRegistry::Register(std::string name) {
  ClassInfo& info = Add(std::move(name), typeid(T));
  // A class without a default constructor is still registered, but its create function stays
  // empty.
  if constexpr (std::is_default_constructible_v<T>)
    info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  if constexpr (std::is_base_of_v<GameScript, T>) {
    info.isScript = true;
    // The bits decide which hook lists AttachComponent puts the script on, so a hook without its
    // bit is not called from those lists.
    if (detail::Overrides(&T::OnTick, &GameScript::OnTick)) info.hooks |= kHookTick;
    if (detail::Overrides(&T::OnLateTick, &GameScript::OnLateTick)) info.hooks |= kHookLateTick;
    if (detail::Overrides(&T::OnPhysicsTick, &GameScript::OnPhysicsTick))
      info.hooks |= kHookPhysicsTick;
    if (detail::Overrides(&T::OnDrawOverlay, &GameScript::OnDrawOverlay))
      info.hooks |= kHookDrawOverlay;
  }
  // Describe is optional. A base's Describe that takes a ClassBuilder of the base does not match a
  // builder of T, so inherited fields must be described again for T.
  if constexpr (requires(ClassBuilder<T> & builder) { T::Describe(builder); }) {
    ClassBuilder<T> builder(info);
    T::Describe(builder);
  }
  // The result gives REGISTER_CLASS a constant to initialise, which is what makes registration run
  // during static initialisation.
  return true;
}

}  // namespace engine
