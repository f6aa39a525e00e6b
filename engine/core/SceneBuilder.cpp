/*
 * Builds node trees from JSON in two phases. The first walks the description depth first, creating
 * nodes and components and reading fields; a node reference passed to BindNode is only queued,
 * since its target may not exist yet. The second, ResolveBindings, looks the queued paths up once
 * the whole tree stands and overrides have been applied. Each scene or template instance gets a
 * Document, which decides where "/" paths start and, through includedBy, how Fail words an error.
 * Documents sit in a deque because bindings and nested documents keep pointers to them while more
 * are appended.
 */
#include "engine/core/SceneBuilder.h"

#include <set>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/LoadError.h"
#include "engine/core/NodeTemplate.h"
#include "engine/core/SceneNode.h"

namespace engine {
namespace {

// The depth is raised before it is compared, so 16 instances may nest inside one another and the
// 17th fails.
constexpr int kMaxTemplateDepth = 16;

// Top-level nodes have an empty parent path: "" and "Door" give "/Door", then "/Door" and "Knob"
// give "/Door/Knob".
std::string ChildPath(const std::string& parentPath, const std::string& name) {
  return parentPath + "/" + name;
}

}  // namespace

// What a field reader can reach while it reads one field. SetFields makes one on the stack for
// each field, so whatever must last until ResolveBindings is copied into a Binding.
class SceneBuilder::Context final : public FieldReadContext {
 public:
  Context(SceneBuilder& builder, Document& document, const Component& component,
          std::string holderPath, std::string where)
      : builder_(builder),
        document_(document),
        component_(component),
        holder_(component.Node()),
        holderPath_(std::move(holderPath)),
        where_(std::move(where)) {}

  AssetCache& Assets() override { return builder_.engine_.Assets(); }
  const LayerTable& Layers() override { return builder_.engine_.Layers(); }
  // holder_, component_ and document_ are references, so the addresses stored are those of the
  // node, component and document themselves and stay good after this context is gone.
  void BindNode(std::string path, std::function<void(SceneNode&)> bind) override {
    builder_.bindings_.push_back(
        {&document_, &component_, &holder_, holderPath_, where_, std::move(path), std::move(bind)});
  }

