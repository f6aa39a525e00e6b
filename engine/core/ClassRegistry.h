// ClassRegistry is the single table of every class a scene file can attach (scripts and engine
// components): its name, how to create it, its scene-authored fields, its methods callable by
// name and its static (class-wide) state. Scene files, HUD and key bindings, animation events,
// node messages and delayed calls all go through it.
//
// A script registers next to its class, in its .cpp:
//
//   void PuertaScript::Describe(ClassBuilder<PuertaScript>& c) {
//     c.Field("Destino", &PuertaScript::Destino)          // scene field
//      .Method("Abrir", &PuertaScript::Abrir)             // callable by name
//      .Static("puertasAbiertas", &PuertaScript::puertasAbiertas);  // reset by ResetStatics()
//   }
//   REGISTER_CLASS(PuertaScript)
//
// Methods callable by name take no argument or one bool, int, float or string (or any other type,
// passed in std::any), and return nothing or a TimedSequence, which is then started on the script.
// Register statics after their definition in the same file: the value at registration is the
// value ResetStatics() restores. A class shared by many scripts describes its part in a template
// function that each derived class's Describe calls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/MethodArg.h"

namespace engine {

class Component;
class FieldReadContext;

// Which hooks a script class overrides, so the engine only calls those.
enum HookBit : uint32_t {
  kHookTick = 1u << 0,
  kHookLateTick = 1u << 1,
  kHookPhysicsTick = 1u << 2,
  kHookDrawOverlay = 1u << 3,
};

struct FieldInfo {
  std::string name;
  std::string typeName;
  std::function<void(Component&, const nlohmann::json&, FieldReadContext&)> read;
  std::function<nlohmann::json(const Component&)> write;
};

enum class InvokeResult { NotFound, Called, BadArgument };

struct MethodInfo {
  std::string name;
  bool returnsSequence = false;
  std::function<InvokeResult(Component&, const MethodArg&)> invoke;
};

struct StaticInfo {
  std::string name;
  std::function<nlohmann::json()> write;
  std::function<void(const nlohmann::json&)> read;
  std::function<void()> reset;
};

class ClassInfo {
 public:
  std::string name;
  std::type_index type = typeid(void);
  bool isScript = false;
  uint32_t hooks = 0;
  int tickOrder = 0;  // per-frame hooks of lower order run first
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::vector<StaticInfo> statics;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  const StaticInfo* FindStatic(std::string_view staticName) const;
};

class ClassRegistry {
 public:
  static ClassRegistry& Global();

  // Defined in ClassBuilder.h, which the registering .cpp includes.
  template <class T>
  bool Register(std::string name);
  // The registration of a type, made on the spot with no fields when it was never registered.
  const ClassInfo& ForType(std::type_index type);

  const ClassInfo* Find(std::string_view name) const;
  const ClassInfo* Find(std::type_index type) const;
  std::vector<const ClassInfo*> All() const;

  // Puts every registered static back to its start value, so a test can begin a fresh run of the
  // application inside one process.
  void ResetStatics() const;

  // Calls a registered method on one component; a sequence it returns is started on it.
  static InvokeResult Invoke(Component& target, std::string_view method, const MethodArg& argument);

 private:
  ClassInfo& Add(std::string name, std::type_index type);
  template <class T>
  friend class ClassBuilder;
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::map<std::type_index, ClassInfo*> byType_;
};

template <class T>
class ClassBuilder;

}  // namespace engine

#define REGISTER_CLASS(Type)                                   \
  namespace {                                                  \
  [[maybe_unused]] const bool kRegistered##Type =              \
      ::engine::ClassRegistry::Global().Register<Type>(#Type); \
  }
