// The express order's item taxes and totals, the financial panel (discount,
// delivery fee, payment type with the amount tendered and its change,
// delivery date, observation) and the save: the seller with one commission
// row per item that earns it, the single installment of the net total due on
// the issue date, the order with its rows and the rows' links to their items
// in one server transaction, then the print when the store asks it.
#include <algorithm>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "forms/balcao/CadPedidoVendaExpresso.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CalculoPedidoVenda.h"
#include "forms/vendas/EntradaItensVenda.h"
#include "platform/data/Conversao.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/balcao/CaixaExpresso.h"
#include "regras/balcao/PedidoExpresso.h"
#include "regras/vendas/ItemPedido.h"

namespace {

namespace RPE = RegrasPedidoExpresso;

// The picture does two jobs: it formats the editor and, through LarguraDe, sets its width in the
// layout. The field is bound by name to the given data source, so the same helper serves the order
// and the receivable title.
TKvDbEditNum* NumeroFinanceiro(TComponent& Dono, TDisposicao& D, TDataSource& Fonte, const char* Nome,
                               const char* Campo, const char* Caption, const char* Picture) {
  auto* E = Cria<TKvDbEditNum>(Dono, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  E->Kovra()->AplicaPadroesForm();
  D.Campo(Caption, *E, TTelaGenerica::LarguraDe(Picture));
  return E;
}

// Used for the read-only boxes that are plain edits with no data field, so their text has to be
// set again whenever the amounts change. 1234.5 is shown with a thousands separator and two
// decimals.
std::string TextoValorExpresso(const TDecimal& Valor) { return FormataNumero("#,##0.00", TValor::Decimal(Valor)); }

}  // namespace

// Builds the panel directly below PPedido and then sizes the form around both, so PPedido must
// already have its final height, and PanelBotoes must exist, before this runs.
void TCadPedidoVendaExpresso::CriaFinanceiro() {
  PFinanceiro = CriaEm<TPanel>(*this, PanelDados(), "PFinanceiro");
  TDisposicao D(*PFinanceiro, 100);
  D.Em(8, 8);
  DbENPorcDesconto = NumeroFinanceiro(*this, D, dsPedidoVenda, "DbENPorcDesconto", "DESCONTOPERCENTUAL", "% Desc.",
                                      "999,99");
  DbENDesconto =
      NumeroFinanceiro(*this, D, dsPedidoVenda, "DbENDesconto", "DESCONTOVALOR", "Desconto", "999.999.999,99");
  DBENValorFrete = NumeroFinanceiro(*this, D, dsPedidoVenda, "DBENValorFrete", "VALORFRETE", "Taxa de Entrega",
                                    "999.999.999,99");
  D.Linha();
  DBLCBFormaPagamento = CriaLookup(this, "DBLCBFormaPagamento", "TipoPagamentoContasReceber", dsDefTituloPedido,
                                   "FK_TIPOPAGAMENTORECEBIMENTO");
  // BtnGravaClick runs ValidaCamposObrigatorios over this panel, so an order with no payment type
  // stops there before any seller or installment row is generated.
  DBLCBFormaPagamento->Kovra()->SetObrigatorio(true);
  D.Campo("Forma Pagamento", *DBLCBFormaPagamento, 100);
  auto* ECTipoPagamento = Cria<TEdit>(*this, "ECTipoPagamento");
  ECTipoPagamento->SetReadOnly(true);
  ECTipoPagamento->SetTabStop(false);
  D.Campo("", *ECTipoPagamento, LarguraDe(20));
  DBLCBFormaPagamento->AtribuiEditAssociado(ECTipoPagamento);
  D.Linha();
  DBENTrocoPara = NumeroFinanceiro(*this, D, dsDefTituloPedido, "DBENTrocoPara", "TROCOPARA", "Troco para",
                                   "999.999.999,99");
  ENValorTroco = Cria<TEdit>(*this, "ENValorTroco");
  ENValorTroco->SetReadOnly(true);
  ENValorTroco->SetTabStop(false);
  D.Campo("Valor Troco", *ENValorTroco, LarguraDe("999.999.999,99"));
  D.Linha();
  auto* Entrega = Cria<TKvDbEditDate>(*this, "DBEDEntrega");
  Entrega->AtribuiDataSource(&dsPedidoVenda);
  Entrega->AtribuiDataField("DATAENTREGA");
  D.Campo("Entrega", *Entrega, LarguraDe("99/99/9999") + 24);
  auto* Observacao = Cria<TKvDbEditChar>(*this, "DBECObservacao");
  Observacao->AtribuiDataSource(&dsPedidoVenda);
  Observacao->AtribuiDataField("OBSERVACAO");
  D.Campo("Observação", *Observacao, 300);
  D.Linha();
  ENTotalLiquido = Cria<TEdit>(*this, "ENTotalLiquido");
  ENTotalLiquido->SetReadOnly(true);
  ENTotalLiquido->SetTabStop(false);
  D.Campo("Total", *ENTotalLiquido, LarguraDe("999.999.999,99"));
  // Both panels end up with one common width: the larger of PPedido's own width and the right edge
  // of the furthest control plus a margin of 8. With PPedido at 500 and a control at left 400 with
  // width 150, the result is 558.
  int Direita = PPedido->Width();
  for (const TControl* C : PFinanceiro->Controls()) Direita = std::max(Direita, C->Left() + C->Width() + 8);
  PPedido->SetWidth(Direita);
  PFinanceiro->SetBounds(0, PPedido->Height(), Direita, D.Altura() + 8);
  for (TControl* C : PFinanceiro->Controls()) C->FinalizaCarga();
  TKvClientDataSet& P = cdsPedidoVenda;
  AoSairComOutroValor(*DbENPorcDesconto, P, "DESCONTOPERCENTUAL", [this](const std::string&) { CalculaTotaisPedido(); });
  AoSairComOutroValor(*DbENDesconto, P, "DESCONTOVALOR", [this, &P](const std::string&) {
    // A typed amount clears the percentage, so the totals receive a single discount. Otherwise the
    // old percentage would go into the calculation together with the new amount. The dataset must
    // be in edit mode for the field to accept the zero.
    if (P.EmEdicao()) P.FieldByName("DESCONTOPERCENTUAL").SetAsBCD(TDecimal());
    CalculaTotaisPedido();
  });
  AoSairComOutroValor(*DBENValorFrete, P, "VALORFRETE", [this](const std::string&) { CalculaTotaisPedido(); });
  DBLCBFormaPagamento->OnExit = [this](TComponent*) { SaiFormaPagamento(); };
  // The tendered amount has two hooks: this one can refuse the entry against the net total, while
  // the exit handler below refreshes the change box.
  DBENTrocoPara->SetOnValida([this](TComponent*, bool& Valido) { ValidaTrocoPara(Valido); });
  AoSairComOutroValor(*DBENTrocoPara, Registro.cdsDefTituloPedido, "TROCOPARA",
                      [this](const std::string&) { CalculaTroco(); });
  PanelDados().SetBounds(0, 0, PPedido->Width(), PPedido->Height() + PFinanceiro->Height());
  SetClientWidth(PPedido->Width());
  // The client height has to add the button panel to the two data panels, or the buttons would
  // take their room from the financial fields.
  const int Botoes = dynamic_cast<TControl&>(*FindComponent("PanelBotoes")).Height();
  SetClientHeight(PPedido->Height() + PFinanceiro->Height() + Botoes);
}

void TCadPedidoVendaExpresso::HabilitaFinanceiro(bool Habilita) {
  for (TControl* C : PFinanceiro->Controls()) C->SetEnabled(Habilita);
  // The loop above has just enabled the tendered amount along with everything else.
  // SaiFormaPagamento disables it again when the payment type is not cash.
  if (Habilita) SaiFormaPagamento();
}

// Follows the item rows, so it has to be called after they are added, removed or reopened.
// BtnGravaClick repeats the same test and does not rely on the button state.
void TCadPedidoVendaExpresso::AtualizaBtnGrava() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  Botao("BtnGrava").SetEnabled(I.Active() && !I.IsEmpty());
}

