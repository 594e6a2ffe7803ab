/*
 * Copies the orders marked in the source datasets into the work datasets of the invoice being
 * generated. TransfereParaNota walks the orders, passes over those unmarked, already copied or
 * without a marked item, lets the caller load the details of each remaining one and has
 * TTransferencia copy its sellers, header, items and instalments. Data is passed through the
 * datasets' current records, so the order's row has to stay in place while its details are walked.
 * The header is posted before the items because each item row reopens it to add its amounts and
 * volumes. Rows are appended to the work datasets, which are not cleared here.
 */
#include "regras/faturamento/TransferePedidoNota.h"

#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "regras/faturamento/DadosGeracaoPedido.h"

namespace DadosGeracaoPedido {

namespace {

// Only an exact "X" counts as marked; an empty text or a small "x" does not. Orders and items are
// tested alike.
bool MarcadoNaOrigem(const TClientDataSet& D) { return D.FieldByName("CalcMarcado").AsString() == "X"; }

// Passes the field's value on without going through text or a number, so one helper serves keys,
// texts and amounts. The destination must already be in an append or edit.
void Copia(TClientDataSet& Destino, const char* Campo, const TClientDataSet& Origem, const char* De) {
  Destino.FieldByName(Campo).SetValue(Origem.FieldByName(De).Value());
}

// Reads a quantity or amount as a decimal, so the calculations on it do not pass through floating
// point.
TDecimal DecimalDe(const TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsBCD(); }

// Work field and the order item's field it takes as it is.
constexpr const char* CamposDiretosItem[][2] = {
    {"CalcFK_GradeProduto", "IFK_GRADEPRODUTO"},
    {"CalcCodigoItem", "ICODIGOITEM"},
    {"CalcFK_UnidadeMedida", "IFK_UNIDADEMEDIDA"},
    {"CalcCodigoUnidade", "CODIGOUNIDADE"},
    {"CalcValorUnitario", "NVALORUNITARIO"},
    {"CalcPercentualDesconto", "DESCONTOPERCENTUAL"},
    {"CalcFK_DesmembroItensPedVenda", "IFK_DESMEMBROITENSPEDVENDA"},
    {"CalcCodigoProduto", "SCODIGOPRODUTO"},
    {"CalcCodigoProdutoCliente", "CODIGOPRODUTOCLIENTE"},
    {"CalcInfAdicionais", "CalcInfAdicionais"},
    {"CalcInfCalculada", "CalcInfCalculada"},
    {"CalcControlaLoteProduto", "SCONTROLALOTEPRODUTO"},
    {"CalcControlaNumeroSerie", "SCONTROLANUMEROSERIE"},
    {"CalcFK_NaturezaFiscal", "IFK_NATUREZAFISCAL"},
    {"CalcFK_TipoMensagemNatureza", "FK_TIPOMENSAGEMNATUREZA"},
    {"CalcFK_MensagemNatureza", "FK_MENSAGEMNATUREZA"},
    {"CalcFK_MensagemProduto", "IFK_MENSAGEMPRODUTO"},
    {"CalcReferenciaMensagemProduto", "SREFERENCIAMENSAGEMPRODUTO"},
    {"CalcIncorporaNoTotal", "INCORPORANOTOTAL"},
    {"CalcLancaMatPrimaBenef", "LANCAMATPRIMABENEF"},
    {"CalcGeraFinanceiro", "GERAFINANCEIRO"},
    {"CalcFaturamento", "FATURAMENTO"},
    {"CalcDestacaDadosFCINF", "DESTACADADOSFCINF"},
    {"CalcFK_TipoProduto", "IFK_TIPOPRODUTO"},
    {"CalcTributadoInss", "STRIBUTADOINSS"},
    {"CalcCodigoServico", "ICODIGOSERVICO"},
    {"CalcClassificacaoFiscalIpi", "CCLASSIFICACAOFISCALIPI"},
    {"CalcFK_OrigemMercadoria", "IFK_ORIGEMMERCADORIA"},
    {"CalcCEST", "SCEST"},
    {"CalcFK_EnquadramentoIpi", "IFK_ENQUADRAMENTOIPI"},
    {"CalcFK_SituacaoTributariaIcms", "IFK_SITUACAOTRIBUTARIAICMS"},
    {"CalcFK_SituacaoTributariaIpi", "IFK_SITUACAOTRIBUTARIAIPI"},
    {"CalcFK_SituacaoTributariaSimpl", "IFK_SITUACAOTRIBUTARIASIMPLES"},
    {"CalcFK_SituacaoTributariaPis", "IFK_SITUACAOTRIBUTARIAPIS"},
    {"CalcFK_SituacaoTributariaCofins", "IFK_SITUACAOTRIBUTARIACOFINS"},
    {"CalcFK_TipoCalculoPisCofins", "IFK_TIPOCALCULOPISCOFINS"},
    {"CalcCalculaSTPorCargaMedia", "SCALCULASTPORCARGAMEDIA"},
    {"CalcFK_ProdutosFCI", "IFK_PRODUTOSFCI"},
    {"CalcCodigoFCI", "SCODIGOFCI"},
};

// The rates and unit values: work field "Calc" + name, the item's "N" + name.
constexpr const char* TaxasItem[] = {
    "AliquotaIcms",     "ReducaoIcms",         "AliquotaIpi",           "AliquotaIcmsOpPropria",
    "ReducaoIcmsOpPropria", "BaseIcmsSubstTrib", "AliquotaIcmsSubstTrib", "ReducaoIcmsSubstTrib",
    "IvaSubstTrib",     "ValorIcmsSubstTrib",  "PercFCPST",             "AliquotaFCP",
    "AliquotaIcmsInterestadual", "AliquotaIcmsUFDestino", "AliquotaPis",  "ValorUnitarioPis",
    "AliquotaCofins",   "ValorUnitarioCofins", "PercIcmsSTAnterior",    "PercFCPSTAnterior",
    "PercentualTotalImpostos", "ConteudoImportacao"};

// Per-unit values carried for the quantity.
constexpr const char* ValoresPorUnidade[] = {"BaseIcmsSTAnterior", "ValorIcmsSTAnterior", "BaseFCPSTAnterior",
                                             "ValorFCPSTAnterior", "ValorIcmsSubstituto"};

// Work field and the item's value for its whole open quantity.
constexpr const char* Proporcionais[][2] = {{"CalcDescontoProporcional", "NDESCONTOPROPORCIONAL"},
                                            {"CalcFreteProporcional", "NFRETEPROPORCIONAL"},
                                            {"CalcSeguroProporcional", "NSEGUROPROPORCIONAL"},
                                            {"CalcDespacessoriaProporcional", "NDESPACESSORIAPROPORCIONAL"}};

// The header sum each proportional value adds to.
constexpr const char* SomasCabecalho[] = {"CalcValorDesconto", "CalcValorFrete", "CalcValorSeguro",
                                          "CalcValorDespAcessoria"};

// Copies one order at a time, the one on the current record of O.Pedidos. CopiaCabecalho must run
// before CopiaItens, which adds to the header row; CopiaVendedores and CopiaParcelas touch neither
// the header nor the item rows. The object owns nothing, so the source, the options and the work
// data must outlive it.
class TTransferencia {
public:
  TTransferencia(TOrigemTransferencia& Origem, const TOpcoesTransferencia& Opcoes, TDadosGeracao& Dados)
      : O(Origem), Op(Opcoes), D(Dados) {}

