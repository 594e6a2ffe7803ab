#pragma once
// A client logged in to the server on company 1 (of group 1), as the
// program's start-up leaves it, for the screen tests: the server's session
// runs in this process (no TCP, no thread), or, with the environment
// variable KV_TELAS_TCP set or TCP asked for, a real server on 127.0.0.1.
// The store data module holds the company's settings, the screens' open
// routines are installed and the Barueri country codes lie beside the program.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "forms/comum/DefinicaoTela.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

class TCatalogoModulos;
class TClientDataSet;

enum class TTransporte { Padrao, Local, Tcp };

// The transport's name, as a parameterised test's name shows it.
inline void PrintTo(TTransporte Transporte, std::ostream* Saida) {
  *Saida << (Transporte == TTransporte::Tcp ? "Tcp" : Transporte == TTransporte::Local ? "Local" : "Padrao");
}

// The users besides ADMINISTRADOR: COMUM (key 10) with every right on the
// six registrations, SEMACESSO (12) without the access right there.
inline constexpr const char* SenhaUsuarioTeste = "Teste-1";

// Every product given the tax fields and the indirect cost factor that the
// product form requires before it saves.
inline constexpr const char* CamposExigidosDoProduto =
    "update PRODUTOS set FK_ORIGEMMERCADORIA = 1, FK_SITUACAOTRIBUTARIAICMS = 1, FK_ENQUADRAMENTOIPI = 999,"
    " FK_TIPOCALCULOPISCOFINS = 1, FK_SITUACAOTRIBUTARIAPIS = 1, FK_SITUACAOTRIBUTARIACOFINS = 1,"
    " FATORCUSTOINDIRETOPRODUCAO = 100";

class TSessaoTelas {
public:
  // Catalogo: the module definitions the server serves, its own by default.
  explicit TSessaoTelas(const std::string& Usuario = "ADMINISTRADOR", TTransporte Transporte = TTransporte::Padrao,
                        const TCatalogoModulos* Catalogo = nullptr);
  ~TSessaoTelas();
  TSessaoTelas(const TSessaoTelas&) = delete;
  TSessaoTelas& operator=(const TSessaoTelas&) = delete;

  // Statements run and committed on the server's database.
  void Executa(const std::vector<std::string>& Comandos);
  // The demonstration data loaded as the database tool loads it, and the
  // company and the store settings read again, as a login after it reads them.
  void CarregaDemonstracao();
  TLinhas Linhas(const std::string& Sql);
  // The server's database, for another user's transaction.
  TKvDataBase& Banco() { return FBanco->Banco; }
  // The first value of the first row; "nenhuma" without rows.
  std::string Valor(const std::string& Sql);
  // The select's rows read from the server's database into the dataset,
  // which opens on them with the columns a provider gives: the caller's
  // dataset for the routines and dialogs that work on one.
  void LeDataSet(TClientDataSet& DataSet, const std::string& Sql);
  bool PorTcp() const { return FTcp != nullptr; }
  // Over TCP: the server stops (its sessions end), and starts again on its
  // port and database, stopped or not.
  void ParaServidor();
  void ReiniciaServidor();
  // The server's postal-code database made by the statements.
  void ConfiguraCorreio(const std::vector<std::string>& Comandos);
  // The server's reference-tables database made by the statements.
  void ConfiguraTabelas(const std::vector<std::string>& Comandos);
  // The municipalities and postal codes looked up in the server's own
  // database, as the demonstration's settings have them.
  void CorreioNoProprioBanco();
  // In this process: the modules opened ("AbreModulo DMCadRegiao"), the
  // providers read ("GetRecords dspCadRegiao"), the changes applied
  // ("ApplyUpdates dspCadRegiao") and the transactions' requests
  // ("DataRequest dspCadRegiao 1": a transaction's start), in order.
  const std::vector<std::string>& Pedidos() const;
  // In this process: the encoded deltas of the changes applied, in order.
  const std::vector<std::string>& Deltas() const;
  // In this process: Acao runs as each request reaches the server, before it
  // is served (the test holds the server there); an empty one ends that.
  void AoAtender(std::function<void(const TMensagem& Pedido)> Acao);

private:
  TServidorTeste& ServidorTcp();
  class TSessaoGravada;
  std::unique_ptr<TSessaoGravada> FGravada;
  std::unique_ptr<TServidorLocal> FLocal;
  std::unique_ptr<TServidorTeste> FTcp;
  std::unique_ptr<TBancoTeste> FBanco;
};

// The screen of that class among the areas' lists; raises when none is.
const DefinicaoTela& TelaDaClasse(const std::string& Classe);

// A W x H picture of one colour as a 24-bit Windows bitmap, in hexadecimal.
std::string BitmapHexadecimal(int W, int H);

// The first row with that value in the field made current; false (at the
// end) when none has it.
bool Vai(TClientDataSet& D, const std::string& Campo, const std::string& Valor);

// The routines opened by the buttons, with their values, instead of the
// forms, while it lives.
class TRotinasGravadas {
public:
  TRotinasGravadas();
  ~TRotinasGravadas();
  std::vector<std::string> Abertas;
};
