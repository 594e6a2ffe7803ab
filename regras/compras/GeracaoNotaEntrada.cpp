/*
 * Defines the columns of five in-memory datasets and fills them from the order dialog's datasets,
 * then, separately, turns plan rows into installments. Define prepares each dataset while it is
 * closed; once they are open, TransfereParaNota empties them and walks orders, then items, then
 * the lots and serial numbers of each item. The copy moves the cursors of the source datasets and
 * does not put them back. Column names tie the parts together: a name changed in a definition must
 * change in the copy lists too.
 */
#include "regras/compras/GeracaoNotaEntrada.h"

#include <algorithm>
#include <utility>

#include "platform/data/Agregados.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/data/FieldDef.h"

namespace GeracaoNotaEntrada {

namespace {

TFieldDef InteiroGeracao(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftInteger}; }
// Holds 18 digits in all, of which Escala are decimals: with 6, twelve remain before the point.
TFieldDef DecimalGeracao(const char* Nome, int Escala) {
  return {.Name = Nome, .DataType = TFieldType::ftBCD, .Size = Escala, .Precision = 18};
}
TFieldDef TextoGeracao(const char* Nome, int Tamanho) {
  return {.Name = Nome, .DataType = TFieldType::ftString, .Size = Tamanho};
}
TFieldDef DataGeracao(const char* Nome) { return {.Name = Nome, .DataType = TFieldType::ftDate}; }

TFieldDefs CamposPedidosEntrada() {
  TFieldDefs R = {InteiroGeracao("CalcPk"),
                  InteiroGeracao("CalcNumeroPedido"),
                  DataGeracao("CalcDataEmissao"),
                  InteiroGeracao("CalcFK_OpNotaFiscal"),
                  InteiroGeracao("CalcFK_Entidades"),
                  TextoGeracao("CalcSeuPedido", 30),
                  InteiroGeracao("CalcFK_TipoCalculoIcms"),
                  TextoGeracao("CalcFreteSeguroDespAcessBaseIpi", 1),
                  InteiroGeracao("CalcFK_CentroCusto"),
                  InteiroGeracao("CalcFK_TipoFrete"),
                  TextoGeracao("CalcSubstTribPorTotais", 1),
                  DecimalGeracao("CalcPercDesconto", 6)};
  // Money amounts take 2 decimals, while the discount percentage above takes 6.
  for (const char* Nome : {"CalcValorFrete", "CalcValorSeguro", "CalcValorDespAcessoria", "CalcBaseIcmsSubstTrib",
                           "CalcValorIcmsSubstTrib", "CalcValorDesconto", "CalcCreditoUtilizado"})
    R.push_back(DecimalGeracao(Nome, 2));
  for (const char* Nome : {"CalcFK_CondicaoPagamento", "CalcFK_ClassifFinanceira", "CalcFK_ClassFinanceira",
                           "CalcFK_TipoPagamento", "CalcNumeroParcelas"})
    R.push_back(InteiroGeracao(Nome));
  R.push_back(TextoGeracao("CalcAPartirPedido", 1));
  R.push_back(TextoGeracao("CalcParcelasDiasFixo", 200));
  return R;
}

TFieldDefs CamposItensEntrada() {
  TFieldDefs R = {InteiroGeracao("CalcPk"),
                  InteiroGeracao("CalcPkItensPedido"),
                  InteiroGeracao("CalcFK_PedidoCompra"),
                  InteiroGeracao("CalcFK_GradeProduto"),
                  TextoGeracao("CalcCodigoProduto", 60),
                  TextoGeracao("CalcDescricaoProduto", 2048),
                  TextoGeracao("CalcControlaLoteProduto", 1),
                  TextoGeracao("CalcControlaNumeroSerie", 1),
                  InteiroGeracao("CalcFK_UnidadeMedida")};
  // Quantities, prices and rates keep 6 decimals, so the values of the order item are not cut to
  // the cent before the invoice calculates with them.
  for (const char* Nome : {"CalcQuantidade", "CalcValorUnitario", "CalcValorUnitarioBruto", "CalcPercentualDesconto",
                           "CalcAliquotaIcms", "CalcReducaoIcms", "CalcAliquotaIpi", "CalcAliquotaIcmsSubstTrib",
                           "CalcReducaoIcmsSubstTrib", "CalcIvaSubstTrib", "CalcPercFCPST"})
    R.push_back(DecimalGeracao(Nome, 6));
  for (const char* Nome : {"CalcBaseIcmsSubstTrib", "CalcValorIcmsSubstTrib"}) R.push_back(DecimalGeracao(Nome, 2));
  for (const char* Nome : {"CalcFK_SituacaoTributariaIcms", "CalcFK_SituacaoTributariaIpi", "CalcFK_EnquadramentoIpi",
                           "CalcFK_CentroCusto", "CalcFK_OrdemProducao"})
    R.push_back(InteiroGeracao(Nome));
  R.push_back(TextoGeracao("CalcIncorporaNoTotal", 1));
  R.push_back(TextoGeracao("CalcGeraFinanceiro", 1));
  return R;
}

TFieldDefs CamposLotesEntrada() {
  // The lot columns keep the source names without the Calc prefix, so the copy pairs each name
  // with itself. TransfereParaNota sets neither PK nor ORDEMLANCAMENTO.
  return {InteiroGeracao("PK"),
          InteiroGeracao("FK_ITENSPEDIDOCOMPRA"),
          InteiroGeracao("FK_LOTEPRODUTO"),
          DecimalGeracao("QUANTIDADE", 6),
          TextoGeracao("NUMERO", 30),
          DataGeracao("VALIDADE"),
          TextoGeracao("OBSERVACAO", 200),
          TextoGeracao("ENTRADASAIDA", 1),
          InteiroGeracao("FK_ESTOQUE"),
          InteiroGeracao("ORDEMLANCAMENTO")};
}

TFieldDefs CamposNumerosSerieEntrada() {
  // As with the lots, names equal the source's; TransfereParaNota sets neither PK nor FK_EMPRESAS.
  return {InteiroGeracao("PK"),
          InteiroGeracao("FK_ITENSPEDIDOCOMPRA"),
          InteiroGeracao("FK_GRADEPRODUTO"),
          InteiroGeracao("FK_NUMEROSERIEPRODUTO"),
          TextoGeracao("NUMEROSERIE", 50),
          InteiroGeracao("FK_EMPRESAS")};
}

TFieldDefs CamposDefParcelasEntrada() {
  // There is no order key among these columns: the plans of two copied orders stand one after the
  // other, in the order of the orders.
  return {InteiroGeracao("CalcNumeroParcela"), InteiroGeracao("CalcQtdeDiasParcela"), DecimalGeracao("CalcValor", 2),
          InteiroGeracao("CalcFK_TipoPagamentoRecebimento")};
}

// Only an upper case "X" counts as a mark; the same test serves orders and items.
bool MarcadoGeracao(const TClientDataSet& D) { return D.FieldByName("CalcMarcado").AsString() == "X"; }

// Copies the source columns into the row being appended, each by its pair.
void CopiaGeracao(TClientDataSet& Para, const TClientDataSet& De,
                  std::initializer_list<std::pair<const char*, const char*>> Pares) {
  // The first name of a pair is the destination and the second the source. Para must already be in
  // an appended row, and the caller posts it.
  for (const auto& [Destino, Origem] : Pares) Para.FieldByName(Destino).SetValue(De.FieldByName(Origem).Value());
}

// The rows of D of the order item, as they are.
void CopiaDoItemGeracao(TClientDataSet& De, TClientDataSet& Para, int Item,
                        std::initializer_list<std::pair<const char*, const char*>> Pares) {
  // Walks the whole source for each item, since lots and serial numbers come unfiltered; the
  // cursor of De ends past the last row.
  for (De.First(); !De.Eof(); De.Next()) {
    if (De.FieldByName("FK_ITENSPEDIDOCOMPRA").AsInteger() != Item) continue;
    Para.Append();
    CopiaGeracao(Para, De, Pares);
    Para.Post();
  }
}

}  // namespace