  // Takes every row that O.Vendedores shows, with no test of the order, so the dataset must
  // already be limited to the current one. CalcFK_Itens receives the order item's key, which ties
  // the seller to the item.
  void CopiaVendedores() {
    for (O.Vendedores.First(); !O.Vendedores.Eof(); O.Vendedores.Next()) {
      D.Vendedores.Append();
      Copia(D.Vendedores, "CalcFK_Itens", O.Vendedores, "FK_ITENSPEDIDOVENDA");
      Copia(D.Vendedores, "CalcFK_Vendedor", O.Vendedores, "FK_VENDEDOR");
      Copia(D.Vendedores, "CalcPercentualComissaoVend", O.Vendedores, "PERCENTUALCOMISSAOVEND");
      Copia(D.Vendedores, "CalcPercentualComissao", O.Vendedores, "PERCENTUALCOMISSAO");
      Copia(D.Vendedores, "CalcValorComissao", O.Vendedores, "VALORCOMISSAO");
      Copia(D.Vendedores, "CalcBaseComissao", O.Vendedores, "BASECOMISSAO");
      D.Vendedores.Post();
    }
  }

  // Appends and posts the header row of the current order. The fiscal operation and the entity
  // come from the options and not from the order, so all orders of one transfer get the same two.
  void CopiaCabecalho() {
    TClientDataSet& P = O.Pedidos;
    TClientDataSet& C = D.Pedido;
    C.Append();
    Copia(C, "CalcPk", P, "PK");
    C.FieldByName("CalcFK_OpNotaFiscal").SetAsInteger(Op.FK_OpNotaFiscal);
    C.FieldByName("CalcFK_Entidades").SetAsInteger(Op.FK_Entidades);
    // Only the first entry spells out std::pair: it fixes the element type, and the plain braces
    // after it could not be deduced by themselves.
    for (const auto& [Campo, De] : {std::pair{"CalcFK_TipoCalculoIcms", "FK_TIPOCALCULOICMS"},
                                    {"CalcFK_CondicaoPagamento", "FK_CONDICAOPAGAMENTO"},
                                    {"CalcFK_TipoFrete", "FK_TIPOFRETE"},
                                    {"CalcFK_TabelaPreco", "FK_TABELAPRECO"},
                                    {"CalcFK_TipoPagamento", "FK_TIPOPAGAMENTORECEBIMENTO"},
                                    {"CalcFK_IntegradorMarketplace", "FK_INTEGRADORMARKETPLACE"},
                                    {"CalcNumeroParcelas", "NUMEROPARCELAS"},
                                    {"CalcFK_ClassFinanceira", "FK_CLASSFINANCEIRA"},
                                    {"CalcFreteSeguroDespAcessBaseIpi", "FRETESEGURODESPACESSBASEIPI"},
                                    {"CalcFaturaPorDesmembramento", "FATURAPORDESMEMBRAMENTO"},
                                    {"CalcPercDesconto", "DESCONTOPERCENTUAL"},
                                    {"CalcSeuPedido", "NUMEROPEDIDOCLIENTE"},
                                    {"CalcNumeroPedido", "NUMEROPEDIDOVENDA"},
                                    {"CalcFK_EntidadeTransportadora", "FK_ENTIDADESTRANSPORTADORA"},
                                    {"CalcValorIcmsZFM", "VALORICMSZFM"},
                                    {"CalcEnderecoEntrega", "ENDERECOENTREGA"},
                                    {"CalcNumeroEntrega", "NUMEROENTREGA"},
                                    {"CalcComplementoEnderecoEntrega", "COMPLEMENTOENDERECOENTREGA"},
                                    {"CalcBairroEntrega", "BAIRROENTREGA"},
                                    {"CalcCidadeEntrega", "CIDADEENTREGA"},
                                    {"CalcUFEntrega", "UFENTREGA"},
                                    {"CalcCEPEntrega", "CEPENTREGA"},
                                    {"CalcCnpjEntrega", "CNPJENTREGA"},
                                    {"CalcCodigoMunicipioEntrega", "CODIGOMUNICIPIOENTREGA"},
                                    {"CalcCreditoUtilizado", "CalcCreditoUtilizado"}})
      Copia(C, Campo, P, De);
    // The sums must start at zero because CopiaItem reads each one back and adds to it.
    for (const char* Soma : SomasCabecalho) C.FieldByName(Soma).SetAsBCD(TDecimal());
    // Volumes are either counted from the item rows, starting at 0, or taken from the order;
    // CopiaItem adds to the field in the first case alone.
    if (Op.SomaQuantidadeVolumes)
      C.FieldByName("CalcTotalVolumes").SetAsInteger(0);
    else
      Copia(C, "CalcTotalVolumes", P, "VOLUMES");
    const std::string Especie = EspecieDoPedido(P.FieldByName("ESPECIE").AsString());
    // With no text to store, the field is left unset instead of receiving an empty one.
    if (!Especie.empty()) C.FieldByName("CalcEspecie").SetAsString(Especie);
    const std::string Mensagem = P.FieldByName("MENSAGEM").AsString();
    // Trimming serves only to test for blank text; the message is stored as it was written, outer
    // blanks included.
    if (Op.RepassaMensagemPedidoNota && !Utf8::Apara(Mensagem).empty()) C.FieldByName("CalcMensagem").SetAsString(Mensagem);
    // With TotalizaPesoNF the weights go on the item rows instead, in CopiaItem, so the order's
    // own weights are not copied here.
    if (!Op.TotalizaPesoNF) {
      Copia(C, "CalcPesoBruto", P, "PESOBRUTO");
      Copia(C, "CalcPesoLiquido", P, "PESOLIQUIDO");
    }
    // The row must be posted and stay current, since CopiaItem opens it again for each item row.
    C.Post();
  }

