// The product form's lists: groups, unit conversions, import content,
// suppliers, production, operations, documents and the stock adjustment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoes.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/CadFormacaoPrecoProduto.h"
#include "forms/produtos/CadProdutos.h"
#include "forms/produtos/LctoInventarioQtde.h"
#include "forms/produtos/SelecaoGruposProduto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Product 1 (PARAFUSO, package unit 8 'CX') with its item 11; product 2
// (ARRUELA, cost 2,50, stock unit 9) with item 21 is a component.
class DetalhesProduto : public ::testing::Test {
protected:
  // Parents are inserted before the rows that refer to them. Groups 1 and 2 are totalizers and 3
  // and 4 are not; 1 and 3 belong to type 1, 2 and 4 to type 2, and product 1 starts in group 1.
  // Conversion 101 repeats the product's package unit 8 and quantity 10, which is what ties it to
  // the main page.
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, CASASDECIMAISVALORES) values (1, 1, 'N', 2)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 4, 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (8, 1, 'CX', 'Caixa', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_UNIDADEEMBALAGEM, QTDEEMBALAGEM, FK_TIPOCODIGOBARRAS,"
        " FK_TIPOCODIGOBARRASEMBALAGEM, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, FK_ENQUADRAMENTOIPI,"
        " FK_TIPOCALCULOPISCOFINS, FK_SITUACAOTRIBUTARIAPIS, FK_SITUACAOTRIBUTARIACOFINS, FATORCUSTOINDIRETOPRODUCAO,"
        " CONTROLAESTOQUE, CONTROLALOTEPRODUTO, CONTROLANUMEROSERIE)"
        " values (1, 1, '0001', 'PARAFUSO', 'PARAF', 1, 9, 9, 9, 8, 10, 1, 1, 1, 1, 999, 1, 1, 1, 100, 'S', 'N', 'N')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (11, 1, '0001', 'PARAFUSO', 'PARAF')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADEESTOQUE, PRECOCUSTO) values (2, 1, '0002', 'ARRUELA', 'ARRUELA', 1, 9, 2.5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (21, 2, '0002', 'ARRUELA', 'ARRUELA')",
        "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
        " values (101, 1, 8, 10, 'M')",
        "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (1, 1, 1, 'Linha')",
        "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (2, 1, 2, 'Setor')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO, TOTALIZADOR)"
        " values (1, 1, 1, 1, 'FIXAÇÃO', 'S')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO, TOTALIZADOR)"
        " values (2, 1, 2, 2, 'FERRAGENS', 'S')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO, TOTALIZADOR)"
        " values (3, 1, 1, 3, 'PORCAS', 'N')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, FK_TIPOSGRUPOPRODUTOS, CODIGO, DESCRICAO, TOTALIZADOR)"
        " values (4, 1, 2, 4, 'OBRAS', 'N')",
        "insert into GRUPOPORPRODUTO (PK, FK_PRODUTOS, FK_GRUPOPRODUTOS) values (101, 1, 1)",
    });
    // Comes after the inserts so that the configuration in memory is the one just written, not
    // that of an earlier test.
    RecarregaConfiguracaoLoja();
  }
  // gtest runs this after a failed assertion too, so the file does not stay behind. The path is
  // empty in the tests that never call CriaManual.
  void TearDown() override {
    if (!FManual.empty()) std::filesystem::remove(FManual);
  }
  // A PDF file of this test's own, removed at its end.
  std::string CriaManual() {
    // The process number in the name keeps test processes running at the same time from sharing or
    // deleting each other's file.
    FManual = std::filesystem::temp_directory_path() / ("manual-" + std::to_string(getpid()) + ".pdf");
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before its path is returned.
    std::ofstream(FManual) << "%PDF-1.4\n";
    return FManual.string();
  }
  // Opens product 1 in a new form, in edit state unless Altera is false. The new form is built
  // before the assignment destroys the previous one. A failed ASSERT returns from this helper, not
  // from the test that called it.
  void Abre(bool Altera = true) {
    Tela = std::make_unique<TCadProdutos>(nullptr);
    ASSERT_TRUE(Tela->Abre(1));
    Tela->Prepara(false);
    Tela->Show();
    if (!Altera) return;
    Clica("BtnAltera");
    ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsEdit);
  }
  // Looks the component up by name as a plain TControl, so it serves every kind of button on the
  // form. A wrong name fails with that name in the message and no null pointer is used.
  void Clica(const std::string& Nome) {
    auto* B = dynamic_cast<TControl*>(Tela->FindComponent(Nome));
    ASSERT_NE(B, nullptr) << Nome;
    B->Click();
  }
  TKvClientDataSet& Itens(const char* Detalhe) { return Tela->Detalhe(Detalhe)->DataSet; }
  // at() throws for a field that has no control in the detail, where the index operator of a map
  // would add an empty entry.
  TWinControl* Controle(const char* Detalhe, const char* Campo) { return Tela->Detalhe(Detalhe)->Controles.at(Campo); }
  // The value typed in the item's field, the field then left.
  void Digita(const char* Detalhe, const char* Campo, const TValor& Valor) {
    // Focus goes in before the value is set and out afterwards, because many rules under test run
    // when a field is left. Setting the dataset field alone would exercise just the dataset's own
    // reactions. The field that takes the focus belongs to the product, outside the details.
    Tela->FocusControl(Controle(Detalhe, Campo));
    Itens(Detalhe).FieldByName(Campo).SetValue(Valor);
    Tela->FocusControl(Tela->ControleDoCampo("DescricaoAlternativa"));
  }

  // The text typed into the item's field by keys, the field then left with Tab.
  void DigitaTexto(const char* Detalhe, const char* Campo, const std::string& Texto) {
    TWinControl* C = Controle(Detalhe, Campo);
    Tela->FocusControl(C);
    // With the old text selected, the typed keys replace it; otherwise "2" could be added to a
    // value already shown. Controls that are not edits are typed into as they are.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    // Unlike Digita, which hands over a ready value, this sends the text through the control, so
    // its conversion to a number is part of the test.
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  // Declared after the session, the window driver and the script: members are destroyed in reverse
  // order, so the form goes while those three still exist.
  std::unique_ptr<TCadProdutos> Tela;
  // Stays empty until CriaManual is called, and TearDown relies on that.
  std::filesystem::path FManual;
};

