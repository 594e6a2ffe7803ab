/*
 * Checks page layout from the outside: the layout tests build a TRelatorio from bands and objects,
 * call Prepara, write the document to a PDF in a temporary folder and read the words back with
 * their page and position. Expected positions are worked out separately in report units and turned
 * into millimetres by Mm, because the words are measured in millimetres from the page corner.
 * Hooks and record callbacks run inside Prepara and change labels they captured by reference. What
 * a hook changes stays on the report's objects afterwards, which matters where a report is
 * prepared twice. The last test compares pointers found by name and reads no PDF.
 */
#include "platform/report/Relatorio.h"

#include <cmath>

#include <gtest/gtest.h>

#include "Ferramentas.h"
#include "platform/report/Saida.h"
#include "platform/report/Unidades.h"

using namespace Rel;

namespace {

// Pads to two digits, so 7 gives "07" and 60 stays "60".
std::string DoisDigitos(int N) { return (N < 10 ? "0" : "") + std::to_string(N); }

// The label belongs to the container; the reference returned lets a test's hook change it later.
// The name is "lbl" plus the text given here, so labels created with an empty text share the name
// "lbl" even after a hook fills them.
TRotulo& Rotulo(TContainer& C, const std::string& Texto, double X, double Y, double L = 200, double A = 16) {
  auto& R = C.Adiciona<TRotulo>("lbl" + Texto, X, Y, L, A);
  R.Texto = Texto;
  return R;
}

// The label sits 2 units below the top of its band, which the position check of the footer has to
// add. Formata gets the total along with the page number, so its text can only be settled once the
// page count is known.
TInfoSistema& PaginaNDeM(TBanda& Banda, double Largura) {
  auto& Pagina = Banda.Adiciona<TInfoSistema>("rllPagina", 0, 2, Largura, 16);
  Pagina.Alinhamento = TAlinhamento::Direita;
  Pagina.Formata = [](const TInfoPagina& I) {
    return "Página " + std::to_string(I.Pagina) + " de " + std::to_string(I.TotalPaginas);
  };
  return Pagina;
}

}  // namespace

