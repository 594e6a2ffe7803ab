/*
 * Keeps the values and controls of a thermal label layout consistent while it is edited. Each
 * function works on the screen it is given and holds no state: it reads a code from the layout or
 * detail record, then enables controls, rewrites fields or refuses a value. The two functions that
 * react to a changed format or kind write the record first and finish by calling the matching
 * enabling function. The checking functions show a message and keep the focus, without altering
 * the record.
 */
#include "forms/cadastros/LibCadConfigEtiquetasCodBarrasRegras.h"

#include <initializer_list>

#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/CadConfiguracaoEtiquetasRegras.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace RegrasConfigEtiquetasCodBarras {

namespace {

constexpr int PadraoEltron = 3;

// Null reads as 0, so an unset code matches none of the codes tested below. A fraction is cut off:
// 2.9 gives 2.
int Inteiro(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : static_cast<int>(F.AsFloat());
}

double Decimal(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsFloat();
}

bool Editando(TClientDataSet& D) { return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert; }

void Habilita(TTelaGenerica::TDetalhe& Detalhe, std::initializer_list<const char*> Campos, bool Valor) {
  for (const char* Campo : Campos) Detalhe.Controles.at(Campo)->SetEnabled(Valor);
}

// Returns normally after the message, so callers make it their last action.
void Recusa(TTelaGenerica& Tela, const char* Texto) {
  Mensagem(Texto, 1);
  Tela.MantemFoco();
}

// A null format arrives here as 0 and is therefore handled as a barcode.
bool FormatoTexto(int Formato) { return Formato == 1 || Formato == 8; }

}  // namespace

// FindParam makes the parameter optional: a dataset without it is left untouched.
void SoEtiquetasTermicas(TTelaGenerica& Tela) {
  if (TParam* P = Tela.DataSet().Params.FindParam("iFK_PadraoEtiqueta")) P->Value = TValor::Inteiro32(PadraoEltron);
}

// A null standard reads as 0 and so shows the Datamax panel. The two panels are looked up by name,
// and one that is absent or not a control is skipped.
void MostraPainelDoPadrao(TTelaGenerica& Tela) {
  const bool Eltron = Inteiro(Tela.DataSet(), "FK_PADRAOETIQUETA") == PadraoEltron;
  if (auto* Grupo = dynamic_cast<TControl*>(Tela.FindComponent("GrpEltron"))) Grupo->SetVisible(Eltron);
  if (auto* Grupo = dynamic_cast<TControl*>(Tela.FindComponent("GrpDatamax"))) Grupo->SetVisible(!Eltron);
  Tela.Detalhe("Imagens")->Grupo->SetVisible(Eltron);
}

// The shared routine runs first, so the values written here win over those it sets for the same
// fields.
void NovoCampo(TTelaGenerica& Tela) {
  RegrasConfiguracaoEtiquetas::NovoCampo(Tela);
  TKvClientDataSet& C = Tela.Detalhe("Campos")->DataSet;
  C.FieldByName("EXPRESSAO").SetAsString("");
  for (const char* Zero : {"LINHA", "COLUNA", "ROTACAO"}) C.FieldByName(Zero).SetAsInteger(0);
  C.FieldByName("FONTE").SetAsInteger(2);
  C.FieldByName("REVERSO").SetAsString("N");
  C.FieldByName("CODBARRASVISIVEL").SetAsString("N");
}

// The two lists are complementary: format 8 enables FONTE and disables ALTURA, format 2 does the
// reverse. Outside item editing the controls stay as they are.
void HabilitaPeloFormato(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Campos = *Tela.Detalhe("Campos");
  if (!Campos.Barra->EditandoItem()) return;
  const bool Texto = FormatoTexto(Inteiro(Campos.DataSet, "FK_FORMATOIMPRESSAOCAMPO"));
  Habilita(Campos, {"FONTE", "SUBTIPOFONTE", "REVERSO"}, Texto);
  Habilita(Campos, {"ALTURA", "COMPRIMENTO", "LARGURABARRALARGA", "LARGURABARRAFINA", "CODBARRASVISIVEL"}, !Texto);
}

