// The thermal label layout editor over a real database: Eltron and Datamax
// layouts listed together, the temperature check on both panels, the print
// format's defaults by standard, the item kinds and the required standard.
#include <gtest/gtest.h>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbComboBox1.h"
#include "Lib/controls/CLibCustomGroupBoxDetalhe.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Layout 201 is Eltron, 202 Datamax, 203 a text one; each thermal layout
// has one text field.
void PreparaEtiquetasCodBarras(TSessaoTelas& Sessao) {
  // The rows go in from parent to child: label type 1, then the layouts that point to it, then
  // fields 21 and 22 that point to layouts 201 and 202. Layout 203 has standard 1 where the
  // thermal ones have 3 and 4, and gets no field.
  Sessao.Executa(
      {"insert into TIPOETIQUETA (PK, CODIGO, DESCRICAO, TEXTOSQL) values (1, 1, 'Produtos',"
       " 'select P.PK, P.DESCRICAO from PRODUTOSTESTE P where P.PK = :iPk')",
       "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, TEMPERATURA,"
       " COLUNAS, LARGURA, ALTURA) values (201, 1, 'Eltron', 1, 3, 7, 3, 272, 184)",
       "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA, TEMPERATURA,"
       " COLUNAS, LARGURA) values (202, 2, 'Datamax', 1, 4, 10, 2, 400)",
       "insert into CONFIGURACAOETIQUETAS (PK, CODIGO, DESCRICAO, FK_TIPOETIQUETA, FK_PADRAOETIQUETA)"
       " values (203, 3, 'Texto', 1, 1)",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, FK_FORMATOIMPRESSAOCAMPO, LINHA, COLUNA, FONTE,"
       " ALTURA, LARGURABARRALARGA, LARGURABARRAFINA, EXPRESSAO) values (21, 201, 1, 0, 0, 2, 0, 0, 0, 'DESCRICAO')",
       "insert into CAMPOSETIQUETA (PK, FK_CONFIGURACAOETIQUETAS, FK_FORMATOIMPRESSAOCAMPO, LINHA, COLUNA, FONTE,"
       " ALTURA, LARGURABARRALARGA, LARGURABARRAFINA, EXPRESSAO) values (22, 202, 1, 0, 0, 2, 0, 0, 0, 'DESCRICAO')"});
}

// A test's whole world: database session, window driver, message script and the editor screen.
// Members are built in this order and destroyed in reverse, so the session, the driver and the
// script exist for the screen's whole life.
struct TEditorCodBarras {
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaGenerica Tela{nullptr, TelaDaClasse("TLibCadConfigEtiquetasCodBarras")};
  // The body runs after Tela is built, so the layouts reach the database later than the screen
  // does, but before a test calls Abre.
  TEditorCodBarras() { PreparaEtiquetasCodBarras(Sessao); }
  // Nome has to be a control of the screen: the caller gets a reference, with no null to test. Use
  // it only for names the screen is known to have.
  TControl& Componente(const char* Nome) { return *dynamic_cast<TControl*>(Tela.FindComponent(Nome)); }
  // The messages shown since Antes.
  std::vector<std::string> Desde(size_t Antes) {
    // One local copy gives both iterators the same vector. Antes is a count taken earlier and must
    // not exceed the present one: with Antes 2 and three messages, only the third comes back.
    const std::vector<std::string> Textos = Roteiro.Textos();
    return {Textos.begin() + static_cast<long>(Antes), Textos.end()};
  }
};

}  // namespace

// The first and last layouts are of both thermal standards, the text
// layout (the last key) is not listed; each
// layout shows its standard's panel, the items only with Eltron.
TEST(LibCadConfigEtiquetasCodBarras, ListaEltronEDatamaxComOPainelDoPadrao) {
  TEditorCodBarras E;
  ASSERT_TRUE(E.Tela.Abre(0));
  E.Tela.Show();
  std::vector<int> Chaves;
  // Going to both ends shows what is listed: with the text layout in the list, the last button
  // would land on 203.
  for (TCustomButton* Botao : {E.Tela.Barra().BotaoPrimeiro(), E.Tela.Barra().BotaoUltimo()}) {
    Botao->Click();
    Chaves.push_back(E.Tela.DataSet().FieldByName("PK").AsInteger());
  }
  EXPECT_EQ(Chaves, (std::vector<int>{201, 202}));
  for (const int Chave : {201, 202}) {
    SCOPED_TRACE(Chave);
    // The same open screen goes from one layout to the other, so the panels have to follow the
    // current record and not just the one it was opened on.
    E.Tela.Barra().VaiParaRegistro(Chave, true);
    const bool Eltron = Chave == 201;
    EXPECT_EQ(E.Componente("GrpEltron").Visible(), Eltron);
    EXPECT_EQ(E.Componente("GrpDatamax").Visible(), !Eltron);
    EXPECT_EQ(E.Tela.Detalhe("Imagens")->Grupo->Visible(), Eltron);
    // The combo's text is compared as the stored key, 3 or 4 as inserted in FK_PADRAOETIQUETA, and
    // not as the standard's description.
    EXPECT_EQ(dynamic_cast<TKvDbComboBox&>(*E.Tela.ControleDoCampo("FK_PADRAOETIQUETA")).LeText(), Eltron ? "3" : "4");
  }
}

