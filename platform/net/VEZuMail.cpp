/*
 * Builds an e-mail as MIME text and sends it over SMTP with libcurl. Addresses are checked as they
 * are added and attachments are held in memory; Envia then runs the before, failure and after
 * callbacks around EnviaMensagem, which has MontaMensagem build the text once and offers it to the
 * server for up to Tentativas tries. In each try libcurl pulls the message through LeMensagem,
 * while Acompanha watches the SMTP dialogue, reports the steps to AoAvancar and keeps the server's
 * last answer for the error text. The envelope and the headers are made apart, which is how blind
 * copies stay out of the message.
 */
#include "platform/net/VEZuMail.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <random>
#include <sstream>

#include "platform/crypto/Base64.h"

namespace {

// A header value or an address must not carry a line break: it would add
// headers or SMTP commands of the caller's choosing.
void ConfereLinha(const std::string& Texto, const char* Oque) {
  if (Texto.find_first_of("\r\n") != std::string::npos)
    throw EVEZuMail(std::string(Oque) + " do e-mail com quebra de linha: não enviado.");
}

void ConfereEndereco(const std::string& Endereco) {
  ConfereLinha(Endereco, "Endereço");
  const auto Arroba = Endereco.find('@');
  // Only a bare address passes: "ana@" and "Ana <ana@x>" are refused. Lista joins addresses with
  // commas and the envelope puts them in angle brackets, so neither may occur inside one.
  if (Arroba == std::string::npos || Arroba == 0 || Arroba + 1 == Endereco.size() ||
      Endereco.find_first_of(" <>,;\"") != std::string::npos)
    throw EVEZuMail("Endereço de e-mail inválido: " + Endereco);
}

bool SoAscii(const std::string& Texto) {
  return std::all_of(Texto.begin(), Texto.end(),
                     [](unsigned char C) { return C >= 0x20 && C < 0x7f; });
}

// RFC 2047 encoded word when the text is not plain ASCII.
std::string CodificaCabecalho(const std::string& Texto) {
  if (SoAscii(Texto)) return Texto;
  return "=?UTF-8?B?" + CodificaBase64(Texto) + "?=";
}

// A display name: an encoded word, or a quoted string for plain ASCII.
std::string NomeExibido(const std::string& Nome) {
  if (!SoAscii(Nome)) return CodificaCabecalho(Nome);
  std::string Saida = "\"";
  for (const char C : Nome) {
    if (C == '"' || C == '\\') Saida += '\\';
    Saida += C;
  }
  return Saida + "\"";
}

std::string QuebraBase64(const std::string& Dados) {
  const std::string Texto = CodificaBase64(Dados);
  std::string Saida;
  // MIME allows at most 76 characters on a base64 line: 100 bytes give 136 characters, in lines of
  // 76 and 60. Each line ends in CRLF, so a boundary can follow directly.
  for (size_t I = 0; I < Texto.size(); I += 76) Saida += Texto.substr(I, 76) + "\r\n";
  return Saida;
}

std::string Lista(const std::vector<std::string>& Enderecos) {
  std::string Saida;
  for (const auto& E : Enderecos) Saida += (Saida.empty() ? "" : ", ") + E;
  return Saida;
}

std::string Aleatorio() {
  static std::mt19937_64 Gerador(std::random_device{}());
  static std::mutex Trava;
  // The generator is shared by every message of the process, and drawing from it changes its
  // state.
  const std::lock_guard Guarda(Trava);
  std::ostringstream S;
  S << std::hex << Gerador() << Gerador();
  return S.str();
}

std::string DataRfc5322() {
  const std::time_t Agora = std::time(nullptr);
  std::tm Utc{};
  gmtime_r(&Agora, &Utc);
  // The names are fixed English words whatever the locale of the process; the time is UTC, which
  // matches the +0000.
  static const char* const Dias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const Meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char Texto[64];
  std::snprintf(Texto, sizeof Texto, "%s, %02d %s %04d %02d:%02d:%02d +0000", Dias[Utc.tm_wday],
                Utc.tm_mday, Meses[Utc.tm_mon], Utc.tm_year + 1900, Utc.tm_hour, Utc.tm_min,
                Utc.tm_sec);
  return Texto;
}

std::string TipoDoAnexo(const std::string& Nome) {
  std::string Extensao = std::filesystem::path(Nome).extension().string();
  // Lower case first, so "Nota.XML" is application/xml. The cast to unsigned char matters, as
  // tolower is undefined for negative values.
  std::transform(Extensao.begin(), Extensao.end(), Extensao.begin(),
                 [](unsigned char C) { return std::tolower(C); });
  if (Extensao == ".xml") return "application/xml";
  if (Extensao == ".pdf") return "application/pdf";
  if (Extensao == ".txt") return "text/plain";
  if (Extensao == ".png") return "image/png";
  if (Extensao == ".jpg" || Extensao == ".jpeg") return "image/jpeg";
  return "application/octet-stream";
}

// Opens with its own headers, so the result serves both as a part and as the rest of a message's
// headers with its body. Base64 carries accents and long lines through any mail server.
std::string ParteTexto(const std::string& Tipo, const std::string& Texto) {
  return "Content-Type: " + Tipo + "; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
         QuebraBase64(Texto);
}

// The only servers reached in plain text.
bool Loopback(const std::string& Host) { return Host == "localhost" || Host == "127.0.0.1" || Host == "::1"; }

// The reading position of one try; the text is borrowed and must outlive the transfer.
struct TLeitura {
  const std::string* Dados;
  size_t Posicao = 0;
};

size_t LeMensagem(char* Destino, size_t Tamanho, size_t Quantidade, void* Origem) {
  auto* L = static_cast<TLeitura*>(Origem);
  // Copies no more than libcurl's buffer holds or the message has left. At the end this is 0,
  // which tells libcurl that the message is complete.
  const size_t N = std::min(Tamanho * Quantidade, L->Dados->size() - L->Posicao);
  std::memcpy(Destino, L->Dados->data() + L->Posicao, N);
  L->Posicao += N;
  return N;
}

// What libcurl's debug callback sees of one attempt: the steps as the
// commands go out, and the server's last answer line.
struct TConversa {
  const std::function<void(TPassoEnvio)>* AoAvancar;
  size_t Para, Copias, CopiasOcultas;
  bool ResponderPara;
  size_t Destinatarios = 0;
  std::string Resposta;

