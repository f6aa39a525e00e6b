/*
 * Reads colours, layer masks, curves and method calls from scene-file JSON, and writes the last
 * two back. Each reader checks the shape of the value itself and throws FieldError when it doesn't
 * fit. A method call is put together from the argument helpers and the node reference codec, which
 * it hands its target to. Layer names and node paths need the FieldReadContext; the other values
 * are read from the JSON alone.
 */
#include "engine/core/FieldCodec.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace detail {

float ReadNumber(const json& value) {
  if (!value.is_number()) throw FieldError("expected a number, got " + value.dump());
  return value.get<float>();
}

Color ParseColor(const json& value) {
  if (value.is_string()) {
    std::string text = value.get<std::string>();
    // The digits are checked here because strtol would stop quietly at a bad character. "#FF8000"
    // gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1 as there is no fourth pair.
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#' &&
        text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos) {
      auto channel = [&](size_t at) {
        return std::strtol(text.substr(at, 2).c_str(), nullptr, 16) / 255.0f;
      };
      return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
    }
    throw FieldError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + text + "\"");
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    Color color{ReadNumber(value[0]), ReadNumber(value[1]), ReadNumber(value[2]),
                value.size() == 4 ? ReadNumber(value[3]) : 1.0f};
    return color;
  }
  throw FieldError("expected a colour [r, g, b] or [r, g, b, a], got " + value.dump());
}

MethodArg ReadMethodArg(const json& value) {
  if (value.is_null()) return std::monostate{};
  if (value.is_boolean()) return value.get<bool>();
  // Must come before is_number, which is also true for integers: 3 becomes an int argument, 3.0 a
  // float.
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<float>();
  if (value.is_string()) return value.get<std::string>();
  throw FieldError("a method argument is a bool, a number or a string, got " + value.dump());
}

json WriteMethodArg(const MethodArg& argument) {
  return std::visit(
      [](const auto& value) -> json {
        using V = std::decay_t<decltype(value)>;
        // A std::any has no JSON form, so it is written as null, just like an empty argument.
        if constexpr (std::is_same_v<V, std::monostate> || std::is_same_v<V, std::any>)
          return nullptr;
        else
          return value;
      },
      argument);
}

}  // namespace detail

void FieldCodec<LayerMask>::Read(const json& value, LayerMask& out, FieldReadContext* context) {
  // A number is taken as the raw bits, the form Write produces. Names set one bit each: layers 0
  // and 3 give 1 | 8 = 9. Only names need the context.
  if (value.is_number_unsigned() || value.is_number_integer()) {
    out.bits = value.get<uint32_t>();
    return;
  }
  if (!value.is_array()) throw FieldError("expected a list of layer names, got " + value.dump());
  out.bits = 0;
  for (const json& name : value) {
    if (!name.is_string()) throw FieldError("expected a layer name, got " + name.dump());
    auto layer = detail::RequireContext(context).Layers().LayerOf(name.get<std::string>());
    if (!layer) throw FieldError("unknown layer '" + name.get<std::string>() + "'");
    out.bits |= 1u << *layer;
  }
}

void FieldCodec<ResponseCurve>::Read(const json& value, ResponseCurve& out, FieldReadContext*) {
  const json& keys = value.is_object() && value.contains("keys") ? value["keys"] : value;
  if (!keys.is_array()) throw FieldError("expected curve keys [[time, value, in, out], ...]");
  // Keys gather in a local list, so a malformed one throws before the old curve is replaced.
  std::vector<CurveKey> parsed;
  for (const json& key : keys) {
    if (!key.is_array() || (key.size() != 2 && key.size() != 4))
      throw FieldError("a curve key is [time, value] or [time, value, in, out], got " + key.dump());
    CurveKey k{detail::ReadNumber(key[0]), detail::ReadNumber(key[1])};
    if (key.size() == 4) {
      k.inTangent = detail::ReadNumber(key[2]);
      k.outTangent = detail::ReadNumber(key[3]);
    }
    parsed.push_back(k);
  }
  out = ResponseCurve(std::move(parsed));
}

json FieldCodec<ResponseCurve>::Write(const ResponseCurve& curve) {
  json keys = json::array();
  for (const CurveKey& k : curve.Keys())
    keys.push_back(json::array({k.time, k.value, k.inTangent, k.outTangent}));
  return keys;
}

void FieldCodec<MethodCall>::Read(const json& value, MethodCall& out, FieldReadContext* context) {
  if (!value.is_object() || !value.contains("method") || !value["method"].is_string())
    throw FieldError("expected {\"target\": path, \"method\": name, \"argument\": value}");
  // Target and argument are optional, so a misspelt key would otherwise pass unnoticed and leave
  // the default in force.
  for (const auto& [key, _] : value.items())
    if (key != "target" && key != "method" && key != "argument")
      throw FieldError("unknown key '" + key + "' in a method call");
  out.method = value["method"].get<std::string>();
  out.argument = detail::ReadMethodArg(value.value("argument", json(nullptr)));
  FieldCodec<Ref<SceneNode>>::Read(value.value("target", json(".")), out.target, context);
}

json FieldCodec<MethodCall>::Write(const MethodCall& call) {
  // An empty target is written as an explicit null. Read keeps that as empty, whereas a missing
  // key would become ".".
  return {{"target", FieldCodec<Ref<SceneNode>>::Write(call.target)},
          {"method", call.method},
          {"argument", detail::WriteMethodArg(call.argument)}};
}

}  // namespace engine
