// The named lookups as a client of our own asks them over TCP: the request
// names a lookup of the catalogue, its search, columns and order, and the
// values travel as parameters; the server refuses any other name, a column
// or order the lookup does not list, a company outside the user's, a lookup
// of a screen the user has no right to, and any SQL text.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/DataHora.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/data/Params.h"
#include "platform/data/PedidoLookup.h"
#include "platform/data/Recusas.h"
#include "platform/net/Protocolo.h"
#include "server/core/ConsultaLookup.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Both sides of every login here use this text: the inserts store its hash and Entra sends it as
// it is, so a user added by a test must be given the hash of this same password.
constexpr const char* SenhaLookups = "Lookups1";

// REGIOES (41) may use company 2 (of group 1) and the regions' form; a
// user of no form (RESTRITO, 40), the same company. Region 501 is of group
// 1, 502 of company 2 alone, 503 of company 1 alone.
void CriaUsuariosLookups(const TServidorTeste& Servidor) {
  // The rows go straight into the server's database file, not through the protocol, so none of the
  // rights under test apply to the setup itself.
  TBancoTeste B(Servidor.Arquivo());
  // One hash serves both inserts. It is pasted between single quotes in the SQL below.
  const std::string Hash = HashSenhaUsuario(SenhaLookups, 1000);
  // The order matters to a reader adding rows: users, then their access to system 2, then the form
  // right that names access row 141. Group 1 and company 1 are not inserted, so the server's
  // database must already hold them. The right comes from an insert over a select on FORMS: if no
  // form is named CadRegiao it inserts nothing and raises no error, and REGIOES would then be
  // refused like RESTRITO.
  Executa(
      B.Banco,
      {
          "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (40, 140, 'RESTRITO', '" +
              Hash + "', 'N')",
          "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (41, 141, 'REGIOES', '" +
              Hash + "', 'N')",
          "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (140, 2, 40, 'S')",
          "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (141, 2, 41, 'S')",
          "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
          "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (140, 2, 40)",
          "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (141, 2, 41)",
          "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
          " select 141, PK, 141, 'S', 'N', 'N', 'N', 'N' from FORMS where NOMEINTERNO = 'CadRegiao'",
          "insert into REGIAO (PK, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO) values (501, 1, 1, 'Grupo')",
          "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (502, 2, 2, 'Filial')",
          "insert into REGIAO (PK, FK_EMPRESAS, CODREGIAO, DESCRICAO) values (503, 1, 3, 'Matriz')",
      });
}

// Builds the parameters of a request from name and value pairs, in the order given. They are all
// created as ftUnknown, so one list can mix integers, texts, dates and an empty TValor; an empty
// list gives no parameters.
TParams ValoresLookup(std::vector<std::pair<const char*, TValor>> Lista) {
  TParams P;
  for (auto& [Nome, Valor] : Lista) P.CreateParam(TFieldType::ftUnknown, Nome).Value = Valor;
  return P;
}

// The company is only what the client says it is working in. The tests also send one the user may
// not use, to see the server refuse it.
TParams EmpresaDoLookup(int Empresa) { return ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(Empresa)}}); }

// GoogleTest builds a new fixture for each test, so each has its own Servidor and its own seeding.
// Several tests insert company 3 under the same key, which works only while no rows carry over
// from one test to another.
class LookupsServidor : public ::testing::Test {
protected:
  // Servidor is a member, so it is already built when SetUp runs and its file can take the rows
  // before any test logs in.
  void SetUp() override { CriaUsuariosLookups(Servidor); }
  // Throws instead of asserting, because the ASSERT macros need a function that returns void;
  // GoogleTest reports the exception as a failure. The caller must keep the returned connection
  // alive for as long as a TKvSharedConnection points to it.
  std::unique_ptr<TKvSocketConnection> Entra(const std::string& Usuario) {
    std::unique_ptr<TKvSocketConnection> C = Servidor.Conecta();
    if (!C->Login(Usuario, SenhaLookups)) throw std::runtime_error("login de teste recusado: " + Usuario);
    return C;
  }
  // Reads the database directly, past the lookups and their rights, so a test can tell what is
  // really stored from what the server chose to answer.
  TLinhas Le(const std::string& Sql) {
    TBancoTeste B(Servidor.Arquivo());
    return Linhas(B.Banco, Sql);
  }
  // The connections are locals of the test bodies, so they are gone before the fixture destroys
  // the server.
  TServidorTeste Servidor;
};

// The keys of the rows the lookup answers, or the server's error.
struct TRespostaLookup {
  // In the order the server answered, so a comparison also checks the sorting. It is empty both
  // for a refusal and for an answer without rows; Erro tells the two apart.
  std::vector<int> Chaves;
  // Stays empty when the server answered, even with no rows.
  std::string Erro;
};

