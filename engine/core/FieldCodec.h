// FieldCodec<T> reads a scene-file value into a field of type T and writes it back as JSON (for
// state dumps). Supported: bool, int, float, double, string, Vec2/3/4, Color ([r,g,b(,a)] or
// "#RRGGBB(AA)"), Quat (Euler degrees [x,y,z]), LayerMask (layer names or bits), enums (by member
// name, through an EnumMembers(E) function found by argument-dependent lookup), ResponseCurve,
// Ref<SceneNode> and Ref<component> (node paths), TemplateRef and other assets (asset paths),
// MethodCall, and std::vector of any of these. An engine module adds a type by specialising it.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AssetCache.h"
#include "engine/core/FieldReadContext.h"
#include "engine/core/LayerTable.h"
#include "engine/core/LoadError.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneNode.h"
#include "engine/math/ResponseCurve.h"
#include "engine/math/Rotation.h"
#include "engine/math/Types.h"

namespace engine {

using json = nlohmann::json;

// Has no definition, so a field of an unsupported type fails to compile instead of failing at
// load. A specialisation supplies kTypeName, a Read that throws FieldError on a value it can't
// take, and a Write. The context given to Read may be null.
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
// Called only at the point where a codec needs layers, nodes or assets. Values that can do without
// them, such as a null reference or a mask given as a number, are therefore still read with a null
// context.
inline FieldReadContext& RequireContext(FieldReadContext* context) {
  if (!context) throw FieldError("this value can only be set from a scene file");
  return *context;
}
inline std::string TypeOfJson(const json& value) {
  return value.type_name();
}
float ReadNumber(const json& value);
Color ParseColor(const json& value);
MethodArg ReadMethodArg(const json& value);
json WriteMethodArg(const MethodArg& argument);
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static constexpr const char* kTypeName = "bool";
  static void Read(const json& value, bool& out, FieldReadContext*) {
    // Strict on purpose of type: 1 and "true" are both refused.
    if (!value.is_boolean())
      throw FieldError("expected true or false, got " + detail::TypeOfJson(value));
    out = value.get<bool>();
  }
  static json Write(bool value) { return value; }
};

template <>
struct FieldCodec<int> {
  static constexpr const char* kTypeName = "int";
  static void Read(const json& value, int& out, FieldReadContext*) {
    // Goes by how the JSON number is stored, so 2 is accepted while 2.0, parsed as floating point,
    // is refused.
    if (!value.is_number_integer())
      throw FieldError("expected a whole number, got " + value.dump());
    out = value.get<int>();
  }
  static json Write(int value) { return value; }
};

// Serves float and double alike, under one type name. Whole numbers are accepted too, so 2 reads
// as 2.0.
template <class F>
requires std::is_floating_point_v<F>
struct FieldCodec<F> {
  static constexpr const char* kTypeName = "float";
  static void Read(const json& value, F& out, FieldReadContext*) {
    out = static_cast<F>(detail::ReadNumber(value));
  }
  static json Write(F value) { return value; }
};

template <>
struct FieldCodec<std::string> {
  static constexpr const char* kTypeName = "string";
  static void Read(const json& value, std::string& out, FieldReadContext*) {
    if (!value.is_string()) throw FieldError("expected a string, got " + detail::TypeOfJson(value));
    out = value.get<std::string>();
  }
  static json Write(const std::string& value) { return value; }
};

// Shared by the vector types and by Quat's Euler angles. V only needs an operator[] that reaches N
// numbers. The length must match exactly: [1, 2] is refused for a Vec3 rather than filled up with
// a zero.
template <int N>
struct VectorCodec {
  template <class V>
  static void Read(const json& value, V& out) {
    if (!value.is_array() || value.size() != N)
      throw FieldError("expected an array of " + std::to_string(N) + " numbers, got " +
                       value.dump());
    for (int i = 0; i < N; ++i) out[i] = detail::ReadNumber(value[i]);
  }
  template <class V>
  static json Write(const V& value) {
    json array = json::array();
    for (int i = 0; i < N; ++i) array.push_back(value[i]);
    return array;
  }
};

