// The readjustment of a sale table of 10 000, 40 000 and 100 000 product
// prices by 10 %, a step of 0.50 and a deduction of 0.01: the module's rows
// read, each new price worked out by the rule and written by the module's
// update statement, all in one transaction; against the baseline of one
// update statement of the same rows; also with every product supplied by
// one supplier and the list filtered by it. "por_linha" is the time per
// price: a value that grows with the rows shows a cost per row that grows
// with them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "regras/precos/ReajustePreco.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

constexpr int FornecedorBench = 9;

void PreparaPrecosBench(TBancoTeste& B, int64_t PrecosBench, bool ComFornecedor = false) {
  Executa(B.Banco, {"insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'T', 1)",
                    "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME) values (" +
                        std::to_string(FornecedorBench) + ", 1, 9, 'FORNECEDOR')"});
  const std::string Fornece = ComFornecedor ? "    insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS)\n"
                                              "      values (:I, " + std::to_string(FornecedorBench) + ", :I);\n"
                                            : "";
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  Q.SetSQLText("execute block as\n"
               "declare variable I integer = 1;\n"
               "begin\n"
               "  while (I <= " + std::to_string(PrecosBench) + ") do\n"
               "  begin\n"
               "    insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO)\n"
               "      values (:I, 1, 'P' || :I, 'PRODUTO', 'S');\n"
               "    insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR)\n"
               "      values (:I, :I, 1, 10 + mod(:I, 1000) / 100.00);\n" + Fornece +
               "    I = I + 1;\n"
               "  end\n"
               "end");
  Q.ExecutaSQL();
  if (B.Transacao.InTransaction()) B.Transacao.Commit();
}

const DefinicaoAtualizacao& AtualizacaoReajuste() {
  const DefinicaoModulo& M = *CatalogoModulos().Procura("TRDMReajustePreco");
  return *std::find_if(M.Atualizacoes.begin(), M.Atualizacoes.end(),
                       [](const DefinicaoAtualizacao& A) { return A.Nome == "updReajusteProduto"; });
}

void PorLinha(benchmark::State& Estado) {
  Estado.counters["por_linha"] = benchmark::Counter(
      static_cast<double>(Estado.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReajustePrecoTabela_Base(benchmark::State& Estado) {
  const int64_t PrecosBench = Estado.range(0);
  TBancoTeste B(CopiaBancoModelo());
  PreparaPrecosBench(B, PrecosBench);
  for (auto _ : Estado) {
    TKvQuery Q;
    Q.SetDatabase(&B.Banco);
    Q.SetSQLText("update PRECOVENDA set VALOR = VALOR * 1.1, DATAATUALIZACAO = '2026-04-01', TIPOATUALIZACAO = 'R'"
                 " where FK_TABELAPRECOVENDA = 1");
    if (Q.ExecutaSQL() != PrecosBench) throw std::runtime_error("preços");
    if (B.Transacao.InTransaction()) B.Transacao.Commit();
  }
  PorLinha(Estado);
}

void BM_ReajustePrecoTabela(benchmark::State& Estado) {
  const int64_t PrecosBench = Estado.range(0);
  TBancoTeste B(CopiaBancoModelo());
  const bool PorFornecedor = Estado.range(1) != 0;
  PreparaPrecosBench(B, PrecosBench, PorFornecedor);
  const TDecimal Percentual = TDecimal::DeTexto("10"), Passo = TDecimal::DeTexto("0.50"),
                 Deducao = TDecimal::DeTexto("0.01");
  for (auto _ : Estado) {
    TKvQuery Leitura, Gravacao;
    Leitura.SetDatabase(&B.Banco);
    Leitura.SetSQLText(QueryDoModulo("TRDMReajustePreco", "QReajusteProdutos").Sql);
    // Every occurrence of a parameter set, as the module's provider does.
    const TParametrosQuery Parametros{{"iFK_Marcas", TValor::Inteiro32(0)},
                                      {"iFK_GrupoProdutos", TValor::Inteiro32(0)},
                                      {"iFK_Entidades", TValor::Inteiro32(PorFornecedor ? FornecedorBench : 0)},
                                      {"iFK_TabelaPrecoVenda", TValor::Inteiro32(1)},
                                      {"sIncluiInativos", TValor::Texto("N")},
                                      {"sCodigoFamilia", TValor::Texto("")}};
    for (TKvParam& P : Leitura.Params())
      for (const auto& [Nome, Valor] : Parametros)
        if (P.Name() == Nome) P.SetValue(Valor);
    Gravacao.SetDatabase(&B.Banco);
    Gravacao.SetSQLText(AtualizacaoReajuste().Altera);
    // As the screen works: the list read whole, then the marked rows written.
    std::vector<std::pair<TValor, TDecimal>> Lista;
    for (Leitura.Open(); !Leitura.Eof(); Leitura.Next())
      Lista.emplace_back(Leitura.FieldByName("PK"),
                         ValorReajustado(Leitura.FieldByName("VALOR").ComoDecimal(), Percentual, Passo, Deducao, 2));
    Leitura.Close();
    for (const auto& [Pk, Novo] : Lista) {
      Gravacao.Params().ParamByName("VALOR").SetValue(TValor::Decimal(Novo));
      Gravacao.Params().ParamByName("DATAATUALIZACAO").SetValue(TValor::Data(46113));
      Gravacao.Params().ParamByName("TIPOATUALIZACAO").SetValue(TValor::Texto("R"));
      Gravacao.Params().ParamByName("PK").SetValue(Pk);
      Gravacao.Params().ParamByName("OLD_PK").SetValue(Pk);
      Gravacao.ExecutaSQL();
    }
    if (static_cast<int64_t>(Lista.size()) != PrecosBench) throw std::runtime_error("preços");
    if (B.Transacao.InTransaction()) B.Transacao.Commit();
  }
  PorLinha(Estado);
}

}  // namespace

BENCHMARK(BM_ReajustePrecoTabela_Base)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReajustePrecoTabela)
    ->ArgsProduct({{10000, 40000, 100000}, {0, 1}})
    ->ArgNames({"", "fornecedor"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
