// The quotation through the server on loopback: a quotation of 200 items,
// each with a user-field value and a breakdown row, read; every item, value
// and breakdown row changed and the quotation saved in one transaction. The
// baseline only reads it.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Sets both the number of items inserted and the number Le demands, so the two cannot drift apart.
constexpr int ItensDoOrcamento = 200;

// Server, data, login and parameters are prepared once in the constructor, before the timed loop
// starts. Each benchmark builds its own instance, so the rows saved by one do not affect the
// other.
struct TOrcamentoGrande {
  TOrcamentoGrande() {
    std::vector<std::string> Comandos = {
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CAMPOSMD (PK, CAMPO, NOMECAMPO) values (1, 'COR', 'Cor')",
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO)"
        " values (1, 1, 10, 1, 2, current_date)"};
    // The amounts agree with each other: 2 units at 10.5 make 21, and the breakdown's 30 percent
    // gives 3.15 a unit and 6.3 in all.
    for (int I = 1; I <= ItensDoOrcamento; ++I) {
      const std::string N = std::to_string(I);
      Comandos.push_back("insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE, VALORUNITARIO,"
                         " VALORTOTALITEM, DESCRICAOPRODUTO) values (" + N + ", 1, " + N + ", 2, 10.5, 21, 'ITEM " +
                         N + "')");
      Comandos.push_back("insert into MD_ITENSORCAMENTO (FK_ITENSORCAMENTO, FK_CAMPOSMD, CARACTER) values (" + N +
                         ", 1, 'AZUL')");
      Comandos.push_back("insert into DESMEMBROITENSORCAMENTO (FK_ITENSORCAMENTO, PERCENTUAL, VALORUNITARIO,"
                         " VALORTOTAL) values (" + N + ", 30, 3.15, 6.3)");
    }
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, Comandos);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadOrcamento";
    Orcamento.RemoteServer = &Sh;
    Orcamento.ProviderName = "dspCadOrcamento";
    Orcamento.FetchParams();
    Orcamento.Params.ParamByName("Pk").Value = TValor::Inteiro32(1);
    Orcamento.Params.ParamByName("FK_Empresas").Value = TValor::Inteiro32(1);
    Orcamento.Params.ParamByName("Fk_Vendedor").Value = TValor::Inteiro32(0);
  }

  // Reopens the quotation with the parameters set in the constructor and ties the details to it
  // again. Itens must be tied first, since Valores and Desmembro take their fields from it.
  void Le() {
    Orcamento.Reabre();
    Itens.SetDataSetField(&Orcamento.FieldByName("QItensOrcamento"));
    Valores.SetDataSetField(&Itens.FieldByName("QMD_ItensOrcamento"));
    Desmembro.SetDataSetField(&Itens.FieldByName("QDesmembroItens"));
    // A short read would be timed as a fast one, so it stops the benchmark instead.
    if (Itens.RecordCount() != ItensDoOrcamento) throw std::runtime_error("o orçamento não veio inteiro");
  }

  // Every row of the detail the current item shows, its field set to Texto.
  static void Troca(TKvClientDataSet& Detalhe, const char* Campo, const std::string& Texto) {
    for (Detalhe.First(); !Detalhe.Eof(); Detalhe.Next()) {
      Detalhe.Edit();
      Detalhe.FieldByName(Campo).SetAsString(Texto);
      Detalhe.Post();
    }
  }

  // The declaration order matters: Conexao is initialised from Servidor, and destruction runs
  // backwards, datasets first and server last.
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
  TKvClientDataSet Orcamento, Itens, Valores, Desmembro;
};

// The same reading as in BM_Orcamento, so the difference between the two times is the cost of
// editing and saving.
void BM_Orcamento_Base(benchmark::State& Estado) {
  TOrcamentoGrande O;
  for (auto _ : Estado) O.Le();
}

void BM_Orcamento(benchmark::State& Estado) {
  TOrcamentoGrande O;
  int Vez = 0;
  for (auto _ : Estado) {
    O.Le();
    // The values alternate so that each pass really changes every row: the first writes "ALTERADO
    // 1" and 31 over the stored 30, the second "ALTERADO 2" and 30.
    const std::string Texto = "ALTERADO " + std::to_string(++Vez);
    O.Orcamento.Edit();
    for (O.Itens.First(); !O.Itens.Eof(); O.Itens.Next()) {
      O.Itens.Edit();
      O.Itens.FieldByName("DESCRICAOPRODUTO").SetAsString(Texto);
      O.Itens.Post();
      // Valores and Desmembro show only the rows of the item Itens stands on, so both are changed
      // before moving to the next item.
      TOrcamentoGrande::Troca(O.Valores, "CARACTER", Texto);
      TOrcamentoGrande::Troca(O.Desmembro, "PERCENTUAL", Vez % 2 ? "31" : "30");
    }
    O.Orcamento.Post();
    // A failed save throws, so its time is not counted as a result.
    if (!O.Orcamento.GravaComTransacao()) throw std::runtime_error("o orçamento não foi gravado");
  }
}

}  // namespace

BENCHMARK(BM_Orcamento_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Orcamento)->Unit(benchmark::kMillisecond);
