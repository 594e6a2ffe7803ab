/*
 * Sets defaults for, checks and moves the fields and images of a graphic label layout, working on
 * the datasets of the TTelaGenerica it is given. Measures are compared as decimals here, where the
 * text label rules use whole numbers. GuardaFormato and MudaFormato share the format control's
 * Tag, so the first must run when editing starts for the second to see a change. The line and
 * column checks stay silent unless the field dataset is in edit or insert.
 */
#include "forms/cadastros/CadConfiguracaoEtiquetasGraficaRegras.h"

#include <initializer_list>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "forms/cadastros/CadConfiguracaoEtiquetasRegras.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace RegrasConfiguracaoEtiquetasGrafica {

namespace {

constexpr int PadraoGrafico = 2;

int Inteiro(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : static_cast<int>(F.AsFloat());
}

// Keeps the fraction that Inteiro would cut: 10.75 stays 10.75 here and becomes 10 there. Null
// reads as 0 in both.
double Decimal(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsFloat();
}

bool Editando(TClientDataSet& D) { return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert; }

bool FormatoTexto(int Formato) { return Formato == 1 || Formato == 8; }

TWinControl& ControleFormato(TTelaGenerica& Tela) {
  return *Tela.Detalhe("Campos")->Controles.at("FK_FORMATOIMPRESSAOCAMPO");
}

void Confere(TTelaGenerica& Tela, bool Recusa, const char* Texto) {
  if (!Editando(Tela.Detalhe("Campos")->DataSet) || !Recusa) return;
  Mensagem(Texto, 1);
  Tela.MantemFoco();
}

}  // namespace

void SoEtiquetasGraficas(TTelaGenerica& Tela) {
  // A dataset without this parameter is left as it is.
  if (TParam* P = Tela.DataSet().Params.FindParam("iFK_PadraoEtiqueta")) P->Value = TValor::Inteiro32(PadraoGrafico);
}

void MargemInferiorComoSuperior(TTelaGenerica& Tela) {
  TKvClientDataSet& L = Tela.DataSet();
  L.FieldByName("MARGEMINFERIOR").SetValue(L.FieldByName("MARGEMSUPERIOR").Value());
}

void NovoCampo(TTelaGenerica& Tela) {
  // The shared defaults go in first, so a value set below wins if both touch the same column.
  RegrasConfiguracaoEtiquetas::NovoCampo(Tela);
  TKvClientDataSet& C = Tela.Detalhe("Campos")->DataSet;
  C.FieldByName("ALINHAMENTO").SetAsString("E");
  C.FieldByName("NOMEFONTE").SetAsString("Arial");
  C.FieldByName("CORFONTE").SetAsString("clBlack");
  C.FieldByName("TAMANHOFONTE").SetAsInteger(9);
  for (const char* Estilo : {"FONTENEGRITO", "FONTEITALICO", "FONTESUBLINHADO"}) C.FieldByName(Estilo).SetAsString("N");
}

void NovaImagem(TTelaGenerica& Tela) {
  TKvClientDataSet& I = Tela.Detalhe("Imagens")->DataSet;
  I.FieldByName("COR").SetAsString("clBlack");
  I.FieldByName("CORBORDA").SetAsString("clBlack");
}

void GuardaFormato(TTelaGenerica& Tela) {
  ControleFormato(Tela).SetTag(Inteiro(Tela.Detalhe("Campos")->DataSet, "FK_FORMATOIMPRESSAOCAMPO"));
}

void MudaFormato(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Tela.Detalhe("Campos")->DataSet;
  if (!Editando(C)) return;
  const int Anterior = static_cast<int>(ControleFormato(Tela).Tag());
  const int Formato = Inteiro(C, "FK_FORMATOIMPRESSAOCAMPO");
  // From 1 to 8 the length is kept, since both are text formats; from 1 to 2 it becomes 0.254.
  if (Formato != Anterior && FormatoTexto(Anterior) && !FormatoTexto(Formato))
    C.FieldByName("COMPRIMENTO").SetAsFloat(0.254);
  // The new format becomes the one to compare with, so leaving the control again without a change
  // does not overwrite a length typed since.
  ControleFormato(Tela).SetTag(Formato);
}

void ConfereLinha(TTelaGenerica& Tela) {
  // A line equal to the height passes. An empty height counts as 0, so a positive line is then
  // refused.
  Confere(Tela, Decimal(Tela.Detalhe("Campos")->DataSet, "LINHA") > Decimal(Tela.DataSet(), "ALTURA"),
          "Linha maior a Altura da Etiqueta");
}

void ConfereColuna(TTelaGenerica& Tela) {
  Confere(Tela, Decimal(Tela.Detalhe("Campos")->DataSet, "COLUNA") > Decimal(Tela.DataSet(), "LARGURA"),
          "Coluna maior que a Largura da Etiqueta");
}

void HabilitaPeloTipoImagem(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Imagens");
  if (!Itens.Barra->EditandoItem()) return;
  const int Tipo = Inteiro(Itens.DataSet, "FK_TIPOIMAGEM");
  // Controles.at throws when the detail has no control of that name, so these names must match the
  // screen's definition.
  auto Habilita = [&Itens](const char* Campo, bool Valor) { Itens.Controles.at(Campo)->SetEnabled(Valor); };
  Habilita("ALTURA", Tipo != 3);
  Habilita("LARGURA", Tipo != 4 && Tipo != 5 && Tipo != 7);
  Habilita("FK_IMAGENS", Tipo == 1);
  Habilita("ESPESSURALINHA", Tipo != 1);
  Habilita("COR", Tipo != 1);
  Habilita("CORBORDA", Tipo >= 5);
}

void Reposiciona(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Campos");
  if (Tela.Barra().Modo() == 0 || Itens.Barra->EditandoItem()) return;
  bool Topo = true;
  long double Quantidade = 0, TopoDe = 0, TopoAte = 0, EsquerdaDe = 0, EsquerdaAte = 0;
  if (!AbreLibReposicionaLinhaColuna(&Tela, Topo, Quantidade, TopoDe, TopoAte, EsquerdaDe, EsquerdaAte)) return;
  TKvClientDataSet& D = Itens.DataSet;
  if (D.IsEmpty()) return;
  const int Atual = D.FieldByName("PK").AsInteger();
  // Moving a field changes its place in the order: the keys are taken first.
  std::vector<int> Chaves;
  for (D.First(); !D.Eof(); D.Next()) {
    const long double Linha = Decimal(D, "LINHA"), Coluna = Decimal(D, "COLUNA");
    // A field must lie in both ranges, ends included: with tops 10 to 20, one at 20 is taken and
    // one at 20.5 is not.
    if (Linha < TopoDe || Linha > TopoAte || Coluna < EsquerdaDe || Coluna > EsquerdaAte) continue;
    // This exclusion concerns tops alone; when columns move, such a field moves with the others.
    if (Topo && Linha >= 999) continue;
    Chaves.push_back(D.FieldByName("PK").AsInteger());
  }
  const char* Campo = Topo ? "LINHA" : "COLUNA";
  for (const int Chave : Chaves) {
    D.Locate("PK", {TValor::Inteiro32(Chave)}, 0);
    const double Valor = Decimal(D, Campo);
    D.Edit();
    D.FieldByName(Campo).SetAsFloat(static_cast<double>(Valor + Quantidade));
    D.Post();
  }
  // The walk and the moves changed the current row, so the one selected before is found again by
  // its key.
  D.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
}

}  // namespace RegrasConfiguracaoEtiquetasGrafica
