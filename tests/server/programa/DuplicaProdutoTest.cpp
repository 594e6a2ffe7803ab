// The copy of a product on the server: every copied row under a new key,
// hanging from the copy, compared column by column with its source; what is
// not copied; a code already in use refused and nothing left behind.
#include <gtest/gtest.h>

#include <memory>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Product 1 (code 01.0001, company 1, two grid items with a colour each) with
// a row in every detail table; product 2 gives the component grid item 20.
// The generators stand past the keys written here.
const std::vector<std::string> Produto = {
    "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 'Varejo')",
    "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO) values (1, 1, 'Cor')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (1, 1, 1, 'Azul')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (2, 1, 2, 'Verde')",
    "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, TOTALIZADOR) values (1, 1, 'Fixação', 1, 'N')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO) values (1, 1, 'Venda')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, CLIENTE) values (1, 1, 'Fornecedor', 'S', 'S')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'CX', 'Caixa')",
    "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO) values (1, 1, 'Matriz')",
    "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO) values (1, 1, 'Corte')",
    "insert into MEDIDAS (PK, CODIGO, DESCRICAO) values (1, 1, 'Diâmetro')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, CODIGOBARRA,"
    " CODIGOBARRAEMBALAGEM, PESOLIQUIDOKG, DATACADASTRO) values (1, 1, '01.0001', 'Parafuso', 'Paraf', 7891234567895,"
    " 17891234567892, 0.25, '2020-01-02')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, '01.0002', 'Arame')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, CODIGOBARRA, ATIVO)"
    " values (1, 1, '01.0001001', 'Parafuso Azul', 7890000000017, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, CODIGOBARRA, ATIVO)"
    " values (2, 1, '01.0001002', 'Parafuso Verde', 7890000000024, 'N')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (20, 2, '01.0002', 'Arame')",
    "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (1, 1, 1)",
    "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
    " values (1, 1, 1)",
    "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
    " values (2, 2, 1)",
    "insert into COMPOSICAOGRADEPRODUTO (PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU, FK_GRADEPRODUTO) values (1, 1, 1)",
    "insert into COMPOSICAOGRADEPRODUTO (PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU, FK_GRADEPRODUTO) values (2, 2, 2)",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 1)",
    "insert into OPNOTAPRODUTO (PK, FK_PRODUTOS, FK_OPNOTAFISCAL) values (1, 1, 1)",
    "insert into FASESPRODUCAOPRODUTO (PK, CODIGO, FK_FASESPRODUCAO, FK_PRODUTOS) values (1, 1, 1, 1)",
    "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, FK_FASESPRODUCAOPRODUTO,"
    " QUANTIDADE) values (1, 1, 20, 1, 1, 2.5)",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, REFERENCIA) values (1, 1, 1, 'F1')",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 1, 12.5)",
    "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
    " values (1, 1, 1, 0.5, 'M')",
    "insert into FERRAMENTASPRODUTO (PK, FK_PRODUTOS, FK_FERRAMENTAS, FK_FASESPRODUCAOPRODUTO) values (1, 1, 1, 1)",
    "insert into MEDIDASPRODUTO (PK, FK_PRODUTOS, FK_MEDIDAS) values (1, 1, 1)",
    "insert into PRODUTOSCOMBUSTIVEL (PK, FK_PRODUTOS, CODIGOANP) values (1, 1, 210203001)",
    "insert into MD_PRODUTOS (PK, FK_PRODUTOS, CARACTER) values (1, 1, 'x')",
    "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (1, 1, 20)",
    "insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, DESCRICAO) values (1, 1, 'Desenho')",
    "insert into CLIENTEPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, CODIGOPRODUTOCLIENTE) values (1, 1, 1, 'C1')",
    "insert into PRODUTOSFCI (PK, FK_PRODUTOS, FK_EMPRESAS) values (1, 1, 1)",
    "insert into DADOSPRODUTOEMPRESA (PK, FK_PRODUTOS, FK_EMPRESAS) values (1, 1, 1)",
    "alter sequence G_PRODUTOS restart with 99",
    "alter sequence G_GRUPOPORPRODUTO restart with 50",
    "alter sequence G_FORNECEDORPRODUTO restart with 50",
    "alter sequence G_PRECOVENDA restart with 50",
    "alter sequence G_OPNOTAPRODUTO restart with 50",
    "alter sequence G_CONVERSAOUNIDADEPRODUTO restart with 50",
    "alter sequence G_COMPOSICAOPRODUTO restart with 50",
    "alter sequence G_FERRAMENTASPRODUTO restart with 50",
    "alter sequence G_MEDIDASPRODUTO restart with 50",
    "alter sequence G_INSUMOSBENEFICIAMENTO restart with 50",
    "alter sequence G_PRODUTOSCOMBUSTIVEL restart with 50",
    "alter sequence G_MD_PRODUTOS restart with 50",
    "alter sequence G_FASESPRODUCAOPRODUTO restart with 50",
    "alter sequence G_GRADEPRODUTO restart with 50",
    "alter sequence G_GRADESPOSSIVEISPRODUTO restart with 50",
    "alter sequence G_ATRIBUTOSGRADEPOSSIVEIS restart with 50",
    "alter sequence G_COMPOSICAOGRADEPRODUTO restart with 50",
};

