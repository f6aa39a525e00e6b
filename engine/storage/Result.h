// Result: the value of an operation that can fail, or a message saying why it failed.
//
// Storage and file-format code reports failures as values so that a damaged file or a full
// disk never becomes an exception or a crash in the game. A message names what failed and
// where (the file, the byte offset) and, for operating-system failures, the OS reason.
//
//   Result<std::vector<std::uint8_t>> bytes = folder.ReadAll("datos.dat");
//   if (!bytes) spdlog::error("{}", bytes.ErrorMessage());
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace engine {

// The failure half of a Result; converts to any Result<T>.
struct Failure {
  std::string message;
};

template <typename T>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(Failure failure) : state_(std::move(failure)) {}

  bool IsOk() const { return state_.index() == 0; }
  explicit operator bool() const { return IsOk(); }

  // Only valid when IsOk().
  const T& Value() const& { return std::get<0>(state_); }
  T& Value() & { return std::get<0>(state_); }
  T&& Value() && { return std::get<0>(std::move(state_)); }

  // Only valid when !IsOk().
  const std::string& ErrorMessage() const { return std::get<1>(state_).message; }

 private:
  std::variant<T, Failure> state_;
};

// An operation with nothing to return: success, or a failure message.
template <>
class Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : failed_(true), message_(std::move(failure.message)) {}

  bool IsOk() const { return !failed_; }
  explicit operator bool() const { return IsOk(); }
  const std::string& ErrorMessage() const { return message_; }

 private:
  bool failed_ = false;
  std::string message_;
};

}  // namespace engine
