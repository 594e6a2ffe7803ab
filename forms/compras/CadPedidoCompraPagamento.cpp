// The tab "Definição do Pagamento" of the purchase order: the payment
// definition kept with the operation and the order's total, its
// installments built by GeraParcelasPedido, edited in the tab or in the
// payment dialog, and checked by the save.
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/compras/CadPedidoCompra.h"
#include "forms/compras/DefinePagtoPedidoCompra.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesNumero.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/vendas/ParcelasPedido.h"

namespace {

namespace LPC = LeiturasPedidoVenda;

// Looks a control up by name and gives the one that takes the focus: for a lookup combo that is
// its inner edit, so exit handlers must hang there and not on the combo. A name the form doesn't
// have gives null, and LigaPagamento tests for it before hooking anything.
TWinControl* FocoPagamento(TComponent& Tela, const char* Nome) {
  auto* C = dynamic_cast<TWinControl*>(Tela.FindComponent(Nome));
  if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) return L->Edit();
  return C;
}

// Closed and empty datasets both read as 0, which callers take as "nothing chosen"; this lets them
// ask for a key without testing the dataset first.
int ChavePagamento(TClientDataSet& D, const char* Campo) {
  return D.Active() && !D.IsEmpty() ? D.FieldByName(Campo).AsInteger() : 0;
}

// Empties the definition set. A pending insert or edit is cancelled first, so a half-typed row is
// dropped instead of being posted on the way to deletion. A closed set is left alone, so callers
// may call this freely.
void ApagaDefinicoes(TKvClientDataSet& Def) {
  if (!Def.Active()) return;
  if (Def.EmEdicao()) Def.Cancel();
  while (!Def.IsEmpty()) {
    Def.First();
    Def.Delete();
  }
}

// The picture is 16 wide with two decimals; trimming takes off the padding so the amount can stand
// inside a message.
std::string ValorPagamento(const TDecimal& Valor) { return Utf8::Apara(StrPicture(16, 2, Valor.ComEscala(2).ParaReal())); }

}  // namespace

// Both operation columns must hold "S"; a blank or any other value means the order keeps no
// payment plan.
bool TCadPedidoCompra::GeraPlano() {
  return ColunaOperacao("GERAFINANCEIRO") == "S" && ColunaOperacao("DEFINEPARCELAMENTOPEDIDO") == "S";
}

