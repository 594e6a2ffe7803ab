// The product module over the protocol: the product with its 21 detail
// tables as one packet, read, changed at every level, saved and deleted in
// one transaction; the attribute links of grid items; the code and settings
// services and the filters of the bulk change.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/KvClientDataSet.h"
#include "platform/data/ErrosDados.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Product 1 (code 0001, company 1) with one row in every detail table; product
// 2 gives the component grid item 20.
const std::vector<std::string> ProdutoCompleto = {
    "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'Marca Um')",
    "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, CLASSFISCALREDUZIDA) values (1, '7318.15.00', 'A')",
    "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 'Varejo')",
    "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO) values (2, 2, 'Atacado')",
    "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO) values (1, 1, 'Cor')",
    "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO) values (2, 2, 'Tamanho')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (1, 1, 1, 'Azul')",
    "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (2, 2, 1, 'P')",
    "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, TOTALIZADOR) values (1, 1, 'Fixação', 1, 'S')",
    "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, TOTALIZADOR) values (2, 2, 'Ferragens', 1, 'N')",
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO) values (1, 1, 'Venda')",
    "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, CLIENTE) values (1, 1, 'Fornecedor e Cliente', 'S', 'S')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO) values (1, 'CX', 'Caixa')",
    "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO) values (1, 1, 'Matriz')",
    "insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO) values (1, 1, 'Corte')",
    "insert into MEDIDAS (PK, CODIGO, DESCRICAO) values (1, 1, 'Diâmetro')",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_MARCAS, FK_CLASSIFICACAOFISCALIPI)"
    " values (1, 1, '0001', 'Parafuso', 1, 1)",
    "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, '0002', 'Arame')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, '0001', 'Parafuso')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (20, 2, '0002', 'Arame')",
    "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (1, 1, 1)",
    "insert into OPNOTAPRODUTO (PK, FK_PRODUTOS, FK_OPNOTAFISCAL) values (1, 1, 1)",
    "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (1, 1, 20, 2)",
    "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, REFERENCIA) values (1, 1, 1, 'F1')",
    "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (1, 1, 1)",
    "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
    " values (1, 1, 1)",
    "insert into COMPOSICAOGRADEPRODUTO (PK, FK_ATRIBUTOSGRADEPOSSIVEISPRODU, FK_GRADEPRODUTO) values (1, 1, 1)",
    "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 1, 1, 12.5)",
    "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
    " values (1, 1, 1, 0.5, 'M')",
    "insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, DESCRICAO) values (1, 1, 'Desenho')",
    "insert into CLIENTEPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, CODIGOPRODUTOCLIENTE) values (1, 1, 1, 'C1')",
    "insert into PRECOVENDAPORCLIENTE (PK, FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA) values (1, 1, 1, 10)",
    "insert into FERRAMENTASPRODUTO (PK, FK_PRODUTOS, FK_FERRAMENTAS) values (1, 1, 1)",
    "insert into PRODUTOSFCI (PK, FK_PRODUTOS, FK_EMPRESAS) values (1, 1, 1)",
    "insert into FASESPRODUCAOPRODUTO (PK, CODIGO, FK_FASESPRODUCAO, FK_PRODUTOS) values (1, 1, 1, 1)",
    "insert into MEDIDASPRODUTO (PK, FK_PRODUTOS, FK_MEDIDAS) values (1, 1, 1)",
    "insert into DADOSPRODUTOEMPRESA (PK, FK_PRODUTOS, FK_EMPRESAS) values (1, 1, 1)",
    "insert into PRODUTOSCOMBUSTIVEL (PK, FK_PRODUTOS, CODIGOANP) values (1, 1, 210203001)",
    "insert into MD_PRODUTOS (PK, FK_PRODUTOS, CARACTER) values (1, 1, 'x')",
    "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (1, 1, 20)",
};

