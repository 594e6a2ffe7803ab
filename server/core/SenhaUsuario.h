#pragma once
// The passwords of the system's users. The login forms take them in upper
// case; they are kept and checked in upper case, without surrounding
// blanks, as salted hashes (platform/crypto/HashSenha.h).
#include <string>
#include <string_view>

#include "platform/crypto/HashSenha.h"

class TKvDataBase;

// What USUARIOS.SENHA keeps for the password.
std::string HashSenhaUsuario(std::string_view Senha, int Iteracoes = IteracoesHashSenha);

// Whether the password typed is the one USUARIOS.SENHA was made from.
bool ConfereSenhaUsuario(std::string_view Senha, std::string_view Guardado);

// The user's new password kept as its hash, in a transaction of its own on
// the base (the users' trigger moves it to its own table); false when no
// user has the key.
bool GravaNovaSenhaUsuario(TKvDataBase& Banco, int PkUsuario, std::string_view Senha);
