// The error of a content file that cannot be used: names the file, the node path inside it and
// what is wrong, e.g. "content/scenes/Nivel1.scene.json: /Player: unknown field 'Fov' on Camera".
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class LoadError : public std::runtime_error {
 public:
  LoadError(std::string file, std::string nodePath, std::string message)
      : std::runtime_error(Compose(file, nodePath, message)),
        file_(std::move(file)),
        nodePath_(std::move(nodePath)),
        message_(std::move(message)) {}

  const std::string& File() const { return file_; }
  const std::string& NodePath() const { return nodePath_; }
  const std::string& Message() const { return message_; }

 private:
  static std::string Compose(const std::string& file, const std::string& nodePath,
                             const std::string& message) {
    std::string text = file;
    if (!nodePath.empty()) text += ": " + nodePath;
    return text + ": " + message;
  }
  std::string file_, nodePath_, message_;
};

// A value of the wrong shape for its field; the loader adds file, node and field.
class FieldError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