// Every detail level: its query, the level it hangs from (empty: the
// product), its table, a column the test changes with the new value and
// how the database then shows it.
const struct {
  // Names the nested table's field in the parent's packet, and serves as the key under which
  // AbreProduto keeps that level in Detalhes.
  const char* Query;
  // A parent level must stand earlier in the table than its children, because AbreProduto opens
  // the levels in this order and looks the parent up among those already opened.
  const char* Mestre;
  const char* Tabela;
  const char* Coluna;
  // The new value is typed as the client would type it. Two rows, QOpNotaProduto and
  // QComposicaoGradeProduto, repeat the value already stored, so they test that the level survives
  // the save and not that it changes.
  const char* Novo;
  // The text as the database gives it, with the column's full scale: a QUANTIDADE typed as 3 comes
  // back as 3.000000.
  const char* NoBanco;
} NiveisProduto[] = {
    {"QGrupoPorProduto", "", "GRUPOPORPRODUTO", "FK_GRUPOPRODUTOS", "2", "2"},
    {"QOpNotaProduto", "", "OPNOTAPRODUTO", "FK_OPNOTAFISCAL", "1", "1"},
    {"QComposicaoProduto", "", "COMPOSICAOPRODUTO", "QUANTIDADE", "3", "3.000000"},
    {"QFornecedorProduto", "", "FORNECEDORPRODUTO", "REFERENCIA", "F2", "F2"},
    {"QGradesPossiveis", "", "GRADESPOSSIVEISPRODUTO", "FK_TIPOSGRADE", "2", "2"},
    {"QAtributosPossiveis", "QGradesPossiveis", "ATRIBUTOSGRADEPOSSIVIESPRODUTO", "FK_ATRIBUTOSTIPOSGRADE", "2",
     "2"},
    {"QGradeProduto", "", "GRADEPRODUTO", "DESCRICAO", "Parafuso Sextavado", "Parafuso Sextavado"},
    {"QComposicaoGradeProduto", "QGradeProduto", "COMPOSICAOGRADEPRODUTO", "FK_GRADEPRODUTO", "1", "1"},
    {"QPrecoVenda", "", "PRECOVENDA", "VALOR", "15", "15.000000"},
    {"QConversaoUnidade", "", "CONVERSAOUNIDADEPRODUTO", "FATOR", "4", "4.00000000"},
    {"QDocumentos", "", "DOCUMENTOSPRODUTO", "DESCRICAO", "Foto", "Foto"},
    {"QClienteProduto", "", "CLIENTEPRODUTO", "CODIGOPRODUTOCLIENTE", "C2", "C2"},
    {"QPrecoVendaCliente", "QClienteProduto", "PRECOVENDAPORCLIENTE", "PRECOVENDA", "11", "11.000000"},
    {"QFerramentas", "", "FERRAMENTASPRODUTO", "OBSERVACAO", "Afiar", "Afiar"},
    {"QProdutosFCI", "", "PRODUTOSFCI", "CODIGOFCI", "FCI-1", "FCI-1"},
    {"QFaseProducao", "", "FASESPRODUCAOPRODUTO", "OBSERVACAO", "Serra", "Serra"},
    {"QMedidasProduto", "", "MEDIDASPRODUTO", "OBSERVACAO", "Paquímetro", "Paquímetro"},
    {"QDadosProdutoEmpresa", "", "DADOSPRODUTOEMPRESA", "VALORICMSSUBSTITUTO", "7", "7.00"},
    {"QProdutosCombustivel", "", "PRODUTOSCOMBUSTIVEL", "DESCRICAOANP", "GLP", "GLP"},
    {"QMD_Produtos", "", "MD_PRODUTOS", "CARACTER", "y", "y"},
    {"QInsumosBeneficiamento", "", "INSUMOSPOSSIVEISBENEFICIAMENTO", "FK_GRADEPRODUTO", "1", "1"},
};

// Gives every test a server with the complete product, a logged-in connection and two channels on
// it, one for the product module and one for the library module. AbreProduto opens the packet with
// all its levels, and Valor reads the database directly to check what was really written.
class CadProdutos : public ::testing::Test {
protected:
  void SetUp() override {
    Executa(Banco.Banco, ProdutoCompleto);
    EntraComoAdministrador(*Conexao);
    Sh.ParentConnection = Conexao.get();
    Sh.ChildName = "DMCadProdutos";
    // The client's messages read the database through the library module.
    ShLib.ParentConnection = Conexao.get();
    ShLib.ChildName = "DMLib";
    // The environment object is shared by the whole program and receives a bare pointer to a
    // member of this fixture.
    KvAmbiente().RemoteServer = &ShLib;
  }
  // Takes the pointer back before ShLib is destroyed, so that the next test doesn't find one to an
  // object that is gone.
  void TearDown() override { KvAmbiente().RemoteServer = nullptr; }

