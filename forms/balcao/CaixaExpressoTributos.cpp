// The counter sale item's invoice data: what the procedures module answers
// for the product in this sale (its operation, customer and date) copied
// into the item, group by group; the seller's commission rows at save.
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "forms/balcao/CaixaExpresso.h"
#include "forms/faturamento/TributacaoNFSaida.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/balcao/CaixaExpresso.h"
#include "regras/vendas/ItemPedido.h"

// Fills an item's tax fields from one query per product, then gives the tax and commission rules
// what they need from the sale. The query's answer stays open after the copy, so the quantity can
// be adjusted by the sale multiple held in the same row. Recalculation builds a context from the
// sale and hands it to the shared tax routine; a Simples rate that comes back changed is stored in
// the sale. The customer and the rate are cached under the last key or date read. Commission is
// worked out from totals already written in the sale, so those must be computed first.
inline const char* const MensagemSemNaturezaCaixa = "Natureza Fiscal não configurada para o produto:";

// Works on the current item, which the caller must already have in insert or edit state: fields
// are set here with no Edit or Post. The sale must carry its operation, customer and date by then,
// because they are the query's parameters.
void TCaixaExpresso::CarregaDadosFiscaisItem(bool Sobrescreve) {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TKvClientDataSet& N = cdsInformacoesProdutoNF;
  N.Close();
  N.FetchParams();
  N.Params.ParamByName("iFK_Empresa").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  N.Params.ParamByName("iFK_OpNotaFiscal").Value = TValor::Inteiro32(Venda("FK_OpNotaFiscal").AsInteger());
  N.Params.ParamByName("iFK_Entidade").Value = TValor::Inteiro32(Venda("FK_Entidades").AsInteger());
  N.Params.ParamByName("iFK_GradeProduto").Value = TValor::Inteiro32(I.FieldByName("FK_GradeProdutos").AsInteger());
  N.Params.ParamByName("dEmissao").Value = TValor::Data(Venda("DataEmissao").AsDateTime());
  N.Open();
  if (!N.IsEmpty()) {
    // Each pair names the item's field first and the answer's field second.
    const auto Copia = [&](std::initializer_list<std::pair<const char*, const char*>> Campos) {
      for (const auto& [Para, De] : Campos) I.FieldByName(Para).SetValue(N.FieldByName(De).Value());
    };
    // A group is copied with overwrite or when its key field is empty.
    const auto Vazio = [&](const char* Campo) { return Sobrescreve || I.FieldByName(Campo).AsInteger() == 0; };
    Copia({{"DescricaoProduto", "sDescricaoProduto"},
           {"CodigoProdutoCliente", "sCodigoProdutoCliente"},
           {"FK_TipoProduto", "iFK_TipoProduto"},
           {"PercentualTotalImpostos", "nPercentualTotalImpostos"},
           {"ClassificacaoIpi", "cClassificacaoFiscalIpi"}});
    // Read from the item, so it has to come after the copy that has just set FK_TipoProduto. Type
    // 10 takes a service code and no unit of measure; other types take the unit.
    const bool Servico = I.FieldByName("FK_TipoProduto").AsInteger() == 10;
    if (Servico) Copia({{"CodigoServico", "iCodigoServico"}});
    if (!Servico && Vazio("FK_UnidadeMedida")) Copia({{"FK_UnidadeMedida", "iFK_UnidadeSaida"}});
    // This key is tested for null and not for zero, unlike the other groups: an origin of 0 counts
    // as filled and is kept when Sobrescreve is false.
    if (Sobrescreve || I.FieldByName("FK_OrigemMercadoria").IsNull())
      Copia({{"FK_OrigemMercadoria", "iFK_OrigemMercadoria"}, {"AliquotaII", "nAliquotaII"}});
    if (Vazio("FK_SituacaoTributariaIpi"))
      Copia({{"FK_SituacaoTributariaIpi", "iFK_SituacaoTributariaIpi"},
             {"FK_EnquadramentoIpi", "iFK_EnquadramentoIpi"},
             {"AliquotaIpi", "nAliquotaIpi"}});
    // The whole ICMS group hangs on its situation. With Sobrescreve false, an item that already
    // has a situation keeps its own rates and reductions too, so a situation is not paired with
    // another one's rates.
    if (Vazio("FK_SituacaoTributariaIcms"))
      Copia({{"CEST", "sCEST"},
             {"FK_SituacaoTributariaIcms", "iFK_SituacaoTributariaIcms"},
             {"CalculaSTPorCargaMedia", "sCalculaSTPorCargaMedia"},
             {"ReducaoIcms", "nReducaoIcms"},
             {"AliquotaIcms", "nAliquotaIcms"},
             {"IvaSubstTrib", "nIVASubstTrib"},
             {"ReducaoIcmsSubstTrib", "nReducaoIcmsST"},
             {"AliquotaIcmsSubstTrib", "nAliquotaIcmsST"},
             {"AliquotaFCPUFDestino", "nAliquotaFCP"},
             {"AliquotaIcmsInterestadual", "nAliquotaIcmsInterestadual"},
             {"AliquotaIcmsUFDestino", "nAliquotaIcmsUFDestino"}});
    Copia({{"AliquotaIcmsOpPropria", "nAliquotaIcmsOpPropria"}, {"ReducaoIcmsOpPropria", "nReducaoIcmsOpPropria"}});
    if (Vazio("FK_TipoCalculoPisCofins")) Copia({{"FK_TipoCalculoPisCofins", "iFK_TipoCalculoPisCofins"}});
    if (Vazio("FK_SituacaoTributariaPis"))
      Copia({{"FK_SituacaoTributariaPis", "iFK_SituacaoTributariaPis"}, {"AliquotaPis", "nAliquotaPis"}});
    if (Vazio("FK_SituacaoTributariaCofins"))
      Copia({{"FK_SituacaoTributariaCofins", "iFK_SituacaoTributariaCofins"}, {"AliquotaCofins", "nAliquotaCofins"}});
    Copia({{"FK_NaturezaFiscal", "iFK_NaturezaFiscal"},
           {"Faturamento", "sFaturamento"},
           {"DestacaDadosFCINF", "sDestacaDadosFCINF"}});
    // The flag tested is the one copied just above; the FCI fields are touched only when the new
    // answer says "S".
    if (I.FieldByName("DestacaDadosFCINF").AsString() == "S")
      Copia({{"FK_ProdutosFCI", "iFK_ProdutosFCI"},
             {"CodigoFCI", "sCodigoFCI"},
             {"ConteudoImportacao", "nConteudoImportacao"}});
    Copia({{"FK_SituacaoTributariaSimples", "iFK_SituacaoTributariaSimples"},
           {"BaseIcmsSTAnterior", "nBaseIcmsSTAnterior"},
           {"ValorIcmsSTAnterior", "nValorIcmsSTAnterior"}});
  }
  // Stands outside the block on purpose of its test: a new item whose query returned no row still
  // has nature 0 and is reported, while type 10 may go without one. The message does not stop the
  // item.
  if (I.FieldByName("FK_NaturezaFiscal").AsInteger() == 0 && I.FieldByName("FK_TipoProduto").AsInteger() != 10)
    Mensagem(std::string(MensagemSemNaturezaCaixa) + I.FieldByName("CodigoProduto").AsString(), 1);
}

