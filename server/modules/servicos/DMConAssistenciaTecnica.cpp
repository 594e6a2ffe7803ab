/*
 * Builds four read-only selects from two text functions. One function writes the document list,
 * used for quotations and for orders; the other writes the item list of a single document. Both
 * lists therefore bind the same parameters and differ in tables, key columns and extra joins. A
 * change inside either function reaches the quotation and the order side together.
 */
#include <string>

#include "server/modules/Modulos.h"

// The queries of maintenance quotations and orders: the company's documents,
// once per product under maintenance, by emission dates, warranty ("T" all),
// customer, current status, serial number and asset tag (a single blank:
// any), with the invoices of the product's cycle, in one order for reading in
// packets; and a document's items.
namespace {

// Documento is read as D and wrapped, with its product, as R; Colunas and Juncoes may therefore
// name R but not D. Status is a procedure taking the document's key, and Ligacao is the product's
// column pointing at the document. Juncoes must end in a line break, since "where" follows it
// directly.
std::string SqlDocumentosManutencao(const std::string& Colunas, const std::string& Documento, const char* Status,
                                    const char* Situacoes, const char* Ligacao, const std::string& Juncoes) {
  // Status is computed inside R so that the outer join and filter can both use it; the procedure
  // must return at most one row. An empty date becomes null and then D.Data, so the test reads
  // D.Data >= D.Data and passes for every dated document. A document without products still gives
  // one row, but its null columns fail a filter on warranty, customer, serial number or tag. The
  // product key ends the order because a document's rows tie on the first three columns.
  return "select " + Colunas +
         ",\n  R.DescricaoProduto, R.NumeroDeSerie, R.ControlePatrimonial, R.LaudoTecnico, R.Garantia, R.FK_Entidades,\n"
         "  R.FK_NFSVenda, R.FK_NFSServico, R.FK_NFSRemessa, R.NomeCliente, S.Descricao as DescricaoSituacao,\n"
         "  NFSVenda.CodigoNota as CodigoNFSVenda, NFSServico.CodigoNota as CodigoNFSServico,\n"
         "  NFSRemessa.CodigoNota as CodigoNFSRemessa\n"
         "from (select D.*, PM.DescricaoProduto, PM.NumeroDeSerie, PM.ControlePatrimonial, PM.LaudoTecnico,\n"
         "    PM.Garantia, PM.FK_Entidades, PM.FK_NFSVenda, PM.FK_NFSServico, PM.FK_NFSRemessa,\n"
         "    PM.FK_OrcamentoManutencao as PkOrcamentoProduto, PM.Pk as PkProdutoManutencao, E.Nome as NomeCliente,\n"
         "    (select X.FK_Status from " + Status + "(D.Pk) X) as FK_Status\n"
         "  from " + Documento + " D\n"
         "    left outer join ProdutosEmManutencao PM on PM." + Ligacao + " = D.Pk\n"
         "    left outer join Entidades E on E.Pk = PM.FK_Entidades\n"
         "  where D.FK_Empresas = :iFK_Empresas\n"
         "    and D.Data >= coalesce(nullif(:dInicial, date '1899-12-30'), D.Data)\n"
         "    and D.Data <= coalesce(nullif(:dFinal, date '1899-12-30'), D.Data)) R\n"
         "  left outer join " + Situacoes + " S on S.Pk = R.FK_Status\n"
         "  left outer join NotaFiscalSaida NFSVenda on NFSVenda.Pk = R.FK_NFSVenda\n"
         "  left outer join NotaFiscalSaida NFSServico on NFSServico.Pk = R.FK_NFSServico\n"
         "  left outer join NotaFiscalSaida NFSRemessa on NFSRemessa.Pk = R.FK_NFSRemessa\n" +
         Juncoes +
         "where (cast(:sGarantia as varchar(1)) = 'T' or R.Garantia = :sGarantia)\n"
         "  and (:iFK_Entidades = 0 or R.FK_Entidades = :iFK_Entidades)\n"
         "  and (:iFK_Situacao = 0 or R.FK_Status = :iFK_Situacao)\n"
         "  and (cast(:sNumeroDeSerie as varchar(100)) = ' ' or R.NumeroDeSerie = :sNumeroDeSerie)\n"
         "  and (cast(:sControlePatrimonial as varchar(100)) = ' ' or R.ControlePatrimonial = :sControlePatrimonial)\n"
         "order by R.Data, R.Codigo, R.Pk, R.PkProdutoManutencao";
}

// Needs no extra join, as the document is itself the quotation.
const std::string SqlOrcamentosAssistencia =
    SqlDocumentosManutencao("R.Pk, R.Codigo, R.Data, R.ValorTotal", "OrcamentoManutencao",
                            "P_StatusAtualOrcamentoManut", "SituacaoOrcamentoManutencao", "FK_OrcamentoManutencao", "");

// The quotation is reached through the product, not the order, so products of one order may show
// different quotations, or nulls when there is none.
const std::string SqlPedidosAssistencia = SqlDocumentosManutencao(
    "R.Pk as PkPedido, R.Codigo as CodigoPedido, R.Data as DataPedido, R.ValorTotal, O.Pk as PkOrcamento,\n"
    "  O.Codigo as CodigoOrcamento, O.Data as DataOrcamento",
    "PedidoManutencao", "P_StatusAtualPedidoManut", "SituacaoPedidoManutencao", "FK_PedidoManutencao",
    "  left outer join OrcamentoManutencao O on O.Pk = R.PkOrcamentoProduto\n");

// Parametro gives both the bind name and the column: "iFK_PedidoManutencao" loses its first four
// characters and becomes I.FK_PedidoManutencao = :iFK_PedidoManutencao. A name without that
// four-character prefix would yield a wrong column.
std::string SqlItensDocumentoManutencao(const char* Colunas, const char* Tabela, const char* Parametro) {
  // Starts from a std::string because a literal and a char pointer cannot be added.
  return std::string("select ") + Colunas +
         ", I.Quantidade, I.ValorTotal, I.ValorUnitario, G.CodigoProduto, G.Descricao,\n"
         "  U.CodigoUnidade\n"
         "from " + Tabela + " I\n"
         "  left outer join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
         "  left outer join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
         "where I.FK_" + std::string(Parametro).substr(4) + " = :" + Parametro + "\n"
         "order by I.CodigoItem";
}

}  // namespace

