// The server road (EstradaServidor.h) with two application servers and 20
// clients of both at once, for 10 s, and the backup of what they wrote.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "platform/db/UpdateSql.h"
#include "tests/server/programa/EstradaServidor.h"

namespace {

// Clients go to the servers by index modulo 2, so 20 of them put ten on each.
constexpr int ClientesEstrada = 20;
constexpr auto DuracaoEstrada = std::chrono::seconds(10);

class EstradaServidor : public ::testing::Test {
protected:
  TEstradaServidor Estrada{2};
};

TEST_F(EstradaServidor, DoisServidoresSobreUmBancoNaoPerdemNemRepetem) {
  // Clients of the two servers read one counter; the first saves; the
  // second's save, of what it read before, is refused and reported.
  {
    // A works through server 0 and B through server 1, so the check on what B read has to hold
    // across two processes that share nothing but the database.
    TClienteEstrada A(Estrada.Conecta(0)), B(Estrada.Conecta(1));
    TKvClientDataSet &DA = A.Contador, &DB = B.Contador;
    // Both datasets are opened before either saves. If B read after A's save it would hold the new
    // CNAE, and no conflict would arise.
    TClienteEstrada::Abre(DA, PrimeiroContador);
    TClienteEstrada::Abre(DB, PrimeiroContador);
    EXPECT_TRUE(TClienteEstrada::Soma(DA));
    std::string Mensagem;
    // The increment is written out here instead of calling Soma, which reduces a conflict to
    // false, because the text of the error is what gets compared.
    DB.Edit();
    DB.FieldByName("CNAE").SetAsInteger(DB.FieldByName("CNAE").AsInteger() + 1);
    DB.Post();
    try {
      // If this save went through, Mensagem would stay empty and the comparison below would fail.
      DB.ApplyUpdates(0);
    } catch (const EReconcileError& E) {
      Mensagem = E.what();
    }
    EXPECT_EQ(Mensagem, MensagemRegistroAlterado);
    // A took the counter from 0 to 1. B also read 0 and would have written 1, so it is the message
    // above that shows the refusal.
    EXPECT_EQ(Estrada.LeComoDono("select CNAE from EMPRESAS where PK = " + std::to_string(PrimeiroContador)),
              TLinhas{{"1"}});
  }

  // Everyone is connected before Fim is computed, so logging in takes nothing from the 10 seconds.
  std::vector<std::unique_ptr<TClienteEstrada>> Clientes;
  for (int I = 0; I < ClientesEstrada; ++I)
    Clientes.push_back(std::make_unique<TClienteEstrada>(Estrada.Conecta(I % 2)));
  std::vector<TResultadoCliente> Resultados(ClientesEstrada);
  const auto Fim = std::chrono::steady_clock::now() + DuracaoEstrada;
  std::vector<std::thread> Threads;
  // Each thread writes only to its own element of a vector sized beforehand, so no lock is needed;
  // the totals are read after the joins.
  for (int I = 0; I < ClientesEstrada; ++I)
    Threads.emplace_back([&, I] { RodaClienteEstrada(*Clientes[I], I, Fim, Resultados[I]); });
  for (std::thread& T : Threads) T.join();

  long Operacoes = 0, Erros = 0, Conflitos = 0;
  std::multiset<int> Chaves;
  std::set<int> Inseridas;
  // Starts at 1 for A's save above, which is in no client's result: 7 acknowledged increments on
  // this counter must leave 8.
  std::map<int, int> Somados{{PrimeiroContador, 1}};
  for (const TResultadoCliente& R : Resultados) {
    EXPECT_EQ(R.Erro, "");
    Operacoes += R.Operacoes;
    Erros += R.Erros;
    Conflitos += R.Conflitos;
    Chaves.insert(R.Chaves.begin(), R.Chaves.end());
    Inseridas.insert(R.Inseridas.begin(), R.Inseridas.end());
    for (const auto& [Pk, N] : R.Somados) Somados[Pk] += N;
  }
  long ChavesRepetidas = 0;
  // upper_bound jumps to the next distinct key, so a key handed out three times adds 2.
  for (auto I = Chaves.begin(); I != Chaves.end(); I = Chaves.upper_bound(*I))
    ChavesRepetidas += static_cast<long>(Chaves.count(*I)) - 1;
  // Every acknowledged company is there, once, and no other.
  std::set<int> Gravadas;
  for (const auto& Linha : Estrada.LeComoDono("select PK from EMPRESAS where NOME starting with 'Cliente '"))
    Gravadas.insert(std::stoi(Linha[0]));
  long Perdidas = 0;
  for (int Chave : Inseridas) Perdidas += Gravadas.contains(Chave) ? 0 : 1;
  // Stored rows minus the acknowledged ones found. With 10 acknowledged, 9 of them stored and 1
  // unknown row, it is 10 + 1 - 10 = 1.
  const long AMais = static_cast<long>(Gravadas.size() + Perdidas - Inseridas.size());
  std::cout << "Estrada do servidor: " << Operacoes << " operações de " << ClientesEstrada << " clientes em "
            << DuracaoEstrada.count() << " s; " << Erros << " erros, " << Conflitos << " conflitos informados, "
            << Perdidas << " linhas perdidas, " << AMais << " a mais, " << ChavesRepetidas << " chaves repetidas.\n";
  RecordProperty("operacoes", std::to_string(Operacoes));
  // Without any operation the zero counts below would pass while proving nothing. Conflicts are
  // printed but not limited, since clients compete for the same counters.
  EXPECT_GT(Operacoes, 0);
  EXPECT_EQ(Erros, 0);
  EXPECT_EQ(ChavesRepetidas, 0);
  EXPECT_EQ(Perdidas, 0);
  EXPECT_EQ(AMais, 0);
  // Every acknowledged increment counted, none lost to the other server.
  for (const auto& [Pk, N] : Somados) {
    SCOPED_TRACE(Pk);
    EXPECT_EQ(Estrada.LeComoDono("select CNAE from EMPRESAS where PK = " + std::to_string(Pk)), TLinhas{{std::to_string(N)}});
  }

  // The backup of what they wrote, restored into a new database, holds the same companies.
  const std::string Empresas = "select PK, NOME, CNAE from EMPRESAS order by PK";
  // The process number keeps the file apart from that of another run on the same machine.
  const std::filesystem::path Copia =
      std::filesystem::temp_directory_path() / ("kv-estrada-" + std::to_string(getpid()) + ".fbk");
  Estrada.CopiaDeSeguranca(Copia);
  const std::string Restaurado = Estrada.Restaura(Copia, "restaurado.fdb");
  std::filesystem::remove(Copia);
  // Both reads are ordered by PK, so the rows compare position by position.
  EXPECT_EQ(Estrada.LeComoDono(Empresas, Restaurado), Estrada.LeComoDono(Empresas));
}

}  // namespace