// Works on the current item row, which the caller must have in edit mode, as RecalculaItensPedido
// does between Edit and Post. The customer is looked up again on each call, so a changed customer
// is picked up by the next calculation.
void TCadPedidoVendaExpresso::CalculaImpostosItem() {
  const int Cliente = cdsPedidoVenda.FieldByName("FK_ENTIDADES").AsInteger();
  CalculoPedidoVenda::CalculaImpostosItem(
      Registro.cdsItensPedidoVenda,
      CalculoPedidoVenda::ImpostosPedido(cdsPedidoVenda, LeiturasPedidoVenda::ClientePedido(Cliente)));
}

// Reworks every item from the current order data, for when something that affects all of them has
// changed. The order totals are computed once after the loop, not per row.
void TCadPedidoVendaExpresso::RecalculaItensPedido() {
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  FAdicionando = true;
  for (I.First(); !I.Eof(); I.Next()) {
    I.Edit();
    // The order of these steps matters: product data is reloaded first, the row total is then
    // taken from the quantity and unit price as they now stand, and the taxes come last so that
    // they see the new total.
    CarregaInformacoesProduto();
    I.FieldByName("VALORTOTAL")
        .SetAsBCD(RegrasItemPedido::ValorTotalItem(I.FieldByName("QUANTIDADE").AsBCD(),
                                                   I.FieldByName("VALORUNITARIO").AsBCD()));
    CalculaImpostosItem();
    I.Post();
  }
  FAdicionando = false;
  CalculaTotaisPedido();
  // The loop leaves the cursor past the last row, so it is put back on the first item.
  I.First();
}

