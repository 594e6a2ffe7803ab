// The screens' named selects as a user writing his own client meets them:
// read only by name, through the right to one of their modules, with the
// company keys checked, and never with a text of the client's.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <set>

#include "Lib/consultas/ConsultasTelas.h"
#include "platform/data/CodificacaoPacote.h"
#include "platform/base/Texto.h"
#include "platform/data/Params.h"
#include "platform/net/Protocolo.h"
#include "server/core/EmpresasDosDados.h"
#include "server/core/EscopoConsulta.h"
#include "server/core/SenhaUsuario.h"
#include "server/core/SessaoServidor.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// The hash stored for the user and the login in SetUp both take this text, so they stay in step
// when it changes.
constexpr const char* Senha = "Consultas1";

// PRODUTOS1 (42) may use company 2 and the products' form alone. Company 2
// shares group 1 with company 1; company 3 is group 2's alone; product 601 is
// company 1's, 602 company 2's.
void CriaUsuarioProdutos(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  const std::string Hash = HashSenhaUsuario(Senha, 1000);
  // Each row comes after the rows it names: the user before its system row, group 2 before company
  // 3, the system row before the form's right. The right is inserted by a select on FORMS by
  // internal name, so the form's key need not be known; if no form had that name, the insert would
  // add no row and PRODUTOS1 would be left without the right.
  Executa(B.Banco, {
      "insert into USUARIOS (PK, CODIGOUSUARIO, NOME, SENHA, SUPERVISORGERAL) values (42, 142, 'PRODUTOS1', '" + Hash +
          "', 'N')",
      "insert into USUARIOSPORSISTEMA (PK, FK_SISTEMA, FK_USUARIOS, ACESSO) values (142, 2, 42, 'S')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 1)",
      "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro grupo')",
      "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (3, 3, 'Outra', 'Outra', 2)",
      "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (142, 2, 42)",
      "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
      " select 142, PK, 142, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadProdutos'",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (601, 1, 'M1', 'Matriz')",
      "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (602, 2, 'F1', 'Filial')",
  });
}

// Rows of company 1, which PRODUTOS1 may not use, and their twins of company 2.
void CriaLinhasDasEmpresas(const TServidorTeste& Servidor) {
  TBancoTeste B(Servidor.Arquivo());
  // The grid rows carry no company themselves: 6011 belongs to company 1 only through product 601,
  // and 6021 to company 2 through 602. CriaUsuarioProdutos must have run first, as it creates both
  // products and company 2.
  Executa(B.Banco, {
      "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, LIMITECREDITO) values (701, 1, 701, 'Cliente da Matriz', 5000)",
      "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, LIMITECREDITO) values (702, 2, 702, 'Cliente da Filial', 10)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (6011, 601, 'M1', 'Matriz')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (6021, 602, 'F1', 'Filial')",
  });
}

// The parameters are created in the order given, with no declared type: what a parameter holds is
// told by its TValor alone, and TValor() leaves it null.
TParams Params(std::initializer_list<std::pair<const char*, TValor>> Valores) {
  TParams P;
  for (const auto& [Nome, Valor] : Valores) P.CreateParam(TFieldType::ftUnknown, Nome).Value = Valor;
  return P;
}

// Company 2's product by its code.
TParams DaFilial() {
  // GRUPO stays null so that company 2 is the one key to be checked; a group given here would
  // bring its companies into the check as well.
  return Params({{"CODIGO", TValor::Texto("F1")}, {"EMPRESA", TValor::Inteiro32(2)}, {"GRUPO", TValor()}});
}

// The order of the members matters: they are destroyed from the last to the first, so Lib goes
// before the connection it points to, and the connection before the server.
class ConsultasTelasServidor : public ::testing::Test {
protected:
  // The user must be in the database before the login. A failed login is a fatal failure in SetUp,
  // so the test body does not run and its refusals cannot be mistaken for those of the selects.
  void SetUp() override {
    CriaUsuarioProdutos(Servidor);
    Conexao = Servidor.Conecta();
    ASSERT_TRUE(Conexao->Login("PRODUTOS1", Senha));
    Lib.ParentConnection = Conexao.get();
    Lib.ChildName = "DMLib";
  }
  TServidorTeste Servidor;
  std::unique_ptr<TKvSocketConnection> Conexao;
  TKvSharedConnection Lib;
};

// The tables of the database that carry a company, and those whose rows a
// company owns through their master (the column and the master's table).
struct TTabelasComEmpresa {
  std::set<std::string> ComEmpresa;
  // Kept by hand, since the database's field list cannot tell that a table without FK_EMPRESAS
  // belongs to a company through its master. Another table of that kind has to be added here for
  // its keys to be looked for.
  std::map<std::string, std::string> PeloMestre{{"GRADEPRODUTO", "PRODUTOS"}};
};