  // The packet of product Pk (0: all of company 1), prices of table Tabela.
  // A new dataset on every call.
  void AbreProduto(int Pk, int Tabela = 1) {
    // The nested datasets are linked to fields of the product dataset, so they go before it is
    // replaced on the next line.
    Detalhes.clear();
    ProdutosAberto = std::make_unique<TKvClientDataSet>();
    TKvClientDataSet& Produtos = *ProdutosAberto;
    Produtos.RemoteServer = &Sh;
    Produtos.ProviderName = "dspCadProdutos";
    Produtos.FetchParams();
    // This table supplies the product's PrecoVenda1. The rows of QPrecoVenda are not limited to
    // it.
    Produtos.Params.ParamByName("iFK_TabelaPrecoVenda1").Value = TValor::Inteiro32(Tabela);
    Produtos.Params.ParamByName("Pk").Value = TValor::Inteiro32(Pk);
    Produtos.Params.ParamByName("FK_EMPRESAS").Value = TValor::Inteiro32(1);
    Produtos.Params.ParamByName("FK_GRUPOEMPRESAS").Value = TValor::Inteiro32(1);
    Produtos.Abre();
    for (const auto& N : NiveisProduto) {
      auto& D = Detalhes[N.Query];
      D = std::make_unique<TKvClientDataSet>();
      // An empty Mestre has the terminating zero as its first character, which selects the product
      // itself. The cast gives both branches the common base type, so that the result is a
      // reference and not a copy.
      TClientDataSet& Mestre = *N.Mestre ? static_cast<TClientDataSet&>(*Detalhes[N.Mestre]) : Produtos;
      D->SetDataSetField(&Mestre.FieldByName(N.Query));
    }
  }
  // The reference, like any taken from Detalhes, is good until the next AbreProduto, which
  // destroys the datasets and builds new ones.
  TKvClientDataSet& Produtos() { return *ProdutosAberto; }

  // Opens any other provider of the product module on the same channel as the packet. The
  // parameters must be fetched before they can be found by name.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Provedor, const std::map<std::string, TValor>& Valores) {
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = &Sh;
    D->ProviderName = Provedor;
    D->FetchParams();
    for (const auto& [Nome, Valor] : Valores) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }

  // Gives the first column of the first row. A query without rows answers "nenhuma", so a missing
  // row fails a comparison with a readable text instead of reading past the end of the list.
  std::string Valor(const std::string& Sql) {
    const TLinhas L = Linhas(Banco.Banco, Sql);
    return L.empty() ? "nenhuma" : L[0][0];
  }

  // The order matters on destruction, which runs backwards: the nested datasets in Detalhes go
  // before the product dataset they hang from, then the channels, the connection and last the
  // server.
  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  TKvSharedConnection Sh, ShLib;
  std::unique_ptr<TKvClientDataSet> ProdutosAberto;
  std::map<std::string, std::unique_ptr<TKvClientDataSet>> Detalhes;
};

}  // namespace

