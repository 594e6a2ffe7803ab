// The product's price formation form over the server: the product's rates
// in a new formation (Simples Nacional or not), a value left running the
// shared calculation, the composition and phases read from the product's
// structure, the lines typed, and confirming, deleting and closing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/CadFormacaoPrecoProduto.h"
#include "platform/base/Decimal.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "regras/produtos/FormacaoPreco.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TB = TKvCustomToolBarDetalhe;

// Product 1 "ARMARIO" (ICMS 12, reduction 0, IPI 10, IVA 40, ST reduction
// 5, PIS 1,65, COFINS 7,6) made of grid item 21 (product 2, cost 4, unit
// "PC") 3 times, with the phases CORTE (1, hour cost 30) and PINTURA (2,
// hour cost 20); product 3 without structure; product 4 (grid item 41,
// cost 5) with the field set 50 of purpose 2: "Largura" and "Altura" typed,
// "Qtde" their product into the line's quantity. Settings: IRPJ 15, CSLL 9.
const std::vector<std::string> CadastroFormacao = {
    "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 'PC', 'PECA', 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, ALIQUOTAICMS,"
    " REDUCAOICMS, ALIQUOTAIPI, MARGEMSUBSTRIBUTARIA, REDUCAOICMSST, ALIQUOTAPIS, ALIQUOTACOFINS)"
    " values (1, 1, 'ARM01', 'ARMARIO', 'S', 1, 12, 0, 10, 40, 5, 1.65, 7.6)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, PRECOCUSTO,"
    " FK_UNIDADESAIDA) values (2, 1, 'MAD01', 'MADEIRA', 'S', 1, 4, 1)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO)"
    " values (3, 1, 'SOL01', 'AVULSO', 'S', 1)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, NOMECAMPO, CRIA, FK_TIPOCAMPO) values (50, 2, 'Chapa', 'N', 2)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, NOMECAMPO, CAMPO, CRIA, EDITA, FK_TIPOCAMPO, LABEL,"
    " TABORDER, TAMANHO) values (51, 2, 50, 'Largura', 'MODELAGEMDINAMICA', 'S', 'S', 2, 'Largura', 1, 80)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, NOMECAMPO, CAMPO, CRIA, EDITA, FK_TIPOCAMPO, LABEL,"
    " TABORDER, TAMANHO, ESQUERDA) values (52, 2, 50, 'Altura', 'MODELAGEMDINAMICA', 'S', 'S', 2, 'Altura', 2, 80, 100)",
    "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, FK_CAMPOSMD, NOMECAMPO, CAMPO, CRIA, FK_TIPOCAMPO, FORMULA,"
    " TABORDER) values (53, 2, 50, 'Qtde', 'QUANTIDADE', 'N', 2, 'Largura * Altura', 3)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, PRECOCUSTO,"
    " FK_UNIDADESAIDA, FK_CAMPOSMD) values (4, 1, 'CHP01', 'CHAPA', 'S', 1, 5, 1, 50)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 4, 'CHP01', 'CHAPA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (11, 1, 'ARM01', 'ARMARIO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 2, 'MAD01', 'MADEIRA', 'S')",
    "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE)"
    " values (1, 1, 21, 1, 3)",
    "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, CUSTOHORA) values (1, 1, 1, 'CORTE', 30)",
    "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, CUSTOHORA) values (2, 1, 2, 'PINTURA', 20)",
    "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, CUSTOHORA, OBSERVACAO)"
    " values (1, 1, 1, 1, 30, 'RAPIDO')",
    "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, CUSTOHORA) values (2, 1, 2, 2, 20)",
    "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, ALIQUOTAIRPJ, ALIQUOTACSLL) values (1, 1, 15, 9)",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDEENTRADA,"
    " CASASDECIMAISQTDESAIDA) values (1, 1, 2, 3, 2)",
};

