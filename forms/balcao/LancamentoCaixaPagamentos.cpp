// The payments of a receipt, one row per payment on the payments' toolbar:
// the installment a new row takes and the defaults the last row leaves, the
// payment kind's group of fields, the rules of the paid value, the money
// handed over, the cheque's dates and the return credit, and the remaining
// installments paid alike after a card or a boleto. Nothing is written.
#include <algorithm>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibDiasUteis.h"
#include "Lib/core/LibServidor.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/comum/Lookups.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/balcao/CaixaExpresso.h"
#include "regras/balcao/RecebimentoCaixa.h"

namespace {

namespace RRP = RegrasRecebimentoCaixa;
namespace RCL = RegrasCaixaExpresso;

constexpr const char* PictureValorPagamento = "999.999.999,99";
// This kind gets no group of its own in MostraGrupoTipoRecebimento; it matters in
// GravouRecebimento, which offers to pay the remaining installments alike.
constexpr int Boleto = 6;

// Each kind's fields of a payment row.
const std::vector<std::string> CamposDinheiro{"CalcValorRecebido", "CalcValorTroco"};
// LimpaCamposRecebimento looks these names up in cdsTempBaixas, so a field added to a kind's group
// belongs in its list too; otherwise its value would survive a change of kind.
const std::vector<std::string> CamposCheque{"CalcFK_Bancos",      "CalcAgencia",           "CalcContaCorrente",
                                            "CalcCheque",         "CalcDataEmissaoCheque", "CalcBomPara",
                                            "CalcEmitenteCheque", "CalcFK_EntidadeCheque", "CalcObservacao"};
const std::vector<std::string> CamposCartao{"CalcFK_AdmCartao", "CalcAprovacao", "CalcParcelasCartao",
                                            "CalcParcPelaAdministradora"};
const std::vector<std::string> CamposCredito{"CalcFK_DevolucaoVenda"};

TKvDbEditChar* TextoPagamento(TComponent& Dono, TWinControl& Grupo, TDataSource& Fonte, const char* Nome,
                              const char* Campo) {
  auto* E = CriaEm<TKvDbEditChar>(Dono, Grupo, Nome);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  E->Kovra()->AplicaPadroesForm();
  return E;
}

TKvDbEditNum* ValorPagamento(TComponent& Dono, TWinControl& Grupo, TDataSource& Fonte, const char* Nome,
                             const char* Campo, const char* Picture) {
  auto* E = CriaEm<TKvDbEditNum>(Dono, Grupo, Nome);
  E->AtribuiPicture(Picture);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  E->Kovra()->AplicaPadroesForm();
  return E;
}

TKvDbEditDate* DataPagamentoCaixa(TComponent& Dono, TWinControl& Grupo, TDataSource& Fonte, const char* Nome,
                                  const char* Campo) {
  auto* E = CriaEm<TKvDbEditDate>(Dono, Grupo, Nome);
  E->SetAnoQuatroCasa(true);
  E->AtribuiDataSource(&Fonte);
  E->AtribuiDataField(Campo);
  E->Kovra()->AplicaPadroesForm();
  return E;
}

// Names the label after its field so that it can be found by name, and tolerates a null label.
void RotuloPagamento(TLabel* Rotulo, const std::string& Campo) {
  if (Rotulo) Rotulo->SetName("Lb" + Campo);
}

// A lookup of a payment's field with its description beside.
TKvDbLookupComboBox* LookupRecebimento(TComponent& Dono, TWinControl& Grupo, TDisposicao& D, TDataSource& Fonte,
                                       const char* Nome, const char* Lookup, const char* Campo, const char* Caption,
                                       int LarguraDescricao) {
  auto* Combo = CriaLookup(&Dono, Nome, Lookup, Fonte, Campo);
  Combo->SetParent(&Grupo);
  Combo->AtribuiBotaoAdicional(false);
  Combo->Kovra()->AplicaPadroesForm();
  RotuloPagamento(D.Campo(Caption, *Combo, 70), Nome);
  // Skips the five letters of the combo's prefix: "DbLCBBanco" gives "Banco" and the description
  // is named "EdBBanco". The name passed in must therefore have a prefix of exactly that length.
  auto* Descricao = CriaEm<TEdit>(Dono, Grupo, std::string("EdB") + (Nome + 5));
  Descricao->SetReadOnly(true);
  Descricao->SetTabStop(false);
  D.Campo("", *Descricao, LarguraDescricao);
  Combo->AtribuiEditAssociado(Descricao);
  return Combo;
}

}  // namespace

