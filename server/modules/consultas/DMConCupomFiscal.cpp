/*
 * Reads receipts through one statement whose or-branches are switched by :TipoSelect, with the
 * items following as a detail of the receipt read. A kind outside 1 to 4 matches no branch and
 * gives no rows. A null discount counts as 0 in TotalLiquido, so a total of 100 without a discount
 * stays 100 and does not become null.
 */
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

namespace {

// The receipt of the smallest or largest code of the company.
std::string Extremo(const char* Funcao) {
  // Funcao is spliced into the SQL as text, so it must be the name of an aggregate; the query
  // below passes min and max. For codes 3, 7 and 12 they give 3 and 12. A company without receipts
  // gives null, which equals no code, so the read is empty. The inner alias M keeps this search
  // apart from the outer C.
  return std::string("(select ") + Funcao + "(M.Codigo) from CupomFiscal M where M.FK_Empresas = :FK_EMPRESAS)";
}

}  // namespace

// The counter-sale receipts of a company by select kind (1 the smallest
// code, 2 the largest, 3 the receipt :Pk, 4 all), with their items.
extern const DefinicaoModulo DMConCupomFiscal{
    .Classe = "TRDMConCupomFiscal",
    .Transacoes = {{"TrCupomFiscal"}},
    .Queries = {{.Nome = "QCupomFiscal",
                 .Sql = "select C.Pk, C.FK_Entidades, C.FK_Empresas, C.Codigo, C.NumeroImpressora, C.DataEmissao,\n"
                        "  C.ValorDesconto, C.TotalMercadorias,\n"
                        "  C.TotalMercadorias - coalesce(C.ValorDesconto, 0) as TotalLiquido, C.CpfCnpj,\n"
                        "  X.Codigo as CodigoCaixa, C.HoraEmissao, C.DataCancelamento, C.HoraCancelamento, C.ChaveCFe,\n"
                        "  C.StatusCupom, E.Nome\n"
                        "from CupomFiscal C\n"
                        "  left join Caixa X on X.Pk = C.FK_Caixa\n"
                        "  left join Entidades E on E.Pk = C.FK_Entidades\n"
                        "where C.FK_Empresas = :FK_EMPRESAS\n"
                        "  and " + FaixaDaChave("C", ":TipoSelect", ":Pk") + "\n"
                        "  and ((:TipoSelect = 1 and C.Codigo = " + Extremo("min") + ")\n"
                        "    or (:TipoSelect = 2 and C.Codigo = " + Extremo("max") + ")\n"
                        "    or (:TipoSelect = 3 and C.Pk = :Pk) or :TipoSelect = 4)\n"
                        "order by C.Codigo",
                 .Transacao = "TrCupomFiscal"},
                {.Nome = "QItensCupom",
                 .Sql = "select I.Pk, I.FK_SituacaoTributariaIcms, I.FK_UnidadeMedida, I.FK_GradeProduto, I.FK_CupomFiscal,\n"
                        "  I.CodigoItem, I.DescricaoProduto, I.Quantidade, I.ValorUnitario, I.AliquotaIcms, I.ValorTotal,\n"
                        "  G.CodigoProduto, U.CodigoUnidade\n"
                        "from ItensCupomFiscal I\n"
                        "  left join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                        "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                        "where I.FK_CupomFiscal = :Pk\n"
                        "order by I.CodigoItem, I.Pk",
                 .Transacao = "TrCupomFiscal",
                 .Mestre = "QCupomFiscal"}},
    .Provedores = {{.Nome = "dspCupomFiscal", .DataSet = "QCupomFiscal", .SomenteLeitura = true}},
};
