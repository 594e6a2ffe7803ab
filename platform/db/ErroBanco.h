#pragma once
// Errors of the database layer. Errors of the database carry its full
// message and SQL code (-901 lock conflict, -803 duplicate key, -530 foreign
// key); errors raised by the layer itself carry SQL code 0.
#include <cstdint>
#include <stdexcept>
#include <string>

struct EKvErroBanco : std::runtime_error {
  explicit EKvErroBanco(const std::string& Mensagem, int SQLCode = 0, int64_t IBErrorCode = 0)
      : std::runtime_error(Mensagem), FSQLCode(SQLCode), FIBErrorCode(IBErrorCode) {}
  int SQLCode() const { return FSQLCode; }
  int64_t IBErrorCode() const { return FIBErrorCode; }  // the database's first error code

private:
  int FSQLCode;
  int64_t FIBErrorCode;
};

// A statement cancelled for running past its database's limit.
struct EKvComandoCancelado : EKvErroBanco {
  using EKvErroBanco::EKvErroBanco;
};