// The server is declared first because the other connections are made from it, and it is destroyed
// last. Each test starts from a new database, so the keys and counts written in the tests hold
// whatever order they run in.
class DuplicaProduto : public ::testing::Test {
protected:
  void SetUp() override {
    // The rows are inserted with their keys written out, which does not advance the generators.
    // That is why the list ends by restarting them: a copy drawing its keys from a generator still
    // at its start would collide with the rows already there.
    Executa(Banco.Banco, Produto);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadProdutos";
  }

  // Runs the copy in the module's transaction as the dialog does: the new
  // key, or the server's error.
  std::string Duplica(int Pk, const std::string& Codigo, const std::string& Descricao) {
    TKvClientDataSet D;
    D.RemoteServer = &Sh;
    D.ProviderName = "dspDuplicaProduto";
    // The parameters have to be fetched before they can be found by name, and all three must be
    // set before the dataset is opened, because opening it is what runs the copy.
    D.FetchParams();
    D.Params.ParamByName("iPkProduto").Value = TValor::Inteiro32(Pk);
    D.Params.ParamByName("sNovoCodigo").Value = TValor::Texto(Codigo);
    D.Params.ParamByName("sNovaDescricao").Value = TValor::Texto(Descricao);
    // Begun before the copy, so that everything the copy writes belongs to one transaction and can
    // be undone together.
    D.IniciaTransacao();
    try {
      D.Abre();
    } catch (const std::exception& E) {
      // Undoes whatever was written before the failure. The error then comes back as text in place
      // of the key, so a test tells the two apart by content.
      D.DesfazTransacao();
      return E.what();
    }
    // The tests read through Banco, a connection of its own, which sees the copied rows only once
    // they are committed.
    D.ConfirmaTransacao();
    return D.FieldByName("iNewPkProduto").AsString();
  }

  // The rows of a table hanging from Coluna = Valor, every column but the
  // named ones, in key order.
  TLinhas Copia(const std::string& Tabela, const std::string& Coluna, const std::string& Valor,
                const std::string& Excluidas) {
    // The column list comes from the database's own catalogue, in the order of the table, so a
    // column added to a table later joins the comparison by itself. The key and the linking column
    // are left out because they must differ. Excluded names are searched with a space on each
    // side: DESCRICAO then does not also match inside DESCRICAOALTERNATIVA. The names are trimmed
    // because the catalogue pads them with spaces.
    std::string Campos;
    for (const auto& L : Linhas(Banco.Banco, "select trim(rdb$field_name) from rdb$relation_fields"
                                             " where rdb$relation_name = '" + Tabela + "' order by rdb$field_position"))
      if (L[0] != "PK" && L[0] != Coluna && (" " + Excluidas + " ").find(" " + L[0] + " ") == std::string::npos)
        Campos += (Campos.empty() ? "" : ", ") + L[0];
    // Ordering by key pairs each copied row with its source only while the copy creates rows in
    // the same order as the source's keys.
    return Linhas(Banco.Banco, "select " + Campos + " from " + Tabela + " where " + Coluna + " = " + Valor + " order by PK");
  }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh;
};

}  // namespace

