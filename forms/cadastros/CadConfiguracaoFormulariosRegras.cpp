#include "forms/cadastros/CadConfiguracaoFormulariosRegras.h"

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"

namespace RegrasConfiguracaoFormularios {

namespace {

const char* const LinhaAlemDoFormulario = "Linha maior que o Tamanho do Formulario";

int Inteiro(TClientDataSet& D, const char* Campo) {
  const TField& F = D.FieldByName(Campo);
  return F.IsNull() ? 0 : static_cast<int>(F.AsFloat());
}

TKvClientDataSet& Layout(TTelaGenerica& Tela) { return Tela.DataSet(); }
TKvClientDataSet& Areas(TTelaGenerica& Tela) { return Tela.Detalhe("Loops")->DataSet; }
TKvClientDataSet& Campos(TTelaGenerica& Tela) { return Tela.Detalhe("Campos")->DataSet; }

// Shows the message (of the kind given) and keeps the focus on the value when
// Recusa holds while the row is edited.
void Confere(TTelaGenerica& Tela, TClientDataSet& D, bool Recusa, const char* Texto, int Tipo = 1) {
  if (D.State() == TDataSetState::dsBrowse || !Recusa) return;
  Mensagem(Texto, Tipo);
  Tela.MantemFoco();
}

void ConfereLinhaDoLayout(TTelaGenerica& Tela, TClientDataSet& D, const char* Campo) {
  Confere(Tela, D, Inteiro(D, Campo) > Inteiro(Layout(Tela), "TAMANHOFORMULARIO"), LinhaAlemDoFormulario);
}

void SoSupervisor(TCustomButton* Botao) {
  if (KvAmbiente().SupervisorGeral) return;
  Mensagem("Apenas Usuários Supervisores podem executar esta operação", 1);
  Botao->InterrompeProcesso();
}

// Line 999 prints on the item's last line, where a wrapping field has no room.
void ConfereLinha999(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  Confere(Tela, C,
          Inteiro(Areas(Tela), "FK_TIPOLOOP") >= 2 && Inteiro(C, "LINHA") == 999 &&
              C.FieldByName("QUEBRALINHA").AsString() == "S",
          "Linha 999 não podem ser utilizados para campos com quebra de linha.");
}

}  // namespace

void RecusaAlteracao(TTelaGenerica& Tela) { SoSupervisor(Tela.Barra().BotaoAltera()); }

void RecusaExclusao(TTelaGenerica& Tela) { SoSupervisor(Tela.Barra().BotaoExclue()); }

void ParametrosLayouts(TTelaGenerica& Tela) {
  TParams& P = Layout(Tela).Params;
  const int Tipo = dynamic_cast<TCadConfiguracaoFormularios&>(Tela).Tipo();
  P.ParamByName("FK_FINALIDADEFORMULARIO").Value = TValor::Inteiro32(Tipo + 1);
  P.ParamByName("FormularioGrafico").Value = TValor::Texto("N");
}

void NovoLayout(TTelaGenerica& Tela) {
  const int Tipo = dynamic_cast<TCadConfiguracaoFormularios&>(Tela).Tipo();
  Layout(Tela).FieldByName("FK_FINALIDADEFORMULARIO").SetAsInteger(Tipo + 1);
}

void NovoCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  C.FieldByName("LINHA").SetAsInteger(0);
  C.FieldByName("COLUNA").SetAsInteger(0);
  C.FieldByName("COMPACTADO").SetAsString("S");
  C.FieldByName("EXPANDIDO").SetAsString("N");
  C.FieldByName("NEGRITO").SetAsString("N");
  C.FieldByName("ROTACAO").SetAsInteger(0);
  C.FieldByName("FK_AREALOOPIMPRIMIR").SetAsInteger(Inteiro(Areas(Tela), "FK_TIPOLOOP"));
  C.FieldByName("FK_FORMATOIMPRESSAOCAMPO").SetAsInteger(1);
  PadroesCampo(Tela);
}

void PadroesCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  for (const char* Zero : {"POSICAOINICIAL", "POSICAOFINAL", "TAMANHO", "INTEIROS", "DECIMAIS"})
    C.FieldByName(Zero).SetAsInteger(0);
  C.FieldByName("OCORRENCIA").SetAsInteger(1);
  for (const char* Nao : {"CAMPORODAPE", "QUEBRALINHA", "ZEROSAESQUERDA", "SUPRIMEVALORZERO", "ANO4DIGITOS"})
    C.FieldByName(Nao).SetAsString("N");
  C.FieldByName("SEPARADORMILHAR").SetAsString("S");
}

void GravaArea(TTelaGenerica& Tela) {
  TKvClientDataSet& A = Areas(Tela);
  A.FieldByName("QUANTIDADELINHAS").SetAsInteger(Inteiro(A, "LINHAFINAL") - Inteiro(A, "LINHAINICIAL") + 1);
}

void ConfereLinhaPortCat(TTelaGenerica& Tela) { ConfereLinhaDoLayout(Tela, Layout(Tela), "LINHAPORTCAT"); }

void ConfereLinhaFolha(TTelaGenerica& Tela) { ConfereLinhaDoLayout(Tela, Layout(Tela), "LINHAFOLHA"); }

void ConfereLinhaInicial(TTelaGenerica& Tela) { ConfereLinhaDoLayout(Tela, Areas(Tela), "LINHAINICIAL"); }

void ConfereLinhaFinal(TTelaGenerica& Tela) {
  TKvClientDataSet& A = Areas(Tela);
  if (A.State() == TDataSetState::dsBrowse) return;
  if (Inteiro(A, "LINHAFINAL") > Inteiro(Layout(Tela), "TAMANHOFORMULARIO"))
    return Confere(Tela, A, true, LinhaAlemDoFormulario);
  Confere(Tela, A,
          Layout(Tela).FieldByName("LOOPVARIAVEL").AsString() != "S" &&
              Inteiro(A, "LINHAFINAL") < Inteiro(A, "LINHAINICIAL"),
          "Linha Final não pode ser menor que Linha Inicial.", 2);
}

void ConfereLinhaCampo(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  if (Inteiro(Areas(Tela), "FK_TIPOLOOP") < 2)
    return Confere(Tela, C, Inteiro(C, "LINHA") > Inteiro(Layout(Tela), "TAMANHOFORMULARIO"), LinhaAlemDoFormulario);
  ConfereLinha999(Tela);
}

void ConfereQuebraLinha(TTelaGenerica& Tela) { ConfereLinha999(Tela); }

void ConferePosicaoFinal(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  Confere(Tela, C, Inteiro(C, "POSICAOFINAL") < Inteiro(C, "POSICAOINICIAL"),
          "Posicao Inicial maior que Posicao Final.");
}

void ConfereOcorrencia(TTelaGenerica& Tela) {
  TKvClientDataSet& C = Campos(Tela);
  Confere(Tela, C, Inteiro(C, "OCORRENCIA") < 1, "Valor minimo = 1.");
}

}  // namespace RegrasConfiguracaoFormularios