  void Avanca(TPassoEnvio Passo) const {
    if (*AoAvancar) (*AoAvancar)(Passo);
  }

  void Comando(const std::string& Linha) {
    if (Linha.starts_with("AUTH")) {
      Avanca(TPassoEnvio::Login);
    } else if (Linha.starts_with("RCPT")) {
      // Recipients go out as To, Cc, Bcc, so a count tells where each list starts. With two To, no
      // Cc and one Bcc, the first RCPT reports ListaPara, the second nothing and the third
      // ListaBCC. A different order in EnviaMensagem would break this.
      const size_t N = Destinatarios++;
      if (N == 0 && Para > 0) Avanca(TPassoEnvio::ListaPara);
      if (N == Para && Copias > 0) Avanca(TPassoEnvio::ListaCC);
      if (N == Para + Copias && CopiasOcultas > 0) Avanca(TPassoEnvio::ListaBCC);
    } else if (Linha.starts_with("DATA")) {
      // Reply-To is only a header with no SMTP command of its own, so its step is reported as the
      // message data begins.
      if (ResponderPara) Avanca(TPassoEnvio::ListaResponderPara);
      Avanca(TPassoEnvio::Dados);
    } else if (Linha.starts_with("QUIT")) {
      Avanca(TPassoEnvio::Logout);
    }
  }
};

// libcurl's text has no terminating zero, so the length must be used. Each answer line replaces
// the one before, leaving the last. The callback must return 0.
int Acompanha(CURL*, curl_infotype Tipo, char* Dados, size_t Tamanho, void* Destino) {
  auto* C = static_cast<TConversa*>(Destino);
  if (Tipo == CURLINFO_HEADER_OUT) {
    C->Comando(std::string(Dados, Tamanho));
  } else if (Tipo == CURLINFO_HEADER_IN) {
    std::string Linha(Dados, Tamanho);
    while (!Linha.empty() && (Linha.back() == '\n' || Linha.back() == '\r')) Linha.pop_back();
    C->Resposta = Linha;
  }
  return 0;
}

struct TLiberaCurlMail {
  void operator()(CURL* C) const { curl_easy_cleanup(C); }
};
struct TLiberaListaMail {
  void operator()(curl_slist* L) const { curl_slist_free_all(L); }
};

}  // namespace

