// The graphic form layout editor over a real database: the kind's graphic
// layouts, caption and invoice page, the defaults of a new layout, the
// fixed area, format 8, the inputs by picture kind, "R" in millimetres and
// the transfer text exported and imported into another company.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/cadastros/CadConfigFormulariosGrafica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 1, kind 3 (invoices): the graphic layout 201 (code 1, followed by
// the graphic layout 203) with the picture 1 and a line, its fixed area 21 (coordinates 5, 40, 4) with the
// fields 31 to 33 at tops 10, 20 and 999 and a filter, and the item area 22;
// the text layout 202 (code 0) of the same kind.
void PreparaLayouts(TSessaoTelas& Sessao) {
  // Parents come before the rows that refer to them, so layout 203 is inserted ahead of 201, which
  // names it as its follow-on. The purpose key is the kind plus one: kind 3 is stored as 4 here,
  // and a new layout of kind 5 is expected with 6.
  Sessao.Executa(
      {"insert into IMAGENS (PK, CODIGO, DESCRICAO) values (1, 1, 'Logo')",
       "insert into TABELASDISPONIVEIS (PK, CODIGO, CAMINHO, FK_FINALIDADEFORMULARIO) values (901, 901, 'Notas', 4)",
       "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, GRAFICO)"
       " values (203, 2, 'Nota A4 seguinte', 1, 4, 'S')",
       "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, GRAFICO,"
       " FK_CONFIGURACAOFORMULARIOS, RETRATO, NUMERODEVIAS, MARGEMSUPERIOR, MARGEMESQUERDA, LINHAFOLHA, COLUNAFOLHA,"
       " NOMEFONTEFOLHA, CORFONTEFOLHA, TAMANHOFONTEFOLHA) values (201, 1, 'Nota A4', 1, 4, 'S', 203, 'N', 2, 10.5, 3,"
       " 280, 180, 'Arial', 'clRed', 8)",
       "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, GRAFICO)"
       " values (202, 0, 'Nota contínua', 1, 4, 'N')",
       "insert into IMAGENSFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_IMAGENS, FK_TIPOIMAGEM, TOPO, ESQUERDA,"
       " ALTURA, LARGURA, ESPESSURALINHA, COR, CORBORDA) values (41, 201, 1, 1, 5, 5, 20, 40, 1, 'clBlack', 'clBlack')",
       "insert into IMAGENSFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOIMAGEM, TOPO, ESQUERDA, ALTURA, LARGURA,"
       " ESPESSURALINHA, COR, CORBORDA) values (42, 201, 3, 30, 0, 0, 190, 2, 'clBlue', 'clBlack')",
       "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, QUANTIDADELINHAS,"
       " DISTANCIAENTRELINHAS, ALTURABANDA) values (21, 201, 1, 5, 40, 4, 5)",
       "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, QUANTIDADELINHAS,"
       " DISTANCIAENTRELINHAS, ALTURABANDA) values (22, 201, 2, 60, 100, 5, 5)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TEXTOFIXO, OCORRENCIA,"
       " QUEBRALINHA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO, NOMEFONTE, TAMANHOFONTE)"
       " values (31, 21, 10, 10, 'Cliente', 1, 'N', 1, 1, 'Arial', 9)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TEXTOFIXO, OCORRENCIA,"
       " QUEBRALINHA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO, NOMEFONTE, TAMANHOFONTE)"
       " values (32, 21, 20, 50, 'Total', 1, 'N', 1, 1, 'Arial', 9)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TEXTOFIXO, OCORRENCIA,"
       " QUEBRALINHA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO, NOMEFONTE, TAMANHOFONTE)"
       " values (33, 21, 999, 0, 'Fim', 1, 'N', 1, 1, 'Arial', 9)",
       "insert into FILTROSLOOPFORMULARIOS (PK, FK_LOOPFORMULARIOS, FK_TABELASDISPONIVEIS, FILTRO)"
       " values (51, 21, 901, 'PK > 0')"});
}

// The members are built in the order declared and destroyed in reverse, so the window driver and
// the answer script exist before the form and outlive it. The script's texts accumulate over the
// life of one editor, which is why some tests compare just the texts added since a given count.
struct TEditor {
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfigFormulariosGrafica Tela{nullptr};
  // The kind is set before the opening because it decides which layouts are loaded. A key of 0
  // asks for no particular layout; the tests that need the prepared details open 201.
  TEditor(int Tipo, int Chave) {
    Tela.AtribuiTipo(Tipo);
    Tela.Abre(Chave);
    Tela.Show();
  }
  // The name must be that of a detail the form has, since the result is dereferenced at once.
  TTelaGenerica::TDetalhe& Detalhe(const char* Nome) { return *Tela.Detalhe(Nome); }
  static void Clica(TTelaGenerica::TDetalhe& D, TKvCustomToolBarDetalhe::TBotao B) { D.Barra->Botao(B)->Click(); }
  // The value typed in the detail's input and the focus taken to another.
  void Digita(TTelaGenerica::TDetalhe& D, const char* Campo, const std::string& Valor, const char* Proximo) {
    // The input needs the focus before the value is set, because the tests rely on what happens
    // when it is left. The value goes in through the dataset and not by keystrokes. Proximo must
    // be another input than Campo, and when the value is refused the focus is expected back on
    // Campo.
    Tela.FocusControl(D.Controles.at(Campo));
    D.DataSet.FieldByName(Campo).SetAsString(Valor);
    Tela.FocusControl(D.Controles.at(Proximo));
  }
};

// The cast to a reference throws std::bad_cast for a control of another class, so a wrong field
// name or a changed input class fails the test instead of reading as "not required".
bool Obrigatorio(TWinControl* Controle) {
  return dynamic_cast<TKvDbEditNum&>(*Controle).Kovra()->Obrigatorio();
}

}  // namespace