// Uses the answer left open by CarregaDadosFiscaisItem, so it must run after that call and for the
// same product. With no answer the multiple passed to the rule is zero.
TDecimal TCaixaExpresso::AjustaMultiploVenda(const TDecimal& Quantidade) {
  TKvClientDataSet& N = cdsInformacoesProdutoNF;
  const TDecimal Multiplo = N.Active() && !N.IsEmpty() ? N.FieldByName("nMultiploParaVenda").AsBCD() : TDecimal();
  return RegrasItemPedido::AplicaMultiploVenda(Quantidade, Multiplo);
}

// Rebuilds the seller's row and one row per item from the sale's current totals. A seller key of 0
// means none was chosen, and no rows are made.
void TCaixaExpresso::GeraComissaoVendedor() {
  const int Vendedor = ChaveEscolhida(*DBLCBVendedorUnico);
  if (Vendedor == 0) return;
  namespace RCE = RegrasCaixaExpresso;
  const TValor Percentual = ValorCampoPorPk("VENDEDOR", "PERCENTUALCOMISSAO", Vendedor);
  // The column may arrive as a decimal or as a floating value: a decimal is taken as it is, a real
  // is converted with scale 4, and a null or other type counts as zero commission.
  const TDecimal PercentualVendedor = Percentual.Tipo() == TTipoValor::Decimal ? Percentual.ComoDecimal()
                                      : Percentual.Tipo() == TTipoValor::Real   ? TDecimal::DeDuplo(Percentual.ComoReal(), 4)
                                                                                : TDecimal();
  const TValor Soma = ValorCampoPorPk("VENDEDOR", "SOMAPERCCOMISSAOPRODUTO", Vendedor);
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  std::vector<RCE::TItemComissaoVenda> Itens;
  std::vector<int> Chaves;
  for (I.First(); !I.Eof(); I.Next()) {
    Itens.push_back({I.FieldByName("ValorTotal").AsBCD(), I.FieldByName("PercentualComissao").AsBCD()});
    // Chaves grows in step with Itens, so position K in both is the same item; the link rows below
    // depend on it.
    Chaves.push_back(I.FieldByName("Pk").AsInteger());
  }
  const RCE::TComissaoVenda C =
      RCE::ComissaoVendedor(Itens, Venda("TotalMercadorias").AsBCD(), Venda("ValorTotalDesconto").AsBCD(),
                            PercentualVendedor, !Soma.EhNulo() && Soma.ComoTexto() == "S");
  TKvClientDataSet& V = cdsVendedores;
  while (!V.IsEmpty()) V.Delete();
  // The old rows are gone by now, so saving again replaces the seller's row instead of adding a
  // second one. It is posted before the item rows because those are nested in it and take its PK.
  V.Append();
  V.FieldByName("PK").SetAsInteger(LeGenerator("G_VendedorNotaFiscal"));
  V.FieldByName("FK_NOTAFISCALSAIDA").SetAsInteger(Venda("Pk").AsInteger());
  V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
  V.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(PercentualVendedor);
  V.FieldByName("BASECOMISSAO").SetAsBCD(C.BaseComissao);
  V.FieldByName("VALORCOMISSAO").SetAsBCD(C.ValorComissao);
  V.Post();
  TKvClientDataSet& IV = cdsItensPorVendedor;
  for (size_t K = 0; K < C.Itens.size(); ++K) {
    // The key is drawn once and used in both datasets, which is how the auxiliary row finds its
    // commission row.
    const int Pk = LeGenerator("G_ItensVendedorNota");
    IV.Append();
    IV.FieldByName("PK").SetAsInteger(Pk);
    IV.FieldByName("FK_VENDEDORNOTAFISCAL").SetAsInteger(V.FieldByName("PK").AsInteger());
    IV.FieldByName("BASECOMISSAO").SetAsBCD(C.Itens[K].BaseComissao);
    IV.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(C.Itens[K].PercentualComissao);
    IV.FieldByName("VALORCOMISSAO").SetAsBCD(C.Itens[K].ValorComissao);
    IV.Post();
    // The nest leaves the item out; this row links it after the sale's apply.
    cdsItensVendedorPedidoAux.Append();
    cdsItensVendedorPedidoAux.FieldByName("PK").SetAsInteger(Pk);
    cdsItensVendedorPedidoAux.FieldByName("FK_ITENSNOTAFISCALSAIDA").SetAsInteger(Chaves[K]);
    cdsItensVendedorPedidoAux.Post();
  }
}

