/*
 * Declares two separate flows over the pre-invoices. Editing works in trPreNota, from the
 * pre-invoice down to its items and titles, and from each title to its installments and
 * apportionments. Billing works in TrFaturaPreNotas: one query lists the pre-invoices ready to be
 * invoiced, and another hands a list of keys, as one text parameter, to the procedure that makes
 * the invoices. The two meet only in the tables, since billing has no part in the nest. The SQL
 * texts must be defined above the module, which reads them as it is initialised.
 */
#include <string>

#include "platform/data/Recusas.h"
#include "server/modules/Modulos.h"
#include "server/modules/financeiro/DetalhesTitulo.h"
#include "server/modules/TipoSelect.h"

// The service pre-invoices: the pre-invoice of one key or all within the
// company, nesting its items (with the variant's code and the contract of
// an item billed from one) and its receivable titles with their
// installments and three apportionments, saved in one transaction; the
// received pre-invoices still waiting for their service invoice; and the
// service invoices P_GERANOTASSERVICOPORPRENOTA makes of the listed
// pre-invoices of the session's company, in the read's transaction,
// committed as the read ends.
namespace {

// A nested level of the pre-invoice in its transaction.
DefinicaoQuery DetalhePreNota(const char* Nome, const char* Atualizacao, std::string Sql, const char* Mestre,
                              const char* FieldLink) {
  // The SQL arrives either as a literal from this file or as the result of a builder such as
  // SqlParcelasTitulo; in both cases it becomes the function's own string and is moved into the
  // definition. Fixing the transaction here keeps every level built by this helper in trPreNota
  // with the header. The billing queries are therefore written out in the module instead, having
  // another transaction and neither a master nor a table to update.
  return {.Nome = Nome,
          .Sql = std::move(Sql),
          .Transacao = "trPreNota",
          .Atualizacao = Atualizacao,
          .Mestre = Mestre,
          .FieldLink = FieldLink};
}

// The company test comes first and the key condition is appended after "and", so reading all still
// means all of this company. The appended piece must be one complete condition without its own
// "where", and an "or" inside it needs parentheses, or it would escape the company test. Cancelled
// pre-invoices are not filtered out: Cancelado is read as a column, whereas the list of received
// ones below requires it to be 'N'.
const std::string SqlPreNota =
    "select P.Pk, P.Codigo, P.FK_Empresas, P.FK_Entidades, P.FK_OpNotaFiscal, P.Data, P.ValorServico, P.ValorIss,\n"
    "  P.ValorIr, P.ValorOutrosImp, P.ValorInss, P.ValorTotal, P.PercentualIss, P.ValorPis, P.ValorCofins,\n"
    "  P.ValorCSLL, P.ServicoNoMunicipio, P.PercentualDesconto, P.ValorDesconto, P.Cancelado,\n"
    "  E.Nome as NomeCliente\n"
    "from PreNota P\n"
    "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
    "where P.FK_Empresas = :FK_Empresas\n"
    "  and " + ChaveOuTodas("P");

// The contract item's key is neither read nor written here: the contract
// billing sets it.
const char* const SqlItensPreNota =
    "select I.Pk, I.FK_PreNota, I.FK_GradeProdutos, I.CodigoItem, I.DescricaoProduto, I.Quantidade,\n"
    "  I.ValorUnitario, I.ValorTotal, G.CodigoProduto, C.Pk as PkContrato, C.Codigo as CodigoContrato\n"
    "from ItensPreNota I\n"
    "  left outer join GradeProduto G on G.Pk = I.FK_GradeProdutos\n"
    "  left outer join ItensContrato IC on IC.Pk = I.FK_ItensContrato\n"
    "  left outer join Contratos C on C.Pk = IC.FK_Contratos\n"
    "where I.FK_PRENOTA = :Pk\n"
    "order by I.CodigoItem, I.Pk";

// T.PK is the value the installments and the apportionments receive as :Pk, so it must stay in the
// select list. The link to the pre-invoice alone picks the titles; PAGARRECEBER is read but not
// tested. The same FK_PRENOTA link is what the list of received pre-invoices follows from title to
// installment.
const char* const SqlTitulosPreNota =
    "select T.QUANTIDADEPARCELAS, T.VALORTOTAL, T.VALORDESCONTO, T.ValorCredito, T.VALORORIGINAL,\n"
    "  T.DATALANCAMENTO, T.DATAEMISSAO, T.FK_PRENOTA, T.FK_EMPRESAS, T.FK_HISTORICOS,\n"
    "  T.FK_CONDICAOPAGAMENTO, T.FK_ENTIDADES, T.FK_RATEIOAREASEMPRESA, T.FK_RATEIOCENTROCUSTO,\n"
    "  T.FK_CONTACORRENTE, T.FK_TIPOPAGAMENTORECEBIMENTO, T.PK, T.DESCRICAOHISTORICO,\n"
    "  T.PAGARRECEBER, T.DOCUMENTO, T.FK_TipoDocumento, TD.Codigo as CodigoTipoDocumento\n"
    "from TituloPagarReceber T\n"
    "  left outer join TipoDocumento TD on TD.Pk = T.FK_TipoDocumento\n"
    "where T.FK_PRENOTA = :Pk";

// Received: an installment of the pre-invoice's full value settled (status 11).
const char* const SqlPreNotasQuitadas =
    "select distinct P.Pk, P.Codigo, P.Data, P.ValorTotal, E.Nome as NomeCliente\n"
    "from PreNota P\n"
    "  left outer join Entidades E on E.Pk = P.FK_Entidades\n"
    "where P.FK_Empresas = :iFK_Empresas and P.FK_NotaFiscalSaida is null and P.Cancelado = 'N'\n"
    "  and exists(select 1 from TituloPagarReceber T\n"
    "    join ParcPagarReceber PR on PR.FK_TituloPagarReceber = T.Pk\n"
    "    where T.FK_PreNota = P.Pk and PR.ValorParcela = P.ValorTotal\n"
    "      and (select S.FK_Status from Proc_StatusAtualParcTitulo(PR.Pk) S) = 11)\n"
    "order by P.Codigo, P.Pk";

}  // namespace

