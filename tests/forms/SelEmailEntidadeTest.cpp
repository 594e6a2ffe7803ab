// The e-mail picker over the server's addresses of a customer or contact:
// a single address answered without the list, the marks toggled by double
// clicks and joined on "&Confirma", nothing on "C&ancela", directly and
// through the catalogue of open routines.
#include "forms/fiscal/SelEmailEntidade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/comum/Rotinas.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Runs one table of cases over seeded addresses, asking each case twice: by a direct call to
// AbreSelEmailEntidade and by the routine's name in the catalogue. When a case expects the list, a
// callback registered beforehand works it through Marca while the opening call is still running.
// The answer then comes back in a string, or in the third routine value, and must be the same by
// both paths. The count of forms shown tells whether the list appeared.
class SelEmailEntidade : public ::testing::Test {
protected:
  void SetUp() override {
    // Entity 10 also has an address of type 2, which must not count: with two candidates the list
    // would open. Entity 20 has three of type 1 and two contacts, of whom only 21 has an e-mail of
    // its own.
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'UM ENDERECO', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (20, 20, 'TRES ENDERECOS', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (30, 30, 'SEM ENDERECO', 'S', 1)",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (1, 10, 1, 'unico@cliente.com.br')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (2, 10, 2, 'site.cliente.com.br')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (3, 20, 1, 'ana@tres.com.br')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (4, 20, 1, 'beto@tres.com.br')",
        "insert into ENTIDADESINTERNET (PK, FK_ENTIDADES, FK_TIPOENDERECOINTERNET, ENDERECOINTERNET)"
        " values (5, 20, 1, 'caio@tres.com.br')",
        "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME, EMAIL)"
        " values (21, 20, 1, 'DORA', 'dora@tres.com.br')",
        "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (22, 20, 2, 'EDU')",
    });
  }
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The user double-clicks the rows (counted from 0, in the list's order)
// reaching each with the arrow keys from the first, then presses Botao.
void Marca(TSelEmailEntidade& Lista, const std::vector<int>& Linhas, bool Confirma) {
  for (int Linha : Linhas) {
    // The previous round leaves the grid on another row, so each one focuses it and goes back to
    // the top. The numbers are therefore absolute: {2, 0} marks the third row, then the first.
    TDriverSemJanela::Clica(*Lista.dbgEmailEntidades);
    TDriverSemJanela::Pressiona(Teclas::VK_HOME);
    for (int I = 0; I < Linha; ++I) TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    Lista.dbgEmailEntidades->OnDblClick(Lista.dbgEmailEntidades);
  }
  TDriverSemJanela::Clica(Confirma ? *Lista.BBOk : *Lista.BBSair);
}

TEST_F(SelEmailEntidade, UmEnderecoSemListaEMarcasUnidas) {
  const struct {
    const char* Nome;
    int Entidade, Contato;
    // Whether the list is expected to open; if not, Cliques and Confirma are not used.
    bool Mostra;
    std::vector<int> Cliques;
    bool Confirma;
    const char* Esperado;
  } Casos[] = {
      {"um endereço de tipo 1", 10, 0, false, {}, true, "unico@cliente.com.br"},
      {"sem endereço", 30, 0, false, {}, true, ""},
      {"o contato com e-mail", 20, 21, false, {}, true, "dora@tres.com.br"},
      {"nenhum marcado", 20, 0, true, {}, true, ""},
      {"contato sem e-mail dá os da entidade", 20, 22, true, {2}, true, "caio@tres.com.br"},
      {"dois marcados na ordem da lista", 20, 0, true, {2, 0}, true, "ana@tres.com.br;caio@tres.com.br"},
      {"marcado e desmarcado", 20, 0, true, {1, 0, 1}, true, "ana@tres.com.br"},
      {"cancelado", 20, 0, true, {0, 1}, false, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    for (bool PeloCatalogo : {false, true}) {
      // The driver's record of shown forms grows over all the cases, so only the difference
      // belongs to this one.
      const size_t Antes = Janelas.Mostrados().size();
      std::string Caption;
      if (C.Mostra) Janelas.QuandoAbrir([&](TCustomForm& F) {
        auto& Lista = dynamic_cast<TSelEmailEntidade&>(F);
        Caption = Lista.Caption();
        Marca(Lista, C.Cliques, C.Confirma);
      });
      // A value no case expects, so an expected empty answer proves that the call cleared the
      // string, on cancelling too.
      std::string Enderecos = "NADA";
      if (PeloCatalogo) {
        std::vector<TValorRotina> Valores{C.Entidade, C.Contato, std::string()};
        // The routine answers 1 when some address came back and 0 when the text is empty.
        EXPECT_EQ(AbreRotinaNomeadaValores("AbreSelEmailEntidade", nullptr, Valores), *C.Esperado ? 1 : 0);
        Enderecos = std::get<std::string>(Valores.at(2));
      } else {
        AbreSelEmailEntidade(nullptr, C.Entidade, C.Contato, Enderecos);
      }
      EXPECT_EQ(Janelas.Mostrados().size() - Antes, C.Mostra ? 1u : 0u);
      EXPECT_EQ(Caption, C.Mostra ? "Seleção de e-mail´s" : "");
      EXPECT_EQ(Enderecos, C.Esperado);
    }
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace
