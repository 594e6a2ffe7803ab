// The incoming invoice's totals on the form, typed by keys and clicks on a
// real database: the header's freight, insurance and discount spread over
// the items and the total written, an item's delete recomputing them, and a
// typed gross weight kept until left unchanged.
#include "forms/compras/CadNotaFiscalEntrada.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverTotaisEntrada = TDriverSemJanela;

// Invoice 100 of supplier 10 under operation 20 (no title) with three items
// of 100.00 (products 1 to 3) under a nature entering the total: gross
// weights 0, 2 and 0.
class NotaEntradaTotais : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update EMPRESAS set TIPOEMPRESA = 'C', SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL)"
        " values (10, 10, 'ACO FORTE', 'S', 1, 1, 'N')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
        " values (1, 1, '1102', 'COMPRA', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 'F')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
        " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS,"
        " FRETESEGURODESPACESSBASEIPI, SUBSTTRIBPORTOTAIS) values (100, 1, 10, 20, 900, '1', '2026-03-10', '2026-03-11',"
        " 'N', 1, 1, 2, 'N', 'N')",
    });
    for (int N = 1; N <= 3; ++N) {
      const std::string Pk = std::to_string(N);
      Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (" +
                          Pk + ", 1, 'P" + Pk + "', 'PARAFUSO " + Pk + "', 1)",
                      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (" +
                          Pk + ", " + Pk + ", 'P" + Pk + "', 'PARAFUSO " + Pk + "', 'S')",
                      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO,"
                      " DESCRICAOPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL,"
                      " FK_NATUREZAFISCAL, PESOBRUTO)"
                      " values (" + std::to_string(200 + N) + ", 100, " + std::to_string(N) +
                      ", " + Pk + ", 'P" + Pk + "', 'PARAFUSO', 1, 1, 100, 100, 100, 1, " + (N == 2 ? "2" : "0") + ")"});
    }
    Sessao.Executa({"update CONFIGURACAOLOJA set CASASDECIMAISQTDEENTRADA = 2, CASASDECIMAISVALORES = 2"
                    " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  void NaNota(const std::function<void(TCadNotaFiscalEntrada&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalEntrada&>(F));
      F.Close();
    });
    AbreCadNotaFiscalEntrada(nullptr, 100);
    EXPECT_TRUE(Abriu);
  }
  void Clique(TTelaGenerica& Tela, const std::string& Nome) {
    auto* C = DriverTotaisEntrada::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverTotaisEntrada::Clica(*C);
  }
  // The header field's edit clicked, typed over and left by Tab.
  void DigitaCampo(TCadNotaFiscalEntrada& Tela, const char* Campo, const std::string& Texto) {
    TWinControl* C = Tela.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    if (auto* Pagina = dynamic_cast<TTabSheet*>(C->Parent())) Pagina->PageControl()->SetActivePage(Pagina);
    DriverTotaisEntrada::Clica(*C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    if (Texto.empty()) DriverTotaisEntrada::Pressiona(Teclas::VK_BACK);
    DriverTotaisEntrada::Digita(Texto);
    DriverTotaisEntrada::Pressiona(Teclas::VK_TAB);
  }
  static std::vector<std::string> Coluna(TCadNotaFiscalEntrada& Tela, const char* Campo) {
    std::vector<std::string> V;
    TKvClientDataSet& I = Tela.cdsItensNota();
    for (I.First(); !I.Eof(); I.Next()) V.push_back(I.FieldByName(Campo).AsString());
    return V;
  }
  static std::string Nota(TCadNotaFiscalEntrada& Tela, const char* Campo) {
    return Tela.DataSet().FieldByName(Campo).AsString();
  }
  using TTextos = std::vector<std::string>;

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Freight 100.00 by weight 1, 2, 1 of 4; insurance 9.00 by value; a discount
// of 10.00 as 3.33, 3.33 and the rest 3.34; total 300 + 100 + 9 - 10 = 399.
// The first item deleted: two of 100.00, freight by weight 2 and 1 of 3,
// 66.67 and the rest 33.33, total 200 + 100 + 9 - 10 = 299.
TEST_F(NotaEntradaTotais, CabecalhoRateiaNosItensEExclusaoRecalcula) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    DigitaCampo(Tela, "VALORFRETE", "100");
    DigitaCampo(Tela, "VALORSEGURO", "9");
    DigitaCampo(Tela, "VALORDESCONTO", "10");
    EXPECT_EQ(Coluna(Tela, "FRETEPROPORCIONAL"), (TTextos{"25", "50", "25"}));
    EXPECT_EQ(Coluna(Tela, "SEGUROPROPORCIONAL"), (TTextos{"3", "3", "3"}));
    EXPECT_EQ(Coluna(Tela, "DESCONTOPROPORCIONAL"), (TTextos{"3,33", "3,33", "3,34"}));
    EXPECT_EQ(Nota(Tela, "VALORMERCADORIAS"), "300");
    EXPECT_EQ(Nota(Tela, "VALORTOTAL"), "399");
    EXPECT_EQ(Nota(Tela, "TOTALPESOBRUTO"), "");  // an invoice changed keeps its weights

    // The ISS is open only with services.
    EXPECT_FALSE(Tela.ControleDoCampo("VALORISS")->Enabled() && !dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo("VALORISS"))->ReadOnly());

    Tela.cdsItensNota().First();
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnExclueItensNota");
    ASSERT_EQ(Tela.cdsItensNota().RecordCount(), 2);
    EXPECT_EQ(Coluna(Tela, "FRETEPROPORCIONAL"), (TTextos{"66,67", "33,33"}));
    EXPECT_EQ(Coluna(Tela, "DESCONTOPROPORCIONAL"), (TTextos{"5", "5"}));
    EXPECT_EQ(Nota(Tela, "VALORTOTAL"), "299");
    Clique(Tela, "BtnGrava");
  });
  EXPECT_EQ(Sessao.Valor("select VALORTOTAL || ' ' || VALORMERCADORIAS || ' ' || VALORDESCONTO from NOTAFISCALENTRADA"
                         " where PK = 100"),
            "299.00 200.00 10.00");
  EXPECT_EQ(Sessao.Valor("select list(FRETEPROPORCIONAL, ' ') from (select FRETEPROPORCIONAL from ITENSNOTAENTRADA"
                         " where FK_NOTAFISCALENTRADA = 100 order by CODITEM)"),
            "66.67 33.33");
}

// A gross weight typed (type 2 recomputes on a weight) stays through the
// next item save; left again unchanged it is summed from the items.
TEST_F(NotaEntradaTotais, PesoDigitadoFicaAteSairSemMudar) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    DigitaCampo(Tela, "TOTALPESOBRUTO", "40");
    EXPECT_EQ(Nota(Tela, "TOTALPESOBRUTO"), "40");
    Tela.cdsItensNota().First();
    Clique(Tela, "BtnAlteraItensNota");
    Clique(Tela, "BtnGravaItensNota");
    EXPECT_EQ(Nota(Tela, "TOTALPESOBRUTO"), "40");
    DigitaCampo(Tela, "TOTALPESOBRUTO", "40");
    EXPECT_TRUE(Tela.SomaPesoBruto);
    Tela.cdsItensNota().First();
    Clique(Tela, "BtnAlteraItensNota");
    EXPECT_TRUE(Tela.cdsItensNota().EmEdicao());
    Clique(Tela, "BtnGravaItensNota");
    EXPECT_FALSE(Tela.cdsItensNota().EmEdicao());
    EXPECT_EQ(Nota(Tela, "TOTALPESOBRUTO"), "2");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}
