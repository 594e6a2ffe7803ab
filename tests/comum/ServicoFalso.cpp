/*
 * Runs an httplib server on a thread of its own, records each request and answers it from a list
 * of configured routes. Inicia binds the port and waits until the server is running, so the
 * address is usable as soon as a constructor returns. Test code and request handlers share the
 * routes, the recorded requests and the stop flag under Trava. The destructor raises that flag
 * before it stops the server, so that a delayed answer does not hold it up.
 */
#include "tests/comum/ServicoFalso.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

// Changes only ASCII letters and keeps the length, which AcaoSoap relies on.
std::string Minusculas(std::string Texto) {
  for (char& C : Texto)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return Texto;
}

std::string SemAspas(std::string Texto) {
  if (Texto.size() >= 2 && Texto.front() == '"' && Texto.back() == '"')
    Texto = Texto.substr(1, Texto.size() - 2);
  return Texto;
}

std::string AcaoSoap(const httplib::Request& R) {
  // The header wins over the parameter of the content type.
  if (R.has_header("SOAPAction")) return SemAspas(R.get_header_value("SOAPAction"));
  const std::string Tipo = R.get_header_value("Content-Type");
  // The search runs on a lower-case copy, but the value is cut from the original, so its letter
  // case is kept. With action="urn:x"; charset=utf-8 the text after the 7 characters of "action="
  // is cut at the semicolon and loses its quotes, leaving urn:x.
  const size_t Pos = Minusculas(Tipo).find("action=");
  if (Pos == std::string::npos) return {};
  std::string Valor = Tipo.substr(Pos + 7);
  const size_t Fim = Valor.find(';');
  if (Fim != std::string::npos) Valor.resize(Fim);
  return SemAspas(Valor);
}

std::string NomeDoCliente(const httplib::Request& R) {
  if (!R.ssl) return {};
  // This call hands over a reference of its own, hence the X509_free below.
  X509* Certificado = SSL_get_peer_certificate(R.ssl);
  if (!Certificado) return {};
  // Starts zeroed, so a subject without a common name gives an empty string; a name above 255
  // bytes is cut.
  char Nome[256] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(Certificado), NID_commonName, Nome, sizeof Nome);
  X509_free(Certificado);
  return Nome;
}

// An empty Metodo or SoapAction matches any. Conforme, when set, is used in place of Respostas;
// without it, Respostas holds at least one answer.
struct TRota {
  std::string Metodo, Caminho, SoapAction;
  std::deque<TRespostaFalsa> Respostas;
  TServicoFalso::TRespostaConforme Conforme;
};

}  // namespace

std::string TRequisicaoRecebida::Cabecalho(const std::string& Nome) const {
  for (const auto& [Chave, Valor] : Cabecalhos)
    if (Minusculas(Chave) == Minusculas(Nome)) return Valor;
  return {};
}

struct TServicoFalso::TImpl {
  std::unique_ptr<httplib::Server> Servidor;
  std::thread Execucao;
  int Porta = 0;
  bool Tls = false;
  // Mutable so that the const readers can lock it too.
  mutable std::mutex Trava;
  std::condition_variable Parada;
  bool Parando = false;
  std::vector<TRota> Rotas;
  std::vector<TRequisicaoRecebida> Recebidas;