  // Gives each marked item one work row for every grid entry with a quantity, or a single row when
  // there is none. Entries of 3, 0 and 2 make two rows, of 3 and 2; entries that are all 0 fall
  // back to the single row with CalcQtdeFaturar. No order key is compared, so O.Itens must already
  // show just the current order's items.
  void CopiaItens() {
    for (O.Itens.First(); !O.Itens.Eof(); O.Itens.Next()) {
      // Lots and serial numbers belong to the item and not to a grid entry, so this flag has them
      // copied once, however many rows the item makes. Without it an item with three entries would
      // get them three times.
      bool Primeira = true;
      const auto Toma = [&](const TDecimal& Quantidade, const std::string& TextoGrade) {
        if (MarcadoNaOrigem(O.Itens)) CopiaItem(Quantidade, TextoGrade);
        if (Primeira) CopiaLotesESeries();
        Primeira = false;
      };
      bool PelaGrade = false;
      if (Op.PorGrade)
        for (O.ItensPorGrade.First(); !O.ItensPorGrade.Eof(); O.ItensPorGrade.Next()) {
          const TDecimal Quantidade = DecimalDe(O.ItensPorGrade, "QUANTIDADE");
          if (Quantidade.EhZero()) continue;
          PelaGrade = true;
          // The leading blank separates this text from the product's description: "Shirt" with
          // type "Color" and attribute "Blue" reads "Shirt Color Blue".
          Toma(Quantidade, " " + O.ItensPorGrade.FieldByName("DESCRICAOTIPOGRADE").AsString() + " " +
                               O.ItensPorGrade.FieldByName("DESCRICAOATRIBUTO").AsString());
        }
      // The empty text leaves the product's description as it is.
      if (!PelaGrade) Toma(DecimalDe(O.Itens, "CalcQtdeFaturar"), "");
    }
    // Returns wait for the end of the loop because CopiaRetornos moves O.Itens with Locate, which
    // would lose the loop's place.
    if (Op.LancaRetorno) CopiaRetornos();
  }

