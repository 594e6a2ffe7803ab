// The text form layout editor over a real database: the kind's layouts and
// caption, the checks of lines and positions, the defaults of new layouts,
// areas and fields, the field's sources, the supervisors' "Altera" and
// "Exclue", "R", "C", duplicating, exporting and importing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/forms/LibSelecaoEmpresas.h"
#include "Lib/printing/LibCompactaCampos.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "Lib/printing/LibSalvaArquivo.h"
#include "forms/cadastros/CadConfiguracaoFormularios.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Layout 101 (code 1, 66 lines) is the invoices' (kind 3) of company 1, with a
// header area (21) holding field 31 and an item area (22, lines 20 to 40)
// holding field 32; layout 102 is the orders' (kind 0).
void PreparaLayoutsTexto(TSessaoTelas& Sessao) {
  // Parents go in before their children: layouts, then areas, then fields. FK_FINALIDADEFORMULARIO
  // is the kind plus one, so the invoices' kind 3 is stored as 4 and the orders' kind 0 as 1.
  // Layout 102 gets no size, areas or fields; the tests use it only as a row of another kind.
  Sessao.Executa(
      {"insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, GRAFICO,"
       " TAMANHOFORMULARIO, LINHASPORPOLEGADA, LOOPVARIAVEL, NUMERODEVIAS) values (101, 1, 'Nota', 1, 4, 'N', 66, 6,"
       " 'N', 1)",
       "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, GRAFICO)"
       " values (102, 2, 'Pedido', 1, 1, 'N')",
       "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL)"
       " values (21, 101, 1, 0, 0)",
       "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL)"
       " values (22, 101, 2, 20, 40)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TEXTOFIXO, POSICAOINICIAL,"
       " POSICAOFINAL, OCORRENCIA, QUEBRALINHA, FK_AREALOOPIMPRIMIR) values (31, 21, 2, 10, 'Cliente', 5, 8, 1, 'N', 1)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TEXTOFIXO, POSICAOINICIAL,"
       " POSICAOFINAL, OCORRENCIA, QUEBRALINHA, FK_AREALOOPIMPRIMIR) values (32, 22, 1, 0, 'Item', 5, 8, 1, 'N', 2)"});
}

// One open editor with its scripted surroundings. The constructor leaves the form shown and
// browsing on the kind's layout; the methods reach its two detail grids and press their toolbars,
// so a test reads as a list of user actions.
struct TEditorFormularios {
  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse, so the window driver and the script of answers exist before the form is created and
  // outlive it.
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TCadConfiguracaoFormularios Tela{nullptr};
  TEditorFormularios(int Tipo, int Chave) {
    // The kind is set before the form opens, as it decides the caption and which layouts can be
    // reached. A key of 0 names no layout: the tests then land on the kind's own row (102 for kind
    // 0) or, with an empty table, go on to include one.
    Tela.AtribuiTipo(Tipo);
    Tela.Abre(Chave);
    Tela.Show();
  }
  // Areas and fields are found by the detail names the form registers, "Loops" and "Campos". The
  // result is dereferenced at once, so renaming a detail in the form means renaming it here.
  TTelaGenerica::TDetalhe& Areas() { return *Tela.Detalhe("Loops"); }
  TTelaGenerica::TDetalhe& Campos() { return *Tela.Detalhe("Campos"); }
  // The row saved, and the next new row the toolbar starts left.
  static void Grava(TTelaGenerica::TDetalhe& D) {
    // Saving a detail row leaves the toolbar on a further new row. Desiste drops that one, so what
    // remains is just the saved row and a grid back to browsing.
    Clica(D, TKvCustomToolBarDetalhe::bGrava);
    Desiste(D);
  }
  // Works on the dataset and the toolbar directly instead of clicking a button. Both steps are
  // needed: the first drops the pending row, the second brings the toolbar back in step with a
  // dataset no longer being edited.
  static void Desiste(TTelaGenerica::TDetalhe& D) {
    D.DataSet.Cancel();
    D.Barra->ModoConsulta();
  }
  static void Clica(TTelaGenerica::TDetalhe& D, TKvCustomToolBarDetalhe::TBotao B) { D.Barra->Botao(B)->Click(); }
};

}  // namespace

// The kind's layouts only; the invoices' group and
// "N.Vias" disabled while editing for the invoice kind, enabled for others.
TEST(CadConfiguracaoFormularios, TipoDoFormulario) {
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  {
    // The inner block destroys the invoices' editor before the orders' editor is opened, so the
    // two forms never live side by side.
    TEditorFormularios E(3, 101);
    EXPECT_EQ(E.Tela.Caption(), "Configuração de Notas de Saída - Consulta");
    EXPECT_EQ(E.Tela.DataSet().FieldByName("PK").AsInteger(), 101);
    // The null check comes first because the cast dereferences the pointer; && stops there if the
    // group is not found.
    EXPECT_TRUE(E.Tela.FindComponent("GrpNotaSaida") != nullptr &&
                dynamic_cast<TControl&>(*E.Tela.FindComponent("GrpNotaSaida")).Visible());
    E.Tela.Barra().BotaoAltera()->Click();
    // Modo() is 0 while browsing, 1 while including and 2 while altering; the tests below rely on
    // these three numbers.
    ASSERT_EQ(E.Tela.Barra().Modo(), 2);
    EXPECT_FALSE(E.Tela.ControleDoCampo("NUMERODEVIAS")->Enabled());
    // Layout 102 has the higher key but belongs to kind 0, so moving to the last record has to
    // stay on 101.
    E.Tela.Barra().BotaoUltimo()->Click();
    EXPECT_EQ(E.Tela.DataSet().FieldByName("PK").AsInteger(), 101);
  }
  // With key 0 the form has to find the kind's layout by itself. Kind 0 has just one, 102,
  // although 101 comes before it in the table.
  TEditorFormularios E(0, 0);
  EXPECT_EQ(E.Tela.Caption(), "Configuração de Pedidos de Entrada - Consulta");
  EXPECT_EQ(E.Tela.DataSet().FieldByName("PK").AsInteger(), 102);
  EXPECT_FALSE(dynamic_cast<TControl&>(*E.Tela.FindComponent("GrpNotaSaida")).Visible());
  E.Tela.Barra().BotaoAltera()->Click();
  EXPECT_TRUE(E.Tela.ControleDoCampo("NUMERODEVIAS")->Enabled());
}

