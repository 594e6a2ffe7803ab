// The outgoing invoice through the server on loopback at its item limit: 990
// items under two sellers with a commission row per item, and a receivable
// title of six installments, read; every item and commission row changed and
// the invoice saved in one transaction with the save's follow-ups (the
// sellers' items linked again, the sellers tied to the title) before the
// commit. The baseline only reads it.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Must stay at 1000 or below: the commission keys are V * 1000 + I, so an item 1001 of seller 1
// would take 2001, already the key of seller 2's item 1.
constexpr int ItensDaNota = 990;
// The title's insert carries 6 and 20790 as literals, which match 6 x 3465 here and 990 x 21 in
// the items; changing either constant means changing those too.
constexpr int ParcelasDaNota = 6;

// The constructor does the whole setup, so it stays outside the timed loops. Member order matters:
// Conexao is initialised from Servidor, and the datasets, declared after Sh, are destroyed before
// the connection they point to.
struct TNotaGrande {
  TNotaGrande() {
    std::vector<std::string> Comandos = {
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_EMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'ANA')",
        "insert into VENDEDOR (PK, CODIGO, NOME) values (2, 2, 'BRUNO')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, 'P1')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, STATUSNOTA)"
        " values (1, 1, 10, 1, current_date, 'N')",
        "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (1, 1, 1)",
        "insert into VENDEDORNOTAFISCAL (PK, FK_NOTAFISCALSAIDA, FK_VENDEDOR) values (2, 1, 2)",
        "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_NOTAFISCALSAIDA, VALORTOTAL,"
        " QUANTIDADEPARCELAS) values (1, 'R', 1, 1, 20790, 6)"};
    for (int P = 1; P <= ParcelasDaNota; ++P)
      Comandos.push_back("insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA,"
                         " VALOREMABERTOPARCELA, DATAVENCIMENTO) values (" + std::to_string(P) + ", 1, " +
                         std::to_string(P) + ", 3465, 3465, current_date + " + std::to_string(30 * P) + ")");
    for (int I = 1; I <= ItensDaNota; ++I) {
      const std::string N = std::to_string(I);
      Comandos.push_back("insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS,"
                         " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, DESCRICAOPRODUTO) values (" + N + ", 1, " + N +
                         ", 1, 2, 10.5, 21, 'ITEM " + N + "')");
      for (int V = 1; V <= 2; ++V) {
        // Item 1 gets commission rows 1001 and 2001, item 990 gets 1990 and 2990, so the two
        // sellers' ranges never meet.
        const std::string Pk = std::to_string(V * 1000 + I);
        Comandos.push_back("insert into ITENSVENDEDORNOTA (PK, FK_VENDEDORNOTAFISCAL, FK_ITENSNOTAFISCALSAIDA,"
                           " VALORCOMISSAO) values (" + Pk + ", " + std::to_string(V) + ", " + N + ", 0.21)");
        // Pairs of commission row and item, "1001|1;2001|1;1002|2;" and so on, 1980 in all; the
        // follow-up receives them as one parameter.
        Lista += Pk + "|" + N + ";";
      }
    }
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, Comandos);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadNotaSaida";
    Liga(Nota, "dspCadNotaSaida");
    Nota.Params.ParamByName("Pk").Value = TValor::Inteiro32(1);
    Nota.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    Nota.Params.ParamByName("cNotaServico").Value = TValor::Texto("N");
    Nota.Params.ParamByName("iUltimosDias").Value = TValor::Inteiro32(0);
    Nota.Params.ParamByName("iPkSerieNF").Value = TValor::Inteiro32(0);
    Liga(Ajusta, "dspAjustaItensVendedorNota");
    Ajusta.Params.ParamByName("SLISTA").Value = TValor::Texto(Lista);
    Liga(SetaTitulo, "dspSetaTituloVendedorNF");
    SetaTitulo.Params.ParamByName("iFk_Nota").Value = TValor::Inteiro32(1);
  }

  // FetchParams comes last because it needs the connection and provider name, and ParamByName
  // finds the parameters only after it.
  void Liga(TKvClientDataSet& D, const char* Provedor) {
    D.RemoteServer = &Sh;
    D.ProviderName = Provedor;
    D.FetchParams();
  }

  // Nested datasets are attached from the outside in: ItensVendedores takes its field from
  // Vendedores and Parcelas from Titulos, so each master has to be attached first. They are
  // attached again after every reopening.
  void Le() {
    Nota.Reabre();
    Itens.SetDataSetField(&Nota.FieldByName("QItensNota"));
    Vendedores.SetDataSetField(&Nota.FieldByName("QVendedores"));
    ItensVendedores.SetDataSetField(&Vendedores.FieldByName("QItensVendedor"));
    Titulos.SetDataSetField(&Nota.FieldByName("QTitulosReceber"));
    Parcelas.SetDataSetField(&Titulos.FieldByName("QParcelasReceber"));
    // A short read stops the run instead of being timed as a fast one.
    if (Itens.RecordCount() != ItensDaNota || Vendedores.RecordCount() != 2 ||
        Parcelas.RecordCount() != ParcelasDaNota)
      throw std::runtime_error("a nota não veio inteira");
  }

  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
  TKvClientDataSet Nota, Itens, Vendedores, ItensVendedores, Titulos, Parcelas, Ajusta, SetaTitulo;
  std::string Lista;
};

void BM_NotaSaida_Base(benchmark::State& Estado) {
  TNotaGrande N;
  for (auto _ : Estado) N.Le();
}

void BM_NotaSaida(benchmark::State& Estado) {
  TNotaGrande N;
  int Vez = 0;
  for (auto _ : Estado) {
    N.Le();
    // A new text on each pass keeps every item a real change; a repeated value could leave nothing
    // to save.
    const std::string Texto = "ALTERADO " + std::to_string(++Vez);
    N.Nota.Edit();
    for (N.Itens.First(); !N.Itens.Eof(); N.Itens.Next()) {
      N.Itens.Edit();
      N.Itens.FieldByName("DESCRICAOPRODUTO").SetAsString(Texto);
      N.Itens.Post();
    }
    for (N.Vendedores.First(); !N.Vendedores.Eof(); N.Vendedores.Next())
      for (N.ItensVendedores.First(); !N.ItensVendedores.Eof(); N.ItensVendedores.Next()) {
        N.ItensVendedores.Edit();
        // Alternates for the same reason: the rows start at 0.21, pass 1 writes 0.22, pass 2
        // writes 0.21 again.
        N.ItensVendedores.FieldByName("VALORCOMISSAO").SetAsString(Vez % 2 ? "0.22" : "0.21");
        N.ItensVendedores.Post();
      }
    N.Nota.Post();
    // Opened before the apply so that the invoice and both follow-ups share one commit; an apply
    // that reports errors throws before reaching it.
    N.Nota.IniciaTransacao();
    if (N.Nota.ApplyUpdates(0) != 0) throw std::runtime_error("a nota não foi gravada");
    N.Ajusta.Execute();
    N.SetaTitulo.Reabre();
    N.Nota.ConfirmaTransacao();
  }
}

}  // namespace

// Both run the same setup and Le, so the difference between their times is the cost of editing and
// saving.
BENCHMARK(BM_NotaSaida_Base)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NotaSaida)->Unit(benchmark::kMillisecond);
