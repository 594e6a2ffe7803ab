// The counter-sale product screen reached through the product registration
// when the store's TipoTelaProduto is "E": the opening stock entry saved in
// the product's transaction, the label list of the products inserted, and
// the balance shown read-only on a change.
#include "forms/produtos/CadProdutosECF.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/CadProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 1 with the counter-sale screen, a one-level alphanumeric code of 6,
// price table 1, unit 5 and entry operation 95.
class CadProdutosECF : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into MASCARAPRODUTO (PK, FK_EMPRESAS, TAMANHOVARIAVELULTIMONIVEL) values (1, 1, 'N')",
        "insert into NIVELMASCARAPRODUTO (PK, FK_MASCARAPRODUTO, CODIGO, TAMANHO, ALFANUMERICO) values (1, 1, 1, 6, 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)"
        " values (95, 1, 4, 'ENTRADA', 'E')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO) values (1, 1, 1, 'VAREJO')",
        "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1)",
        "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, FK_TABELAPRECOVENDA1) values (1, 1, 1)",
        "insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, TIPOTELAPRODUTO) values (1, 1, 'E')",
    });
    RecarregaConfiguracaoLoja();
  }
  void OperacaoEntrada(int Operacao) {
    Sessao.Executa({"update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUEENTRADA) values"
                    " (1, 1, " + (Operacao ? std::to_string(Operacao) : std::string("null")) +
                    ") matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
  }
  static TField& Campo(TCadProdutosECF& T, const char* Nome) { return T.DataSet().FieldByName(Nome); }
  // A new product of that code with cost 2,50 and the opening quantity typed.
  static void Insere(TCadProdutosECF& T, const std::string& Codigo, double Quantidade) {
    T.Barra().BotaoInclue()->Click();
    ASSERT_EQ(T.DataSet().State(), TDataSetState::dsInsert);
    Campo(T, "CodigoProduto").SetAsString(Codigo);
    Campo(T, "DescricaoAlternativa").SetAsString("ARRUELA " + Codigo);
    Campo(T, "Descricao").SetAsString("ARRUELA " + Codigo);
    Campo(T, "FK_UnidadeEstoque").SetAsInteger(5);
    Campo(T, "FK_TipoCodigoBarras").SetAsInteger(1);
    Campo(T, "FK_SituacaoTributariaIcms").SetAsInteger(1);
    Campo(T, "PrecoCusto").SetAsFloat(2.5);
    Campo(T, "CalcSaldoEstoque").SetAsFloat(Quantidade);
    T.Barra().BotaoGrava()->Click();
  }

  // The insertion the save continued with is left.
  void Fecha(TCadProdutosECF& T) {
    if (T.DataSet().State() != TDataSetState::dsBrowse) {
      Roteiro.Responde("Sim");
      T.Barra().BotaoCancela()->Click();
    }
    T.SetModalResult(mrCancel);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CadProdutosECF, EstoqueInicialGravadoComOProduto) {
  const struct {
    double Quantidade;
    int Operacao;
    const char* Lancamento;  // quantity, unit value, total, operation
    int Etiquetas;
  } Casos[] = {{12, 95, "12.000000 2.500000 30.00 95", 12},
               {0, 95, "nenhuma", 0},
               {-3, 95, "-3.000000 2.500000 -7.50 95", -3},
               {12, 0, "nenhuma", 12},
               {2.5, 95, "2.500000 2.500000 6.25 95", 2},
               {3.5, 95, "3.500000 2.500000 8.75 95", 4}};
  int N = 0;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Quantidade) + " op " + std::to_string(C.Operacao));
    OperacaoEntrada(C.Operacao);
    const std::string Codigo = "ECF00" + std::to_string(++N);
    int Etiquetas = -99;
    bool SaldoVisivel = true;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TCadProdutosECF&>(F);
      SaldoVisivel = T.ControleDoCampo("CalcSaldoEstoque") != nullptr;
      Insere(T, Codigo, SaldoVisivel ? C.Quantidade : 0);
      ASSERT_EQ(T.cdsImpressaoEtiquetas.RecordCount(), 1);
      Etiquetas = T.cdsImpressaoEtiquetas.FieldByName("CalcQtdeEtiquetas").AsInteger();
      Fecha(T);
    });
    AbreCadProdutos(nullptr, 0, false);
    EXPECT_EQ(SaldoVisivel, C.Operacao != 0);
    EXPECT_EQ(Etiquetas, C.Operacao ? C.Etiquetas : 0);
    EXPECT_EQ(Sessao.Valor("select count(*) from PRODUTOS where CODIGOPRODUTO = '" + Codigo + "'"), "1");
    const std::string Lancamento = Sessao.Valor(
        "select L.QUANTIDADE || ' ' || L.VALORUNITARIO || ' ' || L.VALORTOTAL || ' ' || L.FK_OPFISICAESTOQUE"
        " from LANCAMENTOESTOQUE L join GRADEPRODUTO G on G.PK = L.FK_GRADEPRODUTOS"
        " where G.CODIGOPRODUTO = '" + Codigo + "' and L.FK_UNIDADEMEDIDA = 5 and L.FK_EMPRESAS = 1"
        " and L.DATALANCAMENTO = (select DATACADASTRO from PRODUTOS where CODIGOPRODUTO = '" + Codigo + "')");
    EXPECT_EQ(Lancamento, C.Lancamento);
  }
}

}  // namespace