// Each value refused with its message and the focus kept on it, or accepted.
TEST(CadConfiguracaoFormularios, ConferenciasDosValores) {
  // Tells which row the value is typed into, and so how many rows have to be opened for editing
  // before it: the layout alone, the layout and an area, or those two and a field.
  enum TNivel { Layout, Area, Campo };
  const struct {
    TNivel Nivel;
    bool AreaDeItens;
    const char* Coluna;
    int Valor;
    const char* Antes;  // "COLUNA=valor" set first on the same row; empty: none
    const char* Mensagem;  // empty: accepted
  } Casos[] = {
      {Campo, false, "OCORRENCIA", 0, "", "Valor minimo = 1."},
      {Campo, false, "OCORRENCIA", 1, "", ""},
      {Campo, false, "POSICAOFINAL", 4, "", "Posicao Inicial maior que Posicao Final."},
      {Campo, false, "POSICAOFINAL", 5, "", ""},
      {Layout, false, "LINHAPORTCAT", 67, "", "Linha maior que o Tamanho do Formulario"},
      {Layout, false, "LINHAFOLHA", 67, "", "Linha maior que o Tamanho do Formulario"},
      {Layout, false, "LINHAFOLHA", 66, "", ""},
      {Area, true, "LINHAINICIAL", 67, "", "Linha maior que o Tamanho do Formulario"},
      {Area, true, "LINHAFINAL", 67, "", "Linha maior que o Tamanho do Formulario"},
      {Area, true, "LINHAFINAL", 19, "", "Linha Final não pode ser menor que Linha Inicial."},
      {Area, true, "LINHAFINAL", 19, "LOOPVARIAVEL=S", ""},
      {Campo, false, "LINHA", 67, "", "Linha maior que o Tamanho do Formulario"},
      {Campo, true, "LINHA", 67, "", ""},
      {Campo, true, "LINHA", 999, "QUEBRALINHA=S", "Linha 999 não podem ser utilizados para campos com quebra de linha."},
      {Campo, true, "LINHA", 999, "", ""},
      {Campo, false, "LINHA", 999, "QUEBRALINHA=S", "Linha maior que o Tamanho do Formulario"},
      {Campo, true, "QUEBRALINHA", 0, "LINHA=999",
       "Linha 999 não podem ser utilizados para campos com quebra de linha."},
  };
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  TEditorFormularios E(3, 101);
  // A case begins and ends with the form browsing and nothing saved, so the cases do not depend on
  // one another and can be added in any order.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Coluna) + " " + std::to_string(C.Valor) + " " + C.Antes);
    E.Tela.Barra().BotaoAltera()->Click();
    ASSERT_EQ(E.Tela.Barra().Modo(), 2);
    TKvClientDataSet& Areas = E.Areas().DataSet;
    // Relies on the areas being listed with the header area 21 first and the item area 22 last.
    C.AreaDeItens ? Areas.Last() : Areas.First();
    // Starts on the layout's own row and controls; the two blocks below replace all three
    // variables when the case is about an area or a field.
    TClientDataSet* D = &E.Tela.DataSet();
    TWinControl* Controle = E.Tela.ControleDoCampo(C.Coluna);
    TWinControl* Outro = E.Tela.ControleDoCampo("DESCRICAO");
    if (C.Nivel != Layout) {
      // A field case also passes through here: the area's row is opened first and the field's row
      // after it, with D ending on the innermost one.
      TEditorFormularios::Clica(E.Areas(), TKvCustomToolBarDetalhe::bAltera);
      D = &Areas;
      // Read with [] so that a column without a control can show up as null in the assertion
      // below, instead of stopping the test with an exception as at() would.
      Controle = E.Areas().Controles[C.Coluna];
      Outro = E.Areas().Controles.at("FK_TIPOLOOP");
    }
    if (C.Nivel == Campo) {
      TEditorFormularios::Clica(E.Campos(), TKvCustomToolBarDetalhe::bAltera);
      D = &E.Campos().DataSet;
      Controle = E.Campos().Controles[C.Coluna];
      Outro = E.Campos().Controles.at("COLUNA");
    }
    ASSERT_NE(Controle, nullptr);
    const std::string Antes = C.Antes;
    if (!Antes.empty()) {
      const auto Igual = Antes.find('=');
      // LOOPVARIAVEL is a column of the layout even when the value under test belongs to an area,
      // so it goes to the layout's row; the other preparations go to the row being tested.
      // "LINHA=999" splits at position 5 into the column "LINHA" and the value "999".
      TClientDataSet& Dono = Antes.starts_with("LOOPVARIAVEL") ? E.Tela.DataSet() : *D;
      Dono.FieldByName(Antes.substr(0, Igual)).SetAsString(Antes.substr(Igual + 1));
    }
    // The script keeps the texts of all earlier cases, cancel questions included. Remembering the
    // count here lets the case compare only what is said from now on.
    const size_t Textos = E.Roteiro.Textos().size();
    // The check runs when the control loses the focus, so the value is set between entering the
    // control and leaving it for another one. Without the second focus change no message would
    // appear.
    E.Tela.FocusControl(Controle);
    // QUEBRALINHA holds a letter, not a number, so its case ignores Valor and types "S". Building
    // a std::string makes this compare the text and not two pointers.
    if (C.Coluna == std::string("QUEBRALINHA")) D->FieldByName(C.Coluna).SetAsString("S");
    else D->FieldByName(C.Coluna).SetAsInteger(C.Valor);
    E.Tela.FocusControl(Outro);
    const std::vector<std::string> Todos = E.Roteiro.Textos();
    const std::vector<std::string> Novos(Todos.begin() + static_cast<long>(Textos), Todos.end());
    // Compares the whole list, so a second message or an unexpected one fails the case just as a
    // missing one does.
    EXPECT_EQ(Novos, *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    // Both sides are true or both false: a refused value holds the focus on its control, an
    // accepted one lets it go.
    EXPECT_EQ(E.Tela.ActiveControl() == Controle, *C.Mensagem != 0);
    // Undone from the inside out, the field before its area and the area before the layout, the
    // reverse of how the rows were opened.
    if (C.Nivel == Campo) TEditorFormularios::Desiste(E.Campos());
    if (C.Nivel != Layout) TEditorFormularios::Desiste(E.Areas());
    // The answer is queued before the click, because a question the cancel raises has to be
    // answered while Click() is still running.
    E.Roteiro.Responde("Sim");
    E.Tela.Barra().BotaoCancela()->Click();
    ASSERT_EQ(E.Tela.Barra().Modo(), 0);
  }
}