// Hooks the tab's behaviour onto datasets and controls. Handlers already present are kept in Antes
// and run first, so this must run once per form: a second call would chain the new handlers onto
// themselves, and one inserted definition would draw two keys from the generator. The lambdas hold
// the form and its datasets by reference, so those must outlive the controls' events.
void TCadPedidoCompra::LigaPagamento() {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  TKvClientDataSet& Parcelas = cdsDefParcelasPedido();
  Def.AfterInsert = [this, Antes = Def.AfterInsert](TClientDataSet& D) {
    if (Antes) Antes(D);
    D.FieldByName("PK").SetAsInteger(LeGenerator("G_DEFINICAOTITULOSPEDIDO"));
    D.FieldByName("FK_PEDIDOCOMPRA").SetValue(DataSet().FieldByName("PK").Value());
    D.FieldByName("PARCELASAPARTIRPEDIDO").SetAsString("N");
    // The default financial class comes from the operation's history. The text is tested for empty
    // because std::stoi throws on it, and a history without an integer class leaves the field as
    // it is.
    if (const std::string Historico = ColunaOperacao("FK_HISTORICO"); !Historico.empty())
      if (const TValor Classe = ValorCampoPorPk("HISTORICO", "FK_CLASSFINANCEIRA", std::stoi(Historico));
          Classe.EhInteiro())
        D.FieldByName("FK_CLASSFINANCEIRA").SetAsInteger(static_cast<int>(Classe.ComoInteiro()));
  };
  // A row the dialog adds takes a key and the definition's payment type.
  Parcelas.AfterInsert = [this, &Def, Antes = Parcelas.AfterInsert](TClientDataSet& P) {
    if (Antes) Antes(P);
    // A row that already has a key, for instance from the handler run just before, keeps it; a new
    // number is drawn when it is still 0.
    if (P.FieldByName("PK").AsInteger() == 0) P.FieldByName("PK").SetAsInteger(LeGenerator("G_DEFINICAOPARCELASPEDIDO"));
    P.FieldByName("FK_DEFINICAOTITULOPEDIDO").SetValue(Def.FieldByName("PK").Value());
    if (const int Tipo = ChavePagamento(Def, "FK_TIPOPAGAMENTORECEBIMENTO")) {
      P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Tipo);
      P.FieldByName("DESCRICAO").SetAsString(LPC::DescricaoTipoPagamento(Tipo));
    }
  };
  if (TWinControl* Condicao = FocoPagamento(*this, "DbLCBCondicaoPagamento"))
    AoSairComOutroValor(*Condicao, Def, "FK_CONDICAOPAGAMENTO", [this](const std::string&) { TrocaCondicaoPagamento(); });
  if (TWinControl* Numero = FocoPagamento(*this, "DBEDNumeroParcelas"))
    AoSairComOutroValor(*Numero, Def, "NUMEROPARCELAS", [this, &Def](const std::string&) {
      // A count of 0 is refused when the operation demands installments and the order has a total.
      // With a total of 0 the check passes, and AtualizaDefinicaoPagamento then removes the
      // definition.
      if (ChavePagamento(Def, "NUMEROPARCELAS") == 0 && ColunaOperacao("PARCELAMENTOOBRIGATORIO") == "S" &&
          !DataSet().FieldByName("TOTALLIQUIDO").AsBCD().EhZero()) {
        Mensagem("Campo de Preenchimento Obrigatório.", 1);
        return MantemFoco();
      }
      AtualizaDefinicaoPagamento();
    });
  if (TWinControl* Tipo = FocoPagamento(*this, "DbLCBTipoPagamento"))
    AoSairComOutroValor(*Tipo, Def, "FK_TIPOPAGAMENTORECEBIMENTO", [this, &Def, &Parcelas](const std::string& Anterior) {
      const int Novo = ChavePagamento(Def, "FK_TIPOPAGAMENTORECEBIMENTO");
      const std::string Descricao = LPC::DescricaoTipoPagamento(Novo);
      if (Def.EmEdicao()) Def.FieldByName("CALCTIPOPAGAMENTO").SetAsString(Descricao);
      for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
        const std::string Atual = Parcelas.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsString();
        // Installments that were blank or still had the former type follow the new one; those
        // given a type of their own keep it. With former type 3 and new type 7, rows 3, 5 and
        // blank become 7, 5 and 7.
        if (!Atual.empty() && Atual != Anterior) continue;
        Parcelas.Edit();
        Parcelas.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Novo);
        Parcelas.FieldByName("DESCRICAO").SetAsString(Descricao);
        Parcelas.Post();
      }
    });
  if (TWinControl* Classe = FocoPagamento(*this, "DbLCBClassFinanceira"))
    Classe->OnExit = [this, &Def, Antes = Classe->OnExit](TComponent* S) {
      if (Antes) Antes(S);
      // Tested on leaving the field whether or not the value changed, so a group class keeps the
      // focus here until another is picked.
      if (!LPC::ClassificacaoTituloGrupo(ChavePagamento(Def, "FK_CLASSFINANCEIRA"))) return;
      Mensagem("Lançamento não permitido em título de grupo.", 1);
      MantemFoco();
    };
  if (TWinControl* TipoParcela = FocoPagamento(*this, "DbLCBTipoPagamentoParcela"))
    AoSairComOutroValor(*TipoParcela, Parcelas, "FK_TIPOPAGAMENTORECEBIMENTO", [&Parcelas](const std::string&) {
      if (Parcelas.EmEdicao())
        Parcelas.FieldByName("DESCRICAO")
            .SetAsString(LPC::DescricaoTipoPagamento(Parcelas.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger()));
    });
  if (TWinControl* Dias = FocoPagamento(*this, "DBEDQtdeDiasParcela"))
    AoSairComOutroValor(*Dias, Parcelas, "QTDEDIASPARCELA", [this, &Parcelas](const std::string&) {
      if (!Parcelas.EmEdicao()) return;
      // Due date is the base date plus the days typed: base 10 March and 30 days give 9 April.
      // RecalculaVencimentos uses the same sum, so the two must stay alike.
      Parcelas.FieldByName("DATAVENCIMENTO")
          .SetAsDateTime(DataBaseParcelas(DataSet().FieldByName("DATAENTREGA").AsDateTime(),
                                          DataSet().FieldByName("DATAEMISSAO").AsDateTime()) +
                         Parcelas.FieldByName("QTDEDIASPARCELA").AsInteger());
    });
  // An installment saved: the later ones absorb its change.
  if (auto* Grava = dynamic_cast<TCustomButton*>(FindComponent("BtnGravaDefParcelas")))
    Grava->OnAfterClick = [this, &Parcelas, Antes = Grava->OnAfterClick](TComponent* S) {
      if (Antes) Antes(S);
      // The earlier handler has run by now. If the row is still in edit it was not posted, and
      // rebuilding from it would use an unsettled value. Otherwise its own number goes on as the
      // starting point.
      if (!Parcelas.EmEdicao() && !Parcelas.IsEmpty())
        GeraParcelasPedidoCompra(Parcelas.FieldByName("NUMEROPARCELA").AsInteger());
    };
  // The installments are made by the plan, never typed in or taken out one by one.
  for (const char* Nome : {"BtnInclueDefParcelas", "BtnExclueDefParcelas"})
    if (auto* B = dynamic_cast<TControl*>(FindComponent(Nome))) B->SetVisible(false);
}

