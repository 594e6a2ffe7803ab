#pragma once
// The system's reversible cipher for short stored secrets, and the character
// checksum it builds on. The clear text is padded with blanks (or cut) to the
// key set's length, its characters permuted, and each one enciphered into two
// characters written as upper-case hexadecimal. Only characters with codes up
// to 255 fit the stored form.
#include <stdexcept>
#include <string>
#include <string_view>

// The two-letter key of every installation; a setting of the program with
// this default, so that stored values stay readable.
inline constexpr const char* ChaveCifraPadrao = "qz";
// The key set of stored passwords: 20 characters, 80 hexadecimal digits.
inline constexpr int ConjuntoChavesSenhas = 0;

struct ECriptografia : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// (sum of the character codes + 30) mod 256.
int SomaVerificacao(const std::string& Texto);

// Raises ECriptografia for a character above code 255 or a key that is not
// two characters long.
std::string CriptografaTexto(const std::string& Texto, int ConjuntoChaves,
                             const std::string& ChaveCifra = ChaveCifraPadrao);
// The clear text padded with blanks to the key set's length. A stored value
// of the wrong length shows an error box and answers an empty text; one that
// is not hexadecimal raises EConvertError.
std::string DecriptografaTexto(const std::string& Guardado, int ConjuntoChaves,
                               const std::string& ChaveCifra = ChaveCifraPadrao);

// The repeating-key cipher of older stored settings: each byte combined
// (exclusive or) with the byte of the key at the same position, the key
// repeated. The same call deciphers; an empty key changes nothing.
std::string CifraChaveRepetida(std::string_view Dados, std::string_view Chave);