// Title, page header on every page, 60 records under a column header, an
// auto-sized memo that grows its band, a summary and "Página n de m".
TEST(Relatorio, DuasPaginasComCabecalhoRepetidoERodape) {
  const std::string TextoMemo =
      "Este memorando tem texto bastante para ocupar várias linhas na sua largura de trezentas unidades, "
      "de modo que a banda do título cresce e empurra para baixo o que está sob ele.";
  TRelatorio R("rlTeste");
  R.Titulo = "Relatório de teste";
  Rotulo(R.AdicionaBanda(TTipoBanda::CabecalhoPagina, "cab", 40), "Cabeçalho", 0, 0);
  auto& Titulo = R.AdicionaBanda(TTipoBanda::Titulo, "tit", 50);
  Rotulo(Titulo, "Título", 0, 0);
  auto& Memo = Titulo.Adiciona<TMemo>("memo", 0, 20, 300, 12);
  Memo.Texto = TextoMemo;
  Memo.AutoTamanho = true;
  // Placed at 36, under the memo's designed bottom of 20 + 12 = 32, so the memo's growth must push
  // it down.
  Rotulo(Titulo, "Abaixo", 0, 36);
  auto& Colunas = R.AdicionaBanda(TTipoBanda::CabecalhoColuna, "col", 20);
  Rotulo(Colunas, "Código", 0, 0);
  Rotulo(Colunas, "Valor", 500, 0);
  auto& Detalhe = R.AdicionaBanda(TTipoBanda::Detalhe, "det", 20);
  // One label serves the 60 records: its text is empty at design time and the band's hook fills it
  // before each printing.
  auto& Codigo = Rotulo(Detalhe, "", 0, 0);
  auto& Valor = Rotulo(Detalhe, "", 500, 0);
  Valor.Alinhamento = TAlinhamento::Direita;
  // RegistroAtual counts from zero, hence the + 1: the first record prints "R01" and "1,00", the
  // last "R60" and "60,00".
  Detalhe.AntesDeImprimir = [&](TBanda&, bool&) {
    EXPECT_EQ(R.QuantidadeRegistros(), 60);
    Codigo.Texto = "R" + DoisDigitos(R.RegistroAtual() + 1);
    Valor.Texto = std::to_string(R.RegistroAtual() + 1) + ",00";
  };
  Rotulo(R.AdicionaBanda(TTipoBanda::Sumario, "sum", 30), "Fim", 0, 0);
  // The A4 width of 210 mm less the two side margins of 10 mm.
  const double LarguraUtil = UnidadesDeMm(190);
  PaginaNDeM(R.AdicionaBanda(TTipoBanda::RodapePagina, "rod", 20), LarguraUtil);
  R.Registros = [] { return 60; };

  TPastaTemporaria Pasta;
  const std::string Arquivo = Pasta / "relatorio.pdf";
  GravaPdf(R.Prepara(), Arquivo);
  EXPECT_EQ(InfoPdf(Arquivo)["Pages"], "2");
  const auto P = Palavras(Arquivo);

  // The flow, in report units, as the layer lays it out.
  const double Topo = UnidadesDeMm(10), Limite = UnidadesDeMm(287) - 20;
  // The band grows by what the wrapped text needs beyond the 12 units the memo was designed with.
  const double Crescimento = MedeTexto(Memo.Fonte, TextoMemo, 300).Altura - 12;
  // With less growth the memo would hardly wrap, and the positions below would no longer show that
  // the band pushes things down.
  ASSERT_GT(Crescimento, 30);
  const double TopoTitulo = Topo + 40, TopoColunas1 = TopoTitulo + 50 + Crescimento;
  // Page 2 has no title, so its records start right after the repeated page header (40) and column
  // header (20).
  const double TopoDetalhe1 = TopoColunas1 + 20, TopoDetalhe2 = Topo + 40 + 20;
  // Whole records only, hence the truncation. If the memo grew by 40, records would start at about
  // 187.8 units and the limit is about 1064.7: 876.9 / 20 gives 43 on page 1 and leaves 17 for
  // page 2.
  const int NaPrimeira = static_cast<int>((Limite - TopoDetalhe1) / 20);

  auto Confere = [&](const TPalavra& W, int Pagina, double X, double Y) {
    SCOPED_TRACE(W.Texto);
    EXPECT_EQ(W.Pagina, Pagina);
    EXPECT_NEAR(W.X0, X, Tolerancia);
    EXPECT_NEAR(W.Y0, Y, Tolerancia);
  };
  Confere(Procura(P, "Cabeçalho"), 1, 10, Mm(Topo));
  Confere(Procura(P, "Título"), 1, 10, Mm(TopoTitulo));
  Confere(Procura(P, "Este"), 1, 10, Mm(TopoTitulo + 20));
  Confere(Procura(P, "Abaixo"), 1, 10, Mm(TopoTitulo + 36 + Crescimento));
  Confere(Procura(P, "Código"), 1, 10, Mm(TopoColunas1));
  for (int I = 0; I < 60; ++I) {
    const bool Primeira = I < NaPrimeira;
    // Records on page 2 count from the first one there: with 43 on page 1, index 43 prints at
    // TopoDetalhe2 and index 44 is 20 units lower.
    const double Y = Primeira ? TopoDetalhe1 + 20 * I : TopoDetalhe2 + 20 * (I - NaPrimeira);
    Confere(Procura(P, std::string("R").append(DoisDigitos(I + 1))), Primeira ? 1 : 2, 10, Mm(Y));
    // The box starts at 500 and is 200 wide, so the right edge of the text must fall at 700 units
    // whatever the number of digits.
    const TPalavra& V = Procura(P, std::to_string(I + 1) + ",00");
    EXPECT_NEAR(V.X1, 10 + Mm(700), Tolerancia) << V.Texto;  // right-aligned in its box
  }
  // Both pages must hold records, or one of the two position formulas above would go untested.
  EXPECT_TRUE(NaPrimeira > 1 && NaPrimeira < 60);
  // Page 2: header and column header again, the summary after the last record.
  size_t Pagina2 = 0;
  while (P[Pagina2].Pagina == 1) ++Pagina2;
  // The search starts at the first word of page 2; from the beginning it would find the header of
  // page 1 again.
  Confere(Procura(P, "Cabeçalho", Pagina2), 2, 10, Mm(Topo));
  Confere(Procura(P, "Código", Pagina2), 2, 10, Mm(Topo + 40));
  Confere(Procura(P, "Fim"), 2, 10, Mm(TopoDetalhe2 + 20 * (60 - NaPrimeira)));
  // "Página n de m" at the foot of each page, flush right.
  EXPECT_NE(TextoDaPagina(P, 1).find("Página 1 de 2"), std::string::npos);
  EXPECT_NE(TextoDaPagina(P, 2).find("Página 2 de 2"), std::string::npos);
  // The footer text reads back as four separate words, so the total is three places after "Página"
  // and its right edge is the one that must touch the margin.
  for (size_t I = 0; I < P.size(); ++I) {
    if (P[I].Texto != "Página") continue;
    EXPECT_NEAR(P[I].Y0, Mm(Limite + 2), Tolerancia);
    EXPECT_NEAR(P[I + 3].X1, 10 + Mm(LarguraUtil), Tolerancia);
  }
}

