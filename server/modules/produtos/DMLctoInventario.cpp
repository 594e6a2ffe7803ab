/*
 * Defines the stock inventory module: direct postings, the zeroing of a stock, and the count with
 * its lots and serial numbers. The three statements for direct postings are generated from a
 * single column table, so their columns and parameters cannot drift apart. For a count, the client
 * reads the products, posts one through the database procedure and gets back a movement key, under
 * which the lot and serial rows are then read and written. Data sets that name a transaction share
 * the same one. The column table and the old-value condition are defined first, because the
 * module's initializer uses both.
 */
#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"

// Inventory postings. The query never answers rows: it only inserts them,
// the key given by the database when the client sends none. A modify or
// delete finds the row by the old values of all its columns. The zeroing
// posts, at a date, the balance of every product its filters select out of a
// stock, answering the key of the last movement it made. A count posts
// through the database's procedure (the movements that bring a variant to
// the counted quantity and value), reads the products to count of a stock
// (own or with one entity) and one product's figures after it posted, the
// lots of a variant with a balance in a stock (read only), and writes the
// lot and serial rows of its movement. The serial numbers of a variant in
// the stock of a count's entry operation, the entity's (0: none) alone.
namespace {

// Each name serves as the column and as the parameter, so a new entry enters the insert, the
// update and the delete together. The select of QLctoInventario writes the same fourteen columns
// by hand and has to be extended with it. Being constexpr, the table is ready before any string is
// built from it.
constexpr const char* Colunas[] = {
    "PK",         "FK_GRADEPRODUTOS", "FK_OPFISICAESTOQUE", "FK_UNIDADEMEDIDA", "FK_EMPRESAS",   "FK_ENTIDADES",
    "LANCAMENTO", "DOCUMENTO",        "DATALANCAMENTO",     "QUANTIDADE",       "VALORUNITARIO", "VALORTOTAL",
    "OBSERVACAO", "INVENTARIO"};

// Each column through Formato, where @ stands for its name.
std::string Lista(const char* Separador, const char* Formato) {
  std::string R;
  // The array's order is kept in every call, which is what pairs the insert's two lists: the
  // fourth name, FK_UNIDADEMEDIDA, meets the fourth value, :FK_UNIDADEMEDIDA.
  for (const char* C : Colunas) {
    // The separator goes in only between items. With the "and" separator, a leading one would
    // leave the condition starting with "and" right after "where".
    if (!R.empty()) R += Separador;
    // A fresh copy for each column, since the replacement below consumes the @ marks.
    std::string Item = Formato;
    // Replaces every @, not just the first: "@ = :@" becomes "QUANTIDADE = :QUANTIDADE" in two
    // turns. The search restarts at the beginning each time and ends because no column name
    // contains an @. A name that did would loop forever.
    for (size_t I; (I = Item.find('@')) != std::string::npos;) Item.replace(I, 1, C);
    R += Item;
  }
  // For ", " and "@ = :@" the result opens with "PK = :PK, FK_GRADEPRODUTOS = :FK_GRADEPRODUTOS"
  // and closes with "INVENTARIO = :INVENTARIO", with no separator at the end.
  return R;
}

// "Is not distinct from" treats two nulls as equal. With a plain "=", a posting with a null column
// such as FK_ENTIDADES would never be found again. Comparing all columns also detects a concurrent
// change: if QUANTIDADE was read as 10 and is now 12, the condition fails and the statement
// touches no row.
const std::string Antigos = Lista("\n  and ", "@ is not distinct from :OLD_@");

}  // namespace

