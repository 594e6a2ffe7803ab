// The customer modules over the protocol: the company scope of the
// customer nest, the nest saved and deleted whole, the entity's address by
// type and position, the profile's figures and purchase history, the
// addresses by kind, the label selection and the search by document.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Companies 1 and 2 of group 1, company 3 of none. Customers 10 (the
// group's), 11 (company 2's, shared with the group), 12 (company 3's), 13
// (company 1's only) and 14, a supplier of the group that is no customer.
const std::vector<std::string> EntidadesDoGrupo = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'SEM GRUPO')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, PESSOAJURIDICA, FK_GRUPOEMPRESAS, CNPJ)"
    " values (10, 10, 'GRUPO', 'S', 'N', 'S', 1, '11.111.111/0001-11')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, PESSOAJURIDICA, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
    " values (11, 11, 'SEGUNDA', 'S', 'N', 'S', 2, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, PESSOAJURIDICA, FK_EMPRESAS, CNPJ)"
    " values (12, 12, 'FORA', 'S', 'N', 'S', 3, '22.222.222/0001-22')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, PESSOAJURIDICA, FK_EMPRESAS, CPF)"
    " values (13, 13, 'SO DA EMPRESA', 'S', 'N', 'N', 1, '123.456.789-09')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FORNECEDOR, PESSOAJURIDICA, FK_GRUPOEMPRESAS, CNPJ)"
    " values (14, 14, 'FORNECEDOR', 'N', 'S', 'S', 1, '33.333.333/0001-33')",
};

// Every detail of the nest: the level it hangs from (empty: the entity), its
// table, the column the test fills and its value; the customer product takes
// its key from the client, the other rows from the database.
const struct {
  // Names the dataset field of the level above that carries this level's rows, and doubles as the
  // key of the open detail in Detalhes.
  const char* Query;
  // Holds the Query of the level above. AbreCliente looks it up among the details already opened,
  // so a nested level must come after its master in the table, as QPrecoVendaCliente comes after
  // QClienteProduto; otherwise the lookup would create an empty pointer and dereference it.
  const char* Mestre;
  const char* Tabela;
  const char* Coluna;
  // Serves as the text put into the field, the literal quoted in the SQL check and the text
  // expected on reading back. It therefore has to be free of single quotes and already in the form
  // AsString returns. The "1" for FK_VENDEDORES and the "2" for FK_EMPRESAS must also name rows
  // that exist: the save test inserts seller 1, and company 2 comes from EntidadesDoGrupo.
  const char* Valor;
} NiveisCliente[] = {
    {"QEnderecos", "", "ENTIDADESENDERECOS", "ENDERECO", "RUA DAS FLORES"},
    {"QTelefones", "", "ENTIDADESTELEFONE", "TELEFONE", "(11)99999-0000"},
    {"QInternet", "", "ENTIDADESINTERNET", "ENDERECOINTERNET", "compras@cliente.com.br"},
    {"QContatos", "", "ENTIDADESCONTATO", "NOME", "MARIA"},
    {"QComplementoCliente", "", "COMPLEMENTOENTIDADES", "NOMEMAE", "JOANA"},
    {"QVendedores", "", "VENDEDORCLIENTE", "FK_VENDEDORES", "1"},
    {"QClientes", "", "CLIENTES", "PAGANOSDIAS", "05;20;"},
    {"QDocumentos", "", "DOCUMENTOSENTIDADE", "ARQUIVO", "/srv/contratos/contrato.pdf"},
    {"QContaCorrente", "", "ENTIDADESCONTACORRENTE", "AGENCIA", "0001-9"},
    {"QClienteProduto", "", "CLIENTEPRODUTO", "CODIGOPRODUTOCLIENTE", "PC-77"},
    {"QPrecoVendaCliente", "QClienteProduto", "PRECOVENDAPORCLIENTE", "FK_EMPRESAS", "2"},
    {"QContaContabil", "", "CONTACONTABILANALITICA", "CONTA", "1.1.2.01.0001"},
};

// Each test gets its own fixture object, so its own server, database handle and connection. Tests
// write their rows straight into the database through Banco and read them through the server with
// Abre, so what they compare has passed through the module's own queries and the protocol.
class Clientes : public ::testing::Test {
protected:
  // The shared rows go in before the login, and each test adds its own before it opens a dataset.
  void SetUp() override {
    Executa(Banco.Banco, EntidadesDoGrupo);
    EntraComoAdministrador(*Conexao);
  }