// Sends one request and turns the outcome into a value, so refusals and answers fit in the same
// table of cases. Only EErroServidor becomes text; any other exception, such as one from decoding
// the packet, leaves the function and fails the test.
TRespostaLookup PedeLookup(TKvSharedConnection& Lib, const std::string& Comando, const TParams& Params,
                           const std::string& Provedor = ProvedorLookups) {
  TRespostaLookup R;
  try {
    const TPacoteDados Pacote = DecodificaPacote(Lib.AS_GetRecords(Provedor, -1, false, Comando, Params));
    // The key is the first column of the row, whatever that column is: DescarregamentosMDF answers
    // the municipality's code there, not the row's PK. A row without columns makes at(0) throw, so
    // it can't pass for an answer without rows.
    for (const TLinhaPacote& L : Pacote.Linhas) R.Chaves.push_back(static_cast<int>(L.Valores.at(0).ComoInteiro()));
  } catch (const EErroServidor& E) {
    R.Erro = E.what();
  }
  return R;
}

// Resto is taken by value and its name and mode are overwritten, so one constant holding only an
// order or access columns can serve several lookups and modes.
std::string PedidoDe(const std::string& Nome, TModoLookup Modo, TPedidoLookup Resto = {}) {
  Resto.Nome = Nome;
  Resto.Modo = Modo;
  return CodificaPedidoLookup(Resto);
}