// A new layout of the kind with its defaults; a new area stores its line
// count and a new field starts on its area's print area with the defaults.
TEST(CadConfiguracaoFormularios, PadroesDeLayoutAreaECampo) {
  // No layouts are prepared here, so the table holds only what the form saves and the queries
  // below need no filter.
  TSessaoTelas Sessao;
  TEditorFormularios E(5, 0);
  E.Tela.Barra().BotaoInclue()->Click();
  ASSERT_EQ(E.Tela.Barra().Modo(), 1);
  TEditorFormularios::Clica(E.Areas(), TKvCustomToolBarDetalhe::bInclue);
  // The kind of the area has to be set before the field is included, since the new field takes its
  // print area from it: 2 here, and 2 again in the field's saved row.
  E.Areas().DataSet.FieldByName("FK_TIPOLOOP").SetAsInteger(2);
  E.Areas().DataSet.FieldByName("LINHAINICIAL").SetAsInteger(20);
  E.Areas().DataSet.FieldByName("LINHAFINAL").SetAsInteger(45);
  TEditorFormularios::Clica(E.Campos(), TKvCustomToolBarDetalhe::bInclue);
  E.Campos().DataSet.FieldByName("TEXTOFIXO").SetAsString("Total");
  // The field is saved before the area that holds it, and the area before the layout, so no detail
  // row is still pending when the layout itself is saved.
  E.Grava(E.Campos());
  E.Grava(E.Areas());
  // Typed after the details, which take the focus from the code's edit.
  E.Tela.FocusControl(E.Tela.ControleDoCampo("DESCRICAO"));
  // Only the code and the description are typed on the layout; the other columns read back below
  // are filled in by the form.
  E.Tela.DataSet().FieldByName("CODIGO").SetAsInteger(7);
  E.Tela.DataSet().FieldByName("DESCRICAO").SetAsString("Orçamento");
  E.Tela.Barra().BotaoGrava()->Click();
  EXPECT_TRUE(E.Roteiro.Textos().empty()) << ::testing::PrintToString(E.Roteiro.Textos());
  // The kind reaches the table as FK_FINALIDADEFORMULARIO 6, that is 5 plus one. The size reads as
  // "66.0" because the column has a decimal place.
  EXPECT_EQ(Sessao.Linhas("select CODIGO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO, TAMANHOFORMULARIO, LINHASPORPOLEGADA,"
                          " NFSPRENUMERADA, LOOPVARIAVEL, EJECTNOFINAL, GRAFICO, NUMERODEVIAS"
                          " from CONFIGURACAOFORMULARIOS"),
            (TLinhas{{"7", "1", "6", "66.0", "6", "N", "N", "N", "N", "1"}}));
  // Both ends count: 45 - 20 + 1 = 26 lines. The quantity is never typed; it follows from the two
  // lines of the area.
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOLOOP, QUANTIDADELINHAS from LOOPFORMULARIOS"), (TLinhas{{"2", "26.0"}}));
  // Only TEXTOFIXO was typed. Among the defaults, a new field starts compressed ("S"), with one
  // occurrence and with the thousands separator on, while its line, column, sizes and positions
  // are zero.
  EXPECT_EQ(Sessao.Linhas("select LINHA, COLUNA, COMPACTADO, EXPANDIDO, NEGRITO, ROTACAO, FK_AREALOOPIMPRIMIR,"
                          " FK_FORMATOIMPRESSAOCAMPO, POSICAOINICIAL, POSICAOFINAL, OCORRENCIA, CAMPORODAPE, TAMANHO,"
                          " QUEBRALINHA, INTEIROS, DECIMAIS, SEPARADORMILHAR, ZEROSAESQUERDA, SUPRIMEVALORZERO,"
                          " ANO4DIGITOS, TEXTOFIXO from CAMPOSFORMULARIOSELECIONADOS"),
            (TLinhas{{"0.0", "0.0", "S", "N", "N", "0", "2", "1", "0", "0", "1", "N", "0", "N", "0", "0", "S", "N",
                      "N", "N", "Total"}}));
}

// "Altera" and "Exclue" are refused to a user who is not a supervisor.
TEST(CadConfiguracaoFormularios, AlteraEExclueSoSupervisores) {
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  TEditorFormularios E(3, 101);
  // The flag is global to the process, not to the form, so it has to be put back for the tests
  // that run later.
  KvAmbiente().SupervisorGeral = false;
  E.Tela.Barra().BotaoAltera()->Click();
  EXPECT_EQ(E.Tela.Barra().Modo(), 0);
  E.Tela.Barra().BotaoExclue()->Click();
  // Put back before the comparisons. Up to here only EXPECT is used, which carries on after a
  // failure; an ASSERT above this line could return early and leave the flag false.
  KvAmbiente().SupervisorGeral = true;
  // One message for each refused click. The parentheses matter: they ask for two copies of the
  // same text.
  EXPECT_EQ(E.Roteiro.Textos(), (std::vector<std::string>(2, "Apenas Usuários Supervisores podem executar esta operação")));
  // The row is still in the database, so the refusal of "Exclue" happened before anything was
  // deleted.
  EXPECT_EQ(Sessao.Valor("select count(*) from CONFIGURACAOFORMULARIOS where PK = 101"), "1");
}

namespace {

// Fields 41 to 43 of the item area 22 on lines 20, 21 and 999; field 41 on
// column 10 of size 12 in normal pitch, the others already compressed.
void PreparaCamposDeItens(TSessaoTelas& Sessao) {
  PreparaLayoutsTexto(Sessao);
  Sessao.Executa(
      {"delete from CAMPOSFORMULARIOSELECIONADOS where PK = 32",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TAMANHO, COMPACTADO,"
       " OCORRENCIA, FK_AREALOOPIMPRIMIR) values (41, 22, 20, 10, 12, 'N', 1, 2)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TAMANHO, COMPACTADO,"
       " OCORRENCIA, FK_AREALOOPIMPRIMIR) values (42, 22, 21, 30, 0, 'S', 1, 2)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, COLUNA, TAMANHO, COMPACTADO,"
       " OCORRENCIA, FK_AREALOOPIMPRIMIR) values (43, 22, 999, 40, 5, 'S', 1, 2)"});
}

// The casts make lines and columns read as "20" instead of "20.0". Ordering by key keeps the rows
// comparable with the expected lists, whatever order the form saved them in.
const char* const SqlCamposDeItens =
    "select PK, cast(LINHA as integer), cast(COLUNA as integer), TAMANHO, COMPACTADO"
    " from CAMPOSFORMULARIOSELECIONADOS where FK_LOOPFORMULARIOS = 22 order by PK";

}  // namespace