TEST_F(DuplicaProduto, CopiaOProdutoEOsDetalhesComNovasChaves) {
  // The code and the description are sent with spaces around them and are expected without them
  // below. The key 100 follows from where the setup leaves G_PRODUTOS, and the queries below use
  // it directly.
  ASSERT_EQ(Duplica(1, " 01.0003 ", " Parafuso Longo de Rosca Soberba em Aço Inoxidável com Cabeça Chata "), "100");

  // The registration date is turned into a word because today's date cannot be written in an
  // expected value. The source has 2020-01-02, so a date copied along would give 'antes'.
  const TLinhas Novo = Linhas(Banco.Banco, "select CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, CODIGOBARRA,"
                                           " CODIGOBARRAEMBALAGEM, iif(DATACADASTRO = current_date, 'hoje', 'antes'), FK_PRODUTONIVELPAI"
                                           " from PRODUTOS where PK = 100");
  ASSERT_EQ(Novo.size(), 1u);
  // The alternative description is the new one cut to 60 characters: the full text has 66, and "
  // Chata" is what falls off. It counts characters and not bytes, as the accented letters take two
  // bytes each in UTF-8. Both barcodes are null. 'hoje ' has a space at the end because iif pads
  // the shorter word to the length of 'antes'. The parent level is compared with whatever the
  // source holds.
  EXPECT_EQ(Novo[0], (std::vector<std::string>{"01.0003", "Parafuso Longo de Rosca Soberba em Aço Inoxidável com Cabeça Chata",
                                               "Parafuso Longo de Rosca Soberba em Aço Inoxidável com Cabeça", "null", "null",
                                               "hoje ", Linhas(Banco.Banco, "select FK_PRODUTONIVELPAI from PRODUTOS where PK = 1")[0][0]}));
  // The same helper compares the product's own row, with PK as the linking column. The columns
  // left out are those checked one by one above, and every other column must equal the source's.
  EXPECT_EQ(Copia("PRODUTOS", "PK", "100", "CODIGOPRODUTO DESCRICAO DESCRICAOALTERNATIVA CODIGOBARRA "
                                           "CODIGOBARRAEMBALAGEM DATACADASTRO"),
            Copia("PRODUTOS", "PK", "1", "CODIGOPRODUTO DESCRICAO DESCRICAOALTERNATIVA CODIGOBARRA "
                                         "CODIGOBARRAEMBALAGEM DATACADASTRO"));

  // Rows hanging from the product alone, or whose links to the phase are
  // compared below.
  const struct {
    // Coluna is given for each table because GRADESPOSSIVEISPRODUTO links by FK_PRODUTO and the
    // others by FK_PRODUTOS. Excluidas names the columns that rightly differ in a copy, and each
    // of them is checked further down: the phase links against the new phase, and the code,
    // description and barcode of the grid items in the joined query.
    const char* Tabela;
    const char* Coluna;
    const char* Excluidas;
  } Detalhes[] = {
      {"GRUPOPORPRODUTO", "FK_PRODUTOS", ""},
      {"OPNOTAPRODUTO", "FK_PRODUTOS", ""},
      {"FORNECEDORPRODUTO", "FK_PRODUTOS", ""},
      {"PRECOVENDA", "FK_PRODUTOS", ""},
      {"CONVERSAOUNIDADEPRODUTO", "FK_PRODUTOS", ""},
      {"MEDIDASPRODUTO", "FK_PRODUTOS", ""},
      {"PRODUTOSCOMBUSTIVEL", "FK_PRODUTOS", ""},
      {"MD_PRODUTOS", "FK_PRODUTOS", ""},
      {"INSUMOSPOSSIVEISBENEFICIAMENTO", "FK_PRODUTOS", ""},
      {"FASESPRODUCAOPRODUTO", "FK_PRODUTOS", ""},
      {"COMPOSICAOPRODUTO", "FK_PRODUTOS", "FK_FASESPRODUCAOPRODUTO"},
      {"FERRAMENTASPRODUTO", "FK_PRODUTOS", "FK_FASESPRODUCAOPRODUTO"},
      {"GRADESPOSSIVEISPRODUTO", "FK_PRODUTO", ""},
      {"GRADEPRODUTO", "FK_PRODUTOS", "CODIGOPRODUTO DESCRICAO CODIGOBARRA"},
  };
  for (const auto& D : Detalhes) {
    SCOPED_TRACE(D.Tabela);
    const TLinhas Origem = Copia(D.Tabela, D.Coluna, "1", D.Excluidas);
    // Two empty results would be equal and prove nothing, so each table must hold a row of the
    // source. It also fails if the copy moved the rows instead of copying them.
    EXPECT_FALSE(Origem.empty());
    // Equal lists mean equal values and an equal number of rows, so a row copied twice fails as
    // well.
    EXPECT_EQ(Copia(D.Tabela, D.Coluna, "100", D.Excluidas), Origem);
    EXPECT_EQ(Linhas(Banco.Banco, std::string("select count(*) from ") + D.Tabela + " where " + D.Coluna +
                                      " = 100 and PK in (select PK from " + D.Tabela + " where " + D.Coluna + " = 1)")[0][0],
              "0");
  }

  // The copied composition and tools point to the copied phase.
  const std::string Fase = Linhas(Banco.Banco, "select PK from FASESPRODUCAOPRODUTO where FK_PRODUTOS = 100")[0][0];
  // The two links are treated differently. The phase belongs to the product and so becomes the
  // copied one, while grid item 20 belongs to product 2, the component, and stays the same.
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_FASESPRODUCAOPRODUTO, FK_GRADEPRODUTO from COMPOSICAOPRODUTO"
                                " where FK_PRODUTOS = 100"),
            (TLinhas{{Fase, "20"}}));
  // The tool's phase was left out of the comparison above because it must be the new key. A link
  // still pointing at the source's phase, key 1, would fail here.
  EXPECT_EQ(Linhas(Banco.Banco, "select FK_FASESPRODUCAOPRODUTO from FERRAMENTASPRODUTO where FK_PRODUTOS = 100"),
            (TLinhas{{Fase}}));

  // Grid items under the new code and description, without barcodes, each
  // linked to the copy of its attribute.
  EXPECT_EQ(Linhas(Banco.Banco,
                   "select G.CODIGOPRODUTO, G.DESCRICAO, G.CODIGOBARRA, G.ATIVO, T.DESCRICAO, P.FK_PRODUTO"
                   " from GRADEPRODUTO G join COMPOSICAOGRADEPRODUTO C on C.FK_GRADEPRODUTO = G.PK"
                   " join ATRIBUTOSGRADEPOSSIVIESPRODUTO A on A.PK = C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU"
                   " join ATRIBUTOSTIPOSGRADE T on T.PK = A.FK_ATRIBUTOSTIPOSGRADE"
                   " join GRADESPOSSIVEISPRODUTO P on P.PK = A.FK_GRADESPOSSIVEISPRODUTO"
                   " where G.FK_PRODUTOS = 100 order by G.CODIGOPRODUTO"),
            (TLinhas{{"01.0003001", "Parafuso Longo de Rosca Soberba em Aço Inoxidável com Cabeça Chata Azul", "null", "S",
                      "Azul", "100"},
                     {"01.0003002", "Parafuso Longo de Rosca Soberba em Aço Inoxidável com Cabeça Chata Verde", "null", "N",
                      "Verde", "100"}}));

  // Not copied: documents, customers' codes, FCI and per-company data.
  for (const char* Tabela : {"DOCUMENTOSPRODUTO", "CLIENTEPRODUTO", "PRODUTOSFCI", "DADOSPRODUTOEMPRESA"}) {
    // The setup gives product 1 a row in each of these tables, so a count of 0 under the copy
    // shows they were left out and not that there was nothing to copy.
    SCOPED_TRACE(Tabela);
    EXPECT_EQ(Linhas(Banco.Banco, std::string("select count(*) from ") + Tabela + " where FK_PRODUTOS = 100")[0][0],
              "0");
  }
  // The source is untouched.
  EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from GRADEPRODUTO where FK_PRODUTOS = 1 and CODIGOBARRA is not null")[0][0],
            "2");
}

