/*
 * Loads one supplier's answer with its offers as a master and detail pair, and writes the edits
 * back through two update statements. A read starts at dspFornecedorCotacao with a quotation and a
 * supplier; the header row's Pk then selects the offers. On a save, SoAlteraResposta looks at the
 * whole delta, and the two updates find their rows by OLD_PK. The quotation's items come apart
 * from this, through a read-only provider.
 */
#include <stdexcept>
#include <vector>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"

// One supplier's answer to a purchase quotation, with its offers, and the
// quotation's items of the products that supplier supplies. The answer's
// saves write by key only the columns the entry edits, in the header and in
// its offers, and never create or remove a row; the quotation's key is
// checked against the session's companies.
namespace {

// Left joins keep an answer that has no payment term yet. The two names are for display, and
// FK_Cotacao and FK_Entidades are read but absent from the update, so a save cannot move an answer
// to another quotation or supplier.
const char* const SqlRespostaFornecedor =
    "select F.Pk, F.FK_Cotacao, F.FK_Entidades, F.FK_CondicaoPagamento, F.FK_EntidadesContato, F.NumeroOrcamento,\n"
    "  F.Contato, F.Observacao, F.DataValidade, E.Nome as Fornecedor,\n"
    "  CP.Descricao as DescricaoCondicaoPagamento\n"
    "from FornecedorCotacao F\n"
    "  left outer join Entidades E on E.Pk = F.FK_Entidades\n"
    "  left outer join CondicaoPagamento CP on CP.Pk = F.FK_CondicaoPagamento\n"
    "where F.FK_Cotacao = :iFK_Cotacao and F.FK_Entidades = :iFK_Entidades\n"
    "order by F.Pk";

// :Pk is the header's key. The item's own quantity and note get aliases because the offer has
// columns of the same names: for 100 asked and 80 offered, QtdeItemCotacao is 100 and Quantidade
// is 80. QuantidadeAprovada is read here, but the update does not write it.
const char* const SqlOfertasDoFornecedor =
    "select IFC.Pk, IFC.FK_ItensCotacao, IFC.FK_FornecedorCotacao, IFC.FK_StatusCotacao, IFC.Quantidade,\n"
    "  IFC.ValorUnitario, IFC.AliquotaIpi, IFC.ValorTotal, IFC.QuantidadeAprovada, IFC.Observacao,\n"
    "  I.CodigoItem, I.DescricaoProduto, I.Quantidade as QtdeItemCotacao, I.Observacao as ObsItemCotacao,\n"
    "  G.CodigoProduto\n"
    "from ItensFornecedorCotacao IFC\n"
    "  join ItensCotacao I on I.Pk = IFC.FK_ItensCotacao\n"
    "  join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "where IFC.FK_FornecedorCotacao = :Pk\n"
    "order by I.CodigoItem, IFC.Pk";

// FornecedorProduto is matched by product, not by grid item, so two sizes of one product show the
// same minimum and last price. The inner join drops the items whose product has no row for this
// supplier.
const char* const SqlItensDoFornecedor =
    "select I.Pk, I.FK_Cotacao, I.FK_GradeProduto, I.CodigoItem, I.DescricaoProduto, I.Quantidade, I.Observacao,\n"
    "  G.CodigoProduto, FP.MinimoFornecido, FP.PrecoUltimaCompra, FP.AliquotaIpi\n"
    "from ItensCotacao I\n"
    "  join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  join FornecedorProduto FP on FP.FK_Produtos = G.FK_Produtos and FP.FK_Entidades = :iFK_Entidades\n"
    "where I.FK_Cotacao = :iFK_Cotacao\n"
    "order by I.CodigoItem";

// Walks the delta depth first and stops at the first refused row. With a modified header and three
// offers, the second inserted, the header and the first offer pass and the second throws. An empty
// list passes.
void SoAlteraRespostaLinhas(const std::vector<TLinhaDelta>& Linhas) {
  for (const TLinhaDelta& L : Linhas) {
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("O lançamento da cotação somente altera a resposta e as ofertas do fornecedor.");
    // Goes down whatever the parent's status, since an offer can change under a header that did
    // not.
    for (const std::vector<TLinhaDelta>& Filhas : L.Aninhados) SoAlteraRespostaLinhas(Filhas);
  }
}
// Gives the check the signature ConfereDelta takes; the database stays unused because the row
// statuses alone decide.
void SoAlteraResposta(const TDelta& Delta, TKvDataBase&) { SoAlteraRespostaLinhas(Delta.Linhas); }

}  // namespace

// Each update has only an Altera statement, whose parameters bear the names of the columns its
// query selects, so a column made editable must be in both.
extern const DefinicaoModulo DmLancaCotacao{
    .Classe = "TRDmLancaCotacao",
    .Transacoes = {{"TrLancaCotacao"}},
    .Atualizacoes = {{.Nome = "updFornecedorCotacao",
                      .Tabela = "FORNECEDORCOTACAO",
                      .Altera = "update FORNECEDORCOTACAO set FK_CONDICAOPAGAMENTO = :FK_CONDICAOPAGAMENTO,"
                                " FK_ENTIDADESCONTATO = :FK_ENTIDADESCONTATO, NUMEROORCAMENTO = :NUMEROORCAMENTO,"
                                " CONTATO = :CONTATO, OBSERVACAO = :OBSERVACAO, DATAVALIDADE = :DATAVALIDADE"
                                " where PK = :OLD_PK",
                      .Mestres = {{"FK_COTACAO", "COTACAO"}}},
                     {.Nome = "updItensFornecedorCotacao",
                      .Tabela = "ITENSFORNECEDORCOTACAO",
                      .Altera = "update ITENSFORNECEDORCOTACAO set FK_STATUSCOTACAO = :FK_STATUSCOTACAO,"
                                " QUANTIDADE = :QUANTIDADE, VALORUNITARIO = :VALORUNITARIO,"
                                " ALIQUOTAIPI = :ALIQUOTAIPI, VALORTOTAL = :VALORTOTAL, OBSERVACAO = :OBSERVACAO"
                                " where PK = :OLD_PK"}},
    .Queries = {{.Nome = "QFornecedorCotacao",
                 .Sql = SqlRespostaFornecedor,
                 .Transacao = "TrLancaCotacao",
                 .Atualizacao = "updFornecedorCotacao"},
                {.Nome = "QItensFornecedorCotacao",
                 .Sql = SqlOfertasDoFornecedor,
                 .Transacao = "TrLancaCotacao",
                 .Atualizacao = "updItensFornecedorCotacao",
                 .Mestre = "QFornecedorCotacao",
                 .FieldLink = "FK_FORNECEDORCOTACAO"},
                {.Nome = "QItensCotacao", .Sql = SqlItensDoFornecedor}},
    .Provedores = {{.Nome = "dspFornecedorCotacao",
                    .DataSet = "QFornecedorCotacao",
                    .ConfereDelta = SoAlteraResposta,
                    .ChavesMestre = {{"iFK_Cotacao", "COTACAO"}}},
                   {.Nome = "dspItensCotacao",
                    .DataSet = "QItensCotacao",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"iFK_Cotacao", "COTACAO"}}}},
};