TEST(Relatorio, GanchosOcultamMudamEPedemPagina) {
  TRelatorio R;
  R.Margens = {10, 10, 10, 10};
  auto& Cabecalho = R.AdicionaBanda(TTipoBanda::CabecalhoPagina, "cab", 30);
  Rotulo(Cabecalho, "SóNaPrimeira", 0, 0);
  // Clearing Imprime drops the band together with its space, which is why D5 later starts at the
  // top margin of page 2.
  Cabecalho.AntesDeImprimir = [&](TBanda&, bool& Imprime) { Imprime = R.PaginaAtual() == 1; };
  auto& Oculta = R.AdicionaBanda(TTipoBanda::Titulo, "oculta", 30);
  Oculta.Visivel = false;
  // A band that is not Visivel is skipped before its hook, so reaching this hook is a failure in
  // itself.
  Oculta.AntesDeImprimir = [](TBanda&, bool&) { ADD_FAILURE() << "gancho de banda invisível"; };
  auto& Detalhe = R.AdicionaBanda(TTipoBanda::Detalhe, "det", 20);
  auto& Texto = Rotulo(Detalhe, "", 0, 0);
  int Impressas = 0;
  // The band object is reused from record to record, so the hook sets the height each time; set
  // only for record 3, the 40 would stay for the records after it. NovaPagina called here takes
  // effect before the current record prints, so D5 itself opens page 2.
  Detalhe.AntesDeImprimir = [&](TBanda& B, bool& Imprime) {
    const int N = R.RegistroAtual();
    Imprime = N != 2;
    B.Altura = N == 3 ? 40 : 20;
    Texto.Texto = "D" + std::to_string(N);
    if (N == 5) R.NovaPagina();
  };
  // Runs only for bands that printed: seven records less the suppressed record 2 make six.
  Detalhe.DepoisDeImprimir = [&](TBanda&) { ++Impressas; };
  R.Registros = [] { return 7; };

  TPastaTemporaria Pasta;
  const auto P = Palavras(R.Prepara(), Pasta);
  EXPECT_EQ(Impressas, 6);
  EXPECT_EQ(TextoDaPagina(P, 1), "SóNaPrimeira D0 D1 D3 D4");
  EXPECT_EQ(TextoDaPagina(P, 2), "D5 D6");
  const double Topo = UnidadesDeMm(10) + 30;
  // D2 takes no room, so D3 follows D1 at Topo + 40, and D4 comes at Topo + 80 instead of + 60.
  const double Esperado[] = {Topo, Topo + 20, Topo + 40, Topo + 80};  // D3 is 40 high
  const char* Nomes[] = {"D0", "D1", "D3", "D4"};
  for (int I = 0; I < 4; ++I) EXPECT_NEAR(Procura(P, Nomes[I]).Y0, Mm(Esperado[I]), Tolerancia) << Nomes[I];
  EXPECT_NEAR(Procura(P, "D5").Y0, 10, Tolerancia);  // no header on page 2
}

TEST(Relatorio, QuebraAntesEDepoisDaBanda) {
  TRelatorio R;
  Rotulo(R.AdicionaBanda(TTipoBanda::Titulo, "tit", 20), "Capa", 0, 0);
  // Rotulo returned the label, not the band, so the band is reached as the last element; this must
  // come before another band is added.
  R.Elementos().back().Banda->Quebra = TQuebraPagina::Depois;
  auto& Detalhe = R.AdicionaBanda(TTipoBanda::Detalhe, "det", 20);
  auto& Texto = Rotulo(Detalhe, "", 0, 0);
  Detalhe.AntesDeImprimir = [&](TBanda&, bool&) { Texto.Texto = "D" + std::to_string(R.RegistroAtual()); };
  Rotulo(R.AdicionaBanda(TTipoBanda::Sumario, "sum", 20), "Total", 0, 0);
  R.Elementos().back().Banda->Quebra = TQuebraPagina::Antes;
  R.Registros = [] { return 2; };

  TPastaTemporaria Pasta;
  const auto P = Palavras(R.Prepara(), Pasta);
  // The break after the title and the one before the summary leave the two records alone on page
  // 2.
  EXPECT_EQ(TextoDaPagina(P, 1), "Capa");
  EXPECT_EQ(TextoDaPagina(P, 2), "D0 D1");
  EXPECT_EQ(TextoDaPagina(P, 3), "Total");
  EXPECT_NEAR(Procura(P, "D0").Y0, 10, Tolerancia);
}

