/*
 * Loads a PKCS#12 file into one block holding the certificate, the key and the texts derived from
 * them, which copies of TCertificado share through a pointer to const. The derived texts are
 * filled before the block is shared, so the getters read them without a lock. Signing contexts are
 * the exception: they are added on first use under a mutex, and PreparaAssinatura gives the caller
 * a copy. DeArquivoPkcs12 reads the bytes and leaves the rest to DePkcs12.
 */
#include "platform/crypto/Certificado.h"

#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/provider.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/Documentos.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/LibCriptografia.h"

namespace {

// ICP-Brasil: the company's CNPJ in an otherName of the subject alternative name.
constexpr char OidCnpj[] = "2.16.76.1.3.3";

template <class T, void (*Libera)(T*)>
struct TLibera {
  void operator()(T* P) const { Libera(P); }
};
using TPkcs12 = std::unique_ptr<PKCS12, TLibera<PKCS12, PKCS12_free>>;

// The algorithms of older PFX files live in OpenSSL's legacy provider;
// loading it by name also requires the default one to be loaded by name.
void CarregaAlgoritmosAntigos() {
  static std::once_flag Carregado;
  std::call_once(Carregado, [] {
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
  });
}

// Answers the first otherName with the company's OID whose value holds exactly 14 digits, or an
// empty text, which sends DePkcs12 to the common name.
std::string CnpjDoNomeAlternativo(X509* Certificado) {
  const std::unique_ptr<GENERAL_NAMES, TLibera<GENERAL_NAMES, GENERAL_NAMES_free>> Nomes(
      static_cast<GENERAL_NAMES*>(
          X509_get_ext_d2i(Certificado, NID_subject_alt_name, nullptr, nullptr)));
  if (!Nomes) return {};
  for (int I = 0; I < sk_GENERAL_NAME_num(Nomes.get()); ++I) {
    const GENERAL_NAME* Nome = sk_GENERAL_NAME_value(Nomes.get(), I);
    // The type must be checked first: d is a union, and otherName is its valid member only for
    // GEN_OTHERNAME.
    if (Nome->type != GEN_OTHERNAME) continue;
    char Oid[64];
    // The last argument 1 asks for the dotted numeric form, the one OidCnpj is written in, even
    // when OpenSSL knows a name for the OID.
    OBJ_obj2txt(Oid, sizeof Oid, Nome->d.otherName->type_id, 1);
    const ASN1_TYPE* Valor = Nome->d.otherName->value;
    // Booleans, nulls and object identifiers are not kept as an ASN1_STRING in the value's union,
    // so they must be skipped before asn1_string is read.
    if (std::string_view(Oid) != OidCnpj || !Valor || Valor->type == V_ASN1_BOOLEAN ||
        Valor->type == V_ASN1_NULL || Valor->type == V_ASN1_OBJECT)
      continue;
    const ASN1_STRING* Texto = Valor->value.asn1_string;
    const std::string Digitos = SoDigitos(std::string_view(
        reinterpret_cast<const char*>(ASN1_STRING_get0_data(Texto)), ASN1_STRING_length(Texto)));
    if (Digitos.size() == 14) return Digitos;
  }
  return {};
}

std::string CnpjDoNomeComum(X509* Certificado) {
  char Nome[256] = {};
  if (X509_NAME_get_text_by_NID(X509_get_subject_name(Certificado), NID_commonName, Nome,
                                sizeof Nome) <= 0)
    return {};
  const std::string_view Texto(Nome);
  // The last colon counts, since the company's name may contain others. A tail that is not exactly
  // 14 digits, such as one of 11, gives an empty result.
  const size_t DoisPontos = Texto.rfind(':');
  if (DoisPontos == std::string_view::npos) return {};
  const std::string_view Final = Texto.substr(DoisPontos + 1);
  return Final.size() == 14 && SoDigitos(Final) == Final ? std::string(Final) : std::string();
}

std::string Der(X509* Certificado) {
  const int Tamanho = i2d_X509(Certificado, nullptr);
  if (Tamanho <= 0)
    throw ECriptografia("Não foi possível ler o certificado digital PKCS#12 (PFX).");
  std::string Bytes(static_cast<size_t>(Tamanho), '\0');
  // i2d_X509 moves the pointer it is given past what it wrote, so it gets a separate variable. The
  // earlier call with a null output only measured the length.
  auto* Destino = reinterpret_cast<unsigned char*>(Bytes.data());
  i2d_X509(Certificado, &Destino);
  return Bytes;
}

}  // namespace