TEST_F(LookupsServidor, NomesValoresEDireitosConferidos) {
  // Ordered by key so that the two readings can be compared row by row without depending on the
  // order of storage.
  const std::string Todas = "select PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODREGIAO, DESCRICAO from REGIAO order by PK";
  // Taken after the seeding and before the first request; the last line of the test compares
  // against it.
  const TLinhas Antes = Le(Todas);
  // Declared before Lib, which holds only its raw pointer: locals are destroyed in reverse order,
  // so the connection outlives its user.
  std::unique_ptr<TKvSocketConnection> C = Entra("REGIOES");
  TKvSharedConnection Lib;
  Lib.ParentConnection = C.get();
  Lib.ChildName = "DMLib";
  const TPedidoLookup PorCodigo{.Acessos = {{"CODREGIAO", true}}};
  // Each case expects either keys or the exact error text. Both left empty means the request was
  // accepted and found nothing, as with key 503, which exists but belongs to company 1 while the
  // user works in company 2.
  const struct {
    const char* Caso;
    // Most commands come from the encoder; the malformed ones are written out by hand, so that the
    // text reaches the server just as it stands.
    std::string Comando;
    // When a company is sent, the group key sent beside it has no effect: 0 with company 2 still
    // answers 501. Without a company the group key counts but is checked: 1 answers 501, and 7 is
    // refused. With neither, the answer is empty and not an error.
    TParams Params;
    std::vector<int> Chaves;
    std::string Erro;
  } Casos[] = {
      {"the group's regions of company 2", PedidoDe("Regiao", TModoLookup::Todos), EmpresaDoLookup(2), {501}, ""},
      {"by the typed code",
       PedidoDe("Regiao", TModoLookup::Texto, PorCodigo),
       ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(2)}, {"AK_Lookup", TValor::Texto("1")}}),
       {501},
       ""},
      {"company 1's row by key",
       PedidoDe("Regiao", TModoLookup::Chave),
       ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(2)}, {"PK_Lookup", TValor::Texto("503")}}),
       {},
       ""},
      {"the user's company's row out of the list's scope, by key",
       PedidoDe("Regiao", TModoLookup::Chave),
       ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(2)}, {"PK_Lookup", TValor::Texto("502")}}),
       {502},
       ""},
      {"a text that would be SQL, as a value",
       PedidoDe("Regiao", TModoLookup::Filtro, {.Coluna = "DESCRICAO"}),
       ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(2)}, {"AK_Lookup", TValor::Texto("%' or '1'='1")}}),
       {},
       ""},
      {"the group's key sent by the client is the server's",
       PedidoDe("Regiao", TModoLookup::Todos),
       ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(2)}, {"FK_GRUPOEMPRESAS", TValor::Inteiro32(0)}}),
       {501},
       ""},
      {"company 1, not the user's",
       PedidoDe("Regiao", TModoLookup::Todos),
       EmpresaDoLookup(1),
       {},
       MensagemAcessoNegadoEmpresa("1")},
      {"no company for a scoped lookup: no company's rows", PedidoDe("Regiao", TModoLookup::Todos), TParams(), {}, ""},
      {"the group of companies 1 and 2 without a company",
       PedidoDe("Regiao", TModoLookup::Todos),
       ValoresLookup({{"FK_GRUPOEMPRESAS", TValor::Inteiro32(1)}}),
       {501},
       ""},
      {"a group without a company of the user's",
       PedidoDe("Regiao", TModoLookup::Todos),
       ValoresLookup({{"FK_GRUPOEMPRESAS", TValor::Inteiro32(7)}}),
       {},
       MensagemGrupoNegado(7)},
      {"a lookup outside the catalogue",
       PedidoDe("RegiaoX", TModoLookup::Todos),
       EmpresaDoLookup(2),
       {},
       MensagemLookupDesconhecido("RegiaoX")},
      {"a postal lookup on the main database's provider",
       PedidoDe("MunicipiosCorreio", TModoLookup::Todos),
       TParams(),
       {},
       MensagemLookupDesconhecido("MunicipiosCorreio")},
      {"a column the lookup does not list",
       PedidoDe("Regiao", TModoLookup::Todos, {.Colunas = {"FK_EMPRESAS"}}),
       EmpresaDoLookup(2),
       {},
       MensagemColunaForaDoLookup("Regiao", "FK_EMPRESAS")},
      {"a search by a column not listed",
       PedidoDe("Regiao", TModoLookup::Filtro, {.Coluna = "FK_GRUPOEMPRESAS"}),
       EmpresaDoLookup(2),
       {},
       MensagemColunaForaDoLookup("Regiao", "FK_GRUPOEMPRESAS")},
      {"an access column not listed",
       PedidoDe("Regiao", TModoLookup::Texto, {.Acessos = {{"PK", false}, {"FK_EMPRESAS", true}}}),
       EmpresaDoLookup(2),
       {},
       MensagemColunaForaDoLookup("Regiao", "FK_EMPRESAS")},
      {"an order not listed",
       PedidoDe("Regiao", TModoLookup::Todos, {.Ordem = "FK_EMPRESAS"}),
       EmpresaDoLookup(2),
       {},
       MensagemOrdemForaDoLookup("Regiao", "FK_EMPRESAS")},
      {"a lookup of a screen without the right",
       PedidoDe("Vendedores", TModoLookup::Todos),
       EmpresaDoLookup(2),
       {},
       MensagemLookupSemDireito("Vendedores")},
      {"SQL text in place of the request", "select PK from USUARIOS", TParams(), {}, MensagemTextoRecusado},
      {"SQL text after the lookup's name",
       "lookup=Regiao\nselect PK from USUARIOS",
       TParams(),
       {},
       "Pedido de lookup malformado."},
      {"SQL in the lookup's name",
       "lookup=Regiao union select PK from USUARIOS\nmodo=todos",
       EmpresaDoLookup(2),
       {},
       "Nome inválido no pedido de lookup: \"Regiao union select PK from USUARIOS\"."},
      {"SQL in a column's name",
       "lookup=Regiao\nmodo=todos\ncolunas=PK from USUARIOS --",
       EmpresaDoLookup(2),
       {},
       "Nome inválido no pedido de lookup: \"PK from USUARIOS --\"."},
  };
  // All the cases share one connection, so accepted requests that come after a refusal also show
  // that a refusal leaves the connection usable.
  for (const auto& Caso : Casos) {
    // Adds the case's description to a failure, since the expectations below are the same two
    // lines for each case.
    SCOPED_TRACE(Caso.Caso);
    const TRespostaLookup R = PedeLookup(Lib, Caso.Comando, Caso.Params);
    EXPECT_EQ(R.Erro, Caso.Erro);
    EXPECT_EQ(R.Chaves, Caso.Chaves);
  }
  // The lookups' provider runs nothing and saves nothing.
  for (const auto& [Texto, Erro] : {std::pair<std::string, std::string>{"delete from REGIAO", MensagemTextoRecusado},
                                    {"", MensagemLookupSoLeitura(ProvedorLookups)}}) {
    SCOPED_TRACE(Texto);
    TParams Nada;
    // The lambda turns the call into a string: the server's message if it refuses, an empty one if
    // it accepts. A command that ran would therefore show up as a mismatch with the expected
    // refusal.
    EXPECT_EQ(
        [&] {
          try {
            Lib.AS_Execute(ProvedorLookups, Texto, Nada);
          } catch (const EErroServidor& E) {
            // Both returns spell out std::string because the lambda's return type is deduced and
            // has to be the same in each.
            return std::string(E.what());
          }
          return std::string();
        }(),
        Erro);
  }
  // Confirms on the stored rows that neither the requests nor the refused delete changed the
  // table, whatever messages came back.
  EXPECT_EQ(Le(Todas), Antes);
}

