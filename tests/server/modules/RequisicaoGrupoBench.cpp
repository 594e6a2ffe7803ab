// The pending requisitions of the quotation and of the purchase order read
// with 10 000, 40 000 and 100 000 requisitions, each of its own product and
// every product in one group: filtered by that group, against the baseline
// of the same list read with no group. "por_linha" is the time per
// requisition: a value that grows with the rows shows a cost per row that
// grows with them.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/db/Query.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/modules/NiveisModulo.h"

namespace {

constexpr int GrupoRequisicoes = 3;

void PreparaRequisicoesBench(TBancoTeste& B, int64_t Requisicoes) {
  Executa(B.Banco, {"insert into GRUPOPRODUTOS (PK, DESCRICAO) values (" + std::to_string(GrupoRequisicoes) +
                    ", 'FIXADORES')"});
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  Q.SetSQLText("execute block as\n"
               "declare variable I integer = 1;\n"
               "begin\n"
               "  while (I <= " + std::to_string(Requisicoes) + ") do\n"
               "  begin\n"
               "    insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO)\n"
               "      values (:I, 1, 'P' || :I, 'PRODUTO', 'S');\n"
               "    insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS)\n"
               "      values (:I, :I, " + std::to_string(GrupoRequisicoes) + ");\n"
               "    insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)\n"
               "      values (:I, :I, 'P' || :I, 'PRODUTO', 'S');\n"
               "    insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, CODIGO, FK_GRADEPRODUTO, QUANTIDADE)\n"
               "      values (:I, 1, :I, :I, 1);\n"
               "    I = I + 1;\n"
               "  end\n"
               "end");
  Q.ExecutaSQL();
  if (B.Transacao.InTransaction()) B.Transacao.Commit();
}

// The module's pending requisitions of the group (0: any), as many as made.
void LeRequisicoes(TBancoTeste& B, bool DoPedido, int Grupo, int64_t Requisicoes) {
  const TValor G = TValor::Inteiro32(Grupo), Nenhum = TValor::Inteiro32(0);
  const TParametrosQuery Parametros{{"iFK_Empresas", TValor::Inteiro32(1)},
                                    {"dLimite", TValor::Data(0)},
                                    {"iFK_GradeProduto", Nenhum},
                                    {"iFK_TipoProduto", Nenhum},
                                    {"iFK_Marca", Nenhum},
                                    {"iFK_Marcas", Nenhum},
                                    {"iFK_GrupoProduto", G}};
  const auto Lidas = LeQueryDoModulo(B.Banco, DoPedido ? "TRDMCadPedidoCompra" : "TRDMCadCotacao",
                                     "QRequisicaoCompra", Parametros, {"PK"});
  if (static_cast<int64_t>(Lidas.size()) != Requisicoes) throw std::runtime_error("requisições");
  if (B.Transacao.InTransaction()) B.Transacao.Commit();
}

void PorRequisicao(benchmark::State& Estado) {
  Estado.counters["por_linha"] = benchmark::Counter(
      static_cast<double>(Estado.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RequisicoesDoGrupo_Base(benchmark::State& Estado) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaRequisicoesBench(B, Estado.range(0));
  for (auto _ : Estado) LeRequisicoes(B, Estado.range(1) != 0, 0, Estado.range(0));
  PorRequisicao(Estado);
}

void BM_RequisicoesDoGrupo(benchmark::State& Estado) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaRequisicoesBench(B, Estado.range(0));
  for (auto _ : Estado) LeRequisicoes(B, Estado.range(1) != 0, GrupoRequisicoes, Estado.range(0));
  PorRequisicao(Estado);
}

}  // namespace

BENCHMARK(BM_RequisicoesDoGrupo_Base)
    ->ArgsProduct({{10000, 40000, 100000}, {0, 1}})
    ->ArgNames({"", "pedido"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequisicoesDoGrupo)
    ->ArgsProduct({{10000, 40000, 100000}, {0, 1}})
    ->ArgNames({"", "pedido"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