// The kind's graphic layouts only; the caption with the kind's title (none
// for kind 12) and the invoice page for kind 3 alone.
TEST(CadConfigFormulariosGrafica, TipoDoFormulario) {
  // The caption of kind 12 keeps two spaces, one from each side of the empty title. A Pk of 0
  // stands for an empty dataset: the prepared layouts are all of kind 3, so the other two kinds
  // find none. For kind 3 the editor stands on 203, not on the text layout 202.
  const struct {
    int Tipo;
    const char* Caption;
    bool PaginaNota;
    int Pk;
  } Casos[] = {
      {3, "Configuração de Notas de Saída Gráfica - Consulta", true, 203},
      {12, "Configuração de  Gráfica - Consulta", false, 0},
      {0, "Configuração de Pedidos de Entrada Gráfica - Consulta", false, 0},
  };
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    TEditor E(C.Tipo, 0);
    EXPECT_EQ(E.Tela.Caption(), C.Caption);
    EXPECT_EQ(dynamic_cast<TTabSheet&>(*E.Tela.FindComponent("TabInformacoesNotaFiscal")).TabVisible(), C.PaginaNota);
    // The key is read only when there is a row; an empty dataset counts as 0 to match the table.
    EXPECT_EQ(E.Tela.DataSet().IsEmpty() ? 0 : E.Tela.DataSet().Pk(), C.Pk);
  }
}

// A new layout saved with only its description: the kind, the graphic flag,
// the margins, one copy, portrait and the fonts of the two texts.
TEST(CadConfigFormulariosGrafica, NovoLayoutComPadroes) {
  TSessaoTelas Sessao;
  // No layouts are prepared here, so the saved row is the only one in the table and the query
  // below needs no condition. Kind 5 is stored as purpose 6.
  TEditor E(5, 0);
  E.Tela.Barra().BotaoInclue()->Click();
  // The bar's mode is 1 while inserting, 2 while altering and 0 while browsing. Stopping here
  // keeps a refused insertion from writing the description into a dataset that is not in edit.
  ASSERT_EQ(E.Tela.Barra().Modo(), 1);
  E.Tela.DataSet().FieldByName("DESCRICAO").SetAsString("Orçamento A4");
  E.Tela.Barra().BotaoGrava()->Click();
  // The texts are printed on failure, so a refused save shows which message stopped it.
  EXPECT_TRUE(E.Roteiro.Textos().empty()) << ::testing::PrintToString(E.Roteiro.Textos());
  EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, FK_FINALIDADEFORMULARIO, GRAFICO, MARGEMSUPERIOR, MARGEMESQUERDA,"
                          " NUMERODEVIAS, RETRATO, NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, NOMEFONTEFOLHA,"
                          " CORFONTEFOLHA, TAMANHOFONTEFOLHA, FONTENEGRITOFOLHA, FONTEITALICOFOLHA,"
                          " FONTESUBLINHADOFOLHA, NOMEFONTEPCAT, CORFONTEPCAT, TAMANHOFONTEPCAT, FONTENEGRITOPCAT"
                          " from CONFIGURACAOFORMULARIOS"),
            (TLinhas{{"1", "6", "S", "14.0", "0.0", "1", "S", "N", "N", "N", "Arial", "clBlack", "9", "N", "N", "N",
                      "Arial", "clBlack", "9", "N"}}));
}

// A new field's defaults and font; format 8 makes the height and the length
// required and drops the size and the wrap; another format frees them.
TEST(CadConfigFormulariosGrafica, CampoNovoEFormatoMultiLinha) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  E.Tela.Barra().BotaoAltera()->Click();
  // The last area is 22, the item area of kind 2, and the new field's print area below is expected
  // to follow it with "2". In the fixed area 21 the field's own area is 1.
  E.Detalhe("Loops").DataSet.Last();
  TTelaGenerica::TDetalhe& Campos = E.Detalhe("Campos");
  TEditor::Clica(Campos, TKvCustomToolBarDetalhe::bInclue);
  TKvClientDataSet& C = Campos.DataSet;
  for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, const char*>>{
           {"FK_AREALOOPIMPRIMIR", "2"}, {"FK_FORMATOIMPRESSAOCAMPO", "1"}, {"OCORRENCIA", "1"},
           {"SEPARADORMILHAR", "S"}, {"QUEBRALINHA", "N"}, {"NOMEFONTE", "Arial"}, {"CORFONTE", "clBlack"},
           {"TAMANHOFONTE", "9"}, {"FONTENEGRITO", "N"}, {"FONTEITALICO", "N"}, {"FONTESUBLINHADO", "N"}}) {
    SCOPED_TRACE(Campo);
    EXPECT_EQ(C.FieldByName(Campo).AsString(), Valor);
  }
  // Shows that the height starts out optional, so the requirement found further down comes from
  // the change to format 8.
  EXPECT_FALSE(Obrigatorio(Campos.Controles.at("ALTURA")));
  // Both values are planted to be dropped: entering format 8 must bring the size from 30 to 0 and
  // the wrap from "S" to "N".
  C.FieldByName("TAMANHO").SetAsInteger(30);
  C.FieldByName("QUEBRALINHA").SetAsString("S");
  E.Digita(Campos, "FK_FORMATOIMPRESSAOCAMPO", "8", "LINHA");
  EXPECT_TRUE(Obrigatorio(Campos.Controles.at("ALTURA")));
  EXPECT_TRUE(Obrigatorio(Campos.Controles.at("COMPRIMENTO")));
  EXPECT_EQ(C.FieldByName("TAMANHO").AsInteger(), 0);
  EXPECT_EQ(C.FieldByName("QUEBRALINHA").AsString(), "N");
  // Leaving format 8 unchanged keeps what was typed after it.
  C.FieldByName("TAMANHO").SetAsInteger(12);
  // The input is left again with the same 8. Size 12 survives, so the clearing depends on the
  // format having changed and not on the focus leaving it.
  E.Digita(Campos, "FK_FORMATOIMPRESSAOCAMPO", "8", "LINHA");
  EXPECT_EQ(C.FieldByName("TAMANHO").AsInteger(), 12);
  // The way back is checked on the same row: both measures lose the requirement that format 8 gave
  // them.
  E.Digita(Campos, "FK_FORMATOIMPRESSAOCAMPO", "1", "LINHA");
  EXPECT_FALSE(Obrigatorio(Campos.Controles.at("ALTURA")));
  EXPECT_FALSE(Obrigatorio(Campos.Controles.at("COMPRIMENTO")));
  EXPECT_TRUE(E.Roteiro.Textos().empty()) << ::testing::PrintToString(E.Roteiro.Textos());
}