// "C" over the item area, saved each time: compressing (sizes recalculated)
// converts only the field in normal pitch, again changes nothing, and
// decompressing (sizes kept) brings every field back to normal pitch.
TEST(CadConfiguracaoFormularios, CompactaEDescompacta) {
  const struct {
    bool Compacta, Recalcula;
    TLinhas Depois;
  } Casos[] = {
      {true, true, {{"41", "20", "16", "19", "S"}, {"42", "21", "30", "0", "S"}, {"43", "999", "40", "5", "S"}}},
      {true, true, {{"41", "20", "16", "19", "S"}, {"42", "21", "30", "0", "S"}, {"43", "999", "40", "5", "S"}}},
      {false, false, {{"41", "20", "9", "19", "N"}, {"42", "21", "18", "0", "N"}, {"43", "999", "24", "5", "N"}}},
  };
  TSessaoTelas Sessao;
  PreparaCamposDeItens(Sessao);
  TEditorFormularios E(3, 101);
  // Unlike other tables of cases, this one is a sequence: each step starts from what the one
  // before it saved, so reordering the rows changes the expected results.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Compacta ? "Compacta" : "Descompacta") + (C.Recalcula ? " recalculando" : ""));
    E.Tela.Barra().BotaoAltera()->Click();
    E.Areas().DataSet.Last();
    // Registered before the button is clicked, because the dialog opens and is answered inside
    // that click. The capture by reference holds since the handler runs within the same turn of
    // the loop.
    E.Janelas.QuandoAbrir([&C](TCustomForm& Form) {
      auto& D = dynamic_cast<TLibCompactaCampos&>(Form);
      // Compressing has to be the dialog's initial choice, also when it is opened again after an
      // earlier use.
      EXPECT_TRUE(D.RBCompacta->Checked());
      TDriverSemJanela::Clica(C.Compacta ? *D.RBCompacta : *D.RBDescompacta);
      // Set in both directions, so the case does not depend on how the dialog starts.
      D.CKRecalculaTamanho->SetChecked(C.Recalcula);
      TDriverSemJanela::Clica(*D.BtnConfirma);
    });
    TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnCompacta")->Click();
    // Saving ends the editing, so the query below reads the result from the database and not from
    // the form's memory. Each turn therefore has to begin with "Altera" again.
    E.Tela.Barra().BotaoGrava()->Click();
    ASSERT_EQ(E.Tela.Barra().Modo(), 0);
    EXPECT_EQ(Sessao.Linhas(SqlCamposDeItens), C.Depois);
  }
}

// "R" moving lines by +2 over lines 10 to 20: the field on line 20 goes to
// 22, the one on line 21 and the one on 999 stay; columns by -5 over columns
// 0 to 30 move the first two fields only.
TEST(CadConfiguracaoFormularios, ReposicionaCamposDaArea) {
  TSessaoTelas Sessao;
  PreparaCamposDeItens(Sessao);
  TEditorFormularios E(3, 101);
  E.Tela.Barra().BotaoAltera()->Click();
  E.Areas().DataSet.Last();
  E.Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TLibReposicionaLinhaColuna&>(Form);
    D.EDQuantidade->AtribuiAsInteger(2);
    D.EDVerticalDe->AtribuiAsInteger(10);
    D.EDVerticalAte->AtribuiAsInteger(20);
    TDriverSemJanela::Clica(*D.BtnConfirma);
  });
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnReposiciona")->Click();
  // A new handler for the second opening, this time choosing to reduce and to work on columns. The
  // lower limit is left as the dialog brings it, which has to act as 0.
  E.Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& D = dynamic_cast<TLibReposicionaLinhaColuna&>(Form);
    TDriverSemJanela::Clica(*D.RBReduzir);
    TDriverSemJanela::Clica(*D.RBHorizontal);
    D.EDQuantidade->AtribuiAsInteger(5);
    D.EDHorizontalAte->AtribuiAsInteger(30);
    TDriverSemJanela::Clica(*D.BtnConfirma);
  });
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnReposiciona")->Click();
  E.Tela.Barra().BotaoGrava()->Click();
  ASSERT_EQ(E.Tela.Barra().Modo(), 0);
  EXPECT_EQ(Sessao.Linhas(SqlCamposDeItens),
            (TLinhas{{"41", "22", "5", "12", "N"}, {"42", "21", "25", "0", "S"}, {"43", "999", "40", "5", "S"}}));
}

// A header kind for an area with lines asks before dropping them: Não puts
// the item kind back, Sim clears and disables both lines; an item kind
// enables them again, the last one only without a variable loop.
TEST(CadConfiguracaoFormularios, TipoLoopDeCabecalhoSemLinhas) {
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  TEditorFormularios E(3, 101);
  E.Tela.Barra().BotaoAltera()->Click();
  E.Areas().DataSet.Last();
  TEditorFormularios::Clica(E.Areas(), TKvCustomToolBarDetalhe::bAltera);
  TKvClientDataSet& A = E.Areas().DataSet;
  TWinControl* Tipo = E.Areas().Controles.at("FK_TIPOLOOP");
  TWinControl* Inicial = E.Areas().Controles.at("LINHAINICIAL");
  TWinControl* Final = E.Areas().Controles.at("LINHAFINAL");
  // Acts as the user does: enters the kind, changes it and leaves for the initial line. Leaving is
  // what raises the question, so the answer has to be queued before this is called.
  const auto Escolhe = [&](int Valor) {
    E.Tela.FocusControl(Tipo);
    A.FieldByName("FK_TIPOLOOP").SetAsInteger(Valor);
    E.Tela.FocusControl(Inicial);
  };
  E.Roteiro.Responde("Não");
  Escolhe(1);
  // The list holds everything said since the form opened, so this also shows that opening the area
  // for editing asked nothing.
  EXPECT_EQ(E.Roteiro.Textos(), std::vector<std::string>{"Eliminacao de Linha Inicial e Final de Loop ?"});
  EXPECT_EQ(A.FieldByName("FK_TIPOLOOP").AsInteger(), 2);
  EXPECT_EQ(A.FieldByName("LINHAINICIAL").AsInteger(), 20);
  // After a "Não" the focus goes back to the kind, even though it was sent to the initial line.
  EXPECT_EQ(E.Tela.ActiveControl(), Tipo);

  E.Roteiro.Responde("Sim");
  Escolhe(1);
  EXPECT_EQ(E.Roteiro.Textos().size(), 2u);
  EXPECT_EQ(A.FieldByName("LINHAINICIAL").AsInteger(), 0);
  EXPECT_EQ(A.FieldByName("LINHAFINAL").AsInteger(), 0);
  EXPECT_FALSE(Inicial->Enabled());
  EXPECT_FALSE(Final->Enabled());

  // The variable loop belongs to the layout, not to the area, and is changed here while the area's
  // row is still being edited.
  E.Tela.DataSet().FieldByName("LOOPVARIAVEL").SetAsString("S");
  E.Tela.FocusControl(Tipo);
  A.FieldByName("FK_TIPOLOOP").SetAsInteger(2);
  // Escolhe is not used here: it leaves for the initial line, which is disabled at this moment.
  // The description takes the focus instead, and leaving the kind has the same effect.
  E.Tela.FocusControl(E.Tela.ControleDoCampo("DESCRICAO"));
  // Still two texts: both lines are already 0 and the new kind uses lines, so nothing would be
  // lost and nothing is asked.
  EXPECT_EQ(E.Roteiro.Textos().size(), 2u);
  EXPECT_TRUE(Inicial->Enabled());
  EXPECT_FALSE(Final->Enabled());
}