// Opens the dialog on the form's own datasets, not on copies. The definition is posted first so
// that the dialog starts from a settled row; an order that isn't being edited, or one without a
// definition, opens nothing.
void TCadPedidoCompra::Parcelamento() {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  if (!DataSet().EmEdicao() || !Def.Active() || Def.IsEmpty()) return;
  if (Def.EmEdicao()) Def.Post();
  AbreDefinePagtoPedidoCompra(this, DataSet(), Def, cdsDefParcelasPedido());
}

// Brings the tab in line with the operation: adds a definition when a plan is called for and there
// is none, deletes it when no plan applies, then sets what can be edited.
void TCadPedidoCompra::AplicaOperacaoPagamento() {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  if (!DataSet().EmEdicao() || !Def.Active()) return;
  const bool Plano = GeraPlano();
  // The order needs its key before this, since the insert handler copies it into FK_PEDIDOCOMPRA.
  if (Plano && Def.IsEmpty() && DataSet().FieldByName("PK").AsInteger() != 0) {
    Def.Append();
    Def.Post();
  } else if (!Plano) {
    ApagaDefinicoes(Def);
  }
  if (auto* Pagina = dynamic_cast<TControl*>(FindComponent("TabDefinicaoPagamento"))) Pagina->SetEnabled(Plano);
  // The count is open for typing while no payment condition is chosen; a condition with its own
  // count would overwrite what was typed.
  HabilitaEdicao(ControleDaLinha("DefTitulo", "NUMEROPARCELAS"),
                 Plano && ChavePagamento(Def, "FK_CONDICAOPAGAMENTO") == 0);
}

