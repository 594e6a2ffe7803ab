#include "platform/crypto/Segredos.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/crypto/Base64.h"
#include "platform/os/Programa.h"

namespace {

constexpr char Prefixo[] = "AES1:";
constexpr size_t TamanhoPrefixo = sizeof(Prefixo) - 1;
constexpr int TamanhoNonce = 12, TamanhoTag = 16;

const char* const MensagemInvalido =
    "O valor cifrado não confere com a chave desta instalação ou foi alterado.";

struct TDescritor {
  int Fd;
  ~TDescritor() {
    if (Fd >= 0) close(Fd);
  }
};

std::string Falha(const char* Acao, const std::filesystem::path& Arquivo) {
  return std::string(Acao) + " o arquivo de chave " + Arquivo.string() + ": " +
         std::strerror(errno);
}

bool EscreveTudo(int Fd, const unsigned char* Dados, size_t Tamanho) {
  while (Tamanho > 0) {
    const ssize_t N = write(Fd, Dados, Tamanho);
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return false;
    Dados += N;
    Tamanho -= static_cast<size_t>(N);
  }
  return fsync(Fd) == 0;
}

// Written under a temporary name and linked into place, so that a program
// starting at the same moment never reads half a key, and a key that
// appeared meanwhile wins.
void CriaArquivoChave(const std::filesystem::path& Arquivo) {
  std::array<unsigned char, 32> Chave;
  if (RAND_bytes(Chave.data(), static_cast<int>(Chave.size())) != 1)
    throw ECriptografia("Falha ao gerar a chave de " + Arquivo.string() + ".");
  std::string Temporario = Arquivo.string() + ".XXXXXX";
  const TDescritor Fd{mkstemp(Temporario.data())};  // mode 0600
  if (Fd.Fd < 0) throw ECriptografia(Falha("Não foi possível criar", Arquivo));
  const bool Escrito = EscreveTudo(Fd.Fd, Chave.data(), Chave.size());
  OPENSSL_cleanse(Chave.data(), Chave.size());
  const bool Ligado =
      Escrito && (link(Temporario.c_str(), Arquivo.c_str()) == 0 || errno == EEXIST);
  const int Erro = errno;
  unlink(Temporario.c_str());
  errno = Erro;
  if (!Ligado) throw ECriptografia(Falha("Não foi possível criar", Arquivo));
}

struct TLiberaContextoCifra {
  void operator()(EVP_CIPHER_CTX* C) const { EVP_CIPHER_CTX_free(C); }
};
using TContextoCifra = std::unique_ptr<EVP_CIPHER_CTX, TLiberaContextoCifra>;

TContextoCifra NovoContexto() {
  TContextoCifra C(EVP_CIPHER_CTX_new());
  if (!C) throw std::bad_alloc();
  return C;
}

std::vector<unsigned char> DeBase64(const std::string& Texto) {
  const std::optional<std::string> Bytes = DecodificaBase64(Texto);
  if (!Bytes || Bytes->empty()) throw ECriptografia(MensagemInvalido);
  return std::vector<unsigned char>(Bytes->begin(), Bytes->end());
}

std::string DecifraAes(const std::string& Guardado, const TChaveSegredos& Chave) {
  const std::vector<unsigned char> Dados = DeBase64(Guardado.substr(TamanhoPrefixo));
  if (Dados.size() < TamanhoNonce + TamanhoTag) throw ECriptografia(MensagemInvalido);
  const unsigned char* Nonce = Dados.data();
  const unsigned char* Cifrado = Nonce + TamanhoNonce;
  const int TamanhoCifrado = static_cast<int>(Dados.size()) - TamanhoNonce - TamanhoTag;
  std::vector<unsigned char> Tag(Cifrado + TamanhoCifrado, Cifrado + TamanhoCifrado + TamanhoTag);

  TContextoCifra C = NovoContexto();
  std::string Claro(static_cast<size_t>(TamanhoCifrado), '\0');
  int N = 0, Final = 0;
  const bool Ok =
      EVP_DecryptInit_ex(C.get(), EVP_aes_256_gcm(), nullptr, Chave.Bytes(), Nonce) == 1 &&
      EVP_DecryptUpdate(C.get(), nullptr, &N, reinterpret_cast<const unsigned char*>(Prefixo),
                        TamanhoPrefixo) == 1 &&
      EVP_DecryptUpdate(C.get(), reinterpret_cast<unsigned char*>(Claro.data()), &N, Cifrado,
                        TamanhoCifrado) == 1 &&
      EVP_CIPHER_CTX_ctrl(C.get(), EVP_CTRL_GCM_SET_TAG, TamanhoTag, Tag.data()) == 1 &&
      EVP_DecryptFinal_ex(C.get(), reinterpret_cast<unsigned char*>(Claro.data()) + N, &Final) == 1;
  if (!Ok) {
    OPENSSL_cleanse(Claro.data(), Claro.size());
    throw ECriptografia(MensagemInvalido);
  }
  return Claro;
}

}  // namespace