class FormacaoPrecoProduto : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroFormacao);
    RecarregaConfiguracaoLoja();
  }
  // The form searched on the product typed.
  std::unique_ptr<TCadFormacaoPrecoProduto> Abre(const std::string& Produto) {
    auto F = std::make_unique<TCadFormacaoPrecoProduto>(nullptr);
    F->Show();
    F->DBLCProduto->AtribuiText(Produto);
    F->BtnPesquisa->Click();
    return F;
  }
  static TField& Campo(TCadFormacaoPrecoProduto& F, const std::string& Nome) {
    return F.cdsFormacaoPreco.FieldByName(Nome);
  }
  static std::string Valor(TCadFormacaoPrecoProduto& F, const std::string& Nome) {
    return Campo(F, Nome).IsNull() ? "null" : Campo(F, Nome).AsString();
  }
  // The value typed in the field's edit and the edit left.
  static void Digita(TCadFormacaoPrecoProduto& F, const std::string& Nome, const std::string& Texto) {
    TWinControl* E = F.Controle("DBED" + Nome);
    ASSERT_NE(E, nullptr) << Nome;
    if (E->OnEnter) E->OnEnter(E);
    Campo(F, Nome).SetAsString(Texto);
    if (E->OnExit) E->OnExit(E);
  }
  static bool Vai(TClientDataSet& D, int Pk) {
    for (D.First(); !D.Eof(); D.Next())
      if (D.FieldByName("PK").AsInteger() == Pk) return true;
    return false;
  }
  int Conta(const std::string& Tabela) {
    return static_cast<int>(Sessao.Linhas("select PK from " + Tabela).size());
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// A new formation: the product's rates, then the tax on profit (IRPJ +
// CSLL) or, under Simples Nacional, the manufacturing rate or else the
// resale rate, with the own-tax groups disabled.
TEST_F(FormacaoPrecoProduto, NovaFormacaoLeOProduto) {
  const struct {
    const char* Simples;
    const char* Fabricacao;
    const char *ImpLucro, *AliqSimples;
  } Casos[] = {{"N", "4", "24", "null"}, {"S", "4", "null", "4"}, {"S", "0", "null", "6"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Simples) + C.Fabricacao);
    Sessao.Executa({std::string("update EMPRESAS set SIMPLESNACIONAL = '") + C.Simples + "' where PK = 1",
                    "delete from ALIQUOTASSIMPLES",
                    std::string("insert into ALIQUOTASSIMPLES (PK, FK_EMPRESAS, DATA, ALIQTOTALFABRICACAO,"
                                " ALIQTOTALREVENDA) values (1, 1, '2020-01-01', ") + C.Fabricacao + ", 6)"});
    RecarregaConfiguracaoLoja();
    auto F = Abre("ARM01");
    ASSERT_TRUE(F->Editando());
    EXPECT_EQ(F->PkProduto(), 1);
    EXPECT_FALSE(F->PnlSelecao->Enabled());
    EXPECT_EQ(F->cdsFormacaoPreco.State(), TDataSetState::dsInsert);
    EXPECT_GT(Campo(*F, "PK").AsInteger(), 0);
    EXPECT_EQ(Valor(*F, "FK_PRODUTOS"), "1");
    EXPECT_EQ(Valor(*F, "ALIQUOTAICMS") + " " + Valor(*F, "ALIQUOTAIPI") + " " + Valor(*F, "IVAICMSSUBSTTRIB") + " " +
                  Valor(*F, "REDUCAOICMSSUBSTTRIB") + " " + Valor(*F, "ALIQUOTAICMSSUBSTTRIB") + " " +
                  Valor(*F, "ALIQUOTAPIS") + " " + Valor(*F, "ALIQUOTACOFINS"),
              "12 10 40 5 12 1,65 7,6");
    EXPECT_EQ(Valor(*F, "PERCIMPSOBRELUCRO"), C.ImpLucro);
    EXPECT_EQ(Valor(*F, "ALIQUOTASIMPLESNACIONAL"), C.AliqSimples);
    EXPECT_EQ(F->Calculo().CalcAliquotaIcmsOpPropria, TDecimal(12, 0));
    const bool Simples = std::string(C.Simples) == "S";
    EXPECT_EQ(F->Controle("GrpIcms")->Enabled(), !Simples);
    EXPECT_EQ(F->Controle("GrpSimples")->Enabled(), Simples);
    EXPECT_EQ(F->Controle("DBEDPercImpSobreLucro")->Enabled(), !Simples);
    F->BtnCancela->Click();
    EXPECT_FALSE(F->cdsFormacaoPreco.Active());
    EXPECT_TRUE(F->PnlSelecao->Enabled());
  }
}

