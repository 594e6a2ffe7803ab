#pragma once
// The error of the fiscal document code, carrying the user's message. Each
// document kind raises a subclass of its own.
#include <string>

#include "platform/base/Erros.h"

struct EVEZuDFeException : EVEZuException {
  using EVEZuException::EVEZuException;
  static EVEZuDFeException CriaComMensagem(const std::string& Mensagem) {
    return EVEZuDFeException(Mensagem);
  }
};

// A certificate whose private key cannot be used for signing.
struct EVEZuDFeExceptionNoPrivateKey : EVEZuDFeException {
  using EVEZuDFeException::EVEZuDFeException;
};
