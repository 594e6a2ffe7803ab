/*
 * Asks a server query whether another row of the same variant already holds the number typed on a
 * screen. One private test serves both entry points: leaving a field keeps the focus there on a
 * hit, while the save moves the focus to the number and interrupts the save button's process.
 */
#include "forms/estoque/NumeroRepetido.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ConsultaTela.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"

namespace {

// Another row of the variant with the number typed: the refusal shown when
// Mostra.
bool Repetido(TTelaGenerica& Tela, const TNumeroRepetido& Regra, bool Mostra) {
  TKvClientDataSet& D = Tela.DataSet();
  // A row that is only being shown has nothing new to test, so no query runs for it.
  if (!EmEdicao(D.State())) return false;
  const TField& Grade = D.FieldByName("FK_GradeProduto");
  const std::string Numero = Utf8::Apara(D.FieldByName(Regra.CampoNumero).AsString());
  if (Grade.IsNull() || Numero.empty()) return false;
  auto Q = ConsultaTela(Regra.Consulta);
  Q->Params.ParamByName("GRADE").Value = TValor::Inteiro32(Grade.AsInteger());
  Q->Params.ParamByName("NUMERO").Value = TValor::Texto(Numero);
  // The row's own key goes along so that the query can tell the row from another one with the same
  // number.
  Q->Params.ParamByName("PK").Value = TValor::Inteiro32(D.FieldByName("Pk").AsInteger());
  if (Regra.PorEmpresa) Q->Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(KvAmbiente().PkEmpresa());
  Q->Abre();
  if (Q->IsEmpty()) return false;
  if (Mostra) Mensagem("Lote já existe para este produto.", 1);
  return true;
}

}  // namespace

void ConfereNumeroRepetido(TTelaGenerica& Tela, const TNumeroRepetido& Regra) {
  if (Repetido(Tela, Regra, true)) Tela.MantemFoco();
}

void ConfereNumeroRepetidoAoGravar(TTelaGenerica& Tela, const TNumeroRepetido& Regra) {
  auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava());
  TWinControl* Ativo = Tela.ActiveControl();
  bool Mostra = true;
  for (const std::string& Campo : Regra.Conferidos)
    if (Ativo && Ativo == Tela.ControleDoCampo(Campo)) Mostra = false;
  // The order of the test matters: a process already interrupted by another check runs neither the
  // query nor its message.
  if (Grava->ProcessoInterrompido() || !Repetido(Tela, Regra, Mostra)) return;
  if (TWinControl* C = Tela.ControleDoCampo(Regra.CampoNumero); C && C->CanFocus()) Tela.FocusControl(C);
  Grava->InterrompeProcesso();
}
