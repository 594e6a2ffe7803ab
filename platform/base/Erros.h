#pragma once
#include <stdexcept>

// A text that does not read as the number or date asked for.
struct EConvertError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An exact amount that leaves the range of its type.
struct EOverflow : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The components' error with the user's message.
struct EVEZuException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file that cannot be read or written.
struct EInOutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