// Builds the payments' box from top to bottom and then wires its events. DBGParcelas must already
// exist and be placed, since the box goes to its right and sets its height. The handlers at the
// end carry the flow of an entry: insertion picks the installment, saving sums it, deletion sums
// them all again.
void TLancamentoCaixa::CriaPagamentos(TWinControl& Area, int Topo) {
  auto* GBDRecebimento = CriaEm<TKvGroupBoxDetalhe>(*this, Area, "GBDRecebimento");
  GBDRecebimento->SetCaption("Recebimento");
  TDisposicao D(*GBDRecebimento, 0, 8, 4);
  D.Em(8, 18);
  TBarRecebimento = CriaEm<TKvToolBarDetalhe>(*this, *GBDRecebimento, "TBarRecebimento");
  TBarRecebimento->SetAlign(alNone);
  auto* Grava = CriaEm<TBtnGravaDetalhe>(*this, *TBarRecebimento, "BtnGravaRecebimento");
  CriaEm<TBtnCancelaDetalhe>(*this, *TBarRecebimento, "BtnCancelaRecebimento");
  auto* Inclue = CriaEm<TBtnInclueDetalhe>(*this, *TBarRecebimento, "BtnInclueRecebimento");
  auto* Exclue = CriaEm<TBtnExclueDetalhe>(*this, *TBarRecebimento, "BtnExclueRecebimento");
  CriaEm<TBtnPrimeiroDetalhe>(*this, *TBarRecebimento, "BtnPrimeiroRecebimento");
  CriaEm<TBtnAnteriorDetalhe>(*this, *TBarRecebimento, "BtnAnteriorRecebimento");
  CriaEm<TBtnPosteriorDetalhe>(*this, *TBarRecebimento, "BtnPosteriorRecebimento");
  CriaEm<TBtnUltimoDetalhe>(*this, *TBarRecebimento, "BtnUltimoRecebimento");
  TBarRecebimento->ArrumaBotoes();
  TBarRecebimento->SetDataSet(&cdsTempBaixas);
  TBarRecebimento->SetAceitaRepetidos(true);
  D.Campo("", *TBarRecebimento);
  D.Linha();
  DbLCBParcela = CriaEm<TKvDbLookupComboBox>(*this, *GBDRecebimento, "DbLCBParcela");
  // The choices come from the receipt's installments held in memory and not from a lookup on the
  // server, so the list follows the plan being received.
  DbLCBParcela->AtribuiCDSExplicito(&cdsTempParcelasReceber);
  DbLCBParcela->AtribuiKeyField("NUMERODAPARCELA");
  DbLCBParcela->AtribuiKeyFieldDisplay("NUMERODAPARCELA");
  DbLCBParcela->ListField = "NUMERODAPARCELA;DATAVENCIMENTO;VALORTOTAL;";
  DbLCBParcela->ListFieldDisplay = "Parcela;Vencimento;Valor;";
  DbLCBParcela->AtribuiBotaoAdicional(false);
  DbLCBParcela->AtribuiDataSource(&dsTempBaixas);
  DbLCBParcela->AtribuiDataField("CalcNumeroParcela");
  DbLCBParcela->Kovra()->AplicaPadroesForm();
  DbLCBParcela->Kovra()->SetObrigatorio(true);
  DbLCBParcela->OnEnter = [this](TComponent*) { FTextoParcelaEntrada = DbLCBParcela->LeText(); };
  DbLCBParcela->OnAfterDisplayEdits = [this](TComponent*) {
    // Passing through the field without changing it must not fill the row again. A blank text on
    // entry does not count as unchanged, so an empty installment still gets its defaults.
    if (DbLCBParcela->LeText() == FTextoParcelaEntrada && !FTextoParcelaEntrada.empty()) return;
    PreencheRecebimentoParcela();
    FTextoParcelaEntrada = DbLCBParcela->LeText();
  };
  D.Campo("Parcela", *DbLCBParcela, 60)->SetName("LbParcela");
  DbLCBTipoRecebimento = LookupRecebimento(*this, *GBDRecebimento, D, dsTempBaixas, "DbLCBTipoRecebimento",
                                           "TiposPagamentoCaixa", "CalcFK_TipoPagamento", "Tipo", LarguraDe(20));
  DbLCBTipoRecebimento->Kovra()->SetObrigatorio(true);
  DbLCBTipoRecebimento->OnAfterDisplayEdits = [this](TComponent*) { EscolheuTipoRecebimento(); };
  DbENValorParcela = ValorPagamento(*this, *GBDRecebimento, dsTempBaixas, "DbENValorParcela", "CalcValorParcela",
                                    PictureValorPagamento);
  DbENValorParcela->Kovra()->SetObrigatorio(true);
  DbENValorParcela->SetOnValida([this](TComponent*, bool& Valido) { ValidaValorParcela(Valido); });
  // When the bank is already filled, usually from the previous cheque, agency and account tend to
  // be filled as well, so the focus jumps straight to the cheque number.
  DbENValorParcela->OnExit = [this](TComponent*) {
    if (cdsTempBaixas.EmEdicao() && TipoRecebimentoAtual() == RCL::Cheque && ChaveEscolhida(*DbLCBBanco) != 0 &&
        DbECCheque->CanFocus())
      FocusControl(DbECCheque);
  };
  D.Campo("Valor Pago", *DbENValorParcela, LarguraDe(PictureValorPagamento))->SetName("LbValorParcela");
  D.Linha();

  // The kinds' groups share one place; the chosen kind's is in front.
  auto* PGrupos = CriaEm<TPanel>(*this, *GBDRecebimento, "PGruposRecebimento");
  PGrupos->SetBevelOuter(bvNone);
  GBComplemento = CriaEm<TGroupBox>(*this, *PGrupos, "GBComplemento");
  GBComplemento->SetCaption("Complemento");
  GBDinheiro = CriaEm<TGroupBox>(*this, *PGrupos, "GBDinheiro");
  GBDinheiro->SetCaption("Dinheiro");
  {
    TDisposicao G(*GBDinheiro, 110);
    G.Em(8, 20);
    DbENValorRecebidoGrande = ValorPagamento(*this, *GBDinheiro, dsTempBaixas, "DbENValorRecebidoGrande",
                                             "CalcValorRecebido", PictureValorPagamento);
    DbENValorRecebidoGrande->Kovra()->SetObrigatorio(true);
    G.Campo("VALOR RECEBIDO", *DbENValorRecebidoGrande, LarguraDe(PictureValorPagamento));
    G.Linha();
    DbENValorTroco =
        ValorPagamento(*this, *GBDinheiro, dsTempBaixas, "DbENValorTroco", "CalcValorTroco", PictureValorPagamento);
    // The change is computed by SaiValorRecebido and not typed, so the field is read-only and left
    // out of the tab order.
    DbENValorTroco->SetReadOnly(true);
    DbENValorTroco->SetTabStop(false);
    G.Campo("TROCO", *DbENValorTroco, LarguraDe(PictureValorPagamento));
    DbENValorRecebidoGrande->OnEnter = [this](TComponent*) { EntraValorRecebido(); };
    DbENValorRecebidoGrande->SetOnValida([this](TComponent*, bool& Valido) { ValidaValorRecebido(Valido); });
    DbENValorRecebidoGrande->OnExit = [this](TComponent*) { SaiValorRecebido(); };
  }
  GBCheques = CriaEm<TGroupBox>(*this, *PGrupos, "GBCheques");
  GBCheques->SetCaption("Cheque");
  {
    TDisposicao G(*GBCheques, 70, 4, 2);
    G.Em(8, 16);
    DbLCBBanco = LookupRecebimento(*this, *GBCheques, G, dsTempBaixas, "DbLCBBanco", "Bancos", "CalcFK_Bancos", "Banco",
                                   LarguraDe(25));
    DbLCBBanco->Kovra()->SetObrigatorio(true);
    G.Linha();
    DbECAgencia = TextoPagamento(*this, *GBCheques, dsTempBaixas, "ECAgencia", "CalcAgencia");
    DbECAgencia->Kovra()->SetObrigatorio(true);
    RotuloPagamento(G.Campo("Agência", *DbECAgencia, LarguraDe(10)), "ECAgencia");
    DbECConta = TextoPagamento(*this, *GBCheques, dsTempBaixas, "ECConta", "CalcContaCorrente");
    DbECConta->Kovra()->SetObrigatorio(true);
    RotuloPagamento(G.Campo("Conta", *DbECConta, LarguraDe(15)), "ECConta");
    G.Linha();
    DbECCheque = TextoPagamento(*this, *GBCheques, dsTempBaixas, "ECNumeroCheque", "CalcCheque");
    DbECCheque->Kovra()->SetObrigatorio(true);
    RotuloPagamento(G.Campo("Nº Cheque", *DbECCheque, LarguraDe(10)), "ECNumeroCheque");
    DbEDEmissaoCheque = DataPagamentoCaixa(*this, *GBCheques, dsTempBaixas, "EDEmissaoCheque", "CalcDataEmissaoCheque");
    DbEDEmissaoCheque->Kovra()->SetObrigatorio(true);
    RotuloPagamento(G.Campo("Emissão", *DbEDEmissaoCheque, LarguraDe("99/99/9999")), "EDEmissaoCheque");
    DbEDDataParaDeposito = DataPagamentoCaixa(*this, *GBCheques, dsTempBaixas, "EDDataParaDeposito", "CalcBomPara");
    DbEDDataParaDeposito->Kovra()->SetObrigatorio(true);
    // Wide enough for the short cheque's larger font.
    RotuloPagamento(G.Campo("Bom Para", *DbEDDataParaDeposito, LarguraDe("99/99/99999") + 40), "EDDataParaDeposito");
    G.Linha();
    DBLCBEmitenteCheque = LookupRecebimento(*this, *GBCheques, G, dsTempBaixas, "DBLCBEmitenteCheque",
                                            "EmitentesCheque", "CalcFK_EntidadeCheque", "Entidade", LarguraDe(25));
    G.Linha();
    DbECEmitente = TextoPagamento(*this, *GBCheques, dsTempBaixas, "ECEmitente", "CalcEmitenteCheque");
    DbECEmitente->Kovra()->SetObrigatorio(true);
    RotuloPagamento(G.Campo("Emitente", *DbECEmitente, LarguraDe(35)), "ECEmitente");
    G.Linha();
    DbECObservacao = TextoPagamento(*this, *GBCheques, dsTempBaixas, "ECObservacao", "CalcObservacao");
    RotuloPagamento(G.Campo("Observação", *DbECObservacao, LarguraDe(35)), "ECObservacao");
    DbEDEmissaoCheque->SetOnValida([this](TComponent*, bool& Valido) { ValidaEmissaoCheque(Valido); });
    // Only an empty date for deposit takes the issue date, as for a cheque payable at once; a date
    // already proposed or typed is kept.
    DbEDEmissaoCheque->OnExit = [this](TComponent*) {
      if (cdsTempBaixas.EmEdicao() && cdsTempBaixas.FieldByName("CalcBomPara").IsNull())
        cdsTempBaixas.FieldByName("CalcBomPara").SetValue(cdsTempBaixas.FieldByName("CalcDataEmissaoCheque").Value());
    };
    DbEDDataParaDeposito->SetOnValida([this](TComponent*, bool& Valido) { ValidaDataParaDeposito(Valido); });
    DbEDDataParaDeposito->OnExit = [this](TComponent*) { SaiDataParaDeposito(); };
    DBLCBEmitenteCheque->OnEnter = [this](TComponent*) { FTextoEmitenteEntrada = DBLCBEmitenteCheque->LeText(); };
    // The chosen entity's name goes to the issuer when that is blank or when the choice changed
    // since the field was entered. Merely passing through keeps an issuer's name typed by hand
    // over the lookup's.
    DBLCBEmitenteCheque->OnAfterDisplayEdits = [this](TComponent*) {
      if (!cdsTempBaixas.EmEdicao() || ChaveEscolhida(*DBLCBEmitenteCheque) == 0) return;
      TField& Nome = cdsTempBaixas.FieldByName("CalcEmitenteCheque");
      if (Utf8::Apara(Nome.AsString()).empty() || DBLCBEmitenteCheque->LeText() != FTextoEmitenteEntrada)
        Nome.SetAsString(DBLCBEmitenteCheque->Dados().FieldByName("NOME").AsString());
    };
  }
  GBCartao = CriaEm<TGroupBox>(*this, *PGrupos, "GBCartao");
  GBCartao->SetCaption("Cartão de Débito/Crédito");
  {
    TDisposicao G(*GBCartao, 100);
    G.Em(8, 20);
    DbLCBAdmCartao = LookupRecebimento(*this, *GBCartao, G, dsTempBaixas, "DbLCBAdmCartao", "AdmCartaoBaixa",
                                       "CalcFK_AdmCartao", "Administradora", LarguraDe(25));
    DbLCBAdmCartao->Kovra()->SetObrigatorio(true);
    // Set just before the list is queried, because the same lookup serves both card kinds: "C" for
    // credit and "D" otherwise. Setting it once at creation would keep the list of the first kind.
    DbLCBAdmCartao->OnBeforeAtivaSelect = [this](TComponent*) {
      DbLCBAdmCartao->Params.ParamByName("sCartao").Value =
          TValor::Texto(TipoRecebimentoAtual() == RCL::CartaoCredito ? "C" : "D");
    };
    G.Linha();
    DBENParcCartao = ValorPagamento(*this, *GBCartao, dsTempBaixas, "DBENParcCartao", "CalcParcelasCartao", "999");
    DBENParcCartao->Kovra()->SetObrigatorio(true);
    G.Campo("Parcelas", *DBENParcCartao, LarguraDe("9999"));
    DbECAprovacao = TextoPagamento(*this, *GBCartao, dsTempBaixas, "ECAprovacao", "CalcAprovacao");
    G.Campo("Aprovação", *DbECAprovacao, LarguraDe(15));
    G.Linha();
    DBCKParcPelaAdm = CriaEm<TKvDbCheckBox>(*this, *GBCartao, "DBCKParcPelaAdm");
    DBCKParcPelaAdm->SetCaption("Pela Administradora");
    DBCKParcPelaAdm->SetValueChecked("S");
    DBCKParcPelaAdm->SetValueUnchecked("N");
    DBCKParcPelaAdm->AtribuiDataSource(&dsTempBaixas);
    DBCKParcPelaAdm->AtribuiDataField("CalcParcPelaAdministradora");
    G.Campo("", *DBCKParcPelaAdm, LarguraMarcado("Pela Administradora"));
    // More than one installment may run through the administrator.
    DBENParcCartao->SetOnValida([this](TComponent*, bool&) {
      // With 1 installment the box is disabled and the field forced to "N"; with 3 it is enabled
      // and its value left alone. Without the reset, going from 3 back to 1 would keep an "S" the
      // user can no longer change.
      const bool Varias = DBENParcCartao->LeAsBCD() > TDecimal(1, 0);
      DBCKParcPelaAdm->SetEnabled(Varias);
      if (!Varias && cdsTempBaixas.EmEdicao()) cdsTempBaixas.FieldByName("CalcParcPelaAdministradora").SetAsString("N");
    });
  }
  GBCredito = CriaEm<TGroupBox>(*this, *PGrupos, "GBCredito");
  GBCredito->SetCaption("Crédito");
  {
    TDisposicao G(*GBCredito, 80);
    G.Em(8, 20);
    DBLCBCredito = LookupRecebimento(*this, *GBCredito, G, dsTempBaixas, "DBLCBCredito", "DevolucoesComSaldo",
                                     "CalcFK_DevolucaoVenda", "Devolução", LarguraDe(25));
    DBLCBCredito->Kovra()->SetObrigatorio(true);
    DBLCBCredito->OnAfterDisplayEdits = [this](TComponent*) { EscolheuCredito(); };
    DBLCBCredito->SetOnValida([this](TComponent*, bool& Valido) { ValidaCredito(Valido); });
    G.Linha();
    EDDataCredito = CriaEm<TEdit>(*this, *GBCredito, "EDDataCredito");
    EDDataCredito->SetReadOnly(true);
    EDDataCredito->SetTabStop(false);
    G.Campo("Data", *EDDataCredito, LarguraDe("99/99/9999"));
  }
  // The groups lie on top of each other, so all take the largest right and bottom edge found among
  // their controls, plus a margin of 8. A control at left 100 with width 200 asks for at least
  // 308.
  int Largura = 0, Altura = 0;
  for (TGroupBox* G : {GBComplemento, GBDinheiro, GBCheques, GBCartao, GBCredito}) {
    for (TControl* C : G->Controls()) {
      Largura = std::max(Largura, C->Left() + C->Width() + 8);
      Altura = std::max(Altura, C->Top() + C->Height() + 8);
    }
  }
  for (TGroupBox* G : {GBComplemento, GBDinheiro, GBCheques, GBCartao, GBCredito}) G->SetBounds(0, 0, Largura, Altura);
  PGrupos->SetBounds(0, 0, Largura, Altura);
  D.Campo("", *PGrupos, Largura);
  D.Linha();
  DBGRecebimentos = CriaEm<TKvDbGrid>(*this, *GBDRecebimento, "DBGRecebimentos");
  DBGRecebimentos->SetDataSource(&dsTempBaixas);
  DBGRecebimentos->SetHeight(110);
  const int LarguraGrade = PoeColunas(
      *DBGRecebimentos, {{.Campo = "CalcNumeroParcela", .Titulo = "Pgto", .Largura = 5},
                         {.Campo = "CalcDescricaoTipoPagamento", .Titulo = "Tipo Recebimento", .Largura = 22},
                         {.Campo = "CalcValorParcela", .Titulo = "Valor", .Largura = 12},
                         {.Campo = "CalcCheque", .Titulo = "Cheque", .Largura = 10},
                         {.Campo = "CalcParcelasCartao", .Titulo = "Parc", .Largura = 4}});
  D.Campo("", *DBGRecebimentos, std::max(LarguraGrade, Largura));
  TBarRecebimento->SetGrid(DBGRecebimentos);
  int Direita = 0;
  for (TControl* C : GBDRecebimento->Controls()) {
    C->FinalizaCarga();
    Direita = std::max(Direita, C->Left() + C->Width() + 8);
  }
  // The loop above covers the controls placed directly in the box; those inside the kinds' groups
  // are finished here.
  for (TGroupBox* G : {GBComplemento, GBDinheiro, GBCheques, GBCartao, GBCredito})
    for (TControl* C : G->Controls()) C->FinalizaCarga();
  GBDRecebimento->SetBounds(DBGParcelas->Left() + DBGParcelas->Width() + 8, Topo, Direita, D.Altura());
  DBGParcelas->SetHeight(D.Altura());

  // Without a plan there is no installment for the new row to take. Stopping the button's process
  // here keeps the insertion, and with it BeforeInsert, from happening.
  Inclue->OnClick = [this, Inclue](TComponent*) {
    if (cdsTempTitulosReceber.Active() && cdsTempTitulosReceber.FieldByName("QuantidadeParcelas").AsInteger() != 0)
      return;
    Mensagem(MensagemParcelamentoIndefinido, 1);
    Inclue->InterrompeProcesso();
  };
  // Runs once the row is saved. When GravouRecebimento says the entry is over, stopping the
  // process also keeps the focus it has just put on the confirm button.
  Grava->OnAfterClick = [this, Grava](TComponent*) {
    if (GravouRecebimento()) Grava->InterrompeProcesso();
  };
  Exclue->OnClick = [this, Exclue](TComponent*) {
    // Only the last row may go, because ProximaParcelaNova continues from the last row's
    // installment and a gap before it would not be found again. With three rows, deleting the
    // second is refused. An empty list is left to the button itself.
    if (cdsTempBaixas.IsEmpty() || cdsTempBaixas.RecNo() == cdsTempBaixas.RecordCount()) return;
    Mensagem(MensagemRecebimentosPosteriores, 2);
    Exclue->InterrompeProcesso();
  };
  Exclue->OnAfterClick = [this](TComponent*) { EsqueceUltimoRecebimento(); };
  // While a row is being edited the plan must not change, since the row's installment and open
  // amount were taken from it. The plan's button and grid come back in consultation mode.
  TBarRecebimento->OnAfterModoEdicao = [this](TComponent*) {
    Botao("BtnParcelas").SetEnabled(false);
    DBGParcelas->SetEnabled(false);
    if (DbLCBTipoRecebimento->CanFocus()) FocusControl(DbLCBTipoRecebimento);
  };
  TBarRecebimento->OnAfterModoConsulta = [this](TComponent*) {
    // Leaving the receipt also brings the toolbar to consultation mode, and then the plan's
    // controls must stay as they are.
    if (!FRecebendo) return;
    Botao("BtnParcelas").SetEnabled(true);
    DBGParcelas->SetEnabled(true);
  };
  // The installment is worked out before the insertion, while the last record is still a saved
  // payment; afterwards the new blank row would be in the way. AfterInsert then uses the number
  // kept in FParcelaNova.
  cdsTempBaixas.BeforeInsert = [this](TClientDataSet&) { FParcelaNova = ProximaParcelaNova(); };
  cdsTempBaixas.AfterInsert = [this](TClientDataSet&) { AposIncluirRecebimento(); };
  // The deleted row's installment can no longer be read at this point, so all of them are summed
  // again.
  cdsTempBaixas.AfterDelete = [this](TClientDataSet&) { SomaTodasParcelas(); };
}

