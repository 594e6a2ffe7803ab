#include "server/core/SenhaUsuario.h"

#include "platform/base/Texto.h"

namespace {

std::string Normalizada(std::string_view Senha) { return Utf8::Maiusculas(Utf8::Apara(Senha)); }

}  // namespace

std::string HashSenhaUsuario(std::string_view Senha, int Iteracoes) {
  return GeraHashSenha(Normalizada(Senha), Iteracoes);
}

bool ConfereSenhaUsuario(std::string_view Senha, std::string_view Guardado) {
  return ConfereHashSenha(Normalizada(Senha), Guardado);
}
