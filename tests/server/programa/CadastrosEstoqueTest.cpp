// The modules of the registrations that classify products and shape stock
// and production, over the protocol: select kinds within the company scope,
// unit conversions seen from both units, the inventory posting and the
// components of a product's phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "Lib/core/KvClientDataSet.h"
#include "platform/data/Field.h"
#include "tests/server/comum/BancoTeste.h"
#include "tests/server/comum/ServidorTeste.h"

namespace {

// Tests write their rows straight into the database, open providers through Abre and compare what
// the client sees with what Consulta reads from the tables. The server is declared first because
// the database and the connection are made from it, and the module connections last so that they
// are destroyed before the connection they point to.
class CadastrosEstoque : public ::testing::Test {
protected:
  // Company 2 in company 1's group, company 3 outside it.
  void SetUp() override {
    // Only companies 2 and 3 are added; company 1 and group 1 must already be in the test
    // database.
    Executa(Banco.Banco, {"insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'Filial', 1)",
                          "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'Outra')"});
    EntraComoAdministrador(*Conexao);
  }

  // The provider of the module opened with those parameters; company 1 of
  // group 1 unless they say otherwise.
  std::unique_ptr<TKvClientDataSet> Abre(const std::string& Modulo, const std::string& Provedor,
                                         std::map<std::string, TValor> Valores = {}) {
    // One shared connection for each module name, made on first use. Later calls for the same
    // module, such as the several opens of DMLctoInventario, go through the same one.
    auto& Sh = Modulos[Modulo];
    if (!Sh) {
      Sh = std::make_unique<TKvSharedConnection>();
      Sh->ParentConnection = Conexao.get();
      Sh->ChildName = Modulo;
    }
    auto D = std::make_unique<TKvClientDataSet>();
    D->RemoteServer = Sh.get();
    D->ProviderName = Provedor;
    D->FetchParams();
    // try_emplace leaves a value the caller gave: a test passing company 3 keeps 3, the others get
    // 1. The map's names are case sensitive, so iFK_Empresas doesn't replace this default but
    // stands beside it.
    Valores.try_emplace("FK_EMPRESAS", TValor::Inteiro32(1));
    Valores.try_emplace("FK_GRUPOEMPRESAS", TValor::Inteiro32(1));
    // Parameters the provider doesn't have are skipped, which lets the two defaults be offered to
    // every provider. A misspelt name is skipped just as silently, so the provider then runs
    // without that value.
    for (const auto& [Nome, Valor] : Valores)
      if (D->Params.FindParam(Nome)) D->Params.ParamByName(Nome).Value = Valor;
    D->Abre();
    return D;
  }

  // Keeps the order the rows arrive in, so comparing the result with a list checks the provider's
  // ordering too. A test that doesn't care about order sorts the result itself.
  std::vector<std::string> Coluna(TKvClientDataSet& D, const std::string& Campo) {
    std::vector<std::string> R;
    for (D.First(); !D.Eof(); D.Next()) R.push_back(D.FieldByName(Campo).AsString());
    return R;
  }

  // Reads the database directly, past the server and the client, to see what was really stored.
  TLinhas Consulta(const std::string& Sql) { return Linhas(Banco.Banco, Sql); }

  TServidorTeste Servidor;
  TBancoTeste Banco{Servidor.Arquivo()};
  std::unique_ptr<TKvSocketConnection> Conexao = Servidor.Conecta();
  std::map<std::string, std::unique_ptr<TKvSharedConnection>> Modulos;
};

}  // namespace