TField& TLancamentoCaixa::Baixa(const char* Campo) { return cdsTempBaixas.FieldByName(Campo); }

// Gives 0, the same as no kind chosen, while the payments are closed, so callers need not test
// that themselves.
int TLancamentoCaixa::TipoRecebimentoAtual() const {
  return cdsTempBaixas.Active() ? cdsTempBaixas.FieldByName("CalcFK_TipoPagamento").AsInteger() : 0;
}

// Besides answering, it moves cdsTempParcelasReceber to the installment, and callers read or edit
// that row right after. When it returns false the current row is some other one and must not be
// used.
bool TLancamentoCaixa::LocalizaParcela(int Numero) {
  return cdsTempParcelasReceber.Active() &&
         cdsTempParcelasReceber.Locate("NUMERODAPARCELA", {TValor::Inteiro32(Numero)}, 0);
}

// Settled means paid to the exact total. An installment that is not found counts as not settled,
// and one that is found remains the current row.
bool TLancamentoCaixa::ParcelaQuitada(int Numero) {
  return LocalizaParcela(Numero) &&
         Valor(cdsTempParcelasReceber, "VALORTOTAL") == Valor(cdsTempParcelasReceber, "CalcValorBaixado");
}

// The last row's installment while it is open, else the next; located.
int TLancamentoCaixa::ProximaParcelaNova() {
  // With installment 2 of 100 in the last row and 60 paid so far, the new row is again for 2; once
  // the other 40 is in, it is for 3. Without rows Ultima stays 0 and is never tested as settled.
  int Ultima = 0;
  if (const int N = cdsTempBaixas.RecordCount(); N > 0)
    cdsTempBaixas.LeRegistro(N, [&] { Ultima = cdsTempBaixas.FieldByName("CalcNumeroParcela").AsInteger(); });
  const int Parcela = RRP::ProximaParcelaRecebimento(Ultima, Ultima != 0 && ParcelaQuitada(Ultima));
  LocalizaParcela(Parcela);
  return Parcela;
}

