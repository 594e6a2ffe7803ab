#pragma once
#include <stdexcept>
#include <string>

// A dataset operation refused: wrong state, unknown field, invalid value.
struct EDatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A change the provider refused, as the reconcile event sees it.
class EReconcileError : public EDatabaseError {
public:
  EReconcileError(const std::string& Mensagem, int ErrorCode)
      : EDatabaseError(Mensagem), FErrorCode(ErrorCode) {}
  int ErrorCode() const { return FErrorCode; }

private:
  int FErrorCode;
};
