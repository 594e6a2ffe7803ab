// The key list of a registration whose provider's select begins with a
// "with" clause: the clause stays ahead of the select the server narrows,
// the list loads, and first, next and last move through it.
#include "forms/comum/TelaGenerica.h"

#include <gtest/gtest.h>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "platform/data/Field.h"
#include "platform/data/PedidoPesquisa.h"
#include "platform/funcoes/PesquisaSql.h"
#include "platform/ui/SemJanela.h"
#include "server/core/DefinicaoModulo.h"
#include "server/modules/Modulos.h"
#include "server/modules/TipoSelect.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Brands by select kind, the kinds read once in the clause P (in place of
// the server's module of that class).
extern const DefinicaoModulo DMMarcasWithTeste{
    .Classe = "TRDMCadMarcas",
    .Transacoes = {{"TrMarcasWith"}},
    .Queries = {{.Nome = "QMarcasWith",
                 .Sql = "with P as (select cast(:TipoSelect as integer) as TipoSelect, cast(:Pk as integer) as Pk\n"
                        "  from rdb$database)\n"
                        "select M.Pk, M.Codigo, M.Descricao, E.Nome as NomeEmpresa\n"
                        "from P\n"
                        "  join Marcas M on " + FaixaDaChave("M", "P.TipoSelect", "P.Pk") + "\n"
                        "  left outer join Empresas E on E.Pk = M.Pk\n"
                        "where ((P.TipoSelect = 1 and M.Codigo = (select min(Codigo) from Marcas))\n"
                        "  or (P.TipoSelect = 2 and M.Codigo = (select max(Codigo) from Marcas))\n"
                        "  or (P.TipoSelect = 3 and M.Pk = P.Pk) or P.TipoSelect = 4)",
                 .Transacao = "TrMarcasWith"}},
    .Provedores = {{.Nome = "dspMarcasWith", .DataSet = "QMarcasWith", .SomenteLeitura = true}},
};

const TCatalogoModulos& CatalogoMarcasWith() {
  static const TCatalogoModulos Catalogo([] {
    // Built once on the first call and kept until the program ends, so the address handed to the
    // session stays valid. The test's definition goes in ahead of the server's own, which include
    // a module of the same class, so that it is the one found.
    std::vector<const DefinicaoModulo*> D{&DMMarcasWithTeste};
    for (const DefinicaoModulo* M : CatalogoModulos().Definicoes()) D.push_back(M);
    return D;
  }());
  return Catalogo;
}

// Provedor must match the provider's name in DMMarcasWithTeste. That provider is read only, so the
// bar offers no insert, delete or change.
const DefinicaoTela CadMarcasWith{
    .Classe = "TCadMarcasWith",
    .Caption = "Marcas",
    .Rotina = "AbreCadMarcasWith",
    .Modulo = "DMCadMarcas",
    .Provedor = "dspMarcasWith",
    .DataSet = "cdsMarcasWith",
    .Barra = {.CampoChave = "Codigo", .Inclui = false, .Exclui = false, .Altera = false},
    .Campos = {{.Campo = "Codigo", .Caption = "Código", .Tipo = TTipoCampo::Numero, .Digitos = 4},
               {.Campo = "Descricao", .Caption = "Descrição", .Tamanho = 30}},
};

TEST(ListaChavesWith, CarregaENavegaPrimeiroProximoEUltimo) {
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Padrao, &CatalogoMarcasWith()};
  TDriverSemJanela Janelas;
  // The form's name, without its leading T, is entered in FORMS before the screen is created. The
  // brands' codes differ from their keys (10 to 40 against 1 to 4), so a mix-up of the two would
  // show in the checks.
  Sessao.Executa({"insert into FORMS (PK, FK_SISTEMAS, NOMEINTERNO) values (9398, 2, 'CadMarcasWith')",
                  "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 10, 'PRIMEIRA')",
                  "insert into MARCAS (PK, CODIGO, DESCRICAO) values (2, 20, 'SEGUNDA')",
                  "insert into MARCAS (PK, CODIGO, DESCRICAO) values (3, 30, 'TERCEIRA')",
                  "insert into MARCAS (PK, CODIGO, DESCRICAO) values (4, 40, 'QUARTA')"});
  TTelaGenerica Tela(nullptr, CadMarcasWith);
  ASSERT_TRUE(Tela.Abre(0));
  Tela.Show();
  TKvToolBar& Barra = Tela.Barra();
  auto Codigo = [&] { return Tela.DataSet().FieldByName("Codigo").AsInteger(); };
  // The ASSERT leaves only this lambda and not the test, so after a null button the test goes on
  // to its next check.
  auto Clica = [&](TControl* Botao) {
    ASSERT_NE(Botao, nullptr);
    TDriverSemJanela::Clica(*Botao);
  };
  // The screen opens on the last brand. "First" then goes to the lowest code by the select's own
  // kind 1, which is why the key list is still not loaded after it.
  EXPECT_EQ(Codigo(), 40);
  Clica(Barra.BotaoPrimeiro());
  EXPECT_EQ(Codigo(), 10);
  EXPECT_FALSE(Barra.ListaCarregada());

  // The next record loads the key list under the reload's wait window.
  Janelas.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  Clica(Barra.BotaoPosterior());
  ASSERT_TRUE(Barra.ListaCarregada());
  EXPECT_EQ(Codigo(), 20);
  TKvClientDataSet& Lista = Barra.ListaPesquisa();
  // A request of names; the select the server builds from it keeps the clause ahead, without the company's join.
  ASSERT_TRUE(EhPedidoPesquisa(Lista.CommandText)) << Lista.CommandText;
  // The list holds only the request, so the select is built here from the same provider text to
  // look at its wording. The rfind from position 0 checks that it begins with the clause; the join
  // on the companies only served NomeEmpresa.
  const std::string& SqlProvedor = DMMarcasWithTeste.Queries[0].Sql;
  const std::string Sql = MontaSelectPesquisa(SqlProvedor, DecodificaPedidoPesquisa(Lista.CommandText),
                                              ItensDaPesquisa(SqlProvedor), std::nullopt, {}, Lista.Params)
                              .Sql;
  EXPECT_EQ(Sql.rfind("with P as (select cast(:TipoSelect as integer)", 0), 0u) << Sql;
  EXPECT_EQ(Sql.find("EMPRESAS"), std::string::npos) << Sql;
  EXPECT_EQ(Lista.RecordCount(), 4);
  // Starts from code 20, where the click above left the screen: next to 30 and 40, first back to
  // 10, next to 20, last to 40. "First" is tried again because the list is loaded this time, and
  // it must stay loaded through every move.
  const struct {
    TControl* Botao;
    int Codigo;
  } Passos[] = {{Barra.BotaoPosterior(), 30}, {Barra.BotaoPosterior(), 40}, {Barra.BotaoPrimeiro(), 10},
                {Barra.BotaoPosterior(), 20}, {Barra.BotaoUltimo(), 40}};
  for (const auto& P : Passos) {
    SCOPED_TRACE(P.Codigo);
    Clica(P.Botao);
    EXPECT_EQ(Codigo(), P.Codigo);
    EXPECT_TRUE(Barra.ListaCarregada());
  }
}

}  // namespace