const char* NomeDado(TDado Dado) {
  switch (Dado) {
    case TDado::Pedidos: return "cdsDadosPedido";
    case TDado::Itens: return "cdsItensPedido";
    case TDado::Lotes: return "cdsDadosLotesItemPedido";
    case TDado::NumerosSerie: return "cdsDadosNuneroSerieItemPedido";
    case TDado::DefParcelas: return "cdsDadosDefParcelas";
  }
  // Reached only by a value outside the enumeration. The switch has no default, so a compiler can
  // warn when a new TDado lacks a name.
  return "";
}

void Define(TClientDataSet& DataSet, TDado Dado) {
  switch (Dado) {
    case TDado::Pedidos: DataSet.FieldDefs = CamposPedidosEntrada(); break;
    case TDado::Itens: DataSet.FieldDefs = CamposItensEntrada(); break;
    case TDado::Lotes:
      DataSet.FieldDefs = CamposLotesEntrada();
      // The aggregate stays with the dataset, so a second Define on the same one must not create
      // it again under the same name.
      if (!DataSet.FindField("CalcQtdeTotalLancada"))
        DataSet.CriaAgregado("CalcQtdeTotalLancada", {TFuncaoAgregado::Soma, "QUANTIDADE", ""});
      break;
    case TDado::NumerosSerie:
      DataSet.FieldDefs = CamposNumerosSerieEntrada();
      // Counts the serial number rows, where the lots sum their quantity; the same guard against a
      // second creation applies.
      if (!DataSet.FindField("CalcTotalNumeroSerie"))
        DataSet.CriaAgregado("CalcTotalNumeroSerie", {TFuncaoAgregado::Conta, "", ""});
      break;
    case TDado::DefParcelas: DataSet.FieldDefs = CamposDefParcelasEntrada(); break;
  }
}

