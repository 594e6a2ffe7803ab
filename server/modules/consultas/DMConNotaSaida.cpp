/*
 * Serves three separate read-only lookups, each with its own transaction: outgoing invoices with
 * their items, invalidated number ranges, and correction letters. The invoice list takes its from
 * and where from NotasDaConsulta, which joins the status, message and item conditions built by the
 * small helpers. The item query repeats the same item condition, so the items shown are those that
 * let the invoice into the list. Ranges and letters are limited to series whose document model is
 * 55, and a null or blank protocol both count as none.
 */
#include "server/modules/Modulos.h"
#include "server/modules/consultas/FiltrosConsulta.h"

namespace {

// The grid item (unless 0) and the text in the description, ignoring case,
// over the invoice item I.
std::string FiltrosItem(const std::string& I) {
  // Both sides of containing need their coalesce, because a null on either side makes the test
  // null and the row would be dropped. With no text typed, a null description becomes '' and
  // contains '', so the item stays; with a typed text it does not match. The result is two
  // conditions joined by a bare "and": it can follow another "and", but needs parentheses of its
  // own under "or" or "not".
  return SenaoZero("iFK_GradeProduto", I + ".FK_GradeProdutos = :iFK_GradeProduto") + "\n  and coalesce(" + I +
         ".DescricaoProduto, '') containing coalesce(cast(:sDescricaoProduto as varchar(120)), '')";
}

// The status S is asked for when its flag is "S".
std::string Situacao(const char* S, const std::string& Flag) {
  // Situacao("T", "sTransmitidas") gives (N.StatusNota = 'T' and cast(:sTransmitidas as
  // varchar(1)) = 'S'). The outer parentheses keep each pair together when the caller joins
  // several with "or". The status goes in as a quoted literal, so pass only fixed codes. A null
  // flag makes its branch fail, just as any value other than 'S' does.
  return "(N.StatusNota = '" + std::string(S) + "' and cast(:" + Flag + " as varchar(1)) = 'S')";
}

// An unset parameter reads as '', which NotasDaConsulta tests first to switch the message filter
// off. Keep this definition above DMConNotaSaida: objects in one file are initialized from top to
// bottom, and building that module's SQL already reads this string.
const std::string Mensagens = "coalesce(cast(:sMensagens as varchar(200)), '')";

// The invoices of the query's filters, over the aliases N, EM and S.
std::string NotasDaConsulta() {
  // Sellers and referenced notes are tested with exists, not joined, so an invoice with several
  // matching rows still appears once. With a join, an invoice of 100 with two matching rows would
  // add 200 to the totals. The status branches have no fallback: with all four flags off, no
  // invoice is returned. The three message columns may be null, and the leading test for '' keeps
  // such invoices when no text is typed. The last exists also drops invoices without items, even
  // when the item filters are unset.
  return "from NotaFiscalSaida N\n"
         "  join Empresas EM on EM.Pk = N.FK_Empresas\n"
         "  left join SerieNota S on S.Pk = N.FK_SerieNota\n"
         "where (N.FK_Empresas = :FK_EMPRESAS\n"
         "    or (cast(:sConsolidado as varchar(1)) = 'S' and EM.FK_GrupoEmpresas = :FK_GrupoEmpresas))\n"
         "  and " + Periodo("N.DataEmissao", "dDataIni", "dDataFim") + "\n"
         "  and " + SenaoZero("iFK_SerieNota", "N.FK_SerieNota = :iFK_SerieNota") + "\n"
         "  and " + SenaoZero("iFK_Nota", "N.Pk = :iFK_Nota") + "\n"
         "  and " + SenaoZero("iFK_Entidades", "N.FK_Entidades = :iFK_Entidades") + "\n"
         "  and " + SenaoZero("iFK_OpNotaFiscal", "N.FK_OpNotaFiscal = :iFK_OpNotaFiscal") + "\n"
         "  and " + SenaoZero("iFK_Vendedor", "exists(select 1 from VendedorNotaFiscal V\n"
                                              "    where V.FK_NotaFiscalSaida = N.Pk and V.FK_Vendedor = :iFK_Vendedor)") + "\n"
         "  and " + SenaoZero("iNotaReferenciada", "exists(select 1 from NFSReferenciadasManual R\n"
                                                   "    where R.FK_NotaFiscalSaida = N.Pk and R.NumeroNota = :iNotaReferenciada)") + "\n"
         "  and (" + Situacao("T", "sTransmitidas") + " or " + Situacao("N", "sNaoTransmitidas") + "\n"
         "    or " + Situacao("C", "sCanceladas") + " or " + Situacao("D", "sDenegadas") + ")\n"
         "  and (" + Mensagens + " = ''\n"
         "    or N.MensagemFiscal containing " + Mensagens + " or N.MensagemAdicional containing " + Mensagens + "\n"
         "    or N.MensagemCalculada containing " + Mensagens + ")\n"
         "  and exists(select 1 from ItensNotaFiscalSaida I where I.FK_NotaFiscalSaida = N.Pk\n"
         "    and " + FiltrosItem("I") + ")";
}

}  // namespace