// The new row's installment and the values the last saved row left.
void TLancamentoCaixa::AposIncluirRecebimento() {
  // The number goes first because PreencheRecebimentoParcela finds the installment by it. That
  // call may also bring the installment's own kind, which then wins over the last row's kind
  // below.
  Baixa("CalcNumeroParcela").SetAsInteger(FParcelaNova);
  PreencheRecebimentoParcela();
  // A return credit is not repeated, since each row needs its own return, and a Tipo of 0 means
  // there is no last row to copy.
  if (Baixa("CalcFK_TipoPagamento").AsInteger() == 0 && FUltimo.Tipo != RCL::Credito && FUltimo.Tipo != 0) {
    Baixa("CalcFK_TipoPagamento").SetAsInteger(FUltimo.Tipo);
    EscolheuTipoRecebimento();
  }
  // These values come after EscolheuTipoRecebimento on purpose: it empties the fields of the other
  // kinds and proposes the customer as the cheque's issuer, and what the last row left must
  // prevail over that.
  if (FUltimo.Banco != 0) Baixa("CalcFK_Bancos").SetAsInteger(FUltimo.Banco);
  Baixa("CalcDataEmissaoCheque").SetAsDateTime(EDDataEmissao->LeValorData());
  if (LocalizaParcela(FParcelaNova))
    Baixa("CalcBomPara").SetValue(cdsTempParcelasReceber.FieldByName("DATAVENCIMENTO").Value());
  Baixa("CalcAgencia").SetAsString(FUltimo.Agencia);
  Baixa("CalcContaCorrente").SetAsString(FUltimo.Conta);
  Baixa("CalcEmitenteCheque").SetAsString(FUltimo.Emitente);
  // An empty result, as when the last row had no cheque, leaves the number for the user to type.
  if (const std::string Cheque = RRP::ProximoNumeroCheque(FUltimo.Cheque); !Cheque.empty())
    Baixa("CalcCheque").SetAsString(Cheque);
  if (FUltimo.Entidade != 0) Baixa("CalcFK_EntidadeCheque").SetAsInteger(FUltimo.Entidade);
  if (FUltimo.AdmCartao != 0) Baixa("CalcFK_AdmCartao").SetAsInteger(FUltimo.AdmCartao);
  Baixa("CalcAprovacao").SetAsString(FUltimo.Aprovacao);
}