// Company 1 and company 2 share group 1; company 3 is outside it. Rows of
// company 1 (code 5), of the group (code 9, company 2) and of company 3
// (codes 1 and 20): the smallest and largest codes are those of the scope.
TEST_F(CadastrosEstoque, TipoSelectNoEscopoDaEmpresa) {
  // The code column is named apart because ESTOQUE calls it CODIGOESTOQUE while the other tables
  // call it CODIGO.
  const struct {
    const char* Modulo;
    const char* Provedor;
    const char* Tabela;
    const char* Codigo;
  } Casos[] = {
      {"DMCadGrupoProdutos", "dspCadGrupoProdutos", "GRUPOPRODUTOS", "CODIGO"},
      {"DMCadTiposGrupoProduto", "dspTiposGrupoProduto", "TIPOSGRUPOPRODUTO", "CODIGO"},
      {"DMCadTiposGrade", "dspCadTiposGrade", "TIPOSGRADE", "CODIGO"},
      {"DMCadEstoques", "dspCadEstoques", "ESTOQUE", "CODIGOESTOQUE"},
      {"DMCadFerramentas", "dspFerramentas", "FERRAMENTAS", "CODIGO"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Provedor);
    const std::string Insere =
        std::string("insert into ") + C.Tabela + " (PK, " + C.Codigo + ", FK_EMPRESAS, FK_GRUPOEMPRESAS) values ";
    // Company 3 holds both the lowest code, 1, and the highest, 20. A provider that forgot the
    // scope would answer key 3 or 4 instead of 1 or 2.
    Executa(Banco.Banco, {Insere + "(1, 5, 1, null)", Insere + "(2, 9, 2, 1)", Insere + "(3, 1, 3, null)",
                          Insere + "(4, 20, 3, null)"});
    // Within the scope the codes are 5 and 9. Kind 1 takes the smallest, key 1; kind 2 the
    // largest, key 2; kind 3 the row of the Pk parameter; kind 4 all of them by code.
    const struct {
      int TipoSelect;
      std::vector<std::string> Pks;
    } Selecoes[] = {{1, {"1"}}, {2, {"2"}}, {3, {"2"}}, {4, {"1", "2"}}};
    for (const auto& S : Selecoes) {
      SCOPED_TRACE(S.TipoSelect);
      // Pk is 2 for all four kinds but decides only kind 3: kind 1 still answers key 1, and kind 4
      // both rows.
      auto D =
          Abre(C.Modulo, C.Provedor, {{"TipoSelect", TValor::Inteiro32(S.TipoSelect)}, {"Pk", TValor::Inteiro32(2)}});
      EXPECT_EQ(Coluna(*D, "PK"), S.Pks);
    }
    // Company 3 sees only its own rows.
    auto D = Abre(C.Modulo, C.Provedor,
                  {{"TipoSelect", TValor::Inteiro32(1)},
                   {"FK_EMPRESAS", TValor::Inteiro32(3)},
                   {"FK_GRUPOEMPRESAS", TValor::Inteiro32(0)}});
    // For company 3, with group 0, the smallest code is 1, that of key 3; the rows with codes 5
    // and 9 are now the ones left out.
    EXPECT_EQ(Coluna(*D, "PK"), std::vector<std::string>{"3"});
  }
}

// One key or all within the company scope; brands and measures belong to
// every company.
TEST_F(CadastrosEstoque, UmaChaveOuTodas) {
  // In the tables with a company, key 1 is of company 1, key 2 of company 2 through group 1, and
  // key 3 of company 3. Key 3 repeats the code of key 1, which shows that codes may be equal in
  // different companies. Brands and measures are inserted without a company.
  Executa(Banco.Banco,
          {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, FK_EMPRESAS) values (1, 'UN', 1)",
           "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (2, 'CX', 2, 1)",
           "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, FK_EMPRESAS) values (3, 'UN', 3)",
           "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS) values (1, 1, 1)",
           "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (2, 2, 2, 1)",
           "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS) values (3, 1, 3)",
           "insert into FASESPRODUCAO (PK, CODIGO, FK_EMPRESAS) values (1, 1, 1)",
           "insert into FASESPRODUCAO (PK, CODIGO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (2, 2, 2, 1)",
           "insert into FASESPRODUCAO (PK, CODIGO, FK_EMPRESAS) values (3, 1, 3)",
           "insert into MARCAS (PK, CODIGO) values (1, 1)", "insert into MARCAS (PK, CODIGO) values (2, 2)",
           "insert into MARCAS (PK, CODIGO) values (3, 3)", "insert into MEDIDAS (PK, CODIGO) values (1, 1)",
           "insert into MEDIDAS (PK, CODIGO) values (2, 2)", "insert into MEDIDAS (PK, CODIGO) values (3, 3)"});
  // The expected keys for key 0: company 3's row is missing from the first three lists and present
  // in the last two.
  const struct {
    const char* Modulo;
    const char* Provedor;
    std::vector<std::string> Todas;
  } Casos[] = {
      {"DMCadUnidadeFisica", "dspCadUnidadeFisica", {"1", "2"}},
      {"DMCadOpFisicaEstoque", "dspCadOpFiscaEstoque", {"1", "2"}},
      {"DMCadFasesProducao", "dspFasesProducao", {"1", "2"}},
      {"DMCadMarcas", "dspMarcas", {"1", "2", "3"}},
      {"DMCadMedidas", "dspMedidas", {"1", "2", "3"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Provedor);
    auto Todas = Abre(C.Modulo, C.Provedor, {{"Pk", TValor::Inteiro32(0)}});
    auto Pks = Coluna(*Todas, "PK");
    // The order of the full list is not part of this test, so the keys are sorted before
    // comparing.
    std::sort(Pks.begin(), Pks.end());
    EXPECT_EQ(Pks, C.Todas);
    // Key 2 is company 2's row in the scoped tables, so a single key also reaches a row shared
    // through the group.
    auto Uma = Abre(C.Modulo, C.Provedor, {{"Pk", TValor::Inteiro32(2)}});
    EXPECT_EQ(Coluna(*Uma, "PK"), std::vector<std::string>{"2"});
  }
}