// A second totalizer and a second group of a type are refused; "Seleção
// Grupos" only while the product is edited and the box browses.
TEST_F(DetalhesProduto, Grupos) {
  // Opened for browsing first, to see the selection button disabled before the edit enables it.
  Abre(false);
  EXPECT_FALSE(Tela->BtnSelecaoGrupos->Enabled());
  Clica("BtnAltera");
  EXPECT_TRUE(Tela->BtnSelecaoGrupos->Enabled());
  EXPECT_EQ(Itens("GrupoPorProduto").FieldByName("DescricaoTipoGrupo").AsString(), "Linha");
  // Group 2 is of another type but is a second totalizer beside group 1. Group 3 is no totalizer
  // but shares type 1 with group 1. Group 4 is neither, so it is accepted.
  const struct {
    int Grupo;
    const char* Recusa;  // null: saved
  } Casos[] = {{2, "Já existe um Grupo Totalizador cadastrado."},
               {3, "Já existe um Grupo pertencente a este tipo de Grupo."},
               {4, nullptr}};
  for (const auto& C : Casos) {
    Clica("BtnInclueGrupoPorProduto");
    EXPECT_FALSE(Tela->BtnSelecaoGrupos->Enabled());
    Itens("GrupoPorProduto").FieldByName("Fk_GrupoProdutos").SetAsInteger(C.Grupo);
    // The script accumulates messages over the loop, so each case is judged by the growth since
    // this point.
    const size_t Antes = Roteiro.Textos().size();
    Clica("BtnGravaGrupoPorProduto");
    if (C.Recusa) {
      ASSERT_EQ(Roteiro.Textos().size(), Antes + 1) << C.Grupo;
      EXPECT_EQ(Roteiro.Textos().back(), C.Recusa);
      // A refusal leaves the row in insert with its values, so it has to be cancelled before the
      // next case can start.
      EXPECT_EQ(Itens("GrupoPorProduto").State(), TDataSetState::dsInsert);
      Clica("BtnCancelaGrupoPorProduto");
    } else {
      EXPECT_EQ(Roteiro.Textos().size(), Antes) << C.Grupo;
      // The continued insert.
      Clica("BtnCancelaGrupoPorProduto");
    }
  }
  // Group 1 from the set-up and group 4; the two refused rows left nothing behind.
  EXPECT_EQ(Itens("GrupoPorProduto").RecordCount(), 2);
  EXPECT_TRUE(Tela->BtnSelecaoGrupos->Enabled());
  bool Abriu = false;
  // Registered before the click that opens the dialog, which must be closed from inside this
  // callback. The flag tells a dialog of the expected class from no dialog at all.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = dynamic_cast<TSelecaoGruposProduto*>(&F) != nullptr;
    TDriverSemJanela::Clica(*dynamic_cast<TSelecaoGruposProduto&>(F).BtnCancela);
  });
  Clica("BtnSelecaoGrupos");
  EXPECT_TRUE(Abriu);
  Clica("BtnGrava");
  // The inner query orders the keys before they are joined into one text. "1 4" also shows that
  // cancelling the selection dialog added no group.
  EXPECT_EQ(Sessao.Valor("select list(FK_GRUPOPRODUTOS, ' ') from (select FK_GRUPOPRODUTOS from GRUPOPORPRODUTO"
                         " where FK_PRODUTOS = 1 order by 1)"),
            "1 4");
}