// Central step of the tab: refreshes the definition from the condition and the order's total and
// rebuilds the installments, or deletes the definition when there is nothing to divide. Changes of
// condition, count and total all end here.
void TCadPedidoCompra::AtualizaDefinicaoPagamento() {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  if (!Def.Active()) return;
  const TDecimal Total = DataSet().FieldByName("TOTALLIQUIDO").AsBCD();
  // Either a condition or a typed count is enough to build from.
  const bool Plano = ChavePagamento(Def, "FK_CONDICAOPAGAMENTO") != 0 || ChavePagamento(Def, "NUMEROPARCELAS") != 0;
  const bool Gera = !Total.EhZero() && Plano && GeraPlano();
  if (Gera) {
    if (!Def.EmEdicao()) Def.Edit();
    const LPC::TCondicaoPagamento C = LPC::CondicaoPagamento(Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger());
    // A condition's count wins over the typed one: typed 2 with a condition of 3 gives 3, while a
    // condition of 0 leaves the 2.
    if (C.NumeroParcelas != 0) Def.FieldByName("NUMEROPARCELAS").SetAsInteger(C.NumeroParcelas);
    // Here the condition's type just fills a blank, so a type picked by hand survives a change of
    // total. TrocaCondicaoPagamento is the place that replaces it.
    if (Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger() == 0 && C.TipoPagamentoRecebimento != 0) {
      Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(C.TipoPagamentoRecebimento);
      Def.FieldByName("CALCTIPOPAGAMENTO").SetAsString(LPC::DescricaoTipoPagamento(C.TipoPagamentoRecebimento));
    }
    // Must be written before GeraParcelasPedidoCompra, which posts this row and hands it to the
    // generator.
    Def.FieldByName("VALORTOTAL").SetAsBCD(Total);
    if (Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger() == 0)
      if (const std::string Condicao = ColunaFornecedor("FK_CONDICAOPAGAMENTO"); !Condicao.empty())
        Def.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(std::stoi(Condicao));
    GeraParcelasPedidoCompra(0);
  } else {
    ApagaDefinicoes(Def);
  }
  for (const char* Campo : {"PARCELASAPARTIRPEDIDO", "FK_TIPOPAGAMENTORECEBIMENTO"})
    HabilitaEdicao(ControleDaLinha("DefTitulo", Campo), Gera);
  HabilitaEdicao(ControleDaLinha("DefTitulo", "FK_CLASSFINANCEIRA"),
                 Gera && CampoConfiguracaoLoja("UtilizaClassFinanceira").AsString() == "S");
}

// A newly chosen condition imposes its payment type, even over one already picked; a condition
// without a type leaves the present one. The type is set before the update so that the rebuild
// works with it.
void TCadPedidoCompra::TrocaCondicaoPagamento() {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  if (!Def.EmEdicao() && !Def.IsEmpty()) Def.Edit();
  const LPC::TCondicaoPagamento C = LPC::CondicaoPagamento(ChavePagamento(Def, "FK_CONDICAOPAGAMENTO"));
  if (Def.EmEdicao() && C.TipoPagamentoRecebimento != 0) {
    Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(C.TipoPagamentoRecebimento);
    Def.FieldByName("CALCTIPOPAGAMENTO").SetAsString(LPC::DescricaoTipoPagamento(C.TipoPagamentoRecebimento));
  }
  AtualizaDefinicaoPagamento();
}

void TCadPedidoCompra::AplicaCondicaoFornecedor() {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  if (!DataSet().EmEdicao() || !Def.Active() || Def.IsEmpty()) return;
  const std::string Condicao = ColunaFornecedor("FK_CONDICAOPAGAMENTO");
  // A supplier without a condition changes nothing, and one with the same condition returns here,
  // so installments adjusted by hand aren't rebuilt for no reason.
  if (Condicao.empty() || std::stoi(Condicao) == ChavePagamento(Def, "FK_CONDICAOPAGAMENTO")) return;
  if (!Def.EmEdicao()) Def.Edit();
  Def.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(std::stoi(Condicao));
  // Assigning the field in code doesn't go through the control's exit, so the follow-up is called
  // directly.
  TrocaCondicaoPagamento();
}

