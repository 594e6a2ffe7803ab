// The product form's grid page: the grid types and attributes it accepts
// and the items "Gerar Grade" makes from them, saved with their attribute
// links.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// A mask of one 4-digit level whose grid part has 3 digits; product 2
// (0002, ARAME) with the grid types TAMANHO (code 1, 2 digits: GRANDE,
// PEQUENO) and COR (code 2, 1 digit: AZUL, VERDE, PRETO); COR also offers
// BRANCO, the type ZERO has no size, MODELO one digit and LARGURA three.
// Product 1 has
// only COR.
class GradeProduto : public ::testing::Test {
protected:
  // Runs before each test, so every test starts from these rows and adds its own changes before it
  // opens the form. Rows are inserted parent first: types before their attributes, then the
  // product's types (101 to 103), then the product's attributes (201 to 206), which point at both.
  // The tests use these keys directly, so renumbering a row means changing the tests too.
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, GRADESEQUENCIAL) values (1, 1, 'S', 'N')",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL, TAMANHOGRADE) values (1, 1, 'N', 3)",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 4, 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS)"
        " values (1, 1, '0001', 'PARAFUSO', 'PARAF', 1, 9, 9, 9, 1)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS)"
        " values (2, 1, '0002', 'ARAME', 'ARM', 1, 9, 9, 9, 1)",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
        " values (1, 1, 1, 'TAMANHO', 'TAM', 2)",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
        " values (2, 1, 2, 'COR', 'C', 1)",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
        " values (3, 1, 3, 'ZERO', 'Z', 0)",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
        " values (4, 1, 4, 'MODELO', 'M', 1)",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, DESCRICAOREDUZIDA, TAMATRIBUTOCODIGOPRODUTO)"
        " values (5, 1, 5, 'LARGURA', 'L', 3)",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (11, 1, 1, 'GRANDE', 'G')",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (12, 1, 2, 'PEQUENO', 'P')",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (21, 2, 1, 'AZUL', 'AZ')",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (22, 2, 2, 'VERDE', 'VD')",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (23, 2, 3, 'PRETO', 'PT')",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (24, 2, 4, 'BRANCO', 'BR')",
        "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (101, 2, 1)",
        "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (102, 2, 2)",
        "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (103, 1, 2)",
        "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (201, 11, 101)",
        "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (202, 12, 101)",
        "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (203, 21, 102)",
        "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (204, 22, 102)",
        "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (205, 23, 102)",
        "insert into ATRIBUTOSGRADEPOSSIVIESPRODUTO (PK, FK_ATRIBUTOSTIPOSGRADE, FK_GRADESPOSSIVEISPRODUTO) values (206, 21, 103)",
        CamposExigidosDoProduto,
    });
    // Comes after the inserts because the CONFIGURACAOLOJA row does not exist before them. A test
    // that changes GRADESEQUENCIAL later has to call it again.
    RecarregaConfiguracaoLoja();
  }
  // Leaves the form shown with the product in edit. An ASSERT that fails here returns only from
  // this helper, so the calling test carries on with whatever state the form has reached.
  void Altera(int Chave) {
    // On a second call the new form is built before the old one is destroyed. References taken
    // from the old form, such as those from Tipos() or cdsGradeProduto, dangle from then on.
    Tela = std::make_unique<TCadProdutos>(nullptr);
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Prepara(false);
    Tela->Show();
    Clica("BtnAltera");
  }
  void Clica(const char* Nome) {
    // Looks the button up by component name at run time, so a renamed button shows up as a failed
    // assertion naming it, not as a compile error.
    auto* B = TDriverSemJanela::Procura<TButton>(*Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    B->Click();
  }
  // "Gerar Grade", the wait window's routine run.
  void Gera() {
    // The handler has to be in place before the click, since the click is what opens the wait
    // window. Firing its timer by hand runs the generation without waiting for real time, so the
    // items are there when Gera returns.
    Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
    Clica("BtnGeraGrade");
  }
  // A reference into the current form. Its current row also decides which rows Atributos() shows:
  // with row 102 (COR) current there are three attributes, although product 2 has five in all.
  TKvClientDataSet& Tipos() { return Tela->Detalhe("GradesPossiveis")->DataSet; }
  // Position Tipos() first; what is read, added or counted here belongs to the grid type that is
  // current there.
  TKvClientDataSet& Atributos() { return Tela->Detalhe("AtributosPossiveis")->DataSet; }
  // The items as "code barcode description/reduced", in code order.
  std::vector<std::string> Itens() {
    std::vector<std::string> R;
    TKvClientDataSet& I = Tela->cdsGradeProduto;
    // The order in use is kept and put back at the end, so reading the items does not change how
    // the form sorts them. The cursor is not restored: callers must Locate an item before they
    // work on it.
    const std::string Ordem = I.IndexFieldNames();
    I.SetIndexFieldNames("CodigoProduto");
    for (I.First(); !I.Eof(); I.Next())
      R.push_back(I.FieldByName("CodigoProduto").AsString() + " " + I.FieldByName("CodigoBarra").AsString() + " " +
                  I.FieldByName("Descricao").AsString() + "/" + I.FieldByName("DescricaoAlternativa").AsString());
    I.SetIndexFieldNames(Ordem);
    return R;
  }

  // Members are destroyed in reverse order, so the form goes first, while the session, the window
  // driver and the message script it may still use are alive. Keep Tela last.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadProdutos> Tela;
};

