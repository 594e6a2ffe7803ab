// The product form's tax page: the NCM's defaults and the CEST search, the
// fields each situation leaves usable, the PIS/COFINS calculation kind and
// the IPI framework check.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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

// Product 1 (PARAFUSO): message 7, ICMS situation 10 (every ICMS field
// usable) at 18 % with its reduction and margins, IPI taxed at 5 %, PIS and
// COFINS by rate. NCM 1 (3815.00.00) has no message and no ICMS rate, ICMS
// situation 3 with a reduction of 10 %; NCM 2 (8708.00.00) has no CEST row.
class TributacaoProduto : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO, CASASDECIMAISVALORES) values (1, 1, 'N', 2)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1)",
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 4, 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (9, 1, 'PC', 'Peça', 'N')",
        "insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAOREDUZIDA)"
        " values (7, 1, 3, 7, 'Isenção estadual')",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO, FK_SITUACAOTRIBUTARIAICMS, REDUCAOICMS,"
        " FK_SITUACAOTRIBUTARIAIPI, ALIQUOTAIPI, ALIQUOTAPIS) values (1, '3815.00.00', 'ADITIVOS', 3, 10, 1, 8, 1.65)",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO, ALIQUOTAICMS) values (2, '8708.00.00', 'PARTES', 12)",
        "insert into CEST (PK, CODIGO, NCM, DESCRICAO) values (1, '0100100', '3815', 'Aditivos')",
        "insert into ENQUADRAMENTOIPI (PK, CODIGO, GRUPOCST, DESCRICAO) values (1, 1, 'Isenção', 'Isento')",
        "insert into ENQUADRAMENTOIPI (PK, CODIGO, GRUPOCST, DESCRICAO) values (2, 2, 'Imunidade', 'Imune')",
        "insert into ENQUADRAMENTOIPI (PK, CODIGO, GRUPOCST, DESCRICAO) values (3, 3, 'Suspensão', 'Suspenso')",
        "insert into SITUACAOTRIBUTARIAIPI (PK, CODIGO, DESCRICAO) values (50, 50, 'Saída tributada')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, FK_TIPOPRODUTO,"
        " FK_UNIDADECOMPRA, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, FK_TIPOCODIGOBARRAS, FK_TIPOCODIGOBARRASEMBALAGEM,"
        " FK_MENSAGEMPADRAO, FK_ORIGEMMERCADORIA, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS, REDUCAOICMS,"
        " MARGEMSUBSTRIBUTARIA, REDUCAOICMSST, FK_SITUACAOTRIBUTARIAIPI, ALIQUOTAIPI, FK_ENQUADRAMENTOIPI,"
        " FK_TIPOCALCULOPISCOFINS, FK_SITUACAOTRIBUTARIAPIS, ALIQUOTAPIS, FK_SITUACAOTRIBUTARIACOFINS, ALIQUOTACOFINS,"
        " FATORCUSTOINDIRETOPRODUCAO)"
        " values (1, 1, '0001', 'PARAFUSO', 'PARAF', 1, 9, 9, 9, 1, 1, 7, 1, 10, 18, 20, 40, 5, 1, 5, 999, 1, 1, 0.65,"
        " 1, 3, 100)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA)"
        " values (11, 1, '0001', 'PARAFUSO', 'PARAF')",
    });
    RecarregaConfiguracaoLoja();
    Tela = std::make_unique<TCadProdutos>(nullptr);
    ASSERT_TRUE(Tela->Abre(1));
    Tela->Prepara(false);
    Tela->Show();
    auto* Altera = TDriverSemJanela::Procura<TButton>(*Tela, "BtnAltera");
    ASSERT_NE(Altera, nullptr);
    Altera->Click();
    ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsEdit);
  }
  TField& Campo(const char* Nome) { return Tela->DataSet().FieldByName(Nome); }
  bool Usavel(const char* Nome) { return Tela->ControleDoCampo(Nome)->Enabled(); }
  // The value chosen in the field's lookup, the lookup then left.
  void Escolhe(const char* Nome, int Chave) {
    Tela->FocusControl(Tela->ControleDoCampo(Nome));
    Campo(Nome).SetAsInteger(Chave);
    Tela->FocusControl(Tela->ControleDoCampo("DescricaoAlternativa"));
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TCadProdutos> Tela;
};

