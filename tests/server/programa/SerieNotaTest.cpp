// Invoice series over the protocol: one company's series with their current
// counters, and the numbers a sequential series gives the invoices saved
// without one.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Checks series counters and invoice numbers from both ends: changes travel through the protocol,
// and the stored result is read straight from the database through Banco. SetUp fills two
// companies with three series. Cliente logs a connection in and binds a remote module to it,
// Provedor opens one provider of that module, and NovaNota builds a posted invoice on such a data
// set, ready to be saved. A TCliente must outlive the data sets opened on it, because they are
// given the address of its module.
class SerieNotaServidor : public ::testing::Test {
protected:
  void SetUp() override {
    // Series 30 and 32 share code 1 in different companies, so a lookup by code alone would mix
    // them up. Series 31 is not sequential and has only the counter of type 76, set to 7.
    Executa(Banco.Banco,
            {
             "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
             "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 1)",
             "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO, ATIVO)"
             " values (30, 1, 1, 'SEQUENCIAL', 'S', 100, 'S')",
             "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ATIVO)"
             " values (31, 1, 2, 'DIGITADA', 'N', 'S')",
             "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, SEQUENCIAL, ULTIMONUMERO, ATIVO)"
             " values (32, 2, 1, 'DA OUTRA', 'S', 1, 'S')",
             "insert into KV_SEQUENCIA (FK_EMPRESAS, FK_TIPOCADASTRO, DIFERENCIADOR, SEQUENCIA) values (1, 76, 31, 7)"});
  }
  static std::unique_ptr<TKvClientDataSet> Provedor(TKvSharedConnection& Modulo, const std::string& Nome,
                                                    const std::vector<std::pair<std::string, TValor>>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Modulo;
    D->ProviderName = Nome;
    // FetchParams asks the provider for its parameters, so the server and provider name must be
    // set before it and the values filled in after it.
    D->FetchParams();
    for (const auto& [Parametro, Valor] : Valores) D->Params.ParamByName(Parametro).Value = Valor;
    D->Abre();
    return D;
  }
  struct TCliente {
    // Declared before Modulo so that it is destroyed after it: Modulo keeps a plain pointer to
    // this connection.
    std::unique_ptr<TKvSocketConnection> Conexao;
    TKvSharedConnection Modulo;
  };
  std::unique_ptr<TCliente> Cliente(const std::string& NomeModulo) {
    auto C = std::make_unique<TCliente>();
    C->Conexao = Servidor.Conecta();
    EntraComoAdministrador(*C->Conexao);
    C->Modulo.ParentConnection = C->Conexao.get();
    C->Modulo.ChildName = NomeModulo;
    return C;
  }
  // A new goods invoice of the series with the number given (0: none), posted.
  static std::unique_ptr<TKvClientDataSet> NovaNota(TKvSharedConnection& Modulo, int Empresa, int Serie, int Numero) {
    auto Nota = Provedor(Modulo, "dspCadNotaSaida",
                         {{"Pk", TValor::Inteiro32(-1)}, {"FK_EMPRESAS", TValor::Inteiro32(Empresa)},
                          {"cNotaServico", TValor::Texto("N")}, {"iUltimosDias", TValor::Inteiro32(0)},
                          {"iPkSerieNF", TValor::Inteiro32(0)}});
    // Shared by the threads of the concurrent test, hence atomic. Keys start at 1001 and only
    // grow, so within a test ordering by PK gives the order in which the invoices were made.
    static std::atomic<int> Chave{1000};
    Nota->Append();
    Nota->FieldByName("PK").SetAsInteger(++Chave);
    Nota->FieldByName("FK_EMPRESAS").SetAsInteger(Empresa);
    Nota->FieldByName("FK_SERIENOTA").SetAsInteger(Serie);
    // With 0 the field is left unset rather than written as zero, which leaves the number to the
    // series.
    if (Numero) Nota->FieldByName("CODIGONOTA").SetAsInteger(Numero);
    Nota->Post();
    return Nota;
  }
  static int GravaNota(TKvSharedConnection& Modulo, int Empresa, int Serie, int Numero) {
    return NovaNota(Modulo, Empresa, Serie, Numero)->ApplyUpdates(0);
  }
  std::string Valor(const std::string& Sql) { return Linhas(Banco.Banco, Sql).at(0).at(0); }

  TServidorTeste Servidor;
  // Needs Servidor to be built first, as its initializer asks it for the database file.
  TBancoTeste Banco{Servidor.Arquivo()};
};