// Group headers where a key changes (the outer group breaking the inner one
// too), footers after the last record of their run, and a sub-detail's own
// records inside each record.
TEST(Relatorio, GruposESubDetalhes) {
  // Read the three arrays by column, one per master record: (A, x, 2 items), (A, y, none), (B, y,
  // 1), (B, y, 2). From record 1 to 2 only the outer key changes, which is the case where the
  // inner group must break with an unchanged key.
  const char* Externa[] = {"A", "A", "B", "B"};
  const char* Interna[] = {"x", "y", "y", "y"};
  const int Itens[] = {2, 0, 1, 2};
  TRelatorio R;
  R.Registros = [] { return 4; };
  // The group added first is the outer one; the next nests inside it.
  auto& Fora = R.AdicionaGrupo("grpFora", [&] { return std::string(Externa[R.RegistroAtual()]); });
  auto& Dentro = R.AdicionaGrupo("grpDentro", [&] { return std::string(Interna[R.RegistroAtual()]); });
  auto Grupo = [&](TGrupo& G, const char* Prefixo, const char** Chaves, bool Cabecalho) {
    auto& B = Cabecalho ? G.AdicionaCabecalho("cab", 20) : G.AdicionaRodape("rod", 20);
    auto& T = Rotulo(B, "", 0, 0);
    // The hook outlives this call and runs inside Prepara, so Prefixo and Chaves are copied, while
    // the report and the label are reached by reference.
    B.AntesDeImprimir = [&R, &T, Prefixo, Chaves](TBanda&, bool&) {
      // A footer must still see the last record of its run: after M0 it prints "Fx", and would
      // print "Fy" if the report had already moved to record 1.
      T.Texto = Prefixo + std::string(Chaves[R.RegistroAtual()]);
    };
  };
  Grupo(Fora, "G", Externa, true);
  Grupo(Fora, "F", Externa, false);
  Grupo(Dentro, "G", Interna, true);
  Grupo(Dentro, "F", Interna, false);
  auto& Mestre = R.AdicionaBanda(TTipoBanda::Detalhe, "det", 20);
  auto& TextoMestre = Rotulo(Mestre, "", 0, 0);
  Mestre.AntesDeImprimir = [&](TBanda&, bool&) { TextoMestre.Texto = "M" + std::to_string(R.RegistroAtual()); };
  auto& Sub = R.AdicionaSubDetalhe("subItens");
  // Asked again for each master record, so the answer depends on where the outer report stands.
  Sub.Registros = [&] { return Itens[R.RegistroAtual()]; };
  auto& Item = Sub.AdicionaBanda(TTipoBanda::Detalhe, "item", 20);
  auto& TextoItem = Rotulo(Item, "", 20, 0);
  Item.AntesDeImprimir = [&](TBanda&, bool&) {
    EXPECT_EQ(Sub.QuantidadeRegistros(), Itens[R.RegistroAtual()]);
    TextoItem.Texto = "S" + std::to_string(R.RegistroAtual()) + "." + std::to_string(Sub.RegistroAtual());
  };
  // The sub-detail's summary prints even when there are no items, as "M1 fim" in the expected text
  // shows.
  Rotulo(Sub.AdicionaBanda(TTipoBanda::Sumario, "subsum", 20), "fim", 20, 0);

  TPastaTemporaria Pasta;
  const auto P = Palavras(R.Prepara(), Pasta);
  // At the change from A to B the footers close from the inside out (Fy, FA) and the headers open
  // from the outside in (GB, Gy).
  EXPECT_EQ(TextoDaPagina(P, 1),
            "GA Gx M0 S0.0 S0.1 fim Fx Gy M1 fim Fy FA GB Gy M2 S2.0 fim M3 S3.0 S3.1 fim Fy FB");
}