// The set comes from the metadata of the model database, so a table that gains FK_EMPRESAS is
// taken in with no change here. The system flag leaves out Firebird's own tables and the null view
// definition leaves out views. Firebird pads these names with blanks, and without the trim no
// lookup by table name would match.
TTabelasComEmpresa TabelasComEmpresa() {
  TBancoTeste B(BancoModelo());
  TTabelasComEmpresa T;
  for (const auto& L : Linhas(B.Banco,
                              "select trim(F.RDB$RELATION_NAME) from RDB$RELATION_FIELDS F"
                              " join RDB$RELATIONS R on R.RDB$RELATION_NAME = F.RDB$RELATION_NAME"
                              " where F.RDB$FIELD_NAME = 'FK_EMPRESAS' and R.RDB$SYSTEM_FLAG = 0"
                              " and R.RDB$VIEW_BLR is null"))
    T.ComEmpresa.insert(L[0]);
  return T;
}

// The parameters of the select that hold the key of a company's row: ":P"
// compared with "PK" of a table that carries a company (or whose master
// does), or with a column "FK_T" naming such a table T; none where the
// select restricts that table's rows to a company parameter itself.
std::set<std::string> ChavesDeLinhasDeEmpresa(const std::string& SqlOriginal, const TTabelasComEmpresa& T) {
  // The expressions below match capitals only, and the names returned are in capitals too, so the
  // caller has to raise the declared names before comparing them.
  const std::string Sql = Utf8::Maiusculas(SqlOriginal);
  // Words that can follow a table name without being its alias: in "from PRODUTOS where", WHERE
  // would otherwise be taken as the alias of PRODUTOS.
  static const std::set<std::string> Palavras{"ON", "WHERE", "LEFT", "RIGHT", "INNER", "OUTER", "JOIN", "ORDER", "GROUP"};
  std::map<std::string, std::string> Tabelas;
  std::string Primeira;
  static const std::regex Origem(R"(\b(?:FROM|JOIN)\s+([A-Z_][A-Z0-9_$]*)(?:\s+([A-Z_][A-Z0-9_]*))?)");
  for (std::sregex_iterator I(Sql.begin(), Sql.end(), Origem), Fim; I != Fim; ++I) {
    const std::string Tabela = (*I)[1];
    // "from PRODUTOS P" is kept under P, and "from PRODUTOS where" under PRODUTOS itself, so a
    // column's prefix finds its table either way. The first table found also answers for columns
    // written without a prefix.
    const std::string Alias = (*I)[2].matched && !Palavras.count((*I)[2]) ? std::string((*I)[2]) : Tabela;
    Tabelas[Alias] = Tabela;
    if (Primeira.empty()) Primeira = Tabela;
  }
  const auto DeEmpresa = [&T](const std::string& Tabela) {
    return T.ComEmpresa.count(Tabela) || T.PeloMestre.count(Tabela);
  };
  // Tables whose FK_EMPRESAS the select compares with a parameter. With "P.FK_EMPRESAS = :EMPRESA"
  // and P standing for PRODUTOS, PRODUTOS goes in.
  std::set<std::string> Restritas;
  static const std::regex Restricao(R"(\b(?:([A-Z_][A-Z0-9_]*)\.)?FK_EMPRESAS\s*=\s*:)");
  for (std::sregex_iterator I(Sql.begin(), Sql.end(), Restricao), Fim; I != Fim; ++I)
    Restritas.insert((*I)[1].matched ? Tabelas[(*I)[1]] : Primeira);
  std::set<std::string> Chaves;
  static const std::regex Igualdade(R"((?:^|[^<>!])\b(?:([A-Z_][A-Z0-9_]*)\.)?(PK|FK_[A-Z0-9_]+)\s*=\s*:([A-Z_][A-Z0-9_]*))");
  for (std::sregex_iterator I(Sql.begin(), Sql.end(), Igualdade), Fim; I != Fim; ++I) {
    const std::string Coluna = (*I)[2];
    const std::string DaLinha = (*I)[1].matched ? Tabelas[(*I)[1]] : Primeira;
    // A PK names a row of the table it is read from, while a foreign key names a row of the table
    // in its own name: FK_PRODUTOS less its first three characters gives PRODUTOS, whichever table
    // holds the column.
    const std::string Tabela = Coluna == "PK" ? DaLinha : Coluna.substr(3);
    // Keys of companies and groups are not row keys. Their comparisons through FK_EMPRESAS and
    // FK_GRUPOEMPRESAS have a test of their own below.
    if (Tabela == "EMPRESAS" || Tabela == "GRUPOEMPRESAS" || !DeEmpresa(Tabela)) continue;
    // Only the PK is excused: with the company in the same select, the key of another company's
    // row finds nothing. A foreign key is still returned, because restricting one table says
    // nothing about the company of the row it names in another.
    if (Coluna == "PK" && Restritas.count(Tabela)) continue;
    Chaves.insert((*I)[3]);
  }
  return Chaves;
}