// Goes the whole way round: reads the packet, changes every level, saves once, checks each table
// in the database and then reads the packet again through the server.
TEST_F(CadProdutos, PacoteLidoAlteradoEmCadaNivelEGravado) {
  AbreProduto(1);
  ASSERT_EQ(Produtos().RecordCount(), 1);
  EXPECT_EQ(Produtos().FieldByName("DescricaoMarca").AsString(), "Marca Um");
  EXPECT_EQ(Produtos().FieldByName("ClassificaoFiscal").AsString(), "7318.15.00");
  EXPECT_EQ(Produtos().FieldByName("ClassFiscalReduzida").AsString(), "A");
  // The client writes decimals with a comma, while the texts read straight from the database have
  // a point.
  EXPECT_EQ(Produtos().FieldByName("PrecoVenda1").AsString(), "12,5");

  // The product is put into edit before its details are touched and posted after them, so that a
  // single save carries the changes of all levels.
  Produtos().Edit();
  Produtos().FieldByName("DESCRICAO").SetAsString("Parafuso Alterado");
  for (const auto& N : NiveisProduto) {
    SCOPED_TRACE(N.Query);
    TKvClientDataSet& D = *Detalhes[N.Query];
    // Every level must have exactly its one row before it is edited. A level that came back empty
    // stops the test here instead of failing later in a less obvious place.
    ASSERT_EQ(D.RecordCount(), 1);
    D.Edit();
    D.FieldByName(N.Coluna).SetAsString(N.Novo);
    D.Post();
  }
  Produtos().Post();
  ASSERT_TRUE(Produtos().GravaComTransacao());

  EXPECT_EQ(Valor("select DESCRICAO from PRODUTOS where PK = 1"), "Parafuso Alterado");
  for (const auto& N : NiveisProduto) {
    SCOPED_TRACE(N.Query);
    // Each detail row of ProdutoCompleto has key 1 in its own table, so one query pattern serves
    // every level.
    EXPECT_EQ(Valor(std::string("select ") + N.Coluna + " from " + N.Tabela + " where PK = 1"), N.NoBanco);
  }
  // The link of the composition row is not the packet's to write.
  EXPECT_EQ(Valor("select FK_ATRIBUTOSGRADEPOSSIVEISPRODU from COMPOSICAOGRADEPRODUTO where PK = 1"), "1");

  // Read again, every level shows what was saved.
    AbreProduto(1);
  EXPECT_EQ(Produtos().FieldByName("DESCRICAO").AsString(), "Parafuso Alterado");
  for (const auto& N : NiveisProduto) {
    SCOPED_TRACE(N.Query);
    EXPECT_EQ(Detalhes[N.Query]->RecordCount(), 1);
  }
  EXPECT_EQ(Detalhes["QGradeProduto"]->FieldByName("DESCRICAO").AsString(), "Parafuso Sextavado");
  // The same factor that the database shows as 4.00000000 reads as a plain 4 through the client's
  // field.
  EXPECT_EQ(Detalhes["QConversaoUnidade"]->FieldByName("FATOR").AsString(), "4");
}

TEST_F(CadProdutos, ApagaODetalheTodoOuRecusaOProdutoMovimentado) {
  // The stock movement names grid item 1, so the product can't go without leaving that movement
  // pointing at nothing.
  Executa(Banco.Banco, {"insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS) values (1, 1)"});
  AbreProduto(1);
  // The test deletes the product row alone and leaves its details untouched. What happens to them
  // is up to the save.
  Produtos().Delete();
  std::string Erro;
  // If the save raised nothing, Erro would stay empty and both searches below would fail.
  try {
    Produtos().GravaComTransacao();
  } catch (const EReconcileError& E) {
    Erro = E.what();
  }
  EXPECT_NE(Erro.find("Exclusão não realizada."), std::string::npos) << Erro;
  EXPECT_NE(Erro.find("LANCAMENTOESTOQUE"), std::string::npos) << Erro;
  // The grid item must still be there after the refusal, since a failed deletion has to leave the
  // details as they were.
  EXPECT_EQ(Valor("select count(*) from GRADEPRODUTO where FK_PRODUTOS = 1"), "1");

  Executa(Banco.Banco, {"delete from LANCAMENTOESTOQUE"});
    // Opens a new dataset, so the deletion refused above is not carried into the second attempt.
    AbreProduto(1);
  Produtos().Delete();
  ASSERT_TRUE(Produtos().GravaComTransacao());
  EXPECT_EQ(Valor("select count(*) from PRODUTOS where PK = 1"), "0");
  for (const auto& N : NiveisProduto) {
    SCOPED_TRACE(N.Tabela);
    // The count covers the whole table and not just product 1. GRADEPRODUTO keeps one row, item 20
    // of product 2. The other tables held rows of product 1 alone and must be empty.
    EXPECT_EQ(Valor(std::string("select count(*) from ") + N.Tabela), N.Tabela == std::string("GRADEPRODUTO") ? "1" : "0");
  }
}

