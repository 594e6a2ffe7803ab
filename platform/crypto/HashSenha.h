#pragma once
// Passwords kept as salted PBKDF2-HMAC-SHA256 hashes, never in a reversible
// form. The stored text carries everything the check needs:
// "pbkdf2-sha256$<iterations>$<salt, hexadecimal>$<hash, hexadecimal>".
#include <string>
#include <string_view>

inline constexpr int IteracoesHashSenha = 600000;

// A new random salt each time. Raises ECriptografia when no random bytes
// can be had.
std::string GeraHashSenha(std::string_view Senha, int Iteracoes = IteracoesHashSenha);

// Whether the password is the one the stored text was made from; the hashes
// are compared in constant time. A stored text of another form (empty,
// altered, of another scheme) never matches.
bool ConfereHashSenha(std::string_view Senha, std::string_view Guardado);
