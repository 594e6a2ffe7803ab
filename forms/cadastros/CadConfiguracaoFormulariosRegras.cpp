#include "forms/cadastros/CadConfiguracaoFormulariosRegras.h"

#include <functional>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/forms/LibSelecaoEmpresas.h"
#include "Lib/printing/LibCompactaCampos.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/LibMensagem.h"
#include "platform/ui/Controles.h"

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

// Changes the area's fields that Muda picks, each once, keeping the current one.
void MudaCampos(TTelaGenerica& Tela, const std::function<bool(TClientDataSet& Campo)>& Escolhe,
                const std::function<void(TClientDataSet& Campo)>& Muda) {
  TKvClientDataSet& C = Campos(Tela);
  if (C.IsEmpty()) return;
  const int Atual = C.Pk();
  std::vector<int> Escolhidos;
  for (int I = 1; I <= C.RecordCount(); ++I)
    C.LeRegistro(I, [&] {
      if (Escolhe(C)) Escolhidos.push_back(C.Pk());
    });
  for (const int Pk : Escolhidos) {
    C.Locate("PK", {TValor::Inteiro32(Pk)}, 0);
    C.Edit();
    Muda(C);
    C.Post();
  }
  C.Locate("PK", {TValor::Inteiro32(Atual)}, 0);
}

// Only while the layout is edited and neither its area nor a field is.
bool PodeMudarCampos(TTelaGenerica& Tela) {
  return Tela.Barra().Modo() != 0 && !Tela.Detalhe("Campos")->Barra->EditandoItem() &&
         !Tela.Detalhe("Loops")->Barra->EditandoItem() && !Areas(Tela).IsEmpty();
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

void ConfereTipoLoop(TTelaGenerica& Tela) {
  auto& Editor = dynamic_cast<TCadConfiguracaoFormularios&>(Tela);
  TKvClientDataSet& A = Areas(Tela);
  if (A.State() == TDataSetState::dsBrowse || A.FieldByName("FK_TIPOLOOP").IsNull()) return;
  TTelaGenerica::TDetalhe& D = *Tela.Detalhe("Loops");
  TWinControl* Inicial = D.Controles.at("LINHAINICIAL");
  TWinControl* Final = D.Controles.at("LINHAFINAL");
  if (Inteiro(A, "FK_TIPOLOOP") >= 2) {
    Inicial->SetEnabled(true);
    Final->SetEnabled(Layout(Tela).FieldByName("LOOPVARIAVEL").AsString() != "S");
    return;
  }
  if (Inteiro(A, "LINHAINICIAL") != 0 || Inteiro(A, "LINHAFINAL") != 0) {
    if (Mensagem("Eliminacao de Linha Inicial e Final de Loop ?", 3) != mrYes) {
      const int Anterior = Editor.TipoLoopAnterior();
      if (Anterior) A.FieldByName("FK_TIPOLOOP").SetAsInteger(Anterior);
      else A.FieldByName("FK_TIPOLOOP").Clear();
      Tela.MantemFoco();
      return;
    }
    A.FieldByName("LINHAINICIAL").SetAsInteger(0);
    A.FieldByName("LINHAFINAL").SetAsInteger(0);
  }
  Inicial->SetEnabled(false);
  Final->SetEnabled(false);
}

void Reposiciona(TTelaGenerica& Tela) {
  if (!PodeMudarCampos(Tela)) return;
  bool Linhas = true;
  int Quantidade = 0, LinhaDe = 0, LinhaAte = 0, ColunaDe = 0, ColunaAte = 0;
  if (!AbreLibReposicionaLinhaColuna2(&Tela, Linhas, Quantidade, LinhaDe, LinhaAte, ColunaDe, ColunaAte)) return;
  const char* Coluna = Linhas ? "LINHA" : "COLUNA";
  MudaCampos(
      Tela,
      [&](TClientDataSet& C) {
        const int Linha = Inteiro(C, "LINHA"), Col = Inteiro(C, "COLUNA");
        return Linha >= LinhaDe && Linha <= LinhaAte && Col >= ColunaDe && Col <= ColunaAte &&
               (!Linhas || Linha != 999);
      },
      [&](TClientDataSet& C) { C.FieldByName(Coluna).SetAsInteger(Inteiro(C, Coluna) + Quantidade); });
}

void CompactaCampos(TTelaGenerica& Tela) {
  if (!PodeMudarCampos(Tela)) return;
  bool Compacta = true, Recalcula = false;
  if (!AbreLibCompactaCampos(&Tela, Compacta, Recalcula)) return;
  // 1.65 as a fraction, so that whole columns convert exactly.
  const auto Converte = [Compacta](int Valor) { return Compacta ? Valor * 165 / 100 : Valor * 100 / 165; };
  MudaCampos(
      Tela, [&](TClientDataSet& C) { return C.FieldByName("COMPACTADO").AsString() != (Compacta ? "S" : "N"); },
      [&](TClientDataSet& C) {
        C.FieldByName("COMPACTADO").SetAsString(Compacta ? "S" : "N");
        C.FieldByName("COLUNA").SetAsInteger(Converte(Inteiro(C, "COLUNA")));
        if (Recalcula && Inteiro(C, "TAMANHO") != 0) C.FieldByName("TAMANHO").SetAsInteger(Converte(Inteiro(C, "TAMANHO")));
      });
}

void Duplica(TTelaGenerica& Tela) {
  if (Layout(Tela).IsEmpty() || Tela.Barra().Modo() != 0) return;
  const int Empresa = AbreLibSelecaoEmpresas(&Tela, true);
  if (Empresa == 0 || !Tela.Barra().AtualizaRegistroAtual()) return;
  TKvClientDataSet& Copia = dynamic_cast<TCadConfiguracaoFormularios&>(Tela).cdsCopiaConfigFormularios;
  Copia.Close();
  Copia.FetchParams();
  Copia.Params.ParamByName("IPKCONFIGFORMULARIO").Value = TValor::Inteiro32(Layout(Tela).Pk());
  Copia.Params.ParamByName("IPKEMPRESADESTINO").Value = TValor::Inteiro32(Empresa);
  Copia.Abre();
  const int Nova = Copia.IsEmpty() ? 0 : Copia.FieldByName("IRESULT").AsInteger();
  Copia.Close();
  if (Nova != 0 && Empresa == KvAmbiente().PkEmpresa()) Tela.Barra().VaiParaRegistro(Nova, true);
}

}  // namespace RegrasConfiguracaoFormularios
