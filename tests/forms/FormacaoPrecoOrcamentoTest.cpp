// The quotation item's price formation form over a test server, driven by
// keys and clicks: the final-consumer flag and the rates of a new formation
// from the quotation's customer, seller and company, the worked example
// typed into the formation's fields and saved, the opening by keys through
// the routine, cancelling, the product's empty structure, and another
// item's composition copied through the item selection dialog, and a
// composition line's user fields giving its quantity.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibDbCheckBox.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/vendas/CadFormacaoPrecoOrcamento.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverFormacao = TDriverSemJanela;
using TBFormacaoOrcamento = TKvCustomToolBarDetalhe;

// Product 4 (cost 5) whose composition lines have the fields Largura and
// Altura and Qtde = Largura * Altura for their QUANTIDADE.
// Quotation 400 (code 40) of customer 11 (a contributor) and seller 1
// (commission 5) with item 1 of product 1 (PIS 1,65, COFINS 7,6, quantity
// 3), item 2 of product 3 (no structure) and item 3 of product 1 whose
// formation has a line of grid item 31 with a user-field value and a phase.
// Quotations 401 to 406, one item each, for the customers of the
// final-consumer cases. Company settings: IRPJ 15, CSLL 9.
const std::vector<std::string> CadastroOrcamentoFormacao = {
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDEENTRADA,"
    " CASASDECIMAISQTDESAIDA) values (1, 1, 2, 3, 2)",
    "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, ALIQUOTAIRPJ, ALIQUOTACSLL) values (1, 1, 15, 9)",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO) values (1, 1, 'VENDEDOR', 1, 5)",
    "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, INSCRICAOESTADUAL)"
    " values (11, 11, 'CONTRIBUINTE', 'CONTRIB', 'S', 1, 1, '123456')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, CPF)"
    " values (12, 12, 'EXTERIOR', 'S', 1, 2, '123.456.789-09')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, CPF, INSCRICAOESTADUAL)"
    " values (13, 13, 'PESSOA', 'S', 1, 1, '123.456.789-09', '123456')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (14, 14, 'SEM IE', 'S', 1, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, INSCRICAOESTADUAL)"
    " values (15, 15, 'ISENTA', 'S', 1, 1, 'Isenta')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES, INSCRICAOESTADUAL)"
    " values (16, 16, 'CONSUMIDOR', 'S', 1, 1, '654321')",
    "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL) values (16, 16, 'S')",
    "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL) values (11, 11, 'N')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FABRICACAOPROPRIA,"
    " ALIQUOTAPIS, ALIQUOTACOFINS) values (1, 1, 'ARM01', 'ARMARIO', 'S', 1, 'S', 1.65, 7.6)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FABRICACAOPROPRIA)"
    " values (3, 1, 'SOL01', 'AVULSO', 'S', 1, 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, PRECOCUSTO)"
    " values (2, 1, 'MAD01', 'MADEIRA', 'S', 1, 4)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'ARM01', 'ARMARIO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 2, 'MAD01', 'MADEIRA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 3, 'SOL01', 'AVULSO', 'S')",
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 'PC', 'PECA', 1)",
    "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, CUSTOHORA) values (1, 1, 1, 'CORTE', 30)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, NOMECAMPO, CRIA, FK_TIPOCAMPO) values (60, 2, 'Medidas', 'N', 2)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, NOMECAMPO, CAMPO, CRIA, EDITA, FK_TIPOCAMPO, LABEL,"
    " TABORDER, TAMANHO) values (61, 2, 60, 'Largura', 'MODELAGEMDINAMICA', 'S', 'S', 2, 'Largura', 1, 80)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, NOMECAMPO, CRIA, FK_TIPOCAMPO) values (65, 2, 'Chapa', 'N', 2)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, NOMECAMPO, CAMPO, CRIA, EDITA, FK_TIPOCAMPO, LABEL,"
    " TABORDER, TAMANHO) values (66, 2, 65, 'Largura', 'MODELAGEMDINAMICA', 'S', 'S', 2, 'Largura', 1, 80)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, NOMECAMPO, CAMPO, CRIA, EDITA, FK_TIPOCAMPO, LABEL,"
    " TABORDER, TAMANHO, ESQUERDA) values (67, 2, 65, 'Altura', 'MODELAGEMDINAMICA', 'S', 'S', 2, 'Altura', 2, 80, 100)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, NOMECAMPO, CAMPO, CRIA, FK_TIPOCAMPO, FORMULA,"
    " TABORDER) values (68, 2, 65, 'Qtde', 'QUANTIDADE', 'N', 2, 'Largura * Altura', 3)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, PRECOCUSTO,"
    " FK_UNIDADESAIDA, FK_CAMPOSMD) values (4, 1, 'CHP01', 'CHAPA', 'S', 1, 5, 1, 65)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 4, 'CHP01', 'CHAPA', 'S')",
    "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, FK_VENDEDORES, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO,"
    " TOTALPAGAR) values (400, 1, 11, 1, 40, 2, '2026-03-01', 300)",
    "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (900, 400, 11, 1, 'ARMARIO', 3)",
    "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (901, 400, 31, 2, 'AVULSO', 1)",
    "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, CODIGOITEM, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (902, 400, 11, 3, 'ARMARIO', 2)",
    "insert into FORMACAOPRECO (PK, FK_ITENSORCAMENTO, VENDAPARACONSUMO) values (70, 902, 'N')",
    "insert into COMPOSICAOFORMACAOPRECO (PK, FK_FORMACAOPRECO, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, DESCRICAOPRODUTO,"
    " QUANTIDADE, VALORUNITARIO, VALORTOTAL) values (71, 70, 21, 1, 'MADEIRA', 2.5, 4, 10)",
    "insert into MD_COMPOSICAOFORMACAOPRECO (PK, FK_CAMPOSMD, FK_COMPOSICAOFORMACAOPRECO, NUMERICO) values (72, 61, 71, 7)",
    "insert into FASESFORMACAOPRECO (PK, FK_FORMACAOPRECO, FK_FASESPRODUCAO, CODIGO, QUANTIDADE, VALORUNITARIO,"
    " VALORTOTAL, OBSERVACAO) values (73, 70, 1, 1, 2, 30, 60, 'RAPIDO')",
};