  // Copies each instalment definition as it stands; the days and the amount are neither
  // recalculated nor compared with the items copied.
  void CopiaParcelas() {
    for (O.DefParcelas.First(); !O.DefParcelas.Eof(); O.DefParcelas.Next()) {
      D.DefParcelas.Append();
      Copia(D.DefParcelas, "CalcNumeroParcela", O.DefParcelas, "NUMEROPARCELA");
      Copia(D.DefParcelas, "CalcQtdeDiasParcela", O.DefParcelas, "QTDEDIASPARCELA");
      Copia(D.DefParcelas, "CalcValor", O.DefParcelas, "VALOR");
      Copia(D.DefParcelas, "CalcFK_TipoPagamentoRecebimento", O.DefParcelas, "FK_TIPOPAGAMENTORECEBIMENTO");
      D.DefParcelas.Post();
    }
  }

private:
  // Appends a work row for the current item with the quantity given and adds its amounts to the
  // header. It can run several times for one item, each time with another quantity, so whatever
  // depends on quantity is worked from the parameter and not from the item's own total.
  void CopiaItem(const TDecimal& Quantidade, const std::string& TextoGrade) {
    TClientDataSet& I = O.Itens;
    TClientDataSet& W = D.Itens;
    W.Append();
    // Both fields take the item's key, so the grid rows of one item share it. A return row fills
    // only CalcPkItensPedido.
    Copia(W, "CalcPk", I, "PK");
    Copia(W, "CalcPkItensPedido", I, "PK");
    Copia(W, "CalcFK_PedidoVenda", O.Pedidos, "PK");
    for (const auto& [Campo, De] : CamposDiretosItem) Copia(W, Campo, I, De);
    W.FieldByName("CalcQuantidade").SetAsBCD(Quantidade);
    // When unit values are editable and the discount is not per item, the gross value comes from
    // the same field as CalcValorUnitario, so the two start out equal.
    Copia(W, "CalcValorUnitarioBruto", I,
          Op.EditaValorUnitarioItem && !Op.DescontoPorItem ? "NVALORUNITARIO" : "NVALORUNITARIOBRUTO");
    W.FieldByName("CalcDescricaoProduto").SetAsString(I.FieldByName("SDESCRICAOPRODUTO").AsString() + TextoGrade);
    // The name is used twice: "AliquotaIpi" is read from "NAliquotaIpi" and written to
    // "CalcAliquotaIpi". A name added to the table needs both fields.
    for (const char* Nome : TaxasItem)
      W.FieldByName(std::string("Calc") + Nome).SetValue(I.FieldByName(std::string("N") + Nome).Value());
    // These values are per unit in the order, so each row works them out for its own quantity.
    for (const char* Nome : ValoresPorUnidade)
      W.FieldByName(std::string("Calc") + Nome)
          .SetAsBCD(ValorDaQuantidade(DecimalDe(I, (std::string("N") + Nome).c_str()), Quantidade));
    // The amounts below refer to the whole open quantity, so that is the base of the proportion.
    // Using the row's quantity in its place would give each grid row the full discount and
    // freight.
    const TDecimal QuantidadeAberta = DecimalDe(I, "NQUANTIDADE");
    for (const auto& [Campo, De] : Proporcionais)
      W.FieldByName(Campo).SetAsBCD(ValorProporcional(DecimalDe(I, De), QuantidadeAberta, Quantidade));
    // This is the counterpart of the header's test: weights go either on the header or on the item
    // rows.
    if (Op.TotalizaPesoNF) {
      Copia(W, "CalcPesoBruto", I, "NPESOBRUTO");
      Copia(W, "CalcPesoLiquido", I, "NPESOLIQUIDO");
    }
    // The customer's order number is read from the order and not from the item, so all the rows of
    // an order start from the same text.
    W.FieldByName("CalcNumeroPedidoCliente")
        .SetAsString(NumeroPedidoClienteDoItem(O.Pedidos.FieldByName("NUMEROPEDIDOCLIENTE").AsString()));
    // The row is posted first but stays current, and the sums below read its fields back.
    W.Post();

    // This relies on D.Pedido still standing on the row that CopiaCabecalho posted for this order.
    D.Pedido.Edit();
    // The two tables are paired by index, the discount with CalcValorDesconto, the freight with
    // CalcValorFrete and so on. They must keep the same order and length, since the loop takes its
    // limit from the first and also indexes the second.
    for (size_t K = 0; K < std::size(Proporcionais); ++K) {
      TField& Soma = D.Pedido.FieldByName(SomasCabecalho[K]);
      // The amount is read back from the work row and not calculated again, so the header adds up
      // what the rows hold.
      Soma.SetAsBCD(Soma.AsBCD() + W.FieldByName(Proporcionais[K][0]).AsBCD());
    }
    if (Op.SomaQuantidadeVolumes) {
      TField& Volumes = D.Pedido.FieldByName("CalcTotalVolumes");
      // Volumes are worked out row by row, so each grid entry of an item contributes its own.
      Volumes.SetAsInteger(Volumes.AsInteger() + VolumesDaQuantidade(Quantidade));
    }
    D.Pedido.Post();
  }