// The two stock places of an operation come with their codes and names.
TEST_F(CadastrosEstoque, OperacaoComOsDoisEstoques) {
  // Operation 1 names both stocks, while operation 2 names only the first and leaves the second
  // null.
  Executa(
      Banco.Banco,
      {"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_EMPRESAS) values (1, 1, 'Loja', 1)",
       "insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_EMPRESAS) values (2, 7, 'Depósito', 1)",
       "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS, FK_ESTOQUELCTO1, FK_ESTOQUELCTO2)"
       " values (1, 1, 1, 1, 2)",
       "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS, FK_ESTOQUELCTO1) values (2, 2, 1, 2)"});
  auto D = Abre("DMCadOpFisicaEstoque", "dspCadOpFiscaEstoque", {{"Pk", TValor::Inteiro32(0)}});
  // Grouped by key, so the comparison holds in whatever order the operations arrive.
  std::map<std::string, std::vector<std::string>> PorPk;
  for (D->First(); !D->Eof(); D->Next())
    for (const char* Campo :
         {"CodigoEstoqueLct1", "DescricaoEstoqueLct1", "CodigoEstoqueLct2", "DescricaoEstoqueLcto2"})
      PorPk[D->FieldByName("PK").AsString()].push_back(D->FieldByName(Campo).AsString());
  EXPECT_EQ(PorPk["1"], (std::vector<std::string>{"1", "Loja", "7", "Depósito"}));
  // An operation without a second stock must still be listed, with that stock's code and name
  // blank.
  EXPECT_EQ(PorPk["2"], (std::vector<std::string>{"7", "Depósito", "", ""}));
}

