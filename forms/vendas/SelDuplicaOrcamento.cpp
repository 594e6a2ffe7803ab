/*
 * Asks for a quotation and has the database copy it by opening a provider's data set. The
 * constructor binds that data set to its server module and presets the lookup with the key it was
 * given; leaving the lookup and confirming both run the customer check. Confirma sends the source
 * key and reopens the data set, whose row carries the new key, and OrcamentoGerado reads it from
 * there for the dialog and for the caller. The customer check itself is a free function shared
 * with the order copy dialog.
 */
#include "forms/vendas/SelDuplicaOrcamento.h"

#include <memory>
#include <tuple>

#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Criacao.h"
#include "platform/ui/Disposicao.h"
#include "regras/vendas/Orcamento.h"

KV_DEFINE_CLASSE(TSelDuplicaOrcamento, TForm, )

namespace {

// Store switches are text: exactly "S" is yes, and an empty or different value is no.
bool LojaAceita(const char* Coluna) { return CampoConfiguracaoLoja(Coluna).AsString() == "S"; }

}  // namespace

TSelDuplicaOrcamento::TSelDuplicaOrcamento(TComponent* AOwner, int PkOrcamento) : TForm(AOwner) {
  SetName("SelDuplicaOrcamento");
  SetCaption("Duplica Orçamento");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(480);
  if (TDMClient* Cliente = DMClient()) ShCOrcamento.ParentConnection = &Cliente->SCGeralLoja;
  ShCOrcamento.ChildName = "DMCadOrcamento";
  cdsDuplicaOrcamento.RemoteServer = &ShCOrcamento;
  cdsDuplicaOrcamento.ProviderName = "dspDuplicaOrcamento";

  TDisposicao Disposicao(*this, 70, 16);
  DbLCBOrcamento = Cria<TKvDbLookupComboBox>(*this, "DbLCBOrcamento");
  ConfiguraLookup(*DbLCBOrcamento, ProcuraLookup("OrcamentosDuplicaveis"));
  DbLCBOrcamento->KeyFieldAssociado = "NOME";
  // The extra button shown, doing nothing.
  DbLCBOrcamento->OnClickBtnAdicional = nullptr;
  DbLCBOrcamento->AtribuiBotaoAdicional(true);
  DbLCBOrcamento->Kovra()->SetObrigatorio(true);
  DbLCBOrcamento->OnBeforeAtivaSelect = [this](TComponent*) {
    DbLCBOrcamento->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  };
  Disposicao.Campo("Orçamento", *DbLCBOrcamento, 100);
  ECOrcamento = Cria<TEdit>(*this, "ECOrcamento");
  ECOrcamento->SetReadOnly(true);
  ECOrcamento->SetTabStop(false);
  Disposicao.Campo("", *ECOrcamento, 280);
  DbLCBOrcamento->AtribuiEditAssociado(ECOrcamento);
  TWinControl* Edit = DbLCBOrcamento->Edit();
  auto Sai = Edit->OnExit;
  // The lookup's own exit handler is kept and runs first, since assigning OnExit replaces it. A
  // refused customer sends the focus back to the box; with no quotation chosen the check passes,
  // so the box can be left.
  Edit->OnExit = [this, Sai](TComponent* S) {
    if (Sai) Sai(S);
    if (!ClienteAceito()) FocusControl(DbLCBOrcamento->Edit());
  };
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { Confirma(); });
  SetClientHeight(Disposicao.Altura());
  DbLCBOrcamento->AtribuiValorChave(TValor::Inteiro32(PkOrcamento));
}

bool ClienteDaCopiaAceito(const TClientDataSet& Escolhido, bool AceitaBloqueado) {
  // Block types 0 and 1 pass. Type 2 with AceitaBloqueado false is refused here; with true it
  // still goes on to the inactive test, so accepting blocked customers does not let inactive ones
  // through.
  if (Escolhido.FieldByName("FK_TIPOBLOQUEIO").AsInteger() > 1 && !AceitaBloqueado) {
    Mensagem(RegrasOrcamento::MensagemClienteBloqueado(Escolhido.FieldByName("TIPOBLOQUEIO").AsString(),
                                                       Escolhido.FieldByName("OBSERVACAOBLOQUEIO").AsString()),
             1);
    return false;
  }
  if (RegrasOrcamento::RecusaClienteInativo(Escolhido.FieldByName("FK_SITUACAO").AsInteger(),
                                            LojaAceita("ReativarClientesAutomaticamente"))) {
    Mensagem("Cliente Inativo.", 1);
    return false;
  }
  return true;
}

bool TSelDuplicaOrcamento::ClienteAceito() {
  return ChaveEscolhida(*DbLCBOrcamento) == 0 ||
         ClienteDaCopiaAceito(DbLCBOrcamento->Dados(), LojaAceita("AceitaClienteBloqueadoOrcamento"));
}

void TSelDuplicaOrcamento::Confirma() {
  if (!ValidaCamposObrigatorios(*this) || !ClienteAceito()) return;
  // Fetched once: a second try after a run that gave no key finds the parameters already there and
  // just overwrites the source key.
  if (cdsDuplicaOrcamento.Params.Count() == 0) cdsDuplicaOrcamento.FetchParams();
  cdsDuplicaOrcamento.Params.ParamByName("iPkOrcamentoOrigem").Value =
      TValor::Inteiro32(ChaveEscolhida(*DbLCBOrcamento));
  cdsDuplicaOrcamento.Reabre();
  if (OrcamentoGerado() != 0) SetModalResult(mrOk);
}

int TSelDuplicaOrcamento::OrcamentoGerado() const {
  if (!cdsDuplicaOrcamento.Active() || cdsDuplicaOrcamento.IsEmpty()) return 0;
  return cdsDuplicaOrcamento.FieldByName("iPkOrcamentoGerado").AsInteger();
}

int AbreSelDuplicaOrcamento(TComponent* Dono, int PkOrcamento) {
  std::unique_ptr<TSelDuplicaOrcamento> Form(new TSelDuplicaOrcamento(Dono, PkOrcamento));
  ExibeModal(*Form);
  // Read while Form still lives, because the data set is destroyed with it.
  return Form->OrcamentoGerado();
}