  // Copies the lots and serial numbers of the item on the current record of O.Itens. Both sources
  // may hold rows of other items, so each is scanned from the start and filtered by the item's
  // key.
  void CopiaLotesESeries() {
    const int Item = O.Itens.FieldByName("PK").AsInteger();
    for (O.Lotes.First(); !O.Lotes.Eof(); O.Lotes.Next()) {
      if (O.Lotes.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() != Item) continue;
      D.Lotes.Append();
      // The fields have the same names on both sides, so one list serves to read and to write.
      for (const char* Campo : {"FK_LOTEPRODUTO", "FK_ESTOQUE", "QUANTIDADE", "NUMERO", "VALIDADE", "OBSERVACAO",
                                "ENTRADASAIDA", "FK_ITENSPEDIDOVENDA"})
        Copia(D.Lotes, Campo, O.Lotes, Campo);
      D.Lotes.Post();
    }
    for (O.NumerosSerie.First(); !O.NumerosSerie.Eof(); O.NumerosSerie.Next()) {
      if (O.NumerosSerie.FieldByName("FK_ITENSPEDIDOVENDA").AsInteger() != Item) continue;
      D.NumerosSerie.Append();
      for (const char* Campo : {"FK_GRADEPRODUTO", "FK_NUMEROSERIEPRODUTO", "NUMEROSERIE", "FK_ITENSPEDIDOVENDA"})
        Copia(D.NumerosSerie, Campo, O.NumerosSerie, Campo);
      D.NumerosSerie.Post();
    }
  }