// The outgoing invoices of a company or its group by the query's filters
// (read in packets), each row with the totals of them all, with their items;
// the invalidated NF-e number ranges; the NF-e correction letters still
// without protocol.
extern const DefinicaoModulo DMConNotaSaida{
    .Classe = "TRDMConNotaSaida",
    .Transacoes = {{"TrConNotasSaida"}, {"TrConNFeUnitilizada"}, {"TrCartaCorrecao"}},
    .Queries =
        {{.Nome = "QConNotasSaida",
          .Sql = "select N.CodigoNota, N.NomeCliente, N.DataEmissao, N.TotalMercadorias, N.TotalIpi, N.TotalIcms,\n"
                 "  N.TotalNotaSaida, N.Pk, N.StatusNota, S.CodSerieNota, EM.Nome as NomeEmpresa,\n"
                 "  sum(N.TotalMercadorias) over () as MercadoriasDaConsulta, sum(N.TotalIpi) over () as IpiDaConsulta,\n"
                 "  sum(N.TotalIcms) over () as IcmsDaConsulta, sum(N.TotalNotaSaida) over () as TotalDaConsulta\n" +
                 NotasDaConsulta() + "\n"
                 "order by N.DataEmissao, N.CodigoNota, N.Pk",
          .Transacao = "TrConNotasSaida"},
         {.Nome = "QConItensNotaSaida",
          .Sql = "select I.QuantidadeItem, I.ValorUnitario, I.ValorIpi, I.ValorTotal, I.CodigoProduto,\n"
                 "  I.DescricaoProduto as Descricao, U.CodigoUnidade\n"
                 "from ItensNotaFiscalSaida I\n"
                 "  left join UnidadeMedida U on U.Pk = I.FK_UnidadeMedida\n"
                 "where I.FK_NotaFiscalSaida = :FK_NotaFiscalSaida\n"
                 "  and " + FiltrosItem("I") + "\n"
                 "order by I.CodItem, I.Pk",
          .Transacao = "TrConNotasSaida"},
         {.Nome = "QConNFeUnitilizada",
          .Sql = "select U.Pk, U.FK_SerieNota, U.NotaInicial, U.NotaFinal, U.Data, U.Ano, U.Justificativa, U.Protocolo,\n"
                 "  S.CodSerieNota\n"
                 "from NFeInutilizada U\n"
                 "  join SerieNota S on S.Pk = U.FK_SerieNota\n"
                 "  join ModeloDocumentoFiscal M on M.Pk = S.FK_ModeloDocumentoFiscal\n"
                 "where S.FK_Empresas = :FK_Empresas and M.Codigo = '55'",
          .Transacao = "TrConNFeUnitilizada"},
         {.Nome = "QCartaCorrencao",
          .Sql = "select C.Pk, C.DataEmissao, C.HoraEmissao, C.NumeroSequenciaCCe, S.CodSerieNota, N.CodigoNota,\n"
                 "  N.NomeCliente, N.DataEmissao as DataEmissaoNota, N.ChaveNFe\n"
                 "from CartaCorrecao C\n"
                 "  join NotaFiscalSaida N on N.Pk = C.FK_NotaFiscalSaida\n"
                 "  join SerieNota S on S.Pk = N.FK_SerieNota\n"
                 "  join ModeloDocumentoFiscal M on M.Pk = S.FK_ModeloDocumentoFiscal\n"
                 "where N.FK_Empresas = :iFK_Empresas and M.Codigo = '55'\n"
                 "  and coalesce(trim(C.ProtocoloCCe), '') = ''\n"
                 "order by C.DataEmissao, C.HoraEmissao, C.Pk",
          .Transacao = "TrCartaCorrecao"}},
    .Provedores = {{.Nome = "dspConNotasSaida", .DataSet = "QConNotasSaida", .SomenteLeitura = true},
                   {.Nome = "dspConItensNotaSaida",
                    .DataSet = "QConItensNotaSaida",
                    .SomenteLeitura = true,
                    .ChavesMestre = {{"FK_NotaFiscalSaida", "NOTAFISCALSAIDA"}}},
                   {.Nome = "dspConNFeUnitilizada", .DataSet = "QConNFeUnitilizada", .SomenteLeitura = true},
                   {.Nome = "dspCartaCorrecao", .DataSet = "QCartaCorrencao", .SomenteLeitura = true}},
};