// The package unit's conversion is changed only on the main page; a new one multiplies.
TEST_F(DetalhesProduto, ConversaoDaEmbalagem) {
  Abre();
  // Changing and deleting are both refused for row 101, because its unit is the product's package
  // unit. The browse state and the count of 1 show that neither button touched it.
  for (const char* Botao : {"BtnAlteraConversaoUnidade", "BtnExclueConversaoUnidade"}) {
    Clica(Botao);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(),
              "Conversão ligada a quantidade por embalagem e deve ser alterada na aba pricipal do produto.");
    EXPECT_EQ(Itens("ConversaoUnidade").State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Itens("ConversaoUnidade").RecordCount(), 1);
  }
  // CalcOperacao is the display form of the stored letter: 'M' shows as "x".
  EXPECT_EQ(Itens("ConversaoUnidade").FieldByName("CalcOperacao").AsString(), "x");
  Clica("BtnInclueConversaoUnidade");
  EXPECT_EQ(Itens("ConversaoUnidade").FieldByName("MultiplicacaoDivisao").AsString(), "M");
}

// The stock unit shows read-only beside the conversions, following the
// product's unit while it is edited and back after a cancel.
TEST_F(DetalhesProduto, UnidadeEstoqueNasConversoes) {
  Abre();
  ASSERT_NE(Tela->EdUnidadeEstoque, nullptr);
  EXPECT_TRUE(Tela->EdUnidadeEstoque->ReadOnly());
  // The right edge of the box must not pass its parent's width, or part of it would be cut off.
  EXPECT_LE(Tela->EdUnidadeEstoque->Left() + Tela->EdUnidadeEstoque->Width(), Tela->EdUnidadeEstoque->Parent()->Width());
  EXPECT_EQ(Tela->EdUnidadeEstoque->Text(), "PC");
  // Set on the product's dataset without saving: the box has to follow the pending value, from
  // unit 9 to unit 8.
  Tela->DataSet().FieldByName("FK_UnidadeEstoque").SetAsInteger(8);
  EXPECT_EQ(Tela->EdUnidadeEstoque->Text(), "CX");
  // The answer is supplied before the click, because cancelling a changed product asks for
  // confirmation.
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Tela->EdUnidadeEstoque->Text(), "PC");
}

// One record without code at a time; a transmitted one keeps as it is; the
// content from the imported share over the average price.
TEST_F(DetalhesProduto, ConteudoImportacao) {
  // Record 101 has no CODIGOFCI, which is what makes it count as not transmitted. Its figures
  // agree with each other: 10 over 40 is 25 %.
  Sessao.Executa({"insert into PRODUTOSFCI (PK, FK_PRODUTOS, FK_EMPRESAS, DATA, VALORPARCELAIMPORTADA,"
                  " PRECOMEDIOVENDASINTERESTADUAL, CONTEUDOIMPORTACAO) values (101, 1, 1, '2026-01-10', 10, 40, 25)",
                  // Another company's record is not listed.
                  "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'FILIAL')",
                  "insert into PRODUTOSFCI (PK, FK_PRODUTOS, FK_EMPRESAS, DATA) values (102, 1, 2, '2026-01-11')"});
  Abre();
  // Two records exist for the product, but just the one of company 1 is listed.
  EXPECT_EQ(Itens("ProdutosFCI").RecordCount(), 1);
  Clica("BtnInclueProdutosFCI");
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_EQ(Roteiro.Textos()[0], "Já existe uma FCI não transmitida.");
  EXPECT_EQ(Itens("ProdutosFCI").State(), TDataSetState::dsBrowse);

  Clica("BtnAlteraProdutosFCI");
  // Once it has a code the record no longer blocks a new one, which the second insert below
  // depends on.
  Digita("ProdutosFCI", "CODIGOFCI", TValor::Texto("B01F70AF-10BF-4B1F-848C-65FF57F616FE"));
  // A zero average price must give content 0 and not a division by zero.
  Digita("ProdutosFCI", "PRECOMEDIOVENDASINTERESTADUAL", TValor::Real(0));
  EXPECT_NEAR(Itens("ProdutosFCI").FieldByName("ConteudoImportacao").AsFloat(), 0, 1e-9);
  // The imported share is still 10, so 10 / 80 x 100 = 12.5.
  Digita("ProdutosFCI", "PRECOMEDIOVENDASINTERESTADUAL", TValor::Real(80));
  EXPECT_NEAR(Itens("ProdutosFCI").FieldByName("ConteudoImportacao").AsFloat(), 12.5, 1e-9);
  Clica("BtnGravaProdutosFCI");
  Clica("BtnInclueProdutosFCI");
  // The count is still the one message of the refused insert, so this insert was accepted without
  // any.
  EXPECT_EQ(Roteiro.Textos().size(), 1u);
  ASSERT_EQ(Itens("ProdutosFCI").State(), TDataSetState::dsInsert);
  EXPECT_EQ(Itens("ProdutosFCI").FieldByName("FK_Empresas").AsInteger(), 1);
  Clica("BtnCancelaProdutosFCI");

  // The validation mark is written straight to the dataset, standing for a transmitted record.
  // From then on both buttons must refuse and leave the dataset browsing.
  Itens("ProdutosFCI").First();
  Itens("ProdutosFCI").Edit();
  Itens("ProdutosFCI").FieldByName("IndicadorValidacao").SetAsString("OK");
  Itens("ProdutosFCI").Post();
  for (const char* Botao : {"BtnAlteraProdutosFCI", "BtnExclueProdutosFCI"}) {
    Clica(Botao);
    EXPECT_EQ(Roteiro.Textos().back(), "FCI já transmitida.");
    EXPECT_EQ(Itens("ProdutosFCI").State(), TDataSetState::dsBrowse);
  }
}