// A conversion entered under the larger unit shows under the reduced one
// with the same factor, eight decimals kept; a unit larger in one
// conversion and reduced in another shows each once.
TEST_F(CadastrosEstoque, ConversaoVistaDasDuasUnidades) {
  Executa(Banco.Banco,
          {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_EMPRESAS) values (1, 'UN', 'Unidade', 1)",
           "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_EMPRESAS) values (2, 'CX', 'Caixa', 1)",
           "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_EMPRESAS) values (3, 'PL', 'Palete', 1)"});
  // Each factor is written twice: with the decimal comma the client takes and shows, and with the
  // point the query returns. The first needs thirteen digits in all, the second is the smallest
  // step that eight decimals can hold, so rounding or a shorter scale would change one of them.
  const struct {
    int Maior, Menor;
    const char* Fator;
    const char* NoBanco;
  } Conversoes[] = {{2, 1, "12345,12345678", "12345.12345678"}, {3, 2, "0,00000001", "0.00000001"}};
  // Runs on across the passes, giving the two conversions keys 1 and 2.
  int Pk = 1;
  for (const auto& C : Conversoes) {
    SCOPED_TRACE(C.Fator);
    // Opened by the larger unit, under which the conversion is entered: unit 2 in the first pass,
    // unit 3 in the second.
    auto Unidade = Abre("DMCadUnidadeFisica", "dspCadUnidadeFisica", {{"Pk", TValor::Inteiro32(C.Maior)}});
    TKvClientDataSet Reduzidas;
    Reduzidas.SetDataSetField(&Unidade->FieldByName("QUnidadesReduzidas"));
    Reduzidas.Append();
    // Append already fills the link to the larger unit from the master row, so only the key, the
    // reduced unit and the factor are set below.
    EXPECT_EQ(Reduzidas.FieldByName("FK_UNIDADEACRESCIDA").AsInteger(), C.Maior);
    Reduzidas.FieldByName("PK").SetAsString(std::to_string(Pk++));
    Reduzidas.FieldByName("FK_UNIDADEREDUZIDA").SetAsString(std::to_string(C.Menor));
    Reduzidas.FieldByName("FATOR").SetAsString(C.Fator);
    Reduzidas.Post();
    // The conversion belongs to the unit's packet, so it is the unit that is saved.
    ASSERT_TRUE(Unidade->GravaComTransacao());
    // Pk was already advanced when the row got its key, hence the step back: in the first pass Pk
    // is 2 and the row is 1.
    EXPECT_EQ(Consulta("select FATOR from CONVERSAOUNIDADEMEDIDA where PK = " + std::to_string(Pk - 1)),
              (TLinhas{{C.NoBanco}}));

    // The same conversion from the other side: the reduced unit is opened and lists the larger
    // ones it belongs to.
    auto Menor = Abre("DMCadUnidadeFisica", "dspCadUnidadeFisica", {{"Pk", TValor::Inteiro32(C.Menor)}});
    TKvClientDataSet Acrescidas;
    Acrescidas.SetDataSetField(&Menor->FieldByName("QUnidadesAcrescidas"));
    // Exactly one in each pass: unit 1 is reduced only from CX, and unit 2 only from PL. The
    // conversion from CX to UN, where unit 2 is the larger, must not show up here.
    ASSERT_EQ(Acrescidas.RecordCount(), 1);
    EXPECT_EQ(Acrescidas.FieldByName("FATOR").AsString(), C.Fator);
    EXPECT_EQ(Acrescidas.FieldByName("CODIGOUNIDADE").AsString(), C.Maior == 2 ? "CX" : "PL");
  }
  // Unit 2 plays both parts: it is reduced in the conversion of PL and larger in that of UN. Each
  // detail must show only the opposite unit of its own side.
  auto Caixa = Abre("DMCadUnidadeFisica", "dspCadUnidadeFisica", {{"Pk", TValor::Inteiro32(2)}});
  TKvClientDataSet Acrescidas, Reduzidas;
  Acrescidas.SetDataSetField(&Caixa->FieldByName("QUnidadesAcrescidas"));
  Reduzidas.SetDataSetField(&Caixa->FieldByName("QUnidadesReduzidas"));
  EXPECT_EQ(Coluna(Acrescidas, "CODIGOUNIDADE"), std::vector<std::string>{"PL"});
  EXPECT_EQ(Coluna(Reduzidas, "CODIGOUNIDADE"), std::vector<std::string>{"UN"});
  EXPECT_EQ(Coluna(Reduzidas, "DESCRICAO"), std::vector<std::string>{"Unidade"});
}

