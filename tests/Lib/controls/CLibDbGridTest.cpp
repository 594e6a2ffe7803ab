#include "Lib/controls/CLibDbGrid.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/data/Agregados.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Forms.h"

namespace {
struct TTelaGrid {
  TClientDataSet Dados;
  TDataSource Fonte{nullptr};
  TKvDbGrid Grid{nullptr};
  TTelaGrid() {
    Dados.CriaCampo("CalcDobro", TFieldType::ftInteger, TFieldKind::fkCalculated, 0);
    Dados.FieldDefs = {{.Name = "Nome", .DataType = TFieldType::ftString, .Size = 10},
                       {.Name = "Codigo", .DataType = TFieldType::ftInteger}};
    Dados.OnCalcFields = [](TClientDataSet& D) {
      D.FieldByName("CalcDobro").SetAsInteger(D.FieldByName("Codigo").AsInteger() * 2);
    };
    Dados.CreateDataSet();
    for (const auto& [Nome, Codigo] : {std::pair{"Bia", 2}, {"ana", 3}, {"Caio", 1}}) {
      Dados.Append();
      Dados.FieldByName("Nome").SetAsString(Nome);
      Dados.FieldByName("Codigo").SetAsInteger(Codigo);
      Dados.Post();
    }
    Fonte.SetDataSet(&Dados);
    Grid.SetDataSource(&Fonte);
    Grid.AdicionaColuna("Nome");
    Grid.AdicionaColuna("Codigo");
    Grid.AdicionaColuna("CalcDobro");
  }
  ~TTelaGrid() { Fonte.SetDataSet(nullptr); }
  std::string Nomes() {
    std::string S;
    for (Dados.First(); !Dados.Eof(); Dados.Next()) S += Dados.FieldByName("Nome").AsString() + " ";
    Dados.First();
    return S;
  }
};

// Orders P-1 (items of 2 and 3 units), P-2 (4) and P-3 (5) in memory, the grid
// showing each order's number and units.
struct TTelaPedidos {
  TClientDataSet Pedidos, Itens;
  TDataSource Fonte{nullptr};
  TKvDbGrid Grid{nullptr};
  TTelaPedidos() {
    Pedidos.CriaAgregado("Unidades", {TFuncaoAgregado::Soma, "QTDE", "ITENS"});
    TFieldDef Aninhado{.Name = "ITENS", .DataType = TFieldType::ftDataSet};
    Aninhado.ChildDefs = {{.Name = "PRODUTO", .DataType = TFieldType::ftString, .Size = 10},
                          {.Name = "QTDE", .DataType = TFieldType::ftInteger}};
    Pedidos.FieldDefs = {{.Name = "NUMERO", .DataType = TFieldType::ftString, .Size = 10}, Aninhado};
    Pedidos.CreateDataSet();
    Itens.SetDataSetField(&Pedidos.FieldByName("ITENS"));
    for (const auto& [Numero, Qtdes] : {std::pair{"P-1", std::vector{2, 3}}, {"P-2", {4}}, {"P-3", {5}}}) {
      Pedidos.Append();
      Pedidos.FieldByName("NUMERO").SetAsString(Numero);
      Pedidos.Post();
      for (const int Qtde : Qtdes) {
        Itens.Append();
        Itens.FieldByName("PRODUTO").SetAsString("Caneta");
        Itens.FieldByName("QTDE").SetAsInteger(Qtde);
        Itens.Post();
      }
      Pedidos.Post();
    }
    Pedidos.First();
    Fonte.SetDataSet(&Pedidos);
    Grid.SetDataSource(&Fonte);
    Grid.AdicionaColuna("NUMERO");
    Grid.AdicionaColuna("Unidades");
  }
  ~TTelaPedidos() { Fonte.SetDataSet(nullptr); }
  // The rows as the back end draws them: texts and background.
  std::string Linhas() {
    std::string S;
    for (int L = 0; L < Grid.NumeroLinhas(); ++L) {
      S += Grid.TextoCelula(L, 0) + " " + Grid.TextoCelula(L, 1);
      const TColor Fundo = Grid.FormatoCelula(L, 0).Fundo;
      S += Fundo == clHighlight ? "*" : Fundo == Grid.ColorZebrado ? "~" : "";
      S += "|";
    }
    return S;
  }
};
}  // namespace