TEST_F(CadProdutos, DetalhesDeLinhasQueNaoExistemMaisSaemDoPacote) {
  // The constraints have to go first, because they would refuse the deletion of a grid type, an
  // attribute or a price table that detail rows still name.
  Executa(Banco.Banco,
          {"alter table GRADESPOSSIVEISPRODUTO drop constraint FK_GRADESPOSSIVEISPR_TIPOSGRADE",
           "alter table ATRIBUTOSGRADEPOSSIVIESPRODUTO drop constraint FK_ATRIBUTOSGRA_ATRIBUTOSTIPOSG",
           "alter table PRECOVENDA drop constraint FK_PRECOVENDA_TABELAPRECOVEND"});
  // What is left is worked out from the keys. Possible grid 1 names the deleted type 1, so grid 2
  // remains. Under grid 2, attribute row 3 names the deleted attribute 1, so row 2 remains. Price
  // 1 names the deleted table 1, so price 2 with value 13 remains.
  Executa(Banco.Banco,
          {"insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (2, 1, 2)",
           "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
           " values (2, 2, 2)",
           "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO)"
           " values (3, 1, 2)",
           "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 1, 2, 13)",
           "delete from ATRIBUTOSTIPOSGRADE where PK = 1", "delete from TIPOSGRADE where PK = 1",
           "delete from TABELAPRECOVENDA where PK = 1"});
  // Asks for the prices of table 2, the one that still exists.
  AbreProduto(1, 2);
  EXPECT_EQ(Produtos().FieldByName("PrecoVenda1").AsString(), "13");
  TKvClientDataSet& Grades = *Detalhes["QGradesPossiveis"];
  // The orphaned rows are still in the database, so a count of 1 shows that the read leaves them
  // out.
  ASSERT_EQ(Grades.RecordCount(), 1);
  EXPECT_EQ(Grades.FieldByName("PK").AsInteger(), 2);
  ASSERT_EQ(Detalhes["QAtributosPossiveis"]->RecordCount(), 1);
  EXPECT_EQ(Detalhes["QAtributosPossiveis"]->FieldByName("PK").AsInteger(), 2);
  ASSERT_EQ(Detalhes["QPrecoVenda"]->RecordCount(), 1);
  EXPECT_EQ(Detalhes["QPrecoVenda"]->FieldByName("PK").AsInteger(), 2);
  // No price in the table asked for.
  AbreProduto(1, 3);
  // A product without a price in the table asked for shows null, not zero.
  EXPECT_TRUE(Produtos().FieldByName("PrecoVenda1").IsNull());
}

// A composition row inserted through the packet has no attribute until the
// companion rows are applied in the same transaction; a companion row whose
// key matches nothing changes nothing.
TEST_F(CadProdutos, ComposicaoDaGradeLigadaAoAtributoNaMesmaTransacao) {
  AbreProduto(1);
  // The companion dataset opens without rows. It serves to carry the attribute links beside the
  // product's packet.
  auto Aux = Abre("dspComposicaoGradeProduto", {});
  EXPECT_TRUE(Aux->IsEmpty());
  TKvClientDataSet& Composicao = *Detalhes["QComposicaoGradeProduto"];
  Produtos().Edit();
  // The new row belongs to the grid item on which QGradeProduto stands, here item 1, the product's
  // only one.
  Composicao.Append();
  Composicao.FieldByName("PK").SetAsInteger(500);
  // This value is set on purpose although the packet doesn't write it: the check below expects the
  // column to be null.
  Composicao.FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").SetAsInteger(1);
  Composicao.Post();
  Produtos().Post();
  ASSERT_TRUE(Produtos().GravaComTransacao());
  // The coalesce turns the null link into 0, since joining a null to a text would make the whole
  // result null. The 1 after the slash was never set by the test: it is the grid item the row was
  // appended under.
  EXPECT_EQ(Valor("select coalesce(FK_ATRIBUTOSGRADEPOSSIVEISPRODU, 0) || '/' || FK_GRADEPRODUTO"
                  " from COMPOSICAOGRADEPRODUTO where PK = 500"),
            "0/1");

    AbreProduto(1);
  // A new reference is needed, because the second AbreProduto destroyed the dataset behind
  // Composicao.
  TKvClientDataSet& Outra = *Detalhes["QComposicaoGradeProduto"];
  Produtos().Edit();
  Outra.Append();
  Outra.FieldByName("PK").SetAsInteger(501);
  Outra.Post();
  Produtos().Post();
  // The companion row carries the same key as the composition row just added, and that key is what
  // joins the two on the server.
  Aux->Append();
  Aux->FieldByName("PK").SetAsInteger(501);
  Aux->FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").SetAsInteger(1);
  Aux->Post();
  Aux->Append();
  // No composition row has key 999, so this one must neither insert a row nor make the save fail.
  Aux->FieldByName("PK").SetAsInteger(999);
  Aux->FieldByName("FK_ATRIBUTOSGRADEPOSSIVEISPRODU").SetAsInteger(1);
  Aux->Post();
  // The companion goes along with the product's packet in one transaction. Row 501 doesn't exist
  // before this save, so the link can take effect only if the packet's insert comes first.
  ASSERT_TRUE(Produtos().GravaComTransacao({Aux.get()}));
  EXPECT_EQ(Valor("select FK_ATRIBUTOSGRADEPOSSIVEISPRODU from COMPOSICAOGRADEPRODUTO where PK = 501"), "1");
  // The three are the fixture's row 1 and the rows 500 and 501. A fourth would mean that key 999
  // had been inserted.
  EXPECT_EQ(Valor("select count(*) from COMPOSICAOGRADEPRODUTO"), "3");
}

