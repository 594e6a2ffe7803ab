/*
 * Declares the data side of a monthly cost run: two calculated reads feed it, and two keyed tables
 * take its results. One read totals the indirect cost per financial classification over a date
 * range; the other works out figures per production order in an inner select and then sums them
 * per product. Their providers are read-only, while the two result queries name an update entry
 * that ties them to their table. All four queries run under the same transaction name. The result
 * rows are selected by company and an exact date, so a run has to use the same date value to find
 * its earlier rows again.
 */
#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/producao/SqlProducao.h"

// The monthly production cost of products: the indirect production cost of
// the month per financial classification, the month's production per
// product, and the cost and apportionment rows the run writes by key.
namespace {

// The order O's input lines of one direction valued line by line (each at 6
// decimals), absolute.
std::string ValorInsumosApuracao(const char* Direcao) {
  return std::string("abs(coalesce((select sum(cast(I.Quantidade * I.PrecoCusto as numeric(18,6)))\n"
                     "    from InsumosConsumidos I join FasesOrdemProducao F on F.Pk = I.FK_FasesOrdemProducao\n"
                     "    where F.FK_OrdemProducao = O.Pk and I.EntradaSaida = '") +
         Direcao + "'), 0))";
}

}  // namespace

// The "not exists" repeats the outer filters on owner, CustoIndiretoProducao and TituloGrupo so
// that a lower key which doesn't qualify can't hide one that does; change both places together.
// With qualifying keys 5 and 9 on one code, only 5 stays; debit 150 and credit 40 give 110. In
// QProducao, "exists" keeps an order single however many postings match, where a join would repeat
// its costs. Seconds are multiplied by each phase's own rate before summing: 7200 s at 30 plus
// 3600 s at 20 give 288000, which is 80 after the division by 3600.
extern const DefinicaoModulo DMApuraCustoProduto{
    .Classe = "TRDMApuraCustoProduto",
    .Transacoes = {{"TrApuraCusto"}},
    .Atualizacoes = {{.Nome = "updCustoProducaoProduto", .Tabela = "CUSTOPRODUCAOPRODUTO"},
                     {.Nome = "updApropClassFinanceiraProducao", .Tabela = "APROPCLASSFINANCEIRAPRODUCAO"}},
    .Queries =
        {// One classification per code among the company's and its group's
         // (the lowest key), as the apportioned lines are found by code: a
         // code held by both is counted once. Only debits above credits.
         {.Nome = "QApropClassFinanceira",
          .Sql = "select cast(C.Pk as integer) as Pk, C.CodigoClassificacao, C.Descricao,\n"
                 "  cast(sum(V.nValorDebito - V.nValorCredito) as numeric(18,6)) as ValorTotal\n"
                 "from ClassFinanceira C\n"
                 "  cross join Proc_ValoresApropClassFinan(:iFK_Empresas, :iFK_GrupoEmpresas, 'S', 'S',\n"
                 "    C.CodigoClassificacao, :dInicial, :dFinal, :sTipo, 0, 'N') V\n"
                 "where (C.FK_Empresas = :iFK_Empresas or C.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
                 "  and C.CustoIndiretoProducao = 'S' and coalesce(C.TituloGrupo, 'N') <> 'S'\n"
                 "  and not exists(select 1 from ClassFinanceira C2\n"
                 "    where C2.CodigoClassificacao = C.CodigoClassificacao and C2.Pk < C.Pk\n"
                 "      and (C2.FK_Empresas = :iFK_Empresas or C2.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
                 "      and C2.CustoIndiretoProducao = 'S' and coalesce(C2.TituloGrupo, 'N') <> 'S')\n"
                 "  and V.nValorDebito > V.nValorCredito\n"
                 "group by C.Pk, C.CodigoClassificacao, C.Descricao\n"
                 "order by C.CodigoClassificacao, C.Pk",
          .Transacao = "TrApuraCusto"},
         // Each order whose last phase has a posting finished in the month
         // counts once. CustoHoraSegundos: per order, the absolute sum over
         // its phases of the posted seconds times the hourly cost (the rules
         // divide it by 3 600).
         {.Nome = "QProducao",
          .Sql = "select cast(X.FK_Produtos as integer) as FK_Produtos,\n"
                 "  coalesce(X.FatorCustoIndiretoProducao, 0) as FatorCustoIndiretoProducao,\n"
                 "  cast(sum(X.QtdeProduzida) as numeric(18,6)) as QtdeProduzida,\n"
                 "  cast(sum(X.OutrasDespesas) as numeric(18,6)) as OutrasDespesas,\n"
                 "  cast(sum(X.CustoMO) as numeric(18,6)) as CustoMO,\n"
                 "  cast(sum(X.CustoMP) as numeric(18,6)) as CustoMP,\n"
                 "  cast(sum(X.CustoHoraSegundos) as numeric(18,6)) as CustoHoraSegundos,\n"
                 "  cast(sum(X.TotalSegundosApontados) as integer) as TotalSegundosApontados\n"
                 "from (select G.FK_Produtos, P.FatorCustoIndiretoProducao,\n"
                 "    (select Q.nQuantidadeProduzida from P_QtdeProduzidaOP(O.Pk) Q) as QtdeProduzida,\n"
                 "    coalesce((select sum(D.ValorTotal) from OutrasDespesasProducao D\n"
                 "      join FasesOrdemProducao F on F.Pk = D.FK_FasesOrdemProducao\n"
                 "      where F.FK_OrdemProducao = O.Pk), 0) as OutrasDespesas,\n"
                 "    coalesce((select sum(abs(FA.ValorCustoTotal)) from FuncionariosApontamento FA\n"
                 "      join ApontamentoProducao A on A.Pk = FA.FK_ApontamentoProducao\n"
                 "      join FasesOrdemProducao F on F.Pk = A.FK_FasesOrdemProducao\n"
                 "      where F.FK_OrdemProducao = O.Pk), 0) as CustoMO,\n"
                 "    " + ValorInsumosApuracao("S") + " - " + ValorInsumosApuracao("E") + " as CustoMP,\n"
                 "    abs(coalesce((select sum(H.iTotalSegundos * " + SqlCustoHoraFase("F", "G") + ")\n"
                 "      from FasesOrdemProducao F cross join P_HorasApontadasProducao(0, F.Pk, 0) H\n"
                 "      where F.FK_OrdemProducao = O.Pk), 0)) as CustoHoraSegundos,\n"
                 "    (select H.iTotalSegundos from P_HorasApontadasProducao(O.Pk, 0, 0) H) as TotalSegundosApontados\n"
                 "  from OrdemProducao O\n"
                 "    join GradeProduto G on G.Pk = O.FK_GradeProduto\n"
                 "    join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  where O.FK_Empresas = :iFK_Empresas\n"
                 "    and exists(select 1 from ApontamentoProducao A\n"
                 "      where A.FK_FasesOrdemProducao = (select U.iPkUltimaFase from P_UltimaFaseProducao(O.Pk) U)\n"
                 "        and extract(month from A.DataTermino) = :iMes and extract(year from A.DataTermino) = :iAno)) X\n"
                 "group by X.FK_Produtos, X.FatorCustoIndiretoProducao\n"
                 "order by X.FK_Produtos",
          .Transacao = "TrApuraCusto"},
         {.Nome = "QCustoProducaoProduto",
          .Sql = "select cast(C.Pk as integer) as Pk, C.FK_Empresas, C.FK_Produtos, C.FK_Usuarios, C.CustoDiretoFase,\n"
                 "  C.CustoIndireto, C.CustoMO, C.CustoMP, C.Data, C.DataAtualizacao, C.HoraAtualizacao,\n"
                 "  C.OutrasDespesas, C.QuantidadeProduzida, C.TotalSegundosApontados\n"
                 "from CustoProducaoProduto C\n"
                 "where C.FK_Empresas = :iFK_Empresas and C.Data = :dData\n"
                 "order by C.FK_Produtos, C.Pk",
          .Transacao = "TrApuraCusto",
          .Atualizacao = "updCustoProducaoProduto"},
         {.Nome = "QApropClassFinanceiraProducao",
          .Sql = "select cast(A.Pk as integer) as Pk, A.FK_ClassFinanceira, A.FK_Empresas, A.FK_Produtos, A.Data,\n"
                 "  A.Valor\n"
                 "from ApropClassFinanceiraProducao A\n"
                 "where A.FK_Empresas = :iFK_Empresas and A.Data = :dData\n"
                 "order by A.FK_Produtos, A.FK_ClassFinanceira, A.Pk",
          .Transacao = "TrApuraCusto",
          .Atualizacao = "updApropClassFinanceiraProducao"}},
    .Provedores = {{.Nome = "dspApropClassFinanceira", .DataSet = "QApropClassFinanceira", .SomenteLeitura = true},
                   {.Nome = "dspProducao", .DataSet = "QProducao", .SomenteLeitura = true},
                   {.Nome = "dspCustoProducaoProduto", .DataSet = "QCustoProducaoProduto"},
                   {.Nome = "dspApropClassFinanceiraProducao", .DataSet = "QApropClassFinanceiraProducao"}},
};
