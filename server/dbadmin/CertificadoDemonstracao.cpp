#include "server/dbadmin/CertificadoDemonstracao.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "platform/crypto/Certificado.h"
#include "platform/crypto/LibCriptografia.h"
#include "platform/crypto/Segredos.h"
#include "platform/db/DataBase.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/os/IniFile.h"
#include "server/dbadmin/AdministraBanco.h"

namespace fs = std::filesystem;

namespace {

template <auto Libera>
struct TLibera {
  template <typename T>
  void operator()(T* P) const {
    Libera(P);
  }
};
using TChave = std::unique_ptr<EVP_PKEY, TLibera<EVP_PKEY_free>>;
using TX509 = std::unique_ptr<X509, TLibera<X509_free>>;
using TPkcs12 = std::unique_ptr<PKCS12, TLibera<PKCS12_free>>;

void Confere(bool Certo, const char* Passo) {
  if (!Certo) throw ECriptografia(std::string("Falha ao gerar o certificado de demonstração: ") + Passo);
}

void Extensao(X509* Certificado, int Nid, const std::string& Valor) {
  X509V3_CTX Contexto;
  X509V3_set_ctx_nodb(&Contexto);
  X509V3_set_ctx(&Contexto, Certificado, Certificado, nullptr, nullptr, 0);
  X509_EXTENSION* E = X509V3_EXT_conf_nid(nullptr, &Contexto, Nid, Valor.c_str());
  Confere(E != nullptr, "extensão");
  const bool Certo = X509_add_ext(Certificado, E, -1) == 1;
  X509_EXTENSION_free(E);
  Confere(Certo, "extensão");
}

// A company's certificate as ICP-Brasil names it: the CNPJ at the end of the
// common name and in its field of the subject alternative name; five years.
TX509 CertificadoEmpresa(EVP_PKEY* Chave, const std::string& Nome, const std::string& Cnpj) {
  TX509 C(X509_new());
  Confere(C != nullptr, "certificado");
  X509_set_version(C.get(), 2);
  std::array<unsigned char, 16> Serie{};
  Confere(RAND_bytes(Serie.data(), static_cast<int>(Serie.size())) == 1, "número de série");
  Serie[0] &= 0x7F;
  BIGNUM* Numero = BN_bin2bn(Serie.data(), static_cast<int>(Serie.size()), nullptr);
  const bool SerieCerta = Numero && BN_to_ASN1_INTEGER(Numero, X509_get_serialNumber(C.get()));
  BN_free(Numero);
  Confere(SerieCerta, "número de série");
  X509_gmtime_adj(X509_getm_notBefore(C.get()), -24L * 60 * 60);
  X509_gmtime_adj(X509_getm_notAfter(C.get()), 5L * 365 * 24 * 60 * 60);
  X509_NAME* Sujeito = X509_get_subject_name(C.get());
  const std::string Comum = Nome + ":" + Cnpj;
  for (const auto& [Campo, Valor] : {std::pair<const char*, std::string>{"C", "BR"},
                                     {"O", "ICP-Brasil"},
                                     {"OU", "Certificado de demonstração (sem validade fiscal)"},
                                     {"CN", Comum}})
    Confere(X509_NAME_add_entry_by_txt(Sujeito, Campo, MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(Valor.c_str()), -1, -1, 0) == 1,
            "nome");
  X509_set_issuer_name(C.get(), Sujeito);
  X509_set_pubkey(C.get(), Chave);
  Extensao(C.get(), NID_basic_constraints, "critical,CA:FALSE");
  Extensao(C.get(), NID_key_usage, "critical,digitalSignature,nonRepudiation,keyEncipherment");
  Extensao(C.get(), NID_ext_key_usage, "clientAuth,emailProtection");
  Extensao(C.get(), NID_subject_alt_name, "otherName:2.16.76.1.3.3;PRINTABLESTRING:" + Cnpj);
  Confere(X509_sign(C.get(), Chave, EVP_sha256()) > 0, "assinatura");
  return C;
}

// Written through a descriptor made with mode 0600, whatever the umask.
void GravaDoDono(const fs::path& Arquivo, const std::string& Conteudo) {
  const int D = ::open(Arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (D < 0) throw ECriptografia("Não foi possível gravar " + Arquivo.string() + ": " + std::strerror(errno));
  bool Certo = ::fchmod(D, 0600) == 0;
  size_t Escritos = 0;
  while (Certo && Escritos < Conteudo.size()) {
    const ssize_t N = ::write(D, Conteudo.data() + Escritos, Conteudo.size() - Escritos);
    Certo = N > 0;
    if (Certo) Escritos += static_cast<size_t>(N);
  }
  Certo = ::close(D) == 0 && Certo;
  if (!Certo) throw ECriptografia("Não foi possível gravar " + Arquivo.string());
}

void GeraPfx(const fs::path& Arquivo, const std::string& Nome, const std::string& Cnpj, const std::string& Senha) {
  const TChave Chave(EVP_RSA_gen(2048));
  Confere(Chave != nullptr, "chave");
  const TX509 Certificado = CertificadoEmpresa(Chave.get(), Nome, Cnpj);
  const TPkcs12 Pfx(PKCS12_create(Senha.c_str(), Nome.c_str(), Chave.get(), Certificado.get(), nullptr, 0, 0, 0, 0, 0));
  Confere(Pfx != nullptr, "PKCS#12");
  unsigned char* Der = nullptr;
  const int Tamanho = i2d_PKCS12(Pfx.get(), &Der);
  Confere(Tamanho > 0, "PKCS#12");
  const std::string Bytes(reinterpret_cast<const char*>(Der), static_cast<size_t>(Tamanho));
  OPENSSL_free(Der);
  GravaDoDono(Arquivo, Bytes);
}

std::string SoDigitos(const std::string& Texto) {
  std::string D;
  for (const char C : Texto)
    if (C >= '0' && C <= '9') D += C;
  return D;
}

// The stored password opens the file, still valid.
bool Abre(const fs::path& Arquivo, const std::string& Guardada, const TChaveSegredos& Chave) {
  if (Guardada.empty() || !fs::exists(Arquivo)) return false;
  try {
    return TCertificado::DeArquivoPkcs12(Arquivo, LeSegredo(Guardada, Chave)).DataVencimento() > Now();
  } catch (const ECriptografia&) {
    return false;
  }
}

}  // namespace

fs::path ArquivoCertificadoDemonstracao(const fs::path& ArquivoIniCliente) {
  return fs::absolute(ArquivoIniCliente).parent_path() / "CertificadoDemonstracao.pfx";
}

bool GaranteCertificadoDemonstracao(const std::string& Caminho, const std::string& ArquivoIniServidor,
                                    const std::string& ArquivoIniCliente) {
  const fs::path Pfx = ArquivoCertificadoDemonstracao(ArquivoIniCliente);
  TIniFile Cliente(ArquivoIniCliente);
  const std::string DaEstacao = Cliente.ReadString("Client", "ArqCertDigital", "");
  if (!DaEstacao.empty() && fs::path(DaEstacao) != Pfx) return false;

  TKvDataBase Banco;
  AbreBancoExistente(Banco, Caminho);
  TKvTransaction Transacao;
  Transacao.SetDefaultDatabase(&Banco);
  Transacao.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetTransaction(&Transacao);
  Q.SetSQLText(
      "select coalesce(E.NOME, '') as NOME, coalesce(E.CNPJ, '') as CNPJ,"
      " coalesce(F.SENHACERTIFICADODIGITAL, '') as SENHA from EMPRESAS E"
      " join CONFIGURACAOFATURAMENTO F on F.FK_EMPRESAS = E.PK where E.PK = 1");
  Q.Open();
  const bool Achou = !Q.Eof();
  const std::string Nome = Achou ? Q.FieldByName("NOME").ComoTexto() : "";
  const std::string Cnpj = Achou ? SoDigitos(Q.FieldByName("CNPJ").ComoTexto()) : "";
  const std::string Guardada = Achou ? Q.FieldByName("SENHA").ComoTexto() : "";
  Q.Close();
  if (Cnpj.size() != 14)
    throw EAdministraBanco("A empresa 1 não tem CNPJ nem configuração de faturamento: carregue antes a demonstração.");
  const TChaveSegredos Chave =
      TChaveSegredos::Abre(ArquivoChaveSegredos(fs::absolute(ArquivoIniServidor).parent_path()));
  const bool Feito = !Abre(Pfx, Guardada, Chave);
  if (Feito) {
    const std::string Senha = SegredoAleatorio();
    GeraPfx(Pfx, Nome, Cnpj, Senha);
    Q.SetSQLText("update CONFIGURACAOFATURAMENTO set SENHACERTIFICADODIGITAL = :SENHA where FK_EMPRESAS = 1");
    Q.Params().ParamByName("SENHA").AsString(GravaSegredo(Senha, Chave));
    Q.ExecutaSQL();
  }
  Transacao.Commit();
  if (DaEstacao.empty()) Cliente.WriteString("Client", "ArqCertDigital", Pfx.string());
  return Feito;
}
