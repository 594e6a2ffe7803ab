#include "forms/vendas/MudaStatusVenda.h"

#include <memory>

#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditDate.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TMudaStatusVenda, TForm, )
KV_DEFINE_CLASSE(TMudaStatusPedidoVenda, TMudaStatusVenda, )
KV_DEFINE_CLASSE(TMudaStatusOrcamento, TMudaStatusVenda, )

namespace {

// The code typed in the new-situation box that cancels, the only one that takes a reason.
constexpr int CodigoCancelado = 3;

const TDocumentoSituacao& DocumentoPedidoVenda() {
  static const TDocumentoSituacao D{
      .Form = "MudaStatusPedidoVenda",
      .Caption = "Muda SituaçãoPedido Venda",
      .Modulo = "DMMudaStatusPedidoVenda",
      .Provedor = "dspMudaStatusPedidoVenda",
      .Parametro = "FK_PEDIDOVENDA",
      .RotuloDocumento = "Pedido ",
      .NomeDocumento = "DbLCBPedidoVenda",
      .NomeEditDocumento = "ECPedidoCompra",
      .LookupDocumentos = "PedidosVendaSituacao",
      .DescricaoDocumento = "NOME",
      .CampoSituacao = "FK_SITUACAOPEDIDO",
      .CampoDescricaoSituacao = "SITUACAOPEDIDO",
      .CampoValor = "TOTALLIQUIDO",
      .RotuloSituacaoAtual = "Stituação Pedido",
      .NomeSituacaoAtual = "DBECSituacaoAtual",
      .NomeNovaSituacao = "DBLCBSituacaoPedido",
      .NomeEditNovaSituacao = "ECSituacaoPedido",
      .LookupSituacao = "SituacaoPedido",
      .SituacaoQuestionada = 6,
      .Questao = "Pedido já faturado parcialmente. Deseja cancelar assim mesmo ?",
  };
  return D;
}

const TDocumentoSituacao& DocumentoOrcamento() {
  static const TDocumentoSituacao D{
      .Form = "MudaStatusOrcamento",
      .Caption = "Muda Situação Orçamento",
      .Modulo = "DMMudaStatusOrcamento",
      .Provedor = "dspMudaStatusOrcamento",
      .Parametro = "FK_Orcamento",
      .RotuloDocumento = "Orçamento",
      .NomeDocumento = "DbLCBOrcamento",
      .NomeEditDocumento = "ECOrcamento",
      .LookupDocumentos = "OrcamentosMudaSituacao",
      .DescricaoDocumento = "NOME",
      .CampoSituacao = "FK_SITUACAOORCAMENTO",
      .CampoDescricaoSituacao = "SITUACAOORCAMENTO",
      .CampoValor = "TOTALPAGAR",
      .RotuloSituacaoAtual = "Stituação Orçamento",
      .NomeSituacaoAtual = "ECSituacao",
      .NomeNovaSituacao = "DBLCBSituacaoOrcamento",
      .NomeEditNovaSituacao = "ECNovaSituacao",
      .LookupSituacao = "SituacaoOrcamento",
  };
  return D;
}

TEdit* EditAoLado(TComponent& Dono, const std::string& Nome) {
  auto* E = Cria<TEdit>(Dono, Nome);
  E->SetReadOnly(true);
  E->SetTabStop(false);
  return E;
}

}  // namespace

void AbreMudaStatus(std::unique_ptr<TMudaStatusVenda> Form, const std::string& NomeForm, int Chave) {
  if (!VerificaDireito(NomeForm, 2)) return;
  Form->Prepara(Chave);
  ExibeModal(*Form);
}

TMudaStatusVenda::TMudaStatusVenda(TComponent* AOwner, const TDocumentoSituacao& Documento)
    : TForm(AOwner), FDocumento(Documento) {
  SetName(Documento.Form);
  SetCaption(Documento.Caption);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  if (TDMClient* Cliente = DMClient()) ShCMudaStatus.ParentConnection = &Cliente->SCGeralLoja;
  ShCMudaStatus.ChildName = Documento.Modulo;
  cdsMudaStatus.RemoteServer = &ShCMudaStatus;
  cdsMudaStatus.ProviderName = Documento.Provedor;
  CriaSelecao();
  CriaMudanca();
  SetClientHeight(PSelecao->Height() + PMudaStatus->Height());
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    SetModalResult(mrCancel);
  };
}

TMudaStatusVenda::~TMudaStatusVenda() {
  // The controls go before the dataset and its source.
  while (!Components().empty()) delete Components().back();
}

TMudaStatusPedidoVenda::TMudaStatusPedidoVenda(TComponent* AOwner) : TMudaStatusVenda(AOwner, DocumentoPedidoVenda()) {}
TMudaStatusOrcamento::TMudaStatusOrcamento(TComponent* AOwner) : TMudaStatusVenda(AOwner, DocumentoOrcamento()) {}