// Each standard's panel carries its notes under its values, inside the
// panel; both temperatures tell their range as a hint.
TEST(LibCadConfigEtiquetasCodBarras, NotasDosPaineisEDicaDaTemperatura) {
  TEditorCodBarras E;
  const struct {
    const char* Grupo;
    const char* Temperatura;
    std::vector<std::string> Notas;
  } Paineis[] = {
      {"GrpEltron", "DBEDTemperaturaEltron",
       {"(**) Escuridão controlada através da temperatura.", "EVITE temperaturas elevadas sem necessidade.",
        "Consulte o manual de seu equipamento para ", "confirmar estes valores:",
        "Eltron - Padrão Temperatura = 7 - Valores entre 0 e 15"}},
      {"GrpDatamax", "DBEDTemperaturaDatamax",
       {"(**) Escuridão controlada através da temperatura",
        "Consulte o manual de seu equipamento para confirmar estes valores:",
        "DataMax - Padrão = 10 - Valores entre 0 e 20 - Máximo Recomendável = 16",
        "EVITE temperaturas elevadas sem necessidade."}},
  };
  // The screen is not opened here: the notes, hints and positions have to be in place as soon as
  // it is built.
  for (const auto& P : Paineis) {
    SCOPED_TRACE(P.Grupo);
    auto& Grupo = dynamic_cast<TWinControl&>(E.Componente(P.Grupo));
    auto& Temperatura = E.Componente(P.Temperatura);
    EXPECT_TRUE(Temperatura.ShowHint());
    EXPECT_EQ(Temperatura.Hint(), "Grau de Escuridão 0-15 - Cuidado com temperaturas muito altas - Padrão = 7");
    std::vector<std::string> Notas;
    int Abaixo = 0;
    // The notes are found by name, LbNotaGrpEltron1, LbNotaGrpEltron2 and so on, until a number is
    // missing. A gap in the numbering would end the loop early and make the comparison of the
    // texts fail.
    for (size_t I = 1; auto* Nota = dynamic_cast<TLabel*>(E.Tela.FindComponent("LbNota" + std::string(P.Grupo) +
                                                                               std::to_string(I)));
         ++I) {
      Notas.push_back(Nota->Caption());
      EXPECT_EQ(Nota->Parent(), &Grupo);
      // Abaixo is the bottom of the previous note, 0 before the first. Each note has to start at
      // or below it and below the temperature edit, so notes that overlap each other or the edit
      // fail here.
      EXPECT_GE(Nota->Top(), std::max(Abaixo, Temperatura.Top() + Temperatura.Height()));
      EXPECT_LE(Nota->Top() + Nota->Height(), Grupo.Height());
      EXPECT_LE(Nota->Left() + Nota->Width(), Grupo.Width());
      Abaixo = Nota->Top() + Nota->Height();
    }
    EXPECT_EQ(Notas, P.Notas);
  }
}

