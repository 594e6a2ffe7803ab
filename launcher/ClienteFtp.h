#pragma once
// The launcher's FTP client over libcurl: one connection for a listing and
// the downloads that follow it. Explicit FTPS (TLS 1.2 or later on control
// and data, peer and host verified) unless plain FTP is asked for.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataHora.h"

typedef void CURL;

struct TConfiguracaoFtp {
  std::string Servidor;
  int Porta = 21;
  std::string Usuario;  // empty: anonymous
  std::string Senha;
  std::string Pasta;  // changed to with one CWD; empty: the login folder
  bool Seguro = true;
  std::string ArquivoCA;  // empty: the system's certificates
};

struct TItemListagemFtp {
  int64_t Tamanho = 0;
  TDateTime Modificacao = 0;  // as the server writes it
};

// One entry of a LIST answer, in the Unix form ("-rw-r--r-- 1 u g 1234 Jan 15
// 09:30 name", or with the year in place of the time) or the MS-DOS form
// ("01-15-24  09:30AM  1234 name"); none for any other line. A date without
// year takes the year that puts it nearest to Agora.
std::optional<TItemListagemFtp> LeItemListagemFtp(std::string_view Linha, TDateTime Agora);

class TClienteFtp {
public:
  // Raises EAtualizacao when the server's name is not a host name or address.
  explicit TClienteFtp(const TConfiguracaoFtp& Configuracao);
  ~TClienteFtp();
  TClienteFtp(const TClienteFtp&) = delete;
  TClienteFtp& operator=(const TClienteFtp&) = delete;

  // The lines of "LIST <Nome>" in the folder; none when the server answers
  // that there is no such file. Raises EAtualizacao on any other failure.
  std::vector<std::string> Lista(const std::string& Nome);

  // Hands the file's bytes to Recebe (which may raise to stop the transfer)
  // and answers true; false when the server has no such file. Raises
  // EAtualizacao on any other failure.
  bool Baixa(const std::string& Nome, const std::function<void(const char*, size_t)>& Recebe);

private:
  std::string Endereco(const std::string& Nome) const;
  void Executa(const std::string& Nome, const char* Comando, const std::function<void(const char*, size_t)>& Recebe,
               bool& Existe);

  TConfiguracaoFtp FConfiguracao;
  std::string FPastaUrl;  // "/<folder, escaped>/", or "/"
  CURL* FCurl = nullptr;
};