// Output rows are appended order by order, so the outputs must be open and the order cursor must
// stay on one order until its items and plan are copied. An order marked without a marked item
// leaves no trace in any output.
bool TransfereParaNota(TOrigem& O, int FK_OpNotaFiscal, int FK_Entidades, TDados& Dados) {
  for (TClientDataSet* D : {&Dados.Pedidos, &Dados.Itens, &Dados.Lotes, &Dados.NumerosSerie, &Dados.DefParcelas})
    while (!D->IsEmpty()) {
      D->First();
      D->Delete();
    }
  bool Copiou = false;
  for (O.Pedidos.First(); !O.Pedidos.Eof(); O.Pedidos.Next()) {
    if (!MarcadoGeracao(O.Pedidos)) continue;
    bool TemItem = false;
    // Stops at the first marked item. The cursor has moved on by then, which is why the copy below
    // starts again from First.
    for (O.Itens.First(); !O.Itens.Eof() && !TemItem; O.Itens.Next()) TemItem = MarcadoGeracao(O.Itens);
    if (!TemItem) continue;
    // Runs with the cursor on this order, because the plan is read for the order under it, and
    // only for orders that will be copied. An empty function is skipped, since calling one would
    // throw, and the plan is then used as it is.
    if (O.LeParcelas) O.LeParcelas();
    // A reference and not a copy: P reads whichever order the cursor of O.Pedidos stands on.
    const TClientDataSet& P = O.Pedidos;
    TClientDataSet& Pd = Dados.Pedidos;
    Pd.Append();
    // Operation and supplier come from the arguments, so all the copied orders carry the same two,
    // whatever the order itself holds.
    Pd.FieldByName("CalcFK_OpNotaFiscal").SetAsInteger(FK_OpNotaFiscal);
    Pd.FieldByName("CalcFK_Entidades").SetAsInteger(FK_Entidades);
    // FK_CLASSFINANCEIRA feeds two output columns, CalcFK_ClassFinanceira and
    // CalcFK_ClassifFinanceira; a change to one pair must consider the other.
    CopiaGeracao(Pd, P,
                 {{"CalcPk", "PK"},
                  {"CalcFK_TipoCalculoIcms", "FK_TIPOCALCULOICMS"},
                  {"CalcFK_CentroCusto", "FK_CENTROCUSTO"},
                  {"CalcFK_TipoFrete", "FK_TIPOFRETE"},
                  {"CalcFK_TipoPagamento", "FK_TIPOPAGAMENTORECEBIMENTO"},
                  {"CalcFK_ClassFinanceira", "FK_CLASSFINANCEIRA"},
                  {"CalcFK_ClassifFinanceira", "FK_CLASSFINANCEIRA"},
                  {"CalcFreteSeguroDespAcessBaseIpi", "FRETESEGURODESPACESSBASEIPI"},
                  {"CalcValorFrete", "VALORFRETE"},
                  {"CalcValorSeguro", "VALORSEGURO"},
                  {"CalcValorDespAcessoria", "VALORDESPACESSORIA"},
                  {"CalcPercDesconto", "DESCONTOPERCENTUAL"},
                  {"CalcValorDesconto", "DESCONTOVALOR"},
                  {"CalcSeuPedido", "PEDIDOFORNECEDOR"},
                  {"CalcNumeroPedido", "CODIGOPEDIDO"},
                  {"CalcDataEmissao", "DATAEMISSAO"},
                  {"CalcSubstTribPorTotais", "SUBSTTRIBPORTOTAIS"},
                  {"CalcBaseIcmsSubstTrib", "BASEICMSSUBSTTRIB"},
                  {"CalcValorIcmsSubstTrib", "VALORICMSSUBSTTRIB"},
                  {"CalcFK_CondicaoPagamento", "FK_CONDICAOPAGAMENTO"},
                  {"CalcNumeroParcelas", "NUMEROPARCELAS"},
                  {"CalcAPartirPedido", "PARCELASAPARTIRPEDIDO"},
                  {"CalcCreditoUtilizado", "CalcCreditoUtilizado"}});
    Pd.Post();
    for (O.Itens.First(); !O.Itens.Eof(); O.Itens.Next()) {
      if (!MarcadoGeracao(O.Itens)) continue;
      TClientDataSet& It = Dados.Itens;
      It.Append();
      // The order's key, also stored as CalcPk in the order's output row, links the item to its
      // order.
      It.FieldByName("CalcFK_PedidoCompra").SetValue(P.FieldByName("PK").Value());
      // CalcPk and CalcPkItensPedido both receive the order item's key. The quantity is
      // CalcQtdeFaturar, the one chosen in the dialog: an item ordered as 10 with 4 to invoice
      // goes out as 4.
      CopiaGeracao(It, O.Itens,
                   {{"CalcPk", "PK"},
                    {"CalcPkItensPedido", "PK"},
                    {"CalcCodigoProduto", "CODIGOPRODUTO"},
                    {"CalcControlaLoteProduto", "CONTROLALOTEPRODUTO"},
                    {"CalcControlaNumeroSerie", "CONTROLANUMEROSERIE"},
                    {"CalcFK_GradeProduto", "FK_GRADEPRODUTOS"},
                    {"CalcQuantidade", "CalcQtdeFaturar"},
                    {"CalcFK_UnidadeMedida", "FK_UNIDADEMEDIDA"},
                    {"CalcValorUnitario", "VALORUNITARIO"},
                    {"CalcValorUnitarioBruto", "VALORUNITARIOBRUTO"},
                    {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
                    {"CalcFK_SituacaoTributariaIcms", "FK_SITUACAOTRIBUTARIAICMS"},
                    {"CalcFK_SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI"},
                    {"CalcAliquotaIcms", "ALIQUOTAICMS"},
                    {"CalcAliquotaIpi", "ALIQUOTAIPI"},
                    {"CalcReducaoIcms", "REDUCAOICMS"},
                    {"CalcPercentualDesconto", "PERCENTUALDESCONTO"},
                    {"CalcFK_CentroCusto", "FK_CENTROCUSTO"},
                    {"CalcBaseIcmsSubstTrib", "BASEICMSSUBSTTRIB"},
                    {"CalcValorIcmsSubstTrib", "VALORICMSSUBSTTRIB"},
                    {"CalcAliquotaIcmsSubstTrib", "ALIQUOTAICMSSUBSTTRIB"},
                    {"CalcReducaoIcmsSubstTrib", "REDUCAOICMSSUBSTTRIB"},
                    {"CalcIvaSubstTrib", "IVASUBSTTRIB"},
                    {"CalcIncorporaNoTotal", "INCORPORANOTOTAL"},
                    {"CalcGeraFinanceiro", "GERAFINANCEIRO"},
                    {"CalcFK_OrdemProducao", "FK_ORDEMPRODUCAO"},
                    {"CalcPercFCPST", "PERCFCPST"}});
      It.Post();
      // The same key went to CalcPkItensPedido, so lots and serial numbers copied with it in
      // FK_ITENSPEDIDOCOMPRA can be matched to their item in the output.
      const int Item = O.Itens.FieldByName("PK").AsInteger();
      // Lot quantities are copied as they stand and are not adjusted to the item's
      // CalcQtdeFaturar.
      CopiaDoItemGeracao(O.Lotes, Dados.Lotes, Item,
                         {{"FK_LOTEPRODUTO", "FK_LOTEPRODUTO"},
                          {"FK_ESTOQUE", "FK_ESTOQUE"},
                          {"QUANTIDADE", "QUANTIDADE"},
                          {"NUMERO", "NUMERO"},
                          {"VALIDADE", "VALIDADE"},
                          {"OBSERVACAO", "OBSERVACAO"},
                          {"ENTRADASAIDA", "ENTRADASAIDA"},
                          {"FK_ITENSPEDIDOCOMPRA", "FK_ITENSPEDIDOCOMPRA"}});
      CopiaDoItemGeracao(O.NumerosSerie, Dados.NumerosSerie, Item,
                         {{"FK_GRADEPRODUTO", "FK_GRADEPRODUTO"},
                          {"FK_NUMEROSERIEPRODUTO", "FK_NUMEROSERIEPRODUTO"},
                          {"NUMEROSERIE", "NUMEROSERIE"},
                          {"FK_ITENSPEDIDOCOMPRA", "FK_ITENSPEDIDOCOMPRA"}});
    }
    // A closed plan dataset cannot be walked, so an order may go through with no installment rows.
    if (O.DefParcelas.Active())
      for (O.DefParcelas.First(); !O.DefParcelas.Eof(); O.DefParcelas.Next()) {
        Dados.DefParcelas.Append();
        CopiaGeracao(Dados.DefParcelas, O.DefParcelas,
                     {{"CalcNumeroParcela", "NUMEROPARCELA"},
                      {"CalcQtdeDiasParcela", "QTDEDIASPARCELA"},
                      {"CalcValor", "VALOR"},
                      {"CalcFK_TipoPagamentoRecebimento", "FK_TIPOPAGAMENTORECEBIMENTO"}});
        Dados.DefParcelas.Post();
      }
    // Set only after an order has passed both mark tests, so false means that the outputs were
    // left empty.
    Copiou = true;
  }
  return Copiou;
}

// Takes the rows by value, so the sort works on its own copy. Rows (1, 30 days, 100), (2, 60 days,
// 50) and (2, 90 days, 50) give installment 1 with 30 days and 100, and installment 2 with 90 days
// and 100.
std::vector<TParcelaPlano> ParcelasDoPlano(std::vector<TLinhaPlano> Linhas, bool SemAntecipacao) {
  // Stability matters: the last row of a number supplies the days and the payment type, so rows of
  // equal number must keep their given order.
  std::stable_sort(Linhas.begin(), Linhas.end(),
                   [](const TLinhaPlano& A, const TLinhaPlano& B) { return A.Numero < B.Numero; });
  std::vector<TParcelaPlano> Parcelas;
  bool Primeira = true;
  int Anterior = 0;
  for (const TLinhaPlano& L : Linhas) {
    // Skipped before Anterior is updated, so an advance row neither opens an installment nor takes
    // a number: if row 1 is an advance, row 2 becomes installment 1.
    if (SemAntecipacao && L.TipoPagamento == TipoPagamentoAntecipacao) continue;
    // Primeira covers a first row numbered 0, which equals the initial Anterior; without it no
    // installment would exist and back() below would read an empty vector. The new number is the
    // count so far plus one, so plan numbers 5 and 9 become 1 and 2.
    if (Primeira || L.Numero != Anterior) Parcelas.push_back({.Numero = static_cast<int>(Parcelas.size()) + 1});
    Primeira = false;
    Anterior = L.Numero;
    TParcelaPlano& P = Parcelas.back();
    // Days and payment type are overwritten by each row of the number, while the value
    // accumulates.
    P.Dias = L.Dias;
    P.Valor = P.Valor + L.Valor;
    P.TipoPagamento = L.TipoPagamento;
  }
  return Parcelas;
}

}  // namespace GeracaoNotaEntrada
