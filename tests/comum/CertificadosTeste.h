#pragma once
// Certificates of the tests, made afresh by each test program (on a client
// key made once per build) in a temporary folder that is removed when the
// program ends: a test CA, a
// server certificate of that CA for 127.0.0.1, an unrelated self-signed one
// for 127.0.0.1, and PKCS#12 files of a company's client certificate of that
// CA (valid for a year, expiring in 31 and in 30 days, expired, and
// protected by the older algorithms).
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

class TCertificadosTeste {
public:
  static constexpr const char* Senha = "s3nh@ do PFX";
  static constexpr const char* Cnpj = "12345678000195";

  const fs::path& Pasta() const { return FPasta; }
  fs::path CA() const { return FPasta / "ca.pem"; }
  fs::path ServidorCertificado() const { return FPasta / "servidor.pem"; }
  fs::path ServidorChave() const { return FPasta / "servidor-chave.pem"; }
  fs::path EstranhoCertificado() const { return FPasta / "estranho.pem"; }
  fs::path EstranhoChave() const { return FPasta / "estranho-chave.pem"; }
  fs::path ClientePfx() const { return FPasta / "cliente.pfx"; }
  fs::path ClienteVencidoPfx() const { return FPasta / "cliente-vencido.pfx"; }
  fs::path ClienteVence31DiasPfx() const { return FPasta / "cliente-31-dias.pfx"; }
  fs::path ClienteVence30DiasPfx() const { return FPasta / "cliente-30-dias.pfx"; }
  fs::path ClienteAntigoPfx() const { return FPasta / "cliente-antigo.pfx"; }
  // The client certificate alone, PEM.
  fs::path ClienteCertificado() const { return FPasta / "cliente.pem"; }

private:
  friend const TCertificadosTeste& CertificadosTeste();
  TCertificadosTeste();
  fs::path FPasta;
};

// Made on first use.
const TCertificadosTeste& CertificadosTeste();

// Runs a program (argument vector, no shell, nothing on its standard input)
// and answers its exit status; its standard output and error go to Saida
// when given.
int ExecutaPrograma(const std::vector<std::string>& Argumentos, std::string* Saida = nullptr);

std::string LeArquivo(const fs::path& Arquivo);
void GravaArquivo(const fs::path& Arquivo, const std::string& Texto);
