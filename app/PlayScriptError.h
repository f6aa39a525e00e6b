// The error of a play script: a malformed line when parsing, or a command that fails or a check
// that does not hold when running. what() reads "file:line: message".
#pragma once

#include <stdexcept>
#include <string>

namespace app {

class PlayScriptError : public std::runtime_error {
 public:
  PlayScriptError(std::string file, int line, std::string message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message),
        file_(std::move(file)),
        line_(line),
        message_(std::move(message)) {}

  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  const std::string& Message() const { return message_; }

 private:
  std::string file_;
  int line_;
  std::string message_;
};

}  // namespace app