TVEZuMail::~TVEZuMail() {
  // Moved out before the calls, so a notice that calls RemoveAviso does not change the list being
  // walked.
  const auto Avisos = std::move(FAvisos);
  for (const auto& [Dono, Aviso] : Avisos) Aviso();
}

// Empties the message but keeps the sender, the server settings and the callbacks, so the object
// can send another.
void TVEZuMail::Limpa() {
  FPara.clear();
  FCopias.clear();
  FCopiasOcultas.clear();
  FResponderPara.clear();
  Assunto.clear();
  Corpo.clear();
  CorpoAlternativo.clear();
  LimpaAnexos();
}

void TVEZuMail::AdicionaDestinatario(const std::string& Endereco) {
  // Checked before it is added, so a refused address leaves the list unchanged.
  ConfereEndereco(Endereco);
  FPara.push_back(Endereco);
}
void TVEZuMail::AdicionaCopia(const std::string& Endereco) {
  ConfereEndereco(Endereco);
  FCopias.push_back(Endereco);
}
// These addresses go only into the envelope; MontaMensagem writes no header for them.
void TVEZuMail::AdicionaCopiaOculta(const std::string& Endereco) {
  ConfereEndereco(Endereco);
  FCopiasOcultas.push_back(Endereco);
}
// Goes only into a header: the address receives nothing and does not count as a recipient.
void TVEZuMail::AdicionaResponderPara(const std::string& Endereco) {
  ConfereEndereco(Endereco);
  FResponderPara.push_back(Endereco);
}

void TVEZuMail::LimpaAnexos() { FAnexos.clear(); }

void TVEZuMail::AnexaArquivo(const std::string& Caminho) {
  std::ifstream Arquivo(Caminho, std::ios::binary);
  if (!Arquivo) throw EVEZuMail("Anexo não encontrado: " + Caminho);
  // Keeps the name without its directory and the whole content, so later changes to the file do
  // not reach the message.
  FAnexos.push_back({std::filesystem::path(Caminho).filename().string(),
                     std::string(std::istreambuf_iterator<char>(Arquivo), {})});
}

void TVEZuMail::AnexaFluxo(std::istream& Fluxo, const std::string& Nome) {
  ConfereLinha(Nome, "Nome do anexo");
  // Reads from the stream's present position to its end.
  FAnexos.push_back({Nome, std::string(std::istreambuf_iterator<char>(Fluxo), {})});
}