TEST(DbGrid, OrdenaPeloCliqueNoTitulo) {
  const struct {
    TGridOrder Padrao;
    std::vector<int> Cliques;  // column indexes clicked in turn
    const char* Nomes;         // rows after the clicks
    int Ordenada;              // sort column
  } Casos[] = {
      {goAscending, {0}, "ana Bia Caio ", 0},
      {goAscending, {0, 0}, "Caio Bia ana ", 0},  // the second click reverses
      {goAscending, {0, 0, 0}, "ana Bia Caio ", 0},
      {goAscending, {0, 1}, "Caio Bia ana ", 1},  // another column: the default order
      {goDescending, {1}, "ana Bia Caio ", 1},
      {goNone, {0}, "Bia ana Caio ", -1},
      {goAscending, {1, 2}, "Caio Bia ana ", 2},  // a calculated column keeps the order
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(testing::PrintToString(C.Cliques));
    TTelaGrid T;
    T.Grid.DefaultGridOrder = C.Padrao;
    for (int I : C.Cliques) T.Grid.ClicaTitulo(T.Grid.Columns()[static_cast<size_t>(I)].get());
    EXPECT_EQ(T.Nomes(), C.Nomes);
    EXPECT_EQ(T.Grid.ColunaOrdenada(), C.Ordenada);
    for (size_t I = 0; I < T.Grid.Columns().size(); ++I)
      EXPECT_EQ(T.Grid.Columns()[I]->CorTitulo, static_cast<int>(I) == C.Ordenada ? clBlue : clBlack);
  }
}

TEST(DbGrid, OnSortColumnCancelaEArrasteNaoOrdena) {
  TTelaGrid T;
  int Chamadas = 0;
  T.Grid.OnSortColumn = [&](TComponent*, TColumn*, std::string& Sql, bool& Ordena) {
    EXPECT_EQ(Sql, "");
    ++Chamadas;
    Ordena = false;
  };
  T.Grid.OrdenaPorIndiceColuna(0);
  EXPECT_EQ(Chamadas, 1);
  EXPECT_EQ(T.Nomes(), "Bia ana Caio ");
  EXPECT_EQ(T.Grid.Columns()[0]->CorTitulo, clBlack);
  T.Grid.OnSortColumn = nullptr;
  std::vector<std::string> Clicados;
  T.Grid.OnTitleClick = [&](TColumn* Coluna) { Clicados.push_back(Coluna->FieldName); };
  T.Grid.MoveColuna(1, 0);
  T.Grid.ClicaTitulo(T.Grid.Columns()[1].get());  // the click that ends the drag
  EXPECT_EQ(T.Nomes(), "Bia ana Caio ");
  EXPECT_TRUE(Clicados.empty());
  T.Grid.OrdenaPelaProximaColuna();  // after the moved column, Nome
  EXPECT_EQ(T.Nomes(), "ana Bia Caio ");
  T.Grid.ClicaTitulo(T.Grid.Columns()[1].get());
  EXPECT_EQ(T.Nomes(), "Caio Bia ana ");
  EXPECT_EQ(Clicados, std::vector<std::string>{"Nome"});
}

