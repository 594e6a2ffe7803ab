/*
 * Loads quotation items with their offers nested below them, and takes the approval back through
 * two updates with fixed column lists. The item select is filtered by company, by quotation (null
 * or 0 gives every one) and by whether decided items are shown: unless sExibeAprovados is 'S', an
 * item with an offer of status 5 or above is left out. The provider's delta check walks the same
 * two levels and refuses inserted and deleted rows, so the module's writes stay limited to rows
 * that already exist.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"

// The items of the company's quotations with every supplier's offer, where
// the approval decides which offer is taken: it writes an item's approval
// date and user and an offer's status and approved quantity, by key, and
// nothing else.
namespace {

// TotalStatusInvalidos: the sum of the keys of the quotation's offers still
// awaiting their supplier (status below 3), null when none.
const char* const SqlItensCotacaoAprovacao =
    "select I.Pk, I.FK_Cotacao, I.CodigoItem, I.DescricaoProduto, I.Quantidade, I.Observacao, I.DataAprovacao,\n"
    "  I.FK_UsuarioAprovacao, C.Codigo, C.DataEmissao, C.DataLimite, G.CodigoProduto, U.Nome as UsuarioCotacao,\n"
    "  (select sum(P.Pk) from ItensFornecedorCotacao P\n"
    "     join ItensCotacao IC on IC.Pk = P.FK_ItensCotacao\n"
    "   where IC.FK_Cotacao = C.Pk and P.FK_StatusCotacao < 3) as TotalStatusInvalidos\n"
    "from ItensCotacao I\n"
    "  join Cotacao C on C.Pk = I.FK_Cotacao\n"
    "  join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
    "  join Usuarios U on U.Pk = C.FK_Usuarios\n"
    "where C.FK_Empresas = :iFK_Empresas\n"
    "  and (coalesce(cast(:iFK_Cotacao as integer), 0) = 0 or C.Pk = :iFK_Cotacao)\n"
    "  and (cast(:sExibeAprovados as varchar(1)) = 'S' or not exists(select 1 from ItensFornecedorCotacao P\n"
    "    where P.FK_ItensCotacao = I.Pk and P.FK_StatusCotacao >= 5))\n"
    "order by C.Codigo, I.CodigoItem";

// The order of an offer: the latest one not cancelled, else the latest.
const char* const SqlOfertasAprovacao =
    "select P.Pk, P.FK_ItensCotacao, P.FK_FornecedorCotacao, P.FK_StatusCotacao, P.Quantidade, P.ValorUnitario,\n"
    "  P.AliquotaIpi, P.ValorTotal, P.QuantidadeAprovada, P.Observacao, F.Contato, F.DataValidade,\n"
    "  F.NumeroOrcamento, E.Nome as NomeFornecedor, CP.Descricao as DescricaoCondicaoPagamento,\n"
    "  S.Descricao as DescricaoStatus, PC.CodigoPedido, PC.Pk as PkPedidoCompra\n"
    "from ItensFornecedorCotacao P\n"
    "  left outer join FornecedorCotacao F on F.Pk = P.FK_FornecedorCotacao\n"
    "  left outer join Entidades E on E.Pk = F.FK_Entidades\n"
    "  left outer join CondicaoPagamento CP on CP.Pk = F.FK_CondicaoPagamento\n"
    "  left outer join StatusCotacao S on S.Pk = P.FK_StatusCotacao\n"
    "  left outer join PedidoCompra PC on PC.Pk = (select first 1 IP.FK_PedidoCompra from ItensPedidoCompra IP\n"
    "      join PedidoCompra O on O.Pk = IP.FK_PedidoCompra\n"
    "    where IP.FK_ItensFornecedorCotacao = P.Pk\n"
    "    order by iif(O.FK_SituacaoPedido = 3, 1, 0), O.Pk desc)\n"
    "where P.FK_ITENSCOTACAO = :Pk\n"
    "order by P.Pk";

// Goes through the rows depth first and throws at the first one refused, so a normal return means
// that no row at any depth is an insert or a delete. An empty list passes.
void SoAlteraAprovacao(const std::vector<TLinhaDelta>& Linhas) {
  for (const TLinhaDelta& L : Linhas) {
    // Other statuses go through, including that of an item which is in the delta just to carry its
    // changed offers.
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("A aprovação da cotação somente altera itens e ofertas existentes.");
    // The offers arrive nested in their item's row, so the check must descend. An existing item
    // with two changed offers and one inserted passes above, and is refused here at the third
    // offer.
    for (const std::vector<TLinhaDelta>& Filhas : L.Aninhados) SoAlteraAprovacao(Filhas);
  }
}
// Adapts the recursive check to the signature of ConfereDelta. The database parameter is unnamed
// because the row statuses alone decide.
void SoAlteraItensEOfertas(const TDelta& Delta, TKvDataBase&) { SoAlteraAprovacao(Delta.Linhas); }

}  // namespace

// The written columns are fixed by the two Altera statements: a changed Quantidade or
// ValorUnitario in the delta has no place in them and does not reach the table. Both find the row
// by :OLD_PK, the key as it was read. The offers hang from QItensCotacao through FK_ITENSCOTACAO,
// and their :Pk is the item's key, so the item select must keep returning Pk.
extern const DefinicaoModulo DMAprovacaoCotacao{
    .Classe = "TRDMAprovacaoCotacao",
    .Transacoes = {{"TrAprovacaoCotacao"}},
    .Atualizacoes = {{.Nome = "updItensCotacao",
                      .Tabela = "ITENSCOTACAO",
                      .Altera = "update ITENSCOTACAO set DATAAPROVACAO = :DATAAPROVACAO,"
                                " FK_USUARIOAPROVACAO = :FK_USUARIOAPROVACAO where PK = :OLD_PK",
                      .Mestres = {{"FK_COTACAO", "COTACAO"}}},
                     {.Nome = "updItensFornecedorCotacao",
                      .Tabela = "ITENSFORNECEDORCOTACAO",
                      .Altera = "update ITENSFORNECEDORCOTACAO set FK_STATUSCOTACAO = :FK_STATUSCOTACAO,"
                                " QUANTIDADEAPROVADA = :QUANTIDADEAPROVADA where PK = :OLD_PK"}},
    .Queries = {{.Nome = "QItensCotacao",
                 .Sql = SqlItensCotacaoAprovacao,
                 .Transacao = "TrAprovacaoCotacao",
                 .Atualizacao = "updItensCotacao"},
                {.Nome = "QItensFornecedoreotacao",
                 .Sql = SqlOfertasAprovacao,
                 .Transacao = "TrAprovacaoCotacao",
                 .Atualizacao = "updItensFornecedorCotacao",
                 .Mestre = "QItensCotacao",
                 .FieldLink = "FK_ITENSCOTACAO"}},
    .Provedores = {{.Nome = "dspItensCotacao", .DataSet = "QItensCotacao", .ConfereDelta = SoAlteraItensEOfertas}},
};
