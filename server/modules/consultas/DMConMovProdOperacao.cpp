#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The items of the grid item on the invoices (alias N, company EM, item I)
// of the companies, period and operation asked.
std::string ItensDaOperacao(const std::string& Notas, const std::string& Itens, const std::string& ChaveNota,
                            const std::string& ChaveGrade) {
  return "from " + Notas + " N\n"
         "  join Empresas EM on EM.Pk = N.FK_Empresas\n"
         "  join " + Itens + " I on I." + ChaveNota + " = N.Pk\n"
         "  left join OpNotaFiscal O on O.Pk = N.FK_OpNotaFiscal\n"
         "  left join NaturezaFiscal NF on NF.Pk = I.FK_NaturezaFiscal\n"
         "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
         "  left join Entidades E on E.Pk = N.FK_Entidades\n"
         "where I." + ChaveGrade + " = :iFk_GradeProduto\n"
         "  and " + EmpresaOuGrupo("EM") + "\n"
         "  and " + PeriodoPeloIndice("N.DataEmissao", "dDataIni", "dDataFim") + "\n"
         "  and " + SenaoZero("iFK_OpNotaFiscal", "N.FK_OpNotaFiscal = :iFK_OpNotaFiscal");
}

// Both kinds of invoice item, each row with its kind ("E" incoming, "S"
// outgoing) and the columns asked; cancelled and denied outgoing invoices
// left out, as they moved no goods.
std::string ItensEntradaSaida(const std::string& Colunas) {
  return "select cast('E' as varchar(1)) as Tipo, " + Colunas + "\n" +
         ItensDaOperacao("NotaFiscalEntrada", "ItensNotaEntrada", "FK_NotaFiscalEntrada", "FK_GradeProduto") + "\n"
         "union all\n"
         "select cast('S' as varchar(1)), " + Colunas + "\n" +
         ItensDaOperacao("NotaFiscalSaida", "ItensNotaFiscalSaida", "FK_NotaFiscalSaida", "FK_GradeProdutos") + "\n"
         "  and " + NotaValida;
}

const std::vector<DefinicaoChaveMestre> ChavesMovProdOperacao{
    {"iFk_GradeProduto", "GRADEPRODUTO", {{"FK_PRODUTOS", "PRODUTOS"}}}, {"iFK_OpNotaFiscal", "OPNOTAFISCAL"}};

}  // namespace

// The product movement by invoice operation: the active grid items of the
// filters, the incoming and outgoing invoice items of one in the period,
// and their sums by kind and by whether the fiscal nature is a return.
extern const DefinicaoModulo DMConMovProdOperacao{
    .Classe = "TRDMConMovProdOperacao",
    .Transacoes = {{"TrConMovProdOperacao"}},
    .Queries =
        {{.Nome = "QConProdutos",
          .Sql = "select G.CodigoProduto, G.Descricao, G.Pk\n"
                 "from GradeProduto G\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "where P.Ativo = 'S'\n"
                 "  and " + FiltroProdutoEstoque("P", {.Empresa = "iFK_Empresas", .GrupoEmpresas = "iFK_GrupoEmpresas",
                                                      .Familia = "", .Fornecedor = "iFK_Fornecedor",
                                                      .Grupo = "iFK_GrupoProdutos"}) + "\n"
                 "  and " + SenaoZero("iFK_GradeProduto", "G.Pk = :iFK_GradeProduto") + "\n"
                 "order by 2, 3",
          .Transacao = "TrConMovProdOperacao"},
         {.Nome = "QConMovProdOperacao",
          .Sql = "select Descricao, Tipo, QuantidadeItem, CodigoUnidade, ValorUnitario, ValorIpi, ValorIcms,\n"
                 "  ValorTotal, DataEmissao, CodigoNota, PkNota, NomeEmpresa, NomeEntidade\n"
                 "from (" + ItensEntradaSaida("O.Descricao, I.QuantidadeItem, U.CodigoUnidade, I.ValorUnitario,\n"
                                              "  I.ValorIpi, I.ValorIcms, I.ValorTotal, N.DataEmissao, N.CodigoNota,\n"
                                              "  N.Pk as PkNota, EM.Nome as NomeEmpresa, E.Nome as NomeEntidade") + ")\n"
                 "order by 1, 9, 11",
          .Transacao = "TrConMovProdOperacao"},
         {.Nome = "QConMovTotal",
          .Sql = "select Tipo, OperacaoDevolucao, sum(QuantidadeItem) as QuantidadeItem, sum(ValorIcms) as TotalIcms,\n"
                 "  sum(ValorIpi) as TotalIpi, sum(ValorTotal) as ValorTotal\n"
                 "from (" + ItensEntradaSaida("coalesce(NF.Devolucao, 'N') as OperacaoDevolucao, I.QuantidadeItem,\n"
                                              "  I.ValorIcms, I.ValorIpi, I.ValorTotal") + ")\n"
                 "group by 1, 2",
          .Transacao = "TrConMovProdOperacao"}},
    .Provedores = {{.Nome = "dspConProdutos", .DataSet = "QConProdutos", .SomenteLeitura = true},
                   {.Nome = "dspConMovProdOperacao",
                    .DataSet = "QConMovProdOperacao",
                    .SomenteLeitura = true,
                    .ChavesMestre = ChavesMovProdOperacao},
                   {.Nome = "dspConMovTotal",
                    .DataSet = "QConMovTotal",
                    .SomenteLeitura = true,
                    .ChavesMestre = ChavesMovProdOperacao}},
};
