// Fields a screen built from a definition works out on the client, over the
// report layouts of the library module on a real database: calculated
// fields shown by edits and grid columns and never sent to the server,
// aggregates of the items under their grid and in an edit, and in-memory
// datasets created empty, recreated empty and kept in their index order.
#include <gtest/gtest.h>

#include <algorithm>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomButtonDetalhe.h"
#include "Lib/controls/CLibCustomDbEditChar.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibDbLabel.h"
#include "Lib/controls/CLibRodapeGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/Texto.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/TelaItensTeste.h"

namespace {

using Driver = TDriverSemJanela;
using TBD = TKvCustomToolBarDetalhe;

// The layouts' screen with a title worked out from the description, each
// area's doubled height beside it, the heights' sum under the grid and the
// count of each area's fields in an edit.
DefinicaoTela TelaCalculadosTeste() {
  // The shared items screen is only extended here, so the fixed positions below (detail 0, column
  // 2) hold as long as TelaItensTeste keeps its order.
  DefinicaoTela T = TelaItensTeste();
  // The lambda receives the dataset and reads the row it stands on: a description "Vendas" gives
  // "Layout Vendas".
  T.Calculados = {{.Campo = "CalcTitulo", .Tamanho = 60, .Calcula = [](const TClientDataSet& L) {
                     return TValor::Texto("Layout " + L.FieldByName("Descricao").AsString());
                   }}};
  // Declaring the calculation alone shows nothing; this entry is what gives the field an edit,
  // found by the tests as DBEDCalcTitulo.
  T.Campos.push_back({.Campo = "CalcTitulo", .Caption = "Título", .Tamanho = 60});
  DefinicaoDetalhe& Areas = T.Detalhes[0];
  // Worked out per item from the item's own row: a height of 10 gives 20, one of 15 gives 30.
  Areas.Calculados = {{.Campo = "CalcAlturaDupla", .Tipo = TFieldType::ftInteger, .Calcula = [](const TClientDataSet& L) {
                         return TValor::Inteiro32(2 * L.FieldByName("AlturaLinha").AsInteger());
                       }}};
  // SomaAltura names no function and is expected to add up the column, so heights 10, 20 and 30
  // give 60. NumeroCampos counts the rows nested under the current area instead of the areas
  // themselves.
  Areas.Agregados = {{.Campo = "SomaAltura", .Coluna = "AlturaLinha"},
                     {.Campo = "NumeroCampos", .Funcao = TFuncaoAgregado::Conta, .Aninhado = "qCamposRelatorio"}};
  Areas.Campos.push_back({.Campo = "NumeroCampos", .Caption = "Campos da área", .Tipo = TTipoCampo::Numero, .Digitos = 3});
  // Column 2 shows AlturaLinha, the column being summed. The footer refers to the aggregate by its
  // field name, so this text must match the one in Agregados.
  Areas.Colunas[2].Rodape = "SomaAltura";
  // Appended last, which makes it grid column 3 and leaves the height at index 2, where the footer
  // and the tests look for it.
  Areas.Colunas.push_back({.Campo = "CalcAlturaDupla", .Titulo = "Dupla", .Largura = 8});
  return T;
}

// Members are destroyed in reverse order of declaration, so the session with the database outlives
// the window driver and the scripted answers. A screen local to a test goes before all three.
class CamposCalculados : public ::testing::Test {
protected:
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