void TMudaStatusVenda::CriaSelecao() {
  PSelecao = CriaEm<TPanel>(*this, *this, "PSelecao");
  PSelecao->SetAlign(alTop);
  TDisposicao D(*PSelecao, 80, 8);
  DbLCBDocumento = Cria<TKvDbLookupComboBox>(*this, FDocumento.NomeDocumento);
  ConfiguraLookup(*DbLCBDocumento, ProcuraLookup(FDocumento.LookupDocumentos));
  DbLCBDocumento->OnClickBtnAdicional = nullptr;
  DbLCBDocumento->AtribuiBotaoAdicional(true);
  DbLCBDocumento->KeyFieldAssociado = FDocumento.DescricaoDocumento;
  DbLCBDocumento->Kovra()->SetObrigatorio(true);
  D.Campo(FDocumento.RotuloDocumento, *DbLCBDocumento, 100);
  ECDocumento = EditAoLado(*this, FDocumento.NomeEditDocumento);
  D.Campo("", *ECDocumento, 300);
  DbLCBDocumento->AtribuiEditAssociado(ECDocumento);
  BtnPesquisa = Botao(*this, "BtnPesquisa", "&Pesquisa", [this](TComponent*) { Pesquisa(); });
  BtnSair = Botao(*this, "BtnSair", "&Sair", [this](TComponent*) { SetModalResult(mrCancel); });
  D.Linha().Campo("", *BtnPesquisa, 90);
  D.Campo("", *BtnSair, 90);
  PSelecao->SetHeight(D.Altura());
}

void TMudaStatusVenda::CriaMudanca() {
  PMudaStatus = CriaEm<TPanel>(*this, *this, "PMudaStatus");
  PMudaStatus->SetAlign(alClient);
  TDisposicao D(*PMudaStatus, 120, 8);
  auto* Valor = Cria<TKvDbEditNum>(*this, "DBENValor");
  Valor->AtribuiPicture("9.999.999.999.999,99");
  Valor->AtribuiDataSource(&dsMudaStatus);
  Valor->AtribuiDataField(FDocumento.CampoValor);
  D.Campo("Valor", *Valor, 140);
  auto* Emissao = Cria<TKvDbEditDate>(*this, "DBEDEmissao");
  Emissao->AtribuiDataSource(&dsMudaStatus);
  Emissao->AtribuiDataField("DATAEMISSAO");
  D.Linha().Campo("Emissão", *Emissao, 90);
  auto* Atual = Cria<TKvDbEditChar>(*this, FDocumento.NomeSituacaoAtual);
  Atual->AtribuiDataSource(&dsMudaStatus);
  Atual->AtribuiDataField(FDocumento.CampoDescricaoSituacao);
  D.Linha().Campo(FDocumento.RotuloSituacaoAtual, *Atual, 300);
  for (TControl* C : {static_cast<TControl*>(Valor), static_cast<TControl*>(Emissao), static_cast<TControl*>(Atual)})
    HabilitaEdicao(C, false);

  DBLCBNovaSituacao = CriaLookup(this, FDocumento.NomeNovaSituacao, FDocumento.LookupSituacao, dsMudaStatus,
                                 FDocumento.CampoSituacao);
  DBLCBNovaSituacao->Kovra()->SetObrigatorio(true);
  D.Linha().Campo("Nova Situação ", *DBLCBNovaSituacao, 80);
  auto* ECNova = EditAoLado(*this, FDocumento.NomeEditNovaSituacao);
  D.Campo("", *ECNova, 220);
  DBLCBNovaSituacao->AtribuiEditAssociado(ECNova);
  auto Mostrou = DBLCBNovaSituacao->OnAfterDisplayEdits;
  DBLCBNovaSituacao->OnAfterDisplayEdits = [this, Mostrou](TComponent* S) {
    if (Mostrou) Mostrou(S);
    MostrouSituacao();
  };
  TWinControl* EditSituacao = DBLCBNovaSituacao->Edit();
  auto Entra = EditSituacao->OnEnter;
  EditSituacao->OnEnter = [this, Entra](TComponent* S) {
    if (Entra) Entra(S);
    FTextoAoEntrar = DBLCBNovaSituacao->LeText();
  };
  auto Sai = EditSituacao->OnExit;
  EditSituacao->OnExit = [this, Sai](TComponent* S) {
    if (Sai) Sai(S);
    SaiuDaSituacao();
  };

  if (FDocumento.MotivoCancelamento) {
    DBLCBLbMotivoCancelamento = CriaLookup(this, "DBLCBLbMotivoCancelamento", "MotivosCancelamentoVenda", dsMudaStatus,
                                           "FK_MOTIVOCANCELAMENTOVENDA");
    D.Linha().Campo("Motivo Cancelamento", *DBLCBLbMotivoCancelamento, 80);
    auto* ECMotivo = EditAoLado(*this, "ECMotivoCancelamento");
    D.Campo("", *ECMotivo, 220);
    DBLCBLbMotivoCancelamento->AtribuiEditAssociado(ECMotivo);
  }

  BtnConfirma = Botao(*this, "BtnConfirma", "&Confirma", [this](TComponent*) { Confirma(); });
  BtnCancela = Botao(*this, "BtnCancela", "C&ancela", [this](TComponent*) { Cancela(); });
  D.Linha().Campo("", *BtnConfirma, 90);
  D.Campo("", *BtnCancela, 90);
  PMudaStatus->SetHeight(D.Altura());
}