// A band that does not fit goes whole to the next page, or, when it may
// split, leaves its first lines at the foot of this one; a band taller than
// a page is cut either way. Every line prints once, in order.
TEST(Relatorio, BandaQueNaoCabeMudaDePaginaOuSeDivide) {
  const struct {
    bool PodeDividir;
    int Linhas;
    int PaginasEsperadas;
    bool ComecaNaPrimeira;
  } Casos[] = {{false, 20, 2, false}, {true, 20, 2, true}, {false, 120, 3, false}, {true, 120, 3, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Linhas) + (C.PodeDividir ? " dividindo" : " inteira"));
    std::string Texto;
    // Each line is a single word without spaces, so the words read back from the PDF match the
    // memo's lines one to one.
    for (int I = 1; I <= C.Linhas; ++I) Texto.append(I > 1 ? "\nL" : "L").append(std::to_string(I));
    TRelatorio R;
    Rotulo(R.AdicionaBanda(TTipoBanda::CabecalhoPagina, "cab", 20), "Cab", 0, 0);
    // An empty band as filler: the 277 mm between the margins, less the page header of 20 and the
    // 100 units to be left free.
    R.AdicionaBanda(TTipoBanda::Titulo, "enche", UnidadesDeMm(277) - 20 - 100);  // leaves 100 units
    auto& Banda = R.AdicionaBanda(TTipoBanda::Sumario, "longa", 20);
    Banda.PodeDividir = C.PodeDividir;
    auto& Caixa = Banda.Adiciona<TCaixa>("moldura", 0, 0, 300, 20);
    // The memo starts 2 units below the top of the band, the same 2 units added to the expected
    // position on page 1.
    auto& Memo = Banda.Adiciona<TMemo>("memo", 4, 2, 200, 16);
    Memo.AutoTamanho = true;
    Memo.Texto = Texto;
    (void)Caixa;

    TPastaTemporaria Pasta;
    const std::string Arquivo = Pasta / "d.pdf";
    GravaPdf(R.Prepara(), Arquivo);
    EXPECT_EQ(InfoPdf(Arquivo)["Pages"], std::to_string(C.PaginasEsperadas));
    const auto P = Palavras(Arquivo);
    std::vector<std::string> Lidas;
    int PaginaAnterior = 0;
    double YAnterior = 0;
    for (const auto& W : P) {
      if (W.Texto == "Cab") continue;
      // Inside a page the lines must go down; the first line of a page must be either at the start
      // of the band on page 1 or right under the repeated header.
      if (W.Pagina == PaginaAnterior) EXPECT_GT(W.Y0, YAnterior) << W.Texto;
      else EXPECT_NEAR(W.Y0, W.Pagina == 1 ? Mm(UnidadesDeMm(287) - 100 + 2) : 10 + Mm(20), Tolerancia) << W.Texto;
      PaginaAnterior = W.Pagina;
      YAnterior = W.Y0;
      // A line cut by the page end would reach below the bottom margin at 287 mm.
      EXPECT_LE(W.Y1, 287 + Tolerancia) << W.Texto;
      Lidas.push_back(W.Texto);
    }
    // Stops here on a lost or repeated line, because the loop below indexes one word per line.
    ASSERT_EQ(Lidas.size(), static_cast<size_t>(C.Linhas));
    for (int I = 0; I < C.Linhas; ++I) EXPECT_EQ(Lidas[I], std::string("L").append(std::to_string(I + 1)));
    EXPECT_EQ(Procura(P, "L1").Pagina, C.ComecaNaPrimeira ? 1 : 2);
  }
}

// Label sheets: records fill the columns across, then the next row.
TEST(Relatorio, DetalheEmColunas) {
  TRelatorio R;
  R.Margens = {5, 10, 5, 10};
  auto& Etiqueta = R.AdicionaBanda(TTipoBanda::Detalhe, "etiqueta", 50);
  Etiqueta.Colunas = 3;
  Etiqueta.EspacoColunas = 10;
  // The label sits 5 units right of and below its column's corner, an offset the expected
  // positions repeat.
  auto& Texto = Rotulo(Etiqueta, "", 5, 5, 100);
  Etiqueta.AntesDeImprimir = [&](TBanda&, bool&) { Texto.Texto = "E" + std::to_string(R.RegistroAtual() + 1); };
  Rotulo(R.AdicionaBanda(TTipoBanda::Sumario, "sum", 20), "Depois", 0, 0);
  R.Registros = [] { return 7; };

  TPastaTemporaria Pasta;
  const auto P = Palavras(R.Prepara(), Pasta);
  // Three columns have two gaps of 10 between them, hence the 20: about (755.9 - 20) / 3 = 245.3
  // units each.
  const double LarguraColuna = (UnidadesDeMm(200) - 20) / 3;
  for (int I = 0; I < 7; ++I) {
    const TPalavra& W = Procura(P, std::string("E").append(std::to_string(I + 1)));
    // E5 has I = 4, so it is in column 1 of row 1: 5 + 255.3 = 260.3 units from the left margin
    // and 5 + 50 = 55 from the top one.
    EXPECT_NEAR(W.X0, 5 + Mm(5 + (I % 3) * (LarguraColuna + 10)), Tolerancia) << W.Texto;
    EXPECT_NEAR(W.Y0, 10 + Mm(5 + (I / 3) * 50), Tolerancia) << W.Texto;
  }
  // Seven labels fill two rows and start a third; the summary goes below that whole row, at 3 *
  // 50.
  EXPECT_NEAR(Procura(P, "Depois").Y0, 10 + Mm(150), Tolerancia);
}

