#include <string>

#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The item filters over the incoming invoice item I: the text in the
// description ignoring case (an item without description fails even an
// empty text), the grid product, cost centre and production order unless 0.
std::string FiltrosItemEntrada(const std::string& I) {
  return "upper(" + I + ".DescricaoProduto) containing upper(coalesce(cast(:sDescricaoProduto as varchar(2048)), ''))\n"
         "  and " + SenaoZero("iFK_GradeProdutos", I + ".FK_GradeProduto = :iFK_GradeProdutos") + "\n"
         "  and " + SenaoZero("iFK_CentroCusto", I + ".FK_CentroCusto = :iFK_CentroCusto") + "\n"
         "  and " + SenaoZero("iFK_OrdemProducao", I + ".FK_OrdemProducao = :iFK_OrdemProducao");
}

}  // namespace

// The incoming invoices of a company or its group by the query's filters,
// each with at least one item that matches the item filters, and those items.
extern const DefinicaoModulo DMConNotaEntrada{
    .Classe = "TRDMConNotaEntrada",
    .Transacoes = {{"TrConNotaEntrada"}},
    .Queries =
        {// The supplier's order number filters unless it is a single blank;
         // empty, it asks for the invoices without one.
         {.Nome = "QConNotaEntrada",
          .Sql = "select N.SerieNota, N.CodigoNota, N.DataEmissao, N.ValorMercadorias, N.TotalIpi, N.TotalIcms,\n"
                 "  N.ValorTotal, N.Pk, E.Nome as NomeFornecedor\n"
                 "from NotaFiscalEntrada N\n"
                 "  left outer join Empresas EM on EM.Pk = N.FK_Empresas\n"
                 "  left outer join Entidades E on E.Pk = N.FK_Entidades\n"
                 "  left outer join OpNotaFiscal OP on OP.Pk = N.FK_OpNotaFiscal\n"
                 "where " + EmpresaOuGrupo("EM") + "\n"
                 "  and " + Periodo("N.DataEmissao", "dEmissaoInicial", "dEmissaoFinal") + "\n"
                 "  and " + Periodo("N.DataLancamento", "dEntradaInicial", "dEntradaFinal") + "\n"
                 "  and ((char_length(cast(:sPedidoFornecedor as varchar(20))) = 1\n"
                 "      and cast(:sPedidoFornecedor as varchar(20)) = ' ')\n"
                 "    or coalesce(N.PedidoFornecedor, '') = coalesce(cast(:sPedidoFornecedor as varchar(20)), ''))\n"
                 "  and " + SenaoZero("iFK_NotaFiscal", "N.Pk = :iFK_NotaFiscal") + "\n"
                 "  and " + SenaoZero("iFK_Entidades", "N.FK_Entidades = :iFK_Entidades") + "\n"
                 "  and " + SenaoZero("iFk_OpNotaFiscal", "N.FK_OpNotaFiscal = :iFk_OpNotaFiscal") + "\n"
                 "  and exists(select 1 from ItensNotaEntrada I where I.FK_NotaFiscalEntrada = N.Pk\n"
                 "    and " + FiltrosItemEntrada("I") + ")",
          .Transacao = "TrConNotaEntrada"},
         {.Nome = "QConNotaEntradaItens",
          .Sql = "select G.CodigoProduto, I.DescricaoProduto as descricao, I.QuantidadeItem, I.ValorUnitario,\n"
                 "  I.ValorIpi, I.ValorTotal, U.CodigoUnidade, CC.Descricao as DescricaoCentrocusto\n"
                 "from ItensNotaEntrada I\n"
                 "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                 "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "  left outer join CentroCusto CC on CC.Pk = I.FK_CentroCusto\n"
                 "where I.FK_NotaFiscalEntrada = :iFK_NotaFiscalEntrada\n"
                 "  and " + FiltrosItemEntrada("I"),
          .Transacao = "TrConNotaEntrada"}},
    .Provedores = {{.Nome = "dspConNotaEntrada", .DataSet = "QConNotaEntrada", .SomenteLeitura = true},
                   {.Nome = "dspConNotaEntradaItens", .DataSet = "QConNotaEntradaItens", .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_NotaFiscalEntrada", "NOTAFISCALENTRADA"}}}},
};