std::string TVEZuMail::MontaMensagem() const {
  ConfereLinha(Assunto, "Assunto");
  ConfereLinha(NomeDe, "Remetente");
  if (De.empty()) throw EVEZuMail("Remetente do e-mail não informado.");
  ConfereEndereco(De);

  std::string M = "Date: " + DataRfc5322() + "\r\n";
  M += "From: " + (NomeDe.empty() ? De : NomeExibido(NomeDe) + " <" + De + ">") + "\r\n";
  if (!FPara.empty()) M += "To: " + Lista(FPara) + "\r\n";
  if (!FCopias.empty()) M += "Cc: " + Lista(FCopias) + "\r\n";
  if (!FResponderPara.empty()) M += "Reply-To: " + Lista(FResponderPara) + "\r\n";
  M += "Subject: " + CodificaCabecalho(Assunto) + "\r\n";
  M += "Message-ID: <" + Aleatorio() + "@" + De.substr(De.find('@') + 1) + ">\r\n";
  M += "MIME-Version: 1.0\r\n";

  std::string Texto;
  // With an alternative body, Corpo goes out as HTML whatever Html says. The plain text comes
  // first because multipart/alternative lists the preferred form last.
  if (CorpoAlternativo.empty()) {
    Texto = ParteTexto(Html ? "text/html" : "text/plain", Corpo);
  } else {
    // The hyphen is not in the base64 alphabet, so no encoded line can look like the boundary.
    const std::string Fronteira = "alt-" + Aleatorio();
    Texto = "Content-Type: multipart/alternative; boundary=\"" + Fronteira + "\"\r\n\r\n" + "--" +
            Fronteira + "\r\n" + ParteTexto("text/plain", CorpoAlternativo) + "--" + Fronteira +
            "\r\n" + ParteTexto("text/html", Corpo) + "--" + Fronteira + "--\r\n";
  }
  // Without attachments the Content-Type that opens Texto completes the message's own headers;
  // with them, the same text becomes the first part of multipart/mixed.
  if (FAnexos.empty()) return M + Texto;

  // Its prefix differs from that of the inner boundary, so the two levels cannot be mixed up.
  const std::string Fronteira = "mix-" + Aleatorio();
  M += "Content-Type: multipart/mixed; boundary=\"" + Fronteira + "\"\r\n\r\n";
  M += "--" + Fronteira + "\r\n" + Texto;
  for (const auto& A : FAnexos) {
    const std::string Nome = CodificaCabecalho(A.Nome);
    M += "--" + Fronteira + "\r\n";
    M += "Content-Type: " + TipoDoAnexo(A.Nome) + "; name=\"" + Nome + "\"\r\n";
    M += "Content-Transfer-Encoding: base64\r\n";
    M += std::string("Content-Disposition: ") + (AnexosEmLinha ? "inline" : "attachment") + "; filename=\"" + Nome +
         "\"\r\n\r\n";
    M += QuebraBase64(A.Dados);
  }
  return M + "--" + Fronteira + "--\r\n";
}

void TVEZuMail::Envia() {
  // Outside the try: an exception from AntesEnviar goes to the caller without passing through
  // AoFalhar.
  if (AntesEnviar) AntesEnviar();
  try {
    EnviaMensagem();
  } catch (const EVEZuMail& E) {
    // True from AoFalhar means the failure was dealt with: Envia returns normally, but AposEnviar
    // does not run.
    if (AoFalhar && AoFalhar(E.what())) return;
    throw;
  }
  if (AposEnviar) AposEnviar();
}