void TMudaStatusVenda::Prepara(int Chave) {
  FFechaAoConfirmar = Chave != 0;
  DbLCBDocumento->AtribuiValorChave(TValor::Inteiro32(Chave));
  DesabilitaControlesFilhos(PMudaStatus);
}

void TMudaStatusVenda::Pesquisa() {
  if (!ValidaCamposObrigatorios(*PSelecao)) return;
  HabilitaControlesFilhos(PMudaStatus);
  DesabilitaControlesFilhos(PSelecao);
  if (cdsMudaStatus.Params.Count() == 0) cdsMudaStatus.FetchParams();
  cdsMudaStatus.Params.ParamByName(FDocumento.Parametro).Value = TValor::Inteiro32(ChaveEscolhida(*DbLCBDocumento));
  cdsMudaStatus.Reabre();
  if (cdsMudaStatus.IsEmpty()) {
    Mensagem("Pedido não localizado.", 1);
    return;
  }
  FocusControl(DBLCBNovaSituacao->Edit());
  cdsMudaStatus.Edit();
  MostrouSituacao();
}

// The reason belongs only to a cancellation: another code empties and
// locks its box, and clears the reason of the row being changed.
void TMudaStatusVenda::MostrouSituacao() {
  if (!DBLCBLbMotivoCancelamento) return;
  const bool Cancelado = DBLCBNovaSituacao->LeTextoComoInteiro() == CodigoCancelado;
  DBLCBLbMotivoCancelamento->SetEnabled(Cancelado);
  if (Cancelado) return;
  if (cdsMudaStatus.EmEdicao()) cdsMudaStatus.FieldByName("FK_MOTIVOCANCELAMENTOVENDA").Clear();
  DBLCBLbMotivoCancelamento->AtribuiText("");
}

void TMudaStatusVenda::SaiuDaSituacao() {
  if (FDocumento.Questao.empty() || !cdsMudaStatus.EmEdicao()) return;
  const std::string Texto = DBLCBNovaSituacao->LeText();
  if (Texto == FTextoAoEntrar || Texto != std::to_string(CodigoCancelado)) return;
  if (cdsMudaStatus.FieldByName(FDocumento.CampoSituacao).OldValue() !=
      TValor::Inteiro32(FDocumento.SituacaoQuestionada))
    return;
  if (Mensagem(FDocumento.Questao, 3, bmNao) == mrYes) return;
  DBLCBNovaSituacao->AtribuiTextoELocaliza(FTextoAoEntrar);
  FocusControl(DBLCBNovaSituacao->Edit());
}

void TMudaStatusVenda::Confirma() {
  if (!ValidaCamposObrigatorios(*PMudaStatus)) return;
  cdsMudaStatus.Post();
  if (!AplicaComTransacao(cdsMudaStatus)) {
    cdsMudaStatus.Edit();
    return;
  }
  if (FFechaAoConfirmar) {
    SetModalResult(mrOk);
    return;
  }
  Cancela();
}

void TMudaStatusVenda::Reinicia() {
  HabilitaControlesFilhos(PSelecao);
  DesabilitaControlesFilhos(PMudaStatus);
  cdsMudaStatus.Close();
  DBLCBNovaSituacao->AtribuiText("");
}

void TMudaStatusVenda::Cancela() {
  Reinicia();
  DbLCBDocumento->AtribuiValorChave(TValor::Inteiro32(0));
  FocusControl(DbLCBDocumento->Edit());
}

void AbreMudaStatusPedidoVenda(TComponent* Dono, int PkPedido) {
  AbreMudaStatus(std::make_unique<TMudaStatusPedidoVenda>(Dono), DocumentoPedidoVenda().Form, PkPedido);
}

void AbreMudaStatusOrcamento(TComponent* Dono, int PkOrcamento) {
  AbreMudaStatus(std::make_unique<TMudaStatusOrcamento>(Dono), DocumentoOrcamento().Form, PkOrcamento);
}
