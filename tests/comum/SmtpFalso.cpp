#include "tests/comum/SmtpFalso.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

struct TSmtpFalso::TImpl {
  int Escuta = -1;
  int Porta = 0;
  std::atomic<bool> Parar = false;
  mutable std::mutex Trava;
  std::vector<TMensagemSmtp> Recebidas;
  int ARecusar = 0;
  int Recusadas = 0;
  std::thread Execucao;

  // One line without its CR LF; false when the peer closed.
  static bool LeLinha(int S, std::string& Pendente, std::string& Linha) {
    for (;;) {
      const size_t Fim = Pendente.find("\r\n");
      if (Fim != std::string::npos) {
        Linha = Pendente.substr(0, Fim);
        Pendente.erase(0, Fim + 2);
        return true;
      }
      char Bloco[4096];
      const ssize_t N = recv(S, Bloco, sizeof Bloco, 0);
      if (N <= 0) return false;
      Pendente.append(Bloco, static_cast<size_t>(N));
    }
  }

  static void Escreve(int S, const std::string& Texto) {
    const std::string Linha = Texto + "\r\n";
    send(S, Linha.data(), Linha.size(), MSG_NOSIGNAL);
  }

  static std::string Endereco(const std::string& Linha) {
    const size_t A = Linha.find('<'), F = Linha.find('>');
    return A == std::string::npos || F == std::string::npos ? "" : Linha.substr(A + 1, F - A - 1);
  }

  void Atende(int S) {
    std::string Pendente, Linha;
    TMensagemSmtp Atual;
    Escreve(S, "220 localhost ESMTP teste");
    while (LeLinha(S, Pendente, Linha)) {
      const std::string Comando = Linha.substr(0, 4);
      if (Comando == "EHLO" || Comando == "HELO") {
        Escreve(S, "250-localhost");
        Escreve(S, "250 8BITMIME");
      } else if (Comando == "MAIL") {
        Atual = {};
        Atual.De = Endereco(Linha);
        Escreve(S, "250 OK");
      } else if (Comando == "RCPT") {
        Atual.Para.push_back(Endereco(Linha));
        Escreve(S, "250 OK");
      } else if (Comando == "DATA") {
        Escreve(S, "354 fim com .");
        while (LeLinha(S, Pendente, Linha) && Linha != ".")
          Atual.Dados += (Linha.starts_with("..") ? Linha.substr(1) : Linha) + "\r\n";
        const std::lock_guard Guarda(Trava);
        if (ARecusar > 0) {
          --ARecusar;
          ++Recusadas;
          Escreve(S, "451 tente mais tarde");
        } else {
          Recebidas.push_back(Atual);
          Escreve(S, "250 OK");
        }
      } else if (Comando == "QUIT") {
        Escreve(S, "221 tchau");
        return;
      } else if (Comando == "RSET" || Comando == "NOOP") {
        Escreve(S, "250 OK");
      } else {
        Escreve(S, "502 comando desconhecido");
      }
    }
  }

  void Executa() {
    while (!Parar) {
      pollfd P{Escuta, POLLIN, 0};
      if (poll(&P, 1, 50) <= 0) continue;
      const int S = accept(Escuta, nullptr, nullptr);
      if (S < 0) continue;
      Atende(S);
      close(S);
    }
  }
};

TSmtpFalso::TSmtpFalso(const std::string& Endereco) : FImpl(std::make_unique<TImpl>()) {
  sockaddr_in Local{};
  Local.sin_family = AF_INET;
  if (inet_pton(AF_INET, Endereco.c_str(), &Local.sin_addr) != 1)
    throw std::runtime_error("SMTP falso: endereço inválido " + Endereco);
  FImpl->Escuta = socket(AF_INET, SOCK_STREAM, 0);
  socklen_t Tamanho = sizeof Local;
  if (FImpl->Escuta < 0 || bind(FImpl->Escuta, reinterpret_cast<sockaddr*>(&Local), Tamanho) ||
      listen(FImpl->Escuta, 4) ||
      getsockname(FImpl->Escuta, reinterpret_cast<sockaddr*>(&Local), &Tamanho))
    throw std::runtime_error("SMTP falso: não abriu a porta");
  FImpl->Porta = ntohs(Local.sin_port);
  FImpl->Execucao = std::thread([this] { FImpl->Executa(); });
}

TSmtpFalso::~TSmtpFalso() {
  FImpl->Parar = true;
  FImpl->Execucao.join();
  close(FImpl->Escuta);
}

int TSmtpFalso::Porta() const { return FImpl->Porta; }

void TSmtpFalso::RecusaProximas(int N) {
  const std::lock_guard Guarda(FImpl->Trava);
  FImpl->ARecusar = N;
}

std::vector<TMensagemSmtp> TSmtpFalso::Recebidas() const {
  const std::lock_guard Guarda(FImpl->Trava);
  return FImpl->Recebidas;
}

int TSmtpFalso::Recusadas() const {
  const std::lock_guard Guarda(FImpl->Trava);
  return FImpl->Recusadas;
}