template <>
struct FieldCodec<Vec2> {
  static constexpr const char* kTypeName = "Vec2";
  static void Read(const json& v, Vec2& out, FieldReadContext*) { VectorCodec<2>::Read(v, out); }
  static json Write(const Vec2& v) { return VectorCodec<2>::Write(v); }
};
template <>
struct FieldCodec<Vec3> {
  static constexpr const char* kTypeName = "Vec3";
  static void Read(const json& v, Vec3& out, FieldReadContext*) { VectorCodec<3>::Read(v, out); }
  static json Write(const Vec3& v) { return VectorCodec<3>::Write(v); }
};
template <>
struct FieldCodec<Vec4> {
  static constexpr const char* kTypeName = "Vec4";
  static void Read(const json& v, Vec4& out, FieldReadContext*) { VectorCodec<4>::Read(v, out); }
  static json Write(const Vec4& v) { return VectorCodec<4>::Write(v); }
};

template <>
struct FieldCodec<Color> {
  static constexpr const char* kTypeName = "Color";
  static void Read(const json& value, Color& out, FieldReadContext*) {
    out = detail::ParseColor(value);
  }
  // Gives four numbers even when the file held "#RRGGBB"; ParseColor accepts both forms.
  static json Write(const Color& c) { return json::array({c.r, c.g, c.b, c.a}); }
};

template <>
struct FieldCodec<Quat> {
  static constexpr const char* kTypeName = "Rotation";
  static void Read(const json& value, Quat& out, FieldReadContext*) {
    Vec3 euler;
    VectorCodec<3>::Read(value, euler);
    out = FromEuler(euler);
  }
  // Converts back to angles, which may differ from those in the file while meaning the same
  // rotation, since 370 degrees and 10 degrees turn a node alike.
  static json Write(const Quat& q) { return VectorCodec<3>::Write(ToEuler(q)); }
};

template <>
struct FieldCodec<LayerMask> {
  static constexpr const char* kTypeName = "LayerMask";
  static void Read(const json& value, LayerMask& out, FieldReadContext* context);
  // Writes the bits rather than the names, because turning bits into names would take a layer
  // table and Write has no context. Read accepts the number as it is.
  static json Write(const LayerMask& mask) { return mask.bits; }
};

template <>
struct FieldCodec<ResponseCurve> {
  static constexpr const char* kTypeName = "ResponseCurve";
  static void Read(const json& value, ResponseCurve& out, FieldReadContext*);
  static json Write(const ResponseCurve& curve);
};

template <>
struct FieldCodec<MethodCall> {
  static constexpr const char* kTypeName = "MethodCall";
  static void Read(const json& value, MethodCall& out, FieldReadContext* context);
  static json Write(const MethodCall& call);
};

// Enums: declare next to the enum
//   constexpr auto EnumMembers(Modo) { return std::array{std::pair{"Caminar", Modo::Caminar}, ...};
//   }
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
  static constexpr const char* kTypeName = "enum";
  static void Read(const json& value, E& out, FieldReadContext*) {
    if (!value.is_string()) throw FieldError("expected an enum member name, got " + value.dump());
    std::string name = value.get<std::string>();
    // E{} is passed only so that argument-dependent lookup finds the overload for this enum. The
    // match is exact, including case, and the table is searched in order.
    for (const auto& [memberName, member] : EnumMembers(E{}))
      if (name == memberName) {
        out = member;
        return;
      }
    throw FieldError("'" + name + "' is not a member of this enum");
  }
  static json Write(E value) {
    // If two names share a value, both can be read, but the one listed first is written. A value
    // with no name in the table falls through to its number.
    for (const auto& [memberName, member] : EnumMembers(E{}))
      if (member == value) return memberName;
    return static_cast<int>(value);
  }
};

