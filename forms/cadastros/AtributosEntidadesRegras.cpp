/*
 * Handles the three moments of the entity flags screen: Edita presses the toolbar's own edit
 * button when a row was read, Confirma posts and saves, Cancela discards. All three work on the
 * screen's dataset and toolbar. The modal result is set only after a successful save or on cancel,
 * so a failed save leaves the window open.
 */
#include "forms/cadastros/AtributosEntidadesRegras.h"

#include <exception>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Forms.h"

namespace RegrasAtributosEntidades {

void Edita(TTelaGenerica& Tela) {
  if (!Tela.DataSet().IsEmpty()) Tela.Barra().BotaoAltera()->Click();
}

void Confirma(TTelaGenerica& Tela) {
  TKvClientDataSet& Atributos = Tela.DataSet();
  if (Atributos.IsEmpty()) return;
  // Posted before the save; this is why the failure path below has to call Edit again.
  if (Atributos.State() == TDataSetState::dsEdit) Atributos.Post();
  const int Entidade = Atributos.FieldByName("Pk").AsInteger();
  TKvClientDataSet Clientes;
  Clientes.RemoteServer = &Tela.Modulo();
  Clientes.ProviderName = "dspClientes";
  Clientes.FetchParams();
  Clientes.Params.ParamByName("PK").Value = TValor::Inteiro32(Entidade);
  Clientes.Abre();
  // Only "S" with no row for this entity adds one; another value leaves an existing row alone.
  if (Atributos.FieldByName("Cliente").AsString() == "S" && Clientes.IsEmpty()) {
    Clientes.Append();
    Clientes.FieldByName("Pk").SetAsInteger(LeGenerator("G_CLIENTES"));
    Clientes.FieldByName("FK_Entidades").SetAsInteger(Entidade);
    Clientes.FieldByName("FK_MotivoIsencaoIcms").SetAsInteger(1);
    Clientes.FieldByName("IsentoIPI").SetAsString("N");
    Clientes.FieldByName("ConsumidorFinal").SetAsString("N");
    Clientes.Post();
  }
  bool Gravou = false;
  try {
    Gravou = Atributos.GravaComTransacao({&Clientes});
  } catch (const std::exception& E) {
    Mensagem(E.what(), 1);
  }
  // An exception and a plain false both arrive here, with the window still open.
  if (!Gravou) {
    Atributos.Edit();
    return;
  }
  Tela.Barra().ModoConsulta();
  Tela.SetModalResult(mrOk);
}

void Cancela(TTelaGenerica& Tela) {
  Tela.Barra().ModoConsulta();
  Tela.DataSet().CancelUpdates();
  Tela.SetModalResult(mrCancel);
}

}  // namespace RegrasAtributosEntidades
