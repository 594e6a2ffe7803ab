/*
 * Keeps an area's row and its parent combo in step with the chosen level. NivelEscolhido copies
 * the level's code into the row and AjustaVinculo then decides from that copied code, so the copy
 * has to come first. Both leave everything alone outside edit and insert.
 */
#include "forms/cadastros/CadAreasRegras.h"

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/forms/SelAreaEmpresa.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibServidor.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"

namespace RegrasAreas {

namespace {

bool EditandoArea(TTelaGenerica& Tela) {
  const TDataSetState Estado = Tela.DataSet().State();
  return Estado == TDataSetState::dsEdit || Estado == TDataSetState::dsInsert;
}

TKvDbLookupComboBox& Combo(TTelaGenerica& Tela, const char* Campo) {
  // The reference form of dynamic_cast throws std::bad_cast if the field's control is of another
  // class.
  return dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo(Campo));
}

}  // namespace

void NivelEscolhido(TTelaGenerica& Tela) {
  if (!EditandoArea(Tela)) return;
  TKvClientDataSet& D = Tela.DataSet();
  const TField& Nivel = D.FieldByName("FK_NivelAreas");
  if (Nivel.IsNull()) {
    D.FieldByName("CodigoNivelAreas").Clear();
    D.FieldByName("DescricaoNivelAreas").Clear();
  } else {
    D.FieldByName("CodigoNivelAreas").SetValue(ValorCampoPorPk("NIVELAREAS", "CODIGO", Nivel.AsInteger()));
    D.FieldByName("DescricaoNivelAreas").SetValue(ValorCampoPorPk("NIVELAREAS", "DESCRICAO", Nivel.AsInteger()));
  }
  AjustaVinculo(Tela);
}

void AjustaVinculo(TTelaGenerica& Tela) {
  if (!EditandoArea(Tela)) return;
  const bool AbaixoDoTopo = Tela.DataSet().FieldByName("CodigoNivelAreas").AsInteger() > 1;
  TKvDbLookupComboBox& Vinculo = Combo(Tela, "FK_AreasEmpresa");
  Vinculo.SetEnabled(AbaixoDoTopo);
  Vinculo.Kovra()->SetObrigatorio(AbaixoDoTopo);
}

void LigaPesquisaVinculo(TTelaGenerica& Tela) {
  // The handler keeps a reference to the form, so the form must outlive it. The current parent is
  // read at each click, not when the handler is set.
  Combo(Tela, "FK_AreasEmpresa").OnClickBtnConsulta = [&Tela](TComponent*, int& Chave) {
    Chave = AbreSelAreaEmpresa(&Tela, Tela.DataSet().FieldByName("FK_AreasEmpresa").AsInteger());
  };
}

}  // namespace RegrasAreas