class FormacaoPrecoOrcamento : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroOrcamentoFormacao);
    for (int Cliente = 12; Cliente <= 16; ++Cliente) {
      const std::string Orcamento = std::to_string(389 + Cliente), Item = std::to_string(800 + Cliente);
      Sessao.Executa({"insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO)"
                      " values (" + Orcamento + ", 1, " + std::to_string(Cliente) + ", " + Orcamento +
                          ", 2, '2026-03-01')",
                      "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, FK_GRADEPRODUTO, CODIGOITEM, QUANTIDADE) values (" +
                          Item + ", " + Orcamento + ", 11, 1, 1)"});
    }
    RecarregaConfiguracaoLoja();
  }
  static TControl& Controle(const TComponent& Form, const std::string& Nome) {
    auto* C = DriverFormacao::Procura<TControl>(Form, Nome);
    if (!C) throw std::logic_error(Nome);
    return *C;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) { DriverFormacao::Clica(Controle(Form, Nome)); }
  // A click on the control (a lookup's edit), its text replaced by the one typed, and Tab.
  static void Digita(const TComponent& Form, const std::string& Nome, const std::string& Texto) {
    TControl& C = Controle(Form, Nome);
    auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&C);
    DriverFormacao::Clica(Combo ? static_cast<TControl&>(*Combo->Edit()) : C);
    DriverFormacao::Pressiona(Teclas::VK_END);
    for (int I = 0; I < 20; ++I) DriverFormacao::Pressiona(Teclas::VK_BACK);
    DriverFormacao::Digita(Texto);
    DriverFormacao::Pressiona(Teclas::VK_TAB);
  }
  // The quotation and its item typed, then "&Pesquisa".
  static void Pesquisa(TCadFormacaoPrecoOrcamento& F, const std::string& Orcamento, const std::string& Item) {
    Digita(F, "DBLCBOrcamento", Orcamento);
    Digita(F, "DBLCBItemOrcamento", Item);
    Clica(F, "BtnPesquisa");
  }
  std::unique_ptr<TCadFormacaoPrecoOrcamento> Abre(const std::string& Orcamento, const std::string& Item) {
    auto F = std::make_unique<TCadFormacaoPrecoOrcamento>(nullptr);
    F->Show();
    Pesquisa(*F, Orcamento, Item);
    return F;
  }
  static std::string Valor(TCadFormacaoPrecoOrcamento& F, const std::string& Nome) {
    const TField& C = F.cdsFormacaoPreco.FieldByName(Nome);
    return C.IsNull() ? "null" : C.AsString();
  }
  static void MostraFormacao(TCadFormacaoPrecoOrcamento& F) {
    auto* Pagina = DriverFormacao::Procura<TTabSheet>(F, "TabFormacao");
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  std::string Linhas(const std::string& Sql) {
    std::string Texto;
    for (const auto& Linha : Sessao.Linhas(Sql)) {
      for (const auto& Coluna : Linha) Texto += Coluna + " ";
      Texto += "| ";
    }
    return Texto;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// A new formation takes the final-consumer flag from the customer (abroad
// never; registered so, a CPF, no state registration or an exempt one
// always), the item's rates, the seller's commission and IRPJ + CSLL.
TEST_F(FormacaoPrecoOrcamento, NovaFormacaoPeloClienteEPeloItem) {
  const struct {
    const char* Orcamento;
    const char* Consumo;
  } Casos[] = {{"40", "N"}, {"401", "N"}, {"402", "S"}, {"403", "S"}, {"404", "S"}, {"405", "S"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Orcamento);
    auto F = Abre(C.Orcamento, "1");
    ASSERT_TRUE(F->Editando());
    EXPECT_EQ(F->cdsFormacaoPreco.State(), TDataSetState::dsInsert);
    EXPECT_FALSE(F->PnlSelecao->Enabled());
    EXPECT_EQ(Valor(*F, "VENDAPARACONSUMO"), C.Consumo);
    EXPECT_EQ(DriverFormacao::Procura<TKvDbCheckBox>(*F, "DBCKVendaParaConsumo")->Checked(),
              std::string(C.Consumo) == "S");
    EXPECT_EQ(Valor(*F, "FK_ITENSORCAMENTO"), std::to_string(F->PkItemOrcamento()));
    EXPECT_EQ(Valor(*F, "FK_PRODUTOS"), "null");
    Clica(*F, "BtnCancela");
    EXPECT_FALSE(F->cdsFormacaoPreco.Active());
  }
  auto F = Abre("40", "1");
  EXPECT_EQ(F->EdEmissao->Text(), "01/03/2026");
  EXPECT_EQ(Utf8::Apara(F->EdQuantidadeOrcada->Text()), "3,000");
  EXPECT_EQ(Valor(*F, "ALIQUOTAPIS") + " " + Valor(*F, "ALIQUOTACOFINS") + " " + Valor(*F, "ALIQUOTAIPI") + " " +
                Valor(*F, "PERCCOMISSAO") + " " + Valor(*F, "PERCIMPSOBRELUCRO"),
            "1,65 7,6 0 5 24");
}

// The worked example typed into the formation's fields: cost base 80, ICMS
// 12, PIS 1, COFINS 3, commission 4 give the price 100; "&Confirma" saves
// it and the item's formation is edited the next time; "C&ancela" drops a
// change.
TEST_F(FormacaoPrecoOrcamento, ExemploDigitadoEGravado) {
  auto F = Abre("40", "1");
  MostraFormacao(*F);
  for (const auto& [Campo, Texto] : {std::pair{"ValorGGF", "80"}, {"PercImpSobreLucro", "0"}, {"AliquotaIcms", "12"},
                                     {"AliquotaPis", "1"}, {"AliquotaCofins", "3"}, {"PercComissao", "4"}})
    Digita(*F, std::string("DBED") + Campo, Texto);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Valor(*F, "VALORCUSTOBASE") + " " + Valor(*F, "VALORCOMISSAO") + " " + Valor(*F, "BASEICMS") + " " +
                Valor(*F, "VALORICMS") + " " + Valor(*F, "VALORPIS") + " " + Valor(*F, "VALORCOFINS") + " " +
                Valor(*F, "PRECOVENDA") + " " + Valor(*F, "CUSTOTOTALCLIENTE"),
            "80 4 100 12 1 3 100 100");
  auto* Preco = DriverFormacao::Procura<TKvDbEditNum>(*F, "DBEDPrecoVenda");
  ASSERT_NE(Preco, nullptr);
  EXPECT_EQ(Utf8::Apara(Preco->Text()), "100,00");
  Clica(*F, "BtnConfirma");
  EXPECT_FALSE(F->Editando());
  EXPECT_TRUE(F->PnlSelecao->Enabled());
  EXPECT_EQ(Linhas("select FK_ITENSORCAMENTO, PRECOVENDA, VENDAPARACONSUMO from FORMACAOPRECO where PK <> 70"),
            "900 100.00 N | ");

  Clica(*F, "BtnPesquisa");
  ASSERT_EQ(F->cdsFormacaoPreco.State(), TDataSetState::dsEdit);
  EXPECT_EQ(Valor(*F, "PRECOVENDA"), "100");
  MostraFormacao(*F);
  Digita(*F, "DBEDValorGGF", "40");
  EXPECT_EQ(Valor(*F, "PRECOVENDA"), "50");
  Clica(*F, "BtnCancela");
  Clica(*F, "BtnPesquisa");
  EXPECT_EQ(Valor(*F, "VALORGGF") + " " + Valor(*F, "PRECOVENDA"), "80 100");
  EXPECT_EQ(Linhas("select PRECOVENDA from FORMACAOPRECO where FK_ITENSORCAMENTO = 900"), "100.00 | ");
}

// The routine: from the main menu the empty selection; with the keys of an
// item with a formation straight into editing it, of one without a new
// one, of an item not found the selection. Esc cancels, then closes.
TEST_F(FormacaoPrecoOrcamento, AberturaPelaRotina) {
  const struct {
    int Orcamento, Item;
    const char* Estado;
  } Casos[] = {{0, 0, "selecao"}, {400, 902, "edicao"}, {400, 900, "novo"}, {400, 999, "selecao"}, {999, 900, "selecao"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Orcamento) + " " + std::to_string(C.Item));
    std::string Estado, Depois;
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TCadFormacaoPrecoOrcamento&>(Form);
      Estado = !F.Editando() ? "selecao" : F.cdsFormacaoPreco.State() == TDataSetState::dsEdit ? "edicao" : "novo";
      DriverFormacao::Pressiona(Teclas::VK_ESCAPE);
      Depois = F.Editando() ? "editando" : "selecao";
      if (Form.ModalResult() == mrNone) DriverFormacao::Pressiona(Teclas::VK_ESCAPE);
    });
    AbreRotinaPorNome("AbreCadFormacaoPrecoOrcamento", nullptr, {C.Orcamento, C.Item});
    EXPECT_EQ(Estado, C.Estado);
    EXPECT_EQ(Depois, "selecao");
    ASSERT_FALSE(Janelas.Mostrados().empty());
    EXPECT_EQ(Janelas.Mostrados().back().Caption, "Formação de Preço - Orçamento");
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// "Composição do Produto" on a product without structure leaves both lists
// empty and the costs 0; "Copia Composição" brings another item's lines
// with their values and its phases (the question first once there are
// lines, "Não" keeping them); copying an item without a formation empties both.
TEST_F(FormacaoPrecoOrcamento, ComposicaoDoProdutoECopiaDeOutroItem) {
  auto F = Abre("40", "2");
  Clica(*F, "BtnComposicaoProduto");
  EXPECT_EQ(F->cdsComposicao.RecordCount() + F->cdsFasesFormacao.RecordCount(), 0);
  EXPECT_EQ(Valor(*F, "MATERIAPRIMA") + " " + Valor(*F, "VALORMAOOBRA") + " " + Valor(*F, "VALORCUSTODIRETO"), "0 0 0");

  const auto Escolhe = [this](const char* Item) {
    Janelas.QuandoAbrir([Item](TCustomForm& Dialogo) {
      Digita(Dialogo, "DBLCOrcamento", "40");
      Digita(Dialogo, "DBLCItemOrcamento", Item);
      Clica(Dialogo, "BtnConfirma");
    });
  };
  Escolhe("3");
  Clica(*F, "BtnCopiaComposicao");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  ASSERT_EQ(F->cdsComposicao.RecordCount(), 1);
  EXPECT_EQ(F->cdsComposicao.FieldByName("CODIGOPRODUTO").AsString() + " " +
                F->cdsComposicao.FieldByName("CODIGOUNIDADE").AsString() + " " +
                F->cdsComposicao.FieldByName("QUANTIDADE").AsString() + " " +
                F->cdsComposicao.FieldByName("VALORTOTAL").AsString(),
            "MAD01 PC 2,5 10");
  ASSERT_EQ(F->cdsMDComposicao.RecordCount(), 1);
  EXPECT_EQ(F->cdsMDComposicao.FieldByName("NUMERICO").AsString(), "7");
  ASSERT_EQ(F->cdsFasesFormacao.RecordCount(), 1);
  EXPECT_EQ(F->cdsFasesFormacao.FieldByName("DESCRICAOFASE").AsString() + " " +
                F->cdsFasesFormacao.FieldByName("VALORTOTAL").AsString() + " " +
                F->cdsFasesFormacao.FieldByName("OBSERVACAO").AsString(),
            "CORTE 60 RAPIDO");
  EXPECT_EQ(Valor(*F, "MATERIAPRIMA") + " " + Valor(*F, "VALORMAOOBRA") + " " + Valor(*F, "VALORCUSTODIRETO"),
            "10 60 70");

  Roteiro.Responde("Não");
  Clica(*F, "BtnCopiaComposicao");
  EXPECT_EQ(Roteiro.Textos().back(), "Os Registros na Composição e Fases serão eliminados. Deseja continuar ?");
  EXPECT_EQ(F->cdsComposicao.RecordCount(), 1);

  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Linhas("select C.DESCRICAOPRODUTO, M.FK_CAMPOSMD, M.NUMERICO from FORMACAOPRECO F"
                   " join COMPOSICAOFORMACAOPRECO C on C.FK_FORMACAOPRECO = F.PK"
                   " join MD_COMPOSICAOFORMACAOPRECO M on M.FK_COMPOSICAOFORMACAOPRECO = C.PK"
                   " where F.FK_ITENSORCAMENTO = 901"),
            "MADEIRA 61 7.000000 | ");
  EXPECT_EQ(Linhas("select P.CODIGO, P.VALORTOTAL from FORMACAOPRECO F join FASESFORMACAOPRECO P"
                   " on P.FK_FORMACAOPRECO = F.PK where F.FK_ITENSORCAMENTO = 901"),
            "1 60.00 | ");

  Clica(*F, "BtnPesquisa");
  Roteiro.Responde("Sim");
  Escolhe("1");
  Clica(*F, "BtnCopiaComposicao");
  EXPECT_EQ(F->cdsComposicao.RecordCount() + F->cdsFasesFormacao.RecordCount(), 0);
  EXPECT_EQ(Valor(*F, "VALORCUSTODIRETO"), "0");
  Clica(*F, "BtnCancela");
}