TEST(ConsultasTelas, CadaChaveDeLinhaDeEmpresaEhConferida) {
  const TTabelasComEmpresa Tabelas = TabelasComEmpresa();
  // Guards the metadata query: with an empty set the keys of ENTIDADES would go unnoticed and the
  // loop below would pass without having checked them.
  ASSERT_TRUE(Tabelas.ComEmpresa.count("ENTIDADES"));
  for (const DefinicaoConsultaTela& C : ConsultasTelas()) {
    SCOPED_TRACE(C.Nome);
    std::set<std::string> Declaradas;
    for (const DefinicaoChaveConsulta& K : C.Chaves) {
      Declaradas.insert(Utf8::Maiusculas(K.Param));
      // Acima holds the steps from the key's table up to its owner, so the last step names the
      // table that must carry the company; with no steps the key's own table must carry it.
      const std::string Dona = K.Acima.empty() ? K.Tabela : K.Acima.back().second;
      EXPECT_TRUE(Tabelas.ComEmpresa.count(Dona)) << K.Param << ": " << Dona;
    }
    // The check goes one way: a key found in the text must be declared, while a declared key that
    // the text search does not find is accepted.
    for (const std::string& Chave : ChavesDeLinhasDeEmpresa(C.Sql, Tabelas)) EXPECT_TRUE(Declaradas.count(Chave)) << Chave;
  }
}

// A company or group column compared with a parameter the server checks as one.
TEST(ConsultasTelas, CadaEmpresaEGrupoEhParametroConferido) {
  static const std::regex Comparacao(R"(\bFK_(EMPRESAS|GRUPOEMPRESAS)\s*=\s*:([A-Za-z_][A-Za-z0-9_]*))",
                                     std::regex::icase);
  for (const DefinicaoConsultaTela& C : ConsultasTelas()) {
    SCOPED_TRACE(C.Nome);
    for (std::sregex_iterator I(C.Sql.begin(), C.Sql.end(), Comparacao), Fim; I != Fim; ++I) {
      // The text is searched here as written, in either case, so the column is raised to capitals
      // before it decides which of the two checks applies.
      const bool Grupo = Utf8::Maiusculas((*I)[1].str()) == "GRUPOEMPRESAS";
      EXPECT_TRUE(Grupo ? ParamDeGrupo((*I)[2].str()) : ParamDeEmpresa((*I)[2].str())) << (*I)[0].str();
    }
  }
}

// The client asks for a select by its name alone, so two with one name could not be told apart.
TEST(ConsultasTelas, CadaNomeEhUmSo) {
  std::set<std::string> Nomes;
  for (const DefinicaoConsultaTela& C : ConsultasTelas()) EXPECT_TRUE(Nomes.insert(C.Nome).second) << C.Nome;
}