// The row's installment and, while nothing was paid in it, its open amount.
void TLancamentoCaixa::PreencheRecebimentoParcela() {
  // Outside editing, or with an unknown installment, nothing is touched; the combo's event also
  // fires while rows are merely browsed.
  if (!cdsTempBaixas.EmEdicao() || !LocalizaParcela(Baixa("CalcNumeroParcela").AsInteger())) return;
  TKvClientDataSet& P = cdsTempParcelasReceber;
  Baixa("CalcFK_Parcelas").SetAsInteger(P.FieldByName("PK").AsInteger());
  if (const int Tipo = P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(); Tipo != 0 && Tipo != RCL::Credito)
    Baixa("CalcFK_TipoPagamento").SetAsInteger(Tipo);
  // A value already in the row is kept, so changing the installment does not overwrite what was
  // typed. For a total of 100 with 30 paid, 70 is proposed and also kept in FValorEmAberto, the
  // limit ValidaValorParcela checks against.
  if (Baixa("CalcValorParcela").AsBCD().EhZero()) {
    FValorEmAberto =
        RRP::ValorEmAbertoParcela(P.FieldByName("VALORTOTAL").AsBCD(), P.FieldByName("CalcValorBaixado").AsBCD());
    Baixa("CalcValorParcela").SetAsBCD(FValorEmAberto);
  }
}

