/*
 * Defines one module that reads and writes stock movements through two master-detail trees and
 * also runs the stock reprocessing procedures. One tree starts at a single movement, the other at
 * a batch header whose movements have details of their own, making three levels. Each detail reads
 * its rows with :Pk and names in FieldLink the column that points back to its master. Queries that
 * can be written name an entry of Atualizacoes, which gives the table to update. The reprocessing
 * queries share one builder and one list of forms, so their parameters and access rules stay
 * alike.
 */
#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The company's stock movements, one key or all, with the documents they
// came from, their postings (read only, with the balance before each), their
// lot rows of the first posting and their serial rows; and the providers that
// post the documents of a period (or one document) to stock again. Batch
// postings: the header by select kind within the company, its movements
// nested with their lot rows of the first posting and their serial rows; the
// company's units and the variant of a code by its kind.
namespace {

// Builds a query that calls a stored procedure through "select ... from", so reading the query is
// what runs the reprocessing, and iResult is the value it returns. Treat it as an operation rather
// than a lookup: its provider needs the access settings the existing ones carry. Procedimento is
// joined into the SQL as plain text and must be a constant name. The arguments are matched by
// position, so their order has to agree with the procedure's declaration. No update entry is set,
// so nothing is written back through the result.
DefinicaoQuery Reprocessamento(const char* Nome, const char* Procedimento, bool ComOrigem) {
  // The leading std::string makes the "+" signs join text, and the parentheses around the choice
  // are needed because "+" binds tighter than "?:". With ComOrigem true the argument list ends
  // ":dFinal, :iPkOrigem)"; with false it ends ":dFinal)". The closing parenthesis is part of both
  // branches, so a change to one must keep it in the other. The false form has no :iPkOrigem
  // parameter at all, which is why a caller cannot narrow that reprocessing to one document.
  return {.Nome = Nome,
          .Sql = std::string("select iResult\nfrom ") + Procedimento + "(:iFK_Empresas, :dInicial, :dFinal" +
                 (ComOrigem ? ", :iPkOrigem)" : ")")};
}

// The forms whose access right runs a reprocessing: the tool's and the
// movement form's.
const std::vector<std::string> Reprocessam{"ReprocessaLancamentoEstoque", "CadLancamentoEstoque"};

}  // namespace

