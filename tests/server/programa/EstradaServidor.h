#pragma once
// The server road of the tests and benchmarks: a Firebird server of the
// test's own, the database made on it by the database tool, application
// server programs over that one database (each with its settings by --ini,
// none with the owner's login), and clients of them reading, taking keys
// and saving.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/net/SocketConnection.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorFirebird.h"

// The companies whose CNAE the clients add one to, shared by every server,
// past the keys the generator hands out in a run.
inline constexpr int PrimeiroContador = 900001, Contadores = 4;

class TEstradaServidor {
public:
  // Raises when a step fails, with the tool's or the server's words.
  // Servidor: settings of section "Server" of every application server.
  explicit TEstradaServidor(int Servidores, const std::map<std::string, std::string>& Servidor = {});
  ~TEstradaServidor();
  TEstradaServidor(const TEstradaServidor&) = delete;
  TEstradaServidor& operator=(const TEstradaServidor&) = delete;

  const std::string& Banco() const { return FBanco; }
  // A client's connection to the application server, logged in as the administrator.
  std::unique_ptr<TKvSocketConnection> Conecta(int Servidor) const;
  // The owner's connection, for what a test sets up and checks; of the
  // road's database, or of another on the same server.
  TLinhas LeComoDono(const std::string& Sql) const;
  TLinhas LeComoDono(const std::string& Sql, const std::string& Banco) const;
  void ExecutaComoDono(const std::vector<std::string>& Comandos) const;
  // The backup of the database into the local file, and its restore into a
  // new database of the data folder (its server path answered), as the
  // owner runs gbak.
  void CopiaDeSeguranca(const std::filesystem::path& Copia) const;
  std::string Restaura(const std::filesystem::path& Copia, const std::string& Arquivo) const;
  // The application servers' processes, and the Firebird server's.
  std::vector<pid_t> ProcessosAplicacao() const;
  pid_t ProcessoFirebird() const { return FFirebird.Processo(); }
  // The password of a database user of the servers, from the first's settings.
  std::string SenhaUsuarioBanco(const std::string& Usuario) const;

private:
  struct TServidorAplicacao {
    std::filesystem::path Ini;
    int Porta = 0;
    pid_t Processo = -1;
    std::string Impressao;
  };
  void Roda(std::vector<std::string> Argumentos, std::vector<std::string> Ambiente = {}) const;
  std::unique_ptr<TBancoTeste> Dono(const std::string& Banco) const;

  TServidorFirebird FFirebird;
  std::string FBanco;
  std::vector<TServidorAplicacao> FServidores;
};

// A client of one server: the companies' module and the library's named reads.
struct TClienteEstrada {
  explicit TClienteEstrada(std::unique_ptr<TKvSocketConnection> C);
  static void Abre(TKvClientDataSet& Empresa, int Pk);
  // Adds one to the counter's CNAE: true when the save was acknowledged,
  // false when a conflict was reported.
  static bool Soma(TKvClientDataSet& Contador);

  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib, Modulo;
  TKvClientDataSet Contagem, Gerador, Nova, Contador;
};

// What one client saw acknowledged, and how long each operation took.
struct TResultadoCliente {
  long Operacoes = 0, Erros = 0, Conflitos = 0;
  std::vector<int> Chaves, Inseridas;
  std::map<int, int> Somados;  // acknowledged increments by company
  std::vector<std::chrono::microseconds> Tempos;
  std::string Erro;
};

// Until Fim, over and over: a count of the companies, a key from their
// generator (both named reads), a new company with it, and one added to a
// counter.
void RodaClienteEstrada(TClienteEstrada& C, int Numero, std::chrono::steady_clock::time_point Fim,
                        TResultadoCliente& R);