// The inventory provider answers no rows; a posting sent without a key gets
// the database's.
TEST_F(CadastrosEstoque, LancamentoDeInventarioComChaveDoBanco) {
  // The 'Nota' posting is inserted without a key as well, so it takes one from the database and
  // serves as the point of comparison for the key given to the count.
  Executa(Banco.Banco,
          {"insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO) values (1, 1, '0001')",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (1, 1, '0001')",
           "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS) values (1, 1, 1)",
           "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, DOCUMENTO) values (1, 1, 'Nota')"});
  auto D = Abre("DMLctoInventario", "dspLctoInventario");
  EXPECT_EQ(D->RecordCount(), 0);
  // Lets Post accept the row while its key is still blank; the key is given only when the row is
  // saved.
  D->FieldByName("PK").Required = false;
  D->Append();
  // The values are set as text by field name, and the missing PK is deliberate.
  for (const auto& [Campo, Valor] : std::map<std::string, std::string>{{"FK_GRADEPRODUTOS", "1"},
                                                                       {"FK_OPFISICAESTOQUE", "1"},
                                                                       {"FK_EMPRESAS", "1"},
                                                                       {"DOCUMENTO", "Inventario"},
                                                                       {"QUANTIDADE", "3"},
                                                                       {"VALORUNITARIO", "0"},
                                                                       {"VALORTOTAL", "0"},
                                                                       {"INVENTARIO", "S"}})
    D->FieldByName(Campo).SetAsString(Valor);
  D->Post();
  ASSERT_TRUE(D->GravaComTransacao());
  // The key follows the earlier posting's, from the same generator.
  EXPECT_EQ(Consulta("select I.FK_OPFISICAESTOQUE, I.QUANTIDADE, I.INVENTARIO, I.VALORTOTAL, I.PK - N.PK"
                     " from LANCAMENTOESTOQUE I, LANCAMENTOESTOQUE N"
                     " where I.DOCUMENTO = 'Inventario' and N.DOCUMENTO = 'Nota'"),
            (TLinhas{{"1", "3.000000", "S", "0.00", "1"}}));
  // Still no rows although the posting is now stored: the provider serves to insert, not to list.
  EXPECT_EQ(Abre("DMLctoInventario", "dspLctoInventario")->RecordCount(), 0);
}