TEST_F(ConsultasTelasServidor, LeSoPeloDireitoDoModuloEPelasEmpresasDoUsuario) {
  // Erro is the whole message expected, empty when the read must succeed. AliquotaIcms is refused
  // although 602 is of the user's own company, and the sales select although company 2 is given:
  // the right to the module decides those two. Group 2 with the permitted company 2 is refused in
  // the name of company 3, the group's only company.
  const struct {
    const char* Consulta;
    TParams Params;
    std::string Erro;
  } Casos[] = {
      {"Produtos.AliquotaIcms", Params({{"PK", TValor::Inteiro32(602)}}),
       MensagemAcessoNegadoConsulta("Produtos.AliquotaIcms")},
      {"Produtos.ProdutoPorCodigo", DaFilial(), ""},
      {"Produtos.ProdutoPorCodigo",
       Params({{"CODIGO", TValor::Texto("M1")}, {"EMPRESA", TValor::Inteiro32(1)}, {"GRUPO", TValor()}}),
       MensagemAcessoNegadoEmpresa("1")},
      {"Produtos.ProdutoPorCodigo",
       Params({{"CODIGO", TValor::Texto("F1")}, {"EMPRESA", TValor::Inteiro32(2)}, {"GRUPO", TValor::Inteiro32(2)}}),
       MensagemAcessoNegadoEmpresa("3")},
      {"Sistema.EmpresaAtual", Params({{"PKEMPRESA", TValor::Inteiro32(2)}}), ""},
      {"Sistema.EmpresaAtual", Params({{"PKEMPRESA", TValor::Inteiro32(1)}}), MensagemAcessoNegadoEmpresa("1")},
      {"Vendas.PedidoPorNumeroDoCliente",
       Params({{"EMPRESA", TValor::Inteiro32(2)}, {"NUMERO", TValor::Texto("1")}, {"PK", TValor::Inteiro32(0)}}),
       MensagemAcessoNegadoConsulta("Vendas.PedidoPorNumeroDoCliente")},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Consulta);
    EXPECT_EQ(RecusaDoServidor([&] { Lib.AS_GetRecords(C.Consulta, -1, false, "", C.Params); }), C.Erro);
  }
  // An empty refusal does not show what was read, so the permitted select is run again and its
  // single row must be product 602.
  const TPacoteDados Produto = DecodificaPacote(Lib.AS_GetRecords("Produtos.ProdutoPorCodigo", -1, false, "", DaFilial()));
  ASSERT_EQ(Produto.Linhas.size(), 1u);
  EXPECT_EQ(Produto.Linhas[0].Valores[0].ComoInteiro(), 602);
}

// A row of company 1 named by its key, read by a user of company 2 alone:
// refused before the select runs; the same read of company 2's row answers.
TEST_F(ConsultasTelasServidor, LinhaDeOutraEmpresaPelaChaveEhRecusada) {
  CriaLinhasDasEmpresas(Servidor);
  // The client sends nothing but a row key, yet the refusal must name company 1, which the server
  // has to find from the row: 6011 leads to product 601 and from there to company 1. PrimeiraGrade
  // takes the product's key under another parameter name.
  const struct {
    const char* Consulta;
    const char* Param;
    int DaMatriz, DaFilial;
  } Casos[] = {
      {"Produtos.CodigoNomeDaEntidade", "PK", 701, 702},
      {"Produtos.CodigoDescricaoDaGrade", "PK", 6011, 6021},
      {"Faturamento.NomeDaEntidade", "PK", 701, 702},
      {"Produtos.PrimeiraGrade", "PRODUTO", 601, 602},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Consulta);
    EXPECT_EQ(RecusaDoServidor([&] {
                Lib.AS_GetRecords(C.Consulta, -1, false, "", Params({{C.Param, TValor::Inteiro32(C.DaMatriz)}}));
              }),
              MensagemAcessoNegadoEmpresa("1"));
    // The twin row shows that the refusal above came from the company and not from a missing right
    // to the select.
    const TPacoteDados Lido = DecodificaPacote(
        Lib.AS_GetRecords(C.Consulta, -1, false, "", Params({{C.Param, TValor::Inteiro32(C.DaFilial)}})));
    EXPECT_EQ(Lido.Linhas.size(), 1u);
  }
}

TEST_F(ConsultasTelasServidor, NaoTomaTextoDoClienteNemGrava) {
  EXPECT_NE(RecusaDoServidor([&] {
              Lib.AS_GetRecords("Produtos.ProdutoPorCodigo", -1, false, "select NOME, SENHA from USUARIOS", DaFilial());
            }),
            "");
  EXPECT_NE(RecusaDoServidor([&] { Lib.AS_GetRecords("Sistema.Usuarios", -1, false, "", TParams{}); }), "");
  const TPacoteDados Lido = DecodificaPacote(Lib.AS_GetRecords("Produtos.ProdutoPorCodigo", -1, false, "", DaFilial()));
  // The change is made from a packet the server itself sent, with its fields and original values,
  // so it is well formed: it asks for the key of row 602 to become 601.
  TDelta Delta{Lido.Campos, {}};
  Delta.Linhas.push_back({.Id = 1,
                          .Status = TUpdateStatus::usModified,
                          .Originais = Lido.Linhas[0].Valores,
                          .Novos = {TValor::Inteiro32(601)}});
  EXPECT_NE(RecusaDoServidor([&] { Lib.AS_ApplyUpdates("Produtos.ProdutoPorCodigo", CodificaDelta(Delta), 0); }), "");
  TBancoTeste B(Servidor.Arquivo());
  // Read directly from the database, not through the server: both products must still be there
  // with their keys and codes after the refused calls.
  EXPECT_EQ(Linhas(B.Banco, "select PK, CODIGOPRODUTO from PRODUTOS where PK > 600 order by PK"),
            (TLinhas{{"601", "M1"}, {"602", "F1"}}));
}

}  // namespace