// A component costing 2,50 with quantity 4 costs 10,00 and adds it to the
// total; its unit is the component's stock unit. A measure's ideal is the
// middle of its limits, asked before replacing a value.
TEST_F(DetalhesProduto, ProducaoComposicaoEMedidas) {
  Sessao.Executa({"insert into MEDIDAS (PK, CODIGO, DESCRICAO) values (1, 1, 'Diâmetro')"});
  Abre();
  Clica("BtnInclueComposicaoProduto");
  // Item 21 belongs to product 2, whose stock unit is 9; the unit is filled in from there without
  // being typed.
  Digita("ComposicaoProduto", "FK_GRADEPRODUTO", TValor::Inteiro32(21));
  EXPECT_EQ(Itens("ComposicaoProduto").FieldByName("FK_UnidadeMedida").AsInteger(), 9);
  Digita("ComposicaoProduto", "QUANTIDADE", TValor::Real(4));
  Clica("BtnGravaComposicaoProduto");
  // Saving a new row goes on to insert another one, and this drops that empty row so that the
  // saved component is current again.
  Clica("BtnCancelaComposicaoProduto");
  ASSERT_EQ(Itens("ComposicaoProduto").State(), TDataSetState::dsBrowse);
  EXPECT_NEAR(Itens("ComposicaoProduto").FieldByName("PrecoCusto").AsFloat(), 2.5, 1e-9);
  // 4 x 2.5 = 10. As the only component, it is also the product's total, which the box shows with
  // a decimal comma.
  EXPECT_NEAR(Itens("ComposicaoProduto").FieldByName("CalcCustoComponente").AsFloat(), 10, 1e-9);
  EXPECT_EQ(Tela->EdCustoTotalProduto->Text(), "10,00");

  Clica("BtnInclueMedidasProduto");
  EXPECT_EQ(Itens("MedidasProduto").FieldByName("AvaliaNaQualidade").AsString(), "S");
  Itens("MedidasProduto").FieldByName("FK_Medidas").SetAsInteger(1);
  Digita("MedidasProduto", "MINIMO", TValor::Real(2));
  // With just one limit known there is no middle yet, so the ideal stays at 0.
  EXPECT_EQ(Itens("MedidasProduto").FieldByName("Ideal").AsFloat(), 0);
  // Both limits are now present: (2 + 3.004) / 2 = 2.502. No question is asked, because there was
  // no ideal value to replace.
  Digita("MedidasProduto", "MAXIMO", TValor::Real(3.004));
  EXPECT_NEAR(Itens("MedidasProduto").FieldByName("Ideal").AsFloat(), 2.502, 1e-9);
  EXPECT_TRUE(Roteiro.Textos().empty());
  // Refusing keeps 2.502, though the limits 2 and 4 would now give 3.
  Roteiro.Responde("Não");
  Digita("MedidasProduto", "MAXIMO", TValor::Real(4));
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_EQ(Roteiro.Textos()[0], "Recalcula Medida Ideal ?");
  EXPECT_NEAR(Itens("MedidasProduto").FieldByName("Ideal").AsFloat(), 2.502, 1e-9);
  // Accepting recalculates from the current limits, the maximum 4 having been kept despite the
  // earlier refusal: (1 + 4) / 2 = 2.5.
  Roteiro.Responde("Sim");
  Digita("MedidasProduto", "MINIMO", TValor::Real(1));
  EXPECT_NEAR(Itens("MedidasProduto").FieldByName("Ideal").AsFloat(), 2.5, 1e-9);
}

// A component's cost is its unit cost times the quantity typed, exact, and
// the product's total rounds once, half up, to two decimals: 1,0025 x 2 is
// 2,005 and shows 2,01; 0,1 x 3 is 0,30.
TEST_F(DetalhesProduto, CustoDaComposicaoExato) {
  // TDecimal takes the digits and the number of decimals, so TDecimal(2005, 3) is 2.005. The
  // values are chosen at the half cent or where binary fractions go wrong: 0.1 x 3 in doubles is
  // not exactly 0.3, and 10.075 must round up to 10,08.
  const struct {
    const char *Custo, *Quantidade;
    TDecimal Componente;
    const char* Total;
  } Casos[] = {{"1.0025", "2", TDecimal(2005, 3), "2,01"},
               {"0.1", "3", TDecimal(3, 1), "0,30"},
               {"10.075", "1", TDecimal(10075, 3), "10,08"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Custo);
    // The cost is changed before the form is opened, so that the component is read with this
    // case's value. SQL needs the decimal point, while the form shows a comma.
    Sessao.Executa({std::string("update PRODUTOS set PRECOCUSTO = ") + C.Custo + " where PK = 2"});
    Abre();
    Clica("BtnInclueComposicaoProduto");
    Digita("ComposicaoProduto", "FK_GRADEPRODUTO", TValor::Inteiro32(21));
    DigitaTexto("ComposicaoProduto", "QUANTIDADE", C.Quantidade);
    Clica("BtnGravaComposicaoProduto");
    Clica("BtnCancelaComposicaoProduto");
    ASSERT_EQ(Itens("ComposicaoProduto").State(), TDataSetState::dsBrowse);
    // Compared as an exact decimal, without the tolerance used in the other cost test: the
    // component keeps its third decimal and just the total is rounded.
    EXPECT_EQ(Itens("ComposicaoProduto").FieldByName("CalcCustoComponente").AsBCD(), C.Componente);
    EXPECT_EQ(Tela->EdCustoTotalProduto->Text(), C.Total);
    // The product's edit is cancelled, so the component is not saved and the next case starts with
    // an empty composition. The answer has to be ready before the cancel asks.
    Roteiro.Responde("Sim");
    Clica("BtnCancela");
    // Frees the form before the next case updates the product's cost in the database.
    Tela.reset();
  }
}

