/*
 * Defines two editing paths over the same table of answers, FORNECEDORCOTACAO, and the lists from
 * which a request is filled. On the first path a request is saved with its nested answers, and
 * RespostasDaSolicitacao tests each changed answer in the database through RespostaAceita before
 * the special update statements attach, change or release it. On the second path the answers of
 * one request are edited as top rows, with deliveries and payments nested below, and
 * SoAlteraRespostas refuses new or deleted answers. Both checks reject by throwing, so a delta
 * passes when they simply return.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Texto.h"
#include "platform/data/Delta.h"
#include "platform/db/Query.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"

// The quotation requests sent to a supplier with the answers they gather,
// the suppliers with answers waiting for a request, and the answers of a
// request as they come back priced, with their delivery schedule and
// payment plan. No screen opens it.
namespace {

// The text ends in a line break because the condition for choosing the requests is appended to it.
// The user's name is renamed since the supplier's name is also a column called Nome.
const std::string SqlSolicitacaoOrcamento =
    "select S.Pk, S.FK_Empresas, S.FK_Entidades, S.Codigo, S.Data, S.SeuNumero, S.Contato, S.DataValidade,\n"
    "  S.Fk_CondicaoPagamento, S.NumeroParcelas, S.Observacao, S.Fk_Usuarios, U.Nome as NomeUsuario, E.Nome\n"
    "from SolicitacaoOrcamento S\n"
    "  left outer join Usuarios U on U.Pk = S.FK_Usuarios\n"
    "  left outer join Entidades E on E.Pk = S.FK_Entidades\n" +
    CondicaoTipoSelectEmpresa("SolicitacaoOrcamento", "S", "Codigo");

// The quotation's columns shown beside an answer.
const char* const ColunasCotacaoDaResposta =
    "  C.Codigo, C.Quantidade as QtdeCotada, C.DataEmissao, C.DescricaoProduto, UM.CodigoUnidade, G.CodigoProduto,\n"
    "  SF.Descricao as SituacaoFornecedorCotacao, CC.Descricao as DescricaoCentroCusto\n"
    "from FornecedorCotacao F\n"
    "  join Cotacao C on C.Pk = F.FK_Cotacao\n"
    "  left outer join UnidadeMedida UM on UM.Pk = C.FK_UnidadeMedida\n"
    "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
    "  left outer join SituacaoFornecedorCotacao SF on SF.Pk = F.FK_SituacaoFornecedorCotacao\n"
    "  left outer join CentroCusto CC on CC.Pk = C.FK_CentroCusto\n";

// The first piece is wrapped in std::string because a literal and a char pointer cannot be added.
// It must end with a comma, as ColunasCotacaoDaResposta goes on with more columns and brings the
// from clause too; only the where and the order remain to be added.
const std::string SqlRespostasDaSolicitacao =
    std::string("select F.FK_SolicitacaoOrcamento, F.FK_SituacaoFornecedorCotacao, F.Pk, F.ValorUnitario, F.Quantidade,\n"
                "  F.ValorTotal, F.AliquotaIpi, F.QuantidadeAprovada, F.Observacao,\n") +
    ColunasCotacaoDaResposta + "where F.FK_SOLICITACAOORCAMENTO = :Pk\norder by C.Codigo, F.Pk";

// The exists clause ties the request to the company: request 12 of company 1, asked for with
// company 2, gives an empty result and not an error. FK_Cotacao is read as well because
// updOrcamentoCotado names it as the link to COTACAO.
const std::string SqlOrcamentoCotado =
    std::string("select F.FK_SolicitacaoOrcamento, F.FK_SituacaoFornecedorCotacao, F.Pk, F.FK_Cotacao, F.ValorUnitario,\n"
                "  F.Fk_CondicaoPagamento, F.Quantidade, F.ValorTotal, F.AliquotaIpi, F.Contato, F.DataValidade,\n"
                "  F.NumeroParcelas,\n") +
    ColunasCotacaoDaResposta +
    "where F.FK_SolicitacaoOrcamento = :FK_SolicitacaoOrcamento\n"
    "  and exists(select 1 from SolicitacaoOrcamento S where S.Pk = F.FK_SolicitacaoOrcamento\n"
    "    and S.FK_Empresas = :FK_EMPRESAS)\n"
    "order by C.Codigo, F.Pk";

// Waiting answers (situation 1) of the company's quotations in no request,
// or in the request being edited.
const char* const SqlSelFornecedores =
    "select E.Pk, E.Codigo, E.Nome, cast(:FK_Empresas as integer) as FK_Empresas\n"
    "from Entidades E\n"
    "where exists(select 1 from FornecedorCotacao F\n"
    "    join Cotacao C on C.Pk = F.FK_Cotacao\n"
    "  where F.FK_Entidades = E.Pk and C.FK_Empresas = :FK_Empresas and F.FK_SituacaoFornecedorCotacao = 1\n"
    "    and (F.FK_SolicitacaoOrcamento is null or F.FK_SolicitacaoOrcamento = :FK_SolicitacaoOrcamento))\n"
    "order by E.Nome";

// The parameters :Pk and :FK_EMPRESAS have the names of two columns of the supplier row above,
// which is why that query returns the company as a column. This list is narrower than the
// supplier's condition: it shows only answers in no request, so a supplier listed just for answers
// held by the request being edited has no rows here.
const char* const SqlSelItensCotados =
    "select C.DescricaoProduto, F.Pk, F.FK_Entidades, G.CodigoProduto, C.Codigo as Cotacao, C.DataEmissao as DataCotacao\n"
    "from FornecedorCotacao F\n"
    "  join Cotacao C on C.Pk = F.FK_Cotacao\n"
    "  left outer join GradeProduto G on G.Pk = C.FK_GradeProduto\n"
    "where F.FK_ENTIDADES = :Pk and C.FK_Empresas = :FK_EMPRESAS and F.FK_SituacaoFornecedorCotacao = 1\n"
    "  and F.FK_SolicitacaoOrcamento is null\n"
    "order by C.Codigo, F.Pk";

// Finds a column's position by name, ignoring case, since the queries write Pk where the checks
// ask for PK. The number of columns stands for not found, so compare the result before using it as
// an index.
size_t ColunaSolicitacao(const TFieldDefs& Campos, const char* Nome) {
  for (size_t I = 0; I < Campos.size(); ++I)
    if (Utf8::IguaisSemCaixa(Campos[I].Name, Nome)) return I;
  return Campos.size();
}

// Reads one value of a delta row from the side that counts for its status. A position beyond the
// row's values gives an empty TValor, which also covers a column that was not found.
TValor ValorSolicitacao(const TLinhaDelta& L, size_t Coluna) {
  if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usModified)
    return Coluna < L.Novos.size() ? L.Novos[Coluna] : TValor();
  // Deleted and unmodified rows are read from their original values. This matters for a request
  // whose header is untouched while its answers change: its key and company still come out.
  return Coluna < L.Originais.size() ? L.Originais[Coluna] : TValor();
}

// Tells whether the statement finds at least one row for this answer and request. The statement
// must contain :RESPOSTA and :SOLICITACAO, while :EMPRESA is optional.
bool RespostaAceita(TKvDataBase& Banco, const char* Sql, const TValor& Resposta, const TValor& Solicitacao,
                    const TValor& Empresa) {
  TKvQuery Q;
  Q.SetDatabase(&Banco);
  Q.SetSQLText(Sql);
  Q.Params().ParamByName("RESPOSTA").SetValue(Resposta);
  Q.Params().ParamByName("SOLICITACAO").SetValue(Solicitacao);
  // The statement for changed and released answers has no :EMPRESA, so the company is set only
  // where the parameter exists.
  if (Q.Params().FindParam("EMPRESA")) Q.Params().ParamByName("EMPRESA").SetValue(Empresa);
  Q.Open();
  // Right after Open, being at the end means that no row was found. The result is kept before the
  // query is closed.
  const bool Aceita = !Q.Eof();
  Q.Close();
  return Aceita;
}

// A request gathers existing answers of its company's quotations that are in
// no other request, and changes or lets go only answers it holds.
void RespostasDaSolicitacao(const TDelta& Delta, TKvDataBase& Banco) {
  const size_t Pk = ColunaSolicitacao(Delta.Campos, "PK"), Empresa = ColunaSolicitacao(Delta.Campos, "FK_EMPRESAS");
  // The nested field bears the name of the query QFornecedorCotacao, so the two must be renamed
  // together: without a match the function returns early and no answer is checked.
  const size_t Respostas = ColunaSolicitacao(Delta.Campos, "QFornecedorCotacao");
  if (Respostas >= Delta.Campos.size()) return;
  // A row's nested tables are numbered among themselves, not among all its columns. With the
  // columns PK, FK_EMPRESAS and QFornecedorCotacao, the answers are column 2 but nested table 0,
  // so only the data set columns before them are counted.
  size_t Aninhado = 0;
  for (size_t I = 0; I < Respostas; ++I)
    if (Delta.Campos[I].DataType == TFieldType::ftDataSet) ++Aninhado;
  const size_t PkResposta = ColunaSolicitacao(Delta.Campos[Respostas].ChildDefs, "PK");
  for (const TLinhaDelta& L : Delta.Linhas) {
    if (Aninhado >= L.Aninhados.size()) continue;
    const TValor Solicitacao = ValorSolicitacao(L, Pk), DaEmpresa = ValorSolicitacao(L, Empresa);
    for (const TLinhaDelta& R : L.Aninhados[Aninhado]) {
      const TValor Resposta = ValorSolicitacao(R, PkResposta);
      // An inserted row here is an existing answer joining the request, as the Insere statement of
      // updFornecedorCotacao is an update.
      if (R.Status == TUpdateStatus::usInserted) {
        // For request 7, an answer in no request or already in 7 passes, and one in request 8 is
        // refused. If the request has no key, the comparison with null is never true and only free
        // answers pass.
        if (!RespostaAceita(Banco,
                            "select 1 from FORNECEDORCOTACAO F join COTACAO C on C.PK = F.FK_COTACAO\n"
                            "where F.PK = :RESPOSTA and C.FK_EMPRESAS = :EMPRESA\n"
                            "  and (F.FK_SOLICITACAOORCAMENTO is null or F.FK_SOLICITACAOORCAMENTO = :SOLICITACAO)",
                            Resposta, Solicitacao, DaEmpresa))
          throw std::runtime_error(
              "A solicitação de orçamento somente reúne respostas de cotações da sua empresa que não estão em outra "
              "solicitação.");
      } else if (R.Status != TUpdateStatus::usUnmodified &&
                 !RespostaAceita(Banco,
                                 "select 1 from FORNECEDORCOTACAO where PK = :RESPOSTA"
                                 " and FK_SOLICITACAOORCAMENTO = :SOLICITACAO",
                                 Resposta, Solicitacao, DaEmpresa)) {
        // Reached for a modified or deleted answer that the database doesn't show in this request;
        // the first such row ends the whole check.
        throw std::runtime_error("A solicitação de orçamento somente altera ou libera as respostas que reúne.");
      }
    }
  }
}

// The priced answers (of a request of the company :FK_EMPRESAS) are
// changed, never created nor removed; their delivery rows and payment plan
// come and go.
void SoAlteraRespostas(const TDelta& Delta, TKvDataBase&) {
  // Only the top rows, the answers, are examined. Nested delivery and payment rows are not looked
  // at, which leaves them free to be inserted and deleted.
  for (const TLinhaDelta& L : Delta.Linhas)
    if (L.Status == TUpdateStatus::usInserted || L.Status == TUpdateStatus::usDeleted)
      throw std::runtime_error("O orçamento cotado somente altera as respostas da solicitação.");
}

}  // namespace

// FORNECEDORCOTACAO has two update definitions because the two paths mean different things by the
// same operation. In updFornecedorCotacao an insert sets the request on an existing answer and a
// delete sets it to null, so the answer itself survives. Its Insere finds the row by PK alone, and
// it is RespostasDaSolicitacao that keeps it from taking an answer out of another request; the
// provider and the statement therefore belong together. A column added to the answers' query is
// written only if Altera lists it too.
extern const DefinicaoModulo DMCadSolicitacaoOrcamento{
    .Classe = "TRDMCadSolicitacaoOrcamento",
    .Transacoes = {{"TrSolicitacaoOrcamento"}, {"TrSelFornecedore"}, {"TrOrcamentoCotado"}},
    .Atualizacoes =
        {{.Nome = "updSolicitacaoOrcamento", .Tabela = "SOLICITACAOORCAMENTO"},
         // An answer joins the request, leaves it or is changed; none is created or removed.
         {.Nome = "updFornecedorCotacao",
          .Tabela = "FORNECEDORCOTACAO",
          .Insere = "update FORNECEDORCOTACAO set FK_SOLICITACAOORCAMENTO = :FK_SOLICITACAOORCAMENTO where PK = :PK",
          .Altera = "update FORNECEDORCOTACAO set FK_SOLICITACAOORCAMENTO = :FK_SOLICITACAOORCAMENTO,"
                    " FK_SITUACAOFORNECEDORCOTACAO = :FK_SITUACAOFORNECEDORCOTACAO, VALORUNITARIO = :VALORUNITARIO,"
                    " QUANTIDADE = :QUANTIDADE, VALORTOTAL = :VALORTOTAL, ALIQUOTAIPI = :ALIQUOTAIPI,"
                    " QUANTIDADEAPROVADA = :QUANTIDADEAPROVADA, OBSERVACAO = :OBSERVACAO where PK = :OLD_PK",
          .Apaga = "update FORNECEDORCOTACAO set FK_SOLICITACAOORCAMENTO = null where PK = :OLD_PK"},
         {.Nome = "updOrcamentoCotado", .Tabela = "FORNECEDORCOTACAO", .Mestres = {{"FK_COTACAO", "COTACAO"}}},
         {.Nome = "updPrazoEntrega", .Tabela = "PRAZOENTREGACOTACAO"},
         {.Nome = "updDefinePagto", .Tabela = "DEFINICAOPAGTOCOTACAO"}},
    .Queries = {{.Nome = "QSolicitacaoOrcamento",
                 .Sql = SqlSolicitacaoOrcamento,
                 .Transacao = "TrSolicitacaoOrcamento",
                 .Atualizacao = "updSolicitacaoOrcamento"},
                {.Nome = "QFornecedorCotacao",
                 .Sql = SqlRespostasDaSolicitacao,
                 .Transacao = "TrSolicitacaoOrcamento",
                 .Atualizacao = "updFornecedorCotacao",
                 .Mestre = "QSolicitacaoOrcamento",
                 .FieldLink = "FK_SOLICITACAOORCAMENTO"},
                {.Nome = "QSelFornecedore", .Sql = SqlSelFornecedores, .Transacao = "TrSelFornecedore"},
                {.Nome = "QSelItensCotados",
                 .Sql = SqlSelItensCotados,
                 .Transacao = "TrSelFornecedore",
                 .Mestre = "QSelFornecedore",
                 .FieldLink = "FK_ENTIDADES"},
                {.Nome = "QOrcamentoCotado",
                 .Sql = SqlOrcamentoCotado,
                 .Transacao = "TrOrcamentoCotado",
                 .Atualizacao = "updOrcamentoCotado"},
                {.Nome = "QPrazoEntrega",
                 .Sql = "select P.Pk, P.FK_FORNECEDORCOTACAO, P.PRAZOEMDIAS, P.QUANTIDADEPREVISTA, P.CODIGOENTREGA\n"
                        "from PrazoEntregaCotacao P\n"
                        "where P.FK_FORNECEDORCOTACAO = :Pk\n"
                        "order by P.CODIGOENTREGA, P.Pk",
                 .Transacao = "TrOrcamentoCotado",
                 .Atualizacao = "updPrazoEntrega",
                 .Mestre = "QOrcamentoCotado",
                 .FieldLink = "FK_FORNECEDORCOTACAO"},
                // Tied to its answer by FK_FORNECEDORCOTACAO, read and written.
                {.Nome = "QDefinePagto",
                 .Sql = "select D.Pk, D.FK_FORNECEDORCOTACAO, D.NUMEROPARCELA, D.QTDEDIAS, D.VALOR\n"
                        "from DefinicaoPagtoCotacao D\n"
                        "where D.FK_FORNECEDORCOTACAO = :Pk\n"
                        "order by D.NUMEROPARCELA, D.Pk",
                 .Transacao = "TrOrcamentoCotado",
                 .Atualizacao = "updDefinePagto",
                 .Mestre = "QOrcamentoCotado",
                 .FieldLink = "FK_FORNECEDORCOTACAO"}},
    .Provedores = {{.Nome = "dspSolicitacaoOrcamento",
                    .DataSet = "QSolicitacaoOrcamento",
                    .ConfereDelta = RespostasDaSolicitacao},
                   {.Nome = "dspSelFornecedore", .DataSet = "QSelFornecedore", .SomenteLeitura = true},
                   {.Nome = "dspOrcamentoCotado",
                    .DataSet = "QOrcamentoCotado",
                    .ConfereDelta = SoAlteraRespostas}},
};