  // Opens one provider of one server module with the given parameters. Every call makes a shared
  // connection of its own on the single socket, so a test can hold several modules open at once.
  // Parameters missing from Valores keep whatever FetchParams left in them.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         const std::map<std::string, TValor>& Valores) {
    // The dataset keeps only a raw pointer to this connection, so the fixture owns it until the
    // test ends. Holding it by unique_ptr also keeps its address fixed when the vector grows;
    // plain elements would move and leave earlier datasets pointing at freed memory.
    auto& Sh = Modulos.emplace_back(std::make_unique<TKvSharedConnection>());
    Sh->ParentConnection = Conexao.get();
    Sh->ChildName = Modulo;
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    // The parameters have to be in the dataset before the loop looks them up by name, and their
    // values have to be set before the opening that uses them.
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }
  // The customer nest of Pk as the group 1 sees it, with every detail.
  void AbreCliente(int Pk) {
    // The details hang from fields of the current Cliente, so they are dropped before it is
    // replaced on the next line. This is what lets a test call AbreCliente twice, to write and
    // then to read again.
    Detalhes.clear();
    // A key with no row still opens: the dataset is empty but has its fields, which is how a new
    // customer is started.
    Cliente = Abre("DMCadClientes", "dspCadClientes",
                   {{"Pk", TValor::Inteiro32(Pk)}, {"Fk_GrupoEmpresas", TValor::Inteiro32(1)}});
    for (const auto& N : NiveisCliente) {
      // A reference into a std::map stays valid when further entries are added, so looking up the
      // master below cannot invalidate D.
      auto& D = Detalhes[N.Query];
      D = std::make_unique<TKvClientDataSet>();
      // An empty Mestre is recognised by its first character being the terminator, and the level
      // then hangs from the entity itself.
      TClientDataSet& Mestre = *N.Mestre ? static_cast<TClientDataSet&>(*Detalhes[N.Mestre]) : *Cliente;
      D->SetDataSetField(&Mestre.FieldByName(N.Query));
    }
  }
  // A column of every row, sorted, joined by blanks.
  static std::string Coluna(TClientDataSet& D, const std::string& Nome) {
    // Sorting frees the expected strings from the order in which the server sends the rows. The
    // order is that of text, where "10" comes before "9"; the codes and types compared here have
    // the same number of digits within a case, so it matches the numeric one. A dataset without
    // rows gives an empty string, and the cursor is left at the end.
    std::vector<std::string> V;
    for (D.First(); !D.Eof(); D.Next()) V.push_back(D.FieldByName(Nome).AsString());
    std::sort(V.begin(), V.end());
    std::string R;
    for (const auto& S : V) R += (R.empty() ? "" : " ") + S;
    return R;
  }
  // Asks the database directly, past the server, and returns the first column of the first row. A
  // query without rows gives "nenhuma", so a missing row shows up in the failure message instead
  // of indexing an empty list.
  std::string Valor(const std::string& Sql) {
    const TLinhas L = Linhas(Banco.Banco, Sql);
    return L.empty() ? "nenhuma" : L[0][0];
  }

  // The order of these members matters. Banco needs the server's file name and Conexao needs the
  // server, so Servidor is built first. Destruction runs backwards: details, then the customer,
  // then the shared connections, the socket and at last the server, so nothing outlives what it
  // points to.
  TServidorTeste Servidor;
  // Opens the same database file the server works on, which is why rows inserted here are seen by
  // the modules and rows saved by them can be counted here.
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  // Grows by one for each Abre and is never emptied during a test, because any dataset opened
  // earlier may still use its connection.
  std::vector<std::unique_ptr<TKvSharedConnection>> Modulos;
  std::unique_ptr<TKvClientDataSet> Cliente;
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> Detalhes;
};

TValor Inteiro(int V) { return TValor::Inteiro32(V); }

}  // namespace

// Company and group are separate parameters, and either may be left empty. Customer 13 shows the
// difference: its row names company 1 but no group, so it is absent when only group 1 is asked for
// and appears once company 1 is given too. Customer 12 belongs to company 3 and stays hidden from
// group 1 even when asked for by its own key.
TEST_F(Clientes, EscopoDaEmpresa) {
  const struct {
    // Zero asks for the list of customers in the scope. Any other number asks for that one entity,
    // and then the customer flag is not looked at, though the scope still is.
    int Pk;
    TValor Empresa, Grupo;
    const char* Codigos;
  } Casos[] = {
      // The group alone: its customers and those a company of it shares.
      {0, {}, Inteiro(1), "10 11"},
      // A supplier that is no customer, by its key.
      {14, {}, Inteiro(1), "14"},
      {12, {}, Inteiro(1), ""},
      {0, Inteiro(3), {}, "12"},
      // Company and group at once, as the duplicate checks ask.
      {0, Inteiro(1), Inteiro(1), "10 11 13"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pk);
    auto D = Abre("DMCadClientes", "dspCadClientes",
                  {{"Pk", Inteiro(C.Pk)}, {"Fk_Empresas", C.Empresa}, {"Fk_GrupoEmpresas", C.Grupo}});
    EXPECT_EQ(Coluna(*D, "CODIGO"), C.Codigos);
  }
}