// Leaving a value runs its steps through the shared calculation (the
// worked example); an unchanged value runs none; a margin of 100 is refused
// with the old value back.
TEST_F(FormacaoPrecoProduto, ValorDeixadoCalcula) {
  auto F = Abre("ARM01");
  F->PgFormacao->SetActivePageIndex(2);
  for (const char* Nome : {"PercImpSobreLucro", "AliquotaIpi", "AliquotaPis", "AliquotaCofins", "IvaIcmsSubstTrib",
                           "ReducaoIcmsSubstTrib", "AliquotaIcmsSubstTrib"})
    Campo(*F, Nome).SetAsString("0");
  Digita(*F, "ValorGGF", "100");
  EXPECT_EQ(Valor(*F, "VALORCUSTODIRETO"), "100");
  Digita(*F, "PercMargemLucro", "20");
  EXPECT_EQ(Valor(*F, "VALORMARGEMLUCRO"), "25");
  EXPECT_EQ(Valor(*F, "VALORCUSTOBASE"), "125");
  Digita(*F, "PercComissao", "8");
  EXPECT_EQ(Valor(*F, "PRECOVENDA"), "156,25");
  EXPECT_EQ(Valor(*F, "VALORICMS"), "18,75");
  EXPECT_EQ(Valor(*F, "VALORCOMISSAO"), "12,5");
  Digita(*F, "IvaIcmsSubstTrib", "40");
  Digita(*F, "AliquotaIcmsSubstTrib", "16");
  EXPECT_EQ(Valor(*F, "BASEICMSSUBSTTRIB"), "218,75");
  EXPECT_EQ(Valor(*F, "VALORICMSSUBSTTRIB"), "16,25");
  EXPECT_EQ(Valor(*F, "CUSTOTOTALCLIENTE"), "172,5");

  Campo(*F, "PrecoVenda").SetAsString("1");
  Digita(*F, "PercComissao", "8");
  EXPECT_EQ(Valor(*F, "PRECOVENDA"), "1");
  Digita(*F, "PercMargemLucro", "100");
  ASSERT_FALSE(Roteiro.Textos().empty());
  EXPECT_EQ(Roteiro.Textos().back(), "A margem de lucro deve ser menor que 100%.");
  EXPECT_EQ(Valor(*F, "PERCMARGEMLUCRO"), "20");
  EXPECT_EQ(F->ActiveControl(), F->Controle("DBEDPercMargemLucro"));
}

