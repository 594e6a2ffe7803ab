#pragma once
// Workstation and network routines of LibFuncoes.
#include <cstdint>
#include <string>

// The single-instance check of the program: true (after telling the user)
// when another copy of it already runs; otherwise this copy keeps the lock
// for the rest of its run and the answer is false.
bool SistemaJaAberto(const std::string& NomePrograma);

// Opens the address in the desktop's browser or mail program; "http://" goes
// in front unless it begins with "http://", "https://" or "mailto:".
bool AbreEnderecoWeb(const std::string& Endereco);

// How a download trusts its server.
struct TOpcoesDownload {
  // Only https, the address and every redirect: a redirect to plain http is
  // refused.
  bool SomenteHttps = false;
  // PEM file of the CAs the server's certificate must reach, instead of the
  // system's; empty: the system's.
  std::string ArquivoCA;
};

// Downloads the address (http or https, redirects followed, the environment's
// proxy settings, the server's certificate and host name verified) into the
// file. True only when the server answered a successful status and the whole
// body was saved; otherwise the file is left as it was before and the reason
// goes to the log.
bool BaixaArquivoUrl(const std::string& Endereco, const std::string& Arquivo, const TOpcoesDownload& Opcoes = {});

// Empty when the name or address does not resolve.
std::string IpDoHost(const std::string& Host);
std::string NomeDoHost(const std::string& Endereco);

std::string NomeComputador();      // at most 15 characters
std::string NomeUsuarioWindows();  // the user's login name
// The system's name and version ("Debian GNU/Linux 12 (bookworm)").
std::string VersaoWindows();
// Physical memory in bytes: total and available.
void MemoriaFisica(uint64_t& Total, uint64_t& Livre);
