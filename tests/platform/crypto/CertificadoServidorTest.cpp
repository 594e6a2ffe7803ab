/*
 * Generates a certificate and key pair in the working directory under several umasks, then checks
 * the file modes and the form and novelty of the certificate's fingerprint.
 */
#include "platform/crypto/CertificadoServidor.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>

namespace {

// The mask 07777 keeps the setuid, setgid and sticky bits too, so comparing with 0600 also rules
// these out.
mode_t Modo(const std::filesystem::path& Arquivo) {
  struct stat Info {};
  stat(Arquivo.c_str(), &Info);
  return Info.st_mode & 07777;
}

// The key and certificate are the owner's only whatever the umask, also
// over an older file that others could read; each pair is new.
TEST(CertificadoServidor, ArquivosDoDonoEImpressaoDeCadaPar) {
  const struct {
    mode_t Umask;
    bool ArquivosExistem;
  } Casos[] = {{022, false}, {077, false}, {0, true}};
  std::string Anterior;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Umask);
    if (C.ArquivosExistem) {
      std::ofstream("servidor.crt") << "velho";
      std::ofstream("servidor.key") << "velho";
      chmod("servidor.crt", 0644);
      chmod("servidor.key", 0644);
    } else {
      std::filesystem::remove("servidor.crt");
      std::filesystem::remove("servidor.key");
    }
    // The umask belongs to the whole process, so it is put back right after the call.
    const mode_t Antes = umask(C.Umask);
    GeraCertificadoServidor("servidor.crt", "servidor.key");
    umask(Antes);
    EXPECT_EQ(Modo("servidor.crt"), 0600u);
    EXPECT_EQ(Modo("servidor.key"), 0600u);
    const std::string Impressao = ImpressaoDigitalArquivo("servidor.crt");
    // One pair of digits plus 31 more with colons: the 32 bytes of a SHA-256 digest.
    EXPECT_TRUE(std::regex_match(Impressao, std::regex("[0-9A-F]{2}(:[0-9A-F]{2}){31}"))) << Impressao;
    EXPECT_NE(Impressao, Anterior);
    Anterior = Impressao;
  }
}

}  // namespace