TEST_F(GradeProduto, GeraCadaCombinacaoUmaVezEGravaAsLigacoes) {
  // With both settings on, the attribute names are appended to the item's descriptions: full names
  // to Descricao, reduced ones to DescricaoAlternativa. The product barcode 789 becomes the prefix
  // of the item barcodes.
  Sessao.Executa({"update CONFIGURACAOLOJA set DESCRATRIBUTOGRADE = 'S', DESCRATRIBUTOGRADEREDUZIDA = 'S'",
                  "update PRODUTOS set CODIGOBARRA = 789 where PK = 2"});
  Altera(2);
  ASSERT_TRUE(Tela->BtnGeraGrade->Enabled());
  Gera();
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  // Two sizes by three colours give six items. The code is the product code, a dot, then each
  // attribute code padded to its type's digits: PEQUENO is 02 and VERDE is 2, so 0002.022. The
  // same three digits follow the product barcode, giving 789022.
  EXPECT_EQ(Itens(), (std::vector<std::string>{
                         "0002.011 789011 ARAME GRANDE AZUL/ARM G AZ", "0002.012 789012 ARAME GRANDE VERDE/ARM G VD",
                         "0002.013 789013 ARAME GRANDE PRETO/ARM G PT", "0002.021 789021 ARAME PEQUENO AZUL/ARM P AZ",
                         "0002.022 789022 ARAME PEQUENO VERDE/ARM P VD", "0002.023 789023 ARAME PEQUENO PRETO/ARM P PT"}));
  // A second run finds all six combinations present and adds nothing.
  Gera();
  EXPECT_EQ(Itens().size(), 6u);
  // A fourth colour: two more items.
  ASSERT_TRUE(Tipos().Locate("Pk", {TValor::Inteiro32(102)}, 0));
  Atributos().Append();
  // 207 is the first key after the seeded 206, so it does not clash with another attribute row.
  Atributos().FieldByName("Pk").SetAsInteger(207);
  Atributos().FieldByName("FK_ATRIBUTOSTIPOSGRADE").SetAsInteger(24);
  Atributos().Post();
  // The description was not typed: it follows from choosing attribute 24.
  EXPECT_EQ(Atributos().FieldByName("Descricao").AsString(), "BRANCO");
  Gera();
  const auto Todos = Itens();
  ASSERT_EQ(Todos.size(), 8u);
  // In code order the new items land inside the old ones: 014 after 013 at index 3, and 024 last
  // at index 7.
  EXPECT_EQ(Todos[3], "0002.014 789014 ARAME GRANDE BRANCO/ARM G BR");
  EXPECT_EQ(Todos[7], "0002.024 789024 ARAME PEQUENO BRANCO/ARM P BR");
  Clica("BtnGrava");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  // Nothing was in the table for product 2 before, so all eight items come from this one save of
  // the product.
  EXPECT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO where FK_PRODUTOS = 2"), "8");
  // Each item has one link per grid type, so 8 items by 2 types make 16, including those to the
  // attribute added in this edit.
  EXPECT_EQ(Sessao.Valor("select count(*) from COMPOSICAOGRADEPRODUTO C join GRADEPRODUTO G on G.PK = C.FK_GRADEPRODUTO"
                         " where G.FK_PRODUTOS = 2 and C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU is not null"),
            "16");
  EXPECT_EQ(Sessao.Valor("select count(*) from COMPOSICAOGRADEPRODUTO where FK_ATRIBUTOSGRADEPOSSIVEISPRODU is null"),
            "0");
}

