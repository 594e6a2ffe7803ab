#include <stdexcept>
#include <vector>

#include "platform/data/Delta.h"
#include "server/modules/Modulos.h"

// The items of one of the company's material requisitions, read only, with
// their control lines nested: a line inserted without a key gets one from
// the database; lines are inserted, changed and deleted, each checked
// through its item against the session's companies.
namespace {

void SoLinhasDeControle(const TDelta& Delta, TKvDataBase&) {
  for (const TLinhaDelta& Item : Delta.Linhas)
    if (Item.Status != TUpdateStatus::usUnmodified)
      throw std::runtime_error("O controle de requisição somente grava as linhas de controle dos itens.");
}

}  // namespace

extern const DefinicaoModulo DMControleRequisicao{
    .Classe = "TRDMControleRequisicao",
    .Transacoes = {{"TrControleRequisicao"}},
    .Atualizacoes = {{.Nome = "updControleRequisicao",
                      .Tabela = "CONTROLEREQUISICAO",
                      .Mestres = {{"FK_ITENSREQUISICAO", "ITENSREQUISICAO"}}}},
    .Queries = {{.Nome = "QItensRequisicao",
                 .Sql =
                     "select I.Pk, I.CodigoItem, I.FK_GradeProduto, G.CodigoProduto, G.Descricao as DescricaoProduto,\n"
                     "  I.Quantidade as QtdeItem, U.CodigoUnidade as UnidadeMedida, PR.Descricao as Prioridade\n"
                     "from ItensRequisicao I\n"
                     "  join GradeProduto G on G.Pk = I.FK_GradeProduto\n"
                     "  join Produtos P on P.Pk = G.FK_Produtos\n"
                     "  join UnidadeMedida U on U.Pk = P.FK_UnidadeEstoque\n"
                     "  left outer join PrioridadeRequisicao PR on PR.Pk = I.FK_PrioridadeRequisicao\n"
                     "where I.FK_Requisicao = :FK_Requisicao\n"
                     "order by I.CodigoItem, I.Pk",
                 .Transacao = "TrControleRequisicao"},
                {.Nome = "QControleRequisicao",
                 .Sql =
                     "select C.Pk, C.FK_SituacaoRequisicao, C.FK_OpFisicaEstoque, C.FK_ItensRequisicao, C.Quantidade,\n"
                     "  C.Data, S.Descricao\n"
                     "from ControleRequisicao C\n"
                     "  left outer join SituacaoRequisicao S on S.Pk = C.FK_SituacaoRequisicao\n"
                     "where C.FK_ItensRequisicao = :Pk\n"
                     "order by C.Data, C.Pk",
                 .Transacao = "TrControleRequisicao",
                 .Atualizacao = "updControleRequisicao",
                 .Mestre = "QItensRequisicao",
                 .FieldLink = "FK_ITENSREQUISICAO"}},
    .Provedores = {{.Nome = "dspControleRequisicao",
                    .DataSet = "QItensRequisicao",
                    .ConfereDelta = SoLinhasDeControle,
                    .ChavesMestre = {{"FK_Requisicao", "REQUISICAO"}}}},
};