// Each apportionment passes the shared builder its table, its key column, the columns to show and
// the join that supplies them. Those joins refer to the apportionment table as A, and the shown
// columns use the alias given in the join (C, AR or CC), so the aliases must change together. For
// billing, a pre-invoice of 300 is listed when one installment of 300 has status 11; three
// installments of 100 do not list it, even if all are settled. It leaves the list once
// FK_NotaFiscalSaida is filled.
extern const DefinicaoModulo DMCadPreNota{
    .Classe = "TRDMCadPreNota",
    .Transacoes = {{"trPreNota"}, {"TrFaturaPreNotas"}},
    .Atualizacoes = {{.Nome = "updPreNota", .Tabela = "PRENOTA"},
                     {.Nome = "updItensPreNota", .Tabela = "ITENSPRENOTA"},
                     {.Nome = "updTitulosReceber", .Tabela = "TITULOPAGARRECEBER"},
                     {.Nome = "updParcelasReceber", .Tabela = "PARCPAGARRECEBER"},
                     {.Nome = "updApropriacaoClassFinanceira", .Tabela = "APROPRIACAOCLASSFINANCEIRA"},
                     {.Nome = "updApropriacaoAreas", .Tabela = "APROPRIACAOAREAS"},
                     {.Nome = "updApropriacaoCentroCustos", .Tabela = "APROPRIACAOCENTROCUSTO"}},
    .Queries = {{.Nome = "QPreNota", .Sql = SqlPreNota, .Transacao = "trPreNota", .Atualizacao = "updPreNota"},
                DetalhePreNota("QItensPreNota", "updItensPreNota", SqlItensPreNota, "QPreNota", "FK_PRENOTA"),
                DetalhePreNota("QTitulosReceber", "updTitulosReceber", SqlTitulosPreNota, "QPreNota", "FK_PRENOTA"),
                DetalhePreNota("QParcelasReceber", "updParcelasReceber", SqlParcelasTitulo(), "QTitulosReceber",
                               "FK_TITULOPAGARRECEBER"),
                DetalhePreNota("QApropriacaoClassFinanceira", "updApropriacaoClassFinanceira",
                               SqlApropriacaoTitulo("ApropriacaoClassFinanceira", "FK_ClassFinanceira",
                                                    "C.Codigoclassificacao, C.Descricao as DescricaoClassificacao",
                                                    "ClassFinanceira C on C.Pk = A.FK_ClassFinanceira"),
                               "QTitulosReceber", "FK_TITULOPAGARRECEBER"),
                DetalhePreNota("QApropriacaoAreas", "updApropriacaoAreas",
                               SqlApropriacaoTitulo("ApropriacaoAreas", "FK_Areas",
                                                    "AR.Codigo as CodigoAreas, AR.Descricao as DescricaoAreas",
                                                    "Areas AR on AR.Pk = A.FK_Areas"),
                               "QTitulosReceber", "FK_TITULOPAGARRECEBER"),
                DetalhePreNota("QApropriacaoCentroCustos", "updApropriacaoCentroCustos",
                               SqlApropriacaoTitulo("ApropriacaoCentroCusto", "FK_CentroCusto",
                                                    "CC.CodigoCentroCusto, CC.Descricao as DescricaoCentroCusto",
                                                    "CentroCusto CC on CC.Pk = A.FK_CentroCusto"),
                               "QTitulosReceber", "FK_TITULOPAGARRECEBER"),
                {.Nome = "QPreNotasQuitadas", .Sql = SqlPreNotasQuitadas, .Transacao = "TrFaturaPreNotas"},
                {.Nome = "QFaturaPreNotas",
                 .Sql = "select IPKNOTA from P_GERANOTASSERVICOPORPRENOTA(:sFk_PreNotas, :iFK_Empresas)",
                 .Transacao = "TrFaturaPreNotas"}},
    .Provedores = {{.Nome = "dspCadPreNota", .DataSet = "QPreNota"},
                   {.Nome = "dspPreNotasQuitadas", .DataSet = "QPreNotasQuitadas", .SomenteLeitura = true},
                   // The invoices made: the dialog's insert right.
                   {.Nome = "dspFaturaPreNotas", .DataSet = "QFaturaPreNotas", .Operacao = TipoDireito::Inclui}},
};
