#pragma once
// The TLS certificate of the application server: a self-signed certificate
// made at installation, and the SHA-256 fingerprint by which a client pins it.
#include <filesystem>
#include <string>
#include <string_view>

// Makes a P-256 key and a self-signed certificate (ten years; for the
// machine's name, localhost and 127.0.0.1) as PEM files readable and
// writable by their owner only. Raises ECriptografia.
void GeraCertificadoServidor(const std::filesystem::path& ArquivoCertificado,
                             const std::filesystem::path& ArquivoChave);

// "AB:CD:..." of the SHA-256 of a certificate's DER bytes.
std::string ImpressaoDigitalDer(std::string_view Der);
// The same of a PEM certificate file. Raises ECriptografia.
std::string ImpressaoDigitalArquivo(const std::filesystem::path& ArquivoCertificado);