// A count over the protocol: the stock's products with their figures, the
// movement the procedure posts answering its key, the figures read back,
// the lot rows written for it, and the lots with a balance in the stock,
// read only.
TEST_F(CadastrosEstoque, ContagemPelosProvedoresDoInventario) {
  // The starting position is 5 units worth 30 in stock 1, all in lot A. Operation 1 enters the
  // stock ('E') and operation 2 leaves it ('S'). Lot B exists but has no movement yet.
  Executa(
      Banco.Banco,
      {"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
       "insert into ESTOQUE (PK, FK_EMPRESAS, FK_TIPOESTOQUE, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 1, 'LOJA')",
       "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1,"
       " PERMITENEGATPRIMEIRO) values (1, 1, 1, 'E', 1, 'S')",
       "insert into OPFISICAESTOQUE (PK, CODIGOOPFISICAESTOQUE, FK_EMPRESAS, PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1,"
       " PERMITENEGATPRIMEIRO) values (2, 2, 1, 'S', 1, 'S')",
       "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, ATIVO, CONTROLAESTOQUE, FK_UNIDADEESTOQUE,"
       " CONTROLALOTEPRODUTO) values (1, 1, 'T01', 'S', 'S', 1, 'S')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, ATIVO) values (1, 1, 'T01', 'S')",
       "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (1, 1, 1, 'A')",
       "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (2, 1, 1, 'B')",
       "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA,"
       " DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (900, 1, 1, 1, 1, '2027-03-01', 5, 30)",
       "insert into MOVTOLOTEPRODUTO (FK_LANCAMENTOESTOQUE, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA,"
       " ORDEMLANCAMENTO) values (900, 1, 1, 5, 'E', 1)"});
  // The date is 5 March 2027, after the entry of 1 March, so the entry counts in the balance.
  const std::map<std::string, TValor> Filtros{
      {"iFK_Estoque", TValor::Inteiro32(1)},       {"iFK_Empresas", TValor::Inteiro32(1)},
      {"iFK_GrupoEmpresas", TValor::Inteiro32(1)}, {"dLancamento", Data(2027, 3, 5)},
      {"sCodigoFamilia", TValor::Texto("")},       {"sProdutosAtivos", TValor::Texto("S")}};
  auto Produtos = Abre("DMLctoInventario", "dspProdutosInventario", Filtros);
  EXPECT_EQ(Coluna(*Produtos, "CodigoProduto"), std::vector<std::string>{"T01"});
  // The balance of 5 is the single entry; S tells that the product is controlled by lot.
  EXPECT_EQ(
      Produtos->FieldByName("SaldoAtual").AsString() + " " + Produtos->FieldByName("ControlaLoteProduto").AsString(),
      "5 S");

  // Opening this provider is what posts the movement: the parameters carry the count and the
  // answer is a row with the new key. Opening it again would therefore post again. The adjustment
  // is of type E with 1 unit, and the stock value is passed as null.
  auto Lancamento = Abre("DMLctoInventario", "dspInsereLctoInventario",
                         {{"iFK_OpFisicaEntrada", TValor::Inteiro32(1)},
                          {"iFK_OpFisicaSaida", TValor::Inteiro32(2)},
                          {"iFK_GradeProduto", TValor::Inteiro32(1)},
                          {"iFK_UnidadeMedida", TValor::Inteiro32(1)},
                          {"iFK_Empresas", TValor::Inteiro32(1)},
                          {"iFK_Entidades", TValor::Inteiro32(0)},
                          {"dLancamento", Data(2027, 3, 5)},
                          {"sObservacao", TValor::Texto("Contagem")},
                          {"sTipoAjusteQtde", TValor::Texto("E")},
                          {"nQuantidadeALancar", TValor::Inteiro32(1)},
                          {"nValorEstoqueApurado", TValor()}});
  // The key ties the lot rows below to this movement, so it has to be read before they are
  // written.
  const int Chave = Lancamento->FieldByName("iPkLctoEstoque").AsInteger();
  // The movement is already in the table without any save from the client, and it is marked as
  // inventory.
  EXPECT_EQ(
      Consulta("select QUANTIDADE, INVENTARIO, DOCUMENTO from LANCAMENTOESTOQUE where PK = " + std::to_string(Chave)),
      (TLinhas{{"1.000000", "S", "Inventario"}}));

  // Posting the movement writes no lot rows, so the list for the new key starts empty and the
  // client adds them.
  auto Lotes = Abre("DMLctoInventario", "dspMovtoLoteProduto", {{"iFK_LancamentoEstoque", TValor::Inteiro32(Chave)}});
  EXPECT_EQ(Lotes->RecordCount(), 0);
  // As with the inventory posting, the row is posted without a key and the database supplies it.
  Lotes->FieldByName("Pk").Required = false;
  Lotes->Append();
  // The counted unit goes to lot 2, that is B, which gives B its first balance.
  for (const auto& [Campo, Valor] : std::map<std::string, std::string>{{"FK_LoteProduto", "2"},
                                                                       {"FK_LancamentoEstoque", std::to_string(Chave)},
                                                                       {"FK_Estoque", "1"},
                                                                       {"Quantidade", "1"},
                                                                       {"EntradaSaida", "E"},
                                                                       {"OrdemLancamento", "1"}})
    Lotes->FieldByName(Campo).SetAsString(Valor);
  Lotes->Post();
  ASSERT_TRUE(Lotes->GravaComTransacao());

  // Read after the posting, so these are the figures a user would see refreshed for the product.
  auto Figuras = Abre("DMLctoInventario", "dspRefreshProduto",
                      {{"iFk_Estoque", TValor::Inteiro32(1)},
                       {"iFk_Empresas", TValor::Inteiro32(1)},
                       {"iFK_GradeProduto", TValor::Inteiro32(1)},
                       {"dLancamento", Data(2027, 3, 5)}});
  // The 5 units worth 30 cost 6 each. The counted unit enters at that same cost, since no value
  // was given: 5 + 1 = 6 units and 30 + 6 = 36.
  EXPECT_EQ(Figuras->FieldByName("nSaldoAtualFisico").AsString() + " " +
                Figuras->FieldByName("nValorTotalEstoque").AsString(),
            "6 36");

  auto Saldos = Abre("DMLctoInventario", "dspLoteProduto",
                     {{"iFK_Empresas", TValor::Inteiro32(1)},
                      {"iFK_GradeProduto", TValor::Inteiro32(1)},
                      {"iFK_Estoque", TValor::Inteiro32(1)}});
  // B is listed only because of the lot row saved above: A keeps its 5 and B has 1. Before that
  // row, B had no movement at all.
  EXPECT_EQ(Coluna(*Saldos, "Numero"), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Coluna(*Saldos, "Saldo"), (std::vector<std::string>{"5", "1"}));
  Saldos->First();
  // The edit and its Post succeed in the client; the refusal comes only when the change is sent.
  Saldos->Edit();
  Saldos->FieldByName("Observacao").SetAsString("alterado");
  Saldos->Post();
  try {
    Saldos->GravaComTransacao();
    ADD_FAILURE() << "a lot written through the count's read-only provider";
  } catch (const std::exception& E) {
    // Only a part of the message is compared, and the whole text is printed if that part is
    // absent.
    EXPECT_NE(std::string(E.what()).find("somente de leitura"), std::string::npos) << E.what();
  }
  // Besides the error, the table itself must be unchanged.
  EXPECT_EQ(Consulta("select count(*) from LOTEPRODUTO where OBSERVACAO = 'alterado'"), (TLinhas{{"0"}}));
}

