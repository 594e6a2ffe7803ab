/*
 * Keeps a customer from being tied to two cost centres of one company scope. ClienteRepetido
 * queries the server and shows the refusal; ConfereCliente reacts by holding the focus,
 * ConfereClienteAoGravar by interrupting the save. Without a row in edit or insert, or without a
 * customer in it, neither refuses anything.
 */
#include "forms/cadastros/CadCentroCustoRegras.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/Escopo.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasCentroCusto {

namespace {

// Another cost centre of the scope names the row's customer: the refusal shown.
bool ClienteRepetido(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  const TDataSetState Estado = D.State();
  if (Estado != TDataSetState::dsEdit && Estado != TDataSetState::dsInsert) return false;
  const TField& Cliente = D.FieldByName("FK_Entidades");
  if (Cliente.IsNull()) return false;
  auto Q = ConsultaTela("Cadastros.CentroCustoDoCliente");
  Q->Params.ParamByName("Cliente").Value = TValor::Inteiro32(Cliente.AsInteger());
  Q->Params.ParamByName("Pk").Value = TValor::Inteiro32(D.FieldByName("Pk").AsInteger());
  AtribuiParamsEscopo(Q->Params, TEscopoEmpresa::Grupo);
  Q->Abre();
  if (Q->IsEmpty()) return false;
  Mensagem("Já existe um Centro de Custo para este Cliente.", 1);
  return true;
}

}  // namespace

bool UtilizaRateioCentroCusto() { return CampoConfiguracaoLoja("UtilizaRateioCentroCusto").AsString() == "S"; }

void ConfereCliente(TTelaGenerica& Tela) {
  if (ClienteRepetido(Tela)) Tela.MantemFoco();
}

void ConfereClienteAoGravar(TTelaGenerica& Tela) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  // The interrupted state is tested first, so a save already refused by another check runs no
  // query and shows no second message.
  if (Grava->ProcessoInterrompido() || !ClienteRepetido(Tela)) return;
  // TCadCentroCusto may have hidden the customer's group, hence the CanFocus test; the save stops
  // either way.
  if (TWinControl* C = Tela.ControleDoCampo("FK_Entidades"); C && C->CanFocus()) Tela.FocusControl(C);
  Grava->InterrompeProcesso();
}

}  // namespace RegrasCentroCusto