// Enter stays in the tool's observation; leaving it carries a changed
// product description to the grid item, as leaving the description does.
TEST_F(DetalhesProduto, ObservacaoDaFerramenta) {
  Sessao.Executa({"insert into FERRAMENTAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 1, 'CHAVE')"});
  Abre();
  Clica("BtnInclueFerramentas");
  Itens("Ferramentas").FieldByName("FK_Ferramentas").SetAsInteger(1);
  TWinControl* Observacao = Controle("Ferramentas", "OBSERVACAO");
  // Even where the user's settings make Enter move on.
  ASSERT_TRUE(GravaPropriedadeOrdinal(Observacao, "Kovra.TabEnter", 1));
  Tela->FocusControl(Observacao);
  // Confirms that the observation really has the focus; otherwise the check after Enter would
  // prove nothing.
  ASSERT_EQ(Tela->ActiveControl(), Observacao);
  TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  EXPECT_EQ(Tela->ActiveControl(), Observacao);
  // Changed through the dataset while the focus is still in the observation, so leaving that field
  // is the only exit that can carry the text to the grid item.
  Tela->DataSet().FieldByName("Descricao").SetAsString("PARAFUSO SEXTAVADO");
  Tela->FocusControl(Tela->ControleDoCampo("DescricaoAlternativa"));
  Tela->cdsGradeProduto.First();
  EXPECT_EQ(Tela->cdsGradeProduto.FieldByName("Descricao").AsString(), "PARAFUSO SEXTAVADO");
}

// An entry operation offers the entry natures and never the final consumer's.
TEST_F(DetalhesProduto, Operacoes) {
  // Two operations alike but for TIPO, 'E' for entry and 'S' for exit, so a difference in the
  // checks below comes from the type.
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA)"
                  " values (1, 1, 1, 'COMPRA', 'E', 1)",
                  "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA)"
                  " values (2, 1, 2, 'VENDA', 'S', 1)"});
  Abre();
  Clica("BtnInclueOpNotaProduto");
  Digita("OpNotaProduto", "FK_OPNOTAFISCAL", TValor::Inteiro32(1));
  EXPECT_EQ(Itens("OpNotaProduto").FieldByName("DESCRICAOOPNOTA").AsString(), "COMPRA");
  auto* Consumidor = dynamic_cast<TKvDbLookupComboBox*>(Controle("OpNotaProduto", "FK_NATUREZACONSUMIDOR"));
  ASSERT_NE(Consumidor, nullptr);
  EXPECT_FALSE(Consumidor->Edit()->Enabled());
  auto* Local = dynamic_cast<TKvDbLookupComboBox*>(Controle("OpNotaProduto", "FK_NATUREZALOCAL"));
  ASSERT_NE(Local, nullptr);
  ASSERT_TRUE(Local->OnBeforeAtivaSelect);
  // Calls the handler directly, in place of opening the list, to see which parameter it gives to
  // the lookup's query. Its presence is asserted first.
  Local->OnBeforeAtivaSelect(Local);
  EXPECT_EQ(Local->Params.ParamByName("EntradaSaida").Value.ComoTexto(), "E");
  // The operation is changed within the same row: the consumer's nature is enabled again, and the
  // parameter has to be worked out anew as "S" and not keep the earlier "E".
  Digita("OpNotaProduto", "FK_OPNOTAFISCAL", TValor::Inteiro32(2));
  EXPECT_TRUE(Consumidor->Edit()->Enabled());
  Local->OnBeforeAtivaSelect(Local);
  EXPECT_EQ(Local->Params.ParamByName("EntradaSaida").Value.ComoTexto(), "S");
}