// The search covers entities of any kind, so supplier 14 is found by its CNPJ, but it obeys the
// same scope as the customer nest. Person 13 is found with company 1 and not with the group alone,
// and the CNPJ of 12 answers only to company 3. A caller checking for duplicates thus learns
// nothing about a document held outside its scope.
TEST_F(Clientes, PesquisaPorDocumentoNoEscopo) {
  const struct {
    const char* Cnpj;
    const char* Cpf;
    TValor Empresa, Grupo;
    const char* Codigos;
  } Casos[] = {
      {"33.333.333/0001-33", "", Inteiro(1), Inteiro(1), "14"},
      {"", "123.456.789-09", Inteiro(1), Inteiro(1), "13"},
      {"", "123.456.789-09", {}, Inteiro(1), ""},
      {"22.222.222/0001-22", "", Inteiro(1), Inteiro(1), ""},
      {"22.222.222/0001-22", "", Inteiro(3), {}, "12"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Cnpj) + C.Cpf);
    auto D = Abre("DMPesqEntidadeCnpjCpf", "dspPesqEntidadeCnpjCpf",
                  {{"CNPJ", TValor::Texto(C.Cnpj)}, {"CPF", TValor::Texto(C.Cpf)},
                   {"FK_Empresas", C.Empresa}, {"FK_GrupoEmpresas", C.Grupo}});
    EXPECT_EQ(Coluna(*D, "CODIGO"), C.Codigos);
  }
}

// Follows one customer through its whole life: the nest is filled and saved at once, checked in
// the tables, read again through the module and deleted. The seller and the product go in first
// because the nest refers to both by key 1.
TEST_F(Clientes, NinhoGravadoLidoEApagado) {
  Executa(Banco.Banco, {"insert into VENDEDOR (PK, CODIGO, NOME) values (1, 1, 'VENDEDOR')",
                        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, '0001', 'Parafuso')"});
  AbreCliente(100);
  ASSERT_TRUE(Cliente->IsEmpty());
  Cliente->Append();
  // Being a map, it fills the fields in alphabetical order of their names, not in the order
  // written. FK_GRUPOEMPRESAS must be 1, since AbreCliente reads as group 1 and would not find the
  // customer again otherwise. With punctuation the CNPJ has 18 characters and the CPF 14; stored
  // as bare digits they would have 14 and 11, which is what the length check tells apart.
  const std::map<std::string, std::string> Mestre = {
      {"PK", "100"}, {"CODIGO", "100"}, {"NOME", "CLIENTE NOVO LTDA"}, {"NOMEREDUZIDO", "NOVO"},
      {"CLIENTE", "S"}, {"PESSOAJURIDICA", "S"}, {"CNPJ", "12.345.678/0001-95"}, {"CPF", "987.654.321-00"},
      {"FK_GRUPOEMPRESAS", "1"}, {"FK_PAISES", "1"}};
  for (const auto& [Campo, Texto] : Mestre) Cliente->FieldByName(Campo).SetAsString(Texto);
  // The details are appended and posted while the entity itself is still being inserted, so they
  // attach to the new row. The table order does the same one level down: the customer product is
  // already posted when its price is appended, and the price hangs from product row 7.
  for (const auto& N : NiveisCliente) {
    TKvClientDataSet& D = *Detalhes[N.Query];
    D.Append();
    // The comparison goes through std::string because two char pointers would be compared by
    // address and not by text.
    if (N.Query == std::string("QClienteProduto")) {
      D.FieldByName("PK").SetAsInteger(7);
      D.FieldByName("FK_PRODUTOS").SetAsInteger(1);
    }
    D.FieldByName(N.Coluna).SetAsString(N.Valor);
    D.Post();
  }
  // Up to here everything is held by the client; the single call that follows sends the entity
  // with its details. It is asserted, as every later check depends on rows having been stored.
  Cliente->Post();
  ASSERT_TRUE(Cliente->GravaComTransacao());

  // Documents keep their punctuation whole.
  EXPECT_EQ(Valor("select char_length(CNPJ) || ' ' || char_length(CPF) from ENTIDADES where PK = 100"), "18 14");
  // Each table must hold exactly one row with the value and a key. Except for the customer product
  // the test sent no key, so this also shows that one was given on saving. Integer columns are
  // compared with a quoted literal too, which the database converts.
  for (const auto& N : NiveisCliente) {
    SCOPED_TRACE(N.Query);
    EXPECT_EQ(Valor(std::string("select count(*) from ") + N.Tabela + " where PK is not null and " + N.Coluna +
                    " = '" + N.Valor + "'"),
              "1");
  }
  // Opens new datasets, so the values compared below come from the server and not from what the
  // client still had in memory.
  AbreCliente(100);
  ASSERT_EQ(Cliente->RecordCount(), 1);
  for (const auto& [Campo, Texto] : Mestre) EXPECT_EQ(Cliente->FieldByName(Campo).AsString(), Texto) << Campo;
  for (const auto& N : NiveisCliente) {
    SCOPED_TRACE(N.Query);
    TKvClientDataSet& D = *Detalhes[N.Query];
    // Asserted and not just expected, because reading fields of an empty level would tell nothing
    // more.
    ASSERT_EQ(D.RecordCount(), 1);
    EXPECT_EQ(D.FieldByName(N.Coluna).AsString(), N.Valor);
    EXPECT_FALSE(D.FieldByName("PK").IsNull());
  }
  // The seller's name and the product's description were never sent. The module's queries fetch
  // them through the keys, so they also show that both keys point to the right rows.
  EXPECT_EQ(Detalhes["QVendedores"]->FieldByName("NOMEVENDEDOR").AsString(), "VENDEDOR");
  EXPECT_EQ(Detalhes["QClienteProduto"]->FieldByName("DESCRICAO").AsString(), "Parafuso");

  // Only the entity is deleted on the client; no detail is touched one by one, yet all twelve
  // tables have to end empty.
  Cliente->Delete();
  ASSERT_TRUE(Cliente->GravaComTransacao());
  EXPECT_EQ(Valor("select count(*) from ENTIDADES where PK = 100"), "0");
  // Counts the whole table and not the rows of customer 100, so a detail left behind without its
  // parent would be noticed as well. This holds only while no other row is put into these tables
  // before this point.
  for (const auto& N : NiveisCliente) {
    SCOPED_TRACE(N.Tabela);
    EXPECT_EQ(Valor(std::string("select count(*) from ") + N.Tabela), "0");
  }
}

// The list of customer products leaves out a row whose product no longer exists. The foreign key
// would forbid such a row, so it is dropped first and product 2 is deleted in a second batch,
// after the constraint is gone. Of rows 1 and 2 only row 1 still has its product and comes.
TEST_F(Clientes, ProdutoDoClienteSemProdutoNaoVem) {
  Executa(Banco.Banco, {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, '1', 'A')",
                        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, '2', 'B')",
                        "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS) values (1, 10, 1)",
                        "insert into CLIENTEPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS) values (2, 10, 2)",
                        "alter table CLIENTEPRODUTO drop constraint FK_CLIENTEPRODUTO_PRODUTOS"});
  Executa(Banco.Banco, {"delete from PRODUTOS where PK = 2"});
  AbreCliente(10);
  EXPECT_EQ(Coluna(*Detalhes["QClienteProduto"], "PK"), "1");
}

