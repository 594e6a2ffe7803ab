#include "forms/cadastros/CadConfigFormulariosGraficaRegras.h"

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"
#include "forms/cadastros/CadConfiguracaoFormulariosRegras.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

namespace RegrasConfigFormulariosGrafica {

namespace {

// The fixed area's kind: its fields print once, where they are placed.
constexpr int AreaFixa = 1;
// The print format of multi-line text.
constexpr int FormatoMultiLinha = 8;

int Inteiro(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : static_cast<int>(F.AsFloat());
}

double Decimal(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : F.AsFloat();
}

bool Editando(TClientDataSet& D) { return D.State() == TDataSetState::dsEdit || D.State() == TDataSetState::dsInsert; }

TKvClientDataSet& Areas(TTelaGenerica& Tela) { return Tela.Detalhe("Loops")->DataSet; }
TKvClientDataSet& Campos(TTelaGenerica& Tela) { return Tela.Detalhe("Campos")->DataSet; }
TWinControl& ControleCampo(TTelaGenerica& Tela, const char* Campo) {
  return *Tela.Detalhe("Campos")->Controles.at(Campo);
}

void Obrigatorio(TTelaGenerica& Tela, const char* Campo, bool Valor) {
  dynamic_cast<TKvDbEditNum&>(ControleCampo(Tela, Campo)).Kovra()->SetObrigatorio(Valor);
}

}  // namespace

void NovoCampo(TTelaGenerica& Tela) {
  RegrasConfiguracaoFormularios::NovoCampo(Tela);
  PadroesCampo(Tela);
}

void PadroesCampo(TTelaGenerica& Tela) {
  RegrasConfiguracaoFormularios::PadroesCampo(Tela);
  TKvClientDataSet& C = Campos(Tela);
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

void ConfereTipoLoop(TTelaGenerica& Tela) {
  auto& Editor = dynamic_cast<TCadConfiguracaoFormularios&>(Tela);
  TKvClientDataSet& A = Areas(Tela);
  if (!Editando(A) || A.FieldByName("FK_TIPOLOOP").IsNull()) return;
  const char* const Coordenadas[] = {"LINHAINICIAL", "QUANTIDADELINHAS", "DISTANCIAENTRELINHAS"};
  TTelaGenerica::TDetalhe& D = *Tela.Detalhe("Loops");
  const auto Habilita = [&D, &Coordenadas](bool Valor) {
    for (const char* Campo : Coordenadas) D.Controles.at(Campo)->SetEnabled(Valor);
  };
  if (Inteiro(A, "FK_TIPOLOOP") > AreaFixa) return Habilita(true);
  bool Zeradas = true;
  for (const char* Campo : Coordenadas) Zeradas = Zeradas && Decimal(A, Campo) == 0;
  if (!Zeradas) {
    if (Mensagem("Elimina Coordenadas do Loop ?", 3) != mrYes) {
      const int Anterior = Editor.TipoLoopAnterior();
      if (Anterior) A.FieldByName("FK_TIPOLOOP").SetAsInteger(Anterior);
      else A.FieldByName("FK_TIPOLOOP").Clear();
      Tela.MantemFoco();
      return;
    }
    for (const char* Campo : Coordenadas) A.FieldByName(Campo).SetAsInteger(0);
  }
  Habilita(false);
}

void EditaCampo(TTelaGenerica& Tela) {
  const int Formato = Inteiro(Campos(Tela), "FK_FORMATOIMPRESSAOCAMPO");
  ControleCampo(Tela, "FK_FORMATOIMPRESSAOCAMPO").SetTag(Formato);
  Obrigatorio(Tela, "ALTURA", Formato == FormatoMultiLinha);
  Obrigatorio(Tela, "COMPRIMENTO", Formato == FormatoMultiLinha);
  RegrasConfiguracaoFormularios::HabilitaAreaImpressao(Tela);
}

void MudaFormato(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  if (!Editando(C)) return;
  TWinControl& Controle = ControleCampo(Tela, "FK_FORMATOIMPRESSAOCAMPO");
  const int Formato = Inteiro(C, "FK_FORMATOIMPRESSAOCAMPO");
  Obrigatorio(Tela, "ALTURA", Formato == FormatoMultiLinha);
  Obrigatorio(Tela, "COMPRIMENTO", Formato == FormatoMultiLinha);
  if (Formato == FormatoMultiLinha && Formato != static_cast<int>(Controle.Tag())) {
    C.FieldByName("TAMANHO").SetAsInteger(0);
    C.FieldByName("QUEBRALINHA").SetAsString("N");
  }
  Controle.SetTag(Formato);
}

void EscolheTipoImagem(TTelaGenerica& Tela) {
  RegrasConfiguracaoFormularios::CopiaDescricao(Tela, "Imagens", "FK_TIPOIMAGEM", "DESCRICAOTIPOIMAGEM");
  HabilitaPeloTipoImagem(Tela);
}

void HabilitaPeloTipoImagem(TTelaGenerica& Tela) {
  TTelaGenerica::TDetalhe& Itens = *Tela.Detalhe("Imagens");
  if (!Itens.Barra->EditandoItem()) return;
  const int Tipo = Inteiro(Itens.DataSet, "FK_TIPOIMAGEM");
  if (Tipo < 1 || Tipo > 8) return;
  auto Habilita = [&Itens](const char* Campo, bool Valor) { Itens.Controles.at(Campo)->SetEnabled(Valor); };
  // 1 picture, 2 line, 3 horizontal, 4 vertical, 5 square, 6 rectangle, 7 circle, 8 ellipse.
  Habilita("ALTURA", Tipo != 3);
  Habilita("LARGURA", Tipo != 4 && Tipo != 5 && Tipo != 7);
  Habilita("FK_IMAGENS", Tipo == 1);
  Habilita("ESPESSURALINHA", Tipo != 1);
  Habilita("COR", Tipo != 1);
  Habilita("CORBORDA", Tipo >= 5);
}

}  // namespace RegrasConfigFormulariosGrafica