void TLancamentoCaixa::EscolheuTipoRecebimento() {
  const int Tipo = TipoRecebimentoAtual();
  // Done before the editing test so that browsing saved rows also brings each one's group to the
  // front; everything after the test changes the row.
  MostraGrupoTipoRecebimento(Tipo);
  if (!cdsTempBaixas.EmEdicao()) return;
  // The description is stored in the row because the grid shows it from there, not from the
  // lookup.
  Baixa("CalcDescricaoTipoPagamento")
      .SetAsString(Tipo == 0 ? std::string() : DbLCBTipoRecebimento->Dados().FieldByName("DESCRICAO").AsString());
  LimpaCamposRecebimento(Tipo);
  const bool Parcela = LocalizaParcela(Baixa("CalcNumeroParcela").AsInteger());
  // A cheque without an issuer is taken as the customer's own: entity and name come from the first
  // selected order. An issuer already filled is respected, together with its dates.
  if (Tipo == RCL::Cheque && Utf8::Apara(Baixa("CalcEmitenteCheque").AsString()).empty() &&
      cdsPedidosVenda.RecordCount() > 0) {
    cdsPedidosVenda.First();
    Baixa("CalcFK_EntidadeCheque").SetAsInteger(cdsPedidosVenda.FieldByName("CalcFK_Entidades").AsInteger());
    Baixa("CalcEmitenteCheque").SetAsString(cdsPedidosVenda.FieldByName("CalcNomeCliente").AsString());
    Baixa("CalcDataEmissaoCheque").SetAsDateTime(EDDataEmissao->LeValorData());
    if (Parcela) Baixa("CalcBomPara").SetValue(cdsTempParcelasReceber.FieldByName("DATAPREVISAO").Value());
  }
  // A card starts with one installment, which rules out the administrator's plan. The box is
  // disabled here by hand because the check of the installments field acts only when that field is
  // validated.
  if ((Tipo == RCL::CartaoCredito || Tipo == RCL::CartaoDebito) && Baixa("CalcParcelasCartao").AsInteger() == 0) {
    Baixa("CalcParcelasCartao").SetAsInteger(1);
    Baixa("CalcParcPelaAdministradora").SetAsString("N");
    DBCKParcPelaAdm->SetEnabled(false);
  }
  if (Tipo == RCL::Credito && Baixa("CalcFK_DevolucaoVenda").IsNull() && DbENValorParcela->Enabled())
    Baixa("CalcValorParcela").SetAsBCD(TDecimal());
  // The kind is also noted on the installment: a further row for it starts with the same kind, and
  // AtualizaParcelasTitulos reads it from there at the confirmation.
  if (Tipo != 0 && Parcela) {
    cdsTempParcelasReceber.Edit();
    cdsTempParcelasReceber.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(Tipo);
    cdsTempParcelasReceber.Post();
  }
}

void TLancamentoCaixa::MostraGrupoTipoRecebimento(int Tipo) {
  // A kind without fields of its own, and 0, show the empty group. The groups behind are disabled
  // as well as hidden.
  TGroupBox* Frente = GBComplemento;
  if (Tipo == RCL::Dinheiro)
    Frente = GBDinheiro;
  else if (Tipo == RCL::Cheque)
    Frente = GBCheques;
  else if (Tipo == RCL::CartaoCredito || Tipo == RCL::CartaoDebito)
    Frente = GBCartao;
  else if (Tipo == RCL::Credito)
    Frente = GBCredito;
  for (TGroupBox* G : {GBComplemento, GBDinheiro, GBCheques, GBCartao, GBCredito}) {
    G->SetVisible(G == Frente);
    G->SetEnabled(G == Frente);
  }
  if (!cdsTempBaixas.EmEdicao()) return;
  // A credit's value comes from the return chosen in EscolheuCredito, so it is not typed.
  DbENValorParcela->SetEnabled(Tipo != RCL::Credito);
  // The focus goes to the return's lookup unless the save button has it; taking it from there
  // would disturb a save under way.
  if (Tipo == RCL::Credito && DBLCBCredito->CanFocus() && !Botao("BtnGravaRecebimento").Focused())
    FocusControl(DBLCBCredito);
}

