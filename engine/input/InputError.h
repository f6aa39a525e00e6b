#pragma once

// Thrown when an input configuration or an input-action set cannot be read; the message names
// the file and what is wrong in it.

#include <stdexcept>

namespace engine {

class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