// A picture file in any case gets the next number, another file 0 with the
// field disabled; an existing file shows its icon; saving a picture
// renumbers the pictures from the top.
TEST_F(DetalhesProduto, Documentos) {
  // The numbers 1 and 5 leave a gap on purpose: it tells the highest number plus one from the
  // count plus one, and lets the renumbering be seen to close it.
  Sessao.Executa({"insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, ARQUIVO, NUMEROIMAGEM) values (101, 1, '/f/a.bmp', 1)",
                  "insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, ARQUIVO, NUMEROIMAGEM) values (102, 1, '/f/b.jpeg', 5)"});
  Abre();
  Clica("BtnInclueDocumentos");
  // While a row is inserted a file can be chosen but not sent; after the save, below, the two
  // buttons are the other way round.
  EXPECT_TRUE(Tela->BtnAbreArquivo->Enabled());
  EXPECT_FALSE(Tela->BtnEmailArquivo->Enabled());
  // Not a picture, so number 0 and a disabled number field. The path does not exist either, so the
  // icon stays empty.
  Digita("Documentos", "ARQUIVO", TValor::Texto("/f/manual.pdf"));
  EXPECT_EQ(Itens("Documentos").FieldByName("NumeroImagem").AsInteger(), 0);
  EXPECT_FALSE(Controle("Documentos", "NUMEROIMAGEM")->Enabled());
  // The file's icon beside the fields, for a file that exists.
  EXPECT_TRUE(Tela->ImIconeDocumento->Picture()->NomeIcone().empty());
  const std::string Manual = CriaManual();
  // The same kind of file, but one that exists on disk: now the icon appears, 32 pixels wide and
  // within its parent.
  Digita("Documentos", "ARQUIVO", TValor::Texto(Manual));
  EXPECT_EQ(Tela->ImIconeDocumento->Picture()->NomeIcone(), "application-pdf");
  EXPECT_EQ(Tela->ImIconeDocumento->Picture()->Width(), 32);
  EXPECT_LE(Tela->ImIconeDocumento->Left() + 32, Tela->ImIconeDocumento->Parent()->Width());
  // The mixed-case extension still counts as a picture and gets 5 + 1 = 6, with the number field
  // enabled again. The icon of the previous file must be cleared, as this path does not exist.
  Digita("Documentos", "ARQUIVO", TValor::Texto("/f/x.JpG"));
  EXPECT_TRUE(Tela->ImIconeDocumento->Picture()->NomeIcone().empty());
  EXPECT_EQ(Itens("Documentos").FieldByName("NumeroImagem").AsInteger(), 6);
  EXPECT_TRUE(Controle("Documentos", "NUMEROIMAGEM")->Enabled());
  // Takes the number already held by a.bmp. On saving, the new picture keeps 1 and the others move
  // down in their old order: a.bmp from 1 to 2, b.jpeg from 5 to 3.
  Itens("Documentos").FieldByName("NumeroImagem").SetAsInteger(1);
  Clica("BtnGravaDocumentos");
  Clica("BtnCancelaDocumentos");
  ASSERT_EQ(Itens("Documentos").State(), TDataSetState::dsBrowse);
  // Finding the new file under number 1 shows that the renumbering has reached the dataset before
  // the product is saved.
  Itens("Documentos").Locate("NumeroImagem", {TValor::Inteiro32(1)}, 0);
  EXPECT_EQ(Itens("Documentos").FieldByName("Arquivo").AsString(), "/f/x.JpG");
  EXPECT_FALSE(Tela->BtnAbreArquivo->Enabled());
  EXPECT_TRUE(Tela->BtnEmailArquivo->Enabled());
  Clica("BtnGrava");
  // Checks the same numbers in the database, ordered by file name to make the text predictable.
  EXPECT_EQ(Sessao.Valor("select list(ARQUIVO || ':' || NUMEROIMAGEM, ' ') from (select ARQUIVO, NUMEROIMAGEM from"
                         " DOCUMENTOSPRODUTO where FK_PRODUTOS = 1 order by ARQUIVO)"),
            "/f/a.bmp:2 /f/b.jpeg:3 /f/x.JpG:1");
  // The stored paths point to no real file, so a double click can only end in the message, which
  // needs an answer to close.
  Roteiro.Responde("OK");
  Itens("Documentos").First();
  Tela->Detalhe("Documentos")->Grid->OnDblClick(nullptr);
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "Arquivo não localizado.");
}

// The list draws each existing file's small icon in the file's column; the
// box shows the current one's.
TEST_F(DetalhesProduto, IconesDosDocumentos) {
  // Created before the insert, because its path goes into the row that is expected to show an
  // icon.
  const std::string Manual = CriaManual();
  Sessao.Executa({"insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, ARQUIVO, NUMEROIMAGEM) values (101, 1, '/f/a.bmp', 1)",
                  "insert into DOCUMENTOSPRODUTO (PK, FK_PRODUTOS, ARQUIVO, NUMEROIMAGEM) values (102, 1, '" + Manual +
                      "', 0)"});
  Abre(false);
  TKvDbGrid& Lista = *Tela->Detalhe("Documentos")->Grid;
  Lista.Paint();
  std::vector<std::string> Icones;
  for (int L = 0; L < Lista.NumeroLinhas(); ++L) Icones.push_back(Lista.FormatoCelula(L, 0).Icone);
  // The order of the rows is not under test. Sorting puts the empty icon of the missing file
  // first, whatever the grid's order.
  std::sort(Icones.begin(), Icones.end());
  EXPECT_EQ(Icones, (std::vector<std::string>{"", "application-pdf"}));
  // Moving the current row must change the box both ways: to the icon of the existing file, then
  // back to empty for the missing one.
  Itens("Documentos").Locate("Arquivo", {TValor::Texto(Manual)}, 0);
  EXPECT_EQ(Tela->ImIconeDocumento->Picture()->NomeIcone(), "application-pdf");
  Itens("Documentos").Locate("Arquivo", {TValor::Texto("/f/a.bmp")}, 0);
  EXPECT_TRUE(Tela->ImIconeDocumento->Picture()->NomeIcone().empty());
}

