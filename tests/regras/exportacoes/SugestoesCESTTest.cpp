// The CEST suggestions of an NCM, the statuses and the batch operations of
// the CEST maintenance, on a small CEST table.
#include <gtest/gtest.h>

#include "regras/exportacoes/SugestoesCEST.h"

namespace teste_cest {

// Each list keeps its NCM prefixes between slashes, and a key is searched with its slashes. "/84/"
// is thus not found inside "/8484/" of the fifth row. That row's code is also the lowest of all,
// so the order of the table differs from the order of the codes. The tests rely on the contents:
// 4016.93.00 matches one row and 8471.30.12 matches five.
const std::vector<TCESTTabela> TabelaCEST{
    {1, "21.053.00", "/8471.30/8471.41/", "MAQUINAS PORTATEIS"},
    {2, "21.054.00", "/8471.4/", "OUTRAS MAQUINAS"},
    {3, "21.001.00", "/84/", "CAPITULO 84"},
    {4, "21.002.00", "/8471.30.12/", "A PROPRIA NCM"},
    {5, "01.001.00", "/4016.93/8484/", "JUNTAS"},
    {6, "21.003.00", "/8471/", "POSICAO 8471"},
    {7, "21.004.00", "/8471.30.1/", "SUBITEM"},
};

// Puts a "*" after the selected code, so one vector comparison checks contents, order and
// selection. S comes by reference because it keeps its list between calls, which one of the tests
// examines.
std::vector<std::string> CodigosSugeridos(TSugestoesCEST& S, const std::string& Ncm, const std::string& Cest) {
  std::vector<std::string> R;
  for (const TSugestaoCEST& X : S.Sugestoes(Ncm, Cest)) R.push_back(X.Cest->Codigo + (X.Selecionada ? "*" : ""));
  return R;
}

TEST(SugestoesCEST, SeteChavesDoNCM) {
  // The prefixes grow from two to eight digits, with the points of the NCM format and a slash on
  // each side. An NCM of blanks gives no key, and so nothing to search for.
  EXPECT_EQ(ChavesSugestaoCEST("8471.30.12"),
            (std::vector<std::string>{"/84/", "/847/", "/8471/", "/8471.3/", "/8471.30/", "/8471.30.1/",
                                      "/8471.30.12/"}));
  EXPECT_TRUE(ChavesSugestaoCEST("  ").empty());
}

// Every CEST whose list holds one of the keys, in the table's order, not the
// one listing only /8471.4/; the product's CEST selected.
TEST(SugestoesCEST, SugestoesNaOrdemDaTabela) {
  TSugestoesCEST S(TabelaCEST);
  // Each row enters by a different key: /8471.30/, /84/, /8471.30.12/, /8471/ and /8471.30.1/.
  EXPECT_EQ(CodigosSugeridos(S, "8471.30.12", "21.003.00"),
            (std::vector<std::string>{"21.053.00", "21.001.00", "21.002.00", "21.003.00*", "21.004.00"}));
  EXPECT_TRUE(S.Achou());
  // The same NCM keeps the list and marks again.
  EXPECT_EQ(CodigosSugeridos(S, "8471.30.12", ""),
            (std::vector<std::string>{"21.053.00", "21.001.00", "21.002.00", "21.003.00", "21.004.00"}));
  // The empty CEST must clear both the mark and the result of the previous call, even though the
  // list itself is reused.
  EXPECT_FALSE(S.Achou());
  EXPECT_EQ(CodigosSugeridos(S, "4016.93.00", "01.001.00"), (std::vector<std::string>{"01.001.00*"}));
  EXPECT_TRUE(CodigosSugeridos(S, "", "").empty());
}

TEST(SugestoesCEST, SeisStatus) {
  // A missing NCM decides before the CEST is looked at. 21.054.00 exists in the table but is no
  // suggestion for 8471.30.12, so it diverges. A CEST holding only the mask's points and blanks
  // counts as empty and gets the same status as "".
  const struct {
    const char *Ncm, *Cest;
    const char* Status;
  } Casos[] = {
      {"", "21.053.00", StatusSemNCM},
      {"8471.30.12", "21.053.00", StatusConfere},
      {"8471.30.12", "21.054.00", StatusDivergente},
      {"9999.99.99", "", StatusNaoEncontrado},
      {"4016.93.00", "", StatusSugestaoUnica},
      {"4016.93.00", "  .   .  ", StatusSugestaoUnica},
      {"8471.30.12", "", StatusMultiplasSugestoes},
  };
  for (const auto& C : Casos) {
    TSugestoesCEST S(TabelaCEST);
    TLinhaCEST L{.Ncm = C.Ncm, .Cest = C.Cest};
    // With both flags true, as on loading, the analysis sets the status and records the row's CEST
    // in CestAntigo.
    AnalisaLinhaCEST(L, S, true, true);
    EXPECT_EQ(L.Status, C.Status) << C.Ncm << " " << C.Cest;
    EXPECT_EQ(L.CestAntigo, C.Cest);
  }
}

// A divergent product with one suggestion takes it; the status stays the
// load's until a forced analysis; the undo restores the load's CEST.
TEST(SugestoesCEST, DivergenteSugeridoEDesfeito) {
  TSugestoesCEST S(TabelaCEST);
  // P1 is the one row to change. P2 differs from it only in not being marked, and P3 is marked but
  // has five suggestions to choose from.
  std::vector<TLinhaCEST> L{{.CodigoProduto = "P1", .Ncm = "4016.93.00", .Cest = "21.054.00", .Marcado = true},
                            {.CodigoProduto = "P2", .Ncm = "4016.93.00", .Cest = "21.054.00"},
                            {.CodigoProduto = "P3", .Ncm = "8471.30.12", .Cest = "21.054.00", .Marcado = true}};
  // Must run before SugereMarcados, which picks the rows by the status set here.
  for (TLinhaCEST& X : L) AnalisaLinhaCEST(X, S, true, true);
  ASSERT_EQ(L[0].Status, StatusDivergente);
  ASSERT_TRUE(SugereMarcados(L, S, StatusDivergente));
  EXPECT_EQ(L[0].Cest, "01.001.00");
  EXPECT_EQ(L[0].CestNovo, "01.001.00");
  EXPECT_EQ(L[0].DescricaoCestNovo, "JUNTAS");
  EXPECT_EQ(L[1].Cest, "21.054.00") << "not marked";
  EXPECT_EQ(L[2].Cest, "21.054.00") << "several suggestions";
  // With both flags false the status is left alone. A new evaluation would find 01.001.00 among
  // the suggestions and no longer call the row divergent.
  AnalisaLinhaCEST(L[0], S, false, false);
  EXPECT_EQ(L[0].Status, StatusDivergente) << "kept after applying";
  // A second CEST applied, then undone: the load's comes back.
  AplicaCEST(L[0], TabelaCEST[2]);
  // Two CESTs were applied one after the other, 01.001.00 and 21.001.00. The undo has to go back
  // to the loaded 21.054.00 and not just one step.
  ASSERT_TRUE(DesfazMarcados(L, S));
  EXPECT_EQ(L[0].Cest, "21.054.00");
  EXPECT_EQ(L[0].CestNovo, "");
  EXPECT_EQ(L[0].Status, StatusDivergente);
  // A forced analysis reaches the same status by itself, so the undone row really is divergent
  // again and does not merely keep an old value.
  AnalisaLinhaCEST(L[0], S, true, false);
  EXPECT_EQ(L[0].Status, StatusDivergente);
}

TEST(SugestoesCEST, SugestaoUnicaDosEmBranco) {
  TSugestoesCEST S(TabelaCEST);
  // Both rows are blank and marked, but the second has five suggestions and therefore another
  // status, so asking for the single-suggestion status passes it by.
  std::vector<TLinhaCEST> L{{.Ncm = "4016.93.00", .Marcado = true}, {.Ncm = "8471.30.12", .Marcado = true}};
  for (TLinhaCEST& X : L) AnalisaLinhaCEST(X, S, true, true);
  ASSERT_TRUE(SugereMarcados(L, S, StatusSugestaoUnica));
  EXPECT_EQ(L[0].Cest, "01.001.00");
  EXPECT_EQ(L[1].Cest, "");
}

TEST(SugestoesCEST, SemMarcadosNadaMuda) {
  TSugestoesCEST S(TabelaCEST);
  // CestNovo starts filled in, so an undo that ignored the mark would be noticed by clearing it.
  std::vector<TLinhaCEST> L{{.Ncm = "4016.93.00", .Cest = "21.054.00", .CestNovo = "21.054.00"}};
  AnalisaLinhaCEST(L[0], S, true, true);
  const std::vector<TLinhaCEST> Antes = L;
  // The three operations return false when no row is marked, which lets the caller tell that
  // nothing was done.
  EXPECT_FALSE(SugereMarcados(L, S, StatusDivergente));
  EXPECT_FALSE(DesfazMarcados(L, S));
  EXPECT_FALSE(AplicaAosMarcados(L, {.Cest = "01.001.00"}));
  EXPECT_EQ(L[0].Cest, Antes[0].Cest);
  EXPECT_EQ(L[0].CestNovo, Antes[0].CestNovo);
}

TEST(SugestoesCEST, AplicaAosMarcadosOCESTDaLinha) {
  // The middle row has no CEST but is not marked, so it stays blank: the mark decides, not the
  // missing value. The first row shows that an existing CEST is replaced.
  std::vector<TLinhaCEST> L{{.Cest = "21.054.00", .Marcado = true}, {.Cest = ""}, {.Cest = "", .Marcado = true}};
  ASSERT_TRUE(AplicaAosMarcados(L, {.Cest = "01.001.00", .DescricaoCestNovo = "JUNTAS"}));
  EXPECT_EQ(L[0].Cest, "01.001.00");
  EXPECT_EQ(L[0].DescricaoCestNovo, "JUNTAS");
  EXPECT_EQ(L[1].Cest, "");
  EXPECT_EQ(L[2].CestNovo, "01.001.00");
}

// The rows of the NCM without CEST or of the same one change at once; one
// of another CEST is asked about.
TEST(SugestoesCEST, MesmoNCMComAsQuatroRespostas) {
  // P3 and P4 have another CEST and are the ones that raise a question; P2 and P5 are blank, and
  // P6 has another NCM and never changes. Sim then Nao changes P3, keeps P4 and still fills P5.
  // SimParaTodos changes both after one question. NaoParaTodos ends the run at P3, so P5 stays
  // blank, while P2, reached earlier, has already changed.
  const struct {
    std::vector<TRespostaTrocaCEST> Respostas;
    std::vector<std::string> Cests;
    size_t Perguntas;
  } Casos[] = {
      {{TRespostaTrocaCEST::Sim, TRespostaTrocaCEST::Nao},
       {"21.053.00", "21.053.00", "21.053.00", "21.099.00", "21.053.00", "01.001.00"}, 2},
      {{TRespostaTrocaCEST::SimParaTodos},
       {"21.053.00", "21.053.00", "21.053.00", "21.053.00", "21.053.00", "01.001.00"}, 1},
      {{TRespostaTrocaCEST::NaoParaTodos},
       {"21.053.00", "21.053.00", "21.098.00", "21.099.00", "", "01.001.00"}, 1},
  };
  for (const auto& C : Casos) {
    std::vector<TLinhaCEST> L{{.CodigoProduto = "P1", .Ncm = "8471.30.12", .Cest = "21.053.00"},
                              {.CodigoProduto = "P2", .Ncm = "8471.30.12", .Cest = ""},
                              {.CodigoProduto = "P3", .Descricao = "TERCEIRO", .Ncm = "8471.30.12", .Cest = "21.098.00"},
                              {.CodigoProduto = "P4", .Ncm = "8471.30.12", .Cest = "21.099.00"},
                              {.CodigoProduto = "P5", .Ncm = "8471.30.12", .Cest = ""},
                              {.CodigoProduto = "P6", .Ncm = "4016.93.00", .Cest = "01.001.00"}};
    std::vector<std::string> Perguntas;
    size_t Proxima = 0;
    SugereMesmoNCM(L, L[0], [&](const std::string& Texto) {
      Perguntas.push_back(Texto);
      // at throws if more questions come than there are answers, so an extra question fails the
      // test instead of reading beyond the vector.
      return C.Respostas.at(Proxima++);
    });
    std::vector<std::string> Cests;
    for (const TLinhaCEST& X : L) Cests.push_back(X.Cest);
    EXPECT_EQ(Cests, C.Cests);
    // ASSERT, as the next line reads the first question. That question names P3 in all three
    // cases, because P2 is changed without asking.
    ASSERT_EQ(Perguntas.size(), C.Perguntas);
    EXPECT_EQ(Perguntas[0], "Confirma troca do CEST: 21.098.00 para o CEST: 21.053.00\r\nno produto: P3\r\nTERCEIRO");
  }
}

}  // namespace teste_cest
