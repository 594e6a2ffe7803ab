#pragma once
#include <functional>
#include <string>

#include "platform/base/Erros.h"

// The message of the EVEZuException that the action raises, or "(nada)".
inline std::string MensagemDe(const std::function<void()>& Acao) {
  try {
    Acao();
  } catch (const EVEZuException& E) {
    return E.what();
  }
  return "(nada)";
}
