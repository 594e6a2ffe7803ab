#pragma once
// A local IPP service in CUPS's place for the printing tests.
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

// The unsigned number of Bytes bytes at P, most significant first.
unsigned Grande(const std::string& B, size_t P, int Bytes);

// Records each request and answers it.
class TFilaFalsa {
public:
  struct TPedido {
    int Operacao = 0;
    std::map<std::string, std::string> Atributos;  // integers in decimal
    std::string Documento;
  };

  // Recusas: the status answered to an operation instead of success.
  explicit TFilaFalsa(std::map<int, int> Recusas = {}) : FRecusas(std::move(Recusas)) {
    FServidor.Post(".*", [this](const httplib::Request& Pedido, httplib::Response& Resposta) {
      Resposta.set_content(Responde(Pedido.body), "application/ipp");
    });
    FServidor.set_keep_alive_max_count(1);  // no idle connection holds the server at its end
    FPorta = FServidor.bind_to_any_port("127.0.0.1");
    FLinha = std::thread([this] { FServidor.listen_after_bind(); });
    // A stop before the loop runs would be lost and the join would wait forever.
    while (!FServidor.is_running()) std::this_thread::yield();
  }
  ~TFilaFalsa() {
    FServidor.stop();
    FLinha.join();
  }
  int Porta() const { return FPorta; }
  // The printers CUPS lists (CUPS-Get-Printers); none unless set.
  void ListaImpressoras(std::vector<std::string> Nomes) {
    std::lock_guard L(FTrava);
    FImpressoras = std::move(Nomes);
  }
  std::vector<TPedido> Pedidos() {
    std::lock_guard L(FTrava);
    return FPedidos;
  }

private:
  httplib::Server FServidor;
  std::thread FLinha;
  int FPorta = 0;
  std::map<int, int> FRecusas;
  std::mutex FTrava;
  std::vector<TPedido> FPedidos;
  std::vector<std::string> FImpressoras;

  void Impressora(std::string& R, const std::string& Nome) {
    R += '\x04';
    Atributo(R, 0x42, "printer-name", Nome);
    Atributo(R, 0x45, "printer-uri-supported", "ipp://127.0.0.1:" + std::to_string(FPorta) + "/printers/" + Nome);
    Atributo(R, 0x41, "printer-make-and-model", "Laser " + Nome);
    Atributo(R, 0x41, "printer-location", "Sala " + Nome);
    Atributo(R, 0x23, "printer-state", std::string("\0\0\0\x03", 4));
    Atributo(R, 0x22, "printer-is-accepting-jobs", "\x01");
  }

  static void Atributo(std::string& S, char Tipo, const std::string& Nome, const std::string& Valor) {
    S += Tipo;
    S += static_cast<char>(Nome.size() >> 8), S += static_cast<char>(Nome.size() & 0xFF), S += Nome;
    S += static_cast<char>(Valor.size() >> 8), S += static_cast<char>(Valor.size() & 0xFF), S += Valor;
  }

  std::string Responde(const std::string& Corpo) {
    TPedido Pedido;
    Pedido.Operacao = static_cast<int>(Grande(Corpo, 2, 2));
    size_t P = 8;
    std::string Ultimo;
    while (P < Corpo.size()) {
      const unsigned char Tipo = static_cast<unsigned char>(Corpo[P++]);
      if (Tipo == 0x03) break;
      if (Tipo < 0x10) continue;  // a group begins
      const size_t TamanhoNome = Grande(Corpo, P, 2);
      std::string Nome = Corpo.substr(P + 2, TamanhoNome);
      P += 2 + TamanhoNome;
      const size_t TamanhoValor = Grande(Corpo, P, 2);
      std::string Valor = Corpo.substr(P + 2, TamanhoValor);
      P += 2 + TamanhoValor;
      if (Nome.empty()) continue;  // further values of the same attribute
      if (Tipo == 0x21 || Tipo == 0x23) Valor = std::to_string(Grande(Valor, 0, 4));
      Pedido.Atributos[Nome] = Valor;
    }
    Pedido.Documento = Corpo.substr(std::min(P, Corpo.size()));
    const int Situacao = FRecusas.count(Pedido.Operacao) ? FRecusas[Pedido.Operacao] : 0;
    {
      std::lock_guard L(FTrava);
      FPedidos.push_back(Pedido);
    }
    std::string R = Corpo.substr(0, 2);
    R += static_cast<char>(Situacao >> 8), R += static_cast<char>(Situacao & 0xFF);
    R += Corpo.substr(4, 4);
    R += '\x01';
    Atributo(R, 0x47, "attributes-charset", "utf-8");
    Atributo(R, 0x48, "attributes-natural-language", "pt-br");
    if (Pedido.Operacao == 0x0005 && Situacao == 0) {
      R += '\x02';
      Atributo(R, 0x21, "job-id", std::string("\0\0\0\x2A", 4));
    }
    if (Pedido.Operacao == 0x4001 && Situacao == 0) {  // the default printer
      R += '\x04';
      Atributo(R, 0x42, "printer-name", "Padrao");
    }
    if (Pedido.Operacao == 0x000B) {  // a printer's attributes
      const std::string& Uri = Pedido.Atributos["printer-uri"];
      Impressora(R, Uri.substr(Uri.rfind('/') + 1));
    }
    if (Pedido.Operacao == 0x4002) {  // the printers
      std::lock_guard L(FTrava);
      for (const std::string& Nome : FImpressoras) Impressora(R, Nome);
    }
    R += '\x03';
    return R;
  }
};

// The CUPS calls of this process go to the service on Porta, no printer
// chosen by the environment.
void UsaServidor(int Porta);
