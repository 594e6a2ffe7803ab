/*
 * Builds a small certificate hierarchy with OpenSSL, writes it as PEM and PKCS#12 files into a
 * fresh temporary folder, and holds the process and file helpers the tests use. The constructor
 * works in a fixed order, keys first, then the CA, then what the CA signs, because issuing needs
 * the issuer's certificate and key. Emite turns a TPedido into a signed certificate, GravaPem and
 * GravaPfx write it out, and Confere turns a failed step into an exception. CertificadosTeste()
 * runs the constructor on first use, and its callers share the one set of files.
 */
#include "tests/comum/CertificadosTeste.h"

#include <fcntl.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace {

using TChave = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using TX509 = std::unique_ptr<X509, decltype(&X509_free)>;

// Throws with the step's name, so that a failed setup stops there and does not surface later as a
// puzzling test result.
void Confere(bool Ok, const char* Passo) {
  if (!Ok) throw std::runtime_error(std::string("certificados de teste: ") + Passo);
}

TChave ChaveEc() { return TChave(EVP_EC_gen("P-256"), EVP_PKEY_free); }
// The client's RSA key comes made from the build: making one takes long.
TChave ChaveRsa() {
  // A file that does not open, or holds no readable key, gives a null key, which the constructor
  // reports as the failed step "chaves".
  const std::unique_ptr<BIO, decltype(&BIO_free)> Arquivo(BIO_new_file(KV_CHAVE_RSA_TESTE, "r"), BIO_free);
  return TChave(Arquivo ? PEM_read_bio_PrivateKey(Arquivo.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
}

void Extensao(X509* Certificado, X509* Emissor, int Nid, const char* Valor) {
  X509V3_CTX Contexto;
  // The context ties the text in Valor to the two certificates: "hash" is worked out from the
  // public key of Certificado, so that key must be set before this is called.
  X509V3_set_ctx(&Contexto, Emissor, Certificado, nullptr, nullptr, 0);
  X509_EXTENSION* Ext = X509V3_EXT_conf_nid(nullptr, &Contexto, Nid, Valor);
  // Position -1 appends. X509_add_ext stores a copy, so Ext is still owned here and freed below.
  Confere(Ext && X509_add_ext(Certificado, Ext, -1) == 1, "extensão");
  X509_EXTENSION_free(Ext);
}

// What varies between the certificates. Days count from now and may be negative: the default start
// of -1 makes a certificate already valid when it is issued.
struct TPedido {
  std::string Nome;
  long Serie = 1;
  long DiasInicio = -1, DiasFim = 30;  // from now
  std::string Alternativo;             // subject alternative name
  bool Ca = false;
  bool Cliente = false;
};

// Self-signed without an issuer.
TX509 Emite(EVP_PKEY* Chave, const TPedido& P, X509* Emissor, EVP_PKEY* ChaveEmissor) {
  TX509 C(X509_new(), X509_free);
  // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
  X509_set_version(C.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(C.get()), P.Serie);
  // 86400 is the seconds of a day. DiasInicio -30 and DiasFim -1 give a validity that began 30
  // days ago and ended yesterday.
  X509_gmtime_adj(X509_getm_notBefore(C.get()), P.DiasInicio * 86400);
  X509_gmtime_adj(X509_getm_notAfter(C.get()), P.DiasFim * 86400);
  X509_set_pubkey(C.get(), Chave);
  X509_NAME* Sujeito = X509_get_subject_name(C.get());
  X509_NAME_add_entry_by_txt(Sujeito, "CN", MBSTRING_UTF8,
                             reinterpret_cast<const unsigned char*>(P.Nome.c_str()), -1, -1, 0);
  // Emissor and ChaveEmissor go together: with both null, the certificate names itself as issuer
  // and is signed by its own key.
  X509_set_issuer_name(C.get(), Emissor ? X509_get_subject_name(Emissor) : Sujeito);
  X509* Assinante = Emissor ? Emissor : C.get();
  Extensao(C.get(), Assinante, NID_subject_key_identifier, "hash");
  if (P.Ca) {
    Extensao(C.get(), Assinante, NID_basic_constraints, "critical,CA:TRUE");
    Extensao(C.get(), Assinante, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  // Ca and Cliente each add a key usage extension, so a request sets at most one of them; with
  // both, the extension would appear twice.
  if (P.Cliente) {
    Extensao(C.get(), Assinante, NID_key_usage,
             "critical,digitalSignature,nonRepudiation,keyEncipherment");
    Extensao(C.get(), Assinante, NID_ext_key_usage, "clientAuth,emailProtection");
  }
  if (!P.Alternativo.empty())
    Extensao(C.get(), Assinante, NID_subject_alt_name, P.Alternativo.c_str());
  // Signing comes last because the signature covers everything set above. X509_sign answers the
  // signature's size, zero on failure.
  Confere(X509_sign(C.get(), ChaveEmissor ? ChaveEmissor : Chave, EVP_sha256()) > 0, "assinatura");
  return C;
}

// Writes the certificate when one is given, otherwise the private key, without encryption. The
// file is closed before the result is checked, so a failed write leaves no open handle behind the
// exception.
void GravaPem(const fs::path& Arquivo, X509* Certificado, EVP_PKEY* Chave) {
  FILE* F = std::fopen(Arquivo.c_str(), "w");
  Confere(F != nullptr, "arquivo");
  const bool Ok = Certificado
                      ? PEM_write_X509(F, Certificado) == 1
                      : PEM_write_PrivateKey(F, Chave, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(F);
  Confere(Ok, "PEM");
}

void GravaPfx(const fs::path& Arquivo, X509* Certificado, EVP_PKEY* Chave) {
  // The zeros leave the algorithms and iteration counts to the library's defaults.
  PKCS12* Pfx = PKCS12_create(TCertificadosTeste::Senha, "cliente", Chave, Certificado, nullptr, 0,
                              0, 0, 0, 0);
  Confere(Pfx != nullptr, "PKCS#12");
  FILE* F = std::fopen(Arquivo.c_str(), "wb");
  // The result is kept in Ok so that both the file and the PKCS12 object are released before
  // Confere may throw.
  const bool Ok = F && i2d_PKCS12_fp(F, Pfx) == 1;
  if (F) std::fclose(F);
  PKCS12_free(Pfx);
  Confere(Ok, "PFX");
}

// A company's certificate: the CNPJ in the ICP-Brasil field of the subject
// alternative name and at the end of the common name.
TPedido DeEmpresa(long Serie, long DiasInicio, long DiasFim) {
  const std::string Cnpj = TCertificadosTeste::Cnpj;
  // The common name comes out as "EMPRESA DE TESTE LTDA:12345678000195". Ca is not named and stays
  // false.
  return {.Nome = "EMPRESA DE TESTE LTDA:" + Cnpj,
          .Serie = Serie,
          .DiasInicio = DiasInicio,
          .DiasFim = DiasFim,
          .Alternativo = "otherName:2.16.76.1.3.3;PRINTABLESTRING:" + Cnpj,
          .Cliente = true};
}

}  // namespace

TCertificadosTeste::TCertificadosTeste() {
  // mkdtemp writes the chosen name over the X letters, so this must be a writable array and not a
  // literal pointer.
  char Modelo[] = "/tmp/kv_certificados_XXXXXX";
  Confere(mkdtemp(Modelo) != nullptr, "pasta");
  FPasta = Modelo;
  // The exit handler captures nothing and reaches the path through this static. It is constructed
  // before the handler is registered, so it is still alive when the handler runs.
  static fs::path Remover;
  Remover = FPasta;
  std::atexit([] {
    std::error_code Erro;
    // The overload with an error code keeps a failed removal from throwing while the program
    // exits.
    fs::remove_all(Remover, Erro);
  });

  const TChave ChaveCa = ChaveEc(), ChaveServidor = ChaveEc(), ChaveEstranho = ChaveEc();
  const TChave ChaveCliente = ChaveRsa();
  Confere(ChaveCa && ChaveServidor && ChaveEstranho && ChaveCliente, "chaves");
  const TX509 Ca = Emite(ChaveCa.get(), {.Nome = "AC de Teste Kovra", .DiasFim = 365, .Ca = true},
                         nullptr, nullptr);
  GravaPem(CA(), Ca.get(), nullptr);
  // One request serves both server certificates: they share name, serial and address, and differ
  // in key and signer.
  const TPedido Local{.Nome = "127.0.0.1", .Serie = 2, .Alternativo = "IP:127.0.0.1"};
  const TX509 Servidor = Emite(ChaveServidor.get(), Local, Ca.get(), ChaveCa.get());
  GravaPem(ServidorCertificado(), Servidor.get(), nullptr);
  GravaPem(ServidorChave(), nullptr, ChaveServidor.get());
  const TX509 Estranho = Emite(ChaveEstranho.get(), Local, nullptr, nullptr);
  GravaPem(EstranhoCertificado(), Estranho.get(), nullptr);
  GravaPem(EstranhoChave(), nullptr, ChaveEstranho.get());

  // The client certificates below all use the same RSA key and differ in serial number and dates.
  const TX509 Cliente = Emite(ChaveCliente.get(), DeEmpresa(3, -1, 365), Ca.get(), ChaveCa.get());
  GravaPem(ClienteCertificado(), Cliente.get(), nullptr);
  GravaPfx(ClientePfx(), Cliente.get(), ChaveCliente.get());
  const TX509 Vencido = Emite(ChaveCliente.get(), DeEmpresa(4, -30, -1), Ca.get(), ChaveCa.get());
  GravaPfx(ClienteVencidoPfx(), Vencido.get(), ChaveCliente.get());
  const TX509 Vence31 = Emite(ChaveCliente.get(), DeEmpresa(5, -1, 31), Ca.get(), ChaveCa.get());
  GravaPfx(ClienteVence31DiasPfx(), Vence31.get(), ChaveCliente.get());
  const TX509 Vence30 = Emite(ChaveCliente.get(), DeEmpresa(6, -1, 30), Ca.get(), ChaveCa.get());
  GravaPfx(ClienteVence30DiasPfx(), Vence30.get(), ChaveCliente.get());

  // The older algorithms come from a separate openssl run, so that this
  // program loads nothing the code under test must load by itself.
  const fs::path ChavePem = FPasta / "cliente-chave.pem";
  // The openssl program reads the key from a file, so it is written in the clear for this run and
  // removed afterwards. The certificate it also reads was written above.
  GravaPem(ChavePem, nullptr, ChaveCliente.get());
  Confere(
      ExecutaPrograma({"/usr/bin/openssl", "pkcs12", "-export", "-legacy", "-in",
                       ClienteCertificado().string(), "-inkey", ChavePem.string(), "-out",
                       ClienteAntigoPfx().string(), "-passout", std::string("pass:") + Senha}) == 0,
      "PFX antigo");
  fs::remove(ChavePem);
}

const TCertificadosTeste& CertificadosTeste() {
  // A local static is built once even when threads race for it. If the constructor throws, the
  // next call tries again.
  static const TCertificadosTeste Certificados;
  return Certificados;
}

// Argumentos must start with the program's path, since posix_spawn does not search PATH.
int ExecutaPrograma(const std::vector<std::string>& Argumentos, std::string* Saida) {
  std::vector<char*> Argv;
  for (const std::string& A : Argumentos) Argv.push_back(const_cast<char*>(A.c_str()));
  Argv.push_back(nullptr);
  char Modelo[] = "/tmp/kv_saida_XXXXXX";
  // Output goes to a temporary file and not to a pipe, so the child can write any amount without
  // this process reading at the same time.
  const int Fd = mkstemp(Modelo);
  if (Fd < 0) return -1;
  posix_spawn_file_actions_t Acoes;
  posix_spawn_file_actions_init(&Acoes);
  posix_spawn_file_actions_addopen(&Acoes, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&Acoes, Fd, 1);
  posix_spawn_file_actions_adddup2(&Acoes, Fd, 2);
  pid_t Pid = -1;
  const int Erro = posix_spawn(&Pid, Argv[0], &Acoes, nullptr, Argv.data(), environ);
  posix_spawn_file_actions_destroy(&Acoes);
  close(Fd);
  int Estado = -1;
  if (Erro == 0) waitpid(Pid, &Estado, 0);
  // Read only after the wait, when the child has finished writing.
  if (Saida) *Saida = LeArquivo(Modelo);
  unlink(Modelo);
  // A program that did not start or was ended by a signal gives -1; one that exits with 3 gives 3.
  return Erro == 0 && WIFEXITED(Estado) ? WEXITSTATUS(Estado) : -1;
}

std::string LeArquivo(const fs::path& Arquivo) {
  // A file that does not open gives an empty string, the same as an empty file.
  std::ifstream F(Arquivo, std::ios::binary);
  std::stringstream S;
  S << F.rdbuf();
  return S.str();
}

void GravaArquivo(const fs::path& Arquivo, const std::string& Texto) {
  // Replaces earlier content. The temporary stream closes at the end of the statement, so the text
  // can be read back right after.
  std::ofstream(Arquivo, std::ios::binary) << Texto;
}