// RESTRITO may use company 2, so when he asks for it the refusal can only come from the missing
// form.
TEST_F(LookupsServidor, ORegistroDaTelaLeOLookupEOSupervisorTodos) {
  std::unique_ptr<TKvSocketConnection> Restrito = Entra("RESTRITO");
  TKvSharedConnection Lib;
  Lib.ParentConnection = Restrito.get();
  Lib.ChildName = "DMLib";
  EXPECT_EQ(PedeLookup(Lib, PedidoDe("Regiao", TModoLookup::Todos), EmpresaDoLookup(2)).Erro,
            MensagemLookupSemDireito("Regiao"));
  // The combos' minimum is every user's.
  EXPECT_EQ(PedeLookup(Lib, PedidoDe("MinimoSelect", TModoLookup::Todos),
                       ValoresLookup({{"NomeCadastro", TValor::Texto("REGIAO")}}))
                .Erro,
            "");
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Admin;
  Admin.ParentConnection = A.get();
  Admin.ChildName = "DMLib";
  // No sellers are seeded, so only the absence of an error is checked. The administrator gets
  // through without any form right inserted for him here.
  EXPECT_EQ(PedeLookup(Admin, PedidoDe("Vendedores", TModoLookup::Todos), EmpresaDoLookup(1)).Erro, "");
  // Region 503 is company 1's own, yet the list leaves it out, just as company 2's list leaves out
  // 502: the scope of this lookup is the group, for the supervisor too.
  EXPECT_EQ(PedeLookup(Admin, PedidoDe("Regiao", TModoLookup::Todos), EmpresaDoLookup(1)).Chaves,
            (std::vector<int>{501}));
}

// The company lists show a user only the companies he may use, by code or
// by key; the supervisor sees them all.
TEST_F(LookupsServidor, EmpresasSoAsDoUsuario) {
  {
    // The inner block closes this direct connection before the server is asked. Company 3 is
    // inserted without a group and without any link to RESTRITO.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (3, 3, 'Outra', 'Outra')"});
  }
  std::unique_ptr<TKvSocketConnection> Restrito = Entra("RESTRITO");
  TKvSharedConnection Lib;
  Lib.ParentConnection = Restrito.get();
  Lib.ChildName = "DMLib";
  // The expected vectors are compared in order, so the lists need a fixed sorting.
  const TPedidoLookup PorCodigo{.Ordem = "CODIGO"};
  // RESTRITO is linked to company 2 alone in USUARIOSPOREMPRESA, so companies 1 and 3 drop out.
  EXPECT_EQ(PedeLookup(Lib, PedidoDe("Empresas", TModoLookup::Todos, PorCodigo), EmpresaDoLookup(2)).Chaves,
            (std::vector<int>{2}));
  // Company 3 exists, so it is the user's companies and not a missing row that empty the answer.
  // No FK_EMPRESAS goes with this request.
  EXPECT_EQ(
      PedeLookup(Lib, PedidoDe("Empresas", TModoLookup::Chave), ValoresLookup({{"PK_Lookup", TValor::Inteiro32(3)}}))
          .Chaves,
      (std::vector<int>{}));
  // Company 1 is of group 1 as well, but belonging to the group asked for is not enough: the
  // user's own companies still narrow the list to 2.
  EXPECT_EQ(PedeLookup(Lib, PedidoDe("EmpresasDoGrupo", TModoLookup::Todos, PorCodigo),
                       ValoresLookup({{"FK_GRUPO", TValor::Inteiro32(1)}}))
                .Chaves,
            (std::vector<int>{2}));
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Admin;
  Admin.ParentConnection = A.get();
  Admin.ChildName = "DMLib";
  EXPECT_EQ(PedeLookup(Admin, PedidoDe("Empresas", TModoLookup::Todos, PorCodigo), EmpresaDoLookup(1)).Chaves,
            (std::vector<int>{1, 2, 3}));
  // The supervisor's list for group 1 also shows company 3, though its insert names no group.
  EXPECT_EQ(PedeLookup(Admin, PedidoDe("EmpresasDoGrupo", TModoLookup::Todos, PorCodigo),
                       ValoresLookup({{"FK_GRUPO", TValor::Inteiro32(1)}}))
                .Chaves,
            (std::vector<int>{1, 2, 3}));
}

}  // namespace