// A temperature of 16 (or -1) is refused on either panel, 15 taken; a text
// field made a barcode gets height 32 and the standard's bar widths, and
// back to text loses them.
TEST(LibCadConfigEtiquetasCodBarras, TemperaturaEFormatoPorPadrao) {
  // Larga and Fina are the bar widths expected once the field becomes a barcode: 5 and 2 for
  // Eltron, 6 and 3 for Datamax. They depend on the layout's standard and not on the temperature
  // tried.
  const struct {
    int Chave;
    const char* Edit;
    int Temperatura;
    bool Recusa;
    int Larga, Fina;
  } Casos[] = {
      {201, "DBEDTemperaturaEltron", 16, true, 5, 2},
      {201, "DBEDTemperaturaEltron", 15, false, 5, 2},
      {202, "DBEDTemperaturaDatamax", 16, true, 6, 3},
      {202, "DBEDTemperaturaDatamax", -1, true, 6, 3},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Edit) + " " + std::to_string(C.Temperatura));
    // A new editor for each case, because each one leaves the layout and its field in the middle
    // of an edit.
    TEditorCodBarras E;
    ASSERT_TRUE(E.Tela.Abre(C.Chave));
    E.Tela.Show();
    E.Tela.Barra().BotaoAltera()->Click();
    auto& Temperatura = dynamic_cast<TWinControl&>(E.Componente(C.Edit));
    // The check runs when the focus leaves the edit, so the focus has to be there before the value
    // is set and the move to DESCRICAO has to come after.
    E.Tela.FocusControl(&Temperatura);
    E.Tela.DataSet().FieldByName("TEMPERATURA").SetAsInteger(C.Temperatura);
    const size_t Antes = E.Roteiro.Textos().size();
    E.Tela.FocusControl(E.Tela.ControleDoCampo("DESCRICAO"));
    EXPECT_EQ(E.Desde(Antes), C.Recusa ? std::vector<std::string>{"Valores válidos entre 0 e 15 - valor padrão = 7"}
                                       : std::vector<std::string>{});
    // A refused value keeps the focus in the edit, an accepted one lets it go.
    EXPECT_EQ(E.Tela.ActiveControl() == &Temperatura, C.Recusa);
    // A valid temperature goes back in before the work on the field detail: with 16 or -1 still
    // there, the edit would refuse to give up the focus again.
    E.Tela.DataSet().FieldByName("TEMPERATURA").SetAsInteger(7);

    TTelaGenerica::TDetalhe& Campos = *E.Tela.Detalhe("Campos");
    Campos.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
    TWinControl* Formato = Campos.Controles.at("FK_FORMATOIMPRESSAOCAMPO");
    EXPECT_TRUE(Campos.Controles.at("FONTE")->Enabled());
    EXPECT_FALSE(Campos.Controles.at("ALTURA")->Enabled());
    // The same pattern as for the temperature: focus the format, change it in the dataset, then
    // leave for LINHA, which is what applies the new format's defaults.
    E.Tela.FocusControl(Formato);
    Campos.DataSet.FieldByName("FK_FORMATOIMPRESSAOCAMPO").SetAsInteger(2);
    E.Tela.FocusControl(Campos.Controles.at("LINHA"));
    // Height 32 is the same for both standards, only the bar widths differ. The font goes to 0 and
    // its control is disabled, since format 2 works with the height instead.
    EXPECT_EQ(Campos.DataSet.FieldByName("ALTURA").AsInteger(), 32);
    EXPECT_EQ(Campos.DataSet.FieldByName("LARGURABARRALARGA").AsInteger(), C.Larga);
    EXPECT_EQ(Campos.DataSet.FieldByName("LARGURABARRAFINA").AsInteger(), C.Fina);
    EXPECT_EQ(Campos.DataSet.FieldByName("FONTE").AsInteger(), 0);
    EXPECT_FALSE(Campos.Controles.at("FONTE")->Enabled());
    EXPECT_TRUE(Campos.Controles.at("ALTURA")->Enabled());
    // The way back to format 1 has to undo all of it: font 0 becomes 2 again, and the height 32
    // and the wide bar return to 0.
    E.Tela.FocusControl(Formato);
    Campos.DataSet.FieldByName("FK_FORMATOIMPRESSAOCAMPO").SetAsInteger(1);
    E.Tela.FocusControl(Campos.Controles.at("LINHA"));
    EXPECT_EQ(Campos.DataSet.FieldByName("FONTE").AsInteger(), 2);
    EXPECT_EQ(Campos.DataSet.FieldByName("ALTURA").AsInteger(), 0);
    EXPECT_EQ(Campos.DataSet.FieldByName("LARGURABARRALARGA").AsInteger(), 0);
  }
}