// New grid items saved through the packet: a column the row leaves null
// takes the table's default (an item without the flag is active), a value
// given is written as it is.
TEST_F(CadProdutos, ItemNovoDaGradeSemOAtivoFicaAtivo) {
  // The three cases tell a default from a given value: 601 gets 'S' from the table, 602 must keep
  // its 'N', and 603 gives the same 'S' itself.
  const struct {
    int Pk;
    const char* Ativo;  // nullptr: left null
    const char* NoBanco;
  } Casos[] = {{601, nullptr, "S"}, {602, "N", "N"}, {603, "S", "S"}};
  AbreProduto(1);
  TKvClientDataSet& Itens = *Detalhes["QGradeProduto"];
  Produtos().Edit();
  for (const auto& C : Casos) {
    Itens.Append();
    Itens.FieldByName("PK").SetAsInteger(C.Pk);
    Itens.FieldByName("CODIGOPRODUTO").SetAsString("0001." + std::to_string(C.Pk));
    Itens.FieldByName("DESCRICAO").SetAsString("Parafuso");
    // The field must not be touched at all for a null pointer, since an empty text would be a
    // value and not a missing one.
    if (C.Ativo) Itens.FieldByName("ATIVO").SetAsString(C.Ativo);
    Itens.Post();
  }
  Produtos().Post();
  ASSERT_TRUE(Produtos().GravaComTransacao());
  // The rows are read from the database and not from the dataset, because the default is filled in
  // there.
  for (const auto& C : Casos)
    EXPECT_EQ(Valor("select ATIVO from GRADEPRODUTO where PK = " + std::to_string(C.Pk)), C.NoBanco) << C.Pk;
}