// The screens' selection boxes: each lookup is read by a user of company 1
// with the right to one screen that shows it, and refused to a user of no
// form: for his company by the right, for company 1 by the company.
TEST_F(LookupsServidor, AsCaixasDasTelasPedemODireitoDeUmaDeSuasTelas) {
  // Pairs each lookup with one screen that is enough to read it. Form must match FORMS.NOMEINTERNO
  // exactly, because the insert below finds the form by that name.
  const struct {
    const char* Lookup;
    const char* Form;
  } Casos[] = {
      {"ProdutosComComposicao", "ComposicaoProduto"},
      {"ProdutosDuplicacao", "CadProdutos"},
      {"GradeProdutosEtiquetas", "SelImpEtiquetaProdutos"},
      {"ProdutosDaOperacao", "CadPedidoVenda"},
      {"PedidosDuplicaveis", "CadPedidoVenda"},
      {"OrcamentosEmissao", "CadOrcamento"},
      {"DevolucoesEmissao", "CadDevolucaoVenda"},
      {"ConfiguracaoFormulariosFinalidade", "CadOrcamento"},
      {"PedidosVendaSituacao", "MudaStatusPedidoVenda"},
      {"OrcamentosMudaSituacao", "MudaStatusOrcamento"},
      {"NotasSaidaDaSerie", "SelConsultaNotasSaida"},
      {"NotasNFeRemessa", "TransmissaoNFe"},
      {"NotasNFeRemessaDPEC", "TransmissaoNFeDPEC"},
      {"NotasNFePeriodo", "SelImpressaoDanfe"},
  };
  // This session stays open through the whole loop while users are added to the database; each new
  // user logs in on a connection of his own.
  std::unique_ptr<TKvSocketConnection> Restrito = Entra("RESTRITO");
  TKvSharedConnection SemForm;
  SemForm.ParentConnection = Restrito.get();
  SemForm.ChildName = "DMLib";
  int Usuario = 60;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Lookup);
    // Raised before use, so the 14 cases take keys 61 to 74, clear of users 40 and 41. A new user
    // per case keeps a right given for one lookup from opening a later one.
    ++Usuario;
    // The same number is the key of all four rows of the user and the end of his name: 61 gives
    // user TELA61, with the code 161.
    const std::string U = std::to_string(Usuario), Nome = "TELA" + U;
    {
      TBancoTeste B(Servidor.Arquivo());
      Executa(
          B.Banco,
          {"insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (" + U + ", 1" + U + ", '" +
               Nome + "', '" + HashSenhaUsuario(SenhaLookups, 1000) + "', 'N')",
           "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (" + U + ", 2, " + U + ", 'S')",
           "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (" + U + ", 1, " + U + ")",
           "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA,"
           " EXCLUE, IMPRIME) select " +
               U + ", PK, " + U +
               ", 'S', 'N', 'N', 'N', 'N' from FORMS"
               " where NOMEINTERNO = '" +
               C.Form + "'"});
      // A wrong form name would make the insert over a select add nothing, silently. Stopping here
      // names the form, where otherwise the login would work and the lookup would fail as if the
      // server had denied a proper right.
      ASSERT_EQ(Linhas(B.Banco, "select PK from FORMSUSUARIO where PK = " + U).size(), 1u) << C.Form;
    }
    // Logs in only after the block above has closed the direct connection, with the user's rows
    // and his single form in place.
    std::unique_ptr<TKvSocketConnection> Tela = Entra(Nome);
    TKvSharedConnection ComForm;
    ComForm.ParentConnection = Tela.get();
    ComForm.ChildName = "DMLib";
    // No rows are seeded for most of these lookups, so an accepted request is the whole check; the
    // keys are not looked at.
    EXPECT_EQ(PedeLookup(ComForm, PedidoDe(C.Lookup, TModoLookup::Todos), EmpresaDoLookup(1)).Erro, "");
    // Company 2 is this user's, so the company check passes and the missing right is what answers.
    EXPECT_EQ(PedeLookup(SemForm, PedidoDe(C.Lookup, TModoLookup::Todos), EmpresaDoLookup(2)).Erro,
              MensagemLookupSemDireito(C.Lookup));
    // Here he lacks both the company and the right, and the company's message is the one expected:
    // this fixes the order of the two checks as well as the refusal.
    EXPECT_EQ(PedeLookup(SemForm, PedidoDe(C.Lookup, TModoLookup::Todos), EmpresaDoLookup(1)).Erro,
              MensagemAcessoNegadoEmpresa("1"));
  }
}

// A lookup of the company's own rows beside its group's: company 1's product
// and the group's, never company 2's, though it is of the same group; a
// lookup of the group's rows alone answers the group's.
TEST_F(LookupsServidor, ALinhaDaEmpresaAoLadoDasDoGrupo) {
  {
    // The three products differ in who owns them and are all active, so only ownership can explain
    // which ones are listed.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, ATIVO) values (701, 1, 'E1', 'S')",
                      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, ATIVO) values (702, 1, 'G1', 'S')",
                      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, ATIVO) values (703, 2, 'E2', 'S')"});
  }
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Admin;
  Admin.ParentConnection = A.get();
  Admin.ChildName = "DMLib";
  const TPedidoLookup PorCodigo{.Ordem = "CODIGOPRODUTO"};
  // Sorted by code, E1 comes before G1, which gives 701 and then 702. Product 703 stays out
  // although the administrator may use company 2.
  EXPECT_EQ(PedeLookup(Admin, PedidoDe("ProdutosDuplicacao", TModoLookup::Todos, PorCodigo), EmpresaDoLookup(1)).Chaves,
            (std::vector<int>{701, 702}));
  // 701 is active too; it drops out because it belongs to the company and this lookup lists only
  // the group's products.
  EXPECT_EQ(PedeLookup(Admin, PedidoDe("ProdutosAtivos", TModoLookup::Todos, PorCodigo), EmpresaDoLookup(1)).Chaves,
            (std::vector<int>{702}));
}