// Positions count from 1 within one address type, in the order of the keys: row 3 was inserted
// after row 5 but is position 1 of type 2. Position 0, a position past the last and a type without
// addresses give no row at all, not a row of nulls.
TEST_F(Clientes, EnderecoDaEntidadePorTipoEPosicao) {
  Executa(Banco.Banco,
          {"insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, COMPLEMENTO,"
           " BAIRRO, CIDADE, CEP, FK_ESTADOS, CODIGOMUNICIPIO) values (5, 10, 2, 'RUA B', '10', 'SALA 2', 'CENTRO',"
           " 'CAMPINAS', '13010-000', 35, 3509502)",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (3, 10, 2, 'RUA A')",
           "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, COMPLEMENTO)"
           " values (4, 10, 4, 'RUA C', 'FUNDOS')"});
  const struct {
    int Tipo, Posicao;
    // The full address is built from the parts present: the number follows a comma and the
    // complement a dash, as in "RUA B, 10 - SALA 2", and "RUA C - FUNDOS" has no stray comma for
    // its missing number. District and city stay out of it. The state comes as its abbreviation,
    // SP for key 35, and a null column reads as "null".
    TLinhas Esperado;
  } Casos[] = {
      {2, 1, {{"RUA A", "RUA A", "null", "null"}}},
      {2, 2, {{"RUA B", "RUA B, 10 - SALA 2", "SP", "3509502"}}},
      {4, 1, {{"RUA C", "RUA C - FUNDOS", "null", "null"}}},
      {2, 3, {}},
      {2, 0, {}},
      {3, 1, {}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + "/" + std::to_string(C.Posicao));
    EXPECT_EQ(Linhas(Banco.Banco, "select ENDERECO, ENDERECOCOMPLETO, SIGLAESTADO, CODIGOMUNICIPIO"
                                  " from PROC_ENDERECOENTIDADE(10, " + std::to_string(C.Tipo) + ", " +
                                  std::to_string(C.Posicao) + ")"),
              C.Esperado);
  }
}

