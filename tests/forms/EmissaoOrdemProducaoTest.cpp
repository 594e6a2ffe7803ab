// The production order print dialog over a real database, driven through
// its controls: the title of one order or of a range, the range's keys in
// code order, an order given preset on both codes, a list of keys printed
// as given with the codes disabled, and the print forms of purposes 10 and
// 11 with "Formulário Gráfico" following the one chosen and the side button
// opening the layout editor of its kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/producao/SelEmissaoOrdemProducao.h"
#include "platform/base/Texto.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Orders 800, 801 and 802 (codes 15 to 17); print forms 1 (purpose 10,
// text), 2 (purpose 11, graphic) and 3 (purpose 5, a sales order's).
const std::vector<std::string> CadastroEmissaoOP{
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (800, 1, 15, '2026-03-02', 'MESA', 10, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (801, 1, 16, '2026-03-03', 'BANCO', 5, 1)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO) values (802, 1, 17, '2026-03-04', 'CADEIRA', 2, 1)",
    "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO, GRAFICO,"
    " NUMERODEVIAS) values (901, 1, 1, 'OP TEXTO', 10, 'N', 1)",
    "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO, GRAFICO,"
    " NUMERODEVIAS) values (902, 1, 2, 'OP GRAFICA', 11, 'S', 2)",
    "insert into CONFIGURACAOFORMULARIOS (PK, FK_EMPRESAS, CODIGO, DESCRICAO, FK_FINALIDADEFORMULARIO, GRAFICO,"
    " NUMERODEVIAS) values (903, 1, 3, 'PEDIDO', 5, 'N', 1)"};

class EmissaoOrdemProducao : public ::testing::Test {
protected:
  EmissaoOrdemProducao() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    Sessao.Executa(CadastroEmissaoOP);
    RecarregaConfiguracaoLoja();
  }
  static std::string Codigo(TKvDbLookupComboBox& Caixa) { return Utf8::Apara(Caixa.LeText()); }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(EmissaoOrdemProducao, TituloEChavesDaFaixa) {
  const struct {
    const char *Inicial, *Final, *Titulo;
    std::vector<std::string> Chaves;
  } Casos[] = {{"15", "15", "Ordem de Produção 15", {"800"}},
               {"15", "17", "Ordem de Produção 15 a 17", {"800", "801", "802"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Titulo);
    TSelEmissaoOrdemProducao D(nullptr, 0, "", false);
    D.Show();
    EXPECT_EQ(D.Caption(), "Emissão de Ordem de Produção");
    EXPECT_TRUE(D.CBEmiteSequencia->Checked());
    DigitaNoForm(D, "DbLCBCodigoInicial", C.Inicial, "DbLCBCodigoFinal");
    DigitaNoForm(D, "DbLCBCodigoFinal", C.Final, "DbLCBConfiguracao");
    EXPECT_EQ(D.Titulo(), C.Titulo);
    EXPECT_EQ(D.Chaves(), C.Chaves);
  }
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// From the order form: both codes the order's; from a generator: its keys.
TEST_F(EmissaoOrdemProducao, OrdemDadaOuListaDeChaves) {
  TSelEmissaoOrdemProducao Uma(nullptr, 801, "", false);
  Uma.Show();
  EXPECT_EQ(Codigo(*Uma.DbLCBCodigoInicial), "16");
  EXPECT_EQ(Codigo(*Uma.DbLCBCodigoFinal), "16");
  EXPECT_EQ(Uma.Titulo(), "Ordem de Produção 16");
  TSelEmissaoOrdemProducao Lista(nullptr, 0, "802;800;", false);
  Lista.Show();
  EXPECT_FALSE(Lista.DbLCBCodigoInicial->Edit()->Enabled());
  EXPECT_FALSE(Lista.DbLCBCodigoFinal->Edit()->Enabled());
  EXPECT_EQ(Lista.Chaves(), (std::vector<std::string>{"802", "800"}));
}

// Form 2 (purpose 11) is graphic and opens the graphic editor, form 1
// (purpose 10) the text one; form 3 is not an order's.
TEST_F(EmissaoOrdemProducao, ConfiguracoesDasDuasFinalidades) {
  TSelEmissaoOrdemProducao D(nullptr, 800, "", false);
  D.Show();
  const struct {
    const char *Codigo, *Editor;
    bool Grafico;
  } Casos[] = {{"2", "TCadConfigFormulariosGrafica", true}, {"1", "TCadConfiguracaoFormularios", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    DigitaNoForm(D, "DbLCBConfiguracao", C.Codigo, "CBEmiteSequencia");
    EXPECT_EQ(D.CBFormularioGrafico->Checked(), C.Grafico);
    std::string Aberto;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Aberto = F.ClassName();
      F.Close();
    });
    D.FocusControl(D.DbLCBConfiguracao);
    Driver::Pressiona(Teclas::VK_RETURN, ssCtrl);
    EXPECT_EQ(Aberto, C.Editor);
  }
  EXPECT_EQ(D.DbLCBConfiguracao->Dados().Locate("CODIGO", {TValor::Inteiro32(3)}, 0), false);
}

}  // namespace
