/*
 * Defines the read-only queries and providers behind the stock forecast of one variant. Besides
 * the forecast, holiday and balance queries, four procedures are each read twice: DoDia takes the
 * chosen day and EmAtraso everything up to the day before, so the two date ranges never overlap.
 * The order constants keep both readings of a procedure sorted alike. All queries are built by one
 * helper and so share one transaction, and each has its own provider.
 */
#include "server/modules/Modulos.h"

namespace {

// Fixes the transaction for every query of the module, so the name here must equal the one in the
// module's .Transacoes. No master query is set: each query runs on its own parameters.
DefinicaoQuery ConsultaPrevisao(const char* Nome, const std::string& Sql) {
  return {.Nome = Nome, .Sql = Sql, .Transacao = "TrConPrevisaoEstoque"};
}

// The rows of one source that the forecast sums: those of the day :dData,
// or, late, those of every day before it; in the order given.
std::string DoDia(const char* Procedimento, const char* Ordem) {
  // Passing :dData as both bounds makes a range of one day: for 10 March it runs from 10 March to
  // 10 March. The first literal is wrapped in std::string because two C strings can't be joined
  // with +.
  return std::string("select * from ") + Procedimento + "(:iPkEmpresa, :iPkGradeProduto, :dData, :dData)\norder by " +
         Ordem;
}
std::string EmAtraso(const char* Procedimento, const char* Ordem) {
  // The null start leaves the range open towards the past, and the end is the day before: for 10
  // March, everything up to 9 March. The cast gives the parameter a date type, so that - 1 means
  // one day back.
  return std::string("select * from ") + Procedimento +
         "(:iPkEmpresa, :iPkGradeProduto, null, cast(:dData as date) - 1)\norder by " + Ordem;
}

// These lists are pasted into the SQL as text, so each column must be one that the procedure
// paired with it returns. The leading date matters most for the late rows, which can span many
// days; PK settles ties between rows of the same date and order code.
constexpr const char* OrdemCompra = "DATAPREVISTA, CODIGOPEDIDO, PK";
constexpr const char* OrdemVenda = "DATAPREVISTA, NUMEROPEDIDOVENDA, PK";
// Finished production is sorted by PREVISAOTERMINO, where the other three lists start with
// DATAPREVISTA, so this one can't be swapped with the input list below.
constexpr const char* OrdemProducao = "PREVISAOTERMINO, CODIGOORDEMPRODUCAO, CODIGOPROGRAMACAOPRODUCAO";
constexpr const char* OrdemInsumo = "DATAPREVISTA, CODIGOORDEMPRODUCAO, CODIGOPROGRAMACAOPRODUCAO";

// Query has to repeat the Nome of a query above exactly as written there.
DefinicaoProvedor ProvedorPrevisao(const char* Nome, const char* Query) {
  return {.Nome = Nome, .DataSet = Query, .SomenteLeitura = true};
}

}  // namespace

// The day-by-day stock forecast of one variant: the days with their four
// quantities, the holidays of the company, the balances per stock, and the
// documents behind a day or late before it.
extern const DefinicaoModulo DmConPrevisaoEstoque{
    .Classe = "TRDmConPrevisaoEstoque",
    .Transacoes = {{"TrConPrevisaoEstoque"}},
    .Queries =
        {ConsultaPrevisao("QPrevisaoEstoque",
                          "select DDATA, NQTDORDPRODINSUMO, NQTDORDPRODPACABADO, NQTDPEDCOMPRA, NQTDPEDVENDA\n"
                          "from P_PREVISAOESTOQUE(:iPkEmpresa, :iPkGradeProduto, :dInicial, :dFinal, :sIncluePedCompras,\n"
                          "  :sIncluePedVendas, :sInclueOProdInsumo, :sInclueOProdPAcabado, :sIncluePlanProducao)"),
         ConsultaPrevisao("qFeriados",
                          "select F.DiaMes, F.Ano, F.FeriadoFixo\n"
                          "from Feriados F\n"
                          "  join Empresas EM on EM.Pk = :iFkEmpresa\n"
                          "where F.TipoFeriado = 'F'\n"
                          "  or (F.TipoFeriado = 'E' and F.FK_Estados = EM.FK_Estados)\n"
                          "  or (F.TipoFeriado = 'M' and upper(F.Municipio) = upper(EM.Municipio))\n"
                          "order by F.Pk"),
         ConsultaPrevisao("qSaldoEstoque",
                          "select IFK_EMPRESA, CNOMEEMPRESA, IFK_ESTOQUE, DESCRICAOESTOQUE, NSALDOATUALFISICO,\n"
                          "  NSALDOCOMEMPENHO, NPRECOMEDIO, CUNIDADE\n"
                          "from PROC_SALDOSESTOQUES(:iPkEmpresas, :iPkGrupoEmpresas, :iPkEstoque, :iPkGradeProduto,\n"
                          "  :dLancamento, :sDisponivelVendas, :sConsolidado)\n"
                          "order by DESCRICAOESTOQUE"),
         ConsultaPrevisao("qPedidoVenda", DoDia("P_PREVISAOPEDIDOVENDA", OrdemVenda)),
         ConsultaPrevisao("qPedidoVendaAtraso", EmAtraso("P_PREVISAOPEDIDOVENDA", OrdemVenda)),
         ConsultaPrevisao("qPedidoCompra", DoDia("P_PREVISAOPEDIDOCOMPRA", OrdemCompra)),
         ConsultaPrevisao("qPedidoCompraAtraso", EmAtraso("P_PREVISAOPEDIDOCOMPRA", OrdemCompra)),
         ConsultaPrevisao("qProducaoProdAcabado", DoDia("P_PREVISAOPRODUCAO", OrdemProducao)),
         ConsultaPrevisao("qProducaoProdAcabadoAtraso", EmAtraso("P_PREVISAOPRODUCAO", OrdemProducao)),
         ConsultaPrevisao("qConsumoInsumoOrdProd", DoDia("P_PREVISAOCONSUMOINSUMO", OrdemInsumo)),
         ConsultaPrevisao("qConsumoInsumoOrdProdAtraso", EmAtraso("P_PREVISAOCONSUMOINSUMO", OrdemInsumo))},
    .Provedores = {ProvedorPrevisao("dspPrevisaoEstoque", "QPrevisaoEstoque"),
                   ProvedorPrevisao("dspFeriados", "qFeriados"),
                   ProvedorPrevisao("dspSaldoEstoque", "qSaldoEstoque"),
                   ProvedorPrevisao("dspPedidoVenda", "qPedidoVenda"),
                   ProvedorPrevisao("dspPedidoVendaAtraso", "qPedidoVendaAtraso"),
                   ProvedorPrevisao("dspPedidoCompra", "qPedidoCompra"),
                   ProvedorPrevisao("dspPedidoCompraAtraso", "qPedidoCompraAtraso"),
                   ProvedorPrevisao("dspProducaoProdAcabado", "qProducaoProdAcabado"),
                   ProvedorPrevisao("dspProducaoProdAcabadoAtraso", "qProducaoProdAcabadoAtraso"),
                   ProvedorPrevisao("dspConsumoInsumoOrdProd", "qConsumoInsumoOrdProd"),
                   ProvedorPrevisao("dspConsumoInsumoOrdProdAtraso", "qConsumoInsumoOrdProdAtraso")},
};