// Each item kind zeroes the value it ignores and enables the others; a
// box's thickness over its width or height is refused.
TEST(LibCadConfigEtiquetasCodBarras, TiposDeImagem) {
  // Zerado is the one measure the kind clears, the flags tell which controls stay enabled. The two
  // differ for kind 1: height and width are disabled but keep their values, only the thickness
  // goes to 0.
  const struct {
    int Tipo;
    const char* Zerado;  // empty: none
    bool Altura, Largura, Espessura, Arquivo;
  } Casos[] = {
      {1, "ESPESSURALINHA", false, false, false, true},
      {3, "ALTURA", false, true, true, false},
      {4, "LARGURA", true, false, true, false},
      {5, "LARGURA", true, false, true, false},
      {6, "", true, true, true, false},
  };
  TEditorCodBarras E;
  ASSERT_TRUE(E.Tela.Abre(201));
  E.Tela.Show();
  E.Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Itens = *E.Tela.Detalhe("Imagens");
  Itens.Barra->Botao(TKvCustomToolBarDetalhe::bInclue)->Click();
  ASSERT_TRUE(Itens.Barra->EditandoItem());
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    // All three measures go back to 4 before each kind, so a 0 found afterwards was put there by
    // this kind and not left by the one before.
    for (const char* Campo : {"ALTURA", "LARGURA", "ESPESSURALINHA"}) Itens.DataSet.FieldByName(Campo).SetAsInteger(4);
    E.Tela.FocusControl(Itens.Controles.at("FK_TIPOIMAGEM"));
    Itens.DataSet.FieldByName("FK_TIPOIMAGEM").SetAsInteger(C.Tipo);
    E.Tela.FocusControl(Itens.Controles.at("TOPO"));
    // With kind 3, ALTURA is expected as 0 and the other two as 4. The empty Zerado of kind 6
    // equals no field name, so all three must stay 4.
    for (const char* Campo : {"ALTURA", "LARGURA", "ESPESSURALINHA"})
      EXPECT_EQ(Itens.DataSet.FieldByName(Campo).AsInteger(), std::string(Campo) == C.Zerado ? 0 : 4) << Campo;
    EXPECT_EQ(Itens.Controles.at("ALTURA")->Enabled(), C.Altura);
    EXPECT_EQ(Itens.Controles.at("LARGURA")->Enabled(), C.Largura);
    EXPECT_EQ(Itens.Controles.at("ESPESSURALINHA")->Enabled(), C.Espessura);
    EXPECT_EQ(Itens.Controles.at("NOMEARQUIVO")->Enabled(), C.Arquivo);
  }
  // The item is still of kind 6 here, which uses all three measures. The thickness tried is 4:
  // over width 3 it is refused for the width, over height 3 for the height, and with both at 0 it
  // is taken, so a measure of 0 sets no limit.
  const struct {
    int Largura, Altura;
    const char* Mensagem;
  } Espessuras[] = {
      {3, 9, "Espessura não pode ser superior à Largura"},
      {9, 3, "Espessura não pode ser superior à Altura"},
      {0, 0, ""},
  };
  for (const auto& C : Espessuras) {
    SCOPED_TRACE(C.Mensagem);
    Itens.DataSet.FieldByName("LARGURA").SetAsInteger(C.Largura);
    Itens.DataSet.FieldByName("ALTURA").SetAsInteger(C.Altura);
    TWinControl* Espessura = Itens.Controles.at("ESPESSURALINHA");
    E.Tela.FocusControl(Espessura);
    Itens.DataSet.FieldByName("ESPESSURALINHA").SetAsInteger(4);
    const size_t Antes = E.Roteiro.Textos().size();
    E.Tela.FocusControl(Itens.Controles.at("TOPO"));
    EXPECT_EQ(E.Desde(Antes), *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    // An empty message stands for an accepted thickness, and then the focus must have moved on to
    // TOPO.
    EXPECT_EQ(E.Tela.ActiveControl() == Espessura, *C.Mensagem != 0);
  }
}

// A new layout starts with the Eltron measures and no standard, and is
// not saved without one.
TEST(LibCadConfigEtiquetasCodBarras, LayoutNovoPedeOPadrao) {
  TEditorCodBarras E;
  ASSERT_TRUE(E.Tela.Abre(0));
  E.Tela.Show();
  E.Tela.Barra().BotaoInclue()->Click();
  TKvClientDataSet& L = E.Tela.DataSet();
  for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, int>>{
           {"MARGEMESQUERDA", 0}, {"ALTURA", 184}, {"ESPACOENTRECARREIRAS", 24}, {"COLUNAS", 3},
           {"LARGURA", 272}, {"TEMPERATURA", 7}}) {
    SCOPED_TRACE(Campo);
    EXPECT_EQ(L.FieldByName(Campo).AsInteger(), Valor);
  }
  // The standard has to be null and not some default, since that is what makes the save below
  // fail.
  EXPECT_TRUE(L.FieldByName("FK_PADRAOETIQUETA").IsNull());
  // With the description filled in, the single message expected below comes from the standard left
  // empty.
  L.FieldByName("DESCRICAO").SetAsString("Sem padrão");
  E.Tela.Barra().BotaoGrava()->Click();
  EXPECT_EQ(E.Roteiro.Textos(), std::vector<std::string>{"Campo de preenchimento Obrigatório."});
  // The refused save leaves the screen in edit mode, and the table still has just the three
  // layouts inserted at the start.
  EXPECT_NE(E.Tela.Barra().Modo(), 0);
  EXPECT_EQ(E.Sessao.Linhas("select count(*) from CONFIGURACAOETIQUETAS"), (TLinhas{{"3"}}));
}