  // The text typed over the control's, then the focus on the next control.
  static void Digita(TTelaGenerica& Tela, const std::string& Controle, const std::string& Texto,
                     const std::string& Proximo) {
    // A failed ASSERT leaves only this helper and the test carries on, so the control's name is
    // printed to tell which step went wrong. Proximo must name an existing control, as its pointer
    // is dereferenced directly.
    auto* Edit = Driver::Procura<TCustomEdit>(Tela, Controle);
    ASSERT_NE(Edit, nullptr) << Controle;
    Driver::Clica(*Edit);
    // Without the selection the typed text would be added to the old value instead of replacing
    // it.
    Edit->SelectAll();
    Driver::Digita(Texto);
    Driver::Clica(*Driver::Procura<TWinControl>(Tela, Proximo));
  }
  static std::string Texto(TTelaGenerica& Tela, const std::string& Controle) {
    // Labels are tried first because they show a Caption and not a Text; whatever is not a label
    // has to be an edit that exists.
    if (auto* Label = Driver::Procura<TKvDbLabel>(Tela, Controle)) return Label->Caption();
    return Driver::Procura<TCustomEdit>(Tela, Controle)->Text();
  }
};

TEST_F(CamposCalculados, MostradosPorEditsEColunasENuncaNoDelta) {
  // Two areas with heights 10 and 20, which is why the doubled column reads 20 and 40 below.
  PreparaItens(Sessao, 2);
  const DefinicaoTela Definicao = TelaCalculadosTeste();
  TTelaGenerica Tela(nullptr, Definicao);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  EXPECT_EQ(Texto(Tela, "DBEDCalcTitulo"), "Layout Layout");
  TKvDbGrid& Grid = *Tela.Detalhe("Areas")->Grid;
  EXPECT_EQ(Grid.Columns().back()->FieldName, "CalcAlturaDupla");
  // The grid is painted before its cells are read, here and after each later change, so that the
  // cells reflect the current items.
  Grid.Paint();
  EXPECT_EQ(Grid.TextoCelula(0, 3), "20");
  EXPECT_EQ(Grid.TextoCelula(1, 3), "40");

  Driver::Clica(*Tela.Barra().BotaoAltera());
  ASSERT_EQ(Tela.Barra().Modo(), 2);
  // The focus goes to the calculated edit itself. The title must follow the new description at
  // once, while the layout is still being edited and nothing has been saved.
  Digita(Tela, "DBEDDescricao", "Vendas", "DBEDCalcTitulo");
  EXPECT_EQ(Texto(Tela, "DBEDCalcTitulo"), "Layout Vendas");
  Driver::Clica(*Tela.Detalhe("Areas")->Barra->Botao(TBD::bAltera));
  // No navigation came before, so the first area is the one changed: 10 becomes 15 and its double
  // 30. The second area stays at 20, as the query after the save confirms.
  Digita(Tela, "DBEDAlturaLinhaAreas", "15", "DBEDFk_TipoAreaRelatorioAreas");
  Driver::Clica(*Tela.Detalhe("Areas")->Barra->Botao(TBD::bGrava));
  Grid.Paint();
  EXPECT_EQ(Grid.TextoCelula(0, 3), "30");
  // Counted just before the save, so that the check for Antes + 1 shows that the layout and its
  // areas travel in a single delta.
  const size_t Antes = Sessao.Deltas().size();
  Driver::Clica(*Tela.Barra().BotaoGrava());
  EXPECT_EQ(Tela.Barra().Modo(), 0);
  EXPECT_EQ(Sessao.Linhas("select DESCRICAO from LAYOUTSCUSTOMIZADOS where PK = 1"), (TLinhas{{"Vendas"}}));
  EXPECT_EQ(Sessao.Linhas("select ALTURALINHA from AREASRELATORIO order by CODIGO"), (TLinhas{{"15"}, {"20"}}));
  ASSERT_EQ(Sessao.Deltas().size(), Antes + 1);
  const TDelta Delta = DecodificaDelta(Sessao.Deltas().back());
  std::vector<std::string> Colunas;
  // A std::function is used because the lambda calls itself, which a lambda held in an auto
  // variable cannot do by name. The recursion is needed since the items' columns sit in the
  // ChildDefs of the layout's.
  const std::function<void(const TFieldDefs&)> Junta = [&](const TFieldDefs& Defs) {
    for (const TFieldDef& D : Defs) {
      Colunas.push_back(D.Name);
      Junta(D.ChildDefs);
    }
  };
  Junta(Delta.Campos);
  // Keeps the next check from passing on nothing: finding a column of the items proves that the
  // walk reached the nested level.
  EXPECT_NE(std::find(Colunas.begin(), Colunas.end(), "ALTURALINHA"), Colunas.end());
  for (const std::string& C : Colunas)
    for (const char* Calculado : {"CalcTitulo", "CalcAlturaDupla", "SomaAltura", "NumeroCampos"})
      EXPECT_FALSE(Utf8::IguaisSemCaixa(C, Calculado)) << C;
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The footer's total under the heights' column, through the items' insert, change and deletion.
TEST_F(CamposCalculados, TotalDoRodapeAcompanhaOsItens) {
  // Three areas with heights 10, 20 and 30, hence the starting total of 60.
  PreparaItens(Sessao, 3);
  const DefinicaoTela Definicao = TelaCalculadosTeste();
  TTelaGenerica Tela(nullptr, Definicao);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  auto* Rodape = Driver::Procura<TKvRodapeGrid>(Tela, "RodAreas");
  auto* Total = Driver::Procura<TKvDbLabel>(Tela, "LbSomaAltura");
  TKvDbGrid& Grid = *Tela.Detalhe("Areas")->Grid;
  // Both pointers are dereferenced from here on, so the test must stop if either control was not
  // created.
  ASSERT_TRUE(Rodape && Total);
  EXPECT_EQ(Total->Parent(), Rodape);
  EXPECT_EQ(Rodape->Top(), Grid.Top() + Grid.Height());
  EXPECT_EQ(Rodape->Left(), Grid.Left());
  // Under the third column.
  EXPECT_EQ(Total->Left(), 1 + Grid.LarguraColuna(0) + Grid.LarguraColuna(1) + 2);
  // The label is set in by 2 on each side of its column: 2 more on the left in the line above, and
  // 4 less in the width.
  EXPECT_EQ(Total->Width(), Grid.LarguraColuna(2) - 4);

  TBD& Barra = *Tela.Detalhe("Areas")->Barra;
  // Adds up the heights as the grid shows them, independently of the aggregate, so the footer is
  // compared with the visible rows and not only with a constant.
  const auto SomaDaColuna = [&] {
    Grid.Paint();
    int Soma = 0;
    for (int L = 0; L < Grid.NumeroLinhas(); ++L) Soma += std::stoi(Grid.TextoCelula(L, 2));
    return std::to_string(Soma);
  };
  // The cases build on each other and must run in this order: 10 + 20 + 30 = 60, then 40 inserted
  // makes 100, then the first going from 10 to 1 makes 91, then the last one, of 40, deleted
  // leaves 51.
  const struct {
    const char* Nome;
    std::function<void()> Acao;
    const char* Total;
  } Casos[] = {
      {"lidos", [] {}, "60"},
      {"um item incluído",
       [&] {
         Driver::Clica(*Barra.Botao(TBD::bInclue));
         Digita(Tela, "DBEDFk_TipoAreaRelatorioAreas", "5", "DBEDAlturaLinhaAreas");
         Digita(Tela, "DBEDAlturaLinhaAreas", "40", "DBEDFk_TipoAreaRelatorioAreas");
         Driver::Clica(*Barra.Botao(TBD::bGrava));
         // Saving an item leaves the toolbar ready to insert another; cancelling drops that blank
         // one, so the total counts only the 40 just saved.
         Driver::Clica(*Barra.Botao(TBD::bCancela));
       },
       "100"},
      {"um item alterado",
       [&] {
         // The insertion moved the current row, so the first item is chosen explicitly before it
         // is changed.
         Driver::Clica(*Barra.Botao(TBD::bPrimeiro));
         Driver::Clica(*Barra.Botao(TBD::bAltera));
         Digita(Tela, "DBEDAlturaLinhaAreas", "1", "DBEDFk_TipoAreaRelatorioAreas");
         Driver::Clica(*Barra.Botao(TBD::bGrava));
       },
       "91"},
      {"um item excluído",
       [&] {
         Driver::Clica(*Barra.Botao(TBD::bUltimo));
         // The answer is queued before the click, because the deletion asks its question during
         // it.
         Roteiro.Responde("Sim");
         Driver::Clica(*Barra.Botao(TBD::bExclue));
       },
       "51"},
  };
  // The items can be changed only while the layout is being edited, so this comes before the first
  // case that uses their toolbar.
  Driver::Clica(*Tela.Barra().BotaoAltera());
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    C.Acao();
    EXPECT_EQ(Total->Caption(), C.Total);
    EXPECT_EQ(SomaDaColuna(), C.Total);
  }
  // Nothing left in the queue proves that the deletion really asked for confirmation.
  EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
}

// The count of the current area's fields, in an edit, follows the area shown.
TEST_F(CamposCalculados, ContagemDosItensDoItemAtual) {
  PreparaItens(Sessao, 3);
  // Area 101 gets two fields, area 103 one and area 102 none, so each area has a different count,
  // zero included.
  Sessao.Executa({"insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (201, 101, 1, 1)",
                  "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (202, 101, 1, 9)",
                  "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (203, 103, 2, 1)"});
  const DefinicaoTela Definicao = TelaCalculadosTeste();
  TTelaGenerica Tela(nullptr, Definicao);
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  TBD& Barra = *Tela.Detalhe("Areas")->Barra;
  auto* Numero = Driver::Procura<TKvDbEditNum>(Tela, "DBEDNumeroCamposAreas");
  ASSERT_NE(Numero, nullptr);
  // The walk goes 101, 102, 103 and back to 102 and 101. Returning shows that the count is worked
  // out for the area shown and does not keep the previous area's number.
  const struct {
    TBD::TBotao Botao;
    const char* Contagem;
  } Passos[] = {{TBD::bPrimeiro, "2"}, {TBD::bPosterior, "0"}, {TBD::bPosterior, "1"}, {TBD::bAnterior, "0"},
                {TBD::bPrimeiro, "2"}};
  for (const auto& P : Passos) {
    Driver::Clica(*Barra.Botao(P.Botao));
    SCOPED_TRACE(Tela.Detalhe("Areas")->DataSet.RecNo());
    EXPECT_EQ(Utf8::Apara(Numero->Text()), P.Contagem);
  }
}

// A definition of its own for the in-memory datasets, with no server reading.
DefinicaoTela TelaMemoriaTeste() {
  DefinicaoTela T = TelaItensTeste();
  // The status is tested before the purpose, so a cancelled note of purpose 2 reads "Nota
  // Cancelada" and not "Nota Complementar".
  const auto Faturados = [](const TClientDataSet& L) {
    const std::string Status = L.FieldByName("STATUSNOTA").AsString();
    if (Status == "C") return TValor::Texto("Nota Cancelada");
    if (Status == "D") return TValor::Texto("Nota Denegada");
    switch (L.FieldByName("FK_FINALIDADEEMISSAONF").AsInteger()) {
      case 2: return TValor::Texto("Nota Complementar");
      case 3: return TValor::Texto("Nota de Ajuste");
      // Any other purpose shows the orders, cut to 100: a text of 120 loses its last 20, a shorter
      // one is kept whole.
      default: return TValor::Texto(L.FieldByName("PEDIDOSVENDA").AsString().substr(0, 100));
    }
  };
  T.Memorias = {{.DataSet = "cdsNotasTeste",
                 .Campos = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                            {.Name = "STATUSNOTA", .DataType = TFieldType::ftString, .Size = 1},
                            {.Name = "FK_FINALIDADEEMISSAONF", .DataType = TFieldType::ftInteger},
                            {.Name = "PEDIDOSVENDA", .DataType = TFieldType::ftString, .Size = 300}},
                 .Indice = "FK_FINALIDADEEMISSAONF;PK",
                 .Calculados = {{.Campo = "CalcFaturados", .Tamanho = 2048, .Calcula = Faturados}},
                 .Agregados = {{.Campo = "NumeroNotas", .Funcao = TFuncaoAgregado::Conta}}}};
  return T;
}