// Reads all items and the order header, then writes the results back to the header, the title and
// the total and change boxes. It does nothing unless the order is in edit mode, so callers must
// make sure of that when they need fresh totals.
void TCadPedidoVendaExpresso::CalculaTotaisPedido() {
  TKvClientDataSet& P = cdsPedidoVenda;
  if (!P.EmEdicao()) return;
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  // The loop below moves the cursor of the shared item dataset. The position is kept so that the
  // user's selected row does not jump; with no current row there is nothing to restore.
  const int Atual = I.RecNo();
  std::vector<RPE::TItemExpresso> Itens;
  const auto C = [&I](const char* Campo) { return I.FieldByName(Campo).AsBCD(); };
  for (I.First(); !I.Eof(); I.Next())
    Itens.push_back({.Servico = I.FieldByName("FK_TIPOPRODUTO").AsInteger() == 10,
                     .IncorporaNoTotal = I.FieldByName("INCORPORANOTOTAL").AsString() == "S",
                     .Quantidade = C("QUANTIDADE"),
                     .ValorTotal = C("VALORTOTAL"),
                     .BaseIcms = C("BASEICMS"),
                     .ValorIcms = C("VALORICMS"),
                     .BaseIcmsSubstTrib = C("BASEICMSSUBSTTRIB"),
                     .ValorIcmsSubstTrib = C("VALORICMSSUBSTTRIB"),
                     .BaseFCPST = C("BASEFCPST"),
                     .ValorFCPST = C("VALORFCPST"),
                     .BaseIpi = C("BASEIPI"),
                     .ValorIpi = C("VALORIPI")});
  if (Atual > 0) I.SetRecNo(Atual);
  const LeiturasPedidoVenda::TClientePedido Cliente =
      LeiturasPedidoVenda::ClientePedido(P.FieldByName("FK_ENTIDADES").AsInteger());
  const auto H = [&P](const char* Campo) { return P.FieldByName(Campo).AsBCD(); };
  const RegrasPedidoVenda::TTotaisPedido T = RPE::TotaisPedidoExpresso(
      Itens, {.DataEmissao = P.FieldByName("DATAEMISSAO").AsDateTime(),
              .TipoCalculoIcms = P.FieldByName("FK_TIPOCALCULOICMS").AsInteger(),
              .PessoaJuridica = Cliente.PessoaJuridica,
              .Percentuais = {FOperacao.PercentualIss, FOperacao.PercentualIr, FOperacao.PercentualPis,
                              FOperacao.PercentualCofins, FOperacao.PercentualCsll},
              .DescontoPercentual = H("DESCONTOPERCENTUAL"),
              .DescontoValor = H("DESCONTOVALOR"),
              .ValorFrete = H("VALORFRETE"),
              .ValorSeguro = H("VALORSEGURO"),
              .ValorDespAcessoria = H("VALORDESPACESSORIA")});
  // The first entry spells out std::pair so that the type of the list can be deduced; the others
  // convert to it. The pointers refer to T, which outlives the loop. DESCONTOVALOR is both an
  // input above and a result here, so the field ends up holding the discount actually used in the
  // totals.
  for (const auto& [Campo, Valor] :
       {std::pair{"TOTALBRUTO", &T.TotalBruto}, {"VALORSERVICO", &T.ValorServico}, {"VALORISS", &T.Retencoes.Iss},
        {"VALORIR", &T.Retencoes.Ir}, {"VALORPIS", &T.Retencoes.Pis}, {"VALORCOFINS", &T.Retencoes.Cofins},
        {"VALORCSLL", &T.Retencoes.Csll}, {"VALOROUTROSIMPSERV", &T.Retencoes.OutrosImpServ},
        {"BASEICMS", &T.BaseIcms}, {"TOTALICMS", &T.TotalIcms}, {"BASEICMSSUBSTTRIB", &T.BaseIcmsSubstTrib},
        {"VALORICMSSUBSTTRIB", &T.ValorIcmsSubstTrib}, {"BASEIPI", &T.BaseIpi}, {"TOTALIPI", &T.TotalIpi},
        {"BASEFCPST", &T.BaseFCPST}, {"VALORFCPST", &T.ValorFCPST}, {"DESCONTOVALOR", &T.DescontoValor},
        {"TOTALLIQUIDO", &T.TotalLiquido}})
    P.FieldByName(Campo).SetAsBCD(*Valor);
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  if (Def.Active() && !Def.IsEmpty()) {
    // The title is left in edit mode here; GeraParcelaPedido posts it before the save.
    if (!Def.EmEdicao()) Def.Edit();
    Def.FieldByName("VALORTOTAL").SetAsBCD(T.TotalLiquido);
  }
  ENTotalLiquido->SetText(TextoValorExpresso(T.TotalLiquido));
  CalculaTroco();
}