// The record must be in edit or insert, because this writes to it. Values of the side not in use
// are zeroed, and values of the side in use are filled only where 0, so sizes already entered
// survive.
void MudaFormato(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.Detalhe("Campos")->DataSet;
  if (!Editando(C)) return;
  if (FormatoTexto(Inteiro(C, "FK_FORMATOIMPRESSAOCAMPO"))) {
    // The barcode branch leaves FONTE at 0, so a field turned back into text gets font 2 here,
    // while a font already chosen is kept.
    if (Inteiro(C, "FONTE") == 0) C.FieldByName("FONTE").SetAsInteger(2);
    for (const char* Zero : {"ALTURA", "LARGURABARRALARGA", "LARGURABARRAFINA", "COMPRIMENTO"})
      C.FieldByName(Zero).SetAsInteger(0);
  } else {
    const bool Eltron = Inteiro(Tela.DataSet(), "FK_PADRAOETIQUETA") == PadraoEltron;
    const std::pair<const char*, int> Padroes[] = {
        {"ALTURA", 32}, {"LARGURABARRALARGA", Eltron ? 5 : 6}, {"LARGURABARRAFINA", Eltron ? 2 : 3}};
    // With everything at 0, Eltron gets 32, 5 and 2, and another standard 32, 6 and 3. A height of
    // 50 stays 50. COMPRIMENTO gets no default.
    for (const auto& [Campo, Valor] : Padroes)
      if (Inteiro(C, Campo) == 0) C.FieldByName(Campo).SetAsInteger(Valor);
    C.FieldByName("FONTE").SetAsInteger(0);
    C.FieldByName("SUBTIPOFONTE").SetAsInteger(0);
  }
  HabilitaPeloFormato(Tela);
}

// Both limits are accepted: 0 and 15 pass, -1 and 16 are refused. A null temperature counts as 0
// and passes.
void ConfereTemperatura(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  if (!Editando(L)) return;
  const int Temperatura = Inteiro(L, "TEMPERATURA");
  if (Temperatura > 15 || Temperatura < 0) Recusa(Tela, "Valores válidos entre 0 e 15 - valor padrão = 7");
}

// Kind 6 takes height, width and thickness; 5 and 4 height and thickness; 3 width and thickness; 1
// just the file name. Any other kind, null included, leaves only the thickness enabled.
void HabilitaPeloTipoImagem(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Imagens");
  if (!Itens.Barra->EditandoItem()) return;
  const int Tipo = Inteiro(Itens.DataSet, "FK_TIPOIMAGEM");
  Habilita(Itens, {"ALTURA"}, Tipo == 4 || Tipo == 5 || Tipo == 6);
  Habilita(Itens, {"LARGURA"}, Tipo == 3 || Tipo == 6);
  Habilita(Itens, {"ESPESSURALINHA"}, Tipo != 1);
  Habilita(Itens, {"NOMEARQUIVO"}, Tipo == 1);
}

// Zeroing matters to ConfereEspessura, which skips a size of 0. Without it, an item changed to
// kind 5 with an old width of 2 would have a thickness of 3 refused for a width it can no longer
// edit. Kind 6 uses both sizes, so nothing is cleared.
void MudaTipoImagem(TTelaGenerica& Tela) {
  TKvClientDataSet& I = Tela.Detalhe("Imagens")->DataSet;
  if (!Editando(I)) return;
  switch (Inteiro(I, "FK_TIPOIMAGEM")) {
    case 1: I.FieldByName("ESPESSURALINHA").SetAsInteger(0); break;
    case 3: I.FieldByName("ALTURA").SetAsInteger(0); break;
    case 4:
    case 5: I.FieldByName("LARGURA").SetAsInteger(0); break;
    default: break;
  }
  HabilitaPeloTipoImagem(Tela);
}

// A thickness equal to the size passes, and a size of 0 is not compared. With width 10, height 4
// and thickness 5, the width test passes and the height test refuses. The width comes first, so at
// most one message appears.
void ConfereEspessura(TTelaGenerica& Tela) {
  TKvClientDataSet& I = Tela.Detalhe("Imagens")->DataSet;
  const int Tipo = Inteiro(I, "FK_TIPOIMAGEM");
  if (!Editando(I) || (Tipo != 5 && Tipo != 6)) return;
  const double Espessura = Decimal(I, "ESPESSURALINHA");
  const double Largura = Decimal(I, "LARGURA"), Altura = Decimal(I, "ALTURA");
  if (Largura != 0 && Espessura > Largura)
    Recusa(Tela, "Espessura não pode ser superior à Largura");
  else if (Altura != 0 && Espessura > Altura)
    Recusa(Tela, "Espessura não pode ser superior à Altura");
}

}  // namespace RegrasConfigEtiquetasCodBarras
