#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

// The pre-invoice query: the pre-invoices of a company or its group, not
// cancelled, by period, pre-invoice, customer, operation and item, and the
// items of one of them by the same item filter.
namespace {

// An item of the variant :iFK_GradeProduto (unless 0) whose description holds
// :sDescricaoProduto, ignoring case; an item without description fails.
std::string ItemDaConsulta(const std::string& I) {
  return ItemDescritoComChaves(I + ".DescricaoProduto", {{"iFK_GradeProduto", I + ".FK_GradeProdutos"}});
}

const std::string SqlConPreNota =
    "select P.Codigo, E.Nome, P.Data, P.ValorServico, P.ValorIR, P.ValorOutrosImp, P.ValorTotal, P.Pk,\n"
    "  EM.Nome as NomeEmpresa\n"
    "from PreNota P\n"
    "  join Entidades E on E.Pk = P.FK_Entidades\n"
    "  join Empresas EM on EM.Pk = P.FK_Empresas\n"
    "where (P.FK_Empresas = :FK_Empresas\n"
    "    or (cast(:sConsolidado as varchar(1)) = 'S' and EM.FK_GrupoEmpresas = :FK_GrupoEmpresas))\n"
    "  and P.Cancelado <> 'S'\n"
    "  and " + Periodo("P.Data", "dDataIni", "dDataFim") + "\n"
    "  and " + SenaoZero("iFK_PreNota", "P.Pk = :iFK_PreNota") + "\n"
    "  and " + SenaoZero("iFK_Entidades", "P.FK_Entidades = :iFK_Entidades") + "\n"
    "  and " + SenaoZero("iFK_OpNotaFiscal", "P.FK_OpNotaFiscal = :iFK_OpNotaFiscal") + "\n"
    "  and exists(select 1 from ItensPreNota I where I.FK_PreNota = P.Pk\n"
    "    and " + ItemDaConsulta("I") + ")\n"
    "order by P.Data, P.Codigo, P.Pk";

const std::string SqlConItensPreNota =
    "select G.CodigoProduto, I.DescricaoProduto, I.Quantidade, I.ValorUnitario, I.ValorTotal\n"
    "from ItensPreNota I\n"
    "  join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "where I.FK_PreNota = :FK_PreNota\n"
    "  and " + ItemDaConsulta("I") + "\n"
    "order by I.CodigoItem, I.Pk";

}  // namespace

extern const DefinicaoModulo DMConPreNota{
    .Classe = "TRDMConPreNota",
    .Transacoes = {{"TrConPreNota"}},
    .Queries = {{.Nome = "QConPreNota", .Sql = SqlConPreNota, .Transacao = "TrConPreNota"},
                {.Nome = "QConItensPreNota", .Sql = SqlConItensPreNota, .Transacao = "TrConPreNota"}},
    .Provedores = {{.Nome = "dspConPreNota", .DataSet = "QConPreNota", .SomenteLeitura = true},
                   {.Nome = "dspConItensPreNota",
                    .DataSet = "QConItensPreNota",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_PreNota", "PRENOTA"}}}},
};