// Each value refused with its message and the focus kept on it, or
// accepted; a field that does not wrap prints in its own area.
TEST(CadConfigFormulariosGrafica, ConferenciasDoCampo) {
  // The cases go in pairs around each limit: occurrence 0 is refused and 1 accepted, a final
  // position of 4 is refused against an initial 5 and 5 is accepted. Top 999 is refused only with
  // a wrap and in the item area, so it passes without the wrap or in the fixed area. The last case
  // reaches the same refusal from the other side, with 999 set first and the wrap typed
  // afterwards.
  const struct {
    bool AreaDeItens;
    const char* Coluna;
    const char* Valor;
    const char* Antes;     // "COLUNA=valor" set first; empty: none
    const char* Mensagem;  // empty: accepted
  } Casos[] = {
      {false, "OCORRENCIA", "0", "", "Valor minimo = 1."},
      {false, "OCORRENCIA", "1", "", ""},
      {false, "POSICAOFINAL", "4", "POSICAOINICIAL=5", "Posicao Inicial maior que Posicao Final."},
      {false, "POSICAOFINAL", "5", "POSICAOINICIAL=5", ""},
      {true, "LINHA", "999", "QUEBRALINHA=S", "Linha 999 não podem ser utilizados para campos com quebra de linha."},
      {true, "LINHA", "999", "", ""},
      {false, "LINHA", "999", "QUEBRALINHA=S", ""},
      {true, "QUEBRALINHA", "S", "LINHA=999",
       "Linha 999 não podem ser utilizados para campos com quebra de linha."},
  };
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  TTelaGenerica::TDetalhe& Areas = E.Detalhe("Loops");
  TTelaGenerica::TDetalhe& Campos = E.Detalhe("Campos");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Coluna) + " " + C.Valor + " " + C.Antes);
    E.Tela.Barra().BotaoAltera()->Click();
    ASSERT_EQ(E.Tela.Barra().Modo(), 2);
    // The prepared areas are 21, fixed, and 22, of items, so the first and the last row select
    // between them. This comes before the insertion because the new field belongs to the area that
    // is current.
    C.AreaDeItens ? Areas.DataSet.Last() : Areas.DataSet.First();
    TEditor::Clica(Campos, TKvCustomToolBarDetalhe::bInclue);
    const std::string Antes = C.Antes;
    // Splits at the equals sign: "LINHA=999" gives the field LINHA and the value 999. It is set
    // straight in the dataset, without passing through the input.
    if (!Antes.empty())
      Campos.DataSet.FieldByName(Antes.substr(0, Antes.find('='))).SetAsString(Antes.substr(Antes.find('=') + 1));
    // One editor serves all the cases and its texts accumulate. Counting here, after the preceding
    // value was set, leaves just the messages caused by the value under test.
    const size_t Textos = E.Roteiro.Textos().size();
    E.Digita(Campos, C.Coluna, C.Valor, "COLUNA");
    const std::vector<std::string> Todos = E.Roteiro.Textos();
    // The whole list of new texts is compared, so a second message, or one on an accepted value,
    // fails too.
    EXPECT_EQ(std::vector<std::string>(Todos.begin() + static_cast<long>(Textos), Todos.end()),
              *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    // The focus must be on the checked input exactly when a message is expected; an accepted value
    // lets it move on to COLUNA. The first character of the message tells an empty text from a
    // filled one.
    EXPECT_EQ(E.Tela.ActiveControl() == Campos.Controles.at(C.Coluna), *C.Mensagem != 0);
    // The comparison goes through std::string because two char pointers would be compared by
    // address. The case runs in the item area, where the print area must still be 2 after the wrap
    // was refused.
    if (C.Coluna == std::string("QUEBRALINHA")) {
      EXPECT_EQ(Campos.DataSet.FieldByName("FK_AREALOOPIMPRIMIR").AsInteger(), 2);
    }
    // The unfinished field is dropped and its bar put back to browsing before the layout itself is
    // cancelled. The "Sim" is queued ahead of that click because the question is answered while
    // the click runs. Mode 0 is then required, or the next case would not start from a browsing
    // editor.
    Campos.DataSet.Cancel();
    Campos.Barra->ModoConsulta();
    E.Roteiro.Responde("Sim");
    E.Tela.Barra().BotaoCancela()->Click();
    ASSERT_EQ(E.Tela.Barra().Modo(), 0);
  }
}

// "Área para Impressão" is chosen only for a field that wraps in the fixed
// area; truncating brings it back to the field's own area. "R" waits while
// the field is edited.
TEST(CadConfigFormulariosGrafica, AreaParaImpressao) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  E.Tela.Barra().BotaoAltera()->Click();
  E.Detalhe("Loops").DataSet.First();
  TTelaGenerica::TDetalhe& Campos = E.Detalhe("Campos");
  // The control kept for this field is a combo box that contains the real input, so whether the
  // user can choose is read from the inner edit.
  TWinControl* Area = dynamic_cast<TKvCustomComboBox1&>(*Campos.Controles.at("FK_AREALOOPIMPRIMIR")).Edit();
  TEditor::Clica(Campos, TKvCustomToolBarDetalhe::bInclue);
  // A new field does not wrap, so the choice of area starts out closed.
  EXPECT_FALSE(Area->Enabled());
  auto* Reposiciona = TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnReposiciona");
  EXPECT_FALSE(Reposiciona->Enabled());
  E.Digita(Campos, "QUEBRALINHA", "S", "COLUNA");
  EXPECT_TRUE(Area->Enabled());
  // Area 2 is chosen while the wrap allows it, so that truncating has something to undo: it must
  // return to 1, the fixed area's own, besides closing the choice.
  Campos.DataSet.FieldByName("FK_AREALOOPIMPRIMIR").SetAsInteger(2);
  E.Digita(Campos, "QUEBRALINHA", "N", "COLUNA");
  EXPECT_FALSE(Area->Enabled());
  EXPECT_EQ(Campos.DataSet.FieldByName("FK_AREALOOPIMPRIMIR").AsInteger(), 1);
  // Cancelling the field is enough to release "R"; the layout itself is still being altered.
  TEditor::Clica(Campos, TKvCustomToolBarDetalhe::bCancela);
  EXPECT_TRUE(Reposiciona->Enabled());
  EXPECT_TRUE(E.Roteiro.Textos().empty()) << ::testing::PrintToString(E.Roteiro.Textos());
}