 private:
  SceneBuilder& builder_;
  Document& document_;
  const Component& component_;
  SceneNode& holder_;
  std::string holderPath_;
  std::string where_;
};

// Walks from the failing document out to the outermost one, wrapping the message at each step. A
// fault at /Panel/Title in HUD.json, instanced as /Canvas in a scene, is thrown with the scene's
// file, the path /Canvas and the text "in template HUD.json: /Panel/Title: ...". With no
// includedBy the loop does not run and the message goes out as given.
void SceneBuilder::Fail(const Document& document, const std::string& nodePath,
                        const std::string& message) const {
  std::string text = message;
  std::string path = nodePath;
  const Document* failing = &document;
  for (; failing->includedBy; failing = failing->includedBy) {
    text = "in template " + failing->file + ": " + (path.empty() ? "" : path + ": ") + text;
    path = failing->instancePath;
  }
  throw LoadError(failing->file, path, text);
}

std::unique_ptr<SceneNode> SceneBuilder::BuildNode(const nlohmann::json& description,
                                                   Document& document,
                                                   const std::string& parentPath) {
  // The builder checks each value's type before reading it; this is the net for any the
  // checks miss, so that no JSON library error leaves without its file and node.
  try {
    return BuildCheckedNode(description, document, parentPath);
  } catch (const nlohmann::json::exception& failure) {
    // The innermost BuildNode catches the failure and rethrows it as a LoadError, which the
    // enclosing calls let through unchanged. The path is the parent's, because the node's own name
    // is not worked out at this level.
    Fail(document, parentPath, failure.what());
  }
}

SceneBuilder::BuiltScene SceneBuilder::BuildScene(const nlohmann::json& scene,
                                                  const std::string& file) {
  BuiltScene built;
  // The document points at the roots of the local result, so ResolveBindings has to run before
  // this function returns.
  Document& document = documents_.emplace_back(Document{file, &built.roots, nullptr, nullptr, {}});
  if (!scene.is_object()) Fail(document, "", "a scene file is a JSON object");
  for (const auto& [key, _] : scene.items())
    if (key != "layers" && key != "settings" && key != "nodes")
      Fail(document, "", "unknown key '" + key + "' (expected layers, settings, nodes)");

  // Layer names are entered before any node is built because ApplyLayer looks names up in the same
  // table.
  if (scene.contains("layers")) {
    if (!scene["layers"].is_object()) Fail(document, "", "layers is an object {\"8\": \"Name\"}");
    for (const auto& [number, name] : scene["layers"].items()) {
      // A key that is no number, such as "x", makes stoi throw and leaves -1, which the range
      // check below then rejects.
      int layer = -1;
      try {
        layer = std::stoi(number);
      } catch (const std::exception&) {
      }
      if (layer < 0 || layer > 31 || !name.is_string())
        Fail(document, "", "layer '" + number + "' must be 0..31 with a name");
      engine_.Layers().SetName(layer, name.get<std::string>());
    }
  }
  if (scene.contains("settings")) built.settings = scene["settings"];

  creationOrder_ = &built.creationOrder;
  // A scene without "nodes" is valid and yields no roots. The static empty array lets the
  // reference bind to an existing value either way, so the node list is not copied.
  static const nlohmann::json kNoNodes = nlohmann::json::array();
  const nlohmann::json& nodes = scene.contains("nodes") ? scene["nodes"] : kNoNodes;
  if (!nodes.is_array()) Fail(document, "", "nodes is an array");
  for (const nlohmann::json& node : nodes) built.roots.push_back(BuildNode(node, document, ""));
  ResolveBindings();
  return built;
}

// Unlike a scene, a template has one root, and it is known only when BuildNode returns. That is
// early enough, since document.root is first read in ResolveBindings.
std::unique_ptr<SceneNode> SceneBuilder::BuildTemplate(const NodeTemplate& nodeTemplate,
                                                       std::vector<SceneNode*>& creationOrder) {
  creationOrder_ = &creationOrder;
  Document& document =
      documents_.emplace_back(Document{nodeTemplate.SourceFile(), nullptr, nullptr, nullptr, {}});
  std::unique_ptr<SceneNode> root = BuildNode(nodeTemplate.NodeDescription(), document, "");
  document.root = root.get();
  ResolveBindings();
  return root;
}

std::unique_ptr<SceneNode> SceneBuilder::BuildCheckedNode(const nlohmann::json& description,
                                                          Document& document,
                                                          const std::string& parentPath) {
  if (!description.is_object()) Fail(document, parentPath, "a node is a JSON object");
  if (description.contains("template"))
    return BuildTemplateInstance(description, document, parentPath);

  auto name = description.find("name");
  std::string nodePath =
      ChildPath(parentPath,
                name != description.end() && name->is_string() ? name->get<std::string>() : "Node");
  auto node = std::make_unique<SceneNode>("Node");
  // Recorded before the children are built, so a parent comes before its descendants in creation
  // order. The pointer stays valid when the unique_ptr is later moved into its parent or the
  // roots.
  creationOrder_->push_back(node.get());
  ApplyNodeKeys(*node, description, document, nodePath, KeyScope::Node);
  if (auto components = description.find("components"); components != description.end())
    BuildComponents(*node, *components, document, nodePath, false);
  if (auto children = description.find("children"); children != description.end())
    BuildChildren(*node, *children, document, nodePath);
  return node;
}

// Builds the template's own tree under a new Document, then lays the instance's keys, components,
// children and overrides on it under the outer document. A "/" path written in the template
// therefore starts at the template root, while one written in an override starts at the top of the
// including file.
std::unique_ptr<SceneNode> SceneBuilder::BuildTemplateInstance(const nlohmann::json& description,
                                                               Document& document,
                                                               const std::string& parentPath) {
  const nlohmann::json& reference = description["template"];
  if (!reference.is_string()) Fail(document, parentPath, "template is a template path");
  std::string templatePath = reference.get<std::string>();
  auto name = description.find("name");
  if (name != description.end() && !name->is_string())
    Fail(document, ChildPath(parentPath, templatePath), "name: expected a string");
  // A provisional path for errors, since the root's name is not known yet. For {"template": "HUD"}
  // whose root is called "Canvas", it is "/HUD" here and becomes "/Canvas" once the root is built.
  std::string nodePath = ChildPath(parentPath, description.value("name", templatePath));
  if (++templateDepth_ > kMaxTemplateDepth)
    Fail(document, nodePath,
         "templates nest too deep (does '" + templatePath + "' include itself?)");

  std::shared_ptr<const NodeTemplate> nodeTemplate;
  try {
    nodeTemplate = engine_.Assets().Load<NodeTemplate>(templatePath);
  } catch (const LoadError& failure) {
    // Rewraps the failure so that it names the file and node asking for the template as well as
    // what went wrong inside it.
    Fail(document, nodePath, std::string("template '") + templatePath + "': " + failure.what());
  }
  Document& templateDocument = documents_.emplace_back(
      Document{nodeTemplate->SourceFile(), nullptr, nullptr, &document, nodePath});
  // Takes parentPath, not nodePath, because the template's root appends its own name to it.
  std::unique_ptr<SceneNode> root =
      BuildNode(nodeTemplate->NodeDescription(), templateDocument, parentPath);
  templateDocument.root = root.get();
  // Lowered as soon as the template's tree is done, so the depth counts nesting only: siblings,
  // and instances among this instance's added children, do not add to it.
  --templateDepth_;

  ApplyNodeKeys(*root, description, document, nodePath, KeyScope::Instance);
  nodePath = ChildPath(parentPath, root->Name());
  if (description.contains("components"))
    BuildComponents(*root, description["components"], document, nodePath, false);
  if (description.contains("children"))
    BuildChildren(*root, description["children"], document, nodePath);
  // Overrides come last, so their paths can also name children the instance has just added, and
  // their components can patch ones it has added.
  if (description.contains("override"))
    ApplyOverrides(*root, description["override"], document, nodePath);
  return root;
}

// Writes the members present and leaves the others as they were, which is what lets an instance or
// override change one key and keep the rest. The scope decides on "template" and "override": only
// an instance may hold them, elsewhere they fail like any unknown key.
void SceneBuilder::ApplyNodeKeys(SceneNode& node, const nlohmann::json& description,
                                 Document& document, const std::string& nodePath, KeyScope scope) {
  // One pass over the object's members: a node has few keys and many nodes are built.
  for (auto it = description.begin(); it != description.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& value = it.value();
    try {
      if (key == "name") {
        FieldCodec<std::string>::Read(value, node.name_, nullptr);
      } else if (key == "position") {
        FieldCodec<Vec3>::Read(value, node.localPosition_, nullptr);
      } else if (key == "rotation") {
        FieldCodec<Quat>::Read(value, node.localRotation_, nullptr);
      } else if (key == "scale") {
        FieldCodec<Vec3>::Read(value, node.localScale_, nullptr);
      } else if (key == "active") {
        FieldCodec<bool>::Read(value, node.activeSelf_, nullptr);
      } else if (key == "tag") {
        FieldCodec<std::string>::Read(value, node.tag_, nullptr);
      } else if (key == "layer") {
        ApplyLayer(node, value, document, nodePath);
      } else if (key == "components" || key == "children" ||
                 ((key == "template" || key == "override") && scope == KeyScope::Instance)) {
        // built by the caller
      } else {
        Fail(document, nodePath,
             scope == KeyScope::Override ? "an override cannot set '" + key + "'"
                                         : "unknown node key '" + key + "'");
      }
    } catch (const FieldError& failure) {
      Fail(document, nodePath, key + ": " + failure.what());
    }
  }
  // The local position, rotation and scale were written directly, so the cached world transform
  // has to be marked stale here.
  node.worldDirty_ = true;
}

// Takes a number from 0 to 31 or a name from the layer table. A number such as 32 misses the first
// test, is no string for the second, and ends in the error.
void SceneBuilder::ApplyLayer(SceneNode& node, const nlohmann::json& layer, Document& document,
                              const std::string& nodePath) {
  if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < 32) {
    node.layer_ = layer.get<int>();
  } else if (auto named = layer.is_string() ? engine_.Layers().LayerOf(layer.get<std::string>())
                                            : std::nullopt) {
    node.layer_ = *named;
  } else {
    Fail(document, nodePath, "unknown layer " + layer.dump());
  }
}