// The item selects filter by document key alone, with no company condition; ChavesMestre names the
// table that key belongs to, and must match the parameter's name exactly.
extern const DefinicaoModulo DMConAssistenciaTecnica{
    .Classe = "TRDMConAssistenciaTecnica",
    .Transacoes = {{"TrAssistenciaTecnica"}},
    .Queries = {{.Nome = "QOrcamento", .Sql = SqlOrcamentosAssistencia, .Transacao = "TrAssistenciaTecnica"},
                {.Nome = "QPedidos", .Sql = SqlPedidosAssistencia, .Transacao = "TrAssistenciaTecnica"},
                {.Nome = "QItensOrcamento",
                 .Sql = SqlItensDocumentoManutencao("I.CodigoItem, I.Aprovado", "ItensOrcamentoManutencao",
                                                    "iFK_OrcamentoManutencao")},
                {.Nome = "QItensPedido",
                 .Sql = SqlItensDocumentoManutencao("I.CodigoItem", "ItensPedidoManutencao", "iFK_PedidoManutencao")}},
    .Provedores = {{.Nome = "dspOrcamentos", .DataSet = "QOrcamento", .SomenteLeitura = true},
                   {.Nome = "dspPedidos", .DataSet = "QPedidos", .SomenteLeitura = true},
                   {.Nome = "dspItensOrcamento",
                    .DataSet = "QItensOrcamento",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_OrcamentoManutencao", "ORCAMENTOMANUTENCAO"}}},
                   {.Nome = "dspItensPedido",
                    .DataSet = "QItensPedido",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_PedidoManutencao", "PEDIDOMANUTENCAO"}}}},
};
