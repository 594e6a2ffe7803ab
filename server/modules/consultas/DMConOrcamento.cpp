#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The quotation's situation within Condicao is asked for when its flag is "S".
std::string SituacaoOrcamento(const char* Condicao, const char* Flag) {
  // Condicao holds the operator and its number, so one helper covers both a range and a single
  // value: "<= 2" with sEmAberto gives (O.FK_SituacaoOrcamento <= 2 and cast(:sEmAberto as
  // varchar(1)) = 'S'). A null situation satisfies no such comparison. The conversion to
  // std::string is needed because two C strings cannot be joined with +.
  return "(O.FK_SituacaoOrcamento " + std::string(Condicao) + " and cast(:" + Flag + " as varchar(1)) = 'S')";
}

// The quotations of the query's filters, over the aliases O, EM, C, S and V.
std::string OrcamentosDaConsulta() {
  // Situations 1 and 2 both fall under sEmAberto, while 3, 4 and 5 have a flag each; a quotation
  // in situation 6, or in none, matches no branch whatever the flags say. The left join to
  // SituacaoOrcamento therefore does not bring back quotations without a situation. The exists
  // needs at least one item, so a quotation without items is left out even when no product is
  // asked for.
  return "from Orcamento O\n"
         "  join Empresas EM on EM.Pk = O.FK_Empresas\n"
         "  left join Entidades C on C.Pk = O.FK_Entidades\n"
         "  left join SituacaoOrcamento S on S.Pk = O.FK_SituacaoOrcamento\n"
         "  left join Vendedor V on V.Pk = O.FK_Vendedores\n"
         "where " + EmpresaOuGrupo("EM") + "\n"
         "  and " + Periodo("O.DataEmissao", "dDataIni", "dDataFim") + "\n"
         "  and " + Periodo("O.DataValidade", "dValidadeIni", "dValidadeFim") + "\n"
         "  and " + SenaoZero("iFK_Orcamento", "O.Pk = :iFK_Orcamento") + "\n"
         "  and " + SenaoZero("iFK_OpNotaFiscal", "O.FK_OpNotaFiscal = :iFK_OpNotaFiscal") + "\n"
         "  and " + SenaoZero("iFK_Entidades", "O.FK_Entidades = :iFK_Entidades") + "\n"
         "  and " + SenaoZero("iFK_Vendedores", "O.FK_Vendedores = :iFK_Vendedores") + "\n"
         "  and " + SenaoZero("iFK_TipoOrcamento", "O.FK_TipoOrcamento = :iFK_TipoOrcamento") + "\n"
         "  and " + SenaoZero("iPkCondicaoPagamento", "O.FK_CondicaoPagamento = :iPkCondicaoPagamento") + "\n"
         "  and (" + SituacaoOrcamento("<= 2", "sEmAberto") + " or " + SituacaoOrcamento("= 3", "sCancelado") +
         "\n    or " + SituacaoOrcamento("= 4", "sComPedidoParcial") + " or " +
         SituacaoOrcamento("= 5", "sComPedido") + ")\n"
         "  and exists(select 1 from ItensOrcamento IO where IO.FK_Orcamento = O.Pk\n"
         "    and " + ItemDoProduto("IO.FK_GradeProduto", "IO.DescricaoProduto") + ")";
}

}  // namespace

// The quotations by the query's filters (read in packets), each row with the
// totals of them all, and the items of one of them.
extern const DefinicaoModulo DMConOrcamento{
    .Classe = "TRDMConOrcamento",
    .Transacoes = {{"TrConOrcamento"}},
    .Queries =
        {{.Nome = "qConOrcamento",
          .Sql = "select O.Codigo, O.DataEmissao, C.Nome, S.Descricao, O.ValorBruto, O.ValorDesconto, O.TotalPagar,\n"
                 "  O.Pk, EM.Nome as NomeEmpresa, V.Nome as NomeVendedor, sum(O.ValorBruto) over () as BrutoDaConsulta,\n"
                 "  sum(O.ValorDesconto) over () as DescontoDaConsulta, sum(O.TotalPagar) over () as LiquidoDaConsulta\n" +
                 OrcamentosDaConsulta() + "\n"
                 "order by O.Codigo, O.Pk",
          .Transacao = "TrConOrcamento"},
         {.Nome = "qItensOrcamento",
          .Sql = "select G.CodigoProduto, I.DescricaoProduto as Descricao, I.Quantidade, U.CodigoUnidade,\n"
                 "  I.ValorUnitario, I.ValorIpi, I.ValorTotalItem\n"
                 "from ItensOrcamento I\n"
                 "  left join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "where I.FK_Orcamento = :FK_Orcamento\n"
                 "  and " + ItemDoProduto("I.FK_GradeProduto", "I.DescricaoProduto") + "\n"
                 "order by I.CodigoItem, I.Pk",
          .Transacao = "TrConOrcamento"}},
    .Provedores = {{.Nome = "dspConOrcamento", .DataSet = "qConOrcamento", .SomenteLeitura = true},
                   {.Nome = "dspConItensOrcamento",
                    .DataSet = "qItensOrcamento",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_Orcamento", "ORCAMENTO"}}}},
};
