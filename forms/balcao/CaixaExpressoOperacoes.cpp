// The counter's desk operations on its open batch: the closing, the
// withdrawal with its limit, the reinforcement and other entries, the
// movement query, the balance summary and the pending titles.
#include <functional>
#include <string>
#include <vector>
#include <utility>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/balcao/CadOutrosLctosCaixa.h"
#include "forms/balcao/CadSangria.h"
#include "forms/balcao/CaixaExpresso.h"
#include "forms/balcao/ConCaixaAberto.h"
#include "forms/faturamento/ConTitulosPendentesCliente.h"
#include "forms/faturamento/ResumoRecbtoCaixa.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/balcao/CaixaExpresso.h"

namespace {

void ReabreDoLote(TKvClientDataSet& D, const char* Parametro, int Lote) {
  D.Close();
  D.FetchParams();
  D.Params.ParamByName(Parametro).Value = TValor::Inteiro32(Lote);
  D.Open();
}

}  // namespace

void TCaixaExpresso::CriaOperacoes() {
  const std::pair<TKvClientDataSet*, const char*> Provedores[] = {{&cdsSangria, "dspSangriaCaixa"},
                                                                   {&cdsSangriaCheque, "dspChequesSangria"},
                                                                   {&cdsSangriaCCredito, "dspCartaoCreditoSangria"},
                                                                   {&cdsSangriaCDebito, "dspCartaoDebitoSangria"},
                                                                   {&cdsConsultaMovimentoCaixa, "dspConMovimentoCaixaAberto"}};
  for (const auto& [D, Provedor] : Provedores) {
    D->RemoteServer = &Modulo();
    D->ProviderName = Provedor;
  }
  cdsSangria.CriaCampo("CalcValorSangria", TFieldType::ftBCD, TFieldKind::fkInternalCalc, 2);
  for (TKvClientDataSet* D : {&cdsSangriaCheque, &cdsSangriaCCredito, &cdsSangriaCDebito})
    D->CriaCampo("CalcMarcado", TFieldType::ftString, TFieldKind::fkInternalCalc, 1);
  cdsAtualizaCheques.RemoteServer = &Modulo();
  cdsAtualizaCheques.ProviderName = "dspAtualizaCheques";
  // The history's key comes from the database.
  cdsAtualizaCheques.AfterOpen = [](TClientDataSet& D) { D.FieldByName("PK").Required = false; };
  cdsAtualizaCartao.RemoteServer = &Modulo();
  cdsAtualizaCartao.ProviderName = "dspAtualizaCartao";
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

void TCaixaExpresso::ReabreSangria() {
  const int Lote = Caixa.PkLote();
  ReabreDoLote(cdsSangria, "IFK_LOTEMOVIMENTOCAIXA", Lote);
  ReabreDoLote(cdsSangriaCheque, "Fk_LoteMovimentoCaixa", Lote);
  ReabreDoLote(cdsSangriaCCredito, "FK_LOTEMOVIMENTOCAIXA", Lote);
  ReabreDoLote(cdsSangriaCDebito, "FK_LOTEMOVIMENTOCAIXA", Lote);
}

void TCaixaExpresso::BtnFechamentoClick() {
  ReabreSangria();
  for (const auto& [Documentos, Recusa] : {std::pair{&cdsSangriaCheque, MensagemFechamentoComCheques},
                                           std::pair{&cdsSangriaCDebito, MensagemFechamentoComCartaoDebito},
                                           std::pair{&cdsSangriaCCredito, MensagemFechamentoComCartaoCredito}})
    if (!Documentos->IsEmpty()) {
      Mensagem(Recusa, 1);
      return;
    }
  int Autorizante = 0;
  if (!Caixa.VerificaOperacaoCaixa(RegrasCaixaExpresso::Fechamento, Autorizante)) return;
  const TDecimal Saldo = Caixa.Saldo();
  Caixa.GravaMovimentoCaixa(RegrasCaixaExpresso::Fechamento, Autorizante, "", TDecimal(), 0, 0, 0);
  // The money left in the desk opens its next batch.
  if (cdsSangria.Locate("FK_TIPOPAGAMENTORECEBIMENTO", {TValor::Inteiro32(RegrasCaixaExpresso::Dinheiro)}, 0)) {
    cdsDadosCaixa.Edit();
    cdsDadosCaixa.FieldByName("SaldoDinheiro").SetAsBCD(cdsSangria.FieldByName("VALOR").AsBCD().ComEscala(2));
    cdsDadosCaixa.Post();
  }
  bool Gravado = false;
  try {
    Gravado = Caixa.cdsMovimentoCaixa.GravaComTransacao({&cdsDadosCaixa});
    if (!Gravado)
      Mensagem(MensagemGravacaoRecusada(Caixa.cdsMovimentoCaixa.UltimoErro().empty() ? cdsDadosCaixa
                                                                                     : Caixa.cdsMovimentoCaixa),
               1);
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  if (!Gravado) {
    // The batch stays open as the database keeps it.
    cdsDadosCaixa.CancelUpdates();
    Caixa.DesfazMovimentos(Saldo);
    MostraSaldo();
    return;
  }
  Caixa.Carrega(FPkCaixa);
  EntraEstado(TEstadoCaixa::Fechado);
}

void TCaixaExpresso::BtnSangriaClick() {
  int Autorizante = 0;
  if (Caixa.VerificaOperacaoCaixa(RegrasCaixaExpresso::Sangria, Autorizante)) {
    ExecutaAguardandoMetodo(this, TextoCarregandoSangria, [this] {
      ReabreSangria();
      AbreCadSangria(this, cdsSangria, cdsSangriaCheque, cdsSangriaCDebito, cdsSangriaCCredito);
    });
    ExecutaSangria(Autorizante);
    cdsSangria.Close();
  }
  FocaProdutoSePuder();
}

void TCaixaExpresso::ExecutaSangria(int Autorizante) {
  namespace RCE = RegrasCaixaExpresso;
  for (TKvClientDataSet* D : {&cdsAtualizaCheques, &cdsAtualizaCartao}) {
    D->Close();
    D->Open();
  }
  std::vector<RCE::TSangriaTipo> Valores;
  for (cdsSangria.First(); !cdsSangria.Eof(); cdsSangria.Next())
    Valores.push_back({cdsSangria.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(),
                       cdsSangria.FieldByName("CalcValorSangria").AsBCD()});
  const std::vector<RCE::TSangriaTipo> Movimentos = RCE::MovimentosSangria(Valores);
  const TDecimal Saldo = Caixa.Saldo();
  // The marked rows of a list, each appended by Grava.
  const auto Marcados = [](TKvClientDataSet& Lista, const std::function<void(int Pk)>& Grava) {
    for (Lista.First(); !Lista.Eof(); Lista.Next())
      if (Lista.FieldByName("CalcMarcado").AsString() == "X") Grava(Lista.FieldByName("PK").AsInteger());
  };
  const auto ForaDoCaixa = [this](int Pk) {
    cdsAtualizaCartao.Append();
    cdsAtualizaCartao.FieldByName("PK").SetAsInteger(Pk);
    cdsAtualizaCartao.FieldByName("EMCAIXA").SetAsString("N");
    cdsAtualizaCartao.Post();
  };
  for (const RCE::TSangriaTipo& M : Movimentos) {
    Caixa.GravaMovimentoCaixa(RCE::Sangria, Autorizante, "", M.Valor, 0, M.TipoPagamento, 0);
    if (M.TipoPagamento == RCE::Cheque)
      Marcados(cdsSangriaCheque, [this](int Pk) {
        cdsAtualizaCheques.Append();
        cdsAtualizaCheques.FieldByName("FK_STATUSCHEQUE").SetAsInteger(3);
        cdsAtualizaCheques.FieldByName("FK_CONTROLECHEQUE").SetAsInteger(Pk);
        cdsAtualizaCheques.FieldByName("DATAOCORRENCIA").SetAsDateTime(Date());
        cdsAtualizaCheques.Post();
      });
    else if (M.TipoPagamento == RCE::CartaoCredito)
      Marcados(cdsSangriaCCredito, ForaDoCaixa);
    else if (M.TipoPagamento == RCE::CartaoDebito)
      Marcados(cdsSangriaCDebito, ForaDoCaixa);
  }
  if (!Movimentos.empty()) {
    bool Gravado = false;
    try {
      Gravado = Caixa.cdsMovimentoCaixa.GravaComTransacao({&cdsAtualizaCheques, &cdsAtualizaCartao});
      if (!Gravado) {
        const TKvClientDataSet& Recusado = !Caixa.cdsMovimentoCaixa.UltimoErro().empty() ? Caixa.cdsMovimentoCaixa
                                           : !cdsAtualizaCheques.UltimoErro().empty()    ? cdsAtualizaCheques
                                                                                         : cdsAtualizaCartao;
        Mensagem(MensagemGravacaoRecusada(Recusado), 1);
      }
    } catch (const std::exception& E) {
      Mensagem(E.what(), 1);
    }
    if (!Gravado) {
      cdsAtualizaCheques.CancelUpdates();
      cdsAtualizaCartao.CancelUpdates();
      Caixa.DesfazMovimentos(Saldo);
    }
    MostraSaldo();
  }
  cdsAtualizaCheques.Close();
  cdsAtualizaCartao.Close();
}

bool TCaixaExpresso::SangriaPendente() {
  return Caixa.SangriaPendente(cdsDadosCaixa, [this] { BtnSangriaClick(); });
}

void TCaixaExpresso::LancamentoCaixa(int IndiceMovimento, const char* Caption) {
  int Autorizante = 0;
  std::string Historico;
  TDecimal Valor;
  if (Caixa.VerificaOperacaoCaixa(IndiceMovimento, Autorizante) &&
      AbreCadOutrosLctosCaixa(this, Caption, Historico, Valor) && !Valor.EhZero()) {
    const TDecimal Saldo = Caixa.Saldo();
    Caixa.GravaMovimentoCaixa(IndiceMovimento, Autorizante, Historico, Valor, 0, RegrasCaixaExpresso::Dinheiro, 0);
    if (!Caixa.GravaLoteMovimento()) Caixa.DesfazMovimentos(Saldo);
    MostraSaldo();
  }
  FocaProdutoSePuder();
}

void TCaixaExpresso::BtnMovimentoClick() {
  ExecutaAguardandoMetodo(this, TextoPreparandoConsulta, [this] {
    ReabreDoLote(cdsConsultaMovimentoCaixa, "FK_LOTEMOVIMENTOCAIXA", Caixa.PkLote());
    AbreConCaixaAberto(this, cdsConsultaMovimentoCaixa);
  });
  FocaProdutoSePuder();
}

void TCaixaExpresso::BtnSaldosClick() {
  ReabreDoLote(cdsConsultaMovimentoCaixa, "FK_LOTEMOVIMENTOCAIXA", Caixa.PkLote());
  AbreResumoRecbtoCaixa(this, cdsConsultaMovimentoCaixa);
  FocaProdutoSePuder();
}

void TCaixaExpresso::BtnPendentesClick() {
  const Currency Recebido = AbreConTitulosPendentesCliente(this, cdsDadosCaixa.FieldByName("Descricao").AsString(),
                                                           Caixa.PkLote(), 0, true, 0);
  Caixa.SomaSaldo(TDecimal::DeCurrency(Recebido).ComEscala(2));
  MostraSaldo();
  FocaProdutoSePuder();
  SangriaPendente();
}

void TCaixaExpresso::FocaProdutoSePuder() {
  if (DBLCBCodProduto->CanFocus()) FocusControl(DBLCBCodProduto);
}
