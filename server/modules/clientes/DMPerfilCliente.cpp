/*
 * Assembles two selects as text and publishes them through two read-only providers, both in the
 * TrPerfilCliente transaction. The shared fragments start at "from" and refer to the alias E, so
 * they work only as subqueries of a select whose outer table is Entidades E. Reusing one fragment
 * for a count and its sum keeps both figures over the same rows. The fragments are built at
 * start-up in order of definition, so they must stay above the module that concatenates them. The
 * profile gives one row per entity key; the purchase history is a separate select with its own
 * parameters.
 */
#include "server/modules/Modulos.h"

// The customer's profile: its dates, returned cheques and open receivable
// installments; and its purchases by day over the last 730 days.
namespace {

// The entity's cheques that came back (a history row of status 5, 7 or 11).
const std::string ChequesDevolvidos =
    "from ControleCheque C\n"
    "    where C.FK_Entidades = E.Pk\n"
    "      and exists(select 1 from HistoricoCheque H\n"
    "                 where H.FK_ControleCheque = C.Pk and H.Fk_StatusCheque in (5, 7, 11))";
// Of those, the ones not settled by their current status.
const std::string NaoQuitados =
    "\n      and coalesce((select iPkStatus from Proc_StatusAtualCheque(C.Pk)), 0)\n"
    "        not in (5, 7, 11, 13, 14, 15, 19)";
// The open installments of the entity's receivable titles.
const std::string ParcelasEmAberto =
    "from ParcPagarReceber PR\n"
    "      join TituloPagarReceber T on T.Pk = PR.FK_TituloPagarReceber\n"
    "    where T.FK_Entidades = E.Pk and T.PagarReceber = 'R' and PR.ValorEmAbertoParcela <> 0";

}  // namespace

// A cheque with a history row of status 5 and current status 8 enters both cheque counts; with
// current status 13 it enters only the first. One without a current status becomes 0 and counts as
// unsettled. The sums are coalesced because sum over no rows is null, and the outer joins keep an
// entity that has no situation, block or concept. In the history, P names and types each parameter
// once over the single row of rdb$database. Invoices of 100.00 and 50.00 with one issue date give
// one row of 150.00; Consolidado 'S' widens the company to its group.
extern const DefinicaoModulo DMPerfilCliente{
    .Classe = "TRDMPerfilCliente",
    .Transacoes = {{"TrPerfilCliente"}},
    .Queries = {{.Nome = "QPerfilCliente",
                 .Sql = "select E.Pk, E.DataCadastro, E.Data1aCompra, E.DataBloqueio, E.ObservacaoBloqueio,\n"
                        "  E.ObsConceito, S.Descricao as DescricaoSituacao, TB.Descricao as DescricaoTipoBloqueio,\n"
                        "  TC.Descricao as DescricaoConceito,\n"
                        "  cast((select count(*) " + ChequesDevolvidos + ") as integer) as QtdeChequesDevolvidos,\n"
                        "  cast((select count(*) " + ChequesDevolvidos + NaoQuitados +
                        ") as integer) as QtdeChequesDevNaoQuitados,\n"
                        "  cast(coalesce((select sum(C.Valor) " + ChequesDevolvidos + NaoQuitados +
                        "), 0) as numeric(18, 2)) as ValorChequesDevNaoQuitados,\n"
                        "  cast(coalesce((select sum(PR.ValorEmAbertoParcela) " + ParcelasEmAberto +
                        "), 0) as numeric(18, 2)) as ValorTitulosPendentes,\n"
                        "  cast((select count(*) " + ParcelasEmAberto + ") as integer) as QtdeTitulosPendentes\n"
                        "from Entidades E\n"
                        "  left outer join SituacaoEntidades S on S.Pk = E.Fk_Situacao\n"
                        "  left outer join TipoBloqueioEntidades TB on TB.Pk = E.Fk_TipoBloqueio\n"
                        "  left outer join TipoConceitoEntidades TC on TC.Pk = E.Fk_TipoConceito\n"
                        "where E.Pk = :Pk",
                 .Transacao = "TrPerfilCliente"},
                {.Nome = "QHistoricoCompras",
                 .Sql = "with P as (select cast(:FK_Entidades as integer) as Entidade,\n"
                        "  cast(:FK_Empresas as integer) as Empresa, cast(:Fk_GrupoEmpresas as integer) as Grupo,\n"
                        "  cast(:sConsolidado as varchar(1)) as Consolidado from rdb$database)\n"
                        "select N.DataEmissao as Data, cast(sum(N.TotalNotaSaida) as numeric(18, 2)) as Valor\n"
                        "from P\n"
                        "  join NotaFiscalSaida N on N.Fk_Entidades = P.Entidade\n"
                        "where N.DataEmissao > current_date - 730\n"
                        "  and (N.FK_Empresas = P.Empresa\n"
                        "    or (P.Consolidado = 'S'\n"
                        "      and N.FK_Empresas in (select G.Pk from Empresas G where G.FK_GrupoEmpresas = P.Grupo)))\n"
                        "group by N.DataEmissao\n"
                        "order by N.DataEmissao desc",
                 .Transacao = "TrPerfilCliente"}},
    .Provedores = {{.Nome = "dspPerfilCliente",
                    .DataSet = "QPerfilCliente",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"Pk", "ENTIDADES"}}},
                   {.Nome = "dspHistoricoCompras", .DataSet = "QHistoricoCompras", .SomenteLeitura = true}},
};