// "Duplica Config." into the current company shows the copy; into company 2
// it creates there a copy with the areas and fields, the form staying.
TEST(CadConfiguracaoFormularios, DuplicaParaAEmpresa) {
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS, SIMPLESNACIONAL)"
                  " values (2, 2, 'Filial', 'Filial', 1, 'N')"});
  TEditorFormularios E(3, 101);
  // Clicks the button with the company dialog already answered. The company is captured by value
  // in the inner handler, so the handler does not depend on this call's argument still being
  // there.
  const auto Duplica = [&E](int Empresa) {
    E.Janelas.QuandoAbrir([Empresa](TCustomForm& Form) {
      auto& D = dynamic_cast<TLibSelecaoEmpresas&>(Form);
      // Locating moves the list's current row, which is the one the confirmation takes. A failed
      // assertion leaves only this handler, not the whole test.
      ASSERT_TRUE(D.cdsEmpresas.Locate("PK", {TValor::Inteiro32(Empresa)}, 0));
      TDriverSemJanela::Clica(*D.BtnConfirma);
    });
    TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnDuplica")->Click();
  };
  Duplica(1);
  // The form has moved to the copy, so its key is kept here to find the copy in the database and
  // to compare with it later.
  const int Copia = E.Tela.DataSet().Pk();
  EXPECT_NE(Copia, 101);
  EXPECT_EQ(Sessao.Valor("select count(*) from CONFIGURACAOFORMULARIOS where FK_EMPRESAS = 1 and PK = " +
                         std::to_string(Copia)),
            "1");
  EXPECT_EQ(E.Areas().DataSet.RecordCount(), 2);

  // The form now stands on the copy, so this duplicates the copy and not 101. It has to stay
  // there, as the new layout belongs to a company that is not the current one.
  Duplica(2);
  EXPECT_EQ(E.Tela.DataSet().Pk(), Copia);
  // The join repeats an area once for each of its fields, so areas are counted by distinct key.
  // The left join keeps an area without fields, which count(F.PK) does not add. Two areas and two
  // fields match what was prepared.
  EXPECT_EQ(Sessao.Linhas("select C.DESCRICAO, count(distinct L.PK), count(F.PK) from CONFIGURACAOFORMULARIOS C"
                          " join LOOPFORMULARIOS L on L.FK_CONFIGURACAOFORMULARIOS = C.PK"
                          " left join CAMPOSFORMULARIOSELECIONADOS F on F.FK_LOOPFORMULARIOS = L.PK"
                          " where C.FK_EMPRESAS = 2 group by C.DESCRICAO"),
            (TLinhas{{"Nota", "2", "2"}}));
  EXPECT_TRUE(E.Roteiro.Textos().empty());
}

// A text layout exported and imported while company 2 is selected: a layout
// of company 2 with its areas and fields, no code, in text mode; the
// original stays.
TEST(CadConfiguracaoFormularios, ExportaEImportaNoutraEmpresa) {
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  Sessao.Executa({"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS, SIMPLESNACIONAL)"
                  " values (2, 2, 'Filial', 'Filial', 1, 'N')"});
  const std::string Arquivo = (std::filesystem::current_path() / "formulario.txt").string();
  // Cleared at the start as well as at the end: a run stopped halfway would leave the file behind,
  // and the existence check below would then pass without an export. Removing a file that is not
  // there does nothing.
  std::filesystem::remove(Arquivo);
  TEditorFormularios E(3, 101);
  // Prepares the answer to the save dialog: checks the name it proposes, then replaces it with the
  // full path, so the file lands where the test looks for it and not in a folder chosen by the
  // form.
  const auto Responde = [&E, &Arquivo](const std::string& Proposto) {
    E.Janelas.QuandoAbrir([Arquivo, Proposto](TCustomForm& Form) {
      auto& Dialogo = dynamic_cast<TLibSalvaArquivo&>(Form);
      EXPECT_EQ(Dialogo.EDNome->Text(), Proposto);
      Dialogo.EDNome->SetText(Arquivo);
      TDriverSemJanela::Clica(*Dialogo.BtnSalvar);
    });
  };
  Responde("Config. Nota");
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnExporta")->Click();
  // An ASSERT because the import below has nothing to read without the file.
  ASSERT_TRUE(std::filesystem::exists(Arquivo));
  // Changed while the form stays open on company 1's layout. The import has to take the company
  // selected at this moment, not the one the form was opened with.
  KvAmbiente().SelecionaEmpresa(2);
  // The open dialog is answered with a file name and not by a handler working on its controls, as
  // the save dialog was.
  E.Janelas.RespondeArquivo(Arquivo);
  TDriverSemJanela::Procura<TBitBtn>(E.Tela, "BtnImporta")->Click();
  const TDriverSemJanela::TFormMostrado& Dialogo = E.Janelas.Mostrados().back();
  EXPECT_EQ(Dialogo.Classe + " " + Dialogo.Caption + " " + Dialogo.Arquivo,
            "TOpenDialog Importar do arquivo: Configuração Notas de Saída");
  // Put back before the checks, as the selected company is shared by the whole process.
  KvAmbiente().SelecionaEmpresa(1);
  EXPECT_TRUE(E.Roteiro.Textos().empty()) << ::testing::PrintToString(E.Roteiro.Textos());
  // The code comes back as "null": it is not carried over from 101, where it was 1. The size, the
  // two areas and the two fields are the ones exported.
  EXPECT_EQ(Sessao.Linhas("select C.DESCRICAO, C.CODIGO, C.GRAFICO, C.TAMANHOFORMULARIO, count(distinct L.PK),"
                          " count(F.PK) from CONFIGURACAOFORMULARIOS C"
                          " join LOOPFORMULARIOS L on L.FK_CONFIGURACAOFORMULARIOS = C.PK"
                          " left join CAMPOSFORMULARIOSELECIONADOS F on F.FK_LOOPFORMULARIOS = L.PK"
                          " where C.FK_EMPRESAS = 2 group by C.DESCRICAO, C.CODIGO, C.GRAFICO, C.TAMANHOFORMULARIO"),
            (TLinhas{{"Nota", "null", "N", "66.0", "2", "2"}}));
  // Layouts 101 and 102 are the two that company 1 had from the start, so the import added nothing
  // there.
  EXPECT_EQ(Sessao.Valor("select count(*) from CONFIGURACAOFORMULARIOS where FK_EMPRESAS = 1"), "2");
  std::filesystem::remove(Arquivo);
}