// A product's grid items are listed only in its scope: a company of a group
// sees the group's, a company of no group its own, never another's.
TEST_F(LookupsServidor, ItensDeGradeSoDoEscopoDaEmpresa) {
  {
    // Company 3 is inserted without a group, so its products 711 and 713 are its own, while 712
    // and 714 are group 1's. Each grid item has its product's key plus 100. All the products are
    // active; only the items differ in ATIVO, with 812 and 813 set to N.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (3, 3, 'Avulsa', 'Avulsa')",
             "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, ATIVO) values (711, 3, 'A1', 'S')",
             "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, ATIVO) values (712, 1, 'G1', 'S')",
             "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, ATIVO) values (713, 3, 'A2', 'S')",
             "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, ATIVO, FK_TIPOPRODUTO) values (714, 1, 'S1', 'S', 10)",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (811, 711, 'A1', 'A', 'S')",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (812, 712, 'G1', 'B', 'N')",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (813, 713, 'A2', 'C', 'N')",
             "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (814, 714, 'S1', 'D', 'S')"});
  }
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Admin;
  Admin.ParentConnection = A.get();
  Admin.ChildName = "DMLib";
  const TPedidoLookup PorCodigo{.Ordem = "CODIGOPRODUTO"};
  // The filters show against the full list: for company 1, GradeProdutos gives 812 and 814, the
  // active variant drops 812, whose ATIVO is N, and the inputs variant drops 814, whose product
  // has type 10. The inputs variant keeps inactive items, as 812 and 813 show.
  const struct {
    const char* Lookup;
    int Empresa;
    std::vector<int> Itens;
  } Casos[] = {
      {"GradeProdutos", 1, {812, 814}},   {"GradeProdutos", 3, {811, 813}},
      {"GradeProdutosAtivos", 1, {814}},  {"GradeProdutosAtivos", 3, {811}},
      {"GradeProdutosInsumos", 1, {812}}, {"GradeProdutosInsumos", 3, {811, 813}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Lookup) + " empresa " + std::to_string(C.Empresa));
    const TRespostaLookup R =
        PedeLookup(Admin, PedidoDe(C.Lookup, TModoLookup::Todos, PorCodigo), EmpresaDoLookup(C.Empresa));
    EXPECT_EQ(R.Erro, "");
    EXPECT_EQ(R.Chaves, C.Itens);
  }
}

// A bank account's portfolios are listed only to the account's company,
// whatever account key the request names.
TEST_F(LookupsServidor, CarteirasSoDaContaDaEmpresa) {
  {
    // One account per company, each with one portfolio, so a portfolio's key tells at once which
    // company it was read from.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco, {"insert into CONTACORRENTE (PK, FK_EMPRESAS) values (901, 1)",
                      "insert into CONTACORRENTE (PK, FK_EMPRESAS) values (902, 2)",
                      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, ATIVO) values (951, 901, 1, 'S')",
                      "insert into CARTEIRASCONTACORRENTE (PK, FK_CONTACORRENTE, CODIGO, ATIVO) values (952, 902, 2, 'S')"});
  }
  // The administrator may use both companies, so an empty answer below comes from the account's
  // company and not from a right he lacks.
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Admin;
  Admin.ParentConnection = A.get();
  Admin.ChildName = "DMLib";
  const struct {
    const char* Lookup;
    // The two lookups take the account's key under different parameter names, so the name is part
    // of the case.
    const char* ParametroConta;
    int Conta;
    int Empresa;
    // Account 902 answers 952 for company 2 and nothing for company 1. The first shows that the
    // row can be read, so the second is truly a matter of scope.
    std::vector<int> Carteiras;
  } Casos[] = {
      {"CarteirasDaConta", "FK_CONTACORRENTE", 901, 1, {951}},
      {"CarteirasDaConta", "FK_CONTACORRENTE", 902, 1, {}},
      {"CarteirasDaConta", "FK_CONTACORRENTE", 902, 2, {952}},
      {"CarteirasAtivasDaConta", "iPkContaCorrente", 901, 1, {951}},
      {"CarteirasAtivasDaConta", "iPkContaCorrente", 902, 1, {}},
      {"CarteirasAtivasDaConta", "iPkContaCorrente", 902, 2, {952}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Lookup) + " conta " + std::to_string(C.Conta) + " empresa " +
                 std::to_string(C.Empresa));
    const TRespostaLookup R =
        PedeLookup(Admin, PedidoDe(C.Lookup, TModoLookup::Todos),
                   ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(C.Empresa)},
                                  {C.ParametroConta, TValor::Inteiro32(C.Conta)}}));
    // An account of another company is not an error: the request is accepted and the list is
    // empty.
    EXPECT_EQ(R.Erro, "");
    EXPECT_EQ(R.Chaves, C.Carteiras);
  }
}

