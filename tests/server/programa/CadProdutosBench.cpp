// The product packet through the server on loopback: a product with N grid
// items and 20 price rows read, every item's reduced description changed and
// the packet saved in one transaction. The baseline only reads it.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Holds the server, the login and the filled database for one benchmark. It is built before the
// timed loop, so none of that work is counted.
struct TPacoteGrande {
  explicit TPacoteGrande(int Itens) {
    std::vector<std::string> Comandos = {
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, '0001', 'Camiseta')"};
    for (int T = 1; T <= 20; ++T)
      Comandos.push_back("insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (" +
                         std::to_string(T) + ", " + std::to_string(T) + ", 'Tabela')");
    for (int T = 1; T <= 20; ++T)
      Comandos.push_back("insert into PRECOVENDA (FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, " +
                         std::to_string(T) + ", 10)");
    for (int I = 1; I <= Itens; ++I)
      Comandos.push_back("insert into GRADEPRODUTO (FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, '0001." +
                         std::to_string(I) + "', 'Camiseta')");
    // The rows go straight into the server's file through a second opening of it, which ends with
    // the constructor and so plays no part in the timed loop.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, Comandos);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadProdutos";
    Produtos.RemoteServer = &Sh;
    Produtos.ProviderName = "dspCadProdutos";
    Produtos.FetchParams();
    Produtos.Params.ParamByName("iFK_TabelaPrecoVenda1").Value = TValor::Inteiro32(1);
    Produtos.Params.ParamByName("Pk").Value = TValor::Inteiro32(1);
    Produtos.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    Produtos.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(1);
  }

  // Reads the packet again with the parameters set once in the constructor, then links both nested
  // tables to the row just read.
  void Le() {
    Produtos.Reabre();
    Itens.SetDataSetField(&Produtos.FieldByName("QGradeProduto"));
    Precos.SetDataSetField(&Produtos.FieldByName("QPrecoVenda"));
  }

  // Declared in order of need: the connection comes from the server, the channel points at the
  // connection and the datasets at the channel. They are destroyed in reverse.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
  TKvClientDataSet Produtos, Itens, Precos;
};

void BM_PacoteProduto_Base(benchmark::State& Estado) {
  TPacoteGrande P(static_cast<int>(Estado.range(0)));
  for (auto _ : Estado) {
    P.Le();
    // A packet that came back short would look fast, so it stops the run instead.
    if (P.Itens.RecordCount() != Estado.range(0) || P.Precos.RecordCount() != 20)
      throw std::runtime_error("pacote incompleto");
  }
}

void BM_PacoteProduto(benchmark::State& Estado) {
  TPacoteGrande P(static_cast<int>(Estado.range(0)));
  // The number makes each round's text differ from the one already saved. With a fixed text, later
  // rounds would write values that are already there.
  int Vez = 0;
  for (auto _ : Estado) {
    P.Le();
    const std::string Texto = "Camiseta " + std::to_string(++Vez);
    // The product stays in edit while its items change and is posted after them, so one save
    // carries them all.
    P.Produtos.Edit();
    for (P.Itens.First(); !P.Itens.Eof(); P.Itens.Next()) {
      P.Itens.Edit();
      P.Itens.FieldByName("DESCRICAOALTERNATIVA").SetAsString(Texto);
      P.Itens.Post();
    }
    P.Produtos.Post();
    if (!P.Produtos.GravaComTransacao()) throw std::runtime_error("o pacote não foi gravado");
  }
}

}  // namespace

// Both run with 500 items, so the difference between the two times is the cost of changing and
// saving.
BENCHMARK(BM_PacoteProduto_Base)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PacoteProduto)->Arg(500)->Unit(benchmark::kMillisecond);