// The default supplier is the only one; a new row starts as not default.
TEST_F(DetalhesProduto, FornecedorPadrao) {
  // Supplier 1 starts as the default, so the test can see it lose that mark when supplier 2 takes
  // it.
  Sessao.Executa({"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (1, 1, 1, 'AÇO SA', 'S')",
                  "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (2, 1, 2, 'FERRO SA', 'S')",
                  "insert into FORNECEDORPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES, FORNECEDORPADRAO) values (101, 1, 1, 'S')"});
  Abre();
  Clica("BtnInclueFornecedorProduto");
  EXPECT_EQ(Tela->cdsFornecedorProduto.FieldByName("FornecedorPadrao").AsString(), "N");
  Tela->cdsFornecedorProduto.FieldByName("FK_Entidades").SetAsInteger(2);
  // The name is not typed: it follows from the supplier's key.
  EXPECT_EQ(Tela->cdsFornecedorProduto.FieldByName("NomeFornecedor").AsString(), "FERRO SA");
  Tela->cdsFornecedorProduto.FieldByName("FornecedorPadrao").SetAsString("S");
  Clica("BtnGravaFornecedorProduto");
  Clica("BtnCancelaFornecedorProduto");
  Clica("BtnGrava");
  // Supplier 1 was never edited by the test, yet it must be stored as 'N': making supplier 2 the
  // default cleared it.
  EXPECT_EQ(Sessao.Valor("select list(FK_ENTIDADES || ':' || FORNECEDORPADRAO, ' ') from (select FK_ENTIDADES,"
                         " FORNECEDORPADRAO from FORNECEDORPRODUTO where FK_PRODUTOS = 1 order by 1)"),
            "1:N 2:S");
}

// A customer row shows and keeps only the current company's price: one
// per company, a new one keyed to the row; another company's stays.
TEST_F(DetalhesProduto, PrecoDoClientePorEmpresa) {
  // Company 2 is updated if it already exists and inserted if not, so the row is valid either way.
  // Price 501 belongs to it and must stay out of sight of company 1.
  Sessao.Executa({"update or insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA') matching (PK)",
                  "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (1, 1, 1, 'OFICINA', 'S')",
                  "insert into CLIENTEPRODUTO (PK, FK_PRODUTOS, FK_ENTIDADES) values (101, 1, 1)",
                  "insert into PRECOVENDAPORCLIENTE (PK, FK_CLIENTEPRODUTO, FK_EMPRESAS, PRECOVENDA) values (501, 101, 2, 9)"});
  Abre();
  TKvClientDataSet& Precos = Itens("PrecoVendaCliente");
  // Empty although customer row 101 has a price, because that price is company 2's.
  EXPECT_TRUE(Precos.IsEmpty());
  Clica("BtnIncluePrecoVendaCliente");
  ASSERT_EQ(Precos.State(), TDataSetState::dsInsert);
  Precos.FieldByName("PrecoVenda").SetAsFloat(12.5);
  Clica("BtnGravaPrecoVendaCliente");
  // The price just saved already fills company 1's place, so the button must leave the dataset
  // browsing.
  Clica("BtnIncluePrecoVendaCliente");
  EXPECT_EQ(Precos.State(), TDataSetState::dsBrowse) << "a second price of the company";
  Clica("BtnGrava");
  // The new price carries key 101 of its customer row and company 1, neither of which the test
  // set. The 9 of company 2 is untouched by the save.
  EXPECT_EQ(Sessao.Valor("select list(FK_CLIENTEPRODUTO || ':' || FK_EMPRESAS || ':' || PRECOVENDA, ' ') from"
                         " (select * from PRECOVENDAPORCLIENTE order by FK_EMPRESAS)"),
            "101:1:12.500000 101:2:9.000000");
}