// Answered "Não", every tax field stays and the CEST search still runs;
// answered "Sim", the NCM's values come with it: the message only when the
// NCM has one, a rate the NCM lacks as 0.
TEST_F(TributacaoProduto, ClassificacaoFiscalEBuscaCEST) {
  Roteiro.Responde("Não");
  Escolhe("FK_ClassificacaoFiscalIPI", 1);
  ASSERT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_EQ(Roteiro.Textos()[0], "Deseja atribuir Dados da Classificação Fiscal ?");
  EXPECT_EQ(Campo("FK_SituacaoTributariaIcms").AsInteger(), 10);
  EXPECT_NEAR(Campo("AliquotaIcms").AsFloat(), 18, 1e-9);
  EXPECT_NEAR(Campo("ReducaoIcms").AsFloat(), 20, 1e-9);
  EXPECT_NEAR(Campo("AliquotaIpi").AsFloat(), 5, 1e-9);
  EXPECT_EQ(Campo("CEST").AsString(), "0100100");

  Roteiro.Responde("Sim");
  Escolhe("FK_ClassificacaoFiscalIPI", 1);
  EXPECT_EQ(Roteiro.Textos().size(), 1u) << "the same NCM again asks nothing";
  Escolhe("FK_ClassificacaoFiscalIPI", 2);
  Escolhe("FK_ClassificacaoFiscalIPI", 1);
  ASSERT_EQ(Roteiro.Textos().size(), 3u);
  EXPECT_EQ(Campo("FK_MensagemPadrao").AsInteger(), 7);
  EXPECT_EQ(Campo("FK_SituacaoTributariaIcms").AsInteger(), 3);
  EXPECT_NEAR(Campo("AliquotaIcms").AsFloat(), 0, 1e-9);
  EXPECT_NEAR(Campo("ReducaoIcms").AsFloat(), 10, 1e-9);
  EXPECT_NEAR(Campo("AliquotaIpi").AsFloat(), 8, 1e-9);
  EXPECT_NEAR(Campo("AliquotaPis").AsFloat(), 1.65, 1e-9);
  EXPECT_NEAR(Campo("AliquotaCofins").AsFloat(), 0, 1e-9);
  // Situation 3 leaves no substitution margin.
  EXPECT_NEAR(Campo("MargemSubsTributaria").AsFloat(), 0, 1e-9);
  EXPECT_FALSE(Usavel("MargemSubsTributaria"));
  EXPECT_EQ(Campo("CEST").AsString(), "0100100");
}

// Key 1 to 6 clears the rate, the reduction and the margins; key 2 gives
// back the rate and the margin.
TEST_F(TributacaoProduto, SituacaoIcms) {
  for (const char* Nome : {"AliquotaIcms", "ReducaoIcms", "MargemSubsTributaria", "ReducaoIcmsST"})
    EXPECT_TRUE(Usavel(Nome)) << Nome;
  EXPECT_FALSE(Usavel("PercIcmsDiferido"));
  Escolhe("FK_SituacaoTributariaIcms", 1);
  EXPECT_NEAR(Campo("AliquotaIcms").AsFloat(), 18, 1e-9);
  EXPECT_NEAR(Campo("ReducaoIcms").AsFloat(), 0, 1e-9);
  Escolhe("FK_SituacaoTributariaIcms", 6);
  for (const char* Nome : {"AliquotaIcms", "ReducaoIcms", "MargemSubsTributaria", "ReducaoIcmsST"}) {
    EXPECT_NEAR(Campo(Nome).AsFloat(), 0, 1e-9) << Nome;
    EXPECT_FALSE(Usavel(Nome)) << Nome;
  }
  Escolhe("FK_SituacaoTributariaIcms", 2);
  EXPECT_TRUE(Usavel("AliquotaIcms"));
  EXPECT_TRUE(Usavel("MargemSubsTributaria"));
  EXPECT_FALSE(Usavel("ReducaoIcms"));
  Escolhe("FK_SituacaoTributariaIcms", 8);
  EXPECT_TRUE(Usavel("PercIcmsDiferido"));
  // The IPI rate only for the taxed situation; national goods have no import tax.
  Escolhe("FK_SituacaoTributariaIpi", 3);
  EXPECT_NEAR(Campo("AliquotaIpi").AsFloat(), 0, 1e-9);
  EXPECT_FALSE(Usavel("AliquotaIpi"));
  EXPECT_FALSE(Usavel("AliquotaII"));
  Escolhe("FK_OrigemMercadoria", 2);
  EXPECT_TRUE(Usavel("AliquotaII"));
}

