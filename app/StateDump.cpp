/*
 * Record builds one JSON entry per mark, filled either by walking every root's subtree or by
 * resolving the selectors one at a time, and appends it to dump_, which Write later saves whole.
 * The static helpers look things up in steps, from node to component to field or from class to
 * static, and all but FindComponent throw at the first step that finds nothing. Marks pile up in
 * call order and nothing here clears them, so a second Write repeats the earlier marks.
 */
#include "app/StateDump.h"

#include <fstream>
#include <stdexcept>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"

namespace app {
namespace {

void AddSubtree(const engine::SceneNode& node, nlohmann::json& nodes) {
  // Entries are keyed by path, so if two nodes had the same path, the one visited later would
  // replace the other.
  nodes[node.Path()] = StateDump::NodeState(node);
  for (size_t i = 0; i < node.ChildCount(); ++i) AddSubtree(*node.Child(i), nodes);
}

}  // namespace

nlohmann::json StateDump::NodeState(const engine::SceneNode& node) {
  return {{"name", node.Name()},
          {"active", node.ActiveSelf()},
          {"activeInHierarchy", node.ActiveInHierarchy()},
          {"position", engine::FieldCodec<engine::Vec3>::Write(node.Position())}};
}

engine::SceneNode& StateDump::RequireNode(const engine::Engine& engine, const std::string& path) {
  engine::SceneNode* node = engine.FindNode(path, true);
  if (!node) throw std::runtime_error("no node '" + path + "' in the scene");
  return *node;
}

engine::Component* StateDump::FindComponent(const engine::SceneNode& node,
                                            const std::string& className) {
  // The class name must match exactly and the first match wins, so FieldValue can't reach a second
  // component of the same class on a node.
  for (const auto& component : node.Components())
    if (component->Class().name == className) return component.get();
  return nullptr;
}

nlohmann::json StateDump::FieldValue(const engine::Engine& engine, const std::string& path,
                                     const MemberName& member) {
  engine::SceneNode& node = RequireNode(engine, path);
  engine::Component* component = FindComponent(node, member.className);
  if (!component) throw std::runtime_error("node '" + path + "' has no " + member.className);
  const engine::FieldInfo* field = component->Class().FindField(member.member);
  if (!field)
    throw std::runtime_error(member.className + " has no registered field '" + member.member + "'");
  return field->write(*component);
}

nlohmann::json StateDump::StaticValue(const MemberName& member) {
  const engine::ClassInfo* info = engine::ClassRegistry::Global().Find(member.className);
  if (!info) throw std::runtime_error("no registered class '" + member.className + "'");
  const engine::StaticInfo* variable = info->FindStatic(member.member);
  if (!variable)
    throw std::runtime_error(member.className + " has no registered static '" + member.member +
                             "'");
  return variable->write();
}

void StateDump::Record(engine::Engine& engine, const std::string& mark,
                       const std::vector<DumpSelector>& selectors) {
  // The three objects are created up front so that a mark has all its keys, with {} where nothing
  // was recorded.
  nlohmann::json entry = {{"mark", mark},
                          {"frame", engine.FrameNumber()},
                          {"time", engine.Time().TimeSinceStart()},
                          {"scene", engine.Scenes().ActiveName()},
                          {"nodes", nlohmann::json::object()},
                          {"fields", nlohmann::json::object()},
                          {"statics", nlohmann::json::object()}};
  if (selectors.empty())
    for (const auto* roots : {&engine.SceneRoots(), &engine.KeptAliveRoots()})
      for (const auto& root : *roots) AddSubtree(*root, entry["nodes"]);
  for (const DumpSelector& selector : selectors) {
    switch (selector.kind) {
      case DumpSelector::Kind::Node:
        // The key is the path as the selector gives it, while a full dump uses the node's own
        // Path().
        entry["nodes"][selector.path] = NodeState(RequireNode(engine, selector.path));
        break;
      case DumpSelector::Kind::Field:
        entry["fields"][selector.path + " " + selector.member.Text()] =
            FieldValue(engine, selector.path, selector.member);
        break;
      case DumpSelector::Kind::Static:
        entry["statics"][selector.member.Text()] = StaticValue(selector.member);
        break;
    }
  }
  // Appending comes last: if a selector throws, the half-filled entry is dropped and dump_ keeps
  // just the complete marks.
  dump_["marks"].push_back(std::move(entry));
}

void StateDump::Write(const std::filesystem::path& file) const {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << dump_.dump(2) << '\n';
  // A stream that failed to open ignores the output and stays failed, so this check covers a bad
  // path too.
  if (!stream) throw std::runtime_error("cannot write the state dump '" + file.string() + "'");
}

}  // namespace app
