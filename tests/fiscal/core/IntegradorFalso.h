#pragma once
// A fiscal Integrador for the tests, on a thread of its own.
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/comum/CertificadosTeste.h"

// The Integrador's side: takes the command files it accepts from the input
// folder and writes the answer Responde gives into the output folder.
class TIntegradorFalso {
public:
  using TResposta = std::function<std::string(int Sessao, const std::string& Comando)>;
  TIntegradorFalso(const fs::path& Entrada, const fs::path& Saida, TResposta Responde,
                   std::function<bool(const std::string&)> Aceita = {})
      : FEntrada(Entrada),
        FSaida(Saida),
        FResponde(std::move(Responde)),
        FAceita(std::move(Aceita)) {
    FTrabalho = std::thread([this] { Trabalha(); });
  }
  ~TIntegradorFalso() {
    FParar = true;
    FTrabalho.join();
  }
  std::vector<std::string> Recebidos() const {
    const std::lock_guard Guarda(FTrava);
    return FRecebidos;
  }

private:
  void Trabalha() {
    while (!FParar) {
      std::error_code Erro;
      for (const auto& Item : fs::directory_iterator(FEntrada, Erro)) {
        const std::string Nome = Item.path().filename().string();
        if (Item.path().extension() != ".xml" || (FAceita && !FAceita(Nome))) continue;
        const std::string Comando = LeArquivo(Item.path());
        fs::remove(Item.path());
        std::smatch M;
        std::regex_search(Comando, M, std::regex("<Valor>([0-9]+)</Valor>"));
        const int Sessao = std::stoi(M[1]);
        {
          const std::lock_guard Guarda(FTrava);
          FRecebidos.push_back(Nome);
        }
        GravaArquivo(FSaida / ("resposta-" + std::to_string(Sessao) + ".xml"),
                     FResponde(Sessao, Comando));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  fs::path FEntrada, FSaida;
  TResposta FResponde;
  std::function<bool(const std::string&)> FAceita;
  std::atomic<bool> FParar = false;
  mutable std::mutex FTrava;
  std::vector<std::string> FRecebidos;
  std::thread FTrabalho;
};

// An answer file of the session with Corpo inside its "Integrador" group.
inline std::string RespostaIntegrador(int Sessao, const std::string& Corpo) {
  return "<Integrador><Identificador><Valor>" + std::to_string(Sessao) +
         "</Valor></Identificador>" + Corpo + "</Integrador>";
}