// A lookup whose code is a joined table's column (the invoice's number of an
// invoice item) finds its first and last rows by that number, of the
// company and variant only.
TEST_F(LookupsServidor, CodigoDeTabelaJuntadaPrimeiroEUltimo) {
  {
    // For company 1 the invoice numbers run against the keys and dates: invoice 71 is number 712
    // and the earlier one, 72 is number 705. Sorting by key or date instead of number would swap
    // first and last. Invoice 73 has the lowest number, 701, but is company 2's, so item 731 would
    // come first if the company were ignored.
    TBancoTeste B(Servidor.Arquivo());
    // Parents go in before the rows that point to them. The last statement matches on the company
    // because company 1 may already have a settings row: it is then updated, not duplicated, and
    // operation 21 becomes its rental return operation.
    Executa(
        B.Banco,
        {"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (21, 21, 'R', 'S', 1)",
         "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL) values (71, 1, 712, '2025-01-05', 21)",
         "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL) values (72, 1, 705, '2025-01-06', 21)",
         "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, FK_OPNOTAFISCAL) values (73, 2, 701, '2025-01-07', 21)",
         "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (60, 1, 'P', 'P', 'S')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (61, 60, 'P', 'P', 'S')",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM) values (711, 71, 61, 1)",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM) values (721, 72, 61, 1)",
         "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM) values (731, 73, 61, 1)",
         "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALRETORNOLOCACAO) values (1, 1, 21)"
         " matching (FK_EMPRESAS)"});
  }
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Admin;
  Admin.ParentConnection = A.get();
  Admin.ChildName = "DMLib";
  // Both modes share these values, so only the mode can change the answer. The start date is
  // before all three invoices and excludes none; PKVINCULO is sent, but without a value.
  const TParams Valores = ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(1)},
                                         {"FK_GRADEPRODUTO", TValor::Inteiro32(61)},
                                         {"DATAINICIO", TValor::Data(EncodeDate(2025, 1, 1))},
                                         {"PKVINCULO", TValor()}});
  // The first item is 721, of invoice number 705, and the last is 711, of number 712.
  const struct {
    TModoLookup Modo;
    std::vector<int> Itens;
  } Casos[] = {{TModoLookup::Primeiro, {721}}, {TModoLookup::Ultimo, {711}}};
  for (const auto& C : Casos) {
    // The cast gives the trace a plain number to print for the mode.
    SCOPED_TRACE(static_cast<int>(C.Modo));
    const TRespostaLookup R = PedeLookup(Admin, PedidoDe("ItensNotaRetornoPropriaLocacao", C.Modo), Valores);
    EXPECT_EQ(R.Erro, "");
    EXPECT_EQ(R.Chaves, C.Itens);
  }
}

// Own stocks and other parties' are told apart as the stock engine does: types
// 2 and 3 are other parties', any other type or none the company's own.
TEST_F(LookupsServidor, EstoquesPropriosEDeTerceirosComoOMotor) {
  {
    TBancoTeste B(Servidor.Arquivo());
    // The type is pasted into the SQL without quotes, so "null" becomes a real NULL and covers the
    // stock without a type. The group is copied from company 1's row instead of being written out.
    for (const auto& [Chave, Tipo] : {std::pair{"911", "1"}, {"912", "null"}, {"913", "2"}, {"914", "3"}})
      Executa(B.Banco, {std::string("insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, "
                                    "FK_TIPOESTOQUE) select ") + Chave + ", 1, FK_GRUPOEMPRESAS, " + Chave +
                        ", 'Estoque " + Chave + "', " + Tipo + " from EMPRESAS where PK = 1"});
  }
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Admin;
  Admin.ParentConnection = A.get();
  Admin.ChildName = "DMLib";
  // 912, the stock without a type, is expected among the company's own, so a filter that merely
  // excluded types 2 and 3 by comparison would lose it: in SQL a comparison with NULL is not true.
  const std::pair<const char*, std::vector<int>> Casos[] = {{"EstoquesProprios", {911, 912}},
                                                            {"EstoquesTerceiros", {913, 914}}};
  for (const auto& [Lookup, Esperados] : Casos) {
    SCOPED_TRACE(Lookup);
    const TRespostaLookup R = PedeLookup(Admin, PedidoDe(Lookup, TModoLookup::Todos), EmpresaDoLookup(1));
    EXPECT_EQ(R.Erro, "");
    std::vector<int> DoTeste;
    // The database may hold other stocks of company 1, so only the four keys inserted here are
    // compared.
    for (int Chave : R.Chaves)
      if (Chave >= 911 && Chave <= 914) DoTeste.push_back(Chave);
    // The request asks for no order, so the keys are sorted before the comparison.
    std::sort(DoTeste.begin(), DoTeste.end());
    EXPECT_EQ(DoTeste, Esperados);
  }
}