// The fixed area has no coordinates: asked before they are dropped, Não
// puts the item kind back, Sim zeroes and disables them; an item kind
// enables them again.
TEST(CadConfigFormulariosGrafica, AreaFixaSemCoordenadas) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  // Filters and fields go before the area they belong to. With 21 removed, 22 is the only area
  // left, so the detail already stands on it and its coordinates 60, 100 and 5 are the ones at
  // stake.
  Sessao.Executa({"delete from FILTROSLOOPFORMULARIOS", "delete from CAMPOSFORMULARIOSELECIONADOS",
                  "delete from LOOPFORMULARIOS where PK = 21"});
  TEditor E(3, 201);
  E.Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Areas = E.Detalhe("Loops");
  TEditor::Clica(Areas, TKvCustomToolBarDetalhe::bAltera);
  TKvClientDataSet& A = Areas.DataSet;
  // The answer has to be queued first, because the question comes up while Digita takes the focus
  // away from the kind.
  E.Roteiro.Responde("Não");
  E.Digita(Areas, "FK_TIPOLOOP", "1", "ALTURABANDA");
  EXPECT_EQ(E.Roteiro.Textos(), std::vector<std::string>{"Elimina Coordenadas do Loop ?"});
  // After "Não" nothing is lost: the kind returns from 1 to 2, the first coordinate is still 60
  // and the focus is back on the kind.
  EXPECT_EQ(A.FieldByName("FK_TIPOLOOP").AsInteger(), 2);
  EXPECT_EQ(A.FieldByName("LINHAINICIAL").AsFloat(), 60);
  EXPECT_EQ(E.Tela.ActiveControl(), Areas.Controles.at("FK_TIPOLOOP"));

  E.Roteiro.Responde("Sim");
  E.Digita(Areas, "FK_TIPOLOOP", "1", "ALTURABANDA");
  // The texts accumulate, so 2 means that the second attempt asked once more.
  EXPECT_EQ(E.Roteiro.Textos().size(), 2u);
  for (const char* Campo : {"LINHAINICIAL", "QUANTIDADELINHAS", "DISTANCIAENTRELINHAS"}) {
    SCOPED_TRACE(Campo);
    EXPECT_EQ(A.FieldByName(Campo).AsFloat(), 0);
    EXPECT_FALSE(Areas.Controles.at(Campo)->Enabled());
  }
  // The band height is no coordinate: it keeps its 5 while the three others become 0.
  EXPECT_EQ(A.FieldByName("ALTURABANDA").AsFloat(), 5);
  E.Digita(Areas, "FK_TIPOLOOP", "3", "ALTURABANDA");
  // Still 2 texts: leaving the fixed kind asks nothing, since there are no coordinates to lose.
  EXPECT_EQ(E.Roteiro.Textos().size(), 2u);
  EXPECT_TRUE(Areas.Controles.at("LINHAINICIAL")->Enabled());
}

// Each picture kind enables the inputs it draws with and shows its
// description in the grid.
TEST(CadConfigFormulariosGrafica, TiposDeImagem) {
  // The flags stand for the inputs in the order in which they are checked below. Kind 1 alone
  // takes a registered picture, and it has neither thickness nor colours. Lines along one axis
  // need only the measure of that axis, and the square and the circle take just the height. The
  // border colour belongs to the closed shapes, kinds 5 to 8.
  const struct {
    int Tipo;
    bool Altura, Largura, Imagem, Espessura, Cor, CorBorda;
    const char* Descricao;
  } Casos[] = {
      {1, true, true, true, false, false, false, "Imagem"},
      {2, true, true, false, true, true, false, "Linha"},
      {3, false, true, false, true, true, false, "Linha Horizontal"},
      {4, true, false, false, true, true, false, "Linha Vertical"},
      {5, true, false, false, true, true, true, "Quadrado"},
      {6, true, true, false, true, true, true, "Retângulo"},
      {7, true, false, false, true, true, true, "Círculo"},
      {8, true, true, false, true, true, true, "Elipse"},
  };
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  E.Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Itens = E.Detalhe("Imagens");
  // All kinds are tried on this one new row, so inputs must also open again: kind 3 closes the
  // height, then kind 4 opens it and closes the width.
  TEditor::Clica(Itens, TKvCustomToolBarDetalhe::bInclue);
  EXPECT_EQ(Itens.DataSet.FieldByName("COR").AsString(), "clBlack");
  EXPECT_EQ(Itens.DataSet.FieldByName("CORBORDA").AsString(), "clBlack");
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    E.Digita(Itens, "FK_TIPOIMAGEM", std::to_string(C.Tipo), "TOPO");
    EXPECT_EQ(Itens.Controles.at("ALTURA")->Enabled(), C.Altura);
    EXPECT_EQ(Itens.Controles.at("LARGURA")->Enabled(), C.Largura);
    // The picture is chosen in a combo box, so its inner edit carries the enabled state, unlike
    // the plain inputs around it.
    EXPECT_EQ(dynamic_cast<TKvCustomComboBox1&>(*Itens.Controles.at("FK_IMAGENS")).Edit()->Enabled(), C.Imagem);
    EXPECT_EQ(Itens.Controles.at("ESPESSURALINHA")->Enabled(), C.Espessura);
    EXPECT_EQ(Itens.Controles.at("COR")->Enabled(), C.Cor);
    EXPECT_EQ(Itens.Controles.at("CORBORDA")->Enabled(), C.CorBorda);
    EXPECT_EQ(Itens.DataSet.FieldByName("DESCRICAOTIPOIMAGEM").AsString(), C.Descricao);
  }
}

// Shapes have no picture: a rectangle is saved beside the line.
TEST(CadConfigFormulariosGrafica, FormasSemImagemEImagemRepetida) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  E.Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Itens = E.Detalhe("Imagens");
  TEditor::Clica(Itens, TKvCustomToolBarDetalhe::bInclue);
  // The values go straight into the dataset, and the picture link is deliberately absent from the
  // list: kind 6 must be accepted without it.
  for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, const char*>>{
           {"FK_TIPOIMAGEM", "6"}, {"ALTURA", "10"}, {"LARGURA", "20"}, {"ESPESSURALINHA", "1"}})
    Itens.DataSet.FieldByName(Campo).SetAsString(Valor);
  TEditor::Clica(Itens, TKvCustomToolBarDetalhe::bGrava);
  EXPECT_TRUE(E.Roteiro.Textos().empty()) << ::testing::PrintToString(E.Roteiro.Textos());
  // Cancel drops a row still being inserted, if there is one, and the detail's bar returns to
  // browsing, so the layout is saved with no detail left open.
  Itens.DataSet.Cancel();
  Itens.Barra->ModoConsulta();
  E.Tela.Barra().BotaoGrava()->Click();
  ASSERT_EQ(E.Tela.Barra().Modo(), 0);
  EXPECT_EQ(Sessao.Valor("select count(*) from IMAGENSFORMULARIOS where FK_IMAGENS is null"), "2");
}

