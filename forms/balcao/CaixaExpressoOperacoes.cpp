// The counter's desk operations on its open batch: the closing, the
// withdrawal with its limit, the reinforcement and other entries, the
// movement query, the balance summary and the pending titles.
// The operations themselves are the cash forms' shared TOperacoesCaixa.
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "forms/balcao/CaixaExpresso.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "regras/balcao/CaixaExpresso.h"

// Binds the desk buttons to their handlers. The reinforcement and the loose entry differ only in
// movement index and title, so both go through LancamentoCaixa. The buttons must already exist,
// since each is looked up by name.
void TCaixaExpresso::CriaOperacoes() {
  Botao("BtnSangria").OnClick = [this](TComponent*) { BtnSangriaClick(); };
  Botao("BtnFechamento").OnClick = [this](TComponent*) { BtnFechamentoClick(); };
  Botao("BtnMovimento").OnClick = [this](TComponent*) { BtnMovimentoClick(); };
  Botao("BtnReforco").OnClick = [this](TComponent*) { LancamentoCaixa(RegrasCaixaExpresso::Reforco, "Reforço de Caixa"); };
  Botao("BtnAvulso").OnClick = [this](TComponent*) {
    LancamentoCaixa(RegrasCaixaExpresso::Avulso, "Lançamentos Avulsos");
  };
  Botao("BtnSaldo").OnClick = [this](TComponent*) { BtnSaldosClick(); };
  Botao("BtnPendentes").OnClick = [this](TComponent*) { BtnPendentesClick(); };
}

void TCaixaExpresso::BtnFechamentoClick() {
  // Only a closing that answers true moves the counter to Fechado; otherwise the batch stays open
  // and its balance is shown again.
  if (Caixa.Fechamento(cdsDadosCaixa, FPkCaixa))
    EntraEstado(TEstadoCaixa::Fechado);
  else
    MostraSaldo();
}

void TCaixaExpresso::BtnSangriaClick() {
  Caixa.Sangria(Date());
  MostraSaldo();
  FocaProdutoSePuder();
}

bool TCaixaExpresso::SangriaPendente() {
  // The click handler goes along as the callback that makes the withdrawal. BtnRecebimentoClick
  // stops when this answers true; the other callers ignore the answer.
  return Caixa.SangriaPendente(cdsDadosCaixa, [this] { BtnSangriaClick(); });
}

void TCaixaExpresso::LancamentoCaixa(int IndiceMovimento, const char* Caption) {
  Caixa.LancamentoAvulso(IndiceMovimento, Caption);
  MostraSaldo();
  FocaProdutoSePuder();
}

void TCaixaExpresso::BtnMovimentoClick() {
  Caixa.ConsultaMovimento();
  FocaProdutoSePuder();
}

void TCaixaExpresso::BtnSaldosClick() {
  Caixa.ResumoSaldos();
  FocaProdutoSePuder();
}

void TCaixaExpresso::BtnPendentesClick() {
  // The receipt of pending titles can change the cash, so the balance is redrawn first and the
  // withdrawal check comes last.
  Caixa.RecebePendentes(cdsDadosCaixa.FieldByName("Descricao").AsString());
  MostraSaldo();
  FocaProdutoSePuder();
  SangriaPendente();
}

void TCaixaExpresso::FocaProdutoSePuder() {
  // CanFocus is asked first because the product lookup cannot take the focus in every state.
  if (DBLCBCodProduto->CanFocus()) FocusControl(DBLCBCodProduto);
}