// Batch control, serial numbers or neither choose the posting form; its
// values are the current item's.
TEST_F(DetalhesProduto, AjusteDeEstoque) {
  Sessao.Executa({"insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUEENTRADA,"
                  " FK_OPFISICAESTOQUESAIDA, FK_ESTOQUEPADRAO) values (1, 1, null, null, null)"});
  std::vector<std::string> Rotinas;
  std::vector<TValorRotina> Recebidos;
  // Records the name and the values instead of opening a form. Names accumulate over the loop,
  // while the values are overwritten, so those checked later are from the last call, the serial
  // number one.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Rotinas.push_back(Rotina);
    Recebidos = Valores;
    return 0;
  });
  for (const char* Controle : {"CONTROLALOTEPRODUTO", "CONTROLANUMEROSERIE"}) {
    // Both controls are cleared before one is set, so the second pass does not inherit the first
    // one's choice. The form is opened anew afterwards to read the changed product.
    Sessao.Executa({std::string("update PRODUTOS set CONTROLALOTEPRODUTO = 'N', CONTROLANUMEROSERIE = 'N'"),
                    std::string("update PRODUTOS set ") + Controle + " = 'S' where PK = 1"});
    Abre(false);
    EXPECT_TRUE(Tela->BtnAjustaSaldoEstoque->Enabled());
    Clica("BtnAjustaSaldoEstoque");
  }
  // Takes out the recorder, which refers to this test's local vectors, before the names and values
  // are examined.
  DefineAberturaRotinas(nullptr);
  ASSERT_EQ(Rotinas, (std::vector<std::string>{"AbreLctoInventarioQtdeLoteProduto", "AbreLctoInventarioQtdeNumeroSerie"}));
  // The size is asserted first, because the checks that follow index up to position 10.
  ASSERT_EQ(Recebidos.size(), 11u);
  EXPECT_EQ(std::get<std::string>(Recebidos[0]), "0001");
  EXPECT_EQ(std::get<std::string>(Recebidos[2]), "PC");
  // The key is that of the grid item, 11, and not the product's own key, 1.
  EXPECT_EQ(std::get<int>(Recebidos[5]), 11);
  EXPECT_EQ(std::get<std::string>(Recebidos[10]), "Ajuste por Inventário - Quantidade de Estoque");
  // Through the catalogue each name opens its count dialog.
  DefineAberturaRotinas(AbreRotinaPorNome);
  // Each pair joins a control column to the class of the dialog it must open. Here the real opener
  // runs, so the names seen above are proved to lead to existing forms.
  for (const auto& [Controle, Classe] : {std::pair{"CONTROLALOTEPRODUTO", "TLctoInventarioQtdeLoteProduto"},
                                         std::pair{"CONTROLANUMEROSERIE", "TLctoInventarioQtdeNumeroSerie"}}) {
    Sessao.Executa({std::string("update PRODUTOS set CONTROLALOTEPRODUTO = 'N', CONTROLANUMEROSERIE = 'N'"),
                    std::string("update PRODUTOS set ") + Controle + " = 'S' where PK = 1"});
    Abre(false);
    std::string Aberta;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      // The class name is noted before the cancel is clicked, while the dialog is certain to
      // exist.
      Aberta = F.Classe().Nome();
      TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TButton>(F, "BtnCancela"));
    });
    Clica("BtnAjustaSaldoEstoque");
    EXPECT_EQ(Aberta, Classe);
  }

  // With neither control set, the button has to lead to the plain quantity form.
  Sessao.Executa({"update PRODUTOS set CONTROLALOTEPRODUTO = 'N', CONTROLANUMEROSERIE = 'N'"});
  Abre(false);
  bool Quantidade = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto* Form = dynamic_cast<TLctoInventarioQtde*>(&F);
    Quantidade = Form != nullptr;
    // Clicked through the form's own member, hence only after the cast has succeeded.
    if (Form) TDriverSemJanela::Clica(*Form->BtnCancela);
  });
  Clica("BtnAjustaSaldoEstoque");
  EXPECT_TRUE(Quantidade);
  // The adjustment belongs to a product being browsed: once it is in edit, the button must be
  // disabled.
  Clica("BtnAltera");
  EXPECT_FALSE(Tela->BtnAjustaSaldoEstoque->Enabled());
}

// "Formação de Preço" opens the price formation on the product, while browsing.
TEST_F(DetalhesProduto, FormacaoDePreco) {
  // The inserts in SetUp do not give ATIVO a value, so it is set here before the form is opened.
  Sessao.Executa({"update PRODUTOS set ATIVO = 'S'"});
  Abre(false);
  auto* Botao = dynamic_cast<TControl*>(Tela->FindComponent("BtnFormacaoPreco"));
  ASSERT_NE(Botao, nullptr);
  EXPECT_EQ(Botao->Caption(), "Formação de Preço");
  EXPECT_TRUE(Botao->Enabled());
  // A value that is no product's key, so a dialog that never opened cannot pass for product 1.
  int Produto = -1;
  // Closing the new formation asks first.
  Roteiro.Responde("Sim");
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto* Formacao = dynamic_cast<TCadFormacaoPrecoProduto*>(&F);
    // Inside the callback a failed assertion leaves just the lambda; Produto then keeps -1 and the
    // check after the click fails as well.
    ASSERT_NE(Formacao, nullptr);
    // The key is read before Close, since the formation's data belongs to a form that is about to
    // go.
    Produto = Formacao->PkProduto();
    F.Close();
  });
  Botao->Click();
  EXPECT_EQ(Produto, 1);
  // The same form moves from browsing to edit, so the pointer to the button is still good and must
  // now show it disabled.
  Clica("BtnAltera");
  EXPECT_FALSE(Botao->Enabled());
}

}  // namespace