// The grid's "Campo" and the field's type read from its catalogue field,
// else from its user-defined field, and empty for a fixed text.
TEST(CadConfiguracaoFormularios, NomeETipoDoCampo) {
  // Each source is a piece of SQL that closes the column list and opens the values. For 41 the
  // statement becomes "... FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS) values (41, 22,
  // 90011)", with the last parenthesis added by the loop. Types 1, 2 and 3 have a name to show;
  // type 7 gives an empty one while the field's name still appears.
  const struct {
    int Pk;
    const char* Fonte;  // the source columns and their values
    const char* Nome;
    const char* Tipo;
  } Casos[] = {
      {41, "FK_CAMPOSFORMULARIODISPONIVEIS) values (41, 22, 90011", "Valor", "Numérico"},
      {42, "FK_CAMPOSFORMULARIODISPONIVEIS) values (42, 22, 90012", "Emissão", "Data"},
      {43, "FK_CAMPOSFORMULARIODISPONIVEIS) values (43, 22, 90013", "Marca", ""},
      {44, "FK_CAMPOSMD) values (44, 22, 90021", "Obs", "Caracter"},
      {45, "FK_CAMPOSMD, TEXTOFIXO) values (45, 22, null, 'Item'", "", ""},
  };
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  Sessao.Executa({"insert into CAMPOSFORMULARIODISPONIVEIS (PK, FK_TIPOCAMPO, NOMEEXTERNO) values (90011, 2, 'Valor')",
                  "insert into CAMPOSFORMULARIODISPONIVEIS (PK, FK_TIPOCAMPO, NOMEEXTERNO) values (90012, 3, 'Emissão')",
                  "insert into CAMPOSFORMULARIODISPONIVEIS (PK, FK_TIPOCAMPO, NOMEEXTERNO) values (90013, 7, 'Marca')",
                  "insert into CAMPOSMD (PK, FK_TIPOCAMPO, CODIGO, DESCRICAO) values (90021, 1, 90021, 'Obs')",
                  "delete from CAMPOSFORMULARIOSELECIONADOS where PK = 32"});
  // All the fields are inserted before the form is created, so the form reads them when it opens.
  for (const auto& C : Casos)
    Sessao.Executa({std::string("insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, ") + C.Fonte + ")"});
  TEditorFormularios E(3, 101);
  E.Areas().DataSet.Last();
  TClientDataSet& Campos = E.Campos().DataSet;
  // Five rows and no more: field 32 was deleted and field 31 belongs to the other area, so the
  // grid follows the area selected above.
  ASSERT_EQ(Campos.RecordCount(), 5);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pk);
    // Both calculated columns are read from the current row, so the position has to be right
    // before they are compared.
    ASSERT_TRUE(Campos.Locate("PK", {TValor::Inteiro32(C.Pk)}, {}));
    EXPECT_EQ(Campos.FieldByName("CalcNomeCampo").AsString(), C.Nome);
    EXPECT_EQ(Campos.FieldByName("CalcTipoCampo").AsString(), C.Tipo);
  }
}

// " Tipo Campo: " while a field is edited: leaving a field with data or a
// fixed text is asked first, Não keeping the kind its data shows; browsing
// shows the kind and the data-type page of the field.
TEST(CadConfiguracaoFormularios, TipoCampoEPaginas) {
  using T = TCadConfiguracaoFormularios;
  // A field may appear more than once, because its edit is dropped after the case and each case
  // checks one column. Field 41 is asked about because it has a source and 5 integer digits; field
  // 43 has only zeros and no source, so it changes without a question. Going from a user-defined
  // field to a catalogue one (42) is not asked either, though it clears the source.
  const struct {
    int Pk;
    T::TTipoCampoFormulario Mostrado;  // on browsing
    const char* Pagina;                // the data-type page's control shown; empty: none
    T::TTipoCampoFormulario Escolhido;
    const char* Resposta;  // empty: no question
    const char* Pergunta;
    T::TTipoCampoFormulario Final;
    // Nothing after the "=" means that the column reads as empty, as with "FK_CAMPOSMD=" once the
    // source is cleared.
    const char* Depois;  // "COLUMN=value" after the click
  } Casos[] = {
      {41, T::tcCampo, "INTEIROS", T::tcTextoFixo, "Não", "Confirma eliminacao de Dados do Campo ?", T::tcCampo,
       "FK_CAMPOSFORMULARIODISPONIVEIS=90011"},
      {41, T::tcCampo, "INTEIROS", T::tcTextoFixo, "Sim", "Confirma eliminacao de Dados do Campo ?", T::tcTextoFixo,
       "FK_CAMPOSFORMULARIODISPONIVEIS="},
      {41, T::tcCampo, "INTEIROS", T::tcTextoFixo, "Sim", "Confirma eliminacao de Dados do Campo ?", T::tcTextoFixo,
       "INTEIROS=0"},
      {42, T::tcCampoMD, "TAMANHO", T::tcTextoFixo, "Não", "Confirma eliminacao de Dados do Campo ?", T::tcCampoMD,
       "FK_CAMPOSMD=90021"},
      {42, T::tcCampoMD, "TAMANHO", T::tcCampo, "", "", T::tcCampo, "FK_CAMPOSMD="},
      {43, T::tcCampo, "", T::tcTextoFixo, "", "", T::tcTextoFixo, "OCORRENCIA=1"},
      {44, T::tcTextoFixo, "", T::tcCampo, "Não", "Confirma eliminacao de Texto Fixo ?", T::tcTextoFixo,
       "TEXTOFIXO=Item"},
      {44, T::tcTextoFixo, "", T::tcCampoMD, "Sim", "Confirma eliminacao de Texto Fixo ?", T::tcCampoMD, "TEXTOFIXO="},
  };
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  Sessao.Executa(
      {"insert into CAMPOSFORMULARIODISPONIVEIS (PK, FK_TIPOCAMPO, NOMEEXTERNO) values (90011, 2, 'Valor')",
       "insert into CAMPOSMD (PK, FK_TIPOCAMPO, CODIGO, DESCRICAO) values (90021, 1, 90021, 'Obs')",
       "delete from CAMPOSFORMULARIOSELECIONADOS where PK = 32",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, FK_CAMPOSFORMULARIODISPONIVEIS,"
       " INTEIROS, OCORRENCIA) values (41, 22, 1, 90011, 5, 1)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, FK_CAMPOSMD, TAMANHO, OCORRENCIA)"
       " values (42, 22, 2, 90021, 10, 1)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, POSICAOINICIAL, POSICAOFINAL,"
       " TAMANHO, INTEIROS, DECIMAIS, OCORRENCIA) values (43, 22, 3, 0, 0, 0, 0, 0, 1)",
       "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, LINHA, TEXTOFIXO, OCORRENCIA)"
       " values (44, 22, 4, 'Item', 1)"});
  TEditorFormularios E(3, 101);
  // The layout stays in editing for the whole test; only the field's row is opened and dropped in
  // each case.
  E.Tela.Barra().BotaoAltera()->Click();
  ASSERT_EQ(E.Tela.Barra().Modo(), 2);
  E.Areas().DataSet.Last();
  TClientDataSet& Campos = E.Campos().DataSet;
  TSeletorTipoCampo& Seletor = E.Tela.SeletorTipoCampo();
  const auto Visivel = [&E](const char* Campo) { return E.Campos().Controles.at(Campo)->Visible(); };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pk) + " " + C.Resposta + " " + C.Depois);
    ASSERT_TRUE(Campos.Locate("PK", {TValor::Inteiro32(C.Pk)}, {}));
    // While browsing, the kind comes from the row's data: a user-defined source, a fixed text or,
    // with neither, the catalogue kind, as for field 43.
    EXPECT_EQ(E.Tela.TipoCampo(), C.Mostrado);
    EXPECT_TRUE(Seletor.Botoes[C.Mostrado]->Checked());
    EXPECT_EQ(Visivel("TEXTOFIXO"), C.Mostrado == T::tcTextoFixo);
    EXPECT_EQ(Visivel("POSICAOINICIAL"), C.Mostrado != T::tcTextoFixo);
    // The three columns stand for the character, numeric and date pages. At most one is visible,
    // and none for an empty Pagina, since no column name equals an empty text.
    for (const char* Pagina : {"TAMANHO", "INTEIROS", "ANO4DIGITOS"})
      EXPECT_EQ(Visivel(Pagina), std::string(Pagina) == C.Pagina) << Pagina;
    // The kind can only be changed while the field's own row is being edited; editing the layout
    // is not enough.
    EXPECT_FALSE(Seletor.Painel->Enabled());
    TEditorFormularios::Clica(E.Campos(), TKvCustomToolBarDetalhe::bAltera);
    EXPECT_TRUE(Seletor.Painel->Enabled());
    const size_t Antes = E.Roteiro.Textos().size();
    // Queued only when a question is expected, so that no answer is left waiting for a question of
    // a later case.
    if (*C.Resposta) E.Roteiro.Responde(C.Resposta);
    Seletor.Botoes[C.Escolhido]->Click();
    const std::vector<std::string> Textos = E.Roteiro.Textos();
    const std::vector<std::string> Perguntas(Textos.begin() + static_cast<long>(Antes), Textos.end());
    EXPECT_EQ(Perguntas, *C.Pergunta ? std::vector<std::string>{C.Pergunta} : std::vector<std::string>{});
    EXPECT_EQ(E.Tela.TipoCampo(), C.Final);
    // After a "Não" the button has to return to the old kind too, although the click had already
    // marked the new one.
    EXPECT_TRUE(Seletor.Botoes[C.Final]->Checked());
    EXPECT_EQ(Visivel("TEXTOFIXO"), C.Final == T::tcTextoFixo);
    const std::string Depois = C.Depois;
    const size_t Igual = Depois.find('=');
    EXPECT_EQ(Campos.FieldByName(Depois.substr(0, Igual)).AsString(), Depois.substr(Igual + 1));
    // Drops the change, so the next case on the same field finds the saved row again.
    TEditorFormularios::Desiste(E.Campos());
  }

  // A new field shows the character page; the fixed text's caret column.
  TEditorFormularios::Clica(E.Campos(), TKvCustomToolBarDetalhe::bInclue);
  // A new field has no source yet but still counts as a catalogue field, and it shows the
  // character page. Field 43, also without a source, shows no page while browsing.
  EXPECT_EQ(E.Tela.TipoCampo(), T::tcCampo);
  EXPECT_TRUE(Visivel("TAMANHO"));
  EXPECT_FALSE(Visivel("INTEIROS"));
  Seletor.Botoes[T::tcTextoFixo]->Click();
  ASSERT_EQ(E.Tela.TipoCampo(), T::tcTextoFixo);
  Campos.FieldByName("COLUNA").SetAsInteger(10);
  Campos.FieldByName("TEXTOFIXO").SetAsString("Total");
  auto& Texto = dynamic_cast<TEdit&>(*E.Campos().Controles.at("TEXTOFIXO"));
  Texto.SetSelStart(3);
  uint16_t Tecla = 0;
  // The handler is called directly with key 0, since moving the caret from code presses no key.
  // The position is the field's column plus the caret: 10 + 3 = 13.
  Texto.OnKeyUp(&Texto, Tecla, {});
  EXPECT_EQ(E.Tela.LbPosicao->Caption(), "Posição: 13");
  EXPECT_TRUE(E.Tela.LbPosicao->Visible());
  TEditorFormularios::Desiste(E.Campos());
}