TChaveSegredos TChaveSegredos::Abre(const std::filesystem::path& Arquivo) {
  TDescritor Fd{open(Arquivo.c_str(), O_RDONLY | O_CLOEXEC)};
  if (Fd.Fd < 0 && errno == ENOENT) {
    CriaArquivoChave(Arquivo);
    Fd.Fd = open(Arquivo.c_str(), O_RDONLY | O_CLOEXEC);
  }
  if (Fd.Fd < 0) throw ECriptografia(Falha("Não foi possível ler", Arquivo));
  TChaveSegredos Chave;
  unsigned char Sobra;
  ssize_t Lidos = read(Fd.Fd, Chave.FBytes.data(), Chave.FBytes.size());
  if (Lidos != static_cast<ssize_t>(Chave.FBytes.size()) || read(Fd.Fd, &Sobra, 1) != 0)
    throw ECriptografia("O arquivo de chave " + Arquivo.string() + " não contém uma chave válida.");
  return Chave;
}

TChaveSegredos::~TChaveSegredos() { OPENSSL_cleanse(FBytes.data(), FBytes.size()); }

std::filesystem::path ArquivoChaveSegredos() { return ArquivoChaveSegredos(PastaDoPrograma()); }

std::filesystem::path ArquivoChaveSegredos(const std::filesystem::path& Pasta) { return Pasta / "Kovra.chave"; }

bool EhSegredoCifrado(const std::string& Guardado) {
  return Guardado.compare(0, TamanhoPrefixo, Prefixo) == 0;
}

std::string GravaSegredo(const std::string& Claro, const TChaveSegredos& Chave) {
  std::vector<unsigned char> Dados(TamanhoNonce + Claro.size() + TamanhoTag);
  unsigned char* Nonce = Dados.data();
  unsigned char* Cifrado = Nonce + TamanhoNonce;
  if (RAND_bytes(Nonce, TamanhoNonce) != 1) throw ECriptografia("Falha ao gerar o nonce da cifra.");
  TContextoCifra C = NovoContexto();
  int N = 0, Final = 0;
  const bool Ok =
      EVP_EncryptInit_ex(C.get(), EVP_aes_256_gcm(), nullptr, Chave.Bytes(), Nonce) == 1 &&
      EVP_EncryptUpdate(C.get(), nullptr, &N, reinterpret_cast<const unsigned char*>(Prefixo),
                        TamanhoPrefixo) == 1 &&
      EVP_EncryptUpdate(C.get(), Cifrado, &N, reinterpret_cast<const unsigned char*>(Claro.data()),
                        static_cast<int>(Claro.size())) == 1 &&
      EVP_EncryptFinal_ex(C.get(), Cifrado + N, &Final) == 1 &&
      EVP_CIPHER_CTX_ctrl(C.get(), EVP_CTRL_GCM_GET_TAG, TamanhoTag, Cifrado + Claro.size()) == 1;
  if (!Ok) throw ECriptografia("Falha ao cifrar o valor.");
  return Prefixo +
         CodificaBase64(std::string_view(reinterpret_cast<const char*>(Dados.data()), Dados.size()));
}

std::string LeSegredo(const std::string& Guardado, const TChaveSegredos& Chave,
                      int ConjuntoChaves, const std::string& ChaveCifra) {
  if (Guardado.empty()) return {};
  if (EhSegredoCifrado(Guardado)) return DecifraAes(Guardado, Chave);
  std::string Claro = DecriptografaTexto(Guardado, ConjuntoChaves, ChaveCifra);
  Claro.erase(Claro.find_last_not_of(' ') + 1);
  return Claro;
}

std::string SegredoAleatorio() {
  unsigned char Bytes[16];
  if (RAND_bytes(Bytes, sizeof Bytes) != 1) throw ECriptografia("Falha ao gerar o segredo.");
  static constexpr char Digitos[] = "0123456789abcdef";
  std::string R;
  for (unsigned char B : Bytes) {
    R += Digitos[B >> 4];
    R += Digitos[B & 0xF];
  }
  OPENSSL_cleanse(Bytes, sizeof Bytes);
  return R;
}