  void Inicia() {
    if (!Servidor->is_valid()) throw std::runtime_error("serviço falso: certificados inválidos");
    const auto Trata = [this](const httplib::Request& R, httplib::Response& S) { Atende(R, S); };
    // These five handlers take every path, so a request that fits no route still reaches Atende,
    // is recorded and gets its 404 there.
    Servidor->Get(".*", Trata);
    Servidor->Post(".*", Trata);
    Servidor->Put(".*", Trata);
    Servidor->Delete(".*", Trata);
    Servidor->Patch(".*", Trata);
    // An answer's header and body leave at once, not held until the client's
    // delayed acknowledgement of the header.
    Servidor->set_tcp_nodelay(true);
    // Binding before the thread starts makes the port known here and lets a failure throw to the
    // constructor's caller.
    Porta = Servidor->bind_to_any_port("127.0.0.1");
    if (Porta <= 0) throw std::runtime_error("serviço falso: sem porta");
    Execucao = std::thread([this] { Servidor->listen_after_bind(); });
    while (!Servidor->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  void Atende(const httplib::Request& R, httplib::Response& S) {
    TRequisicaoRecebida Recebida{R.method,
                                 R.path,
                                 AcaoSoap(R),
                                 R.get_header_value("Content-Type"),
                                 {R.headers.begin(), R.headers.end()},
                                 R.body,
                                 NomeDoCliente(R),
                                 R.target};
    // Held while the route is chosen and while Conforme runs, so that function must not call back
    // into Responde, Recebidas or the other locking methods. The wait below gives the lock up
    // during the delay.
    std::unique_lock Guarda(Trava);
    // Recorded before the delay, so a test can see the request while its answer is still pending.
    Recebidas.push_back(Recebida);
    TRespostaFalsa Resposta{404, "rota não configurada: " + R.path, "text/plain", 0};
    // The first route that fits wins, in the order they were added; an early route with an empty
    // method hides later ones for the same path and action.
    for (TRota& Rota : Rotas) {
      if ((!Rota.Metodo.empty() && Rota.Metodo != R.method) || Rota.Caminho != R.path ||
          (!Rota.SoapAction.empty() && Rota.SoapAction != Recebida.SoapAction))
        continue;
      if (Rota.Conforme) {
        Resposta = Rota.Conforme(Recebida);
        break;
      }
      Resposta = Rota.Respostas.front();
      // The last answer stays in the queue: with A and B configured, requests get A, B, B and so
      // on.
      if (Rota.Respostas.size() > 1) Rota.Respostas.pop_front();
      break;
    }
    // Stopping the service cuts the delay short.
    Parada.wait_for(Guarda, std::chrono::milliseconds(Resposta.AtrasoMs),
                    [this] { return Parando; });
    S.status = Resposta.Status;
    for (const auto& [Nome, Valor] : Resposta.Cabecalhos) S.set_header(Nome, Valor);
    S.set_content(Resposta.Corpo, Resposta.MimeType.c_str());
  }
};

TServicoFalso::TServicoFalso() : FImpl(std::make_unique<TImpl>()) {
  FImpl->Servidor = std::make_unique<httplib::Server>();
  FImpl->Inicia();
}

TServicoFalso::TServicoFalso(const TTls& Tls) : FImpl(std::make_unique<TImpl>()) {
  FImpl->Tls = true;
  // A null CA path means no client certificate is asked for.
  FImpl->Servidor = std::make_unique<httplib::SSLServer>(
      Tls.Certificado.c_str(), Tls.Chave.c_str(),
      Tls.CAClientes.empty() ? nullptr : Tls.CAClientes.c_str());
  FImpl->Inicia();
}

TServicoFalso::~TServicoFalso() {
  {
    // Setting the flag under the lock keeps a handler from missing it between its check and its
    // sleep.
    const std::lock_guard Guarda(FImpl->Trava);
    FImpl->Parando = true;
  }
  FImpl->Parada.notify_all();
  FImpl->Servidor->stop();
  // The listening thread uses the server, so it must end before FImpl is destroyed.
  FImpl->Execucao.join();
}

void TServicoFalso::Responde(const std::string& Metodo, const std::string& Caminho,
                             const std::string& SoapAction, TRespostaFalsa Resposta) {
  const std::lock_guard Guarda(FImpl->Trava);
  // The three texts must be equal for the answer to join an existing route; otherwise it starts a
  // new one at the end.
  for (TRota& Rota : FImpl->Rotas)
    if (Rota.Metodo == Metodo && Rota.Caminho == Caminho && Rota.SoapAction == SoapAction) {
      Rota.Respostas.push_back(std::move(Resposta));
      return;
    }
  FImpl->Rotas.push_back({Metodo, Caminho, SoapAction, {std::move(Resposta)}});
}

void TServicoFalso::Responde(const std::string& Metodo, const std::string& Caminho, const std::string& SoapAction,
                             TRespostaConforme Resposta) {
  const std::lock_guard Guarda(FImpl->Trava);
  FImpl->Rotas.push_back({Metodo, Caminho, SoapAction, {}, std::move(Resposta)});
}

std::string TServicoFalso::Url(const std::string& Caminho) const {
  return std::string(FImpl->Tls ? "https" : "http") +
         "://127.0.0.1:" + std::to_string(FImpl->Porta) + Caminho;
}

int TServicoFalso::Porta() const { return FImpl->Porta; }

std::vector<TRequisicaoRecebida> TServicoFalso::Recebidas() const {
  const std::lock_guard Guarda(FImpl->Trava);
  // Returns a copy, so the caller can read it while further requests arrive.
  return FImpl->Recebidas;
}

size_t TServicoFalso::QuantasRecebidas() const {
  const std::lock_guard Guarda(FImpl->Trava);
  return FImpl->Recebidas.size();
}

TRequisicaoRecebida TServicoFalso::UltimaRecebida() const {
  const std::lock_guard Guarda(FImpl->Trava);
  if (FImpl->Recebidas.empty()) throw std::logic_error("serviço falso: nenhuma requisição recebida");
  return FImpl->Recebidas.back();
}