// Owns the certificate, the key and the contexts. TCertificado sees it as const, which is why the
// mutex and the context list are mutable.
struct TCertificado::TDados {
  X509* Certificado = nullptr;
  EVP_PKEY* Chave = nullptr;
  std::string CertificadoBase64;
  std::string Cnpj;
  // Signing contexts by digest name, made on first use.
  mutable std::mutex TravaAssinatura;
  mutable std::vector<std::pair<std::string, EVP_MD_CTX*>> Assinaturas;
  // The OpenSSL free functions accept null, so a block left half filled when DePkcs12 throws is
  // released here as well.
  ~TDados() {
    for (const auto& [Resumo, Contexto] : Assinaturas) EVP_MD_CTX_free(Contexto);
    X509_free(Certificado);
    EVP_PKEY_free(Chave);
  }
};

TCertificado TCertificado::DePkcs12(std::string_view Dados, std::string_view Senha) {
  const unsigned char* Bytes = reinterpret_cast<const unsigned char*>(Dados.data());
  const TPkcs12 Pfx(d2i_PKCS12(nullptr, &Bytes, static_cast<long>(Dados.size())));
  // OpenSSL's error queue belongs to the thread and outlives the call; entries left in it could be
  // taken for the failure of a later, unrelated operation.
  ERR_clear_error();
  if (!Pfx) throw ECriptografia("O arquivo não é um certificado digital PKCS#12 (PFX) válido.");
  const std::string SenhaTexto(Senha);
  // Checking the MAC first tells a wrong password apart from a file whose algorithms are not
  // available, which would both fail in PKCS12_parse. A file without a MAC goes straight to the
  // parse.
  if (PKCS12_mac_present(Pfx.get()) &&
      PKCS12_verify_mac(Pfx.get(), SenhaTexto.c_str(), static_cast<int>(SenhaTexto.size())) != 1) {
    ERR_clear_error();
    throw ECriptografia("Senha do certificado digital inválida.");
  }
  auto Novo = std::make_shared<TDados>();
  STACK_OF(X509)* Cadeia = nullptr;
  bool Lido =
      PKCS12_parse(Pfx.get(), SenhaTexto.c_str(), &Novo->Chave, &Novo->Certificado, &Cadeia) == 1;
  // The second attempt, with the older algorithms loaded, is made only after the first fails, so
  // files that parse at once never load the legacy provider here.
  if (!Lido) {
    ERR_clear_error();
    CarregaAlgoritmosAntigos();
    Lido =
        PKCS12_parse(Pfx.get(), SenhaTexto.c_str(), &Novo->Chave, &Novo->Certificado, &Cadeia) == 1;
  }
  // The extra certificates of the file are not kept; only the one that goes with the key is used.
  sk_X509_pop_free(Cadeia, X509_free);
  ERR_clear_error();
  if (!Lido) throw ECriptografia("Não foi possível ler o certificado digital PKCS#12 (PFX).");
  if (!Novo->Certificado) throw ECriptografia("O arquivo PKCS#12 (PFX) não contém um certificado.");
  if (!Novo->Chave) throw ECriptografia("O certificado digital não contém a chave privada.");
  Novo->CertificadoBase64 = CodificaBase64(Der(Novo->Certificado));
  Novo->Cnpj = CnpjDoNomeAlternativo(Novo->Certificado);
  if (Novo->Cnpj.empty()) Novo->Cnpj = CnpjDoNomeComum(Novo->Certificado);
  return TCertificado(std::move(Novo));
}