TEST(Relatorio, PapelEMargensEmMilimetros) {
  const struct {
    TPapel Papel;
    TMargens Margens;
  } Casos[] = {
      {PapelA4, {10, 10, 10, 10}},          {Paisagem(PapelA4), {7, 5, 7, 5}}, {PapelCarta, {20, 15, 10, 10}},
      {PapelA5, {4, 5, 3, 5}},              {Paisagem(PapelA5), {4, 5, 3, 5}}, {{80, 270}, {2, 2, 2, 0}},
      {{90, 200}, {3, 3, 3, 3}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Papel.Largura) + " x " + std::to_string(C.Papel.Altura));
    TRelatorio R;
    R.Papel = C.Papel;
    R.Margens = C.Margens;
    Rotulo(R.AdicionaBanda(TTipoBanda::Titulo, "tit", 20), "Canto", 0, 0);
    Rotulo(R.AdicionaBanda(TTipoBanda::RodapePagina, "rod", 20), "Pé", 0, 0);
    TPastaTemporaria Pasta;
    const std::string Arquivo = Pasta / "p.pdf";
    GravaPdf(R.Prepara(), Arquivo);
    double Largura = 0, Altura = 0;
    // The size is reported in points, as width x height; both numbers must parse before they are
    // compared.
    ASSERT_EQ(std::sscanf(InfoPdf(Arquivo)["Page size"].c_str(), "%lf x %lf", &Largura, &Altura), 2);
    // A point is 1/72 inch, so an A4 width of about 595.3 points gives 210 mm.
    EXPECT_NEAR(Largura * 25.4 / 72, C.Papel.Largura, 0.1);
    EXPECT_NEAR(Altura * 25.4 / 72, C.Papel.Altura, 0.1);
    const auto P = Palavras(Arquivo);
    EXPECT_NEAR(Procura(P, "Canto").X0, C.Margens.Esquerda, Tolerancia);
    EXPECT_NEAR(Procura(P, "Canto").Y0, C.Margens.Superior, Tolerancia);
    // The footer hangs from the bottom margin: on the 270 mm paper with a bottom margin of 0 its
    // 20 units start at about 264.7 mm.
    EXPECT_NEAR(Procura(P, "Pé").Y0, C.Papel.Altura - C.Margens.Inferior - Mm(20), Tolerancia);
  }
}

// What a layout does before printing: a header band turned into a footer and
// placed first among the footers.
TEST(Relatorio, TipoEOrdemDasBandasMudamNaPreparacao) {
  TRelatorio R;
  R.Margens = {10, 10, 10, 10};
  auto& Canhoto = R.AdicionaBanda(TTipoBanda::CabecalhoPagina, "canhoto", 30);
  Rotulo(Canhoto, "Canhoto", 0, 0);
  Rotulo(R.AdicionaBanda(TTipoBanda::Titulo, "tit", 20), "Corpo", 0, 0);
  Rotulo(R.AdicionaBanda(TTipoBanda::RodapePagina, "dados", 40), "Dados", 0, 0);
  // This hook belongs to the report and runs before the pages are laid out, so page 1 already sees
  // the new type and order. Moved to the last index, Canhoto becomes the lowest footer, under
  // Dados.
  R.AntesDeImprimir = [&](TRelatorio& Rel) {
    Canhoto.Tipo = TTipoBanda::RodapePagina;
    Rel.Move(Canhoto, Rel.Elementos().size() - 1);
  };
  TPastaTemporaria Pasta;
  const auto P = Palavras(R.Prepara(), Pasta);
  EXPECT_EQ(TextoDaPagina(P, 1), "Corpo Dados Canhoto");
  // Once Canhoto is a footer, no header space is left above the title.
  EXPECT_NEAR(Procura(P, "Corpo").Y0, 10, Tolerancia);
  // Dados is 40 high and stands on the 30 of Canhoto, so it starts 70 units above the margin.
  EXPECT_NEAR(Procura(P, "Dados").Y0, 287 - Mm(70), Tolerancia);
  EXPECT_NEAR(Procura(P, "Canhoto").Y0, 287 - Mm(30), Tolerancia);
}