// The field's sources listed for the layout's kind and the area's kind; a
// field chosen brings its type, name and table; changing its table asks
// before dropping it; each kind of field shows its own sources.
TEST(CadConfiguracaoFormularios, FontesDoCampo) {
  TSessaoTelas Sessao;
  PreparaLayoutsTexto(Sessao);
  // Invoices are kind 4; 911 and 914 of the header area, 912 of the items, 913 of the orders.
  Sessao.Executa(
      {"insert into BASEUSUARIO (PK, CODIGO, NOME) values (901, 91, 'Nota')",
       "insert into BASEUSUARIO (PK, CODIGO, NOME) values (902, 92, 'Itens')",
       "insert into BASEUSUARIO (PK, CODIGO, NOME) values (903, 93, 'Cliente')",
       "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO) values (901, 901, 4)",
       "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO) values (902, 902, 1)",
       "insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_BASEUSUARIO, FK_TABELASDISPONIVEIS, FK_TIPOLOOP,"
       " FK_TIPOCAMPO, NOMEEXTERNO) values (911, 911, 901, 901, 1, 2, 'Valor Total')",
       "insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_BASEUSUARIO, FK_TABELASDISPONIVEIS, FK_TIPOLOOP,"
       " FK_TIPOCAMPO, NOMEEXTERNO) values (912, 912, 902, 901, 2, 1, 'Produto')",
       "insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_BASEUSUARIO, FK_TABELASDISPONIVEIS, FK_TIPOLOOP,"
       " FK_TIPOCAMPO, NOMEEXTERNO) values (913, 913, 901, 902, 1, 1, 'Pedido')",
       "insert into CAMPOSFORMULARIODISPONIVEIS (PK, CODIGO, FK_BASEUSUARIO, FK_TABELASDISPONIVEIS, FK_TIPOLOOP,"
       " FK_TIPOCAMPO, NOMEEXTERNO) values (914, 914, 903, 901, 1, 1, 'Nome')",
       "insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO, FK_TIPOLOOP) values (901, 91, 'Da nota', 1)",
       "insert into FINALIDADECAMPOSMD (PK, CODIGO, DESCRICAO, FK_TIPOLOOP) values (902, 92, 'Dos itens', 2)",
       "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_FINALIDADECAMPOSMD)"
       " values (903, 903, 4, 901)",
       "insert into TABELASDISPONIVEIS (PK, CODIGO, FK_FINALIDADEFORMULARIO, FK_FINALIDADECAMPOSMD)"
       " values (904, 904, 4, 902)",
       "insert into CAMPOSMD (PK, CODIGO, DESCRICAO, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO)"
       " values (921, 921, 'Entrega', 901, 3)",
       "insert into CAMPOSMD (PK, CODIGO, DESCRICAO, FK_FINALIDADECAMPOSMD, FK_TIPOCAMPO)"
       " values (922, 922, 'Cor', 902, 1)"});
  using T = TCadConfiguracaoFormularios;
  TEditorFormularios E(3, 101);
  E.Tela.Barra().BotaoAltera()->Click();
  ASSERT_EQ(E.Tela.Barra().Modo(), 2);
  // The form opens on the header area, kind 1, and the lists checked below depend on that.
  ASSERT_EQ(E.Areas().DataSet.FieldByName("FK_TIPOLOOP").AsInteger(), 1);
  TEditorFormularios::Clica(E.Campos(), TKvCustomToolBarDetalhe::bInclue);
  TClientDataSet& Campos = E.Campos().DataSet;
  // The cast to a reference throws if the control is not a lookup box, so a wrong column name or
  // control type stops the test here.
  const auto Lookup = [&E](const char* Campo) -> TKvDbLookupComboBox& {
    return dynamic_cast<TKvDbLookupComboBox&>(*E.Campos().Controles.at(Campo));
  };
  const auto Visivel = [&E](const char* Campo) { return E.Campos().Controles.at(Campo)->Visible(); };
  // Typed into the source's box, which is then left for the line.
  const auto Escolhe = [&](const char* Campo, const char* Codigo) {
    E.Tela.FocusControl(&Lookup(Campo));
    Lookup(Campo).AtribuiTextoELocaliza(Codigo);
    E.Tela.FocusControl(E.Campos().Controles.at("LINHA"));
  };

  // The codes a source's box lists.
  const auto Lista = [&Lookup](const char* Campo) {
    TKvDbLookupComboBox& C = Lookup(Campo);
    C.ClickBtnConsulta();
    std::vector<std::string> Codigos;
    for (C.Dados().First(); !C.Dados().Eof(); C.Dados().Next()) Codigos.push_back(C.Dados().FieldByName("CODIGO").AsString());
    TDriverSemJanela::Pressiona(Teclas::VK_ESCAPE);
    std::sort(Codigos.begin(), Codigos.end());
    return Codigos;
  };
  // Checks some codes as present and others as absent instead of comparing whole lists, so further
  // rows in the catalogue do not disturb the result.
  const auto Contem = [](const std::vector<std::string>& Codigos, const std::vector<std::string>& Oferecidos,
                         const std::vector<std::string>& Recusados) {
    for (const std::string& O : Oferecidos) EXPECT_TRUE(std::binary_search(Codigos.begin(), Codigos.end(), O)) << O;
    for (const std::string& R : Recusados) EXPECT_FALSE(std::binary_search(Codigos.begin(), Codigos.end(), R)) << R;
  };
  // Table 92 is left out because its only field, 912, belongs to the item area. Field 913 is of
  // the header area, but its table entry is for purpose 1, the orders, and not 4.
  Contem(Lista("FK_BASEUSUARIO"), {"91", "93"}, {"92"});
  Contem(Lista("FK_CAMPOSFORMULARIODISPONIVEIS"), {"911", "914"}, {"912", "913"});

  EXPECT_TRUE(Visivel("FK_BASEUSUARIO"));
  EXPECT_FALSE(Visivel("FK_FINALIDADECAMPOSMD"));
  Escolhe("FK_CAMPOSFORMULARIODISPONIVEIS", "911");
  // Choosing the field alone fills in its type 2, its name and its table 901, although no table
  // was chosen before. Type 2 is what brings up the numeric page below.
  EXPECT_EQ(Campos.FieldByName("FK_TIPOCAMPO").AsString() + " " + Campos.FieldByName("NOMEEXTERNO").AsString() + " " +
                Campos.FieldByName("FK_BASEUSUARIO").AsString(),
            "2 Valor Total 901");
  EXPECT_TRUE(Visivel("INTEIROS"));
  EXPECT_FALSE(Visivel("TAMANHO"));
  // Given a value only so that its clearing can be seen when the table is changed.
  Campos.FieldByName("INTEIROS").SetAsInteger(7);

  E.Roteiro.Responde("Não");
  Escolhe("FK_BASEUSUARIO", "93");
  EXPECT_EQ(E.Roteiro.Textos(), std::vector<std::string>{"Confirma troca de tabela e eliminacao de Campo ?"});
  // The refusal restores the table that had been typed over, and the field chosen from it is kept.
  EXPECT_EQ(Campos.FieldByName("FK_BASEUSUARIO").AsInteger(), 901);
  EXPECT_EQ(Campos.FieldByName("FK_CAMPOSFORMULARIODISPONIVEIS").AsInteger(), 911);
  E.Roteiro.Responde("Sim");
  Escolhe("FK_BASEUSUARIO", "93");
  EXPECT_EQ(E.Roteiro.Textos().size(), 2u);
  EXPECT_EQ(Campos.FieldByName("FK_BASEUSUARIO").AsInteger(), 903);
  EXPECT_TRUE(Campos.FieldByName("FK_CAMPOSFORMULARIODISPONIVEIS").IsNull());
  // The sizes belong to the dropped field, so the 7 typed above goes away with it.
  EXPECT_EQ(Campos.FieldByName("INTEIROS").AsInteger(), 0);
  // An empty field changes its table without a question.
  Escolhe("FK_BASEUSUARIO", "91");
  EXPECT_EQ(E.Roteiro.Textos().size(), 2u);

  // A user-defined field: its own sources, the purpose's fields only.
  E.Tela.SeletorTipoCampo().Botoes[T::tcCampoMD]->Click();
  EXPECT_FALSE(Visivel("FK_BASEUSUARIO"));
  EXPECT_TRUE(Visivel("FK_FINALIDADECAMPOSMD"));
  EXPECT_TRUE(Visivel("FK_CAMPOSMD"));
  // Purpose 92 is for kind 2, the items, and is not offered in a header area.
  Contem(Lista("FK_FINALIDADECAMPOSMD"), {"91"}, {"92"});
  Escolhe("FK_FINALIDADECAMPOSMD", "91");
  // A whole comparison here: with purpose 91 chosen, only its field 921 may be listed, and 922 of
  // the other purpose may not.
  EXPECT_EQ(Lista("FK_CAMPOSMD"), std::vector<std::string>{"921"});
  Escolhe("FK_CAMPOSMD", "921");
  EXPECT_EQ(Campos.FieldByName("FK_TIPOCAMPOMD").AsString() + " " + Campos.FieldByName("NOMEEXTERNOMD").AsString(),
            "3 Entrega");
  EXPECT_TRUE(Visivel("ANO4DIGITOS"));
  // The grid's name is already right before the row is saved, so it is calculated from the row
  // being edited.
  EXPECT_EQ(Campos.FieldByName("CalcNomeCampo").AsString(), "Entrega");
  // Saves the field and drops the new row the toolbar starts after it, so the layout is saved with
  // no half-filled field pending.
  TEditorFormularios::Grava(E.Campos());
  E.Tela.Barra().BotaoGrava()->Click();
  // The new key is not known, so the row is found as the header area's field other than 31. The
  // coalesce turns an empty catalogue source into 0; without it, joining a null would make the
  // whole text null. "921 0" shows that the user-defined source is stored and the catalogue one is
  // empty.
  EXPECT_EQ(Sessao.Valor("select FK_CAMPOSMD || ' ' || coalesce(FK_CAMPOSFORMULARIODISPONIVEIS, 0)"
                         " from CAMPOSFORMULARIOSELECIONADOS where FK_LOOPFORMULARIOS = 21 and PK <> 31"),
            "921 0");
}