// Queries, updates, transactions and providers refer to each other by name, so renaming one means
// changing each string that mentions it, including odd spellings such as QDesmenbramento.
// Reprocessam must stay defined above this object, since it is copied in during initialisation and
// constants in one file are initialised in order. The tables LANCAMENTOESTOQUE, MOVTOLOTEPRODUTO
// and MOVTONUMEROSERIEPRODUTO each have two update entries, one for each tree, so a column added
// to one tree's query usually has to be considered for the other as well.
extern const DefinicaoModulo DMCadLctoEstoque{
    .Classe = "TRDMCadLctoEstoque",
    .Transacoes = {{"trLctoEstoque"}},
    .Atualizacoes = {{.Nome = "updLctoEstoque", .Tabela = "LANCAMENTOESTOQUE"},
                     {.Nome = "updLoteLctoEstoque", .Tabela = "LOTELANCAMENTOSESTOQUE"},
                     {.Nome = "updLctosEstoqueLote", .Tabela = "LANCAMENTOESTOQUE"},
                     {.Nome = "updMovtoLoteProdutoLote", .Tabela = "MOVTOLOTEPRODUTO"},
                     {.Nome = "updMovtoNumeroSerieLote", .Tabela = "MOVTONUMEROSERIEPRODUTO"},
                     {.Nome = "updMovtoLoteProduto", .Tabela = "MOVTOLOTEPRODUTO"},
                     {.Nome = "updMovtoNumeroSerie", .Tabela = "MOVTONUMEROSERIEPRODUTO"}},
    .Queries =
        {{.Nome = "QLctoEstoque",
          .Sql = "select L.Pk, L.FK_Empresas, L.Fk_Entidades, L.FK_GradeProdutos, L.FK_ItensNotaEntrada,\n"
                 "  L.FK_ItensNotaFiscalSaida, L.FK_ItensDevolucaoVenda, L.FK_ItensRequisicao,\n"
                 "  L.FK_LoteLancamentoEstoque, L.FK_InsumosConsumidos, L.FK_ApontamentoProducao,\n"
                 "  L.FK_ItensCupomFiscal, L.FK_ItensPedidoManutencao, L.FK_ValorizacaoEstoque, L.Lancamento,\n"
                 "  L.Documento, L.FK_OpFisicaEstoque, L.DataLancamento, L.FK_UnidadeMedida, L.Quantidade,\n"
                 "  L.ValorUnitario, L.ValorIcms, L.ValorIcmsST, L.ValorIpi, L.ValorDesconto, L.ValorDespTransp,\n"
                 "  L.ValorPis, L.ValorCofins, L.ValorDespImportacao, L.ValorImpImportacao, L.Observacao,\n"
                 "  L.ValorTotal,\n"
                 "  O.CodigoOpFisicaEstoque, O.Descricao as DescricaoOpFisicaEstoque,\n"
                 "  U.CodigoUnidade, G.CodigoProduto, G.Referencia, G.Descricao as DescricaoProduto,\n"
                 "  INE.FK_NotaFiscalEntrada as PkNotaEntrada, INS.FK_NotaFiscalSaida as PkNotaSaida,\n"
                 "  IDV.FK_DevolucaoVenda as PkDevolucaoVenda, IR.FK_Requisicao as PkRequisicao,\n"
                 "  F.FK_OrdemProducao as PkOrdemProducao, ICF.FK_CupomFiscal as PkCupomFiscal,\n"
                 "  IPM.FK_PedidoManutencao as PkPedidoManutencao\n"
                 "from LancamentoEstoque L\n"
                 "  left outer join OpFisicaEstoque O on O.Pk = L.FK_OpFisicaEstoque\n"
                 "  left outer join UnidadeMedida U on U.Pk = L.FK_UnidadeMedida\n"
                 "  left outer join ItensNotaEntrada INE on INE.Pk = L.FK_ItensNotaEntrada\n"
                 "  left outer join ItensNotaFiscalSaida INS on INS.Pk = L.FK_ItensNotaFiscalSaida\n"
                 "  left outer join ItensDevolucaoVenda IDV on IDV.Pk = L.FK_ItensDevolucaoVenda\n"
                 "  left outer join ItensRequisicao IR on IR.Pk = L.FK_ItensRequisicao\n"
                 "  left outer join InsumosConsumidos IC on IC.Pk = L.FK_InsumosConsumidos\n"
                 "  left outer join ApontamentoProducao AP on AP.Pk = L.FK_ApontamentoProducao\n"
                 "  left outer join ResiduosProducao RP on RP.Pk = L.FK_ResiduosProducao\n"
                 "  left outer join ApontamentoProducao APR on APR.Pk = RP.FK_ApontamentoProducao\n"
                 "  left outer join FasesOrdemProducao F\n"
                 "    on F.Pk = coalesce(AP.FK_FasesOrdemProducao, IC.FK_FasesOrdemProducao, APR.FK_FasesOrdemProducao)\n"
                 "  left outer join ItensCupomFiscal ICF on ICF.Pk = L.FK_ItensCupomFiscal\n"
                 "  left outer join ItensPedidoManutencao IPM on IPM.Pk = L.FK_ItensPedidoManutencao\n"
                 "  left outer join GradeProduto G on G.Pk = L.FK_GradeProdutos\n"
                 "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
                 "where " +
                 ChaveOuTodas("L") +
                 "\n"
                 "  and L.FK_Empresas = :FK_Empresas",
          .Transacao = "trLctoEstoque",
          .Atualizacao = "updLctoEstoque"},
         {.Nome = "QDesmenbramento",
          .Sql = "select M.Pk, M.FK_LancamentoEstoque, M.TipoEntradaSaida, M.Quantidade, M.SaldoAtual, M.PrecoMedio,\n"
                 "  M.ValorTotalEstoque, E.Descricao as NomeEstoque, G.Descricao as DescricaoAlternativa,\n"
                 "  U.CodigoUnidade as UnidadeEstoque,\n"
                 "  (select S.nSaldoAnterior from Proc_BuscaSaldoAnteriorProduto(M.Pk) S) as SaldoAnterior\n"
                 "from MovimentoEstoque M\n"
                 "  join Estoque E on E.Pk = M.FK_Estoque\n"
                 "  join GradeProduto G on G.Pk = M.FK_GradeProduto\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "  join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                 "where M.FK_LancamentoEstoque = :Pk\n"
                 "order by M.Pk",
          .Transacao = "trLctoEstoque",
          .Mestre = "QLctoEstoque",
          .FieldLink = "FK_LANCAMENTOESTOQUE"},
         {.Nome = "QMovtoLoteProduto",
          .Sql = "select M.Pk, M.FK_LoteProduto, M.FK_LancamentoEstoque, M.FK_Estoque, M.Quantidade,\n"
                 "  M.EntradaSaida, M.OrdemLancamento, L.Numero, L.Validade, L.Observacao\n"
                 "from MovtoLoteProduto M\n"
                 "  left outer join LoteProduto L on L.Pk = M.FK_LoteProduto\n"
                 "where M.FK_LancamentoEstoque = :Pk and M.OrdemLancamento = 1",
          .Transacao = "trLctoEstoque",
          .Atualizacao = "updMovtoLoteProduto",
          .Mestre = "QLctoEstoque",
          .FieldLink = "FK_LANCAMENTOESTOQUE"},
         {.Nome = "QMovtoNumeroSerie",
          .Sql = "select M.Pk, M.FK_Empresas, M.FK_GradeProduto, M.FK_ItensNotaFiscalSaida, M.FK_ItensNotaEntrada,\n"
                 "  M.FK_LancamentoEstoque, M.FK_InsumosConsumidos, M.FK_ItensPedidoManutencao,\n"
                 "  M.FK_ApontamentoProducao, M.FK_NumeroSerieProduto, N.NumeroSerie, N.Identificador\n"
                 "from MovtoNumeroSerieProduto M\n"
                 "  left outer join NumeroSerieProduto N on N.Pk = M.FK_NumeroSerieProduto\n"
                 "where M.FK_LancamentoEstoque = :Pk",
          .Transacao = "trLctoEstoque",
          .Atualizacao = "updMovtoNumeroSerie",
          .Mestre = "QLctoEstoque",
          .FieldLink = "FK_LANCAMENTOESTOQUE"},
         {.Nome = "QLoteLctoEstoque",
          .Sql = "select L.Pk, L.FK_Empresas, L.FK_TabelaPrecoVenda, L.FK_UnidadeMedida, L.FK_OpFisicaEstoque,\n"
                 "  L.Codigo, L.DataLancamento, L.PercAcrescimoPreco, L.PercDescontoPreco, L.Observacao,\n"
                 "  L.Documento, L.UsaPrecoCustoEntrada\n"
                 "from LoteLancamentosEstoque L\n" +
                 CondicaoTipoSelectEmpresa("LoteLancamentosEstoque", "L", "Codigo"),
          .Transacao = "trLctoEstoque",
          .Atualizacao = "updLoteLctoEstoque"},
         {.Nome = "QLctosEstoqueLote",
          .Sql = "select L.Pk, L.DataLancamento, L.Documento, L.FK_Empresas, L.FK_GradeProdutos,\n"
                 "  L.FK_LoteLancamentoEstoque, L.FK_OpFisicaEstoque, L.FK_UnidadeMedida, L.Lancamento,\n"
                 "  L.Observacao, L.Quantidade, L.ValorUnitario, L.ValorDesconto, L.ValorDespTransp, L.ValorIcms,\n"
                 "  L.ValorIcmsST, L.ValorIpi, L.ValorTotal,\n"
                 "  G.CodigoProduto, G.Descricao as DescricaoProduto, P.ControlaLoteProduto, P.ControlaNumeroSerie\n"
                 "from LancamentoEstoque L\n"
                 "  left outer join GradeProduto G on G.Pk = L.FK_GradeProdutos\n"
                 "  left outer join Produtos P on P.Pk = G.FK_Produtos\n"
                 "where L.FK_LoteLancamentoEstoque = :Pk\n"
                 "order by L.Pk",
          .Transacao = "trLctoEstoque",
          .Atualizacao = "updLctosEstoqueLote",
          .Mestre = "QLoteLctoEstoque",
          .FieldLink = "FK_LOTELANCAMENTOESTOQUE"},
         {.Nome = "QMovtoLoteProdutoLote",
          .Sql = "select M.Pk, M.FK_LoteProduto, M.FK_LancamentoEstoque, M.FK_Estoque, M.Quantidade,\n"
                 "  M.EntradaSaida, M.OrdemLancamento, L.Numero, L.Validade, L.Observacao\n"
                 "from MovtoLoteProduto M\n"
                 "  left outer join LoteProduto L on L.Pk = M.FK_LoteProduto\n"
                 "where M.FK_LancamentoEstoque = :Pk and M.OrdemLancamento = 1",
          .Transacao = "trLctoEstoque",
          .Atualizacao = "updMovtoLoteProdutoLote",
          .Mestre = "QLctosEstoqueLote",
          .FieldLink = "FK_LANCAMENTOESTOQUE"},
         {.Nome = "QMovtoNumeroSerieLote",
          .Sql = "select M.Pk, M.FK_Empresas, M.FK_GradeProduto, M.FK_ItensNotaFiscalSaida, M.FK_ItensNotaEntrada,\n"
                 "  M.FK_LancamentoEstoque, M.FK_InsumosConsumidos, M.FK_ItensPedidoManutencao,\n"
                 "  M.FK_ApontamentoProducao, M.FK_NumeroSerieProduto, N.NumeroSerie, N.Identificador\n"
                 "from MovtoNumeroSerieProduto M\n"
                 "  left outer join NumeroSerieProduto N on N.Pk = M.FK_NumeroSerieProduto\n"
                 "where M.FK_LancamentoEstoque = :Pk",
          .Transacao = "trLctoEstoque",
          .Atualizacao = "updMovtoNumeroSerieLote",
          .Mestre = "QLctosEstoqueLote",
          .FieldLink = "FK_LANCAMENTOESTOQUE"},
         {.Nome = "QUnidadeMedida",
          .Sql = "select U.Pk, U.CodigoUnidade\n"
                 "from UnidadeMedida U\n"
                 "where " +
                 EscopoEmpresa("U")},
         {.Nome = "QProdutos",
          .Sql = "select G.Pk\n"
                 "from GradeProduto G\n"
                 "  join Produtos P on P.Pk = G.FK_Produtos\n"
                 "where " +
                 EscopoEmpresa("P") +
                 "\n"
                 "  and ((cast(:cTipoCodigo as varchar(1)) = 'C' and G.CodigoProduto = cast(:cCodigo as varchar(60)))\n"
                 "    or (cast(:cTipoCodigo as varchar(1)) = 'B'\n"
                 "      and cast(G.CodigoBarra as varchar(20)) = cast(:cCodigo as varchar(60)))\n"
                 "    or (cast(:cTipoCodigo as varchar(1)) = 'R' and G.Referencia = cast(:cCodigo as varchar(60))))\n"
                 "order by G.Pk"},
         Reprocessamento("QReprocessaNFSaida", "P_ReprocessaEstoqueNFSaida", true),
         Reprocessamento("QReprocessaNFEntrada", "P_ReprocessaEstoqueNFEntrada", true),
         Reprocessamento("QReprocessaCupomFiscal", "P_ReprocessaEstoqueCupom", true),
         Reprocessamento("QReprocessaLctoLote", "P_ReprocessaEstoqueLctoLote", true),
         Reprocessamento("QReprocessaQtdeEstoque", "P_ReprocessaQuantidadeEstoque", false)},
    .Provedores = {{.Nome = "dspCadLctoEstoque", .DataSet = "QLctoEstoque"},
                   // The counted stock's import: its movements recomputed once at the commit.
                   {.Nome = "dspImportaLctoEstoque", .DataSet = "QLctoEstoque", .PostagemEstoqueAdiada = true},
                   {.Nome = "dspLoteLctoEstoque", .DataSet = "QLoteLctoEstoque"},
                   {.Nome = "dspUnidadeMedida", .DataSet = "QUnidadeMedida"},
                   {.Nome = "dspProdutos", .DataSet = "QProdutos"},
                   {.Nome = "dspReprocessaNFSaida",
                    .DataSet = "QReprocessaNFSaida",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = Reprocessam},
                   {.Nome = "dspReprocessaNFEntrada",
                    .DataSet = "QReprocessaNFEntrada",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = Reprocessam},
                   {.Nome = "dspReprocessaCupomFiscal",
                    .DataSet = "QReprocessaCupomFiscal",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = Reprocessam},
                   {.Nome = "dspReprocessaLctoLote",
                    .DataSet = "QReprocessaLctoLote",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = Reprocessam},
                   {.Nome = "dspReprocessaQtdeEstoque",
                    .DataSet = "QReprocessaQtdeEstoque",
                    .Operacao = TipoDireito::Acesso,
                    .FormsDaOperacao = Reprocessam}},
};
