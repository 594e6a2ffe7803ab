#include "forms/cadastros/TransferenciaMovimentoEntidades.h"

#include <memory>
#include <tuple>

#include "Lib/controls/LibFuncoesSeguranca.h"
#include "Lib/controls/ValidaCampos.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "forms/comum/Lookups.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TTransferenciaMovimentoEntidades, TForm, )

TTransferenciaMovimentoEntidades::TTransferenciaMovimentoEntidades(TComponent* AOwner) : TForm(AOwner) {
  SetName("TransferenciaMovimentoEntidades");
  SetCaption("Transferencia de Movimento de Entidades");
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(460);
  ShCUtilitarios.ParentConnection = &DMClient()->SCGeralLoja;
  ShCUtilitarios.ChildName = "DMUtilitarios";
  cdsTransferencia.RemoteServer = &ShCUtilitarios;
  cdsTransferencia.ProviderName = "dspSPRTransferenciaMovimentoEntidade";

  TDisposicao Disposicao(*this, 98, 12);
  auto Entidade = [this, &Disposicao](const char* Nome, const char* Caption) {
    auto* Combo = new TKvDbLookupComboBox(this);
    Combo->SetName(Nome);
    Combo->Kovra()->SetObrigatorio(true);
    Disposicao.Linha().Campo(Caption, *Combo, 330)->SetName(std::string("Lb") + (Nome + 4));
    ConfiguraLookup(*Combo, ProcuraLookup("Entidades"));
    return Combo;
  };
  DBLCOrigem = Entidade("DBLCOrigem", "Origem");
  DBLCDestino = Entidade("DBLCDestino", "Destino");
  DBLCDestino->OnExit = [this](TComponent*) { ConfereDestino(); };
  CkApagaOrigem = new TCheckBox(this);
  CkApagaOrigem->SetName("CkApagaOrigem");
  CkApagaOrigem->SetCaption("Apaga Origem");
  Disposicao.Linha().Campo("", *CkApagaOrigem, 120);
  std::tie(BtnConfirma, BtnCancela) = BotoesConfirmaCancela(*this, Disposicao, [this] { BtnConfirmaClick(BtnConfirma); });
  SetClientHeight(Disposicao.Altura());
  SetActiveControl(DBLCOrigem);
}

bool TTransferenciaMovimentoEntidades::ConfereDestino() {
  const int Destino = ChaveEscolhida(*DBLCDestino);
  if (Destino == 0 || Destino != ChaveEscolhida(*DBLCOrigem)) return true;
  Mensagem("Entidade de Origem igual à de Destino", 1);
  DBLCDestino->AtribuiText("");
  if (DBLCDestino->CanFocus()) FocusControl(DBLCDestino);
  return false;
}

void TTransferenciaMovimentoEntidades::BtnConfirmaClick(TComponent*) {
  if (!ValidaCamposObrigatorios(*this) || !ConfereDestino()) return;
  const int Origem = ChaveEscolhida(*DBLCOrigem), Destino = ChaveEscolhida(*DBLCDestino);
  if (Origem == 0 || Destino == 0) return;
  ExecutaAguardandoMetodo(this, "Transferindo movimento.", [&] {
    cdsTransferencia.Close();
    cdsTransferencia.FetchParams();
    cdsTransferencia.Params.ParamByName("iPkEntidadeOrigem").Value = TValor::Inteiro32(Origem);
    cdsTransferencia.Params.ParamByName("iPkEntidadeDestino").Value = TValor::Inteiro32(Destino);
    cdsTransferencia.Params.ParamByName("sApagaOrigem").Value = TValor::Texto(CkApagaOrigem->Checked() ? "S" : "N");
    cdsTransferencia.Execute();
  });
  DBLCOrigem->AtribuiText("");
  DBLCDestino->AtribuiText("");
  if (DBLCOrigem->CanFocus()) FocusControl(DBLCOrigem);
}

void AbreTransferenciaMovimentoEntidades(TComponent* Dono) {
  if (!VerificaDireito("TransferenciaMovimentoEntidades", TipoDireito::Acesso)) return;
  std::unique_ptr<TTransferenciaMovimentoEntidades> Form(new TTransferenciaMovimentoEntidades(Dono));
  Form->ShowModal();
}