void TVEZuMail::EnviaMensagem() {
  if (FPara.empty() && FCopias.empty() && FCopiasOcultas.empty())
    throw EVEZuMail("Nenhum destinatário informado para o e-mail.");
  if (Port < 1 || Port > 65535) throw EVEZuMail("Porta SMTP inválida: " + std::to_string(Port));
  ConfereLinha(Host, "Servidor");
  if (AoAvancar) AoAvancar(TPassoEnvio::InicioProcesso);
  // Built once, so every try carries the same Message-ID and date and a receiver can recognise a
  // repeat.
  const std::string Mensagem = MontaMensagem();

  static std::once_flag Iniciado;
  std::call_once(Iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  std::string Falha;
  // At least one try is made, even with Tentativas at 0 or below. Tries follow one another without
  // a pause, whatever the failure was.
  for (int Tentativa = 0; Tentativa < std::max(1, Tentativas); ++Tentativa) {
    // A new handle, reading position and conversation for each try, so the message is read from
    // its start and the recipients are counted from zero.
    const std::unique_ptr<CURL, TLiberaCurlMail> Curl(curl_easy_init());
    if (!Curl) throw EVEZuMail("Falha ao iniciar o envio de e-mail.");
    CURL* C = Curl.get();
    std::unique_ptr<curl_slist, TLiberaListaMail> Destinos;
    // The order To, Cc, Bcc is the one TConversa counts by. libcurl does not copy this list, so
    // Destinos must live until the transfer ends.
    for (const auto* L : {&FPara, &FCopias, &FCopiasOcultas})
      for (const auto& E : *L)
        Destinos.reset(curl_slist_append(Destinos.release(), ("<" + E + ">").c_str()));
    const std::string Url =
        std::string(SetSSL ? "smtps://" : "smtp://") + Host + ":" + std::to_string(Port);
    const std::string Remetente = "<" + De + ">";
    TLeitura Leitura{&Mensagem};
    char Erro[CURL_ERROR_SIZE] = {};
    TConversa Conversa{&AoAvancar, FPara.size(), FCopias.size(), FCopiasOcultas.size(),
                       !FResponderPara.empty()};
    curl_easy_setopt(C, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(C, CURLOPT_MAIL_FROM, Remetente.c_str());
    curl_easy_setopt(C, CURLOPT_MAIL_RCPT, Destinos.get());
    curl_easy_setopt(C, CURLOPT_READFUNCTION, LeMensagem);
    curl_easy_setopt(C, CURLOPT_READDATA, &Leitura);
    curl_easy_setopt(C, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(C, CURLOPT_ERRORBUFFER, Erro);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(C, CURLOPT_NOSIGNAL, 1L);
    // Limits one try, not the whole sending: 30 seconds with 3 tries can take 90.
    curl_easy_setopt(C, CURLOPT_TIMEOUT, TimeOutSegundos);
    curl_easy_setopt(C, CURLOPT_DEBUGFUNCTION, Acompanha);
    curl_easy_setopt(C, CURLOPT_DEBUGDATA, &Conversa);
    // libcurl calls the debug function only in verbose mode; without it there would be no steps
    // and no server answer.
    curl_easy_setopt(C, CURLOPT_VERBOSE, 1L);
    // QUIT goes out within the transfer, where the steps are followed.
    curl_easy_setopt(C, CURLOPT_FORBID_REUSE, 1L);
    // CURLUSESSL_ALL makes the transfer fail when the server offers no STARTTLS, before any login.
    // Only a loopback host with SetTLS off skips it; with SetSSL the connection is encrypted from
    // its first byte.
    if (!SetSSL && (SetTLS || !Loopback(Host)))
      curl_easy_setopt(C, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!ArquivoCA.empty()) curl_easy_setopt(C, CURLOPT_CAINFO, ArquivoCA.c_str());
    if (!Usuario.empty()) {
      curl_easy_setopt(C, CURLOPT_USERNAME, Usuario.c_str());
      curl_easy_setopt(C, CURLOPT_PASSWORD, Senha.c_str());
    }
    // Reported again on each try, so AoAvancar must accept repeated steps.
    Conversa.Avanca(TPassoEnvio::InicioEnvio);
    Conversa.Avanca(TPassoEnvio::Cabecalhos);
    const CURLcode Codigo = curl_easy_perform(C);
    if (Codigo == CURLE_OK) {
      Conversa.Avanca(TPassoEnvio::Fim);
      return;
    }
    Falha = Erro[0] ? Erro : curl_easy_strerror(Codigo);
    const std::string& Resposta = Conversa.Resposta;
    // Only a refusal is added, such as a last line starting with 550. After a timeout the last
    // line may be a 250, which would mislead.
    if (Resposta.starts_with('4') || Resposta.starts_with('5')) Falha += " (" + Resposta + ")";
  }
  throw EVEZuMail("Falha ao enviar e-mail: " + Falha);
}

void TVEZuMail::RegistraAviso(const void* Dono, std::function<void()> Aviso) {
  // Leaves one notice per owner: registering again replaces the earlier one.
  RemoveAviso(Dono);
  FAvisos.emplace_back(Dono, std::move(Aviso));
}

void TVEZuMail::RemoveAviso(const void* Dono) {
  std::erase_if(FAvisos, [Dono](const auto& A) { return A.first == Dono; });
}
