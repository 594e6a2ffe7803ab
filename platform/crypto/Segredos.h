#pragma once
// Secrets kept in settings files and in the database (passwords, tokens).
// New values are written encrypted with AES-256-GCM under a key file and
// marked with the prefix "AES1:"; readers take that form and the older
// stored form of the system's cipher. Secrets never go to the log nor into
// exception messages.
#include <array>
#include <filesystem>
#include <string>

#include "platform/crypto/LibCriptografia.h"

class TChaveSegredos {
public:
  // Reads the key file, creating it (32 random bytes, readable and writable by
  // its owner only) when it is missing. Raises ECriptografia when the file
  // cannot be created or read, or is not a key.
  static TChaveSegredos Abre(const std::filesystem::path& Arquivo);

  TChaveSegredos(const TChaveSegredos&) = default;
  TChaveSegredos& operator=(const TChaveSegredos&) = default;
  ~TChaveSegredos();

  const unsigned char* Bytes() const { return FBytes.data(); }

private:
  TChaveSegredos() = default;
  std::array<unsigned char, 32> FBytes{};
};

// "Kovra.chave" in the folder of the running program, or in the given one.
std::filesystem::path ArquivoChaveSegredos();
std::filesystem::path ArquivoChaveSegredos(const std::filesystem::path& Pasta);

bool EhSegredoCifrado(const std::string& Guardado);

// A new random secret of 32 hexadecimal digits. Raises ECriptografia.
std::string SegredoAleatorio();

// Always the encrypted form; a new random nonce each time.
std::string GravaSegredo(const std::string& Claro, const TChaveSegredos& Chave);

// The clear text of either form (the cipher's padding blanks cut); an empty
// value is an empty secret. An encrypted value that does not authenticate
// under the key (another key, or an altered value) raises ECriptografia.
std::string LeSegredo(const std::string& Guardado, const TChaveSegredos& Chave,
                      int ConjuntoChaves = ConjuntoChavesSenhas,
                      const std::string& ChaveCifra = ChaveCifraPadrao);
