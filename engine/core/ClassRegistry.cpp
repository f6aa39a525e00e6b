/*
 * Keeps one ClassInfo per registered class and finds it by name or by type. The name map owns the
 * entries and the type map points into them, so both must be changed together, as Add does.
 * ForType adds a bare entry for an unknown type, so a later call finds it.
 */
#include "engine/core/ClassRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace engine {
namespace {

// Gives the readable class name without its namespaces: engine::AudioClip becomes AudioClip. When
// demangling fails, the raw name is used instead.
std::string Demangle(const char* name) {
  int status = 0;
  char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = status == 0 && readable ? readable : name;
  // The demangler allocates its result with malloc, so it is released with free, which accepts
  // null as well.
  std::free(readable);
  if (auto colon = result.rfind("::"); colon != std::string::npos)
    result = result.substr(colon + 2);
  return result;
}

// Linear search; the first of several equal names wins. The pointer refers into the list and is
// good only until that vector grows.
template <class List>
auto FindByName(const List& list, std::string_view name) -> decltype(&list.front()) {
  for (const auto& item : list)
    if (item.name == name) return &item;
  return nullptr;
}

}  // namespace

const FieldInfo* ClassInfo::FindField(std::string_view fieldName) const {
  return FindByName(fields, fieldName);
}
const MethodInfo* ClassInfo::FindMethod(std::string_view methodName) const {
  return FindByName(methods, methodName);
}
const StaticInfo* ClassInfo::FindStatic(std::string_view staticName) const {
  return FindByName(statics, staticName);
}

ClassRegistry& ClassRegistry::Global() {
  static ClassRegistry* registry = new ClassRegistry();  // outlives every static that uses it
  return *registry;
}

ClassInfo& ClassRegistry::Add(std::string name, std::type_index type) {
  auto info = std::make_unique<ClassInfo>();
  info->name = name;
  info->type = type;
  ClassInfo& added = *info;
  // Moving the unique_ptr leaves the ClassInfo where it is, so the reference taken above stays
  // good for the type map and the caller.
  byName_[std::move(name)] = std::move(info);
  byType_[type] = &added;
  return added;
}

const ClassInfo& ClassRegistry::ForType(std::type_index type) {
  if (auto found = byType_.find(type); found != byType_.end()) return *found->second;
  return Add(Demangle(type.name()), type);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second.get();
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
  auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

std::vector<const ClassInfo*> ClassRegistry::All() const {
  std::vector<const ClassInfo*> all;
  for (const auto& [name, info] : byName_) all.push_back(info.get());
  return all;
}

void ClassRegistry::ResetStatics() const {
  for (const auto& [name, info] : byName_)
    for (const StaticInfo& variable : info->statics) variable.reset();
}

InvokeResult ClassRegistry::Invoke(Component& target, std::string_view method,
                                   const MethodArg& argument) {
  // The lookup uses the target's own class entry, so a method is found only if that class's
  // registration lists it.
  const MethodInfo* info = target.Class().FindMethod(method);
  if (!info) return InvokeResult::NotFound;
  return info->invoke(target, argument);
}

}  // namespace engine