// "Composição do Produto": the registered lines and phases with their
// totals in the costs; with lines present the question first (Não keeps
// them); a product without structure leaves both empty and the totals 0.
TEST_F(FormacaoPrecoProduto, ComposicaoDoProduto) {
  auto F = Abre("ARM01");
  F->BtnComposicaoProduto->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  ASSERT_EQ(F->cdsComposicao.RecordCount(), 1);
  F->cdsComposicao.First();
  EXPECT_EQ(F->cdsComposicao.FieldByName("CODIGOPRODUTO").AsString() + " " +
                F->cdsComposicao.FieldByName("CODIGOUNIDADE").AsString() + " " +
                F->cdsComposicao.FieldByName("QUANTIDADE").AsString() + " " +
                F->cdsComposicao.FieldByName("VALORUNITARIO").AsString() + " " +
                F->cdsComposicao.FieldByName("VALORTOTAL").AsString(),
            "MAD01 PC 3 4 12");
  ASSERT_EQ(F->cdsFasesFormacao.RecordCount(), 2);
  F->cdsFasesFormacao.First();
  EXPECT_EQ(F->cdsFasesFormacao.FieldByName("DESCRICAOFASE").AsString() + " " +
                F->cdsFasesFormacao.FieldByName("VALORUNITARIO").AsString() + " " +
                F->cdsFasesFormacao.FieldByName("OBSERVACAO").AsString() + " " +
                (F->cdsFasesFormacao.FieldByName("QUANTIDADE").IsNull() ? "vazia" : "digitada"),
            "CORTE 30 RAPIDO vazia");
  EXPECT_EQ(Valor(*F, "MATERIAPRIMA"), "12");
  EXPECT_EQ(Valor(*F, "VALORMAOOBRA"), "0");
  EXPECT_EQ(Valor(*F, "VALORCUSTODIRETO"), "12");

  Roteiro.Responde("Não");
  F->BtnComposicaoProduto->Click();
  EXPECT_EQ(Roteiro.Textos().back(), "Os Registros na Composição e Fases serão eliminados. Deseja continuar ?");
  EXPECT_EQ(F->cdsComposicao.RecordCount(), 1);
  F->BtnCancela->Click();

  auto Vazio = Abre("SOL01");
  Vazio->BtnComposicaoProduto->Click();
  EXPECT_EQ(Vazio->cdsComposicao.RecordCount(), 0);
  EXPECT_EQ(Vazio->cdsFasesFormacao.RecordCount(), 0);
  EXPECT_EQ(Valor(*Vazio, "MATERIAPRIMA"), "0");
  EXPECT_EQ(Valor(*Vazio, "VALORMAOOBRA"), "0");
}

// A registered line's total is its quantity times its cost, exact, rounded
// once half up to cents: 3 x 1.005 = 3.015 gives 3.02, 3 x 0.335 = 1.005
// gives 1.01.
TEST_F(FormacaoPrecoProduto, TotalDaComposicaoExato) {
  for (const auto& [Custo, Total] : {std::pair{"1.005", "3.02"}, std::pair{"0.335", "1.01"}}) {
    SCOPED_TRACE(Custo);
    Sessao.Executa({std::string("update PRODUTOS set PRECOCUSTO = ") + Custo + " where PK = 2"});
    auto F = Abre("ARM01");
    TDriverSemJanela::Clica(*F->BtnComposicaoProduto);
    ASSERT_EQ(F->cdsComposicao.RecordCount(), 1);
    F->cdsComposicao.First();
    EXPECT_EQ(F->cdsComposicao.FieldByName("VALORTOTAL").AsBCD(), TDecimal::DeTexto(Total));
    EXPECT_EQ(Campo(*F, "MATERIAPRIMA").AsBCD(), TDecimal::DeTexto(Total));
    F->BtnCancela->Click();
  }
}