TEST(DbGrid, PinturaDasCelulas) {
  TTelaGrid T;
  bool Destaca = false, Risca = false;
  T.Grid.OnDestacaLinha = [&](TComponent*, bool& D) { D = Destaca; };
  T.Grid.OnRiscaLinha = [&](TComponent*, bool& R) { R = Risca; };
  const struct {
    int Registro;
    bool Selecionada, Destaque, Riscada;
    TColor Fundo, Fonte;
  } Casos[] = {
      {1, false, false, false, T.Grid.Color(), T.Grid.Font()->Color()},
      {2, false, false, false, 0x00FFEFD9, T.Grid.Font()->Color()},
      {3, false, false, true, T.Grid.Color(), T.Grid.Font()->Color()},
      {2, true, false, false, clHighlight, clHighlightText},
      {2, false, true, false, 0x00FFEFD9, 0x001C55FF},
      {2, true, true, false, clHighlight, 0x00B7EAFF},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Registro);
    T.Dados.SetRecNo(C.Registro);
    Destaca = C.Destaque;
    Risca = C.Riscada;
    const TFormatoCelula F = T.Grid.FormataCelula(*T.Grid.Columns()[0], C.Selecionada);
    EXPECT_EQ(F.Fundo, C.Fundo);
    EXPECT_EQ(F.CorFonte, C.Fonte);
    EXPECT_EQ(F.Risca, C.Riscada);
  }
  T.Grid.GridZebrado = false;
  T.Dados.SetRecNo(2);
  EXPECT_EQ(T.Grid.FormataCelula(*T.Grid.Columns()[0], false).Fundo, T.Grid.Color());
}

// The rows the back end draws are read in place: the current record, the
// scroll events and an edited record are left alone.
TEST(DbGrid, CelulasLidasSemMoverORegistro) {
  TTelaGrid T;
  T.Grid.Columns()[0]->Title = "Nome";
  T.Grid.Columns()[1]->Visible = false;
  T.Grid.Columns()[2]->Title = "Dobro";
  T.Grid.Columns()[2]->Width = 40;
  T.Grid.OnRiscaLinha = [&](TComponent*, bool& R) { R = T.Dados.FieldByName("Codigo").AsInteger() == 3; };
  T.Grid.OnDestacaLinha = [&](TComponent*, bool& D) { D = T.Dados.FieldByName("Nome").AsString() == "Caio"; };
  int Clicks = 0, Duplos = 0, Rolagens = 0;
  T.Grid.OnClick = [&](TComponent*) { ++Clicks; };
  T.Grid.OnDblClick = [&](TComponent*) { ++Duplos; };
  T.Dados.SetRecNo(3);
  T.Dados.AfterScroll = [&](TClientDataSet&) { ++Rolagens; };
  T.Grid.Paint();
  EXPECT_EQ(T.Dados.RecNo(), 3);
  EXPECT_EQ(Rolagens, 0);
  EXPECT_EQ(T.Dados.FieldByName("CalcDobro").AsInteger(), 2);
  ASSERT_EQ(T.Grid.NumeroColunas(), 2);
  EXPECT_EQ(T.Grid.TituloColuna(1), "Dobro");
  EXPECT_EQ(T.Grid.LarguraColuna(0), 64);
  EXPECT_EQ(T.Grid.LarguraColuna(1), 40);
  ASSERT_EQ(T.Grid.NumeroLinhas(), 3);
  EXPECT_EQ(T.Grid.LinhaAtual(), 2);
  const struct {
    const char *Nome, *Dobro;
    TColor Fundo, Fonte;
    bool Risca;
  } Linhas[] = {
      {"Bia", "4", T.Grid.Color(), T.Grid.Font()->Color(), false},
      {"ana", "6", 0x00FFEFD9, T.Grid.Font()->Color(), true},
      {"Caio", "2", clHighlight, 0x00B7EAFF, false},
  };
  for (int L = 0; L < 3; ++L) {
    SCOPED_TRACE(L);
    EXPECT_EQ(T.Grid.TextoCelula(L, 0), Linhas[L].Nome);
    EXPECT_EQ(T.Grid.TextoCelula(L, 1), Linhas[L].Dobro);
    const TFormatoCelula F = T.Grid.FormatoCelula(L, 1);
    EXPECT_EQ(F.Fundo, Linhas[L].Fundo);
    EXPECT_EQ(F.CorFonte, Linhas[L].Fonte);
    EXPECT_EQ(F.Risca, Linhas[L].Risca);
  }

  // While the record is edited only its row is read again, and it stays in edit.
  T.Dados.Edit();
  T.Dados.FieldByName("Nome").SetAsString("Zé");
  T.Grid.Paint();
  EXPECT_EQ(T.Dados.State(), TDataSetState::dsEdit);
  EXPECT_EQ(T.Grid.TextoCelula(2, 0), "Zé");
  EXPECT_EQ(T.Grid.TextoCelula(0, 0), "Bia");
  T.Dados.Cancel();

  // A title click sorts by the visible column; a click moves the record.
  T.Grid.ClicaTituloColuna(0);
  T.Grid.Paint();
  EXPECT_EQ(T.Grid.CorTituloColuna(0), clBlue);
  EXPECT_EQ(T.Grid.TextoCelula(0, 0), "ana");
  EXPECT_EQ(T.Grid.LinhaAtual(), 0);
  T.Grid.ClicaLinha(2, false);
  T.Grid.ClicaLinha(2, true);
  EXPECT_EQ(T.Dados.FieldByName("Nome").AsString(), "Caio");
  EXPECT_EQ(Clicks, 1);
  EXPECT_EQ(Duplos, 1);
}