// A memo that grows moves down what lies below it, not what sits beside it;
// an object anchored to the bottom follows the band's bottom; an auto-sized
// band ends at its lowest object.
TEST(Relatorio, BandaCresceComMemoEAutoTamanho) {
  const std::string Texto = "uma duas três quatro cinco seis sete oito nove dez onze doze treze catorze quinze";
  TRelatorio R;
  R.Margens = {10, 10, 10, 10};
  auto& B = R.AdicionaBanda(TTipoBanda::Titulo, "tit", 60);
  auto& Memo = B.Adiciona<TMemo>("memo", 0, 0, 100, 12);
  Memo.Texto = Texto;
  Memo.AutoTamanho = true;
  Rotulo(B, "Abaixo", 0, 20, 100);
  // Its top at 5 lies within the memo's designed 0 to 12, so it counts as beside the memo and
  // stays put.
  Rotulo(B, "Lado", 200, 5, 100);
  Rotulo(B, "Ancorado", 400, 5, 100).AncoraBase = true;
  // Designed 200 high, it must shrink to 30, the bottom of its only label at 10 + 20; "Fim" is
  // then expected 30 units after the band starts.
  auto& Ajustada = R.AdicionaBanda(TTipoBanda::Sumario, "ajustada", 200);
  Ajustada.AutoTamanho = true;
  Rotulo(Ajustada, "Curta", 0, 10, 100, 20);
  Rotulo(R.AdicionaBanda(TTipoBanda::Sumario, "fim", 20), "Fim", 0, 0);

  TPastaTemporaria Pasta;
  const auto P = Palavras(R.Prepara(), Pasta);
  const double Crescimento = MedeTexto(Memo.Fonte, Texto, 100).Altura - 12;
  ASSERT_GT(Crescimento, 20);
  const double Topo = UnidadesDeMm(10);
  EXPECT_NEAR(Procura(P, "Abaixo").Y0, Mm(Topo + 20 + Crescimento), Tolerancia);
  EXPECT_NEAR(Procura(P, "Lado").Y0, Mm(Topo + 5), Tolerancia);
  EXPECT_NEAR(Procura(P, "Ancorado").Y0, Mm(Topo + 5 + Crescimento), Tolerancia);
  EXPECT_NEAR(Procura(P, "Curta").Y0, Mm(Topo + 60 + Crescimento + 10), Tolerancia);
  EXPECT_NEAR(Procura(P, "Fim").Y0, Mm(Topo + 60 + Crescimento + 30), Tolerancia);
}

// Side panels take their width from the bands on the pages where they show;
// one hidden by a footer of page 1 leaves page 2 to the bands.
TEST(Relatorio, PaineisLaterais) {
  TRelatorio R;
  R.Papel = Paisagem(PapelA4);
  R.Margens = {10, 10, 10, 10};
  auto& Canhoto = R.AdicionaLateral("canhoto", TLado::Esquerda, 60);
  auto& Girado = Rotulo(Canhoto, "Recibo", 0, 0, 60, 100);
  Girado.Rotacao = 90;
  auto& Corte = R.AdicionaLateral("corte", TLado::Esquerda, 40);
  Rotulo(Corte, "Corte", 0, 0, 40, 16);
  Rotulo(R.AdicionaBanda(TTipoBanda::CabecalhoPagina, "cab", 20), "Topo", 0, 0);
  // The landscape page has about 718 units between its margins, or 678 without header and footer.
  // Two bands of 300 fit, so the third record opens page 2.
  auto& Detalhe = R.AdicionaBanda(TTipoBanda::Detalhe, "det", 300);
  auto& Linha = Rotulo(Detalhe, "Antes", 0, 0);
  auto& Rodape = R.AdicionaBanda(TTipoBanda::RodapePagina, "rod", 20);
  Rotulo(Rodape, "Rodapé", 0, 0);
  // Runs at the foot of page 1, so hiding the panels and shifting the label can only show from
  // page 2 on.
  Rodape.AntesDeImprimir = [&](TBanda&, bool&) {
    Canhoto.Visivel = Corte.Visivel = false;
    Linha.Esquerda = 100;
  };
  R.Registros = [] { return 3; };
  EXPECT_EQ(R.Procura("lblRecibo"), &Girado);
  EXPECT_EQ(R.Procura("corte"), &Corte);

  const auto Documento = R.Prepara();
  ASSERT_EQ(Documento.QuantidadePaginas(), 2);
  TPastaTemporaria Pasta;
  const auto W = Palavras(Documento, Pasta);
  const TPalavra& Recibo = Procura(W, "Recibo");
  EXPECT_EQ(Recibo.Pagina, 1);
  // Turned by 90 degrees, the word must be taller than it is wide.
  EXPECT_GT(Recibo.Y1 - Recibo.Y0, Recibo.X1 - Recibo.X0);
  // Left panels stack inwards in the order they were added: Canhoto takes 60 units, Corte the next
  // 40, and the bands start at 100.
  EXPECT_NEAR(Procura(W, "Corte").X0, 10 + Mm(60), Tolerancia);
  EXPECT_NEAR(Procura(W, "Topo").X0, 10 + Mm(100), Tolerancia);
  // The footer of page 1 was laid out before its hook hid the panels.
  EXPECT_NEAR(Procura(W, "Rodapé").X0, 10 + Mm(100), Tolerancia);
  // Procura returns a reference into W, so subtracting W.data() gives the word's index. Searching
  // from after the footer of page 1 skips the first "Topo".
  const TPalavra& Topo2 = Procura(W, "Topo", static_cast<size_t>(&Procura(W, "Rodapé") - W.data()) + 1);
  EXPECT_EQ(Topo2.Pagina, 2);
  EXPECT_NEAR(Topo2.X0, 10, Tolerancia);
  for (const auto& P : W) EXPECT_FALSE(P.Pagina == 2 && (P.Texto == "Recibo" || P.Texto == "Corte"));
  // The record that did not fit on page 1 is laid out again for page 2,
  // with what the footer of page 1 changed.
  const TPalavra& Antes3 = Procura(W, "Antes", static_cast<size_t>(&Topo2 - W.data()));
  EXPECT_EQ(Antes3.Pagina, 2);
  // These 100 units are the label's new Esquerda, not the width of the panels, which are gone:
  // "Topo" on the same page is back at the margin.
  EXPECT_NEAR(Antes3.X0, 10 + Mm(100), Tolerancia);

  // On the right: the first panel at the margin, the next inside it.
  Canhoto.Visivel = Corte.Visivel = true;
  Canhoto.Lado = Corte.Lado = TLado::Direita;
  // Left in place, the hook would hide the panels again during this second preparation and shift
  // the label.
  Rodape.AntesDeImprimir = nullptr;
  Linha.Esquerda = 0;
  const auto Direita = Palavras(R.Prepara(), Pasta);
  const double Borda = 297 - 10;
  // Canhoto takes the outer 60 units and Corte the 40 inside them, so Corte starts 100 units in
  // from the right margin.
  EXPECT_NEAR(Procura(Direita, "Corte").X0, Borda - Mm(100), Tolerancia);
  EXPECT_NEAR(Procura(Direita, "Topo").X0, 10, Tolerancia);
}