  // A return line whose order item is not offered any more has no item
  // code to take and is left out.
  void CopiaRetornos() {
    TClientDataSet& R = O.Devolucao;
    for (R.First(); !R.Eof(); R.Next()) {
      // When found, Locate leaves O.Itens on the order item of this line; the mark, the item code,
      // the key and the quantity below are read from that record.
      if (!O.Itens.Locate("PK", {R.FieldByName("FK_ITENSPEDIDOVENDA").Value()}, 0)) continue;
      // This test has to follow Locate, as it reads the located item's mark. With
      // RetornoSomenteSelecionados off, the returns of unmarked items are copied too.
      if (!MarcadoNaOrigem(O.Itens) && Op.RetornoSomenteSelecionados) continue;
      TClientDataSet& W = D.Itens;
      W.Append();
      Copia(W, "CalcFK_PedidoVenda", O.Pedidos, "PK");
      W.FieldByName("CalcCodigoItem").SetAsInteger(CodigoItemRetorno(O.Itens.FieldByName("ICODIGOITEM").AsInteger()));
      Copia(W, "CalcPkItensPedido", O.Itens, "PK");
      // The quantity is either the one being billed for the order item or the return line's own.
      if (Op.RetornaMesmaQuantidade)
        Copia(W, "CalcQuantidade", O.Itens, "CalcQtdeFaturar");
      else
        Copia(W, "CalcQuantidade", R, "QUANTIDADE");
      // The net and gross unit values share one source, so a return row starts with no difference
      // between them.
      Copia(W, "CalcValorUnitario", R, "VALORUNITARIO");
      Copia(W, "CalcValorUnitarioBruto", R, "VALORUNITARIO");
      // The return dataset names its fields without the prefixes of the item dataset, so
      // CamposDiretosItem cannot be used here.
      for (const auto& [Campo, De] : {std::pair{"CalcFK_GradeProduto", "FK_GRADEPRODUTO"},
                                      {"CalcFK_UnidadeMedida", "FK_UNIDADEMEDIDA"},
                                      {"CalcCodigoUnidade", "CODIGOUNIDADE"},
                                      {"CalcCodigoProduto", "CODIGOPRODUTO"},
                                      {"CalcCodigoProdutoCliente", "CODIGOPRODUTOCLIENTE"},
                                      {"CalcDescricaoProduto", "DESCRICAOPRODUTO"},
                                      {"CalcFK_TipoProduto", "FK_TIPOPRODUTO"},
                                      {"CalcFK_NaturezaFiscal", "FK_NATUREZAFISCAL"},
                                      {"CalcFK_TipoMensagemNatureza", "FK_TIPOMENSAGEMNATUREZA"},
                                      {"CalcFK_MensagemNatureza", "FK_MENSAGEMNATUREZA"},
                                      {"CalcFK_OrigemMercadoria", "FK_ORIGEMMERCADORIA"},
                                      {"CalcFK_EnquadramentoIpi", "FK_ENQUADRAMENTOIPI"},
                                      {"CalcFK_TipoCalculoPisCofins", "FK_TIPOCALCULOPISCOFINS"},
                                      {"CalcFK_MensagemProduto", "FK_MENSAGEMPRODUTO"},
                                      {"CalcReferenciaMensagemProduto", "REFERENCIAMENSAGEMPRODUTO"},
                                      {"CalcFK_SituacaoTributariaIcms", "FK_SITUACAOTRIBUTARIAICMS"},
                                      {"CalcFK_SituacaoTributariaIpi", "FK_SITUACAOTRIBUTARIAIPI"},
                                      {"CalcFK_SituacaoTributariaSimpl", "FK_SITUACAOTRIBUTARIASIMPLES"},
                                      {"CalcFK_SituacaoTributariaPis", "FK_SITUACAOTRIBUTARIAPIS"},
                                      {"CalcFK_SituacaoTributariaCofins", "FK_SITUACAOTRIBUTARIACOFINS"},
                                      {"CalcIncorporaNoTotal", "INCORPORANOTOTAL"},
                                      {"CalcLancaMatPrimaBenef", "LANCAMATPRIMABENEF"},
                                      {"CalcGeraFinanceiro", "GERAFINANCEIRO"},
                                      {"CalcFaturamento", "FATURAMENTO"},
                                      {"CalcDestacaDadosFCINF", "DESTACADADOSFCINF"},
                                      {"CalcClassificacaoFiscalIpi", "NCM"}})
        Copia(W, Campo, R, De);
      // These four flags are not read from the return line: a return row is set to have no lot or
      // serial control, no INSS and no average-load ST calculation.
      for (const char* Campo :
           {"CalcControlaLoteProduto", "CalcControlaNumeroSerie", "CalcTributadoInss", "CalcCalculaSTPorCargaMedia"})
        W.FieldByName(Campo).SetAsString("N");
      // Unlike CopiaItem, nothing is added to the header here, so returns change neither its
      // volumes nor its proportional sums.
      W.Post();
    }
  }