template <>
struct FieldCodec<Ref<SceneNode>> {
  static constexpr const char* kTypeName = "node";
  static void Read(const json& value, Ref<SceneNode>& out, FieldReadContext* context) {
    // Cleared first, so that a null value, or a path still waiting to be bound, leaves the
    // reference empty instead of pointing at its old node.
    out = nullptr;
    if (value.is_null()) return;
    if (!value.is_string()) throw FieldError("expected a node path, got " + value.dump());
    // The callback keeps the address of the field, not a copy. The object that holds the field
    // must stay where it is until the binding has run.
    detail::RequireContext(context).BindNode(value.get<std::string>(),
                                             [&out](SceneNode& node) { out = &node; });
  }
  static json Write(const Ref<SceneNode>& ref) { return ref ? json(ref->Path()) : json(nullptr); }
};

template <class C>
requires(!std::is_same_v<C, SceneNode>) struct FieldCodec<Ref<C>> {
  static constexpr const char* kTypeName = "component";
  static void Read(const json& value, Ref<C>& out, FieldReadContext* context) {
    out = nullptr;
    if (value.is_null()) return;
    if (!value.is_string()) throw FieldError("expected a node path, got " + value.dump());
    std::string path = value.get<std::string>();
    // The path is captured by value because the local string is gone once Read returns, while the
    // field itself is captured by address. The component is looked up inside the callback, when
    // the node is at hand, so a node lacking it is reported from the binding step and not
    // necessarily from Read.
    detail::RequireContext(context).BindNode(path, [&out, path](SceneNode& node) {
      C* component = node.Get<C>();
      if (!component)
        throw FieldError("node '" + path + "' has no component of the field's type (" +
                         typeid(C).name() + ")");
      out = component;
    });
  }
  // Names the node that owns the component, which is the same path Read looks the component up
  // from.
  static json Write(const Ref<C>& ref) { return ref ? json(ref->Node().Path()) : json(nullptr); }
};

// Assets: any type with the LoadAsset contract of AssetCache.h (templates, clips, materials...).
template <class A>
concept LoadableAsset = requires(AssetCache& cache, const std::string& path) {
  { A::LoadAsset(cache, path) } -> std::convertible_to<std::shared_ptr<const A>>;
};

template <LoadableAsset A>
struct FieldCodec<std::shared_ptr<const A>> {
  static constexpr const char* kTypeName = "asset";
  static void Read(const json& value, std::shared_ptr<const A>& out, FieldReadContext* context) {
    out = nullptr;
    if (value.is_null()) return;
    if (!value.is_string()) throw FieldError("expected an asset path, got " + value.dump());
    // Assets are loaded right here, unlike node references, which go through a callback. A
    // LoadError is rethrown as a FieldError naming the asset path, so the array codec, which
    // catches FieldError, can add the element's index.
    try {
      out = detail::RequireContext(context).Assets().template Load<A>(value.get<std::string>());
    } catch (const LoadError& failure) {
      throw FieldError(std::string("cannot load '") + value.get<std::string>() +
                       "': " + failure.what());
    }
  }
  static json Write(const std::shared_ptr<const A>& asset) {
    return asset ? json(asset->AssetPath()) : json(nullptr);
  }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static constexpr const char* kTypeName = "array";
  static void Read(const json& value, std::vector<T>& out, FieldReadContext* context) {
    if (!value.is_array()) throw FieldError("expected an array, got " + detail::TypeOfJson(value));
    // Sized first: deferred reference bindings keep the addresses of the elements.
    out.clear();
    // After the clear, each element is newly made, so nothing of the old contents shows through.
    // The vector must not grow or be reassigned while bindings to its elements are pending.
    out.resize(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
      try {
        // Errors gain the index on the way out: [1, "x"] read as ints fails with: element 1:
        // expected a whole number, got "x". Nested arrays add one prefix per level. An error
        // thrown later by a deferred binding doesn't pass through here and carries no index.
        FieldCodec<T>::Read(value[i], out[i], context);
      } catch (const FieldError& failure) {
        throw FieldError("element " + std::to_string(i) + ": " + failure.what());
      }
    }
  }
  // Each element goes through its own codec, so an empty reference keeps its place as null and the
  // indices stay the same.
  static json Write(const std::vector<T>& values) {
    json array = json::array();
    for (const T& value : values) array.push_back(FieldCodec<T>::Write(value));
    return array;
  }
};

}  // namespace engine
