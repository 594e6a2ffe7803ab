// The CEST pick list over the server's search by NCM: the automatic mode,
// the single mark and the caller's CEST kept when nothing is chosen, directly
// and through the catalogue of open routines.
#include "forms/produtos/SelCEST.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Each test starts with three CEST rows. NCM 3815 finds rows 1 and 3, the latter because its NCM
// column lists two prefixes separated by a space; 8708 finds row 2 alone, and 9999 finds none. The
// cases below rest on these counts of two, one and zero.
class SelCEST : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '0100100', '3815', 'Aditivos')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (2, '0107500', '8708', 'Partes de veículos')",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (3, '0100050', '3815 3816', 'Outros aditivos')",
    });
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Moves the list's cursor to the row with that key and then calls the grid's handler directly,
// with no mouse position involved. The handler acts on the current row, so the move must come
// first.
void DuploClique(TSelCEST& Lista, int Pk) {
  auto& D = Lista.cdsBuscaCEST;
  for (D.First(); !D.Eof() && D.FieldByName("iPkCEST").AsInteger() != Pk; D.Next()) {
  }
  // A fatal assertion leaves only this helper: the double click is skipped, but the calling test
  // goes on.
  ASSERT_FALSE(D.Eof());
  Lista.DBGCEST->OnDblClick(Lista.DBGCEST);
}

TEST_F(SelCEST, EscolhaUnicaEOCESTDoChamadorMantido) {
  // In automatic mode a single match is taken unseen, none keeps the caller's code, and two open
  // the list. With the list open, clicking 1 and then 3 leaves only row 3 marked, giving 0100050;
  // clicking 3 twice leaves no mark, so the caller's empty code stays.
  const struct {
    const char* Nome;
    const char* Ncm;
    const char* Atual;
    bool Automatico;
    std::vector<int> Cliques;  // the rows double-clicked, in order
    bool Confirma;
    bool Mostra;
    const char* Marcados;  // the codes marked when the list is shown
    const char* Esperado;
  } Casos[] = {
      {"automático com um CEST", "8708.29.99", "", true, {}, true, false, "", "0107500"},
      {"automático sem CEST", "9999.99.99", "1234567", true, {}, true, false, "", "1234567"},
      {"automático com dois mostra a lista", "3815.12.10", "0100050", true, {1}, true, true, "0100050", "0100100"},
      {"desmarcar o único marcado", "8708.29.99", "0107500", false, {2}, true, true, "0107500", "0107500"},
      {"marcar e desmarcar", "3815.12.10", "", false, {3, 3}, true, true, "", ""},
      {"outra marca troca a primeira", "3815.12.10", "", false, {1, 3}, true, true, "", "0100050"},
      {"cancelado", "3815.12.10", "0100050", false, {1}, false, true, "0100050", "0100050"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    // The driver lives for the whole test and its list keeps growing, so each row compares against
    // the count before it.
    const size_t Antes = Janelas.Mostrados().size();
    std::string Marcados;
    if (C.Mostra) Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Lista = dynamic_cast<TSelCEST&>(F);
      EXPECT_EQ(Lista.Caption(), "Selação CEST");
      // Taken before the clicks: this is the mark the list opened with, from the caller's code.
      Marcados = Lista.Marcado();
      for (int Pk : C.Cliques) DuploClique(Lista, Pk);
      TDriverSemJanela::Clica(C.Confirma ? *Lista.BtnConfirma : *Lista.BtnCancela);
    });
    // A value no row expects, so even an empty or kept code has to be written by the call.
    std::string Escolhido = "NADA";
    AbreSelCEST(nullptr, C.Ncm, C.Atual, Escolhido, C.Automatico);
    EXPECT_EQ(Janelas.Mostrados().size() - Antes, C.Mostra ? 1u : 0u);
    EXPECT_EQ(Marcados, C.Marcados);
    EXPECT_EQ(Escolhido, C.Esperado);
    // Through the catalogue, the CEST value comes back as the chosen one.
    if (C.Mostra) Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Lista = dynamic_cast<TSelCEST&>(F);
      for (int Pk : C.Cliques) DuploClique(Lista, Pk);
      TDriverSemJanela::Clica(C.Confirma ? *Lista.BtnConfirma : *Lista.BtnCancela);
    });
    std::vector<TValorRotina> Valores{C.Ncm, C.Atual, C.Automatico ? 1 : 0};
    // The answer is 1 whenever the resulting code is not empty, not only when one was picked: the
    // cancelled row keeps 0100050 and answers 1, while marking and unmarking with no previous code
    // answers 0.
    EXPECT_EQ(AbreRotinaNomeadaValores("AbreSelCEST", nullptr, Valores), *C.Esperado ? 1 : 0);
    EXPECT_EQ(Valores, (std::vector<TValorRotina>{C.Ncm, C.Esperado, C.Automatico ? 1 : 0}));
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