// The fields of the other kinds' groups emptied (all four for a kind without group).
void TLancamentoCaixa::LimpaCamposRecebimento(int Tipo) {
  const auto Limpa = [this](const std::vector<std::string>& Campos) {
    for (const std::string& C : Campos) cdsTempBaixas.FieldByName(C).Clear();
  };
  // For a cheque this empties the cash, card and return fields. A value left from a kind tried
  // earlier would otherwise be saved and remembered for the next rows.
  if (Tipo != RCL::Dinheiro) Limpa(CamposDinheiro);
  if (Tipo != RCL::Cheque) Limpa(CamposCheque);
  if (Tipo != RCL::CartaoCredito && Tipo != RCL::CartaoDebito) Limpa(CamposCartao);
  if (Tipo != RCL::Credito) {
    Limpa(CamposCredito);
    EDDataCredito->SetText("");
  }
}

void TLancamentoCaixa::ValidaValorParcela(bool& Valido) {
  // A refused value is replaced by the open amount, so the user goes on from the highest value
  // accepted and not from the wrong one.
  if (!cdsTempBaixas.EmEdicao() || RRP::ValorPagoAceito(DbENValorParcela->LeAsBCD(), FValorEmAberto)) return;
  Mensagem(RRP::MensagemValorMaiorQueAberto, 1);
  Valido = false;
  DbENValorParcela->AtribuiAsBCD(FValorEmAberto);
}

void TLancamentoCaixa::EntraValorRecebido() {
  // Proposes the exact amount, which means no change unless the user types more; an amount already
  // entered is kept.
  if (cdsTempBaixas.EmEdicao() && Baixa("CalcValorRecebido").AsBCD().EhZero())
    Baixa("CalcValorRecebido").SetAsBCD(Baixa("CalcValorParcela").AsBCD());
}

void TLancamentoCaixa::ValidaValorRecebido(bool& Valido) {
  // Tests what is on the edit, as the field may not hold it yet during validation. For a payment
  // of 80, 100 handed over passes and 70 is refused.
  if (!cdsTempBaixas.EmEdicao() ||
      RRP::TrocoRecebimento(Baixa("CalcValorParcela").AsBCD(), DbENValorRecebidoGrande->LeAsBCD()).Aceito)
    return;
  Mensagem(RRP::MensagemRecebidoInferior, 1);
  Valido = false;
}

void TLancamentoCaixa::SaiValorRecebido() {
  if (!cdsTempBaixas.EmEdicao()) return;
  // By now the field holds the accepted amount, so the change is taken from it: 100 handed over
  // for 80 gives 20. When the amount does not cover the payment, the previous change is left
  // alone.
  const RRP::TTrocoRecebimento T =
      RRP::TrocoRecebimento(Baixa("CalcValorParcela").AsBCD(), Baixa("CalcValorRecebido").AsBCD());
  if (T.Aceito) Baixa("CalcValorTroco").SetAsBCD(T.Troco);
}

void TLancamentoCaixa::ValidaEmissaoCheque(bool& Valido) {
  const TDateTime Emissao = DbEDEmissaoCheque->LeValorData();
  // A date of 0 is an empty field, which is left to the obligatory check. The limit is the
  // receipt's own date: the same day passes, the day before does not.
  if (!cdsTempBaixas.EmEdicao() || Emissao == 0 || Emissao >= EDDataEmissao->LeValorData()) return;
  Mensagem(MensagemEmissaoChequeAnterior, 1);
  Valido = false;
}

void TLancamentoCaixa::ValidaDataParaDeposito(bool& Valido) {
  const TDateTime Deposito = DbEDDataParaDeposito->LeValorData();
  const TDateTime Emissao = Baixa("CalcDataEmissaoCheque").AsDateTime();
  // Compared only when both dates are filled; deposit on the day of issue is accepted.
  if (!cdsTempBaixas.EmEdicao() || Deposito == 0 || Emissao == 0 || Deposito >= Emissao) return;
  Mensagem(MensagemDataDepositoCheque, 1);
  Valido = false;
}

// The date for deposit is the installment's due date; its forecast the
// business day the user keeps, which the payment's date takes too.
void TLancamentoCaixa::SaiDataParaDeposito() {
  if (!cdsTempBaixas.EmEdicao() || Baixa("CalcBomPara").IsNull() ||
      !LocalizaParcela(Baixa("CalcNumeroParcela").AsInteger()))
    return;
  TDateTime Data = Baixa("CalcBomPara").AsDateTime();
  cdsTempParcelasReceber.Edit();
  cdsTempParcelasReceber.FieldByName("DATAVENCIMENTO").SetAsDateTime(Data);
  // Data may come back changed, so the due date is stored before the call and the forecast after
  // it. If a Saturday the 10th is moved to Monday the 12th, the installment falls due on the 10th
  // with forecast 12, and the row takes the 12th.
  VerificaDiaUtil(Data, "N", "N", KvAmbiente().PkEmpresa(), 0);
  cdsTempParcelasReceber.FieldByName("DATAPREVISAO").SetAsDateTime(Data);
  cdsTempParcelasReceber.Post();
  Baixa("CalcBomPara").SetAsDateTime(Data);
}

// A return's balance pays what is open of the installment, up to itself.
void TLancamentoCaixa::EscolheuCredito() {
  if (!cdsTempBaixas.EmEdicao()) return;
  if (ChaveEscolhida(*DBLCBCredito) == 0) {
    EDDataCredito->SetText("");
    return;
  }
  TKvClientDataSet& C = DBLCBCredito->Dados();
  EDDataCredito->SetText(C.FieldByName("DATA").AsString());
  const TDecimal Saldo = C.FieldByName("SALDO").AsBCD();
  // The balance is compared at two decimals, so a remainder such as 0,004 counts as nothing left
  // and proposes no value.
  if (Saldo.ComEscala(2) <= TDecimal() || !LocalizaParcela(Baixa("CalcNumeroParcela").AsInteger())) return;
  // The open amount is read again because the installment may have changed since the row was
  // created, and ValidaValorParcela uses the same field as its limit. With 80 open, a balance of
  // 50 proposes 50 and one of 200 proposes 80.
  FValorEmAberto = RRP::ValorEmAbertoParcela(cdsTempParcelasReceber.FieldByName("VALORTOTAL").AsBCD(),
                                             cdsTempParcelasReceber.FieldByName("CalcValorBaixado").AsBCD());
  Baixa("CalcValorParcela").SetAsBCD(RRP::ValorCreditoProposto(Saldo, FValorEmAberto));
}