// Takes the net total from the order field, so CalculaTotaisPedido calls it after writing
// TOTALLIQUIDO. Without a title or an order the box is blanked, so the change of an earlier order
// does not stay on screen.
void TCadPedidoVendaExpresso::CalculaTroco() {
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  if (!Def.Active() || Def.IsEmpty() || !cdsPedidoVenda.Active() || cdsPedidoVenda.IsEmpty())
    return ENValorTroco->SetText("");
  ENValorTroco->SetText(TextoValorExpresso(RPE::CalculaTroco(Def.FieldByName("TROCOPARA").AsBCD(),
                                                             cdsPedidoVenda.FieldByName("TOTALLIQUIDO").AsBCD())));
}

// Runs when the payment type loses focus and when the panel is enabled. With no title row it
// returns at once and the tendered field keeps its current state.
void TCadPedidoVendaExpresso::SaiFormaPagamento() {
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  if (!Def.Active() || Def.IsEmpty()) return;
  const bool Dinheiro = Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() == 1;
  // The first control stands for the state of the whole panel, since HabilitaFinanceiro switches
  // them all together. Without this test, choosing cash could enable the field on a disabled
  // panel.
  DBENTrocoPara->SetEnabled(Dinheiro && PFinanceiro->Controls().front()->Enabled());
  if (Dinheiro) return;
  if (!Def.EmEdicao()) Def.Edit();
  // An amount typed while cash was selected must not be saved with another payment type. If 100.00
  // was entered and the type then changes, the field returns to zero and the change is
  // recalculated.
  Def.FieldByName("TROCOPARA").SetAsBCD(TDecimal());
  CalculaTroco();
}

void TCadPedidoVendaExpresso::ValidaTrocoPara(bool& Valido) {
  const TDecimal Total = cdsPedidoVenda.Active() && !cdsPedidoVenda.IsEmpty()
                             ? cdsPedidoVenda.FieldByName("TOTALLIQUIDO").AsBCD()
                             : TDecimal();
  // The value comes from the editor and not from the dataset, because it is the entry being
  // validated that matters. With no open order the total counts as zero.
  if (RPE::TrocoParaAceito(DBENTrocoPara->LeAsBCD(), Total)) return;
  Mensagem(RPE::MensagemTrocoPara, 1);
  Valido = false;
}