// A filter's table shows its path in the grid.
TEST(CadConfigFormulariosGrafica, TabelaDoFiltro) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  // A second table is needed because the prepared filter already uses 901; its path differs, so
  // the text found below can only come from the choice of 902.
  Sessao.Executa({"insert into TABELASDISPONIVEIS (PK, CODIGO, CAMINHO, FK_FINALIDADEFORMULARIO)"
                  " values (902, 902, 'Notas.Itens', 4)"});
  TEditor E(3, 201);
  E.Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Filtros = E.Detalhe("Filtros");
  TEditor::Clica(Filtros, TKvCustomToolBarDetalhe::bInclue);
  // The path is expected once the table's input is left, before the filter is saved.
  E.Digita(Filtros, "FK_TABELASDISPONIVEIS", "902", "FILTRO");
  EXPECT_EQ(Filtros.DataSet.FieldByName("CAMINHO").AsString(), "Notas.Itens");
  EXPECT_TRUE(E.Roteiro.Textos().empty()) << ::testing::PrintToString(E.Roteiro.Textos());
}

// "R" by +5.0 on the top over the dialog's ranges moves every field of the
// area once but the one at 999; by -5.0 on the left over lefts 0 to 20 it
// moves only the fields there.
TEST(CadConfigFormulariosGrafica, ReposicionaEmMilimetros) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  E.Tela.Barra().BotaoAltera()->Click();
  E.Detalhe("Loops").DataSet.First();
  // The handler is registered before the click, because the dialog opens and is answered while the
  // click runs. Direction and axis are left as the dialog proposes them, which increases the tops:
  // 10 becomes 15, 20 becomes 25 and 999 stays.
  E.Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TLibReposicionaLinhaColuna&>(Form);
    D.EDQuantidade->AtribuiAsFloat(5.0);
    TDriverSemJanela::Clica(*D.BtnConfirma);
  });
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnReposiciona")->Click();
  // The handler is set again for the second opening. Reducing the lefts by 5 up to 20 takes 10 to
  // 5 and 0 to -5, while 50 lies outside the range.
  E.Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TLibReposicionaLinhaColuna&>(Form);
    TDriverSemJanela::Clica(*D.RBReduzir);
    TDriverSemJanela::Clica(*D.RBHorizontal);
    D.EDQuantidade->AtribuiAsFloat(5.0);
    D.EDHorizontalAte->AtribuiAsFloat(20.0);
    TDriverSemJanela::Clica(*D.BtnConfirma);
  });
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnReposiciona")->Click();
  // The moves are made in the editor's datasets; the layout is saved first so that the query reads
  // them from the database.
  E.Tela.Barra().BotaoGrava()->Click();
  ASSERT_EQ(E.Tela.Barra().Modo(), 0);
  // Field 33 shows that 999 protects the top alone: its left still moves, from 0 to -5. Field 32
  // moves in the first pass only.
  EXPECT_EQ(Sessao.Linhas("select PK, LINHA, COLUNA from CAMPOSFORMULARIOSELECIONADOS order by PK"),
            (TLinhas{{"31", "15.0", "5.0"}, {"32", "25.0", "50.0"}, {"33", "999.0", "-5.0"}}));
}

// "Altera" and "Exclue" are refused to a user who is not a supervisor.
TEST(CadConfigFormulariosGrafica, AlteraEExclueSoSupervisores) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  // The flag is dropped after the editor is open, so the refusal must come from the click itself.
  // It belongs to the shared environment and is restored before the expectations, so that it does
  // not reach the tests that follow.
  KvAmbiente().SupervisorGeral = false;
  E.Tela.Barra().BotaoAltera()->Click();
  EXPECT_EQ(E.Tela.Barra().Modo(), 0);
  E.Tela.Barra().BotaoExclue()->Click();
  KvAmbiente().SupervisorGeral = true;
  // Two copies of the same message, one for each button.
  EXPECT_EQ(E.Roteiro.Textos(),
            (std::vector<std::string>(2, "Apenas Usuários Supervisores podem executar esta operação")));
  EXPECT_EQ(Sessao.Valor("select count(*) from CONFIGURACAOFORMULARIOS where PK = 201"), "1");
}