TEST_F(CamposCalculados, DataSetEmMemoriaEFaixaDeFaturados) {
  PreparaItens(Sessao, 1);
  const DefinicaoTela Definicao = TelaMemoriaTeste();
  TTelaGenerica Tela(nullptr, Definicao);
  TKvClientDataSet* Notas = Tela.DataSetPorNome("cdsNotasTeste");
  ASSERT_NE(Notas, nullptr);
  // The dataset can already be found by name once the screen is constructed, but it becomes active
  // only with Abre.
  EXPECT_FALSE(Notas->Active());
  ASSERT_TRUE(Tela.Abre(1));
  Tela.Show();
  ASSERT_TRUE(Notas->Active());
  EXPECT_TRUE(Notas->IsEmpty());
  const std::string Pedidos(120, '7');
  // Row 1 has both a cancelled status and purpose 2, to show which wins; row 5 has neither a
  // special status nor a special purpose and falls through to the cut orders.
  const struct {
    int Pk;
    const char* Status;
    int Finalidade;
    std::string Faixa;
  } Notas4[] = {{1, "C", 2, "Nota Cancelada"},
                {2, "D", 1, "Nota Denegada"},
                {3, "N", 3, "Nota de Ajuste"},
                {4, "N", 2, "Nota Complementar"},
                {5, "N", 1, std::string(100, '7')}};
  for (const auto& N : Notas4) {
    Notas->Append();
    Notas->FieldByName("PK").SetAsInteger(N.Pk);
    Notas->FieldByName("STATUSNOTA").SetAsString(N.Status);
    Notas->FieldByName("FK_FINALIDADEEMISSAONF").SetAsInteger(N.Finalidade);
    Notas->FieldByName("PEDIDOSVENDA").SetAsString(Pedidos);
    Notas->Post();
  }
  EXPECT_EQ(Notas->FieldByName("NumeroNotas").AsInteger(), 5);
  // By purpose, then key.
  std::vector<int> Ordem;
  // The index sorts by purpose and then key: purpose 1 holds keys 2 and 5, purpose 2 holds 1 and
  // 4, purpose 3 holds 3.
  for (Notas->First(); !Notas->Eof(); Notas->Next()) {
    Ordem.push_back(Notas->FieldByName("PK").AsInteger());
    // Rows come out in index order and not in the order they were appended, so the expected text
    // is looked up by key.
    const auto& N = *std::find_if(std::begin(Notas4), std::end(Notas4),
                                  [&](const auto& X) { return X.Pk == Notas->FieldByName("PK").AsInteger(); });
    EXPECT_EQ(Notas->FieldByName("CalcFaturados").AsString(), N.Faixa) << N.Pk;
  }
  EXPECT_EQ(Ordem, (std::vector<int>{2, 5, 1, 4, 3}));
  // Read again as the row changes: a cancelled complementary note is shown cancelled.
  ASSERT_TRUE(Notas->Locate("PK", {TValor::Inteiro32(4)}, 0));
  // The row is never posted: the text must follow the pending change, and Cancel must bring back
  // the one of the stored status.
  Notas->Edit();
  Notas->FieldByName("STATUSNOTA").SetAsString("C");
  EXPECT_EQ(Notas->FieldByName("CalcFaturados").AsString(), "Nota Cancelada");
  Notas->Cancel();
  EXPECT_EQ(Notas->FieldByName("CalcFaturados").AsString(), "Nota Complementar");

  // Emptying has to keep the dataset open, take the count back to 0 and preserve the index, so
  // rows added later would still be sorted.
  Notas->RecriaVazio();
  EXPECT_TRUE(Notas->Active());
  EXPECT_TRUE(Notas->IsEmpty());
  EXPECT_EQ(Notas->FieldByName("NumeroNotas").AsInteger(), 0);
  EXPECT_EQ(Notas->IndexFieldNames(), "FK_FINALIDADEEMISSAONF;PK");
  // The screen is opened a second time with the dataset already active, which must succeed and
  // still give no rows.
  ASSERT_TRUE(Tela.Abre(1));
  EXPECT_TRUE(Notas->IsEmpty());
}

}  // namespace