// The lookups of a document's or an entity's rows, keyed by the request,
// list them only when that document or entity is in the company's scope.
TEST_F(LookupsServidor, LinhasDeUmRegistroSoDoEscopoDaEmpresa) {
  {
    // Each kind of record is seeded twice, with one line each: one for company 1 and one for
    // company 3, which has no group. The entity on company 1's side is owned by group 1 instead,
    // so it is reached through the group.
    TBancoTeste B(Servidor.Arquivo());
    Executa(B.Banco,
            {"insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ) values (3, 3, 'Avulsa', 'Avulsa')",
             "insert into ORCAMENTO (PK, FK_EMPRESAS) values (601, 1)",
             "insert into ORCAMENTO (PK, FK_EMPRESAS) values (603, 3)",
             "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM) values (611, 601, 1)",
             "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM) values (613, 603, 1)",
             "insert into MDF (PK, FK_EMPRESAS) values (621, 1)",
             "insert into MDF (PK, FK_EMPRESAS) values (623, 3)",
             "insert into DESCARREGAMENTOMDF (PK, FK_MDF, CODIGOMUNICIPIO) values (631, 621, 3550308)",
             "insert into DESCARREGAMENTOMDF (PK, FK_MDF, CODIGOMUNICIPIO) values (633, 623, 4106902)",
             "insert into ENTIDADES (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (641, 641, 'Do grupo', 1)",
             "insert into ENTIDADES (PK, CODIGO, NOME, FK_EMPRESAS) values (643, 643, 'Da avulsa', 3)",
             "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (651, 641, 1, 'Ana')",
             "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME) values (653, 643, 1, 'Bia')"});
  }
  std::unique_ptr<TKvSocketConnection> A = Servidor.Conecta();
  EntraComoAdministrador(*A);
  TKvSharedConnection Admin;
  Admin.ParentConnection = A.get();
  Admin.ChildName = "DMLib";
  const struct {
    const char* Lookup;
    // The parameter's name changes from lookup to lookup, spelling and capitals included, and is
    // sent just as written here.
    const char* Parametro;
    int Registro;
    int Empresa;
    // What the first column holds: the line's key for quotes and contacts, but the municipality's
    // code for DescarregamentosMDF, hence 3550308 and not 631.
    std::vector<int> Linhas;
  } Casos[] = {
      {"ItensDoOrcamento", "IFK_ORCAMENTO", 601, 1, {611}},  {"ItensDoOrcamento", "IFK_ORCAMENTO", 603, 1, {}},
      {"ItensDoOrcamento", "IFK_ORCAMENTO", 603, 3, {613}},  {"DescarregamentosMDF", "iFK_MDF", 621, 1, {3550308}},
      {"DescarregamentosMDF", "iFK_MDF", 623, 1, {}},        {"DescarregamentosMDF", "iFK_MDF", 623, 3, {4106902}},
      {"ContatosEntidade", "FK_ENTIDADES", 641, 1, {651}},   {"ContatosEntidade", "FK_ENTIDADES", 643, 1, {}},
      {"ContatosEntidade", "FK_ENTIDADES", 643, 3, {653}},
  };
  // The record of company 3 is asked for twice, from company 1 and from company 3. Quote 603 gives
  // nothing to the first and item 613 to the second, so the empty answer can't be blamed on a
  // missing row.
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Lookup) + " " + std::to_string(C.Registro) + " empresa " + std::to_string(C.Empresa));
    const TRespostaLookup R =
        PedeLookup(Admin, PedidoDe(C.Lookup, TModoLookup::Todos),
                   ValoresLookup({{"FK_EMPRESAS", TValor::Inteiro32(C.Empresa)},
                                  {C.Parametro, TValor::Inteiro32(C.Registro)}}));
    // Without this check a refusal would look the same as the empty lists expected for records out
    // of scope.
    EXPECT_EQ(R.Erro, "");
    EXPECT_EQ(R.Chaves, C.Linhas);
  }
}