// The export writes the layout, the pictures, then each area with its
// fields, with the keys, code, company, follow-on layout, picture links and
// source names empty and no filter; imported into company 2 it is a layout
// of that company with new keys, no code, no follow-on and no picture link.
TEST(CadConfigFormulariosGrafica, ExportaEImportaNoutraEmpresa) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS, SIMPLESNACIONAL)"
                  " values (2, 2, 'Filial', 'Filial', 1, 'N')"});
  const std::string Arquivo = (std::filesystem::current_path() / "formulario.txt").string();
  // A file left by an earlier run must not be what the test reads, and the export must find the
  // name free.
  std::filesystem::remove(Arquivo);
  TEditor E(3, 201);
  // The inner handler keeps its own copies of the path and the proposed name: it runs later, when
  // Responde has returned and its parameters are gone.
  const auto Responde = [&Arquivo](TEditor& Editor, const std::string& Proposto) {
    Editor.Janelas.QuandoAbrir([Arquivo, Proposto](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
      EXPECT_EQ(Dialogo.EDNome->Text(), Proposto);
      Dialogo.EDNome->SetText(Arquivo);
      TDriverSemJanela::Clica(*Dialogo.BtnSalvar);
    });
  };
  // The proposed name is "Config. " followed by the layout's description, "Nota A4".
  Responde(E, "Config. Nota A4");
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnExporta")->Click();
  std::ostringstream Lido;
  // Binary mode keeps the line ends as written, which the searches for "\r\n" below depend on. The
  // stream is a temporary and is closed at the end of this statement.
  Lido << std::ifstream(Arquivo, std::ios::binary).rdbuf();
  const std::string Texto = Lido.str();
  std::vector<std::string> Cabecalhos;
  // A heading stands between two "@@@" marks, so the loop steps from one opening mark to the next,
  // past the closing one. In "@@@AB@@@" the opening is at 0 and the closing at 5, which gives a
  // text of 5 - 0 - 3 = 2 characters and resumes the search at 8.
  for (size_t P = Texto.find("@@@"); P != std::string::npos; P = Texto.find("@@@", Texto.find("@@@", P + 3) + 3))
    Cabecalhos.push_back(Texto.substr(P + 3, Texto.find("@@@", P + 3) - P - 3));
  // After the dataset and its G_ name a heading carries the parent dataset and the linking field.
  // The layout has no parent, so both parts are empty and its heading ends in two dots.
  const std::string Layout = "cdsConfiguracaoFormularios-G_ConfiguracaoFormularios..";
  const std::string Area = "cdsLoopFormularios-G_LoopFormularios.cdsConfiguracaoFormularios.Fk_ConfiguracaoFormularios";
  const std::string Campos =
      "cdsCamposFormularioSelecionados-G_CamposFormularioSelecionados.cdsLoopFormularios.Fk_LoopFormularios";
  // The fields follow the area they belong to, so the pair appears twice, for 21 and 22. Area 22
  // has no fields and still gets the heading for them.
  EXPECT_EQ(Cabecalhos,
            (std::vector<std::string>{
                Layout,
                "cdsImagensFormularios-G_ImagensFormularios.cdsConfiguracaoFormularios.Fk_ConfiguracaoFormularios",
                Area, Campos, Area, Campos}));
  // The line ends on both sides make these whole lines: "PK=" alone would also be found at the end
  // of a longer name, and the empty values must have nothing after the equals sign. The last two
  // lines show that ordinary values are kept.
  for (const char* Linha : {"\r\nPK=\r\n", "\r\nCODIGO=\r\n", "\r\nFK_EMPRESAS=\r\n", "\r\nFK_CONFIGURACAOFORMULARIOS=\r\n",
                            "\r\nFK_IMAGENS=\r\n", "\r\nDESCRICAOTIPOIMAGEM=\r\n", "\r\nNOMEEXTERNO=\r\n",
                            "\r\nFK_BASEUSUARIO=\r\n", "\r\nGRAFICO=S\r\n", "\r\nCORFONTEFOLHA=clRed\r\n"}) {
    SCOPED_TRACE(Linha);
    EXPECT_NE(Texto.find(Linha), std::string::npos);
  }
  EXPECT_EQ(Texto.find("FILTRO"), std::string::npos);

  // The company is changed before the second editor is built and stays so during the import, since
  // the imported layout must belong to the company in use.
  KvAmbiente().SelecionaEmpresa(2);
  TEditor Outra(3, 0);
  // Queued before the click, because the import asks for its file while the click runs.
  Outra.Janelas.RespondeArquivo(Arquivo);
  TDriverSemJanela::Procura<TBitBtn>(Outra.Tela, "BtnImporta")->Click();
  const TDriverSemJanela::TFormMostrado& Dialogo = Outra.Janelas.Mostrados().back();
  EXPECT_EQ(Dialogo.Classe + " " + Dialogo.Caption + " " + Dialogo.Arquivo,
            "TOpenDialog Importar do arquivo: Configuração Notas de Saída");
  // The current company is shared by the whole process, so it is put back before the checks.
  KvAmbiente().SelecionaEmpresa(1);
  EXPECT_TRUE(Outra.Roteiro.Textos().empty()) << ::testing::PrintToString(Outra.Roteiro.Textos());
  // The joins repeat the layout and its areas for each field, hence the distinct counts: area 21
  // gives three rows and area 22, kept by the left join, gives one, which makes 1 layout, 2 areas
  // and 3 fields. With a single layout, min simply returns its value, and null when the column is
  // empty.
  EXPECT_EQ(Sessao.Linhas("select count(distinct C.PK), min(C.CODIGO), min(C.FK_CONFIGURACAOFORMULARIOS), min(C.GRAFICO),"
                          " min(C.CORFONTEFOLHA), min(C.MARGEMSUPERIOR), count(distinct L.PK), count(F.PK)"
                          " from CONFIGURACAOFORMULARIOS C join LOOPFORMULARIOS L on L.FK_CONFIGURACAOFORMULARIOS = C.PK"
                          " left join CAMPOSFORMULARIOSELECIONADOS F on F.FK_LOOPFORMULARIOS = L.PK"
                          " where C.FK_EMPRESAS = 2 and C.FK_FINALIDADEFORMULARIO = 4"),
            (TLinhas{{"1", "null", "null", "S", "clRed", "10.5", "2", "3"}}));
  // The first row was linked to picture 1 in company 1; kind and colour came across and the link
  // did not.
  EXPECT_EQ(Sessao.Linhas("select I.FK_IMAGENS, I.FK_TIPOIMAGEM, I.COR from IMAGENSFORMULARIOS I join"
                          " CONFIGURACAOFORMULARIOS C on C.PK = I.FK_CONFIGURACAOFORMULARIOS where C.FK_EMPRESAS = 2"
                          " order by I.FK_TIPOIMAGEM"),
            (TLinhas{{"null", "1", "clBlack"}, {"null", "3", "clBlue"}}));
  // The source layout is untouched: its fields keep their keys, and the single filter is still the
  // prepared one, so none was imported.
  EXPECT_EQ(Sessao.Valor("select count(*) from CAMPOSFORMULARIOSELECIONADOS where PK in (31, 32, 33)"), "3");
  EXPECT_EQ(Sessao.Valor("select count(*) from FILTROSLOOPFORMULARIOS"), "1");
  std::filesystem::remove(Arquivo);
}

