// The day-by-day forecast's cost: 1,000 variants, each with a purchase
// delivery every 3 days, a sale delivery every 5 days and a production
// schedule every 7 days over 90 days, forecast over those 90 days one
// variant after the other through one prepared statement; against the
// baseline of one prepared select of the same variant's delivery and
// schedule rows of the period by the keys of its item and phase (each
// variant has one item per order kind and one phase, keyed as the variant).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

constexpr int VariantesPrevisao = 1000;
constexpr int DiasPrevisao = 90;

void ExecutaBlocoPrevisao(TBancoTeste& B, const std::string& Sql) {
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetParamCheck(false);  // the block's own variables
  Q.SetSQLText(Sql);
  Q.ExecutaSQL();
}

void PreparaPrevisao(TBancoTeste& B) {
  Executa(B.Banco, {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (900, 'UN')"});
  ExecutaBlocoPrevisao(
      B, "execute block as declare variable I integer = 1; declare variable D integer; begin"
         " while (I <= " + std::to_string(VariantesPrevisao) + ") do begin"
         " insert into PRODUTOS (PK, FK_EMPRESAS, FK_UNIDADEESTOQUE, CODIGOPRODUTO) values (:I, 1, 900, :I);"
         " insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (:I, :I, :I);"
         " insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, CODIGOPEDIDO) values (:I, 1, 1, :I);"
         " insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA) values (:I, :I, :I, 900);"
         " insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_SITUACAOPEDIDO, NUMEROPEDIDOVENDA, DATAEMISSAO)"
         " values (:I, 1, 2, :I, '2026-01-01');"
         " insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA) values (:I, :I, :I, 900);"
         " insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO) values (:I, 1, :I, :I);"
         " insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_STATUSFASEPRODUCAO) values (:I, :I, 2);"
         " D = 0;"
         " while (D < " + std::to_string(DiasPrevisao) + ") do begin"
         " if (mod(D, 3) = 0) then insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, DATAPREVISTA,"
         " QUANTIDADEPREVISTA) values (:I * 100 + :D, :I, dateadd(:D day to date '2026-06-01'), 4);"
         " if (mod(D, 5) = 0) then insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, DATAPREVISTA,"
         " QUANTIDADEPREVISTA) values (:I * 100 + :D, :I, dateadd(:D day to date '2026-06-01'), 3);"
         " if (mod(D, 7) = 0) then insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, DATAPREVISTA,"
         " PREVISAOTERMINO, QUANTIDADEPREVISTA) values (:I * 100 + :D, :I, dateadd(:D day to date '2026-06-01'),"
         " dateadd(:D day to date '2026-06-01'), 2);"
         " D = D + 1; end"
         " I = I + 1; end end");
}

// The statement run for each variant in one transaction; the rows read.
int64_t LeCadaVariante(TBancoTeste& B, const std::string& Sql) {
  TKvTransaction T;
  T.SetDefaultDatabase(&B.Banco);
  TKvQuery Q;
  Q.SetDatabase(&B.Banco);
  Q.SetTransaction(&T);
  Q.SetSQLText(Sql);
  T.StartTransaction();
  Q.Prepare();
  int64_t Lidas = 0;
  for (int I = 1; I <= VariantesPrevisao; ++I) {
    for (size_t K = 0; K < Q.Params().Count(); ++K) Q.Params()[K].AsInteger(I);  // every :GRADE
    for (Q.Open(); !Q.Eof(); Q.Next()) ++Lidas;
    Q.Close();
  }
  T.Commit();
  return Lidas;
}

void Previsao(benchmark::State& Estado, bool Base) {
  TBancoTeste B(CopiaBancoModelo());
  PreparaPrevisao(B);
  const std::string Fim = "date '2026-06-01' + " + std::to_string(DiasPrevisao - 1);
  const std::string Sql =
      Base ? "select DATAPREVISTA, QUANTIDADEPREVISTA from ENTREGAPEDIDOCOMPRA where FK_ITENSPEDIDOCOMPRA = :GRADE"
             " and DATAPREVISTA between date '2026-06-01' and " + Fim +
             " union all select DATAPREVISTA, QUANTIDADEPREVISTA from ENTREGAPEDIDOVENDA"
             " where FK_ITENSPEDIDOVENDA = :GRADE and DATAPREVISTA between date '2026-06-01' and " + Fim +
             " union all select PREVISAOTERMINO, QUANTIDADEPREVISTA from PROGRAMACAOPRODUCAO"
             " where FK_FASESORDEMPRODUCAO = :GRADE and PREVISAOTERMINO between date '2026-06-01' and " + Fim
           : "select DDATA, NQTDPEDCOMPRA, NQTDPEDVENDA, NQTDORDPRODPACABADO, NQTDORDPRODINSUMO"
             " from P_PREVISAOESTOQUE(1, :GRADE, date '2026-06-01', " + Fim + ", 'S', 'S', 'S', 'S', 'S')";
  const int64_t Esperadas = static_cast<int64_t>(VariantesPrevisao) * (Base ? 30 + 18 + 13 : DiasPrevisao);
  for (auto _ : Estado)
    if (const int64_t Lidas = LeCadaVariante(B, Sql); Lidas != Esperadas)
      throw std::runtime_error("linhas lidas: " + std::to_string(Lidas));
  Estado.counters["variantes"] = VariantesPrevisao;
}

void BM_PrevisaoEstoque_Base(benchmark::State& Estado) { Previsao(Estado, true); }
void BM_PrevisaoEstoque(benchmark::State& Estado) { Previsao(Estado, false); }

}  // namespace

BENCHMARK(BM_PrevisaoEstoque_Base)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrevisaoEstoque)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
