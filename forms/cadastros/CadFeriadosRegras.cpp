/*
 * Keeps the fields of a holiday record consistent with its type and its fixed flag, and stops a
 * duplicate from being saved. Handlers enable controls in any state but write to the record only
 * while it is being edited or inserted. Saving repeats the type rule and the duplicate test, then
 * fills MesDia, the field by which Ordena sorts.
 */
#include "forms/cadastros/CadFeriadosRegras.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibServidor.h"
#include "Lib/core/ConsultaTela.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"
#include "regras/cadastros/Feriados.h"

namespace RegrasFeriados {

namespace {

bool Editando(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

// A field without a window control on this screen is skipped silently.
void Habilita(TTelaGenerica& Tela, const char* Campo, bool Habilitado) {
  if (TWinControl* Controle = Tela.ControleDoCampo(Campo)) Controle->SetEnabled(Habilitado);
}

TFeriado Feriado(const TClientDataSet& D) {
  return {.Pk = D.FieldByName("Pk").AsInteger(),
          .DiaMes = D.FieldByName("DiaMes").AsString(),
          .Ano = D.FieldByName("Ano").AsInteger(),
          .Estado = D.FieldByName("FK_Estados").AsInteger(),
          .Municipio = D.FieldByName("CodigoMunicipio").AsInteger()};
}

// An empty day counts as not repeated and costs no query, so leaving another field before the day
// is typed gives no message.
bool Repetido(TTelaGenerica& Tela) {
  const TFeriado Este = Feriado(Tela.DataSet());
  if (Este.DiaMes.empty()) return false;
  auto Mesmo = ConsultaTela("Cadastros.FeriadosDoDia");
  Mesmo->Params.ParamByName("DIAMES").Value = TValor::Texto(Este.DiaMes);
  Mesmo->Abre();
  std::vector<TFeriado> Outros;
  for (Mesmo->First(); !Mesmo->Eof(); Mesmo->Next()) Outros.push_back(Feriado(*Mesmo));
  return FeriadoRepetido(Este, Outros);
}

}  // namespace

void Ordena(TTelaGenerica& Tela) {
  if (Tela.DataSet().IndexFieldNames().empty()) Tela.DataSet().SetIndexFieldNames("MesDia");
}

// Unchecking the box during an edit in 2031 enables the year and writes 2031; checking it disables
// and clears the year.
void AplicaFixo(TTelaGenerica& Tela) {
  auto* Fixo = dynamic_cast<TCustomCheckBox*>(Tela.ControleDoCampo("FeriadoFixo"));
  if (!Fixo) return;
  Habilita(Tela, "Ano", !Fixo->Checked());
  if (!Editando(Tela)) return;
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("FeriadoFixo").SetAsString(Fixo->Checked() ? "S" : "N");
  if (Fixo->Checked())
    D.FieldByName("Ano").Clear();
  else
    D.FieldByName("Ano").SetAsInteger(DecodeDate(Date()).Ano);
}

// Type "E" clears a filled municipality and keeps the state; an empty type clears both. The IsNull
// tests avoid writing to fields that are already empty.
void AplicaTipo(TTelaGenerica& Tela) {
  TKvClientDataSet& D = Tela.DataSet();
  if (!D.Active()) return;
  const std::string Tipo = D.FieldByName("TipoFeriado").AsString();
  Habilita(Tela, "CodigoMunicipio", Tipo == "M");
  Habilita(Tela, "FK_Estados", Tipo == "E");
  if (auto* Fixo = dynamic_cast<TCustomCheckBox*>(Tela.ControleDoCampo("FeriadoFixo")))
    Habilita(Tela, "Ano", !Fixo->Checked());
  if (!Editando(Tela)) return;
  if (Tipo != "M" && !D.FieldByName("CodigoMunicipio").IsNull()) D.FieldByName("CodigoMunicipio").Clear();
  if (Tipo != "E" && !D.FieldByName("FK_Estados").IsNull()) D.FieldByName("FK_Estados").Clear();
}

// This only informs; the save is stopped in AntesDeGravar.
void ConfereRepetido(TTelaGenerica& Tela) {
  if (Editando(Tela) && Repetido(Tela)) Mensagem("Feriado já cadastrado.", 1);
}

// AplicaTipo comes first so that the duplicate test no longer sees a municipality or state left
// over from a former type.
void AntesDeGravar(TTelaGenerica& Tela) {
  AplicaTipo(Tela);
  if (Repetido(Tela)) {
    Mensagem("Feriado já cadastrado.", 1);
    dynamic_cast<TBtnGrava&>(*Tela.Barra().BotaoGrava()).InterrompeProcesso();
    return;
  }
  TKvClientDataSet& D = Tela.DataSet();
  D.FieldByName("MesDia").SetAsString(MesDiaFeriado(D.FieldByName("DiaMes").AsString()));
}

}  // namespace RegrasFeriados