// The sheet number's font on its sample, chosen through the font dialog;
// a picture's colour stored by name when it has one, else as its number.
TEST(CadConfigFormulariosGrafica, FontesECores) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  const auto Componente = [&E](const char* Nome) -> TControl& {
    auto* C = dynamic_cast<TControl*>(E.Tela.FindComponent(Nome));
    EXPECT_NE(C, nullptr) << Nome;
    return *C;
  };
  // Held by reference, so the later expectations read the sample's font as it is then and not a
  // copy from before the dialog.
  TFont& Exemplo = *dynamic_cast<TLabel&>(Componente("LbExemploFolha")).Font();
  EXPECT_EQ(Exemplo.Name() + " " + std::to_string(Exemplo.Size()), "Arial 8");
  EXPECT_EQ(Componente("PnCorFonteFolha").Color(), clRed);

  // Layout 201 is being browsed, so the click must do nothing; the number of windows shown so far
  // is the measure of that.
  const size_t Fechado = E.Janelas.Mostrados().size();
  dynamic_cast<TButton&>(Componente("BtnFonteFolha")).Click();
  EXPECT_EQ(E.Janelas.Mostrados().size(), Fechado) << "no dialog while browsing";

  E.Tela.Barra().BotaoAltera()->Click();
  E.Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TFormFonte&>(Form);
    F.CBNome->SetText("Verdana");
    F.EDTamanho->SetText("10");
    F.CBCor->SetText("Azul");
    F.CKNegrito->Click();
    F.BtnOk->Click();
  });
  dynamic_cast<TButton&>(Componente("BtnFonteFolha")).Click();
  // The last column is the other text's font, which layout 201 leaves empty. The dialog for the
  // sheet number must not fill it, so the joined text ends in two spaces: one after the italic and
  // underline values, one after the empty name.
  std::string Folha;
  for (const char* C : {"NOMEFONTEFOLHA", "CORFONTEFOLHA", "TAMANHOFONTEFOLHA", "FONTENEGRITOFOLHA",
                        "FONTEITALICOFOLHA", "FONTESUBLINHADOFOLHA", "NOMEFONTEPCAT"})
    Folha += E.Tela.DataSet().FieldByName(C).AsString() + " ";
  EXPECT_EQ(Folha, "Verdana clBlue 10 S N N  ");
  EXPECT_EQ(Exemplo.Name() + " " + std::to_string(Exemplo.Size()), "Verdana 10");
  EXPECT_EQ(Exemplo.Style(), fsBold);
  EXPECT_EQ(Componente("PnCorFonteFolha").Color(), clBlue);
  // The style is changed in the dataset, without the dialog, and is added to the bold chosen
  // there.
  E.Tela.DataSet().FieldByName("FONTEITALICOFOLHA").SetAsString("S");
  EXPECT_EQ(Exemplo.Style(), fsBold | fsItalic) << "the sample follows a style ticked";

  TTelaGenerica::TDetalhe& Itens = E.Detalhe("Imagens");
  // Picture row 42 is the horizontal line in blue, a kind that has a colour but no border colour.
  ASSERT_TRUE(Itens.DataSet.Locate("PK", {TValor::Inteiro32(42)}, 0));
  EXPECT_EQ(Componente("PnCor").Color(), clBlue);
  TEditor::Clica(Itens, TKvCustomToolBarDetalhe::bAltera);
  // The cases build on one another: the second starts from the red left by the first and sets
  // green to 128, hexadecimal 80. A TColor holds blue, green and red from the high byte down, so
  // the result is 0080FF, which has no name and is stored as a number. The third has no choice to
  // make because a line's border colour is disabled.
  const struct {
    const char* Botao;
    const char* Campo;
    std::function<void(TFormCor&)> Escolhe;
    const char* Gravado;
    TColor Amostra;
    const char* Painel;
  } Cores[] = {
      {"BtnCor", "COR", [](TFormCor& F) { F.CBCor->SetText("Vermelho"); }, "clRed", clRed, "PnCor"},
      {"BtnCor", "COR", [](TFormCor& F) { F.EDVerde->SetText("128"); }, "$000080FF", 0x0080FF, "PnCor"},
      {"BtnCorBorda", "CORBORDA", nullptr, "clBlack", clBlack, "PnCorBorda"},
  };
  for (const auto& C : Cores) {
    SCOPED_TRACE(C.Gravado);
    const size_t Antes = E.Janelas.Mostrados().size();
    // Registered only when a dialog is expected, so that no handler is left waiting for a window
    // that never opens.
    if (C.Escolhe) E.Janelas.QuandoAbrir([&C](TCustomForm& Form) {
      auto& F = dynamic_cast<TFormCor&>(Form);
      C.Escolhe(F);
      F.BtnOk->Click();
    });
    Componente(C.Botao).Click();
    EXPECT_EQ(E.Janelas.Mostrados().size() - Antes, C.Escolhe ? 1u : 0u) << "no dialog for a disabled colour";
    EXPECT_EQ(Itens.DataSet.FieldByName(C.Campo).AsString(), C.Gravado);
    EXPECT_EQ(Componente(C.Painel).Color(), C.Amostra);
  }
}

// The picture box shows the row's registered picture, another one chosen
// while editing, and nothing for a shape.
TEST(CadConfigFormulariosGrafica, QuadroDaImagem) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  // The prepared picture 1 has no image, so it gets one here, before the editor loads it. The
  // widths 300 and 100 tell the two pictures apart.
  Sessao.Executa({"update IMAGENS set IMAGEM = x'" + BitmapHexadecimal(300, 20) + "' where PK = 1",
                  "insert into IMAGENS (PK, CODIGO, DESCRICAO, IMAGEM) values (2, 2, 'Selo', x'" +
                      BitmapHexadecimal(100, 10) + "')"});
  TEditor E(3, 201);
  TTelaGenerica::TDetalhe& Itens = E.Detalhe("Imagens");
  const TControl& Quadro = *E.Tela.PnImagem;
  const TImage& Figura = *E.Tela.ImImagem;
  const auto Confere = [&](int Largura, int LarguraImagem) {
    EXPECT_EQ(Figura.Picture()->Width(), Largura);
    EXPECT_EQ(Figura.Width(), LarguraImagem);
    EXPECT_EQ(Figura.Height(), Quadro.ClientHeight() - 4);
  };
  // The picture 300 wide gives the control its own width, while the one 100 wide and the missing
  // one leave it at the box's client width less 4. The shape comes second, so that the box must be
  // cleared of the picture shown just before.
  const struct {
    int Pk;
    const char* Escolhida;
    int Largura, LarguraImagem;
  } Casos[] = {{41, nullptr, 300, 300},
               {42, nullptr, 0, Quadro.ClientWidth() - 4},
               {41, "2", 100, Quadro.ClientWidth() - 4}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pk);
    ASSERT_TRUE(Itens.DataSet.Locate("PK", {TValor::Inteiro32(C.Pk)}, 0));
    // The new picture is only put in the row and its input left; nothing is saved, so the box must
    // follow the edit itself.
    if (C.Escolhida) {
      E.Tela.Barra().BotaoAltera()->Click();
      TEditor::Clica(Itens, TKvCustomToolBarDetalhe::bAltera);
      E.Digita(Itens, "FK_IMAGENS", C.Escolhida, "TOPO");
    }
    Confere(C.Largura, C.LarguraImagem);
  }
}

