#include "launcher/ClienteFtp.h"

#include <curl/curl.h>

#include <array>
#include <cmath>
#include <exception>
#include <mutex>
#include <sstream>

#include "launcher/NovaVersao.h"
#include "platform/base/Numero.h"
#include "platform/base/Texto.h"

namespace {

struct TRecepcao {
  const std::function<void(const char*, size_t)>* Recebe;
  std::exception_ptr Erro;
};

size_t RecebeBloco(char* Dados, size_t Tamanho, size_t Quantidade, void* Contexto) {
  auto* Recepcao = static_cast<TRecepcao*>(Contexto);
  try {
    (*Recepcao->Recebe)(Dados, Tamanho * Quantidade);
    return Tamanho * Quantidade;
  } catch (...) {
    // Nothing may be thrown through libcurl; the error is raised after it returns.
    Recepcao->Erro = std::current_exception();
    return 0;
  }
}

std::string Escapa(const std::string& Texto) {
  char* Escapado = curl_easy_escape(nullptr, Texto.data(), static_cast<int>(Texto.size()));
  if (!Escapado) throw std::bad_alloc();
  std::string R = Escapado;
  curl_free(Escapado);
  return R;
}

std::vector<std::string> Palavras(std::string_view Linha) {
  std::vector<std::string> R;
  std::istringstream Fluxo{std::string(Linha)};
  for (std::string P; Fluxo >> P;) R.push_back(P);
  return R;
}

bool SoDigitos(const std::string& Texto) {
  return !Texto.empty() && Texto.find_first_not_of("0123456789") == std::string::npos;
}

// -1 for a number too long for a date or time field.
int Numero(const std::string& Texto) {
  const auto N = TentaLeInteiro64(Texto);
  return N && *N <= 9999 ? static_cast<int>(*N) : -1;
}

// "hh:nn" into hours and minutes.
bool LeHora(const std::string& Texto, int& Hora, int& Minuto) {
  const size_t DoisPontos = Texto.find(':');
  if (DoisPontos == std::string::npos) return false;
  const std::string H = Texto.substr(0, DoisPontos), M = Texto.substr(DoisPontos + 1);
  if (!SoDigitos(H) || M.size() != 2 || !SoDigitos(M)) return false;
  Hora = Numero(H), Minuto = Numero(M);
  return Hora >= 0 && Hora < 24 && Minuto >= 0 && Minuto < 60;
}

std::optional<TDateTime> Data(int Ano, int Mes, int Dia, int Hora, int Minuto) {
  TDateTime D = 0;
  if (!TryEncodeDate(Ano, Mes, Dia, D)) return std::nullopt;
  return D + EncodeTime(Hora, Minuto, 0, 0);
}

std::optional<TItemListagemFtp> Item(const std::string& Tamanho, std::optional<TDateTime> Modificacao) {
  const auto Bytes = SoDigitos(Tamanho) ? TentaLeInteiro64(Tamanho) : std::nullopt;
  if (!Bytes || !Modificacao) return std::nullopt;
  return TItemListagemFtp{*Bytes, *Modificacao};
}

// "-rw-r--r-- 1 dono grupo 1234 Jan 15 09:30 nome"; the owner and group
// columns vary between servers, so the date is found by its month.
std::optional<TItemListagemFtp> ItemUnix(const std::vector<std::string>& P, TDateTime Agora) {
  static const std::array<const char*, 12> Meses = {"jan", "feb", "mar", "apr", "may", "jun",
                                                    "jul", "aug", "sep", "oct", "nov", "dec"};
  if (P.empty() || P[0].size() < 10 || P[0][0] == 'd') return std::nullopt;
  for (size_t I = 2; I + 3 < P.size(); ++I) {
    int Mes = 0;
    for (size_t M = 0; M < Meses.size(); ++M)
      if (Utf8::IguaisSemCaixa(P[I], Meses[M])) Mes = static_cast<int>(M) + 1;
    if (Mes == 0 || !SoDigitos(P[I + 1])) continue;
    const int Dia = Numero(P[I + 1]);
    int Hora = 0, Minuto = 0;
    if (SoDigitos(P[I + 2]) && P[I + 2].size() == 4) return Item(P[I - 1], Data(Numero(P[I + 2]), Mes, Dia, 0, 0));
    if (!LeHora(P[I + 2], Hora, Minuto)) return std::nullopt;
    const int Ano = DecodeDate(Agora).Ano;
    std::optional<TDateTime> Melhor;
    for (int A = Ano - 1; A <= Ano + 1; ++A) {
      const auto D = Data(A, Mes, Dia, Hora, Minuto);
      if (D && (!Melhor || std::fabs(*D - Agora) < std::fabs(*Melhor - Agora))) Melhor = D;
    }
    return Item(P[I - 1], Melhor);
  }
  return std::nullopt;
}

// "01-15-24  09:30AM  1234 nome" (or a four-digit year).
std::optional<TItemListagemFtp> ItemDos(const std::vector<std::string>& P) {
  if (P.size() < 4 || P[0].size() < 8 || P[0][2] != '-' || P[0][5] != '-') return std::nullopt;
  const std::string Mes = P[0].substr(0, 2), Dia = P[0].substr(3, 2), TextoAno = P[0].substr(6);
  if (!SoDigitos(Mes) || !SoDigitos(Dia) || !SoDigitos(TextoAno) || (TextoAno.size() != 2 && TextoAno.size() != 4))
    return std::nullopt;
  int Ano = Numero(TextoAno);
  if (TextoAno.size() == 2) Ano += Ano < 70 ? 2000 : 1900;
  std::string Texto = P[1];
  const std::string Sufixo = Texto.size() > 2 ? Utf8::Maiusculas(Texto.substr(Texto.size() - 2)) : "";
  if (Sufixo == "AM" || Sufixo == "PM") Texto.resize(Texto.size() - 2);
  int Hora = 0, Minuto = 0;
  if (!LeHora(Texto, Hora, Minuto)) return std::nullopt;
  if (Sufixo == "AM" || Sufixo == "PM") {
    if (Hora < 1 || Hora > 12) return std::nullopt;
    Hora = Hora % 12 + (Sufixo == "PM" ? 12 : 0);
  }
  return Item(P[2], Data(Ano, Numero(Mes), Numero(Dia), Hora, Minuto));
}

void IniciaCurl() {
  static std::once_flag Iniciado;
  std::call_once(Iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::optional<TItemListagemFtp> LeItemListagemFtp(std::string_view Linha, TDateTime Agora) {
  const std::vector<std::string> P = Palavras(Linha);
  if (auto I = ItemUnix(P, Agora)) return I;
  return ItemDos(P);
}

TClienteFtp::TClienteFtp(const TConfiguracaoFtp& Configuracao)
    : FConfiguracao(Configuracao),
      FPastaUrl(Configuracao.Pasta.empty() ? "/" : "/" + Escapa(Configuracao.Pasta) + "/") {
  IniciaCurl();
  CURLU* Url = curl_url();
  const bool HostValido = Url && curl_url_set(Url, CURLUPART_HOST, FConfiguracao.Servidor.c_str(), 0) == CURLUE_OK;
  curl_url_cleanup(Url);
  if (!HostValido || FConfiguracao.Porta < 1 || FConfiguracao.Porta > 65535)
    throw EAtualizacao("Servidor FTP inválido: " + FConfiguracao.Servidor + ":" + std::to_string(FConfiguracao.Porta));
  FCurl = curl_easy_init();
  if (!FCurl) throw std::bad_alloc();
  curl_easy_setopt(FCurl, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(FCurl, CURLOPT_PORT, static_cast<long>(FConfiguracao.Porta));
  if (!FConfiguracao.Usuario.empty()) {
    curl_easy_setopt(FCurl, CURLOPT_USERNAME, FConfiguracao.Usuario.c_str());
    curl_easy_setopt(FCurl, CURLOPT_PASSWORD, FConfiguracao.Senha.c_str());
  }
  // The whole folder goes in one CWD, as the settings give it.
  curl_easy_setopt(FCurl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD));
  if (FConfiguracao.Seguro) {
    curl_easy_setopt(FCurl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(FCurl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!FConfiguracao.ArquivoCA.empty()) curl_easy_setopt(FCurl, CURLOPT_CAINFO, FConfiguracao.ArquivoCA.c_str());
  }
  curl_easy_setopt(FCurl, CURLOPT_CONNECTTIMEOUT, 30L);
  // A transfer that stalls for a minute is given up.
  curl_easy_setopt(FCurl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(FCurl, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(FCurl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(FCurl, CURLOPT_WRITEFUNCTION, RecebeBloco);
}

TClienteFtp::~TClienteFtp() { curl_easy_cleanup(FCurl); }

std::string TClienteFtp::Endereco(const std::string& Nome) const {
  CURLU* Url = curl_url();
  if (!Url) throw std::bad_alloc();
  curl_url_set(Url, CURLUPART_SCHEME, "ftp", 0);
  curl_url_set(Url, CURLUPART_HOST, FConfiguracao.Servidor.c_str(), 0);
  curl_url_set(Url, CURLUPART_PATH, (FPastaUrl + Escapa(Nome)).c_str(), 0);
  char* Texto = nullptr;
  const CURLUcode Resultado = curl_url_get(Url, CURLUPART_URL, &Texto, 0);
  curl_url_cleanup(Url);
  if (Resultado != CURLUE_OK) throw std::bad_alloc();
  std::string R = Texto;
  curl_free(Texto);
  return R;
}

void TClienteFtp::Executa(const std::string& Nome, const char* Comando,
                          const std::function<void(const char*, size_t)>& Recebe, bool& Existe) {
  TRecepcao Recepcao{&Recebe, nullptr};
  char Erro[CURL_ERROR_SIZE] = "";
  const std::string Url = Endereco(Comando ? "" : Nome);
  const std::string Pedido = Comando ? std::string(Comando) + " " + Nome : std::string();
  curl_easy_setopt(FCurl, CURLOPT_URL, Url.c_str());
  curl_easy_setopt(FCurl, CURLOPT_CUSTOMREQUEST, Comando ? Pedido.c_str() : nullptr);
  curl_easy_setopt(FCurl, CURLOPT_WRITEDATA, &Recepcao);
  curl_easy_setopt(FCurl, CURLOPT_ERRORBUFFER, Erro);
  const CURLcode Resultado = curl_easy_perform(FCurl);
  curl_easy_setopt(FCurl, CURLOPT_ERRORBUFFER, nullptr);
  if (Recepcao.Erro) std::rethrow_exception(Recepcao.Erro);
  long Resposta = 0;
  curl_easy_getinfo(FCurl, CURLINFO_RESPONSE_CODE, &Resposta);
  const bool NaoHa = Resultado == CURLE_REMOTE_FILE_NOT_FOUND ||
                     (Resultado == CURLE_FTP_COULDNT_RETR_FILE && (Resposta == 450 || Resposta == 550));
  Existe = Resultado == CURLE_OK;
  if (Existe || NaoHa) return;
  throw EAtualizacao("Falha na comunicação com o servidor FTP " + FConfiguracao.Servidor + ": " +
                     (*Erro ? Erro : curl_easy_strerror(Resultado)));
}

std::vector<std::string> TClienteFtp::Lista(const std::string& Nome) {
  std::string Texto;
  bool Existe = false;
  Executa(Nome, "LIST", [&](const char* Dados, size_t Tamanho) { Texto.append(Dados, Tamanho); }, Existe);
  std::vector<std::string> Linhas;
  std::istringstream Fluxo(Texto);
  for (std::string Linha; std::getline(Fluxo, Linha);) {
    if (!Linha.empty() && Linha.back() == '\r') Linha.pop_back();
    if (!Linha.empty()) Linhas.push_back(Linha);
  }
  return Linhas;
}

bool TClienteFtp::Baixa(const std::string& Nome, const std::function<void(const char*, size_t)>& Recebe) {
  bool Existe = false;
  Executa(Nome, nullptr, Recebe, Existe);
  return Existe;
}