TCertificado TCertificado::DeArquivoPkcs12(const std::filesystem::path& Arquivo,
                                           std::string_view Senha) {
  std::ifstream Entrada(Arquivo, std::ios::binary);
  if (!Entrada) throw ECriptografia("Arquivo do certificado não encontrado: " + Arquivo.string());
  const std::string Dados((std::istreambuf_iterator<char>(Entrada)),
                          std::istreambuf_iterator<char>());
  // Reaching the end of the file does not set badbit, so this catches real read errors and not a
  // normal end.
  if (Entrada.bad())
    throw ECriptografia("Não foi possível ler o arquivo do certificado " + Arquivo.string() + ".");
  return DePkcs12(Dados, Senha);
}

TDateTime TCertificado::DataVencimento() const {
  std::tm Utc{};
  ASN1_TIME_to_tm(X509_get0_notAfter(FDados->Certificado), &Utc);
  // The certificate's time is in UTC, so timegm is needed where mktime would take it as local. At
  // UTC-3, 23:59:59 UTC becomes 20:59:59 of the same day.
  const std::time_t Momento = timegm(&Utc);
  std::tm Local{};
  localtime_r(&Momento, &Local);
  return EncodeDate(Local.tm_year + 1900, Local.tm_mon + 1, Local.tm_mday) +
         EncodeTime(Local.tm_hour, Local.tm_min, Local.tm_sec, 0);
}

std::string TCertificado::CNPJ() const { return FDados->Cnpj; }

std::string TCertificado::NumeroSerie() const {
  BIGNUM* Numero = ASN1_INTEGER_to_BN(X509_get0_serialNumber(FDados->Certificado), nullptr);
  // BN_bn2hex allocates the text, so it is copied into a std::string before being released with
  // OPENSSL_free. A failed conversion gives an empty text.
  char* Hexa = Numero ? BN_bn2hex(Numero) : nullptr;
  const std::string Texto = Hexa ? Hexa : "";
  OPENSSL_free(Hexa);
  BN_free(Numero);
  return Texto;
}

// The pointer is borrowed: it must not be freed and lasts while some copy of this TCertificado
// exists.
x509_st* TCertificado::Certificado() const { return FDados->Certificado; }

evp_pkey_st* TCertificado::ChavePrivada() const { return FDados->Chave; }

const std::string& TCertificado::CertificadoBase64() const { return FDados->CertificadoBase64; }

bool TCertificado::PreparaAssinatura(EVP_MD_CTX* Contexto, const char* Resumo) const {
  // The lock is held until the copy at the end is done, because another thread's emplace_back
  // could move the list's elements meanwhile.
  const std::lock_guard Trava(FDados->TravaAssinatura);
  auto& Assinaturas = FDados->Assinaturas;
  auto Achado = std::find_if(Assinaturas.begin(), Assinaturas.end(),
                             [&](const auto& A) { return A.first == Resumo; });
  if (Achado == Assinaturas.end()) {
    EVP_MD_CTX* Novo = EVP_MD_CTX_new();
    if (!Novo) return false;
    // A failed initialization is not stored, so a later call with the same digest tries again.
    if (EVP_DigestSignInit_ex(Novo, nullptr, Resumo, nullptr, nullptr, FDados->Chave, nullptr) != 1) {
      EVP_MD_CTX_free(Novo);
      return false;
    }
    Assinaturas.emplace_back(Resumo, Novo);
    // emplace_back may invalidate Achado, so it is set again to the new last element.
    Achado = std::prev(Assinaturas.end());
  }
  // The kept context never receives data; each signature works on its own copy and skips the key
  // setup.
  return EVP_MD_CTX_copy_ex(Contexto, Achado->second) == 1;
}