// For customer 10 three cheques were ever returned (1, 2 and 3). Only cheque 3 is still unsettled,
// worth 50, as going back to a common status does not settle it. Pending titles are counted by
// open installment: 30 + 20.5 gives 2 and 50,5. The payable 99 and the 800 of customer 11 do not
// enter.
TEST_F(Clientes, PerfilChequesEParcelas) {
  Executa(Banco.Banco,
          {// 1 returned and settled later, 2 returned (its status 7 counts as settled),
           // 3 returned and back to a common status, 4 never returned; 5 another
           // entity's.
           "insert into CONTROLECHEQUE (PK, FK_ENTIDADES, VALOR) values (1, 10, 100)",
           "insert into CONTROLECHEQUE (PK, FK_ENTIDADES, VALOR) values (2, 10, 200)",
           "insert into CONTROLECHEQUE (PK, FK_ENTIDADES, VALOR) values (3, 10, 50)",
           "insert into CONTROLECHEQUE (PK, FK_ENTIDADES, VALOR) values (4, 10, 400)",
           "insert into CONTROLECHEQUE (PK, FK_ENTIDADES, VALOR) values (5, 11, 800)",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (1, 1, 5, '2025-01-01')",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (2, 1, 13, '2025-02-01')",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (3, 2, 7, '2025-01-01')",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (4, 3, 11, '2025-01-01')",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (5, 3, 2, '2025-03-01')",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (6, 4, 1, '2025-01-01')",
           "insert into HISTORICOCHEQUE (PK, FK_CONTROLECHEQUE, FK_STATUSCHEQUE, DATAOCORRENCIA) values (7, 5, 5, '2025-01-01')",
           // A receivable title with two open installments and a settled one; a payable one.
           "insert into TITULOPAGARRECEBER (PK, FK_ENTIDADES, PAGARRECEBER) values (1, 10, 'R')",
           "insert into TITULOPAGARRECEBER (PK, FK_ENTIDADES, PAGARRECEBER) values (2, 10, 'P')",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (1, 1, 30)",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (2, 1, 0)",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (3, 1, 20.5)",
           "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, VALOREMABERTOPARCELA) values (4, 2, 99)"});
  // Customer 12 has no cheques and no titles and still gets one row, with zeros and not nulls.
  // Decimals read as text with a comma and no trailing zeros.
  const struct {
    int Pk;
    const char* Figuras;
  } Casos[] = {{10, "3 1 50 2 50,5"}, {12, "0 0 0 0 0"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pk);
    auto D = Abre("DMPerfilCliente", "dspPerfilCliente", {{"Pk", Inteiro(C.Pk)}});
    ASSERT_EQ(D->RecordCount(), 1);
    std::string Figuras;
    // The names stand in the order of the figures in the expected string.
    for (const char* Campo : {"QTDECHEQUESDEVOLVIDOS", "QTDECHEQUESDEVNAOQUITADOS", "VALORCHEQUESDEVNAOQUITADOS",
                              "QTDETITULOSPENDENTES", "VALORTITULOSPENDENTES"})
      Figuras += (Figuras.empty() ? "" : " ") + D->FieldByName(Campo).AsString();
    EXPECT_EQ(Figuras, C.Figuras);
  }
}

// Dates are relative to the current day, so the window never ages. The invoice of 729 days ago is
// inside and the one of 730 days ago is outside, which is why its 70 never shows. Invoices of one
// company on one day come summed: 100 + 50 gives 150.
TEST_F(Clientes, HistoricoDeComprasDosUltimos730Dias) {
  Executa(Banco.Banco,
          {"insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
           " values (1, 10, 1, current_date, 100)",
           "insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
           " values (2, 10, 1, current_date, 50)",
           "insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
           " values (3, 10, 2, current_date - 729, 30)",
           "insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
           " values (4, 10, 1, current_date - 730, 70)",
           "insert into NOTAFISCALSAIDA (PK, FK_ENTIDADES, FK_EMPRESAS, DATAEMISSAO, TOTALNOTASAIDA)"
           " values (5, 10, 3, current_date - 1, 999)"});
  // With "N" only the given company counts. With "S" the whole group does, which adds the 30 of
  // company 2 but not the 999 of company 3, since that one is in no group. A customer without
  // invoices gives no rows.
  const struct {
    int Entidade, Empresa;
    const char* Consolidado;
    const char* Valores;
  } Casos[] = {
      {10, 1, "N", "150"},
      {10, 1, "S", "150 30"},
      {10, 3, "N", "999"},
      {11, 1, "S", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Entidade) + C.Consolidado);
    auto D = Abre("DMPerfilCliente", "dspHistoricoCompras",
                  {{"FK_Entidades", Inteiro(C.Entidade)}, {"FK_Empresas", Inteiro(C.Empresa)},
                   {"Fk_GrupoEmpresas", Inteiro(1)}, {"sConsolidado", TValor::Texto(C.Consolidado)}});
    std::string Valores;
    // The values are joined in the order received, unlike in Coluna, so the expected "150 30"
    // fixes the order of the rows too.
    for (D->First(); !D->Eof(); D->Next()) Valores += (Valores.empty() ? "" : " ") + D->FieldByName("VALOR").AsString();
    EXPECT_EQ(Valores, C.Valores);
  }
}

