#pragma once
// The passwords of the system's users. The login forms take them in upper
// case; they are kept and checked in upper case, without surrounding
// blanks, as salted hashes (platform/crypto/HashSenha.h).
#include <string>
#include <string_view>

#include "platform/crypto/HashSenha.h"

// What USUARIOS.SENHA keeps for the password.
std::string HashSenhaUsuario(std::string_view Senha, int Iteracoes = IteracoesHashSenha);

// Whether the password typed is the one USUARIOS.SENHA was made from.
bool ConfereSenhaUsuario(std::string_view Senha, std::string_view Guardado);