TEST_F(SerieNotaServidor, SeriesDaEmpresaComSeusContadores) {
  auto C = Cliente("DMCadSerieNota");
  // An update that matches no row changes nothing, so the 123 read below also shows that series 30
  // already had a counter row.
  Executa(Banco.Banco, {"update KV_SEQUENCIA set SEQUENCIA = 123 where FK_EMPRESAS = 1 and FK_TIPOCADASTRO = 7"
                        " and DIFERENCIADOR = 30"});
  auto Series = Provedor(C->Modulo, "dspCadSerieNota", {{"Pk", TValor::Inteiro32(0)}, {"Fk_Empresas", TValor::Inteiro32(1)}});
  std::vector<std::string> Lidas;
  for (Series->First(); !Series->Eof(); Series->Next())
    Lidas.push_back(Series->FieldByName("CodSerieNota").AsString() + " " + Series->FieldByName("Descricao").AsString() +
                    " " + Series->FieldByName("SequenciaAtualNF").AsString() + " " +
                    Series->FieldByName("SequenciaAtualRPS").AsString());
  // An absent counter reads as empty text: series 30 ends in a space because it has no RPS number,
  // and series 31 has two spaces before its 7 because it has no NF number.
  EXPECT_EQ(Lidas, (std::vector<std::string>{"1 SEQUENCIAL 123 ", "2 DIGITADA  7"}));
  // Key 32 exists but belongs to company 2, so asking for it as company 1 must find nothing.
  auto DaOutra = Provedor(C->Modulo, "dspCadSerieNota", {{"Pk", TValor::Inteiro32(32)}, {"Fk_Empresas", TValor::Inteiro32(1)}});
  EXPECT_TRUE(DaOutra->IsEmpty());
  auto Outra = Provedor(C->Modulo, "dspCadSerieNota", {{"Pk", TValor::Inteiro32(0)}, {"Fk_Empresas", TValor::Inteiro32(2)}});
  EXPECT_EQ(Outra->RecordCount(), 1);
  EXPECT_EQ(Outra->FieldByName("CodSerieNota").AsInteger(), 1);
  // Series 32 has ULTIMONUMERO 1 but has numbered no invoice yet, so its current number is null
  // and not 1.
  EXPECT_TRUE(Outra->FieldByName("SequenciaAtualNF").IsNull());
}

TEST_F(SerieNotaServidor, NumerosDaSerieSequencial) {
  auto C = Cliente("DMCadNotaSaida");
  ASSERT_EQ(GravaNota(C->Modulo, 1, 30, 0), 0);
  ASSERT_EQ(GravaNota(C->Modulo, 1, 30, 0), 0);
  // A service invoice takes 102, the number due after 100 and 101, behind the counter's back. The
  // next save must skip it and get 103.
  Executa(Banco.Banco, {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA, NOTASERVICO)"
                        " values (900, 1, 30, 102, 'S')"});
  ASSERT_EQ(GravaNota(C->Modulo, 1, 30, 0), 0);
  ASSERT_EQ(GravaNota(C->Modulo, 1, 31, 55), 0);
  // A typed number is kept even on a sequential series, and 77 must not pull the counter back.
  ASSERT_EQ(GravaNota(C->Modulo, 1, 30, 77), 0);
  ASSERT_EQ(GravaNota(C->Modulo, 2, 32, 0), 0);
  // The first number given is ULTIMONUMERO itself: 100 for series 30 and 1 for series 32.
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_EMPRESAS, FK_SERIENOTA, CODIGONOTA from NOTAFISCALSAIDA"
                                " where NOTASERVICO = 'N' order by PK"),
            (TLinhas{{"1", "30", "100"}, {"1", "30", "101"}, {"1", "30", "103"}, {"1", "31", "55"},
                     {"1", "30", "77"}, {"2", "32", "1"}}));
  EXPECT_EQ(Valor("select SEQUENCIA from KV_SEQUENCIA where FK_EMPRESAS = 1 and FK_TIPOCADASTRO = 7"
                  " and DIFERENCIADOR = 30"),
            "103");
}

// Two clients on their own connections save at the same time, each in its
// own transaction with the client's retry of a lock conflict, on a series
// whose counter has no number yet.
TEST_F(SerieNotaServidor, DoisClientesAoMesmoTempoNuncaRepetemNumero) {
  constexpr int NotasPorCliente = 20;
  auto Um = Cliente("DMCadNotaSaida"), Dois = Cliente("DMCadNotaSaida");
  std::atomic<int> Recusadas = 0;
  // Runs in both threads, so refusals are only counted here, in an atomic, and checked once the
  // threads have ended.
  auto Grava = [&](TKvSharedConnection& Modulo) {
    for (int N = 0; N < NotasPorCliente; ++N)
      if (!NovaNota(Modulo, 1, 30, 0)->GravaComTransacao()) ++Recusadas;
  };
  // std::ref is required because std::thread copies its arguments, while Grava takes the module by
  // reference.
  std::thread A(Grava, std::ref(Um->Modulo)), B(Grava, std::ref(Dois->Modulo));
  A.join();
  B.join();
  EXPECT_EQ(Recusadas, 0);
  const TLinhas Numeros = Linhas(Banco.Banco, "select CODIGONOTA from NOTAFISCALSAIDA where FK_SERIENOTA = 30");
  std::set<std::string> Distintos;
  for (const auto& Linha : Numeros) Distintos.insert(Linha.at(0));
  // The row count shows that no invoice was lost and the distinct count that no number was
  // repeated; both must be 40.
  EXPECT_EQ(Numeros.size(), 2u * NotasPorCliente);
  EXPECT_EQ(Distintos.size(), 2u * NotasPorCliente);
  // The set sorts as text, which matches numeric order while the numbers have three digits, as
  // from 100 to 139.
  EXPECT_EQ(*Distintos.begin(), "100");
}

}  // namespace