// A component added under a phase gets no link from the packet: the client
// fills it, and the phase then lists it with its grid item's code.
TEST_F(CadastrosEstoque, ComponenteDaFaseLigadoPeloCliente) {
  // The phase of the product has key 7, different from the phase's and the product's 1, so a link
  // filled with the wrong key would be noticed.
  Executa(Banco.Banco,
          {"insert into FASESPRODUCAO (PK, CODIGO, DESCRICAO) values (1, 1, 'Corte')",
           "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, PRECOCUSTO) values (1, 1, '0001', 2.5)",
           "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (1, 1, '0001', 'Chapa')",
           "insert into FASESPRODUCAOPRODUTO (PK, CODIGO, FK_FASESPRODUCAO, FK_PRODUTOS) values (7, 1, 1, 1)"});
  auto Fases = Abre("DMCadFasesProducaoProdutos", "dspFasesProducaoProduto", {{"FK_PRODUTOS", TValor::Inteiro32(1)}});
  ASSERT_EQ(Fases->RecordCount(), 1);
  EXPECT_EQ(Fases->FieldByName("DescricaoFasesProducao").AsString(), "Corte");
  {
    // Kept in its own block so that the detail is gone before Fases, whose field it is tied to, is
    // replaced below.
    TKvClientDataSet Composicao;
    Composicao.SetDataSetField(&Fases->FieldByName("QComposicaoProduto"));
    Composicao.Append();
    // Unlike the reduced units, whose link is filled on Append, this one stays null and has to be
    // set by hand to the master's key 7.
    EXPECT_TRUE(Composicao.FieldByName("FK_FASESPRODUCAOPRODUTO").IsNull());
    Composicao.FieldByName("PK").SetAsString("30");
    Composicao.FieldByName("FK_FASESPRODUCAOPRODUTO").SetAsString("7");
    Composicao.FieldByName("FK_PRODUTOS").SetAsString("1");
    Composicao.FieldByName("FK_GRADEPRODUTO").SetAsString("1");
    Composicao.FieldByName("QUANTIDADE").SetAsString("4");
    Composicao.Post();
    // Saved through the phase, since the component travels inside its packet.
    ASSERT_TRUE(Fases->GravaComTransacao());
  }
  Fases = Abre("DMCadFasesProducaoProdutos", "dspFasesProducaoProduto", {{"FK_PRODUTOS", TValor::Inteiro32(1)}});
  TKvClientDataSet Composicao;
  Composicao.SetDataSetField(&Fases->FieldByName("QComposicaoProduto"));
  ASSERT_EQ(Composicao.RecordCount(), 1);
  EXPECT_EQ(Composicao.FieldByName("CODIGOPRODUTO").AsString(), "0001");
  // The text is the grid item's: the product was inserted without a description, and 'Chapa'
  // stands only in GRADEPRODUTO.
  EXPECT_EQ(Composicao.FieldByName("DESCRICAOPRODUTOS").AsString(), "Chapa");
  // The cost comes from the product, stored as 2.5 and shown by the client with a decimal comma.
  EXPECT_EQ(Composicao.FieldByName("PRECOCUSTO").AsString(), "2,5");
}

