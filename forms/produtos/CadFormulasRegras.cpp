#include "forms/produtos/CadFormulasRegras.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/KvInterpretador.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "regras/produtos/Formulas.h"

namespace RegrasFormulas {

namespace {

constexpr const char* MensagemInvalida = "Expressão Inválida.";

void FocaFormula(TTelaGenerica& Tela) {
  if (TWinControl* Memo = Tela.ControleDoCampo("FORMULA"); Memo && Memo->CanFocus()) Tela.FocusControl(Memo);
}

}  // namespace

bool FormulaValida(TTelaGenerica& Tela) {
  const std::string Formula = Tela.DataSet().FieldByName("FORMULA").AsString();
  if (Utf8::Apara(Formula).empty()) return true;
  const int Finalidade = Tela.DataSet().FieldByName("FK_FINALIDADEFORMULA").AsInteger();
  return TKvInterpretador().ValidaIdentificadores(
      Formula, [Finalidade](const std::string& Nome) { return IdentificadorFormulaAceito(Finalidade, Nome); });
}

void ConfereFormula(TTelaGenerica& Tela) {
  if (Tela.DataSet().State() == TDataSetState::dsBrowse || FormulaValida(Tela)) return;
  Mensagem(MensagemInvalida, 1);
  Tela.MantemFoco();
}

void ValidaFormula(TTelaGenerica& Tela) {
  if (!FormulaValida(Tela)) Mensagem(MensagemInvalida, 1);
  FocaFormula(Tela);
}

void ConfereGravacao(TTelaGenerica& Tela) {
  if (FormulaValida(Tela)) return;
  Mensagem(MensagemInvalida, 1);
  FocaFormula(Tela);
  if (auto* Grava = dynamic_cast<TBtnGrava*>(Tela.Barra().BotaoGrava())) Grava->InterrompeProcesso();
}

}  // namespace RegrasFormulas