// One address of each type from 1 to 6 shows how a letter selects them: F takes 1 and 2, E takes 4
// and 5, S takes 6. Type 3 answers to none of these letters, and an unknown letter gives no rows.
// The address of customer 11, also of type 4, would appear as a second 4 if the entity were
// ignored.
TEST_F(Clientes, EnderecosPorTipoDeEndereco) {
  for (int Tipo = 1; Tipo <= 6; ++Tipo)
    Executa(Banco.Banco, {"insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO) values (10, " +
                          std::to_string(Tipo) + ", 'RUA " + std::to_string(Tipo) + "')"});
  Executa(Banco.Banco, {"insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS) values (11, 4)"});
  const struct {
    const char* Letra;
    const char* Tipos;
  } Casos[] = {{"F", "1 2"}, {"E", "4 5"}, {"S", "6"}, {"X", ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Letra);
    auto D = Abre("DMManEnderecosEntidade", "dspEnderecoEntidade",
                  {{"iFK_Entidades", Inteiro(10)}, {"sTipoEndereco", TValor::Texto(C.Letra)}});
    EXPECT_EQ(Coluna(*D, "FK_TIPOENDERECOS"), C.Tipos);
  }
  // The delivery address module is narrower than the letter E: it returns type 4 and leaves 5 out.
  auto D = Abre("DMManEndEntrega", "dspManEndEntregaCliente", {{"FK_ENTIDADES", Inteiro(10)}});
  EXPECT_EQ(Coluna(*D, "FK_TIPOENDERECOS"), "4");
}

// Only person 21 has a birth date, 20 April, so only that one can be dropped by the birthday
// bounds; company 20 and person 22, who has no date, come in every case. Customers 23 and 24 never
// come: the first has an address of another type only, the second has one of the right type
// without a street.
TEST_F(Clientes, EtiquetasPorAniversarioEEndereco) {
  Executa(Banco.Banco,
          {"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS) values (20, 20, 'EMPRESA', 'S', 'S', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS) values (21, 21, 'ANIVERSARIANTE', 'S', 'N', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS) values (22, 22, 'SEM NASCIMENTO', 'S', 'N', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS) values (23, 23, 'SEM ENDERECO', 'S', 'S', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS) values (24, 24, 'SEM RUA', 'S', 'S', 1)",
           "insert into COMPLEMENTOENTIDADES (FK_ENTIDADES, DATANASCIMENTO) values (21, '1990-04-20')",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP) values (20, 2, 'RUA 20', '01000-000')",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP) values (21, 2, 'RUA 21', '01000-000')",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP) values (22, 2, 'RUA 22', '01000-000')",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP) values (23, 1, 'RUA 23', '01000-000')",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, CEP) values (24, 2, '01000-000')"});
  // Day and month are two separate ranges, each inclusive, as 20/4 to 20/4 still finds 21. From
  // 21/4 to 31/4 the month fits but day 20 is below 21. From 25/1 to 5/12 the month fits as well,
  // but no day is both at least 25 and at most 5.
  const struct {
    int DiaInicial, MesInicial, DiaFinal, MesFinal;
    const char* Codigos;
  } Casos[] = {
      {1, 1, 31, 12, "20 21 22"},
      // 15/03 to 10/05: the days are compared on their own, so no birthday fits.
      {15, 3, 10, 5, "20 22"},
      {20, 4, 20, 4, "20 21 22"},
      {21, 4, 31, 4, "20 22"},
      // Inverted day bounds hold no day.
      {25, 1, 5, 12, "20 22"},
  };
  // The zero of the date type stands for a registration bound that was not given. Taken as a real
  // upper bound it would shut out every customer registered since.
  const TValor ZeroData = TValor::Data(EncodeDate(1899, 12, 30));
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.DiaInicial) + "/" + std::to_string(C.MesInicial));
    // A zero key means that filter is off. The initial code of 20 keeps the shared entities 10 to
    // 14 out, so the expected lists hold only rows made in this test.
    std::map<std::string, TValor> P = {
        {"iFK_Empresas", {}}, {"iFK_GrupoEmpresas", Inteiro(1)}, {"iFK_TipoEndereco", Inteiro(2)},
        {"iFK_GrupoCliente", Inteiro(0)}, {"iFK_GrupoFornecedor", Inteiro(0)}, {"iFK_Situacao", Inteiro(0)},
        {"iFK_TipoConceito", Inteiro(0)}, {"iFK_TipoBloqueio", Inteiro(0)}, {"iFK_Paises", Inteiro(0)},
        {"iFK_Regiao", Inteiro(0)}, {"iFK_Estado", Inteiro(0)}, {"iCodigoMunicipio", Inteiro(0)},
        {"sPessoaJuridica", TValor::Texto("S")}, {"sPessoaFisica", TValor::Texto("S")},
        {"sCliente", TValor::Texto("S")}, {"sFornecedor", TValor::Texto("N")}, {"sTransportadora", TValor::Texto("N")},
        {"iCodigoInicial", Inteiro(20)}, {"iCodigoFinal", Inteiro(999999)},
        {"dCadastroInicial", ZeroData}, {"dCadastroFinal", ZeroData},
        {"iDiaNascInicial", Inteiro(C.DiaInicial)}, {"iDiaNascFinal", Inteiro(C.DiaFinal)},
        {"iMesNascInicial", Inteiro(C.MesInicial)}, {"iMesNascFinal", Inteiro(C.MesFinal)},
        {"sCepInicial", TValor::Texto("")}, {"sCepFinal", TValor::Texto("99999-999")}};
    auto D = Abre("DMCadClientes", "dspSelEtiquetasEntidades", P);
    EXPECT_EQ(Coluna(*D, "CODIGO"), C.Codigos);
  }
}