// Names looked up by hooks while the report prepares: the first object of the
// name in design order (inside panels, then side panels), also after objects
// are added or renamed by the hook.
TEST(Relatorio, ProcuraDuranteAPreparacao) {
  TRelatorio R;
  auto& Titulo = R.AdicionaBanda(TTipoBanda::Titulo, "titulo", 40);
  auto& Painel = Titulo.Adiciona<TPainel>("painel", 0, 0, 200, 30);
  auto& APainel = Painel.Adiciona<TRotulo>("a", 0, 0, 50, 10);
  auto& Detalhe = R.AdicionaBanda(TTipoBanda::Detalhe, "detalhe", 20);
  auto& ADetalhe = Detalhe.Adiciona<TRotulo>("a", 0, 0, 50, 10);
  auto& BDetalhe = Detalhe.Adiciona<TRotulo>("b", 60, 0, 50, 10);
  auto& Lado = R.AdicionaLateral("lado", TLado::Esquerda, 20);
  auto& C = Lado.Adiciona<TRotulo>("c", 0, 0, 20, 10);
  R.Registros = [] { return 3; };

  std::vector<std::pair<std::string, const TObjeto*>> Vistos;
  // Keeps the name with the pointer found at that moment, since the answer for a name changes
  // between records.
  auto Olha = [&](const std::string& Nome) { Vistos.emplace_back(Nome, R.Procura(Nome)); };
  TRotulo* BTitulo = nullptr;
  Detalhe.AntesDeImprimir = [&](TBanda&, bool&) {
    switch (R.RegistroAtual()) {
      case 0:
        for (const char* Nome : {"a", "b", "c", "lado", "painel", "nenhum"}) Olha(Nome);
        // The new "b" goes into the title band, ahead of the detail band in design order, so the
        // next lookup must return it and no longer BDetalhe.
        BTitulo = &Titulo.Adiciona<TRotulo>("b", 0, 32, 50, 8);
        break;
      case 1:
        Olha("b");
        // Once this label is renamed, "a" must lead to the next one of that name, ADetalhe.
        APainel.Nome = "x";
        break;
      default: Olha("a");
    }
  };
  R.Prepara();

  // Built after Prepara because BTitulo is null until the hook has run.
  const std::vector<std::pair<std::string, const TObjeto*>> Esperados = {
      {"a", &APainel}, {"b", &BDetalhe}, {"c", &C},      {"lado", &Lado},
      {"painel", &Painel}, {"nenhum", nullptr}, {"b", BTitulo}, {"a", &ADetalhe},
  };
  ASSERT_EQ(Vistos.size(), Esperados.size());
  for (size_t I = 0; I < Vistos.size(); ++I) {
    SCOPED_TRACE(std::to_string(I) + ": " + Esperados[I].first);
    EXPECT_EQ(Vistos[I].first, Esperados[I].first);
    EXPECT_EQ(Vistos[I].second, Esperados[I].second);
  }
  // Outside a preparation the same answers.
  EXPECT_EQ(R.Procura("x"), &APainel);
  EXPECT_EQ(R.Procura("b"), BTitulo);
}