// An EAN-13 product's items get no barcode.
TEST_F(GradeProduto, ItensDeProdutoEan13SemCodigoDeBarras) {
  Sessao.Executa({"update PRODUTOS set CODIGOBARRA = 7891234567895, FK_TIPOCODIGOBARRAS = 2 where PK = 2"});
  Altera(2);
  Gera();
  const auto Todos = Itens();
  ASSERT_EQ(Todos.size(), 6u);
  // The code takes 8 characters. An empty barcode leaves its two separating spaces side by side,
  // followed by the A of ARAME.
  for (const std::string& I : Todos) EXPECT_EQ(I.substr(8, 3), "  A") << I;
  // Without the two description settings the items carry just the product's own descriptions.
  EXPECT_EQ(Todos[0], "0002.011  ARAME/ARM");
}

// Sequential items: three-digit numbers after the highest item, whatever
// the grid types' sizes.
TEST_F(GradeProduto, SequencialContinuaDoMaiorItem) {
  // The seeded item 0002.007 has no attribute links, so it stands for none of the combinations and
  // only sets where the numbering goes on. GRADESEQUENCIAL changes after SetUp has loaded the
  // settings, hence the reload below.
  Sessao.Executa({"update CONFIGURACAOLOJA set GRADESEQUENCIAL = 'S'", "update MASCARAPRODUTO set TAMANHOGRADE = 0",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (30, 2, '0002.007', 'X')"});
  RecarregaConfiguracaoLoja();
  Altera(2);
  Gera();
  const auto Todos = Itens();
  // The old item plus six generated ones, numbered 008 to 013.
  ASSERT_EQ(Todos.size(), 7u);
  EXPECT_EQ(Todos[0].substr(0, 8), "0002.007");
  EXPECT_EQ(Todos[1], "0002.008  ARAME/ARM");
  EXPECT_EQ(Todos[6], "0002.013  ARAME/ARM");
}

TEST_F(GradeProduto, RecusasDosTiposEAtributos) {
  // Product 1: COR alone does not fill the 3 digits.
  Altera(1);
  // COR supplies 1 digit of the 3, so the run stops with a message and makes no items.
  Gera();
  EXPECT_EQ(Roteiro.Textos().back(), "Tamanho do código de complemento da grade menor que o esperado.");
  EXPECT_TRUE(Tela->cdsGradeProduto.IsEmpty());
  // A type without size, or one that passes the grid part, is not taken.
  for (int Tipo : {3, 5}) {
    SCOPED_TRACE(Tipo);
    Clica("BtnInclueGradesPossiveis");
    ASSERT_EQ(Tipos().State(), TDataSetState::dsInsert);
    Tipos().FieldByName("FK_TIPOSGRADE").SetAsInteger(Tipo);
    EXPECT_EQ(Roteiro.Textos().back(), Tipo == 3 ? "Tamanho do código da grade não especificado."
                                                 : "Tamanho do código da grade produto já foi atingido.");
    // The refused type is cleared but the row stays in insert, so it has to be cancelled before
    // the next type is tried.
    EXPECT_TRUE(Tipos().FieldByName("FK_TIPOSGRADE").IsNull());
    Clica("BtnCancelaGradesPossiveis");
  }
  Clica("BtnCancela");

  Altera(2);
  // Messages pile up over the whole test, so later counts are taken relative to this point.
  const size_t Antes = Roteiro.Textos().size();
  // The grid part is full: no other type.
  Clica("BtnInclueGradesPossiveis");
  // TAMANHO's 2 digits and COR's 1 already make 3. Here the refusal comes from the button itself,
  // before any row is inserted.
  EXPECT_EQ(Roteiro.Textos().back(), "Tamanho do código da grade produto já foi atingido.");
  EXPECT_NE(Tipos().State(), TDataSetState::dsInsert);
  // The descriptions come first.
  Tela->DataSet().FieldByName("DescricaoAlternativa").SetAsString("");
  Gera();
  EXPECT_EQ(Roteiro.Textos().back(), "Descrição Reduzida do Produto não informada.");
  Tela->DataSet().FieldByName("DescricaoAlternativa").SetAsString("ARM");
  Gera();
  ASSERT_EQ(Tela->cdsGradeProduto.RecordCount(), 6);
  // Just the full grid part and the missing description gave messages; the successful run gave
  // none.
  EXPECT_EQ(Roteiro.Textos().size(), Antes + 2);
  // Attributes and types in the items' compositions stay.
  ASSERT_TRUE(Tipos().Locate("Pk", {TValor::Inteiro32(102)}, 0));
  // 204 is VERDE, which two of the items just generated use. They are not saved yet, so the check
  // has to see the form's own rows.
  ASSERT_TRUE(Atributos().Locate("Pk", {TValor::Inteiro32(204)}, 0));
  Clica("BtnExclueAtributosPossiveis");
  EXPECT_EQ(Roteiro.Textos().back(), "Existem Grades com este atributo em sua composição.");
  EXPECT_EQ(Atributos().RecordCount(), 3);
  Clica("BtnAlteraGradesPossiveis");
  ASSERT_EQ(Tipos().State(), TDataSetState::dsEdit);
  // MODELO has 1 digit like COR, so the size is no obstacle. The refusal comes from the items, and
  // the field goes back to 2.
  Tipos().FieldByName("FK_TIPOSGRADE").SetAsInteger(4);
  EXPECT_EQ(Roteiro.Textos().back(), "Para alterar o tipo de grade, deve-se primeiro eliminar os atributos.");
  EXPECT_EQ(Tipos().FieldByName("FK_TIPOSGRADE").AsInteger(), 2);
  Clica("BtnCancelaGradesPossiveis");
  Clica("BtnExclueGradesPossiveis");
  EXPECT_EQ(Roteiro.Textos().back(), "Para alterar o tipo de grade, deve-se primeiro eliminar os atributos.");
  EXPECT_EQ(Tipos().RecordCount(), 2);
}

// A type without items in its attributes changes with its attributes dropped.
TEST_F(GradeProduto, TrocaDeTipoSemItensEliminaOsAtributos) {
  Altera(2);
  ASSERT_TRUE(Tipos().Locate("Pk", {TValor::Inteiro32(102)}, 0));
  Clica("BtnAlteraGradesPossiveis");
  // Same change as in the refusals test, but no items were generated here. It takes effect as soon
  // as the field is set: the description follows and COR's three attributes are dropped before any
  // post.
  Tipos().FieldByName("FK_TIPOSGRADE").SetAsInteger(4);
  EXPECT_TRUE(Roteiro.Textos().empty()) << Roteiro.Textos().front();
  EXPECT_EQ(Tipos().FieldByName("Descricao").AsString(), "MODELO");
  EXPECT_EQ(Atributos().RecordCount(), 0);
}

// The items page: the balance of each item, the generated code read-only,
// no insert, item barcodes unique within the product (its unsaved items
// included) and across the group, and a deleted item's attribute links gone.
TEST_F(GradeProduto, PaginaDeItens) {
  // Item 40 has a barcode and an entry of 7 units; item 41 has neither, so its balance must come
  // out as 0, not empty or carried over from item 40.
  Sessao.Executa({
      "update PRODUTOS set CODIGOBARRA = 789 where PK = 2",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, CODIGOBARRA, ATIVO)"
      " values (40, 1, '0001.001', 'PARAFUSO', 'PARAF', 555, 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
      " values (41, 1, '0001.002', 'PARAFUSO', 'PARAF', 'S')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, PRECOMEDIO, VALORTOTALESTOQUE) values (1, 1, 1, 40, '2024-01-10', 1, 'E', 7, 2, 14)",
  });
  Altera(1);
  {
    // Confined to this block because the next Altera destroys the form this reference points into.
    TKvClientDataSet& I = Tela->cdsGradeProduto;
    ASSERT_TRUE(I.Locate("Pk", {TValor::Inteiro32(40)}, 0));
    EXPECT_EQ(I.FieldByName("CalcSaldoEstoque").AsFloat(), 7);
    ASSERT_TRUE(I.Locate("Pk", {TValor::Inteiro32(41)}, 0));
    EXPECT_EQ(I.FieldByName("CalcSaldoEstoque").AsFloat(), 0);
    EXPECT_FALSE(TDriverSemJanela::Procura<TControl>(*Tela, "BtnInclueGradeProduto")->Visible());
    EXPECT_TRUE(
        dynamic_cast<TCustomEdit*>(Tela->Detalhe("GradeProduto")->Controles.at("CODIGOPRODUTO"))->ReadOnly());
    Clica("BtnCancela");
  }

  Altera(2);
  TKvClientDataSet& I = Tela->cdsGradeProduto;
  auto& Controles = Tela->Detalhe("GradeProduto")->Controles;
  Gera();
  ASSERT_EQ(I.RecordCount(), 6);
  // Six items with two links each. This dataset holds the links of all the product's items, not
  // just the current one's.
  EXPECT_EQ(Tela->cdsComposicaoGradeProdutoAux.RecordCount(), 12);
  // The barcode of another item, unsaved, and of product 1's item.
  const auto Sai = [&](int64_t Valor) {
    Tela->FocusControl(Controles.at("CODIGOBARRA"));
    I.FieldByName("CodigoBarra").SetAsLargeInt(Valor);
    Tela->FocusControl(Controles.at("DESCRICAO"));
    return Tela->ActiveControl() != Controles.at("CODIGOBARRA");
  };
  ASSERT_TRUE(I.Locate("CodigoProduto", {TValor::Texto("0002.012")}, 0));
  Clica("BtnAlteraGradeProduto");
  ASSERT_EQ(I.State(), TDataSetState::dsEdit);
  // Off even though the item is in edit, because the barcode type of product 2 has no check digit.
  EXPECT_FALSE(Tela->BtnDigitoCodigoBarraGrade->Enabled());
  const size_t Antes = Roteiro.Textos().size();
  // Item 0002.011 is not saved: its barcode is refused from the box's own rows.
  const size_t Pedidos = Sessao.Pedidos().size();
  EXPECT_FALSE(Sai(789011));
  if (!Sessao.PorTcp()) {
    // An unchanged request count shows that 789011 was refused without asking the database.
    EXPECT_EQ(Sessao.Pedidos().size(), Pedidos);
  }
  // 555 belongs to a saved item of product 1, which is not among this form's rows.
  EXPECT_FALSE(Sai(555));
  ASSERT_EQ(Roteiro.Textos().size(), Antes + 2);
  EXPECT_EQ(Roteiro.Textos()[Antes], "Código já existe");
  EXPECT_EQ(Roteiro.Textos()[Antes + 1], "Código já existe");
  EXPECT_TRUE(Sai(789099));
  Clica("BtnGravaGradeProduto");
  EXPECT_EQ(I.State(), TDataSetState::dsBrowse);

  // The first item and its two links go.
  ASSERT_TRUE(I.Locate("CodigoProduto", {TValor::Texto("0002.011")}, 0));
  // The answer is set before the click, because the confirmation is asked during it.
  Roteiro.Responde("Sim");
  Clica("BtnExclueGradeProduto");
  EXPECT_EQ(I.RecordCount(), 5);
  // The two links of 0002.011 go with it: 12 less 2.
  EXPECT_EQ(Tela->cdsComposicaoGradeProdutoAux.RecordCount(), 10);
  Clica("BtnGrava");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Sessao.Valor("select count(*) from GRADEPRODUTO where FK_PRODUTOS = 2"), "5");
  EXPECT_EQ(Sessao.Valor("select count(*) from COMPOSICAOGRADEPRODUTO C join GRADEPRODUTO G on G.PK = C.FK_GRADEPRODUTO"
                         " where G.FK_PRODUTOS = 2 and C.FK_ATRIBUTOSGRADEPOSSIVEISPRODU is not null"),
            "10");
  // Saving keeps the barcode typed by hand and does not build 789012 again.
  EXPECT_EQ(Sessao.Valor("select CODIGOBARRA from GRADEPRODUTO where CODIGOPRODUTO = '0002.012'"), "789099");
}

// The item's check-digit button: in the item's edit, for a product barcode with a check digit.
TEST_F(GradeProduto, BotaoDigitoDoItem) {
  Sessao.Executa({"update PRODUTOS set CODIGOBARRA = 7891234567895, FK_TIPOCODIGOBARRAS = 2 where PK = 1",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
                  " values (40, 1, '0001.001', 'PARAFUSO', 'PARAF')"});
  Altera(1);
  // The product is already in edit at this point, which is not enough: the button follows the
  // state of the item's own dataset.
  EXPECT_FALSE(Tela->BtnDigitoCodigoBarraGrade->Enabled());
  Clica("BtnAlteraGradeProduto");
  EXPECT_TRUE(Tela->BtnDigitoCodigoBarraGrade->Enabled());
  Clica("BtnCancelaGradeProduto");
  // Cancelling the item's edit turns the button off again, while the product stays in edit.
  EXPECT_FALSE(Tela->BtnDigitoCodigoBarraGrade->Enabled());
}

}  // namespace