// Rebuilds the seller row and its item rows from scratch, so saving again after a failure does not
// duplicate them. It reads TOTALBRUTO and DESCONTOVALOR, so the totals must be up to date first.
void TCadPedidoVendaExpresso::GeraVendedorPedido() {
  const int Vendedor = FVendedor;
  TKvClientDataSet& V = Registro.cdsVendedores;
  TKvClientDataSet& PorItem = Registro.cdsItensPorVendedor;
  ApagaTodosRegistros(V);
  // The old rows are removed before this test, so an order whose seller was cleared is left with
  // no seller row.
  if (Vendedor == 0) return;
  const TValor Cadastro = ValorCampoPorPk("VENDEDOR", "PERCENTUALCOMISSAO", Vendedor);
  // The stored rate may arrive as a decimal, an integer or a floating-point number, and each is
  // converted in its own way. Anything else, such as an empty value, gives a rate of zero.
  const TDecimal Percentual = Cadastro.Tipo() == TTipoValor::Decimal ? Cadastro.ComoDecimal()
                              : Cadastro.EhInteiro()                 ? TDecimal(Cadastro.ComoInteiro(), 0)
                              : Cadastro.EhNumero()                  ? TDecimal::DeDuplo(Cadastro.ComoReal(), 4)
                                                                     : TDecimal();
  const TValor SomaProduto = ValorCampoPorPk("VENDEDOR", "SOMAPERCCOMISSAOPRODUTO", Vendedor);
  const bool Soma = SomaProduto.Tipo() == TTipoValor::Texto && SomaProduto.ComoTexto() == "S";
  // The seller row is posted before its amounts are known because the item rows below need its PK.
  // The base and commission are filled in by a second edit at the end.
  V.Append();
  V.FieldByName("FK_PEDIDOVENDA").SetAsInteger(cdsPedidoVenda.FieldByName("PK").AsInteger());
  V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
  V.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(Percentual);
  V.Post();
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  std::vector<RegrasCaixaExpresso::TItemComissaoVenda> Itens;
  std::vector<int> Chaves;
  for (I.First(); !I.Eof(); I.Next()) {
    if (I.FieldByName("CALCULACOMISSAO").AsString() != "S") continue;
    Itens.push_back({.ValorTotal = I.FieldByName("VALORTOTAL").AsBCD(),
                     .PercentualComissao = I.FieldByName("PERCENTUALCOMISSAO").AsBCD()});
    // Chaves runs parallel to Itens, as skipped items break the match with row positions. If items
    // 11, 12 and 13 exist and 12 earns no commission, the keys are 11 and 13, and result 1 belongs
    // to item 13.
    Chaves.push_back(I.FieldByName("PK").AsInteger());
  }
  const RegrasCaixaExpresso::TComissaoVenda C = RegrasCaixaExpresso::ComissaoVendedor(
      Itens, cdsPedidoVenda.FieldByName("TOTALBRUTO").AsBCD(), cdsPedidoVenda.FieldByName("DESCONTOVALOR").AsBCD(),
      Percentual, Soma);
  for (size_t K = 0; K < C.Itens.size(); ++K) {
    PorItem.Append();
    PorItem.FieldByName("FK_VENDEDORPEDIDOVENDA").SetValue(V.FieldByName("PK").Value());
    PorItem.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(Chaves[K]);
    PorItem.FieldByName("BASECOMISSAO").SetAsBCD(C.Itens[K].BaseComissao);
    PorItem.FieldByName("PERCENTUALCOMISSAO").SetAsBCD(C.Itens[K].PercentualComissao);
    PorItem.FieldByName("VALORCOMISSAO").SetAsBCD(C.Itens[K].ValorComissao);
    PorItem.Post();
  }
  V.Edit();
  V.FieldByName("BASECOMISSAO").SetAsBCD(C.BaseComissao);
  V.FieldByName("VALORCOMISSAO").SetAsBCD(C.ValorComissao);
  V.Post();
}