// Paint reads no record: a row is read when the back end first asks for one
// of its cells, once until the next paint.
TEST(DbGrid, LeSoAsLinhasPedidas) {
  TTelaGrid T;
  std::vector<int> Lidas;
  T.Grid.OnDestacaLinha = [&](TComponent*, bool&) {
    if (Lidas.empty() || Lidas.back() != T.Dados.RecNo()) Lidas.push_back(T.Dados.RecNo());
  };
  T.Dados.SetRecNo(2);
  T.Grid.Paint();
  EXPECT_TRUE(Lidas.empty());
  ASSERT_EQ(T.Grid.NumeroLinhas(), 3);
  const struct {
    int Linha;
    std::vector<int> Lidas;  // records read so far
  } Casos[] = {{1, {2}}, {1, {2}}, {0, {2, 1}}, {2, {2, 1, 3}}, {0, {2, 1, 3}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Linha);
    T.Grid.TextoCelula(C.Linha, 0);
    T.Grid.FormatoCelula(C.Linha, 1);
    EXPECT_EQ(Lidas, C.Lidas);
  }
  T.Grid.Paint();
  EXPECT_EQ(T.Grid.TextoCelula(0, 0), "Bia");
  EXPECT_EQ(Lidas, (std::vector<int>{2, 1, 3, 1}));
  EXPECT_EQ(T.Dados.RecNo(), 2);
}

// An item edited puts its order in edit: the orders' grid, painted again,
// shows every row, whether or not it was read before, and the order's row with
// its pending values; the records stay where they are.
TEST(DbGrid, MestreEmEdicaoPeloItemMostraTodasAsLinhas) {
  enum TAntes { Nada, Pintada, Lida };  // the grid before the edit: never painted, painted, its rows read
  for (const TAntes Antes : {Nada, Pintada, Lida}) {
    SCOPED_TRACE(static_cast<int>(Antes));
    TTelaPedidos T;
    if (Antes != Nada) T.Grid.Paint();
    if (Antes == Lida) {
      EXPECT_EQ(T.Linhas(), "P-1 5*|P-2 4~|P-3 5|");
    }
    T.Itens.Last();
    T.Itens.Edit();
    T.Itens.FieldByName("QTDE").SetAsInteger(10);
    ASSERT_EQ(T.Pedidos.State(), TDataSetState::dsEdit);
    const struct {
      const char* Passo;
      std::function<void()> Acao;
      const char* Linhas;
    } Passos[] = {
        {"item pendente", [] {}, "P-1 5*|P-2 4~|P-3 5|"},
        {"item gravado", [&] { T.Itens.Post(); }, "P-1 12*|P-2 4~|P-3 5|"},
        {"pedido alterado", [&] { T.Pedidos.FieldByName("NUMERO").SetAsString("P-1A"); }, "P-1A 12*|P-2 4~|P-3 5|"},
    };
    for (const auto& P : Passos) {
      SCOPED_TRACE(P.Passo);
      P.Acao();
      T.Grid.Paint();
      EXPECT_EQ(T.Linhas(), P.Linhas);
      EXPECT_EQ(T.Grid.LinhaAtual(), 0);
      EXPECT_EQ(T.Pedidos.State(), TDataSetState::dsEdit);
      EXPECT_EQ(T.Pedidos.RecNo(), 1);
      EXPECT_EQ(T.Itens.RecNo(), 2);
    }
    T.Pedidos.Post();
    T.Grid.Paint();
    EXPECT_EQ(T.Linhas(), "P-1A 12*|P-2 4~|P-3 5|");
  }
}

