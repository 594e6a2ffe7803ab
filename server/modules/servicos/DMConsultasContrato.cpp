#include <string>

#include "server/modules/Modulos.h"

// The contracts' financial situation: the customers of the company or its
// group with a contract of the company passing the contract filters, the
// customer's contracts passing them, and the receivable installments of a
// contract: its own titles, and those of the pre-invoices and outgoing
// invoices holding one of its items, each installment once.
namespace {

// The contract C passes the filters: start and end on or before the dates,
// the one contract, a rental object that is the one and of the group (a
// filter of 0 or the empty date is left out).
const std::string CondicaoContrato =
    "  and (coalesce(cast(:dInicio as date), date '1899-12-30') = date '1899-12-30' or C.DataInicio <= :dInicio)\n"
    "  and (coalesce(cast(:dTermino as date), date '1899-12-30') = date '1899-12-30' or C.DataTermino <= :dTermino)\n"
    "  and (coalesce(cast(:iFK_Contrato as integer), 0) = 0 or C.Pk = :iFK_Contrato)\n"
    "  and ((coalesce(cast(:iFK_ObjetosLocacao as integer), 0) = 0\n"
    "      and coalesce(cast(:iFK_GrupoObjetosLocacao as integer), 0) = 0)\n"
    "    or exists(select 1 from ObjetosContrato OC join ObjetosLocacao O on O.Pk = OC.FK_ObjetosLocacao\n"
    "      where OC.FK_Contratos = C.Pk\n"
    "        and (coalesce(cast(:iFK_ObjetosLocacao as integer), 0) = 0 or O.Pk = :iFK_ObjetosLocacao)\n"
    "        and (coalesce(cast(:iFK_GrupoObjetosLocacao as integer), 0) = 0\n"
    "          or O.FK_GrupoObjetoLocacao = :iFK_GrupoObjetosLocacao)))\n";

const std::string SqlClientesComContratos =
    "select E.Pk, E.Codigo, E.Nome, E.NomeReduzido\n"
    "from Entidades E\n"
    "where (E.FK_Empresas = :iFK_Empresas or E.FK_GrupoEmpresas = :iFK_GrupoEmpresas)\n"
    "  and (coalesce(cast(:iFK_Entidades as integer), 0) = 0 or E.Pk = :iFK_Entidades)\n"
    "  and (coalesce(cast(:iFK_GrupoClientes as integer), 0) = 0 or E.FK_GrupoEntidadesCliente = :iFK_GrupoClientes)\n"
    "  and exists(select 1 from Contratos C where C.FK_Entidades = E.Pk and C.FK_Empresas = :iFK_Empresas\n" +
    CondicaoContrato +
    ")\n"
    "order by E.Codigo, E.Pk";

// Of the company only: a customer is shared by the group, its contracts are not.
const std::string SqlContratosDoCliente =
    "select C.Pk, C.Codigo, C.Descricao, C.DataInicio, C.DataTermino,\n"
    "  (select O.cCodigoObjeto from P_ObjetosLocacaoContrato(C.Pk) O) as ObjetosLocacaoContrato\n"
    "from Contratos C\n"
    "where C.FK_Entidades = :iFK_Entidades and C.FK_Empresas = :iFK_Empresas\n" +
    CondicaoContrato +
    "order by C.Codigo, C.Pk";

// One row per installment however many of the contract's items lead to it.
const char* const SqlContasReceberContrato =
    "select R.*, S.Descricao\n"
    "from (select P.Pk as PkParcela, P.DocumentoParcela, P.ValorTotal, P.ValorEmAbertoParcela, P.DataVencimento,\n"
    "    T.Pk, T.DescricaoHistorico, T.DataEmissao,\n"
    "    (select X.FK_Status from Proc_StatusAtualParcTitulo(P.Pk) X) as FK_Status\n"
    "  from TituloPagarReceber T\n"
    "    join ParcPagarReceber P on P.FK_TituloPagarReceber = T.Pk\n"
    "  where T.PagarReceber = 'R'\n"
    "    and (T.FK_Contratos = :iFK_Contrato\n"
    "      or exists(select 1 from ItensPreNota IP join ItensContrato IC on IC.Pk = IP.FK_ItensContrato\n"
    "        where IP.FK_PreNota = T.FK_PreNota and IC.FK_Contratos = :iFK_Contrato)\n"
    "      or exists(select 1 from ItensNotaFiscalSaida IN_ join ItensContrato IC on IC.Pk = IN_.FK_ItensContrato\n"
    "        where IN_.FK_NotaFiscalSaida = T.FK_NotaFiscalSaida and IC.FK_Contratos = :iFK_Contrato))\n"
    "    and (coalesce(cast(:dEmissaoInicial as date), date '1899-12-30') = date '1899-12-30'\n"
    "      or T.DataEmissao >= :dEmissaoInicial)\n"
    "    and (coalesce(cast(:dEmissaoFinal as date), date '1899-12-30') = date '1899-12-30'\n"
    "      or T.DataEmissao <= :dEmissaoFinal)\n"
    "    and (coalesce(cast(:dVctoInicial as date), date '1899-12-30') = date '1899-12-30'\n"
    "      or P.DataVencimento >= :dVctoInicial)\n"
    "    and (coalesce(cast(:dVctoFinal as date), date '1899-12-30') = date '1899-12-30'\n"
    "      or P.DataVencimento <= :dVctoFinal)) R\n"
    "  left outer join StatusParcPagarReceber S on S.Pk = R.FK_Status\n"
    "where coalesce(cast(:iFK_Status as integer), 0) = 0 or R.FK_Status = :iFK_Status\n"
    "order by R.DataVencimento, R.PkParcela";

}  // namespace

extern const DefinicaoModulo DMConsultasContrato{
    .Classe = "TRDMConsultasContrato",
    .Transacoes = {{"TrConsulta"}},
    .Queries = {{.Nome = "QClientesComContratos", .Sql = SqlClientesComContratos, .Transacao = "TrConsulta"},
                {.Nome = "QContratosDoCliente", .Sql = SqlContratosDoCliente, .Transacao = "TrConsulta"},
                {.Nome = "QContasReceberContrato", .Sql = SqlContasReceberContrato, .Transacao = "TrConsulta"}},
    .Provedores = {{.Nome = "dspClientesComContratos", .DataSet = "QClientesComContratos", .SomenteLeitura = true},
                   {.Nome = "dspContratosDoCliente", .DataSet = "QContratosDoCliente", .SomenteLeitura = true},
                   {.Nome = "dspContasReceberContrato",
                    .DataSet = "QContasReceberContrato",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Contrato", "CONTRATOS"}}}},
};