TEST_F(CadProdutos, ServicosDeCodigoEConfiguracao) {
  // Company 2 gets a mask with a level but no store settings, for the last check. Product 5, with
  // code '01.' and blanks, is the family of product 6, '01.001'.
  Executa(Banco.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'Sem Configuração')",
                        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOGRADE) values (1, 1, 3)",
                        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOGRADE) values (2, 2, 3)",
                        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, COMPOECODIGOBARRA)"
                        " values (1, 1, 1, 3, 'S')",
                        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, COMPOECODIGOBARRA)"
                        " values (2, 1, 2, 4, 'N')",
                        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO) values (3, 2, 1, 3)",
                        "update CONFIGURACAOLOJA set GRADESEQUENCIAL = 'S' where FK_EMPRESAS = 1",
                        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (5, 1, '01.   ', 'Família')",
                        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (6, 1, '01.001', 'Item')"});
  // The update above changes nothing if company 1 has no settings row, so one is inserted in that
  // case. Either way GRADESEQUENCIAL ends up as 'S'.
  if (Valor("select count(*) from CONFIGURACAOLOJA where FK_EMPRESAS = 1") == "0")
    Executa(Banco.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADESEQUENCIAL) values (1, 1, 'S')"});

  // A code with trailing blanks after its final "." is a level.
  auto Niveis = Abre("dspListaNiveisProdutos", {{"FK_EMPRESAS", TValor::Inteiro32(1)}, {"FK_GRUPOEMPRESAS", TValor::Inteiro32(1)}});
  ASSERT_EQ(Niveis->RecordCount(), 1);
  EXPECT_EQ(Niveis->FieldByName("DESCRICAO").AsString(), "Família");
  // The part of '01.001' up to its point leads to the family with code '01.', so the answer is key
  // 5. Product 6 must hold the same key as its parent in the table.
  auto Pai = Abre("dspPaiCodigoProduto", {{"CodigoProduto", TValor::Texto("01.001")},
                                          {"FK_Empresas", TValor::Inteiro32(1)},
                                          {"FK_GrupoEmpresas", TValor::Inteiro32(1)}});
  EXPECT_EQ(Pai->FieldByName("RESULT").AsInteger(), 5);
  EXPECT_EQ(Valor("select FK_PRODUTONIVELPAI from PRODUTOS where PK = 6"), "5");

  // One row comes back for each level of the company's mask, two here. Each joins three sources:
  // COMPOECODIGOBARRA from the level, TAMANHOGRADE from the mask and GRADESEQUENCIAL from the
  // store settings.
  auto Config = Abre("dspConfigCodigoBarra", {{"FK_EMPRESAS", TValor::Inteiro32(1)}, {"FK_GRUPOEMPRESAS", TValor::Inteiro32(0)}});
  ASSERT_EQ(Config->RecordCount(), 2);
  EXPECT_EQ(Config->FieldByName("COMPOECODIGOBARRA").AsString(), "S");
  EXPECT_EQ(Config->FieldByName("TAMANHOGRADE").AsInteger(), 3);
  EXPECT_EQ(Config->FieldByName("GRADESEQUENCIAL").AsString(), "S");
  // A company without a store settings row: no row, though it has a mask.
  auto SemLinha = Abre("dspConfigCodigoBarra", {{"FK_EMPRESAS", TValor::Inteiro32(2)}, {"FK_GRUPOEMPRESAS", TValor::Inteiro32(0)}});
  EXPECT_TRUE(SemLinha->IsEmpty());
}