// The two providers over procedures that post carry an Operacao instead of SomenteLeitura, because
// their selects change stock although they look like reads. QNumeroSerieEstoque reaches the stock
// through the entry operation's FK_EstoqueLcto1 and turns a null entity into 0, so the parameter
// must be 0, not null, to get the serials held without an entity. QMovtoLoteProduto returns only
// rows with OrdemLancamento 1. Lot number, validity and serial number come from outer joins, so a
// movement row still appears when its lot or serial is not found.
extern const DefinicaoModulo DMLctoInventario{
    .Classe = "TRDMLctoInventario",
    .Transacoes = {{"TrInventario"}},
    .Atualizacoes = {{.Nome = "updLctoInventario",
                      .Tabela = "LANCAMENTOESTOQUE",
                      .Insere = "insert into LANCAMENTOESTOQUE (" + Lista(", ", "@") + ")\nvalues (" +
                                Lista(", ", ":@") + ")",
                      .Altera = "update LANCAMENTOESTOQUE set " + Lista(", ", "@ = :@") + "\nwhere " + Antigos,
                      .Apaga = "delete from LANCAMENTOESTOQUE\nwhere " + Antigos},
                     {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
                     {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"}},
    .Queries =
        {{.Nome = "QLctoInventario",
          .Sql = "select Pk, Fk_GradeProdutos, Fk_OpFisicaEstoque, Fk_UnidadeMedida, Fk_Empresas, FK_Entidades,\n"
                 "  Lancamento, Documento, DataLancamento, Quantidade, ValorUnitario, ValorTotal, Observacao,\n"
                 "  Inventario\n"
                 "from LancamentoEstoque\n"
                 "where 1 = 0",
          .Transacao = "TrInventario",
          .Atualizacao = "updLctoInventario"},
         {.Nome = "QZeramentoEstoque",
          .Sql = "select iPk\n"
                 "from P_ZeraEstoque(:iFK_Empresas, :iFK_GrupoEmpresas, :iFk_Entidades, :iFK_Estoque,\n"
                 "  :iFk_OpFisicaEntrada, :iFk_OpFisicaSaida, :iFK_MARCAS, :iFK_TipoProduto, :iFk_GrupoProdutos,\n"
                 "  :dLancamento, :sCodigoFamilia, :sProdutosAtivos)",
          .Transacao = "TrInventario"},
         {.Nome = "QInsereLctoInventario",
          .Sql = "select iPkLctoEstoque\n"
                 "from P_InsereLctoInventario(:iFK_OpFisicaEntrada, :iFK_OpFisicaSaida, :iFK_GradeProduto,\n"
                 "  :iFK_UnidadeMedida, :iFK_Empresas, :iFK_Entidades, :dLancamento, :sObservacao,\n"
                 "  :sTipoAjusteQtde, :nQuantidadeALancar, :nValorEstoqueApurado)",
          .Transacao = "TrInventario"},
         {.Nome = "QProdutosInventario",
          .Sql = "select Pk, CodigoProduto, Descricao, Referencia, FK_UnidadeEstoque, CodigoUnidade, SaldoAtual,\n"
                 "  PrecoMedio, ValorTotalEstoque, ControlaLoteProduto, ControlaNumeroSerie\n"
                 "from Proc_ProdutosInventario(:iFK_Estoque, :iFK_Empresas, :iFK_GrupoEmpresas, :iFK_MARCAS,\n"
                 "  :iFK_TipoProduto, :iFK_Grupo, :dLancamento, :sCodigoFamilia, :sProdutosAtivos)",
          .Transacao = "TrInventario"},
         {.Nome = "QProdutosInventarioTerc",
          .Sql = "select Pk, CodigoProduto, Descricao, Referencia, FK_UnidadeEstoque, CodigoUnidade, SaldoAtual,\n"
                 "  PrecoMedio, ValorTotalEstoque, ControlaLoteProduto, ControlaNumeroSerie\n"
                 "from Proc_ProdutosInventarioTerc(:iFK_Estoque, :iFK_Entidades, :iFK_Empresas,\n"
                 "  :iFK_GrupoEmpresas, :iFK_MARCAS, :iFK_TipoProduto, :iFK_Grupo, :dLancamento, :sCodigoFamilia,\n"
                 "  :sProdutosAtivos, :sSomenteComMovto)",
          .Transacao = "TrInventario"},
         {.Nome = "QRefreshProduto",
          .Sql = "select nSaldoAtualFisico, nPrecoMedio, nValorTotalEstoque\n"
                 "from P_SaldoEstoqueProduto(:iFk_Estoque, :iFk_Empresas, :iFK_GradeProduto, :dLancamento, 'N', 'N')",
          .Transacao = "TrInventario"},
         {.Nome = "QRefreshProdutoTerceiros",
          .Sql = "select nSaldoAtual, nPrecoMedio, nValorTotalEstoque\n"
                 "from P_SaldoEstoqueProdutoTerceiros(:dLancamento, :iFK_GradeProduto, :iFK_Entidades,\n"
                 "  :iFk_Estoque, :iFk_Empresas)",
          .Transacao = "TrInventario"},
         {.Nome = "QLoteProduto",
          .Sql = "select L.Pk, L.Numero, L.Validade, L.Observacao, V.Saldo\n"
                 "from LoteProduto L\n"
                 "  join V_SaldoLoteProduto V on V.FK_LoteProduto = L.Pk\n"
                 "where L.FK_Empresas = :iFK_Empresas and L.FK_GradeProduto = :iFK_GradeProduto\n"
                 "  and V.FK_Estoque = :iFK_Estoque\n"
                 "order by L.Validade, L.Numero"},
         {.Nome = "QMovtoLoteProduto",
          .Sql = "select M.Pk, M.FK_LoteProduto, M.FK_LancamentoEstoque, M.Quantidade, M.EntradaSaida,\n"
                 "  M.OrdemLancamento, M.FK_Estoque, L.Numero, L.Validade, L.Observacao\n"
                 "from MovtoLoteProduto M\n"
                 "  left outer join LoteProduto L on L.Pk = M.FK_LoteProduto\n"
                 "where M.FK_LancamentoEstoque = :iFK_LancamentoEstoque and M.OrdemLancamento = 1",
          .Transacao = "TrInventario",
          .Atualizacao = "updMovtoLoteProduto"},
         {.Nome = "QMovtoNumeroSerie",
          .Sql = "select M.Pk, M.FK_Empresas, M.FK_GradeProduto, M.FK_ItensNotaFiscalSaida, M.FK_ItensNotaEntrada,\n"
                 "  M.FK_LancamentoEstoque, M.FK_InsumosConsumidos, M.FK_NumeroSerieProduto, M.EntradaSaida,\n"
                 "  N.NumeroSerie, N.Identificador\n"
                 "from MovtoNumeroSerieProduto M\n"
                 "  left outer join NumeroSerieProduto N on N.Pk = M.FK_NumeroSerieProduto\n"
                 "where M.FK_LancamentoEstoque = :iFK_LancamentoEstoque",
          .Transacao = "TrInventario",
          .Atualizacao = "updMovtoNumeroSerie"},
         {.Nome = "QNumeroSerieEstoque",
          .Sql = "select V.FK_NumeroSerieProduto, N.NumeroSerie\n"
                 "from V_NumeroSerieEstoque V\n"
                 "  join NumeroSerieProduto N on N.Pk = V.FK_NumeroSerieProduto\n"
                 "  join OpFisicaEstoque O on O.FK_EstoqueLcto1 = V.FK_Estoque\n"
                 "where O.Pk = :iFK_OpFisicaEntrada and V.FK_GradeProduto = :iFK_GradeProduto\n"
                 "  and V.FK_Empresas = :iFK_Empresas and coalesce(V.FK_EntidadesTerceiros, 0) = :iFK_Entidades\n"
                 "order by N.NumeroSerie",
          .Transacao = "TrInventario"}},
    .Provedores =
        {{.Nome = "dspLctoInventario", .DataSet = "QLctoInventario"},
         {.Nome = "dspInsereLctoInventario", .DataSet = "QInsereLctoInventario", .Operacao = TipoDireito::Inclui},
         {.Nome = "dspProdutosInventario", .DataSet = "QProdutosInventario", .SomenteLeitura = true},
         {.Nome = "dspProdutosInventarioTerc", .DataSet = "QProdutosInventarioTerc", .SomenteLeitura = true},
         {.Nome = "dspRefreshProduto", .DataSet = "QRefreshProduto", .SomenteLeitura = true},
         {.Nome = "dspRefreshProdutoTerceiros", .DataSet = "QRefreshProdutoTerceiros", .SomenteLeitura = true},
         {.Nome = "dspLoteProduto", .DataSet = "QLoteProduto", .SomenteLeitura = true},
         {.Nome = "dspMovtoLoteProduto",
          .DataSet = "QMovtoLoteProduto",
          .ChavesMestre = {{.Param = "iFK_LancamentoEstoque", .Tabela = "LANCAMENTOESTOQUE"}}},
         {.Nome = "dspMovtoNumeroSerie",
          .DataSet = "QMovtoNumeroSerie",
          .ChavesMestre = {{.Param = "iFK_LancamentoEstoque", .Tabela = "LANCAMENTOESTOQUE"}}},
         {.Nome = "dspNumeroSerieEstoque", .DataSet = "QNumeroSerieEstoque", .SomenteLeitura = true},
         {.Nome = "dspZeramentoestoque",
          .DataSet = "QZeramentoEstoque",
          .Operacao = TipoDireito::Acesso,
          .FormsDaOperacao = {"ZeramentoEstoque"}}},
};