// With patchExisting false, every entry adds a component, even when the node already has one of
// that type. With it true, an entry goes to the first component of exactly that class, so two
// entries of one type in the same override both patch the same component.
void SceneBuilder::BuildComponents(SceneNode& node, const nlohmann::json& list, Document& document,
                                   const std::string& nodePath, bool patchExisting) {
  if (!list.is_array()) Fail(document, nodePath, "components is an array");
  for (const nlohmann::json& description : list) {
    if (!description.is_object() || !description.contains("type") ||
        !description["type"].is_string())
      Fail(document, nodePath, "a component is an object with a \"type\"");
    std::string type = description["type"].get<std::string>();
    const ClassInfo* info = ClassRegistry::Global().Find(type);
    if (!info || !info->create)
      Fail(document, nodePath, "unknown component or script '" + type + "'");

    Component* component = nullptr;
    if (patchExisting)
      for (const auto& existing : node.components_)
        if (existing->class_ == info) {
          component = existing.get();
          break;
        }
    if (!component) {
      std::unique_ptr<Component> created = info->create();
      created->node_ = &node;
      // Must be set before SetFields, which finds the component's fields through class_.
      created->class_ = info;
      component = created.get();
      node.components_.push_back(std::move(created));
    }
    SetFields(*component, description, document, nodePath);
  }
}