  // These are references, so copying moves the cursors of the caller's own datasets.
  TOrigemTransferencia& O;
  const TOpcoesTransferencia& Op;
  TDadosGeracao& D;
};

}  // namespace

// Copies every marked order that has a marked item and tells whether there was at least one. Rows
// are added after those already in Dados, and a false result means that nothing was appended.
bool TransfereParaNota(TOrigemTransferencia& Origem, const TOpcoesTransferencia& Opcoes, TDadosGeracao& Dados) {
  TTransferencia T(Origem, Opcoes, Dados);
  bool Copiou = false;
  // An order with two title definitions comes as two rows: copied once.
  std::set<int> Copiados;
  for (Origem.Pedidos.First(); !Origem.Pedidos.Eof(); Origem.Pedidos.Next()) {
    if (!MarcadoNaOrigem(Origem.Pedidos) || Copiados.count(Origem.Pedidos.FieldByName("PK").AsInteger())) continue;
    bool ItemMarcado = false;
    // The scan stops at the first marked item, already one record past it, which does no harm
    // because CopiaItens starts again from the first. An order without a marked item is passed
    // over so that it leaves no header without items.
    for (Origem.Itens.First(); !Origem.Itens.Eof() && !ItemMarcado; Origem.Itens.Next())
      ItemMarcado = MarcadoNaOrigem(Origem.Itens);
    if (!ItemMarcado) continue;
    // The callback is optional. It runs with the order's row current and before the four copies,
    // so they read what it has loaded, and orders passed over above cost no loading.
    if (Origem.LeDadosDoPedido) Origem.LeDadosDoPedido();
    T.CopiaVendedores();
    T.CopiaCabecalho();
    T.CopiaItens();
    T.CopiaParcelas();
    // The key is read again after the copy, which relies on none of the steps having moved
    // Origem.Pedidos. Rows passed over above are not recorded.
    Copiados.insert(Origem.Pedidos.FieldByName("PK").AsInteger());
    Copiou = true;
  }
  return Copiou;
}

}  // namespace DadosGeracaoPedido