// Posts the definition, then has the installments built from it, the condition and the order's tax
// amounts. Inicio is 0 for a rebuild from the definition, or the number of the installment just
// saved.
void TCadPedidoCompra::GeraParcelasPedidoCompra(int Inicio) {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  TKvClientDataSet& Parcelas = cdsDefParcelasPedido();
  if (Def.IsEmpty()) return;
  if (Def.EmEdicao()) Def.Post();
  const LPC::TCondicaoPagamento C = LPC::CondicaoPagamento(ChavePagamento(Def, "FK_CONDICAOPAGAMENTO"));
  const int Linha = Parcelas.RecNo();
  TKvClientDataSet& P = DataSet();
  GeraParcelasPedido(Inicio, Def.FieldByName("NUMEROPARCELAS").AsInteger(), Def,
                     DataBaseParcelas(P.FieldByName("DATAENTREGA").AsDateTime(), P.FieldByName("DATAEMISSAO").AsDateTime()),
                     Parcelas, C.Parcelamento, C.IcmsST1aParcela ? "S" : "N", P.FieldByName("VALORICMSSUBSTTRIB").AsBCD(),
                     C.Ipi1aParcela ? "S" : "N", P.FieldByName("TOTALIPI").AsBCD());
  // After a single installment is saved the user returns to the same row. The range test covers a
  // rebuild that leaves fewer rows: from row 3 with 2 left, the cursor isn't moved.
  if (Inicio != 0 && Linha > 0 && Linha <= Parcelas.RecordCount()) Parcelas.SetRecNo(Linha);
}

// Moves the due dates to a new base date, leaving days and values untouched. If the base goes from
// 5 May to 8 May, a 30-day installment goes from 4 June to 7 June.
void TCadPedidoCompra::RecalculaVencimentos() {
  TKvClientDataSet& Parcelas = cdsDefParcelasPedido();
  if (!DataSet().EmEdicao() || !Parcelas.Active()) return;
  const TDateTime Base =
      DataBaseParcelas(DataSet().FieldByName("DATAENTREGA").AsDateTime(), DataSet().FieldByName("DATAEMISSAO").AsDateTime());
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    Parcelas.Edit();
    Parcelas.FieldByName("DATAVENCIMENTO").SetAsDateTime(Base + Parcelas.FieldByName("QTDEDIASPARCELA").AsInteger());
    Parcelas.Post();
  }
  Parcelas.First();
}

void TCadPedidoCompra::SegueTotalPagamento() {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  if (!Def.Active()) return;
  // A negative total also ends here; AtualizaDefinicaoPagamento by itself stops just at zero.
  if (DataSet().FieldByName("TOTALLIQUIDO").AsBCD() <= TDecimal()) return ApagaDefinicoes(Def);
  if (GeraPlano() && Def.IsEmpty()) {
    Def.Append();
    // The supplier's condition is put in before the update so that a new definition has something
    // to build installments from.
    if (const std::string Condicao = ColunaFornecedor("FK_CONDICAOPAGAMENTO"); !Condicao.empty())
      Def.FieldByName("FK_CONDICAOPAGAMENTO").SetAsInteger(std::stoi(Condicao));
    Def.Post();
  }
  AtualizaDefinicaoPagamento();
}

// Returns the text of the refusal, or an empty string when the save may go on. It also changes
// data: a pending definition is posted, and one without installments is deleted.
std::string TCadPedidoCompra::ConfereGravacaoPagamento() {
  TKvClientDataSet& Def = cdsDefTituloPedido();
  TKvClientDataSet& Parcelas = cdsDefParcelasPedido();
  if (!Def.Active()) return {};
  if (Def.EmEdicao()) Def.Post();
  const TDecimal Total = DataSet().FieldByName("TOTALLIQUIDO").AsBCD().ComEscala(2);
  const bool Plano = GeraPlano();
  if (Def.IsEmpty() || !Parcelas.Active() || Parcelas.IsEmpty()) {
    ApagaDefinicoes(Def);
    if (Plano && !Total.EhZero() && ColunaOperacao("PARCELAMENTOOBRIGATORIO") == "S")
      return "Não foi definido o parcelamento dos títulos.";
    return {};
  }
  TDecimal Soma;
  // Amounts are brought to two places row by row, to compare what the installments really charge.
  // Three of 33.33 add up to 99.99, so a total of 100.00 is refused.
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) Soma += Parcelas.FieldByName("VALOR").AsBCD().ComEscala(2);
  if (Plano && !Soma.EhZero() && Soma != Total)
    return "Soma das Parcelas: " + ValorPagamento(Soma) + "\r\nDifere do Total a Pagar: " + ValorPagamento(Total);
  return {};
}
