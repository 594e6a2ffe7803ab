#pragma once
// A certificate with its private key from a PKCS#12 (PFX) file, and the facts
// the fiscal code asks of it. Copies share the same loaded certificate.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/DataHora.h"

struct x509_st;
struct evp_pkey_st;
struct evp_md_ctx_st;

class TCertificado {
public:
  // Files protected with the older algorithms (RC2, 3DES) are read too.
  // Raises ECriptografia for a wrong password, bytes that are not PKCS#12,
  // or a file without a private key; the password never enters the message.
  static TCertificado DePkcs12(std::string_view Dados, std::string_view Senha);
  static TCertificado DeArquivoPkcs12(const std::filesystem::path& Arquivo, std::string_view Senha);

  // The end of validity in the computer's local time.
  TDateTime DataVencimento() const;
  // The 14 digits of an ICP-Brasil company certificate: the CNPJ field of the
  // subject alternative name, else a common name ending in ":" + CNPJ. Empty
  // for a certificate of a person.
  std::string CNPJ() const;

  // The serial number in upper-case hexadecimal, as the stores show it.
  std::string NumeroSerie() const;

  x509_st* Certificado() const;
  // The certificate's DER in Base64 on one line, as a signature's KeyInfo
  // carries it; made once when the file is read.
  const std::string& CertificadoBase64() const;
  evp_pkey_st* ChavePrivada() const;
  // Readies Contexto to sign with the private key and the digest named Resumo
  // (OpenSSL's name), copied from a context made once per digest and kept.
  // False when OpenSSL cannot.
  bool PreparaAssinatura(evp_md_ctx_st* Contexto, const char* Resumo) const;

private:
  struct TDados;
  explicit TCertificado(std::shared_ptr<const TDados> Dados) : FDados(std::move(Dados)) {}
  std::shared_ptr<const TDados> FDados;
};
