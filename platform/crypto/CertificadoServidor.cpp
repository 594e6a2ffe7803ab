/*
 * Makes self-signed certificates in memory and writes them to files of mode 0600. Both generators
 * follow the same path: make a key, describe the certificate in a TDadosCertificado, have
 * AutoAssinado build and sign it, then serialize it for GravaSecreto. Each creates a TConfere
 * first, which turns a failed step into an ECriptografia naming the certificate and the step. The
 * fingerprint functions stand apart: the one for files decodes the PEM to DER and passes it to the
 * other, so both give the same text for the same certificate.
 */
#include "platform/crypto/CertificadoServidor.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/crypto/LibCriptografia.h"

namespace {

// Turns an OpenSSL free function into a deleter type without state, so the smart pointers below
// release their object on every exit, including the exceptions thrown by TConfere.
template <auto Libera>
struct TLiberaOpenSsl {
  template <typename T>
  void operator()(T* P) const { Libera(P); }
};
using TChave = std::unique_ptr<EVP_PKEY, TLiberaOpenSsl<EVP_PKEY_free>>;
using TCertificadoX509 = std::unique_ptr<X509, TLiberaOpenSsl<X509_free>>;
using TBio = std::unique_ptr<BIO, TLiberaOpenSsl<BIO_free>>;
using TPkcs12Novo = std::unique_ptr<PKCS12, TLiberaOpenSsl<PKCS12_free>>;

// The failures of one certificate's making, named after it.
class TConfere {
public:
  // Only the pointer is kept, so the text must outlive this object; the callers here pass
  // literals.
  explicit TConfere(const char* Certificado) : FCertificado(Certificado) {}
  // With "do servidor" and the step "chave" the message reads "Falha ao gerar o certificado do
  // servidor: chave".
  void operator()(bool Certo, const char* Passo) const {
    if (!Certo) throw ECriptografia(std::string("Falha ao gerar o certificado ") + FCertificado + ": " + Passo);
  }

private:
  const char* FCertificado;
};

std::string NomeDaMaquina() {
  std::array<char, 256> Nome{};
  // One byte less than the buffer is offered, so the last one stays zero and the name is
  // terminated even if it was cut.
  if (::gethostname(Nome.data(), Nome.size() - 1) != 0 || Nome[0] == '\0') return "localhost";
  return Nome.data();
}

void AcrescentaExtensao(const TConfere& Confere, X509* Certificado, int Nid, const std::string& Valor) {
  X509V3_CTX Contexto;
  X509V3_set_ctx_nodb(&Contexto);
  // Issuer and subject are the same certificate because it is self-signed; there is no request and
  // no revocation list.
  X509V3_set_ctx(&Contexto, Certificado, Certificado, nullptr, nullptr, 0);
  X509_EXTENSION* Extensao = X509V3_EXT_conf_nid(nullptr, &Contexto, Nid, Valor.c_str());
  Confere(Extensao != nullptr, "extensão");
  const bool Certo = X509_add_ext(Certificado, Extensao, -1) == 1;
  // X509_add_ext stores a copy, so the extension is released here in both outcomes, and before
  // Confere can throw and skip the release.
  X509_EXTENSION_free(Extensao);
  Confere(Certo, "extensão");
}

// What differs between the two kinds of certificate. The subject fields and the extensions go into
// the certificate in the order listed.
struct TDadosCertificado {
  std::vector<std::pair<const char*, std::string>> Sujeito;
  long SegundosAntes, DiasValidade;
  std::vector<std::pair<int, std::string>> Extensoes;
};

// A certificate of Chave issued by itself: a random serial number, valid from
// SegundosAntes ago for DiasValidade days, signed with SHA-256.
TCertificadoX509 AutoAssinado(const TConfere& Confere, EVP_PKEY* Chave, const TDadosCertificado& Dados) {
  TCertificadoX509 Certificado(X509_new());
  Confere(Certificado != nullptr, "certificado");
  // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(Certificado.get(), 2);
  std::array<unsigned char, 16> Serie{};
  Confere(RAND_bytes(Serie.data(), static_cast<int>(Serie.size())) == 1, "número de série");
  // Clearing the top bit keeps the number positive in DER without an extra leading zero byte: a
  // first byte of 0xFF becomes 0x7F and the serial fits in 16 bytes.
  Serie[0] &= 0x7F;
  BIGNUM* Numero = BN_bin2bn(Serie.data(), static_cast<int>(Serie.size()), nullptr);
  // The number is written straight into the certificate's own serial field. Numero is released
  // before the check so that a failure does not leak it.
  const bool SerieCerta = Numero && BN_to_ASN1_INTEGER(Numero, X509_get_serialNumber(Certificado.get()));
  BN_free(Numero);
  Confere(SerieCerta, "número de série");
  // The negative offset starts the validity in the past, so a computer whose clock is a little
  // behind does not find the certificate not yet valid.
  X509_gmtime_adj(X509_getm_notBefore(Certificado.get()), -Dados.SegundosAntes);
  // The offset is in seconds from now: 3650 days give 315360000.
  X509_gmtime_adj(X509_getm_notAfter(Certificado.get()), Dados.DiasValidade * 24 * 60 * 60);
  X509_NAME* Sujeito = X509_get_subject_name(Certificado.get());
  // The length -1 makes OpenSSL measure the text, and the position -1 with set 0 appends each
  // field as a new component at the end.
  for (const auto& [Campo, Valor] : Dados.Sujeito)
    Confere(X509_NAME_add_entry_by_txt(Sujeito, Campo, MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(Valor.c_str()), -1, -1, 0) == 1,
            "nome");
  // The issuer is a copy of the subject, so it must be set after all the subject's fields are in.
  X509_set_issuer_name(Certificado.get(), Sujeito);
  X509_set_pubkey(Certificado.get(), Chave);
  for (const auto& [Nid, Valor] : Dados.Extensoes) AcrescentaExtensao(Confere, Certificado.get(), Nid, Valor);
  // Signing comes last because the signature covers the rest of the certificate; a change after it
  // would make the signature invalid. The result is the signature's size, so success is any value
  // above zero.
  Confere(X509_sign(Certificado.get(), Chave, EVP_sha256()) > 0, "assinatura");
  return Certificado;
}

// Written through a descriptor made with mode 0600, whatever the umask.
void GravaSecreto(const std::filesystem::path& Arquivo, const std::string& Conteudo) {
  const int Descritor = ::open(Arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (Descritor < 0) throw ECriptografia("Não foi possível gravar " + Arquivo.string() + ": " + std::strerror(errno));
  // The mode given to open counts only when the file is created. For a file that already existed,
  // this call narrows the permissions before any content is written.
  bool Certo = ::fchmod(Descritor, 0600) == 0;
  size_t Escritos = 0;
  // write may take fewer bytes than asked, so the loop goes on from where it stopped. A result of
  // zero or less ends it as a failure.
  while (Certo && Escritos < Conteudo.size()) {
    const ssize_t N = ::write(Descritor, Conteudo.data() + Escritos, Conteudo.size() - Escritos);
    Certo = N > 0;
    if (Certo) Escritos += static_cast<size_t>(N);
  }
  // close stands first in the condition so that the descriptor is closed even after a failed
  // write; its own failure also counts, since a write error may show up only then.
  Certo = ::close(Descritor) == 0 && Certo;
  if (!Certo) throw ECriptografia("Não foi possível gravar " + Arquivo.string());
}

std::string ConteudoDoBio(BIO* Bio) {
  char* Dados = nullptr;
  // The memory still belongs to the BIO, so the content is copied before the BIO is released.
  const long Tamanho = BIO_get_mem_data(Bio, &Dados);
  return std::string(Dados, static_cast<size_t>(Tamanho));
}

}  // namespace

void GeraCertificadoServidor(const std::filesystem::path& ArquivoCertificado,
                             const std::filesystem::path& ArquivoChave) {
  const TConfere Confere("do servidor");
  const TChave Chave(EVP_EC_gen("P-256"));
  Confere(Chave != nullptr, "chave");
  const std::string Nome = NomeDaMaquina();
  std::string Nomes = "DNS:localhost,IP:127.0.0.1";
  if (Nome != "localhost") Nomes = "DNS:" + Nome + "," + Nomes;
  const TCertificadoX509 Certificado = AutoAssinado(Confere, Chave.get(),
                                                    {.Sujeito = {{"O", "Kovra Empresarial"}, {"CN", Nome}},
                                                     .SegundosAntes = 60 * 60,
                                                     .DiasValidade = 10L * 365,
                                                     .Extensoes = {{NID_basic_constraints, "critical,CA:FALSE"},
                                                                   {NID_ext_key_usage, "serverAuth"},
                                                                   {NID_subject_alt_name, Nomes}}});

  const TBio Pem(BIO_new(BIO_s_mem()));
  // With no cipher given, the key is written unencrypted and can be loaded without a password.
  Confere(Pem && PEM_write_bio_PrivateKey(Pem.get(), Chave.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "gravação da chave");
  GravaSecreto(ArquivoChave, ConteudoDoBio(Pem.get()));
  const TBio PemCertificado(BIO_new(BIO_s_mem()));
  Confere(PemCertificado && PEM_write_bio_X509(PemCertificado.get(), Certificado.get()) == 1,
          "gravação do certificado");
  GravaSecreto(ArquivoCertificado, ConteudoDoBio(PemCertificado.get()));
}

// The CNPJ goes both into the common name and into the otherName, the two places where
// TCertificado::CNPJ looks for it.
void GeraCertificadoDemonstracaoEmpresa(const std::filesystem::path& ArquivoPfx, const std::string& Nome,
                                        const std::string& Cnpj, const std::string& Senha) {
  const TConfere Confere("de demonstração");
  const TChave Chave(EVP_RSA_gen(2048));
  Confere(Chave != nullptr, "chave");
  const TCertificadoX509 Certificado =
      AutoAssinado(Confere, Chave.get(),
                   {.Sujeito = {{"C", "BR"},
                                {"O", "ICP-Brasil"},
                                {"OU", "Certificado de demonstração (sem validade fiscal)"},
                                {"CN", Nome + ":" + Cnpj}},
                    .SegundosAntes = 24L * 60 * 60,
                    .DiasValidade = 5L * 365,
                    .Extensoes = {{NID_basic_constraints, "critical,CA:FALSE"},
                                  {NID_key_usage, "critical,digitalSignature,nonRepudiation,keyEncipherment"},
                                  {NID_ext_key_usage, "clientAuth,emailProtection"},
                                  {NID_subject_alt_name, "otherName:2.16.76.1.3.3;PRINTABLESTRING:" + Cnpj}}});
  const TPkcs12Novo Pfx(
      PKCS12_create(Senha.c_str(), Nome.c_str(), Chave.get(), Certificado.get(), nullptr, 0, 0, 0, 0, 0));
  Confere(Pfx != nullptr, "PKCS#12");
  unsigned char* Der = nullptr;
  // Given a null pointer, i2d_PKCS12 allocates the buffer itself and leaves Der at its start, so
  // it can be copied and then freed.
  const int Tamanho = i2d_PKCS12(Pfx.get(), &Der);
  Confere(Tamanho > 0, "PKCS#12");
  const std::string Bytes(reinterpret_cast<const char*>(Der), static_cast<size_t>(Tamanho));
  OPENSSL_free(Der);
  GravaSecreto(ArquivoPfx, Bytes);
}

std::string ImpressaoDigitalDer(std::string_view Der) {
  unsigned char Resumo[EVP_MAX_MD_SIZE];
  unsigned int Tamanho = 0;
  if (EVP_Digest(Der.data(), Der.size(), Resumo, &Tamanho, EVP_sha256(), nullptr) != 1)
    throw ECriptografia("Falha ao calcular a impressão digital do certificado.");
  static constexpr char Hexa[] = "0123456789ABCDEF";
  std::string Texto;
  for (unsigned int I = 0; I < Tamanho; ++I) {
    if (I > 0) Texto += ':';
    // The high half of the byte comes first: 0xAB gives "AB". The 32 bytes of SHA-256 make 64
    // digits and 31 colons, 95 characters.
    Texto += Hexa[Resumo[I] >> 4];
    Texto += Hexa[Resumo[I] & 0xF];
  }
  return Texto;
}

std::string ImpressaoDigitalArquivo(const std::filesystem::path& ArquivoCertificado) {
  std::ifstream Entrada(ArquivoCertificado, std::ios::binary);
  std::ostringstream Conteudo;
  // A file that cannot be opened adds nothing here, so it ends in the invalid certificate error
  // below.
  Conteudo << Entrada.rdbuf();
  const std::string Pem = Conteudo.str();
  // The BIO reads directly from Pem without copying it, so Pem must outlive it.
  const TBio Bio(BIO_new_mem_buf(Pem.data(), static_cast<int>(Pem.size())));
  const TCertificadoX509 Certificado(Bio ? PEM_read_bio_X509(Bio.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!Certificado) throw ECriptografia("Certificado inválido: " + ArquivoCertificado.string());
  unsigned char* Der = nullptr;
  const int Tamanho = i2d_X509(Certificado.get(), &Der);
  if (Tamanho <= 0) throw ECriptografia("Certificado inválido: " + ArquivoCertificado.string());
  std::string Bytes(reinterpret_cast<char*>(Der), static_cast<size_t>(Tamanho));
  OPENSSL_free(Der);
  return ImpressaoDigitalDer(Bytes);
}