// A new record is none of the rows: while it is inserted every row shows as
// stored and none as current.
TEST(DbGrid, InclusaoMostraAsLinhasGravadas) {
  TTelaPedidos T;
  T.Pedidos.Append();
  T.Pedidos.FieldByName("NUMERO").SetAsString("P-4");
  T.Grid.Paint();
  EXPECT_EQ(T.Linhas(), "P-1 5|P-2 4~|P-3 5|");
  EXPECT_EQ(T.Grid.LinhaAtual(), -1);
  T.Pedidos.Post();
  T.Grid.Paint();
  EXPECT_EQ(T.Linhas(), "P-1 5|P-2 4~|P-3 5|P-4 *|");
  EXPECT_EQ(T.Grid.LinhaAtual(), 3);
}

// A column takes its field's characters in the grid's font (a digit's width
// each), or its title's width when wider, unless the form gives its width.
TEST(DbGrid, LarguraDaColunaPeloCampo) {
  TTelaGrid T;
  int Digito = 0, Altura = 0;
  Exibidor().MedeTexto(*T.Grid.Font(), "0", 0, Digito, Altura);
  T.Grid.Columns()[1]->Title = "Um título bem mais longo";
  int Titulo = 0;
  Exibidor().MedeTexto(*T.Grid.Font(), T.Grid.Columns()[1]->Title, 0, Titulo, Altura);
  T.Grid.Columns()[2]->Width = 33;
  const int Esperadas[] = {10 * Digito + 4, Titulo + 4, 33};
  for (int I = 0; I < 3; ++I) {
    SCOPED_TRACE(T.Grid.TituloColuna(I));
    EXPECT_EQ(T.Grid.LarguraColuna(I), Esperadas[I]);
  }
}

// Money columns without a display format show thousands and cents; other
// columns, and money with a format of its own, show as they display.
TEST(DbGrid, DinheiroComMilharesECentavos) {
  const struct {
    TFieldType Tipo;
    int Size;
    const char* Formato;
    const char* Valor;
    const char* Mostrado;
  } Casos[] = {
      {TFieldType::ftBCD, 2, "", "2500", "2.500,00"},
      {TFieldType::ftBCD, 2, "", "-1234.5", "-1.234,50"},
      {TFieldType::ftCurrency, 0, "", "2500", "2.500,00"},
      {TFieldType::ftBCD, 2, "#,##0", "2500", "2.500"},
      {TFieldType::ftBCD, 3, "", "2.5", "2,5"},
      {TFieldType::ftInteger, 0, "", "2500", "2500"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Valor) + " " + C.Formato + " " + std::to_string(C.Size));
    TClientDataSet Dados;
    Dados.FieldDefs = {{.Name = "VALOR", .DataType = C.Tipo, .Size = C.Size}};
    Dados.CreateDataSet();
    Dados.FieldByName("VALOR").DisplayFormat = C.Formato;
    Dados.Append();
    Dados.FieldByName("VALOR").SetAsString(C.Valor);
    Dados.Post();
    TDataSource Fonte(nullptr);
    Fonte.SetDataSet(&Dados);
    TKvDbGrid Grid(nullptr);
    Grid.SetDataSource(&Fonte);
    Grid.AdicionaColuna("VALOR");
    EXPECT_EQ(Grid.TextoCelula(0, 0), C.Mostrado);
    Grid.SetDataSource(nullptr);
    Fonte.SetDataSet(nullptr);
  }
}