// Needs the title's VALORTOTAL as left by CalculaTotaisPedido. An order of 150.00 issued on 10
// March gets installment 1 with 0 days, 150.00, due on 10 March.
void TCadPedidoVendaExpresso::GeraParcelaPedido() {
  TKvClientDataSet& Def = Registro.cdsDefTituloPedido;
  TKvClientDataSet& Parcelas = Registro.cdsDefParcelasPedido;
  if (Def.EmEdicao()) Def.Post();
  // Clearing first keeps a single installment when a failed save is tried again.
  Parcelas.ApagaTodos();
  Parcelas.Append();
  Parcelas.FieldByName("NUMEROPARCELA").SetAsInteger(1);
  Parcelas.FieldByName("QTDEDIASPARCELA").SetAsInteger(0);
  Parcelas.FieldByName("VALOR").SetAsBCD(Def.FieldByName("VALORTOTAL").AsBCD());
  Parcelas.FieldByName("DATAVENCIMENTO").SetAsDateTime(cdsPedidoVenda.FieldByName("DATAEMISSAO").AsDateTime());
  Parcelas.Post();
}

// Returns true on success. A refused save and an exception both show their message here and return
// false, so the caller has only one failure case to handle.
bool TCadPedidoVendaExpresso::GravaPedido() {
  if (cdsPedidoVenda.EmEdicao()) cdsPedidoVenda.Post();
  try {
    const bool Gravou = cdsPedidoVenda.GravaComTransacao({}, [this] {
      TKvClientDataSet& Ajusta = Registro.cdsAjustaItensVendedorPedido;
      // The list ties the seller rows to their items and goes to the server in one parameter. When
      // there is no seller or no item earning commission, an empty list skips the call.
      if (const std::string Lista = ListaItensVendedorPedido(Registro.cdsVendedores, Registro.cdsItensPorVendedor);
          !Lista.empty()) {
        Ajusta.FetchParams();
        Ajusta.Params.ParamByName("SLISTA").Value = TValor::Texto(Lista);
        Ajusta.Execute();
      }
    });
    if (Gravou) return true;
    Mensagem(MensagemGravacaoRecusada(cdsPedidoVenda), 1);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  return false;
}

void TCadPedidoVendaExpresso::BtnGravaClick() {
  FGravando = true;
  // The destructor clears the flag on every way out, including the early returns and exceptions.
  // It runs after the return expression, so FGravando is still true while Close or
  // IniciaNovoPedido executes.
  struct TLimpa {
    TCadPedidoVendaExpresso& T;
    ~TLimpa() { T.FGravando = false; }
  } Limpa{*this};
  TKvClientDataSet& I = Registro.cdsItensPedidoVenda;
  if (!cdsPedidoVenda.EmEdicao() || !I.Active() || I.IsEmpty()) return;
  if (!ValidaCamposObrigatorios(*PFinanceiro)) return;
  // Totals come first because the next two steps read them: the commission uses the gross total
  // and discount, and the installment uses the title total.
  CalculaTotaisPedido();
  GeraVendedorPedido();
  GeraParcelaPedido();
  if (!GravaPedido()) {
    // GravaPedido has already posted the order. It must return to edit mode, or
    // CalculaTotaisPedido would do nothing and the next click on save would return at the first
    // test.
    if (!cdsPedidoVenda.EmEdicao()) cdsPedidoVenda.Edit();
    return FocaProduto();
  }
  FGravado = true;
  // The key is copied before the order is replaced by IniciaNovoPedido; the print call uses this
  // copy.
  FPkGravado = cdsPedidoVenda.FieldByName("PK").AsInteger();
  // The station's order layout, without the selection.
  if (CampoConfiguracaoLoja("EmitirPedidoNaGravacao").AsString() == "S")
    AbreRotinaNomeada("AbreSelEmissaoPedidoVenda", this, {FPkGravado, 0, 0, 1});
  // Depending on how the form was opened, a successful save ends it or leaves it ready for the
  // next order.
  if (FFechaAoGravar) return Close();
  IniciaNovoPedido();
}