// A composition line of a product with user fields: the two typed give the
// line's quantity by the field computing "QUANTIDADE", its total, the raw
// material and the price; the values are saved linked to the line.
TEST_F(FormacaoPrecoOrcamento, CamposDaComposicaoCalculamAQuantidade) {
  auto F = Abre("40", "2");
  ASSERT_TRUE(F->Editando());
  DriverFormacao::Clica(*F->TbComposicao->Botao(TBFormacaoOrcamento::bInclue));
  ASSERT_TRUE(F->TbComposicao->EditandoItem());
  Digita(*F, "DBLCFK_GradeProdutoComposicao", "CHP01");
  EXPECT_EQ(F->cdsComposicao.FieldByName("VALORUNITARIO").AsString(), "5");
  EXPECT_EQ(F->PnlMDComposicao->FindComponent("EditQtde"), nullptr);
  Digita(*F->PnlMDComposicao, "EditLargura", "2");
  Digita(*F->PnlMDComposicao, "EditAltura", "1,5");
  EXPECT_EQ(F->cdsComposicao.FieldByName("QUANTIDADE").AsString(), "3");
  EXPECT_EQ(F->cdsComposicao.FieldByName("VALORTOTAL").AsString(), "15");
  DriverFormacao::Clica(*F->TbComposicao->Botao(TBFormacaoOrcamento::bGrava));
  if (F->TbComposicao->EditandoItem()) DriverFormacao::Clica(*F->TbComposicao->Botao(TBFormacaoOrcamento::bCancela));
  EXPECT_EQ(Valor(*F, "MATERIAPRIMA") + " " + Valor(*F, "VALORCUSTODIRETO"), "15 15");
  EXPECT_EQ(Valor(*F, "PRECOVENDA"), "15,79");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Linhas("select C.QUANTIDADE, C.VALORTOTAL, M.FK_CAMPOSMD, M.NUMERICO from FORMACAOPRECO F"
                   " join COMPOSICAOFORMACAOPRECO C on C.FK_FORMACAOPRECO = F.PK"
                   " join MD_COMPOSICAOFORMACAOPRECO M on M.FK_COMPOSICAOFORMACAOPRECO = C.PK"
                   " where F.FK_ITENSORCAMENTO = 901 order by M.FK_CAMPOSMD"),
            "3.000000 15.00 66 2.000000 | 3.000000 15.00 67 1.500000 | ");
}