void SceneBuilder::SetFields(Component& component, const nlohmann::json& description,
                             Document& document, const std::string& nodePath) {
  const ClassInfo& info = *component.class_;
  for (const auto& [key, value] : description.items()) {
    if (key == "type") continue;
    // Handled ahead of the field lookup, so "enabled" is reserved: a registered field of that name
    // would not be reached from a scene file.
    if (key == "enabled") {
      if (!value.is_boolean())
        Fail(document, nodePath, info.name + ".enabled: expected true or false");
      component.enabled_ = value.get<bool>();
      continue;
    }
    const FieldInfo* field = info.FindField(key);
    if (!field) Fail(document, nodePath, "unknown field '" + key + "' on " + info.name);
    std::string where = info.name + "." + key;
    // An override replaces a value a template set: its references, not bound yet, would write
    // into storage the new value has replaced.
    std::erase_if(bindings_, [&](const Binding& binding) {
      return binding.component == &component && binding.where == where;
    });
    // where is moved away here, after the erase has used it, so the error below puts the name
    // together again.
    Context context(*this, document, component, nodePath, std::move(where));
    try {
      field->read(component, value, context);
    } catch (const FieldError& failure) {
      Fail(document, nodePath, info.name + "." + key + ": " + failure.what());
    }
  }
}

void SceneBuilder::BuildChildren(SceneNode& node, const nlohmann::json& list, Document& document,
                                 const std::string& nodePath) {
  if (!list.is_array()) Fail(document, nodePath, "children is an array");
  for (const nlohmann::json& childDescription : list) {
    std::unique_ptr<SceneNode> child = BuildNode(childDescription, document, nodePath);
    child->parent_ = &node;
    node.children_.push_back(std::move(child));
  }
}

void SceneBuilder::ApplyOverrides(SceneNode& root, const nlohmann::json& overrides,
                                  Document& document, const std::string& rootPath) {
  if (!overrides.is_object())
    Fail(document, rootPath, "override is an object {\"Child/Path\": {...}}");
  // JSON objects iterate in key order, so the patch for "A" is applied before the one for "A/B",
  // and "A/B" is looked up in the tree as already patched.
  for (const auto& [path, patch] : overrides.items()) {
    SceneNode* target = root.FindChild(path);
    std::string targetPath = path.empty() || path == "." ? rootPath : rootPath + "/" + path;
    if (!target) Fail(document, rootPath, "override names no node at '" + path + "'");
    if (!patch.is_object()) Fail(document, targetPath, "an override is a node object");
    ApplyNodeKeys(*target, patch, document, targetPath, KeyScope::Override);
    if (patch.contains("components"))
      BuildComponents(*target, patch["components"], document, targetPath, true);
    if (patch.contains("children")) BuildChildren(*target, patch["children"], document, targetPath);
  }
}

// A path without a leading slash starts at the node holding the field, and an empty one means that
// node. In a template document, "/" paths start at the root itself. In a scene the first segment
// picks a root: "/Canvas/Panel/Title" finds the root "Canvas" and asks it for "Panel/Title", while
// "/Canvas" returns the root. When roots share a name the first one is used, even if the rest of
// the path is missing under it.
SceneNode* SceneBuilder::Resolve(const Binding& binding) const {
  const std::string& path = binding.path;
  if (path.empty() || path[0] != '/') return binding.holder->FindChild(path.empty() ? "." : path);
  std::string_view rest = std::string_view(path).substr(1);
  if (binding.document->root) return binding.document->root->FindChild(rest);
  size_t slash = rest.find('/');
  std::string_view rootName = rest.substr(0, slash);
  for (const auto& root : *binding.document->roots)
    if (root->Name() == rootName)
      return slash == std::string_view::npos ? root.get() : root->FindChild(rest.substr(slash + 1));
  return nullptr;
}

void SceneBuilder::ResolveBindings() {
  // Works from a local list, leaving bindings_ empty, so a bind callback cannot disturb the list
  // being walked.
  std::vector<Binding> pending = std::move(bindings_);
  bindings_.clear();
  for (const Binding& binding : pending) {
    SceneNode* target = Resolve(binding);
    if (!target)
      Fail(*binding.document, binding.holderPath,
           binding.where + ": no node at '" + binding.path + "'");
    try {
      binding.bind(*target);
    } catch (const FieldError& failure) {
      Fail(*binding.document, binding.holderPath, binding.where + ": " + failure.what());
    }
  }
}

}  // namespace engine