// A field with data turned into a fixed text on Sim loses its source and
// gets the graphic format back (black Arial 9 without styles).
TEST(CadConfigFormulariosGrafica, CampoParaTextoFixo) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  // Turns the prepared fixed text 31 into a field with a data source, and gives it a format unlike
  // the default so that the reset can be seen. This happens before the editor opens, which then
  // reads the row as a data field.
  Sessao.Executa({"insert into CAMPOSFORMULARIODISPONIVEIS (PK, FK_TIPOCAMPO, NOMEEXTERNO) values (90011, 2, 'Valor')",
                  "update CAMPOSFORMULARIOSELECIONADOS set TEXTOFIXO = null, FK_CAMPOSFORMULARIODISPONIVEIS = 90011,"
                  " INTEIROS = 7, NOMEFONTE = 'Courier', CORFONTE = 'clRed', FONTENEGRITO = 'S' where PK = 31"});
  TEditor E(3, 201);
  E.Tela.Barra().BotaoAltera()->Click();
  TClientDataSet& Campos = E.Detalhe("Campos").DataSet;
  ASSERT_TRUE(Campos.Locate("PK", {TValor::Inteiro32(31)}, {}));
  // The conversion is tested only if the row really starts as a data field; otherwise the click
  // would change nothing and the test would prove little.
  ASSERT_EQ(E.Tela.TipoCampo(), TCadConfiguracaoFormularios::tcCampo);
  TEditor::Clica(E.Detalhe("Campos"), TKvCustomToolBarDetalhe::bAltera);
  // The confirmation is asked while the selector is clicked, so its answer has to be waiting.
  E.Roteiro.Responde("Sim");
  E.Tela.SeletorTipoCampo().Botoes[TCadConfiguracaoFormularios::tcTextoFixo]->Click();
  EXPECT_EQ(E.Roteiro.Textos(), std::vector<std::string>{"Confirma eliminacao de Dados do Campo ?"});
  EXPECT_EQ(E.Tela.TipoCampo(), TCadConfiguracaoFormularios::tcTextoFixo);
  // The source is emptied, the 7 integers become 0, Courier becomes Arial, red becomes black and
  // the bold is removed. Size 9 was already the prepared value and must simply remain.
  const struct {
    const char* Campo;
    const char* Valor;
  } Valores[] = {{"FK_CAMPOSFORMULARIODISPONIVEIS", ""}, {"INTEIROS", "0"}, {"NOMEFONTE", "Arial"},
                 {"CORFONTE", "clBlack"}, {"FONTENEGRITO", "N"}, {"TAMANHOFONTE", "9"}};
  for (const auto& V : Valores) {
    SCOPED_TRACE(V.Campo);
    EXPECT_EQ(Campos.FieldByName(V.Campo).AsString(), V.Valor);
  }
}

// The picture's extra button opens the pictures' registration on the row's
// picture and puts the one returned into the row; closing keeps the row's.
TEST(CadConfigFormulariosGrafica, ImagemPeloCadastroDeImagens) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  // The second picture gives the registration's "last" button somewhere to go: it moves from 1 to
  // 2.
  Sessao.Executa({"insert into IMAGENS (PK, CODIGO, DESCRICAO) values (2, 2, 'Selo')"});
  TEditor E(3, 201);
  dynamic_cast<TPageControl&>(*E.Tela.FindComponent("PageControl"))
      .SetActivePage(dynamic_cast<TTabSheet*>(E.Tela.FindComponent("TabImagens")));
  E.Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Itens = E.Detalhe("Imagens");
  ASSERT_TRUE(Itens.DataSet.Locate("PK", {TValor::Inteiro32(41)}, {}));
  TEditor::Clica(Itens, TKvCustomToolBarDetalhe::bAltera);
  auto& Imagem = dynamic_cast<TKvCustomDbLookupComboBox1&>(*Itens.Controles.at("FK_IMAGENS"));
  const struct {
    bool Escolhe;
    int Aberta;  // the picture the registration shows
    int Final;
  } Casos[] = {{false, 1, 1}, {true, 1, 2}, {true, 2, 2}};
  // The cases run on the same row, so each opens on the picture the previous one left: closing
  // keeps 1, choosing goes from 1 to 2, and the third opens on 2 and returns it unchanged.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Aberta) + (C.Escolhe ? " escolhe" : " fecha"));
    // Starts at 0, which is no picture's key, so a registration that does not open fails the
    // check.
    int Aberta = 0;
    E.Janelas.QuandoAbrir([&C, &Aberta](TCustomForm& Form) {
      auto& Cadastro = dynamic_cast<TTelaGenerica&>(Form);
      Aberta = Cadastro.DataSet().FieldByName("PK").AsInteger();
      // Closing without returning a record is the way out that must leave the row's picture alone.
      if (!C.Escolhe) return Form.Close();
      Cadastro.Barra().BotaoUltimo()->Click();
      Cadastro.Barra().BotaoRetornaRegistro()->Click();
    });
    Imagem.ClickBtnAdicional();
    EXPECT_EQ(Aberta, C.Aberta);
    EXPECT_EQ(Itens.DataSet.FieldByName("FK_IMAGENS").AsInteger(), C.Final);
  }
}

// The barcode note lies between the print format and the rotation.
TEST(CadConfigFormulariosGrafica, NotaDoComprimento) {
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  TEditor E(3, 201);
  const TLabel& Nota = *E.Tela.LbNotaComprimento;
  EXPECT_EQ(Nota.Caption(), "Para Código de Barras o campo \"Comprimento\" faz referência a expessura da Barra");
  EXPECT_TRUE(Nota.Visible());
  const TControl& Formato = *E.Detalhe("Campos").Controles.at("FK_FORMATOIMPRESSAOCAMPO");
  const TControl& Rotacao = *E.Detalhe("Campos").Controles.at("ROTACAO");
  // The note's top may touch the format's lower edge and its lower edge may touch the rotation's
  // top, but it may overlap neither.
  EXPECT_GE(Nota.Top(), Formato.Top() + Formato.Height());
  EXPECT_LE(Nota.Top() + Nota.Height(), Rotacao.Top());
}