// The rate for the sale's date, or zero when the query has no row for it. The answer is kept open,
// so further calls with the same date cost no trip to the server.
TDecimal TCaixaExpresso::AliquotaIcmsSimplesVigente() {
  const TDateTime Data = Venda("DATAEMISSAO").AsDateTime();
  TKvClientDataSet& A = cdsAliquotaIcmsSimples;
  // The Active test covers the first call, when there is no answer to reuse whatever the stored
  // date holds.
  if (!A.Active() || Data != FDataAliquotaSimples) {
    A.Close();
    A.FetchParams();
    A.Params.ParamByName("iFK_Empresas").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
    A.Params.ParamByName("dData").Value = TValor::Data(Data);
    A.Open();
    FDataAliquotaSimples = Data;
  }
  return A.IsEmpty() ? TDecimal() : A.FieldByName("ALIQUOTAICMS").AsBCD();
}

TContextoTributacao TCaixaExpresso::ContextoTributacaoVenda() {
  TContextoTributacao C;
  C.Configuracao = ConfiguracaoTributacaoLoja();
  C.Operacao = FOperacaoTributacao;
  // The customer's tax data is read again only when the sale's customer changes; recalculating
  // after each new item reuses the copy.
  if (const int Cliente = Venda("FK_ENTIDADES").AsInteger(); Cliente != FClienteTributacaoLido) {
    FClienteTributacao = ClienteTributacaoNFSaida(Cliente);
    FClienteTributacaoLido = Cliente;
  }
  C.Cliente = FClienteTributacao;
  C.FK_EstadosEmpresa = KvAmbiente().PkEstadoEmpresa;
  C.DataEmissao = Venda("DATAEMISSAO").AsDateTime();
  C.FK_TipoCalculoIcms = Venda("FK_TIPOCALCULOICMS").AsInteger();
  C.AliquotaIcmsSimples = Venda("ALIQUOTAICMSSIMPLES").AsBCD();
  C.FreteSeguroDespAcessBaseIpi = Venda("FRETESEGURODESPACESSBASEIPI").AsString();
  // Passed as a function so that the query runs only if the tax rules ask for the rate. It
  // captures this, so the context must not outlive the form.
  C.AliquotaIcmsSimplesVigente = [this] { return AliquotaIcmsSimplesVigente(); };
  return C;
}

void TCaixaExpresso::RecalculaImpostosItens() {
  TKvClientDataSet& I = cdsItensNotaFiscalSaida;
  TContextoTributacao Contexto = ContextoTributacaoVenda();
  // While this is true, MostraSaldoEstoque returns at once; otherwise each step over the items
  // would query the stock.
  FSomandoItens = true;
  RecalculaImpostosItensNFSaida(I, Contexto);
  FSomandoItens = false;
  // The Simples rate the rules found is the sale's while its date stays.
  if (static_cast<double>(Contexto.AliquotaIcmsSimples) != Venda("ALIQUOTAICMSSIMPLES").AsFloat()) {
    // Written only when different, which spares an Edit and Post on most passes. The next context
    // starts from this stored rate.
    cdsNotaFiscalSaida.Edit();
    Venda("ALIQUOTAICMSSIMPLES").SetAsFloat(static_cast<double>(Contexto.AliquotaIcmsSimples));
    cdsNotaFiscalSaida.Post();
  }
}