// Kind 4: both situations become code 5 and the amounts move to unit values.
TEST_F(TributacaoProduto, TipoCalculoPisCofins) {
  EXPECT_FALSE(Usavel("ValorUnitarioPis"));
  Escolhe("FK_TipoCalculoPisCofins", 4);
  EXPECT_EQ(Campo("FK_SituacaoTributariaPis").AsInteger(), 5);
  EXPECT_EQ(Campo("FK_SituacaoTributariaCofins").AsInteger(), 5);
  for (const char* Nome : {"AliquotaPis", "AliquotaCofins"}) {
    EXPECT_NEAR(Campo(Nome).AsFloat(), 0, 1e-9) << Nome;
    EXPECT_FALSE(Usavel(Nome)) << Nome;
  }
  EXPECT_TRUE(Usavel("ValorUnitarioPis"));
  EXPECT_TRUE(Usavel("ValorUnitarioCofins"));
  Campo("ValorUnitarioPis").SetAsFloat(0.1);
  Escolhe("FK_TipoCalculoPisCofins", 1);
  EXPECT_NEAR(Campo("ValorUnitarioPis").AsFloat(), 0, 1e-9);
  EXPECT_TRUE(Usavel("AliquotaPis"));
}

// IPI codes 2, 4, 5 and 50 against the three groups and another one.
TEST_F(TributacaoProduto, EnquadramentoIpi) {
  const struct {
    int SituacaoIpi;  // the key of the code
    int Aceito;       // the framework its code accepts
  } Casos[] = {{3, 1}, {5, 2}, {6, 3}, {50, 999}};
  const std::string Recusa =
      "Código de Situação Tributária do IPI incompatível com o Código de Enquadramento Legal do IPI.";
  for (const auto& C : Casos)
    for (int Enquadramento : {1, 2, 3, 999}) {
      Campo("FK_SituacaoTributariaIpi").SetAsInteger(C.SituacaoIpi);
      const size_t Antes = Roteiro.Textos().size();
      Escolhe("FK_EnquadramentoIpi", Enquadramento);
      const bool Recusado = Roteiro.Textos().size() > Antes;
      EXPECT_EQ(Recusado, Enquadramento != C.Aceito) << C.SituacaoIpi << " " << Enquadramento;
      if (Recusado) {
        EXPECT_EQ(Roteiro.Textos().back(), Recusa);
      }
    }
}

}  // namespace

namespace {

// The earlier ST box edits the current company's row, created by the first
// value typed: a product saved without one gets none, another company's row
// is neither shown nor touched.
TEST_F(TributacaoProduto, STRetidoAnteriormenteDaEmpresa) {
  const auto Grava = [this] { TDriverSemJanela::Procura<TButton>(*Tela, "BtnGrava")->Click(); };
  const auto Altera = [this] { TDriverSemJanela::Procura<TButton>(*Tela, "BtnAltera")->Click(); };
  const auto Linhas = [this] {
    return Sessao.Valor("select coalesce(list(FK_EMPRESAS || ':' || coalesce(BASEICMSSTANTERIOR, '-') || '/' ||"
                        " coalesce(VALORICMSSUBSTITUTO, '-'), ' '), '')"
                        " from (select * from DADOSPRODUTOEMPRESA where FK_PRODUTOS = 1 order by FK_EMPRESAS)");
  };
  Grava();
  EXPECT_EQ(Linhas(), "");

  Sessao.Executa({"update or insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA') matching (PK)",
                  "insert into DADOSPRODUTOEMPRESA (PK, FK_PRODUTOS, FK_EMPRESAS, BASEICMSSTANTERIOR)"
                  " values (50, 1, 2, 77)"});
  ASSERT_TRUE(Tela->Abre(1));
  auto* Base = dynamic_cast<TWinControl*>(Tela->FindComponent("DBEDBaseIcmsSTAnteriorDadosProdutoEmpresa"));
  ASSERT_NE(Base, nullptr);
  EXPECT_TRUE(Tela->DataSetPorNome("cdsDadosProdutoEmpresa")->IsEmpty()) << "another company's row is not shown";
  Altera();
  Tela->FocusControl(Base);
  TDriverSemJanela::Digita("100");
  Tela->FocusControl(Tela->ControleDoCampo("DescricaoAlternativa"));
  Grava();
  EXPECT_EQ(Linhas(), "1:100.00/- 2:77.00/-");

  ASSERT_TRUE(Tela->Abre(1));
  Altera();
  auto* Substituto = dynamic_cast<TWinControl*>(Tela->FindComponent("DBEDValorIcmsSubstitutoDadosProdutoEmpresa"));
  ASSERT_NE(Substituto, nullptr);
  Tela->FocusControl(Substituto);
  TDriverSemJanela::Digita("5");
  Tela->FocusControl(Tela->ControleDoCampo("DescricaoAlternativa"));
  Grava();
  EXPECT_EQ(Linhas(), "1:100.00/5.00 2:77.00/-");
}

}  // namespace