// Tools keep the values of their user-defined fields in the same packet.
TEST_F(CadastrosEstoque, FerramentaComCamposDoUsuario) {
  Executa(Banco.Banco, {"insert into FERRAMENTAS (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (1, 1, 'Matriz', 1)"});
  // Kind 3 selects by key, so the packet holds just this tool with its nested fields.
  auto D =
      Abre("DMCadFerramentas", "dspFerramentas", {{"TipoSelect", TValor::Inteiro32(3)}, {"Pk", TValor::Inteiro32(1)}});
  TKvClientDataSet Campos;
  Campos.SetDataSetField(&D->FieldByName("QMD_Ferramentas"));
  Campos.Append();
  // Append fills the link with the tool's key, so the test never sets it.
  EXPECT_EQ(Campos.FieldByName("FK_FERRAMENTAS").AsInteger(), 1);
  Campos.FieldByName("PK").SetAsString("1");
  Campos.FieldByName("CARACTER").SetAsString("Aço");
  Campos.Post();
  ASSERT_TRUE(D->GravaComTransacao());
  // Read from the table itself: the link filled by the client was stored, and the accented text
  // came through unchanged.
  EXPECT_EQ(Consulta("select FK_FERRAMENTAS, CARACTER from MD_FERRAMENTAS"), (TLinhas{{"1", "Aço"}}));
}

// The selection lists: groups of the scope by code with their type's name,
// the attributes of one grid type by description, and the grid sizes of
// the masks only for a company with its store settings.
TEST_F(CadastrosEstoque, ListasDeSelecao) {
  // Keys, codes and names are set in conflicting orders, so a list sorted by the wrong column
  // gives a different result. Group 3 is of company 3 and mask 2 of company 2, both to be left
  // out.
  Executa(
      Banco.Banco,
      {"insert into TIPOSGRUPOPRODUTO (PK, CODIGO, NOME) values (1, 1, 'Linha')",
       "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_TIPOSGRUPOPRODUTOS) values (1, 8, 'B', 1, 1)",
       "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (2, 3, 'A', 1)",
       "insert into GRUPOPRODUTOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (3, 1, 'C', 3)",
       "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO) values (1, 1, 'Cor')",
       "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (1, 1, 1, 'Verde')",
       "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (2, 1, 2, 'Azul')",
       "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOGRADE) values (1, 1, 4)",
       "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOGRADE) values (2, 2, 6)"});
  auto Grupos = Abre("DMSelecaoGruposProduto", "dspGruposProduto");
  // By code, key 2 (code 3) comes before key 1 (code 8), and code 1 is missing because it belongs
  // to company 3.
  EXPECT_EQ(Coluna(*Grupos, "CODIGO"), (std::vector<std::string>{"3", "8"}));
  // The group without a type is still listed, with a blank type name.
  EXPECT_EQ(Coluna(*Grupos, "DESCRICAOTIPOGRUPO"), (std::vector<std::string>{"", "Linha"}));
  auto Atributos =
      Abre("DMSelecaoAtributosGrade", "dspSelAtributosTipoGrade", {{"FK_TIPOSGRADE", TValor::Inteiro32(1)}});
  // By description, Azul comes first although its key and code are the higher ones.
  EXPECT_EQ(Coluna(*Atributos, "DESCRICAO"), (std::vector<std::string>{"Azul", "Verde"}));

  // The test database may already hold settings for company 1, so a row is inserted only when
  // there is none; the update that follows works in both cases.
  const std::string Configuracao = Consulta("select count(*) from CONFIGURACAOLOJA where FK_EMPRESAS = 1")[0][0];
  if (Configuracao == "0") Executa(Banco.Banco, {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)"});
  Executa(Banco.Banco, {"update CONFIGURACAOLOJA set GRADESEQUENCIAL = 'S' where FK_EMPRESAS = 1"});
  auto Tamanhos = Abre("DMCadTiposGrade", "dspConfigCodigoBarra");
  // Only company 1's mask answers. Size 6 is of company 2, which shares the group, so this list
  // goes by company and not by group.
  EXPECT_EQ(Coluna(*Tamanhos, "TAMANHOGRADE"), std::vector<std::string>{"4"});
  EXPECT_EQ(Coluna(*Tamanhos, "GRADESEQUENCIAL"), std::vector<std::string>{"S"});
  Executa(Banco.Banco, {"delete from CONFIGURACAOLOJA where FK_EMPRESAS = 1"});
  // The mask of size 4 is still in the table, but without the company's settings row the provider
  // answers nothing.
  EXPECT_EQ(Abre("DMCadTiposGrade", "dspConfigCodigoBarra")->RecordCount(), 0);
}
