/*
 * Shows a customer's notes in a modal window. AbreConObsCliente builds the form, Carrega reads the
 * row by its key, and TemObservacao then decides whether the window is shown at all. The form
 * belongs to a unique_ptr, so it is destroyed on return whether it was shown or not.
 */
#include "forms/vendas/ConObsCliente.h"

#include <memory>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoes.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ComponentesConsulta.h"
#include "platform/data/Field.h"
#include "platform/funcoes/LibFuncoesTexto.h"
#include "platform/ui/Disposicao.h"

KV_DEFINE_CLASSE(TConObsCliente, TForm, )

TConObsCliente::TConObsCliente(TComponent* AOwner) : TForm(AOwner) {
  SetName("ConObsCliente");
  SetCaption("Ibservações do Cliente");
  SetPosition(poScreenCenter);
  SetKeyPreview(true);
  SetClientWidth(560);
  if (TDMClient* Cliente = DMClient()) ShCClientes.ParentConnection = &Cliente->SCGeralLoja;
  ShCClientes.ChildName = "DMCadClientes";
  cdsEntidades.RemoteServer = &ShCClientes;
  cdsEntidades.ProviderName = "dspCadClientes";
  // Filled before each open, so Carrega has to set only PK; the company and group keys come from
  // the environment current at that moment.
  cdsEntidades.BeforeOpen = [this](TClientDataSet&) { KvAmbiente().AtribuiParamEmpresa(cdsEntidades.Params, "FK_EMPRESAS", "FK_GRUPOEMPRESAS"); };

  DBMMObservacao = new TDBMemo(this);
  DBMMObservacao->SetName("DBMMObservacao");
  DBMMObservacao->AtribuiDataSource(&dsEntidades);
  DBMMObservacao->AtribuiDataField("OBSERVACAO");
  DBMMObservacao->SetReadOnly(true);
  DBMMObservacao->SetColor(clInfoBk);
  DBMMObservacao->Font()->SetName("Courier New");
  DBMMObservacao->Font()->SetSize(10);
  DBMMObservacao->Font()->SetStyle(fsBold);
  BtnIrCliente = Botao(*this, "BtnIrCliente", "Cliente");
  BtnIrCliente->OnClick = [this](TComponent*) { BtnIrClienteClick(); };
  BtnFechar = Botao(*this, "BtnFechar", "Fechar");
  BtnFechar->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
  // Esc goes through the button's own click, so both ways of closing end with mrCancel. The key is
  // zeroed first so that it counts as handled.
  OnKeyDown = [this](TComponent*, uint16_t& Key, TShiftState) {
    if (Key != Teclas::VK_ESCAPE) return;
    Key = 0;
    BtnFechar->Click();
  };

  TDisposicao Disposicao(*this, 0);
  DBMMObservacao->SetHeight(300);
  Disposicao.Campo("", *DBMMObservacao, 540);
  Disposicao.Linha().Campo("", *BtnIrCliente, 90);
  Disposicao.Campo("", *BtnFechar, 90);
  SetClientHeight(Disposicao.Altura());
}

void TConObsCliente::Carrega(int PkCliente) {
  // ParamByName needs the provider's parameter list; it is fetched once and kept for later calls.
  if (cdsEntidades.Params.Count() == 0) cdsEntidades.FetchParams();
  cdsEntidades.Params.ParamByName("PK").Value = TValor::Inteiro32(PkCliente);
  cdsEntidades.Reabre();
}

bool TConObsCliente::TemObservacao() const {
  // The row is tested first: a key without a row answers false before the field is read.
  return !cdsEntidades.IsEmpty() && !TextoVazio(cdsEntidades.FieldByName("OBSERVACAO").AsString());
}

void TConObsCliente::BtnIrClienteClick() {
  AbreRotinaNomeada("AbreCadClientes", this, cdsEntidades.FieldByName("PK").AsInteger());
  // PK still holds the key set by Carrega, so the same customer is read again.
  cdsEntidades.Reabre();
}

void AbreConObsCliente(TComponent* Dono, int PkCliente) {
  std::unique_ptr<TConObsCliente> Form(new TConObsCliente(Dono));
  Form->Carrega(PkCliente);
  if (Form->TemObservacao()) ExibeModal(*Form);
}