// A line typed: the grid item brings its description, cost and unit; the
// quantity its total; the line saved, the costs. A phase likewise.
TEST_F(FormacaoPrecoProduto, LinhasDigitadas) {
  auto F = Abre("ARM01");
  F->TbComposicao->Botao(TB::bInclue)->Click();
  ASSERT_TRUE(F->TbComposicao->EditandoItem());
  F->cdsComposicao.FieldByName("FK_GradeProduto").SetAsInteger(21);
  EXPECT_EQ(F->cdsComposicao.FieldByName("DESCRICAOPRODUTO").AsString(), "MADEIRA");
  EXPECT_EQ(F->cdsComposicao.FieldByName("VALORUNITARIO").AsString(), "4");
  EXPECT_EQ(F->cdsComposicao.FieldByName("FK_UNIDADEMEDIDA").AsString(), "1");
  F->cdsComposicao.FieldByName("Quantidade").SetAsString("2,5");
  EXPECT_EQ(F->cdsComposicao.FieldByName("VALORTOTAL").AsString(), "10");
  F->TbComposicao->Botao(TB::bGrava)->Click();
  if (F->TbComposicao->EditandoItem()) F->TbComposicao->Botao(TB::bCancela)->Click();
  EXPECT_EQ(F->cdsComposicao.RecordCount(), 1);
  EXPECT_EQ(Valor(*F, "MATERIAPRIMA"), "10");

  F->PgFormacao->SetActivePageIndex(1);
  F->TbFases->Botao(TB::bInclue)->Click();
  EXPECT_EQ(F->PgFormacao->ActivePageIndex(), 1);
  F->cdsFasesFormacao.FieldByName("FK_FasesProducao").SetAsInteger(2);
  EXPECT_EQ(F->cdsFasesFormacao.FieldByName("DESCRICAOFASE").AsString(), "PINTURA");
  F->cdsFasesFormacao.FieldByName("Quantidade").SetAsString("2");
  EXPECT_EQ(F->cdsFasesFormacao.FieldByName("VALORTOTAL").AsString(), "40");
  F->TbFases->Botao(TB::bGrava)->Click();
  if (F->TbFases->EditandoItem()) F->TbFases->Botao(TB::bCancela)->Click();
  EXPECT_EQ(F->cdsFasesFormacao.FieldByName("CODIGO").AsString(), "1");
  EXPECT_EQ(Valor(*F, "VALORMAOOBRA"), "40");
  EXPECT_EQ(Valor(*F, "VALORCUSTODIRETO"), "50");
}

// A line whose grid item has a field set: its fields shown, the quantity
// computed from two typed fields with the total and the price after it,
// and the values saved with the line, linked to it.
TEST_F(FormacaoPrecoProduto, CamposDaLinhaCalculamAQuantidade) {
  auto F = Abre("ARM01");
  Digita(*F, "PercMargemLucro", "20");
  F->TbComposicao->Botao(TB::bInclue)->Click();
  F->cdsComposicao.FieldByName("FK_GradeProduto").SetAsInteger(41);
  auto* Largura = dynamic_cast<TKvEditNum*>(F->PnlMDComposicao->FindComponent("EditLargura"));
  auto* Altura = dynamic_cast<TKvEditNum*>(F->PnlMDComposicao->FindComponent("EditAltura"));
  ASSERT_NE(Largura, nullptr);
  ASSERT_NE(Altura, nullptr);
  EXPECT_EQ(F->PnlMDComposicao->FindComponent("EditQtde"), nullptr);
  for (auto [Edit, Valor] : {std::pair{Largura, 2.0L}, std::pair{Altura, 1.5L}}) {
    if (Edit->OnEnter) Edit->OnEnter(Edit);
    Edit->AtribuiAsFloat(Valor);
    Edit->OnExit(Edit);
  }
  EXPECT_EQ(F->cdsComposicao.FieldByName("QUANTIDADE").AsString(), "3");
  EXPECT_EQ(F->cdsComposicao.FieldByName("VALORTOTAL").AsString(), "15");
  const int Linha = F->cdsComposicao.FieldByName("PK").AsInteger();
  F->TbComposicao->Botao(TB::bGrava)->Click();
  if (F->TbComposicao->EditandoItem()) F->TbComposicao->Botao(TB::bCancela)->Click();
  EXPECT_EQ(Valor(*F, "MATERIAPRIMA"), "15");
  EXPECT_EQ(Valor(*F, "VALORMARGEMLUCRO"), "3,75");
  EXPECT_NE(Valor(*F, "PRECOVENDA"), "null");
  ASSERT_TRUE(Vai(F->cdsComposicao, Linha));
  std::vector<std::string> Valores;
  for (F->cdsMDComposicao.First(); !F->cdsMDComposicao.Eof(); F->cdsMDComposicao.Next())
    Valores.push_back(F->cdsMDComposicao.FieldByName("FK_CAMPOSMD").AsString() + " " +
                      F->cdsMDComposicao.FieldByName("NUMERICO").AsString() + " " +
                      std::to_string(F->cdsMDComposicao.FieldByName("FK_COMPOSICAOFORMACAOPRECO").AsInteger() == Linha));
  EXPECT_EQ(Valores, (std::vector<std::string>{"51 2 1", "52 1,5 1"}));
  F->BtnConfirma->Click();
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas("select FK_CAMPOSMD from MD_COMPOSICAOFORMACAOPRECO where FK_COMPOSICAOFORMACAOPRECO = " +
                          std::to_string(Linha)).size(),
            2u);
}

