#pragma once
// The self-signed certificates the system makes: the application server's
// TLS certificate made at installation, with the SHA-256 fingerprint by
// which a client pins it, and a company's demonstration certificate.
#include <filesystem>
#include <string>
#include <string_view>

// Makes a P-256 key and a self-signed certificate (ten years; for the
// machine's name, localhost and 127.0.0.1) as PEM files readable and
// writable by their owner only. Raises ECriptografia.
void GeraCertificadoServidor(const std::filesystem::path& ArquivoCertificado,
                             const std::filesystem::path& ArquivoChave);

// A PKCS#12 file readable and writable by its owner only: an RSA 2048 key and
// a self-signed certificate of five years named as ICP-Brasil names a
// company's (the CNPJ at the end of the common name and in its field of the
// subject alternative name), of no fiscal validity. Raises ECriptografia.
void GeraCertificadoDemonstracaoEmpresa(const std::filesystem::path& ArquivoPfx, const std::string& Nome,
                                        const std::string& Cnpj, const std::string& Senha);

// "AB:CD:..." of the SHA-256 of a certificate's DER bytes.
std::string ImpressaoDigitalDer(std::string_view Der);
// The same of a PEM certificate file. Raises ECriptografia.
std::string ImpressaoDigitalArquivo(const std::filesystem::path& ArquivoCertificado);