TEST_F(DuplicaProduto, CodigoEmUsoRecusadoSemDeixarNada) {
  // The second spelling shows that the spaces are removed before the code is looked up; otherwise
  // " 01.0002 " would pass as a new code.
  for (const char* Codigo : {"01.0002", " 01.0002 "}) {
    SCOPED_TRACE(Codigo);
    // Duplica gives back the error's text here. Only a part of it is searched for, so the server
    // may put other words around it.
    EXPECT_NE(Duplica(1, Codigo, "Outro").find("Código já existe"), std::string::npos);
    // The counts are those of the setup: products 1 and 2, and grid items 1, 2 and 20. They are
    // taken after each attempt, so a row left by the first would not be hidden by the second.
    EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from PRODUTOS")[0][0], "2");
    EXPECT_EQ(Linhas(Banco.Banco, "select count(*) from GRADEPRODUTO")[0][0], "3");
  }
  // Another company's code is free.
  Executa(Banco.Banco, {"insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'Outro Grupo')",
                        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 'Filial', 2)",
                        "update PRODUTOS set FK_EMPRESAS = 2 where PK = 2"});
  // Product 2 now belongs to company 2, in another group, and the code refused above is accepted
  // for a copy in company 1. The key is still 100: generators do not go back when a transaction is
  // undone, so the two refused attempts ended before drawing a product key.
  EXPECT_EQ(Duplica(1, "01.0002", "Outro"), "100");
}
