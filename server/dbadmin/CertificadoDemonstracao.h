#pragma once
// The demonstration's NF-e certificate: a self-signed PKCS#12 test
// certificate of company 1 (its name and CNPJ in the ICP-Brasil form), made
// on this machine beside the client's settings, its random password kept
// encrypted in the company's billing settings under the server's key (the
// key file beside the server's settings), and the client's settings naming
// it as the station's certificate.
#include <filesystem>
#include <string>

// "CertificadoDemonstracao.pfx" in the folder of the client's settings.
std::filesystem::path ArquivoCertificadoDemonstracao(const std::filesystem::path& ArquivoIniCliente);

// Makes the certificate when the station names none or names the
// demonstration's and the company's stored password does not open it (so
// once, and again for a new database); a station with its own certificate
// is left alone. True when made. Raises EAdministraBanco (no company CNPJ),
// EKvErroBanco, ECriptografia or EIniFileException.
bool GaranteCertificadoDemonstracao(const std::string& Caminho, const std::string& ArquivoIniServidor,
                                    const std::string& ArquivoIniCliente);