// Each filter of the labels on its own, over the group's customers 10 and
// 11, company 1's person 13, supplier 14 and carrier 15, each with its
// commercial address: 10 in SP (region 5, registered in January), 11 in RJ,
// 13 and 14 in MG, 15 in SP.
TEST_F(Clientes, EtiquetasPorFiltro) {
  // The rows are spread so that each filter splits them differently: registration falls in January
  // for 10, February for 11, 13 and 14, and March for 15, and the postal codes rise from 01000-000
  // for 10 to 30100-000 for 14.
  Executa(Banco.Banco,
          {"insert into REGIAO (PK, CODREGIAO, DESCRICAO, FK_GRUPOEMPRESAS) values (5, 5, 'CAPITAL', 1)",
           "insert into ENTIDADES (PK, CODIGO, NOME, TRANSPORTADORA, PESSOAJURIDICA, FK_GRUPOEMPRESAS, DATACADASTRO)"
           " values (15, 15, 'TRANSPORTES', 'S', 'S', 1, '2026-03-01')",
           "update ENTIDADES set FK_REGIAO = 5, DATACADASTRO = '2026-01-10' where PK = 10",
           "update ENTIDADES set DATACADASTRO = '2026-02-10' where PK in (11, 13, 14)",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP, FK_ESTADOS, CODIGOMUNICIPIO)"
           " values (10, 2, 'RUA 10', '01000-000', 35, 3550308)",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP, FK_ESTADOS, CODIGOMUNICIPIO)"
           " values (11, 2, 'RUA 11', '20000-000', 33, 3304557)",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP, FK_ESTADOS, CODIGOMUNICIPIO)"
           " values (13, 2, 'RUA 13', '30000-000', 31, 3106200)",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP, FK_ESTADOS, CODIGOMUNICIPIO)"
           " values (14, 2, 'RUA 14', '30100-000', 31, 3106200)",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, CEP, FK_ESTADOS, CODIGOMUNICIPIO)"
           " values (15, 2, 'RUA 15', '01100-000', 35, 3550308)"});
  const TValor ZeroData = TValor::Data(EncodeDate(1899, 12, 30));
  // The baseline lets all five entities through, as the first case confirms, so whatever is
  // missing in a later case was removed by the parameters that case changes. A filter added to the
  // provider needs its neutral value here.
  const std::map<std::string, TValor> Todos = {
      {"iFK_Empresas", Inteiro(1)}, {"iFK_GrupoEmpresas", Inteiro(1)}, {"iFK_TipoEndereco", Inteiro(2)},
      {"iFK_GrupoCliente", Inteiro(0)}, {"iFK_GrupoFornecedor", Inteiro(0)}, {"iFK_Situacao", Inteiro(0)},
      {"iFK_TipoConceito", Inteiro(0)}, {"iFK_TipoBloqueio", Inteiro(0)}, {"iFK_Paises", Inteiro(0)},
      {"iFK_Regiao", Inteiro(0)}, {"iFK_Estado", Inteiro(0)}, {"iCodigoMunicipio", Inteiro(0)},
      {"sPessoaJuridica", TValor::Texto("S")}, {"sPessoaFisica", TValor::Texto("S")},
      {"sCliente", TValor::Texto("S")}, {"sFornecedor", TValor::Texto("S")}, {"sTransportadora", TValor::Texto("S")},
      {"iCodigoInicial", Inteiro(0)}, {"iCodigoFinal", Inteiro(999999)},
      {"dCadastroInicial", ZeroData}, {"dCadastroFinal", ZeroData},
      {"iDiaNascInicial", Inteiro(1)}, {"iDiaNascFinal", Inteiro(31)},
      {"iMesNascInicial", Inteiro(1)}, {"iMesNascFinal", Inteiro(12)},
      {"sCepInicial", TValor::Texto("00000-000")}, {"sCepFinal", TValor::Texto("99999-999")}};
  // Bounds include their ends. Registered from 10 February keeps 11, 13 and 14, dated that very
  // day; up to the 9th leaves only 10. Postal codes from 01000-001 to 30000-000 drop 10 by one
  // unit, keep 13 on the upper bound and drop 14 at 30100-000. Company 0 removes only 13, the one
  // entity without a group.
  const struct {
    const char* Caso;
    std::map<std::string, TValor> Valores;
    const char* Codigos;
  } Casos[] = {
      {"todos", {}, "10 11 13 14 15"},
      {"só do grupo", {{"iFK_Empresas", Inteiro(0)}}, "10 11 14 15"},
      {"clientes", {{"sFornecedor", TValor::Texto("N")}, {"sTransportadora", TValor::Texto("N")}}, "10 11 13"},
      {"fornecedores", {{"sCliente", TValor::Texto("N")}, {"sTransportadora", TValor::Texto("N")}}, "14"},
      {"transportadoras", {{"sCliente", TValor::Texto("N")}, {"sFornecedor", TValor::Texto("N")}}, "15"},
      {"pessoas", {{"sPessoaJuridica", TValor::Texto("N")}}, "13"},
      {"empresas", {{"sPessoaFisica", TValor::Texto("N")}}, "10 11 14 15"},
      {"códigos", {{"iCodigoInicial", Inteiro(11)}, {"iCodigoFinal", Inteiro(14)}}, "11 13 14"},
      {"cadastro desde", {{"dCadastroInicial", TValor::Data(EncodeDate(2026, 2, 10))}}, "11 13 14 15"},
      {"cadastro até", {{"dCadastroFinal", TValor::Data(EncodeDate(2026, 2, 9))}}, "10"},
      {"região", {{"iFK_Regiao", Inteiro(5)}}, "10"},
      {"estado", {{"iFK_Estado", Inteiro(31)}}, "13 14"},
      {"município", {{"iCodigoMunicipio", Inteiro(3550308)}}, "10 15"},
      {"ceps", {{"sCepInicial", TValor::Texto("01000-001")}, {"sCepFinal", TValor::Texto("30000-000")}}, "11 13 15"},
      {"outro tipo de endereço", {{"iFK_TipoEndereco", Inteiro(3)}}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Each case starts from a new copy of the baseline, so its changes do not leak into the next
    // one.
    std::map<std::string, TValor> P = Todos;
    for (const auto& [Nome, Valor] : C.Valores) P[Nome] = Valor;
    auto D = Abre("DMCadClientes", "dspSelEtiquetasEntidades", P);
    EXPECT_EQ(Coluna(*D, "CODIGO"), C.Codigos);
  }
}