// "&Confirma" saves the formation with its lines and phases at once; the
// product's formation reopens in edit; "&Excluir" after "Confirma
// Exclusão" deletes it all; closing while editing asks first.
TEST_F(FormacaoPrecoProduto, ConfirmaExcluiEFecha) {
  {
    auto F = Abre("ARM01");
    F->BtnComposicaoProduto->Click();
    Digita(*F, "PercMargemLucro", "20");
    const std::string Preco = Valor(*F, "PRECOVENDA");
    F->BtnConfirma->Click();
    EXPECT_FALSE(F->cdsFormacaoPreco.Active());
    EXPECT_TRUE(F->PnlSelecao->Enabled());
    EXPECT_EQ(Conta("FORMACAOPRECO"), 1);
    EXPECT_EQ(Conta("COMPOSICAOFORMACAOPRECO"), 1);
    EXPECT_EQ(Conta("FASESFORMACAOPRECO"), 2);

    F->BtnPesquisa->Click();
    ASSERT_EQ(F->cdsFormacaoPreco.State(), TDataSetState::dsEdit);
    EXPECT_EQ(Valor(*F, "PRECOVENDA"), Preco);
    EXPECT_EQ(F->cdsComposicao.RecordCount(), 1);
    EXPECT_EQ(F->Calculo().CalcAliquotaIcmsOpPropria, TDecimal(12, 0));

    Roteiro.Responde("Não");
    F->Close();
    EXPECT_EQ(Roteiro.Textos().back(), "Deseja cancelar operação ?");
    EXPECT_TRUE(F->Editando());

    Roteiro.Responde("Não");
    F->BtnExcluir->Click();
    EXPECT_EQ(Roteiro.Textos().back(), "Confirma Exclusão");
    EXPECT_EQ(Conta("FORMACAOPRECO"), 1);
    Roteiro.Responde("Sim");
    F->BtnExcluir->Click();
    EXPECT_FALSE(F->Editando());
  }
  for (const char* Tabela : {"FORMACAOPRECO", "COMPOSICAOFORMACAOPRECO", "FASESFORMACAOPRECO"})
    EXPECT_EQ(Conta(Tabela), 0) << Tabela;
}

// The open routine on a product searches it at once; on none, the selection.
TEST_F(FormacaoPrecoProduto, AberturaNoProduto) {
  std::vector<std::string> Vistos;
  Roteiro.Responde("Sim");
  for (int Produto : {1, 0}) {
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TCadFormacaoPrecoProduto&>(Form);
      Vistos.push_back(F.Caption() + " " + std::to_string(F.PkProduto()) + " " + (F.Editando() ? "S" : "N"));
      F.Close();
    });
    AbreCadFormacaoPrecoProduto(nullptr, Produto);
  }
  EXPECT_EQ(Vistos, (std::vector<std::string>{"Formação de Preço - Produto 1 S", "Formação de Preço - Produto 0 N"}));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Deseja cancelar operação ?"});
}
