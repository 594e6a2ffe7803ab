#pragma once
#include <stdexcept>

namespace Rel {

// A failure of the report layer: a barcode that cannot be encoded, a file or
// printer that cannot be written to.
struct ERelatorio : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace Rel