void TLancamentoCaixa::ValidaCredito(bool& Valido) {
  const int Credito = ChaveEscolhida(*DBLCBCredito);
  // Searches the toolbar's copy of the rows, so the row being edited stays current. The same
  // return in two rows would spend its balance twice, since each row takes its proposal from the
  // full balance.
  if (!cdsTempBaixas.EmEdicao() || Credito == 0 ||
      !TBarRecebimento->LocalizaNaCopia("CalcFK_DevolucaoVenda", {TValor::Inteiro32(Credito)}, 0))
    return;
  Mensagem(MensagemCreditoJaUtilizado, 1);
  Valido = false;
}

// After a row is saved: its installment summed and its values remembered;
// true when the entry stops (the last installment settled, or the rest paid
// alike after a card or a boleto), the focus then on "&Confirma".
bool TLancamentoCaixa::GravouRecebimento() {
  const int Parcela = Baixa("CalcNumeroParcela").AsInteger();
  // Must come first: ParcelaQuitada below compares the paid amount this call writes.
  SomaRecebidoParcela(Parcela);
  // The whole record is replaced, so a field left empty in this row also clears what an earlier
  // row had left for the next.
  FUltimo = {.Parcela = Parcela,
             .Tipo = Baixa("CalcFK_TipoPagamento").AsInteger(),
             .Banco = Baixa("CalcFK_Bancos").AsInteger(),
             .Entidade = Baixa("CalcFK_EntidadeCheque").AsInteger(),
             .AdmCartao = Baixa("CalcFK_AdmCartao").AsInteger(),
             .Agencia = Baixa("CalcAgencia").AsString(),
             .Conta = Baixa("CalcContaCorrente").AsString(),
             .Emitente = Baixa("CalcEmitenteCheque").AsString(),
             .Cheque = Baixa("CalcCheque").AsString(),
             .Aprovacao = Baixa("CalcAprovacao").AsString()};
  const int Quantidade = cdsTempTitulosReceber.FieldByName("QuantidadeParcelas").AsInteger();
  // With three installments, settling the third stops the entry; settling the second goes on to
  // the next, and a third paid only in part stays open for another row.
  bool Para = ParcelaQuitada(Parcela) && Parcela >= Quantidade;
  // The question comes only while something is left to pay. After RecebeParcelasRestantes nothing
  // is open, so the entry stops as if the last installment had been typed.
  if (!Para && FUltimo.AdmCartao != 0 && Mensagem(PerguntaRestantesCartao, 3) == ResultadoModal::Sim) {
    RecebeParcelasRestantes();
    Para = true;
  } else if (!Para && FUltimo.Tipo == Boleto && Mensagem(PerguntaRestantesBoleto, 3) == ResultadoModal::Sim) {
    RecebeParcelasRestantes();
    Para = true;
  }
  if (Para) FocusControl(&Botao("BtnConfirma"));
  return Para;
}

void TLancamentoCaixa::SomaRecebidoParcela(int Parcela) {
  // Summed from all rows and not added to the old amount, so the same call is right after an
  // insertion, a change or a deletion. Rows of 60 and 40 for one installment give 100 however
  // often it runs; without rows it gives zero.
  TDecimal Soma;
  for (int N = 1; N <= cdsTempBaixas.RecordCount(); ++N)
    cdsTempBaixas.LeRegistro(N, [&] {
      if (cdsTempBaixas.FieldByName("CalcNumeroParcela").AsInteger() == Parcela)
        Soma += Valor(cdsTempBaixas, "CalcValorParcela");
    });
  if (!LocalizaParcela(Parcela)) return;
  cdsTempParcelasReceber.Edit();
  cdsTempParcelasReceber.FieldByName("CalcValorBaixado").SetAsBCD(Soma);
  cdsTempParcelasReceber.Post();
}

void TLancamentoCaixa::SomaTodasParcelas() {
  // The numbers are collected first because SomaRecebidoParcela locates and posts in this same
  // dataset, which would disturb a walk over it.
  std::vector<int> Numeros;
  for (int N = 1; N <= cdsTempParcelasReceber.RecordCount(); ++N)
    cdsTempParcelasReceber.LeRegistro(
        N, [&] { Numeros.push_back(cdsTempParcelasReceber.FieldByName("NUMERODAPARCELA").AsInteger()); });
  for (int Numero : Numeros) SomaRecebidoParcela(Numero);
}

// Every installment still open paid alike: a row each with its open amount
// and the values the last row left.
void TLancamentoCaixa::RecebeParcelasRestantes() {
  const int Quantidade = cdsTempTitulosReceber.FieldByName("QuantidadeParcelas").AsInteger();
  // The grid is detached so that it does not redraw for each row, and attached again once all are
  // in.
  DBGRecebimentos->SetDataSource(nullptr);
  // Append fires the insertion events, which fill in installment, value and the last row's data.
  // The sum inside the loop is what moves it on, since ProximaParcelaNova returns the same number
  // until that installment is settled. With four installments and the first paid, rows for 2, 3
  // and 4 are added.
  for (int Parcela = ProximaParcelaNova(); Parcela <= Quantidade; Parcela = ProximaParcelaNova()) {
    cdsTempBaixas.Append();
    cdsTempBaixas.Post();
    SomaRecebidoParcela(Parcela);
  }
  DBGRecebimentos->SetDataSource(&dsTempBaixas);
  // These rows went straight into the dataset and not through the toolbar, so its copy, which
  // ValidaCredito searches, is built again.
  TBarRecebimento->RecriaCopia();
}

// After a deletion the next row starts without the removed payment's bank, cheque number or card;
// with the kind at 0, AposIncluirRecebimento does not repeat the kind either.
void TLancamentoCaixa::EsqueceUltimoRecebimento() { FUltimo = {}; }