// Three entities have a phone but only 10 is listed. Customer 12 is outside the group, 14 is a
// supplier and no customer, and neither has a commercial address. The row joins the phone with
// that address, already put together as "RUA 10, 5".
TEST_F(Clientes, TelefonesDosClientesComEnderecoComercial) {
  Executa(Banco.Banco,
          {"insert into ENTIDADESTELEFONE (FK_ENTIDADES, TELEFONE) values (10, '(11)3333-1000')",
           "insert into ENTIDADESTELEFONE (FK_ENTIDADES, TELEFONE) values (12, '(11)3333-1200')",
           "insert into ENTIDADESTELEFONE (FK_ENTIDADES, TELEFONE) values (14, '(11)3333-1400')",
           "insert into ENTIDADESENDERECOS (FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, CEP)"
           " values (10, 2, 'RUA 10', '5', '01000-000')"});
  auto D = Abre("DMCadClientes", "dspTelefonesEntidades", {{"FK_GrupoEmpresas", Inteiro(1)}});
  ASSERT_EQ(D->RecordCount(), 1);
  EXPECT_EQ(D->FieldByName("TELEFONE").AsString(), "(11)3333-1000");
  EXPECT_EQ(D->FieldByName("ENDERECOCOMPLETO").AsString(), "RUA 10, 5");
  EXPECT_EQ(D->FieldByName("CEP").AsString(), "01000-000");
}

// Country 1 is the one the new customer of the nest test refers to. Three equal counts show that
// no code and no name is repeated or null, since a distinct count skips nulls. Adding a country to
// the table means raising all three.
TEST_F(Clientes, PaisesPeloCodigoDoBancoCentral) {
  EXPECT_EQ(Valor("select CODIGOBACEN || ' ' || NOME from PAISES where PK = 1"), "1058 Brasil");
  EXPECT_EQ(Valor("select count(*) || ' ' || count(distinct CODIGOBACEN) || ' ' || count(distinct NOME)"
                  " from PAISES"),
            "248 248 248");
  EXPECT_EQ(Valor("select NOME from PAISES where CODIGOBACEN = 2496"), "Estados Unidos");
}