// The bulk change's filters, case by case over four products.
TEST_F(CadProdutos, FiltrosDaAlteracaoEmLote) {
  // The unfiltered order 5;2;1;3 follows from these rows: product 5 has no reduced description and
  // comes first, then ARAME, PARAFUSO and porca. Product 4 is a level, with a code ending in a
  // point and blanks, and appears in no result. Product 1 is in groups 1 and 2 and must still come
  // out once.
  Executa(Banco.Banco,
          {"update PRODUTOS set ATIVO = 'S', CEST = '01.001.00', ALIQUOTAIPI = 5, DESCRICAOALTERNATIVA = 'PARAFUSO'"
           " where PK = 1",
           "update PRODUTOS set ATIVO = 'S', CEST = null, ALIQUOTAIPI = 0, DESCRICAOALTERNATIVA = 'ARAME' where PK = 2",
           // Without a reduced description a product matches no description typed.
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (5, 1, '0005', 'Prego', 'S')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CEST, DESCRICAOALTERNATIVA)"
           " values (3, 1, '0003', 'Porca', 'S', '', 'porca')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (4, 1, '00.   ', 'Nível', 'S')",
           "insert into GRUPOPORPRODUTO (PK, FK_GRUPOPRODUTOS, FK_PRODUTOS) values (2, 2, 1)"});
  // Each case names only the parameters that differ from the neutral set built in the loop. A
  // family code is compared from the start of the product's code and without its trailing blanks:
  // '000' finds all four, '0003' with blanks finds product 3, and '01' finds none, although 0001
  // contains it.
  const struct {
    const char* Caso;
    std::map<std::string, TValor> Valores;
    const char* Chaves;
  } Casos[] = {
      {"sem filtro: uma linha por produto, pela descrição reduzida", {}, "5;2;1;3;"},
      {"grupo 2", {{"iPkGrupoProduto", TValor::Inteiro32(2)}}, "1;"},
      {"CEST vazio com N não filtra", {{"sSoNaoInformadoCEST", TValor::Texto("N")}}, "5;2;1;3;"},
      {"CEST S: só os que não têm", {{"sSoNaoInformadoCEST", TValor::Texto("S")}}, "5;2;3;"},
      {"CEST N com valor", {{"sCEST", TValor::Texto("01.001.00")}}, "1;"},
      {"IPI S: nulo ou zero", {{"sSoNaoInformadoAliqIPI", TValor::Texto("S")}}, "5;2;3;"},
      {"IPI N 5", {{"dAliquotaIPI", TValor::Inteiro32(5)}}, "1;"},
      {"outra marca", {{"sSoNaoInformadoMarca", TValor::Texto("X")}}, ""},
      {"descrição sem caixa", {{"sDescricaoProduto", TValor::Texto("Porc")}}, "3;"},
      {"família", {{"sCodigoFamiliaProduto", TValor::Texto("000")}}, "5;2;1;3;"},
      {"família com brancos", {{"sCodigoFamiliaProduto", TValor::Texto("0003  ")}}, "3;"},
      {"outra família", {{"sCodigoFamiliaProduto", TValor::Texto("01")}}, ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // These values filter nothing. An empty CEST arrives as its input mask, blanks between the
    // points, and has to count as not filled in.
    std::map<std::string, TValor> V = {{"Fk_Empresas", TValor::Inteiro32(1)},
                                       {"Fk_GrupoEmpresas", TValor::Inteiro32(1)},
                                       {"sCodigoFamiliaProduto", TValor::Texto("")},
                                       {"sDescricaoProduto", TValor::Texto("")},
                                       {"sCEST", TValor::Texto("  .   .  ")}};
    // With 'N' the accompanying value decides: zero or blank leaves the column out of the filter,
    // and any other value must match. With 'S' the products lacking the value are wanted, so CEST
    // 'S' finds null in 5 and 2 and the empty text in 3.
    for (const char* Flag : {"sSoNaoInformadoMarca", "sSoNaoInformadoClassFiscal", "sSoNaoInformadoAliqII",
                             "sSoNaoInformadoAliqICMS", "sSoNaoInformadoRedICMS", "sSoNaoInformadoIVA",
                             "sSoNaoInformadoCEST", "sSoNaoInformadoAliqIPI", "sSoNaoInformadoAliqPIS",
                             "sSoNaoInformadoAliqCOFINS"})
      V[Flag] = TValor::Texto("N");
    for (const char* Zero : {"iPkTipoProduto", "iPkOrigemMaterial", "iPkGrupoProduto", "iPkUnidadeMedida",
                             "iPkSituacaoTributariaIcms", "iPkSituacaoTributariaIpi", "iPkSituacaoTributariaPis",
                             "iPkSituacaoTributariaCofins", "iFK_Entidades", "iPkMarcas", "iPkClassFiscal"})
      V[Zero] = TValor::Inteiro32(0);
    // Zero means no filter while the flag is 'N'. Product 2 has a real ALIQUOTAIPI of 0, and it is
    // the flag 'S' that selects it, together with the nulls of 5 and 3.
    for (const char* Zero : {"dAliquotaII", "dAliquotaICMS", "dReducaoICMS", "dIVASubTribICMS", "dAliquotaIPI",
                             "dAliquotaPIS", "dAliquotaCOFINS"})
      V[Zero] = TValor::Inteiro32(0);
    // The case's own values come last and replace the neutral ones by assignment. An insert would
    // keep the entry already in the map, and the case would test nothing.
    for (const auto& [Nome, Valor] : C.Valores) V[Nome] = Valor;
    auto D = Abre("dspAlteracaoProdutosLote", V);
    std::string Chaves;
    // The keys are joined in the order received, so each case checks the sorting and any repeated
    // product as well as the selection.
    for (D->First(); !D->Eof(); D->Next()) Chaves += D->FieldByName("PK").AsString() + ";";
    EXPECT_EQ(Chaves, C.Chaves);
  }
}
